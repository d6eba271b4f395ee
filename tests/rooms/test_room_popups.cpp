// The coded room attribute pop-ups: the code each one reports for each way
// it is closed, no report without a choice, the pre-selection of each
// opening, and their pictures in every language.
#include "foundation/main_datas_languages.h"
#include "host/tectora_manage.h"
#include "resources/resources_init.h"
#include "rooms/room_attribute_popups.h"
#include "support/form_access.h"

#include <QButtonGroup>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// The pop-up of an attribute number for a language, on an owner.
WidgetAttributeCode* make_popup(const QString& number, const QString& langue, QWidget* owner)
{
    // The number picks the class, and a number other than 231, 233 or 235 ends at the pop-up for
    // 232. The new pop-up gets the owner as its first argument, and the tests do not delete it
    // themselves.
    if (number == "231")
        return new WidgetAttribute231(owner, langue);
    if (number == "233")
        return new WidgetAttribute233(owner, langue);
    if (number == "235")
        return new WidgetAttribute235(owner, langue);
    // The pop-up for 232 takes a plain pointer to its host data, so that data has to outlive it.
    // The static map keeps one object per language until the program ends, whatever the life of
    // the owner.
    static std::map<QString, std::unique_ptr<TectoraDatas>> host;
    // Looking up a new language puts an empty pointer in the map. The reference lets the lines
    // below fill that same slot once and find it filled the next time.
    auto& tectora = host[langue];
    if (!tectora)
        tectora = std::make_unique<TectoraDatas>(langue);
    return new WidgetAttribute232(owner, tectora.get());
}

void open(WidgetAttributeCode* popup, const QString& value)
{
    // The value has to be set before personnaliser, which prepares the selection from it, and both
    // come before the pop-up is shown.
    popup->valeur_actuelle = value;
    popup->personnaliser();
    popup->show();
    // Mouse steps need a window that is really on screen. A failed QVERIFY here leaves this helper
    // only, and the caller goes on with the failure recorded.
    QVERIFY(QTest::qWaitForWindowExposed(popup));
}

QStringList checked_buttons(QWidget* popup)
{
    // The object names are collected, not the texts, since several buttons can carry the same code
    // and the tests must tell them apart.
    QStringList names;
    for (QPushButton* b : popup->findChildren<QPushButton*>()) {
        if (b->isChecked())
            names << b->objectName();
    }
    return names;
}

QRect line_rect(QListWidget* list, int row)
{
    // The rectangle is in the coordinates of the list's viewport, so the clicks are sent to
    // viewport() and not to the list itself. The row counts from 0.
    return list->visualItemRect(list->item(row));
}

// One user step: "valider", "outside" (a press outside closes the pop-up),
// "annuler", "escape", "ctrl+s", "click:<button>", "dclick:<button>",
// "line:<row>", "dline:<row>".
void act(WidgetAttributeCode* popup, const QString& step)
{
    auto* bar_ok = popup->findChild<QPushButton*>("bt_valider");
    auto* bar_quit = popup->findChild<QPushButton*>("bt_quitter");
    // The pop-ups made of buttons have no list and give null here. Only the steps "line" and
    // "dline" use it, so they belong to 232 alone.
    auto* list = popup->findChild<QListWidget*>("list");
    // The step is cut at the first colon: "click:bt_sa" gives "click" and "bt_sa". A step without
    // a colon, such as "valider", leaves the argument empty.
    const QString what = step.section(':', 0, 0);
    const QString arg = step.section(':', 1);
    if (what == "valider")
        QTest::mouseClick(bar_ok, Qt::LeftButton);
    else if (what == "outside")
        popup->close();
    else if (what == "annuler")
        QTest::mouseClick(bar_quit, Qt::LeftButton);
    else if (what == "escape")
        QTest::keyClick(popup, Qt::Key_Escape);
    else if (what == "ctrl+s")
        QTest::keyClick(popup, Qt::Key_S, Qt::ControlModifier);
    else if (what == "click")
        QTest::mouseClick(popup->findChild<QPushButton*>(arg), Qt::LeftButton);
    else if (what == "dclick")
        QTest::mouseDClick(popup->findChild<QPushButton*>(arg), Qt::LeftButton);
    else if (what == "line")
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line_rect(list, arg.toInt()).center());
    else if (what == "dline") {
        // The point is worked out once, before the first click, so both clicks land on the same
        // spot whatever the pop-up does in between.
        const QPoint at = line_rect(list, arg.toInt()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    } else
        QFAIL(qPrintable("unknown step " + step));
}

}  // namespace

