// The message dialog itself, run offscreen: buttons, icon, details, answers
// and the answers remembered in "warning_setting".
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/widget_message.h"
#include "platform/registry.h"
#include "resources/resources_init.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QLabel>
#include <QClipboard>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Looks a child up by object name and type, at any depth. A missing child ends the whole run
// through qFatal instead of failing one test, so callers use the result without a null check. The
// default type QWidget serves the containers, such as "infos_widget", where only the visibility
// matters.
template <typename T = QWidget>
T* part(const QWidget& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(name);
    if (!found)
        qFatal("no %s in the dialog", name);
    return found;
}

QPushButton* button_of(const QWidget& dialog, const char* name)
{
    return part<QPushButton>(dialog, name);
}

// Lists the buttons as "name=label" in a fixed order, so one list comparison checks presence, text
// and absence together. It reads isHidden() and not isVisible(): the dialog is only prepared, not
// shown, and children of an unshown window all report that they are not visible.
QStringList shown_buttons(const WidgetMessage& dialog)
{
    QStringList names;
    for (QPushButton* button : {button_of(dialog, "bt_oui"), button_of(dialog, "bt_non"), button_of(dialog, "bt_save"), button_of(dialog, "bt_annuler")}) {
        if (!button->isHidden())
            names.append(button->objectName() + "=" + button->text());
    }
    return names;
}

// Gives the object name of the first button marked as default, or an empty string when none of the
// four is, which then fails the comparison with the expected name.
QString default_button(const WidgetMessage& dialog)
{
    for (QPushButton* button : {button_of(dialog, "bt_oui"), button_of(dialog, "bt_non"), button_of(dialog, "bt_save"), button_of(dialog, "bt_annuler")}) {
        if (button->isDefault())
            return button->objectName();
    }
    return QString();
}