// The main table drives a pop-up by named steps and compares what it reports through
// modif_termine. The other tests cover repeated openings of one pop-up, the codes and labels by
// language, and the pictures. All of them need the resources registered by initTestCase.
class TestRoomPopups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }

    void reports_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("steps");
        // Object names of buttons for 231, 233 and 235, or "line" with a row counted from 0 for
        // 232. An empty list means that nothing may be selected on opening.
        QTest::addColumn<QStringList>("preselected");
        QTest::addColumn<QStringList>("reports");  // empty: nothing reported

        // 231: R on the rooms, S on the balcony, loggia and outside.
        QTest::newRow("231 R kept") << "231" << "FR" << "R" << QStringList{"valider"} << QStringList{"bt_r_rdc"}
                                    << QStringList{"R"};
        // The loggia, the balcony and the outside share the code "S", but opening on "S" selects
        // the loggia only. The click on the garage replaces that choice, so "R" is the one report.
        QTest::newRow("231 S, then the garage") << "231" << "FR" << "S" << QStringList{"click:bt_r_garage", "valider"}
                                                << QStringList{"bt_s_loggia"} << QStringList{"R"};
        // "b" is not offered by this pop-up. Valider then reports nothing at all, neither the old
        // value nor an empty text.
        QTest::newRow("231 b: nothing chosen, nothing reported")
            << "231" << "FR" << "b" << QStringList{"valider"} << QStringList{} << QStringList{};
        QTest::newRow("231 empty, dismissed") << "231" << "EN" << "" << QStringList{"outside"} << QStringList{}
                                              << QStringList{};
        // Closing by a press outside counts as accepting: the choice just made is reported without
        // Valider.
        QTest::newRow("231 outside after a choice") << "231" << "DE" << "c" << QStringList{"click:bt_s_ext", "outside"}
                                                    << QStringList{} << QStringList{"S"};
        // A double click chooses and closes in one step. The list of one report also proves that
        // its separate clicks do not report twice.
        QTest::newRow("231 double click") << "231" << "FR" << "R" << QStringList{"dclick:bt_s_balcon"}
                                          << QStringList{"bt_r_rdc"} << QStringList{"S"};
        // The choice was already made when Annuler closes the pop-up, so this shows that a cancel
        // drops it rather than only skipping an unchanged value.
        QTest::newRow("231 Annuler after a choice") << "231" << "FR" << "R" << QStringList{"click:bt_s_balcon", "annuler"}
                                                    << QStringList{"bt_r_rdc"} << QStringList{};
        QTest::newRow("231 Esc") << "231" << "FR" << "S" << QStringList{"escape"} << QStringList{"bt_s_loggia"}
                                 << QStringList{};
        // The shortcut accepts exactly as Valider does, including a value that was only
        // preselected.
        QTest::newRow("231 Ctrl+S") << "231" << "FR" << "S" << QStringList{"ctrl+s"} << QStringList{"bt_s_loggia"}
                                    << QStringList{"S"};

        // 233: the four codes of the language.
        QTest::newRow("233 EN outside keeps ES") << "233" << "EN" << "ES" << QStringList{"outside"}
                                                 << QStringList{"bt_se"} << QStringList{"ES"};
        QTest::newRow("233 FR ancillary") << "233" << "FR" << "" << QStringList{"click:bt_sa", "valider"}
                                          << QStringList{} << QStringList{"SA"};
        // The button names are the same in all languages and the codes are not: "НЖ" selects
        // bt_nh, and bt_sh reports "ЖП".
        QTest::newRow("233 RU living") << "233" << "RU" << QString("НЖ") << QStringList{"dclick:bt_sh"}
                                       << QStringList{"bt_nh"} << QStringList{QString("ЖП")};
        // "WO" is the German code of bt_sh. In a French pop-up it selects nothing, so accepting
        // must not pass the foreign code on.
        QTest::newRow("233 code of another language") << "233" << "FR" << "WO" << QStringList{"valider"}
                                                      << QStringList{} << QStringList{};

        // 235: codes 0 to 9, codes 1 and 2 on two buttons each.
        QTest::newRow("235 DE NUF 3") << "235" << "DE" << "NUF 3" << QStringList{"valider"} << QStringList{"bt_su3"}
                                      << QStringList{"NUF 3"};
        // bt_sit and bt_st stand for the same code. This row and the next click one each and
        // expect the same "TF".
        QTest::newRow("235 DE technical, left") << "235" << "DE" << "" << QStringList{"click:bt_sit", "valider"}
                                                << QStringList{} << QStringList{"TF"};
        QTest::newRow("235 DE technical, right") << "235" << "DE" << "" << QStringList{"click:bt_st", "valider"}
                                                 << QStringList{} << QStringList{"TF"};
        // "NF 2" resembles "NUF 2" but is not among the codes offered. A loose comparison would
        // select a button here and report a changed value.
        QTest::newRow("235 DE second series: nothing") << "235" << "DE" << "NF 2" << QStringList{"outside"}
                                                       << QStringList{} << QStringList{};
        // "SU" without a digit has its own button and must not fall to bt_su1, although it is the
        // beginning of "SU 1". The next row checks the other side.
        QTest::newRow("235 FR SU is the usable area") << "235" << "FR" << "SU" << QStringList{"valider"}
                                                      << QStringList{"bt_su"} << QStringList{"SU"};
        QTest::newRow("235 FR SU 1") << "235" << "FR" << "SU 1" << QStringList{"valider"} << QStringList{"bt_su1"}
                                     << QStringList{"SU 1"};
        // Two buttons carry "SD", and the left one, bt_sd, is selected on opening. Exactly one
        // name is expected, so selecting both would fail.
        QTest::newRow("235 FR circulation twin preselects left") << "235" << "FR" << "SD" << QStringList{"valider"}
                                                                 << QStringList{"bt_sd"} << QStringList{"SD"};
        // The right twin is never preselected, but it can be chosen and reports the shared code,
        // "CA" in English.
        QTest::newRow("235 double click on the right twin") << "235" << "EN" << "USA 4" << QStringList{"dclick:bt_sd2"}
                                                            << QStringList{"bt_su4"} << QStringList{"CA"};
        QTest::newRow("235 CS without blank") << "235" << "CS" << "" << QStringList{"click:bt_su7", "ctrl+s"}
                                              << QStringList{} << QStringList{"NUP 7"};

        // 232: the list lines report the short code, never the label.
        QTest::newRow("232 M") << "232" << "FR" << "M" << QStringList{"valider"} << QStringList{"line 1"}
                               << QStringList{"M"};
        // Steps count lines from 0, so "line:2" is the third line.
        QTest::newRow("232 HR third line") << "232" << "HR" << "" << QStringList{"line:2", "valider"}
                                           << QStringList{} << QStringList{"D"};
        // The reported letter is the Cyrillic Н, which looks like a Latin H but is another
        // character. Retyping it on a Latin keyboard would break the comparison.
        QTest::newRow("232 RU first line is Cyrillic") << "232" << "RU" << "" << QStringList{"dline:0"}
                                                       << QStringList{} << QStringList{QString("Н")};
        QTest::newRow("232 RU second line is a Latin M") << "232" << "RU" << "" << QStringList{"line:1", "outside"}
                                                         << QStringList{} << QStringList{"M"};
        // An unknown code leaves the list without a selected line, and accepting then reports
        // nothing, as with the buttons.
        QTest::newRow("232 unknown code: nothing") << "232" << "FR" << "X" << QStringList{"valider"}
                                                   << QStringList{} << QStringList{};
        QTest::newRow("232 Esc") << "232" << "EN" << "L" << QStringList{"escape"} << QStringList{"line 2"}
                                 << QStringList{};
    }
    void reports()
    {
        QFETCH(QString, number);
        QFETCH(QString, langue);
        QFETCH(QString, value);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, preselected);
        QFETCH(QStringList, reports);
        QWidget owner;
        owner.resize(200, 100);
        owner.show();
        WidgetAttributeCode* popup = make_popup(number, langue, &owner);
        // The spy is attached before the opening, so a report sent while the pop-up prepares its
        // selection would be counted and fail the row.
        QSignalSpy spy(popup, &WidgetAttributeCode::modif_termine);
        open(popup, value);
        // The buttons keep their shortcuts through their texts.
        QCOMPARE(popup->findChild<QPushButton*>("bt_valider")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        // Qt reads a shortcut out of a button's text and replaces it when the text is set again,
        // which is why both are checked after the pop-up has been prepared.
        QCOMPARE(popup->findChild<QPushButton*>("bt_quitter")->shortcut(), QKeySequence(Qt::Key_Escape));
        // The presence of a list tells 232 from the pop-ups with buttons, and decides how the
        // preselection is read.
        if (auto* list = popup->findChild<QListWidget*>("list")) {
            QStringList selected;
            for (QListWidgetItem* item : list->selectedItems())
                selected << "line " + QString::number(list->row(item));
            QCOMPARE(selected, preselected);
        } else {
            QCOMPARE(checked_buttons(popup), preselected);
        }
        for (const QString& step : steps)
            act(popup, step);
        // Every row of steps ends with one that closes the pop-up, so it must be hidden before the
        // reports are compared.
        QVERIFY(popup->isHidden());
        QStringList reported;
        for (const QList<QVariant>& args : spy)
            reported << args.at(0).toString();
        // The whole list is compared, so a second report of the same code fails just like a
        // missing one.
        QCOMPARE(reported, reports);
        // One cancel lasts one close: the next close reports again.
        QVERIFY(popup->lancer_enregistrement);
    }

    void each_opening_starts_from_its_value()
    {
        QWidget owner;
        owner.show();
        // This pop-up lives on the stack and is declared after its owner. It is destroyed first
        // and so leaves the owner before the owner would delete its children.
        WidgetAttribute231 popup(&owner, "FR");
        QSignalSpy spy(&popup, &WidgetAttribute231::modif_termine);
        open(&popup, "");
        QTest::mouseClick(ui_of(popup)->bt_s_balcon, Qt::LeftButton);
        ui_of(popup)->bt_valider->click();
        QCOMPARE(spy.size(), 1);
        // Opened again on a value it does not offer: the balcony is not offered again.
        open(&popup, "c");
        // The choice made in the first opening must be cleared even though "c" gives nothing to
        // select in its place; otherwise the close below would report the old "S".
        QCOMPARE(checked_buttons(&popup), QStringList());
        popup.close();
        QCOMPARE(spy.size(), 1);
        // A cancel, then a plain close of the next opening.
        open(&popup, "R");
        // The cancel must leave the count at 1. The plain close of the next opening then brings it
        // to 2, which shows that the cancel did not carry over.
        ui_of(popup)->bt_quitter->click();
        QCOMPARE(spy.size(), 1);
        open(&popup, "R");
        popup.close();
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.last().at(0).toString(), QString("R"));

        // The list of 232 likewise.
        TectoraDatas tectora("EN");
        // The host data is declared before the pop-up that points to it, so it is destroyed after
        // it.
        WidgetAttribute232 list_popup(&owner, &tectora);
        QSignalSpy list_spy(&list_popup, &WidgetAttribute232::modif_termine);
        open(&list_popup, "L");
        list_popup.close();
        open(&list_popup, "");
        // The line selected for "L" has to be gone here. The single report counted below comes
        // from the first opening.
        QVERIFY(ui_of(list_popup)->list->selectedItems().isEmpty());
        list_popup.close();
        QCOMPARE(list_spy.size(), 1);
        QCOMPARE(list_spy.first().at(0).toString(), QString("L"));
    }

    void codes_and_labels_of_the_language_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("code_233");
        QTest::addColumn<QString>("label_232");
        QTest::newRow("French") << "FR" << "SH" << "N = Surface nette de la pièce et vol";
        QTest::newRow("German") << "DE" << "WO" << "N = Nettoraumfläche und NRI";
        // Portuguese has no tables, so both the code and the label are the English ones.
        QTest::newRow("outside the tables: English") << "PT" << "LI" << "N = net room area and NRV";
    }
    void codes_and_labels_of_the_language()
    {
        QFETCH(QString, langue);
        QFETCH(QString, code_233);
        QFETCH(QString, label_232);
        QWidget owner;
        WidgetAttribute231 p231(&owner, langue);
        // The pop-ups are not opened in this test before these checks, so the codes and labels
        // have to be in place once the constructor is done.
        QCOMPARE(ui_of(p231)->bt_r_garage->text(), QString("R"));
        QCOMPARE(ui_of(p231)->bt_s_ext->text(), QString("S"));
        WidgetAttribute233 p233(&owner, langue);
        QCOMPARE(ui_of(p233)->bt_sh->text(), code_233);
        QCOMPARE(ui_of(p233)->buttonGroup->buttons().size(), 4);
        WidgetAttribute235 p235(&owner, langue);
        // Ten codes, 0 to 9, with a second button for codes 1 and 2, make 12. The two checks below
        // compare the texts of these twins.
        QCOMPARE(ui_of(p235)->buttonGroup->buttons().size(), 12);
        QCOMPARE(ui_of(p235)->bt_st->text(), ui_of(p235)->bt_sit->text());
        QCOMPARE(ui_of(p235)->bt_sd2->text(), ui_of(p235)->bt_sd->text());
        TectoraDatas tectora(langue);
        WidgetAttribute232 p232(&owner, &tectora);
        QCOMPARE(ui_of(p232)->list->count(), 3);
        QCOMPARE(ui_of(p232)->list->item(0)->text(), label_232);
        if (langue == "PT") {
            // Labels to read, but no codes of the language to report.
            QSignalSpy spy(&p232, &WidgetAttribute232::modif_termine);
            open(&p232, "");
            // A line is really selected here, so the missing report comes from the language and
            // not from a missing choice.
            ui_of(p232)->list->setCurrentRow(0);
            p232.close();
            QCOMPARE(spy.size(), 0);
        }
    }

    void pictures_of_every_language()
    {
        // The sizes are fixed per kind and hold for all languages, so a picture replaced at
        // another size is caught.
        const QList<QPair<QString, QSize>> kinds{
            {"231", QSize(321, 450)}, {"233", QSize(378, 455)}, {"235", QSize(650, 377)}};
        for (const QString& code : dict_langues.keys()) {
            for (const auto& kind : kinds) {
                // The language code goes into the path in lower case, for example
                // ":/Images/room_231_fr.png". Resource paths depend on case, so a picture under
                // another spelling is not found.
                const QString path = QString(":/Images/room_%1_%2.png").arg(kind.first, code.toLower());
                const QImage picture(path);
                QVERIFY2(!picture.isNull(), qPrintable(path));
                QCOMPARE(picture.size(), kind.second);
            }
        }
        const QImage schema(":/Images/room_schema.png");
        QCOMPARE(schema.size(), QSize(574, 520));
        QVERIFY(schema.hasAlphaChannel());
        // A pixel near the corner must be fully transparent. An alpha channel alone would not
        // prove that, as it may be opaque throughout.
        QCOMPARE(qAlpha(schema.pixel(5, 5)), 0);

        // The pop-up paints its language's picture as its background.
        QWidget owner;
        // The language is given in lower case on purpose; the pop-up still has to find the Italian
        // picture.
        WidgetAttribute233 popup(&owner, "it");
        const QBrush brush = popup.palette().brush(QPalette::Window);
        QCOMPARE(brush.texture().size(), QSize(378, 455));
        // Comparing images also takes the pixel format into account, and the texture may hold
        // another one than the file. The file's picture is therefore converted to the texture's
        // format first.
        QCOMPARE(brush.texture().toImage(), QImage(":/Images/room_233_it.png").convertToFormat(brush.texture().toImage().format()));
    }
};

// The main function comes from QTEST_MAIN, and the moc file follows because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(TestRoomPopups)
#include "test_room_popups.moc"