// Ticks the box (when asked) and presses a button of the next message dialog.
void press_when_shown(const char* button, bool tick)
{
    // Callers arm this before afficher_message, since that call returns only once the question is
    // answered and nothing after it could press a button.
    testsupport::when_modal_shown([button, tick](QWidget* dialog) {
        // The box has to be ticked before the click, because the click ends the dialog.
        if (tick)
            dialog->findChild<QCheckBox*>("checkbox")->setChecked(true);
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

}  // namespace

// Tests WidgetMessage in two ways. Most tests call prepare_message on a local dialog and then
// inspect its children by object name; the tests about answers go through afficher_message, with
// the click or key press armed beforehand. Each test, and each data row, runs in a fresh home
// folder made by init(), so an answer remembered by one cannot silence a question in another.
class TestMessageBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test. The two environment variables are removed and the registry
    // emptied so that what the calling shell or earlier code left there does not reach the tests.
    void initTestCase()
    {
        quillon_resources_init();
        install_message_dialog();
        qunsetenv("USERPROFILE");
        qunsetenv("QUILLON_AUTO_ANSWER");
        platform::Registry::instance().clear();
    }
    // QtTest calls this before every test and every data row. The new home comes first, then the
    // folders are reset and the settings checked, so both steps run with that home in place.
    void init()
    {
        m_home.reset(new testsupport::TestHome);
        reset_program_folders();
        settings_verifications();
    }
    // Mirrors init(): the folders are reset while the home still exists, and only then is the home
    // destroyed.
    void cleanup()
    {
        reset_program_folders();
        m_home.reset();
    }

    // Each row streams its values in the order of the addColumn calls, and buttons() fetches them
    // by the same names, so a new column must be added in both places and in every row. Button
    // flags travel as int and are cast back to their enum types in buttons().
    void buttons_data()
    {
        QTest::addColumn<int>("type_bouton");
        QTest::addColumn<int>("defaut_bouton");
        QTest::addColumn<QString>("bt_ok");
        QTest::addColumn<QString>("bt_no");
        QTest::addColumn<QString>("txt_save");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("focus");

        const int none = int(MessageButton::NoButton);
        const int ok = int(MessageButton::Ok), no = int(MessageButton::No), save = int(MessageButton::Save), cancel = int(MessageButton::Cancel);
        QTest::newRow("plain notice") << none << none << "" << "" << "" << QStringList{"bt_oui=OK"} << "bt_oui";
        QTest::newRow("Ok alone") << ok << none << "" << "" << "" << QStringList{"bt_oui=OK"} << "bt_oui";
        // A type holding a bit outside the four known buttons is expected to fall back to a lone
        // OK, although the Ok bit is set as well.
        QTest::newRow("not a combination of the four")
            << (ok | 0x00004000) << none << "" << "" << "" << QStringList{"bt_oui=OK"} << "bt_oui";
        // Labels given by the caller come back with one space on each side, "Ignorer" as " Ignorer
        // ", while the built-in ones such as "Oui" have none.
        QTest::newRow("labels on Ok and No") << (ok | no) << none << "Mettre à jour" << "Ignorer" << ""
                                             << QStringList{"bt_oui= Mettre à jour ", "bt_non= Ignorer "}
                                             << "bt_oui";
        QTest::newRow("Ok No Cancel, default Cancel") << (ok | no | cancel) << cancel << "" << "" << ""
                                                      << QStringList{"bt_oui=Oui", "bt_non=Non", "bt_annuler=Annuler"}
                                                      << "bt_annuler";
        // The type has no Save flag here: the save label alone brings the fourth button, which can
        // then be the default.
        QTest::newRow("Save label adds Sauvegarder")
            << (ok | no | cancel) << save << "" << "" << "Sauvegarder"
            << QStringList{"bt_oui=Oui", "bt_non=Non", "bt_save= Sauvegarder ", "bt_annuler=Annuler"} << "bt_save";
        // The first button still reads "OK" and not "Oui", so the added save button does not turn
        // the notice into a question.
        QTest::newRow("Save label whatever the type") << ok << none << "" << "" << "Enregistrer"
                                                      << QStringList{"bt_oui=OK", "bt_save= Enregistrer "} << "bt_oui";
        // With no type, a label for No is enough to make it a question with all of Oui, No and
        // Annuler.
        QTest::newRow("no type, a No label") << none << no << "" << "Plus tard" << ""
                                             << QStringList{"bt_oui=Oui", "bt_non= Plus tard ", "bt_annuler=Annuler"}
                                             << "bt_non";
        QTest::newRow("no type, Ok label Ok is a notice") << none << none << "Ok" << "" << ""
                                                          << QStringList{"bt_oui= Ok "} << "bt_oui";
        // Ok is asked for as default but is not among the buttons, so the default moves to bt_non,
        // the first one shown.
        QTest::newRow("hidden default falls to the first shown")
            << (no | cancel) << ok << "" << "" << "" << QStringList{"bt_non=Non", "bt_annuler=Annuler"} << "bt_non";
    }
    void buttons()
    {
        QFETCH(int, type_bouton);
        QFETCH(int, defaut_bouton);
        QFETCH(QString, bt_ok);
        QFETCH(QString, bt_no);
        QFETCH(QString, txt_save);
        QFETCH(QStringList, shown);
        QFETCH(QString, focus);

        MessageOptions options;
        options.type_bouton = MessageButtons(type_bouton);
        options.defaut_bouton = MessageButton(defaut_bouton);
        options.bt_ok = bt_ok;
        options.bt_no = bt_no;
        options.txt_save = txt_save;
        WidgetMessage dialog;
        // A first showing with every button, so that nothing stays from it.
        MessageOptions everything;
        everything.type_bouton = MessageButton::Ok | MessageButton::No | MessageButton::Cancel;
        everything.txt_save = "x";
        everything.bt_ok = "y";
        dialog.prepare_message("t", "m", everything);

        // The second preparation must undo the first. In the "plain notice" row, for example, it
        // has to hide bt_non, bt_save and bt_annuler, and replace the label "y" by "OK".
        dialog.prepare_message(application_title, "Question ?", options);
        QCOMPARE(shown_buttons(dialog), shown);
        QCOMPARE(default_button(dialog), focus);
        // These options set neither infos nor details, so both the remember area and the fold-out
        // button must stay hidden.
        QVERIFY(part<QWidget>(dialog, "infos_widget")->isHidden());
        QVERIFY(part<QPushButton>(dialog, "bt_deplier")->isHidden());
    }

    void icon_follows_the_first_flag()
    {
        WidgetMessage dialog;
        MessageOptions options;
        dialog.prepare_message("t", "m", options);
        // cacheKey() compares the identity of the icon data, not its pixels, so this relies on
        // get_icon handing out the same shared icon for the same path.
        QCOMPARE(part<QPushButton>(dialog, "icon")->icon().cacheKey(), get_icon(information_icon).cacheKey());
        // Two flags are set at once: the error icon must win over the valid one. Adding the
        // warning flag below must then win over both.
        options.icone_critique = true;
        options.icone_valide = true;
        dialog.prepare_message("t", "m", options);
        QCOMPARE(part<QPushButton>(dialog, "icon")->icon().cacheKey(), get_icon(error_icon).cacheKey());
        options.icone_avertissement = true;
        QCOMPARE(WidgetMessage::icon_path(options), warning_icon);
        // Null icons share the same cache key, so without this check the comparisons above could
        // pass with no picture loaded.
        QVERIFY(!part<QPushButton>(dialog, "icon")->icon().isNull());
    }

    void details_data()
    {
        QTest::addColumn<QVariant>("details");
        QTest::addColumn<QString>("text");
        QStringList twelve;
        QString numbered;
        for (int i = 0; i < 12; ++i) {
            // The index is padded to two digits, so entry 3 reads "03 ==> entrée 3". The width
            // follows the highest index: 11 needs two digits, while the 4 of the next row needs
            // one.
            twelve << QString("entrée %1").arg(i);
            numbered += QString("%1 ==> entrée %2\n").arg(i, 2, 10, QChar('0')).arg(i);
        }
        QTest::newRow("12 entries numbered 00 to 11") << QVariant(twelve) << numbered;
        // The last entry is an integer, which checks that values other than strings are written as
        // text too.
        QTest::newRow("5 entries numbered 0 to 4")
            << QVariant(QVariantList{"a", "b", "c", "d", 5}) << "0 ==> a\n1 ==> b\n2 ==> c\n3 ==> d\n4 ==> 5\n";
        // A QVariantMap is walked in key order, so "Cat.xml" comes before "Mur.xml" however the
        // map was filled.
        QTest::newRow("mapping") << QVariant(QVariantMap{{"Cat.xml", "verrouillé"}, {"Mur.xml", "absent"}})
                                 << "Cat.xml ==> verrouillé\nMur.xml ==> absent\n";
        // Plain text passes through unchanged, without a number or a final line break, unlike
        // lists and mappings.
        QTest::newRow("text") << QVariant("erreur : disque plein") << "erreur : disque plein";
    }
    void details()
    {
        QFETCH(QVariant, details);
        QFETCH(QString, text);
        QCOMPARE(WidgetMessage::details_text(details), text);

        WidgetMessage dialog;
        MessageOptions options;
        options.details = details;
        dialog.prepare_message("t", "m", options);
        // Details without afficher_details offer the fold-out button but start folded. The text is
        // filled in already, so unfolding only has to show it.
        QVERIFY(!part<QPushButton>(dialog, "bt_deplier")->isHidden());
        QVERIFY(part<QWidget>(dialog, "details_widget")->isHidden());
        QVERIFY(!dialog.deplier_actif);
        QCOMPARE(part<QTextBrowser>(dialog, "details")->toPlainText(), text);

        options.afficher_details = true;
        // The same dialog is prepared again, so the folded state of the first call must not
        // survive the new option.
        dialog.prepare_message("t", "m", options);
        QVERIFY(dialog.deplier_actif);
        QVERIFY(!part<QWidget>(dialog, "details_widget")->isHidden());

        // Folding again: the dialog cannot be stretched taller any more.
        dialog.show();
        dialog.gestion_deplier();
        QVERIFY(!dialog.deplier_actif);
        QVERIFY(part<QWidget>(dialog, "details_widget")->isHidden());
        QCOMPARE(dialog.maximumHeight(), dialog.height());
    }

    // A message of several lines (the About box) shows every line.
    void every_line_of_a_long_message_shows()
    {
        WidgetMessage dialog;
        const QString text = QStringLiteral("<center><br>Version actuelle : 1.0<br><br>Application créée par l'équipe"
                                            " Quillon<br>Tous droits réservés.</center>");
        dialog.prepare_message(application_title, text, MessageOptions());
        dialog.show();
        // The label gets its final size once the window is laid out and shown; measuring earlier
        // would compare provisional heights.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("message"));
        QVERIFY(label);
        // heightForWidth gives the height the wrapped text needs at the label's current width. A
        // smaller label would cut off the last lines.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QStringLiteral("%1 < %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
        dialog.close();
    }

    // On a 1024 x 768 screen the dialog, title bar included, stays on the
    // screen whatever the message: a long one scrolls, its repeated lines
    // merged with their count, and the buttons stay in view.
    void long_message_fits_the_screen_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("details");
        // 1: the message scrolls down, 0: it does not, -1: either.
        QTest::addColumn<int>("scrolls");
        QStringList same;
        QStringList distinct;
        for (int i = 0; i < 3000; ++i) {
            same << QStringLiteral("- La syntaxe est invalide : +*");
            distinct << QStringLiteral("- Attribut inconnu : @%1@").arg(100000 + i);
        }
        QTest::newRow("thousands of one line") << same.join('\n') << false << 0;
        QTest::newRow("thousands of lines") << distinct.join('\n') << false << 1;
        QTest::newRow("thousands of lines and details") << distinct.join('\n') << true << 1;
        // A line without spaces or breaks cannot be merged, and whether it scrolls is left open
        // with -1. The size and button checks still apply to it.
        QTest::newRow("one line of 82,000 characters") << QString(82000, 'x') << false << -1;
    }
    void long_message_fits_the_screen()
    {
        QFETCH(QString, message);
        QFETCH(bool, details);
        QFETCH(int, scrolls);
        const QRect screen(0, 0, 1024, 768);
        // The fixed screen is set up before the dialog is prepared and stays in force until the
        // test returns, so every size is worked out against 1024 x 768.
        testsupport::FixedScreen fixed(screen);
        WidgetMessage dialog;
        MessageOptions options;
        if (details) {
            options.details = QStringList{"un", "deux"};
            options.afficher_details = true;
        }
        dialog.prepare_message(application_title, message, options);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The 40 pixels are kept back for the title bar, which height() does not count: the dialog
        // may be at most 728 high.
        QVERIFY2(dialog.height() <= screen.height() - 40, qPrintable(QString::number(dialog.height())));
        QVERIFY(dialog.width() <= screen.width());
        auto* ok = part<QPushButton>(dialog, "bt_oui");
        // The button's corner is translated into dialog coordinates, since its own position is
        // relative to its parent. The whole rectangle must lie inside, not just a corner of it.
        QVERIFY(dialog.rect().contains(QRect(ok->mapTo(&dialog, QPoint(0, 0)), ok->size())));
        auto* scroll = part<QScrollArea>(dialog, "message_scroll");
        // A scroll bar whose maximum is 0 has nowhere to go, which means that the message fits
        // entirely.
        if (scrolls >= 0)
            QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, scrolls == 1);
        // Unfolded details must keep a usable height even when a long message competes for the
        // same space.
        if (details)
            QVERIFY(part<QTextBrowser>(dialog, "details")->height() >= 100);
        auto* label = part<QLabel>(dialog, "message");
        // Bounds the text handed to the label. The 3000 distinct lines make 89,999 characters
        // before any processing, so the limit leaves room for some added markup but not for
        // runaway growth.
        QVERIFY(label->text().size() < 200000);
        if (scrolls == 0)
            QCOMPARE(label->text(), QString::fromUtf8("- La syntaxe est invalide : +* (\u00D7 3000)"));
        dialog.close();
    }

    // An empty text counts as no details at all, and afficher_details cannot force the area open.
    void empty_details_have_no_fold_out()
    {
        WidgetMessage dialog;
        MessageOptions options;
        options.details = QString("");
        options.afficher_details = true;
        dialog.prepare_message("t", "m", options);
        QVERIFY(part<QPushButton>(dialog, "bt_deplier")->isHidden());
        QVERIFY(part<QWidget>(dialog, "details_widget")->isHidden());
        QVERIFY(part<QTextBrowser>(dialog, "details")->toPlainText().isEmpty());
    }

    // The real dialog behind afficher_message: No pressed with the box ticked
    // remembers the caller's infos_defaut, and the next question is silent.
    void remembered_answer_is_stored_and_reused()
    {
        MessageOptions options;
        options.infos = "hierarchy_delete_item";
        options.infos_defaut = MessageButton::Ok;
        options.type_bouton = MessageButton::Ok | MessageButton::No;
        press_when_shown("bt_non", true);
        // The pressed button is what this call returns, even though a different answer is stored
        // for the next time.
        QCOMPARE(afficher_message(application_title, "Voulez-vous vraiment supprimer cet élément?", options),
                 MessageButton::No);
        // 1024 is the integer value of MessageButton::Ok, taken from infos_defaut. Storing the
        // pressed No instead would fail here.
        QCOMPARE(settings_get(warning_setting_file, "hierarchy_delete_item").get<int>(), 1024);

        testsupport::ScriptedMessages nobody;  // the second question must not show
        // Ok can only come from the stored value, as no button press is armed for this second
        // question.
        QCOMPARE(afficher_message(application_title, "Voulez-vous vraiment supprimer ces éléments?", options),
                 MessageButton::Ok);
        QCOMPARE(nobody.calls().size(), 0);
    }

    void leaving_without_an_answer_stores_nothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Annuler pressed") << "annuler";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window closed") << "close";
    }
    void leaving_without_an_answer_stores_nothing()
    {
        QFETCH(QString, how);
        const QString file = tqe_settings_path() + "warning_setting.ini";
        // The file is read after init() has prepared the settings and compared byte for byte at
        // the end, so a change to any key is noticed, not only to "catalogs_updated".
        const QByteArray before = testsupport::read_file(file);
        MessageOptions options;
        options.infos = "catalogs_updated";
        options.type_bouton = MessageButton::Ok | MessageButton::No | MessageButton::Cancel;
        testsupport::when_modal_shown([how](QWidget* dialog) {
            // The box is ticked in all three cases, so the only thing that keeps the answer from
            // being stored is the way the dialog is left.
            dialog->findChild<QCheckBox*>("checkbox")->setChecked(true);
            if (how == "annuler")
                QTest::mouseClick(dialog->findChild<QPushButton*>("bt_annuler"), Qt::LeftButton);
            else if (how == "escape")
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();
        });
        // The Annuler button, Escape and closing the window must all be reported as the same
        // answer, Cancel.
        QCOMPARE(afficher_message(application_title, "Mise à jour de catalogues terminée", options),
                 MessageButton::Cancel);
        QCOMPARE(testsupport::read_file(file), before);
    }

    void enter_presses_the_default_button()
    {
        MessageOptions options;
        options.type_bouton = MessageButton::Ok | MessageButton::No | MessageButton::Cancel;
        // The default is deliberately not the first button: if Return simply pressed bt_oui, the
        // result would be Ok and the test would fail.
        options.defaut_bouton = MessageButton::No;
        testsupport::when_modal_shown([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
        QCOMPARE(afficher_message(application_title, "Enregistrer les modifications ?", options), MessageButton::No);
    }

    void a_key_unknown_to_the_settings_is_not_remembered()
    {
        // No type is set, so this is a plain notice whose single button answers Ok. Ticking the
        // box must not create an entry for a key that the settings do not hold.
        MessageOptions options;
        options.infos = "other_question";
        press_when_shown("bt_oui", true);
        QCOMPARE(afficher_message("t", "m", options), MessageButton::Ok);
        QVERIFY(settings_get(warning_setting_file, "other_question").is_null());
    }

    void copy_and_save_the_details()
    {
        WidgetMessage dialog;
        MessageOptions options;
        options.details = QStringList{"première", "deuxième"};
        dialog.prepare_message("t", "m", options);
        QTest::mouseClick(part<QPushButton>(dialog, "copy"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("0 ==> première\n1 ==> deuxième\n"));

        testsupport::ScriptedFileDialogs files;
        const QString target = tqe_export_path() + "détails.txt";
        // The answers are used in order, one per click on "save": a valid path, an empty one
        // standing for a cancelled dialog, and a path in a folder that does not exist.
        files.answer(target).answer(QString()).answer(m_home->path() + "missing/folder/x.txt");
        QTest::mouseClick(part<QPushButton>(dialog, "save"), Qt::LeftButton);
        // Reading the bytes as UTF-8 also checks the encoding of the saved file, since both
        // entries and the file name contain accents.
        QCOMPARE(QString::fromUtf8(testsupport::read_file(target)), QString("0 ==> première\n1 ==> deuxième\n"));
        // Index 0 is the request of the first click. The checks below fix what the file dialog is
        // given: a save request that opens in the export folder, offers it as a shortcut and
        // accepts only .txt.
        const FileDialogRequest request = files.requests().at(0);
        QCOMPARE(request.kind, FileDialogRequest::SaveFile);
        QCOMPARE(request.title, application_title);
        QCOMPARE(request.filters.keys(), QStringList{"Fichier TXT"});
        QCOMPARE(request.filters.value("Fichier TXT"), QStringList{".txt"});
        QCOMPARE(request.start, tqe_export_path());
        QCOMPARE(request.shortcuts, QStringList{tqe_export_path()});

        // Cancelled, then a path that cannot be written: nothing written, no crash.
        QTest::mouseClick(part<QPushButton>(dialog, "save"), Qt::LeftButton);
        QTest::mouseClick(part<QPushButton>(dialog, "save"), Qt::LeftButton);
        QVERIFY(!QFile::exists(m_home->path() + "missing/folder/x.txt"));
    }

    // A look at the dialog as a person sees it.
    void screenshot()
    {
        // Combines custom labels, the question icon, a remembered key and unfolded details in one
        // dialog. Apart from a minimum width of 550, it checks only that the picture could be
        // written, so /tmp must exist and be writable where the tests run.
        WidgetMessage dialog;
        MessageOptions options;
        options.type_bouton = MessageButton::Ok | MessageButton::No | MessageButton::Cancel;
        options.bt_ok = "Mettre à jour";
        options.bt_no = "Ignorer";
        options.icone_question = true;
        options.infos = "attributes_update";
        options.details = QStringList{"207 Nom", "120 Prix unitaire", "83 Unité"};
        options.afficher_details = true;
        dialog.prepare_message(application_title, "<b>@207@</b> existe déjà, voulez-vous le mettre à jour?", options);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save("/tmp/quillon_message_box.png"));
        QVERIFY(dialog.width() >= 550);
    }

private:
    // The home folder of the running test, replaced by init() and released by cleanup(). Test
    // bodies may use it, as copy_and_save_the_details does for its path, but must not keep it
    // beyond their own run.
    std::unique_ptr<testsupport::TestHome> m_home;
};

// Creates the QApplication that widgets need before any test runs. The .moc include after it is
// required because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
