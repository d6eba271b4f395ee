// The favourite name popup: its verdict on every name, what its confirm
// button reports in each mode, and the formatting menu's result checked again.
#include "foundation/widgets/formatting.h"
#include "resources/resources_init.h"
#include "rooms/room_favorite_modify.h"
#include "support/form_access.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Opens the name popup on a prepared list of favourites, types names into it and reads the verdict
// from the confirm button, the tooltip and the field's style. The lists and the current name must
// be set before personnaliser, which proposes that name, checks it and shows the popup in creation
// or renommer mode. A confirmed name leaves through one of two signals, depending on the mode, and
// closing in another way sends neither.
void fill(WidgetRoomFavoriteModify& popup, const QStringList& names, const QString& value)
{
    // The two lists must stay parallel: a name is looked up in upper case, and the position found
    // there is the one reported for the favourite.
    popup.liste_favoris.clear();
    popup.liste_favoris_upper.clear();
    for (const QString& name : names) {
        popup.liste_favoris << name;
        popup.liste_favoris_upper << name.toUpper();
    }
    popup.valeur_actuelle = value;
}

// The blank entry counts as a position, so Mon salon is number 4. It must not turn an empty input
// into an existing title.
const QStringList dialog_names = {"", "Bain", "Balcon", "Séjour", "Mon salon"};

}  // namespace

class TestRoomFavoriteModify : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }
    // The runner is set through a static function and would otherwise outlive its test. QtTest
    // calls cleanup after each test, even a failed one.
    void cleanup() { Formatting::set_menu_runner({}); }

    void verdicts_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("ok_text");  // after "Création" was shown at opening on "Neuf"
        QTest::addColumn<QString>("verdict");
        QTest::newRow("new name") << "creation" << "Cuisine" << true << "Création" << "C'est tout bon!";
        QTest::newRow("existing name") << "creation" << "Bain" << true << "Mettre à jour"
                                       << "Ce titre existe déjà, ses paramètres seront mis à jour!";
        // Blanks at the ends and case are ignored in the comparison: "  séjour " becomes SÉJOUR
        // and meets Séjour.
        QTest::newRow("existing, other case and blanks") << "creation" << "  séjour " << true << "Mettre à jour"
                                                         << "Ce titre existe déjà, ses paramètres seront mis à jour!";
        // A refused name leaves the button's text as it was at opening, so Création remains
        // although the button is disabled.
        QTest::newRow("empty") << "creation" << "" << false << "Création" << "Impossible de laisser ce titre sans texte.";
        QTest::newRow("blanks only") << "creation" << "   " << false << "Création"
                                     << "Impossible de laisser ce titre sans texte.";
        QTest::newRow("bar inside") << "creation" << "a|b" << false << "Création"
                                    << "Le caractère ' | ' est interdit, désolé !";
        QTest::newRow("rename to a new name") << "renommer" << "Cuisine" << true << "Renommer" << "C'est tout bon!";
        // What creation accepts as an update is refused in rename mode, since two favourites would
        // end up with one name.
        QTest::newRow("rename to a used name") << "renommer" << "BALCON" << false << "Renommer"
                                               << "Ce titre est déjà utilisé.";
        // Another spelling in upper and lower case is the same name here: mon SALON meets Mon
        // salon.
        QTest::newRow("rename, case alone") << "renommer" << "mon SALON" << false << "Renommer"
                                            << "Ce titre est déjà utilisé.";
    }
    void verdicts()
    {
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QFETCH(QString, ok_text);
        QFETCH(QString, verdict);
        WidgetRoomFavoriteModify popup;
        // Neuf is not in the list, so the popup opens on an acceptable name in both modes and the
        // button starts with its plain text.
        fill(popup, dialog_names, "Neuf");
        popup.personnaliser(mode);
        QVERIFY(popup.isVisible());
        QCOMPARE(ui_of(popup)->ok->text(), QString(mode == "creation" ? "Création" : "Renommer"));
        // A completer is present in creation, where an existing name may be chosen for an update,
        // and absent in rename mode.
        QCOMPARE(ui_of(popup)->favorite_name->completer() != nullptr, mode == "creation");
        ui_of(popup)->favorite_name->setText(typed);
        QCOMPARE(ui_of(popup)->ok->isEnabled(), enabled);
        QCOMPARE(ui_of(popup)->ok->text(), ok_text);
        QCOMPARE(ui_of(popup)->verification->toolTip(), verdict);
        // The field is marked orange exactly when the name is refused.
        QCOMPARE(ui_of(popup)->favorite_name->styleSheet().contains("orange"), !enabled);
        popup.close();
    }

    void opening_checks_the_proposed_name()
    {
        WidgetRoomFavoriteModify popup;
        // Creation on the dialog's current favourite: an update at once.
        fill(popup, dialog_names, "Balcon");
        popup.personnaliser();
        QCOMPARE(ui_of(popup)->ok->text(), QString("Mettre à jour"));
        QVERIFY(ui_of(popup)->ok->isEnabled());
        popup.close();
        // The same name again in rename mode: refused, although the text did not change.
        popup.personnaliser("renommer");
        QVERIFY(!ui_of(popup)->ok->isEnabled());
        QCOMPARE(ui_of(popup)->verification->toolTip(), QString("Ce titre est déjà utilisé."));
        popup.close();
    }

    void confirm_reports_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariantList>("arguments");
        // The name is reported as typed, with its blank, and -1 says that no favourite has it yet.
        QTest::newRow("new favourite") << "creation" << " Cuisine" << "creation" << QVariantList{" Cuisine", -1};
        // "mon salon " matches Mon salon despite case and blank, so the position 4 tells the
        // receiver which favourite to update.
        QTest::newRow("update, position of the existing one") << "creation" << "mon salon " << "creation"
                                                              << QVariantList{"mon salon ", 4};
        // A rename reports the old name first and the new one second.
        QTest::newRow("rename") << "renommer" << "Salon bleu" << "rename" << QVariantList{"Mon salon", "Salon bleu"};
    }
    void confirm_reports()
    {
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(QString, signal);
        QFETCH(QVariantList, arguments);
        WidgetRoomFavoriteModify popup;
        // Both signals are watched in each row, so that a report through the wrong one is noticed
        // as well.
        QSignalSpy created(&popup, &WidgetRoomFavoriteModify::creation_termine);
        QSignalSpy renamed(&popup, &WidgetRoomFavoriteModify::modif_termine);
        fill(popup, dialog_names, "Mon salon");
        popup.personnaliser(mode);
        ui_of(popup)->favorite_name->setText(typed);
        QTest::mouseClick(ui_of(popup)->ok, Qt::LeftButton);
        QVERIFY(popup.isHidden());
        QSignalSpy& spy = signal == "creation" ? created : renamed;
        // The sum rules out a second report through the other signal.
        QCOMPARE(created.size() + renamed.size(), 1);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).toString(), arguments.at(0).toString());
        if (signal == "creation")
            QCOMPARE(spy.first().at(1).toInt(), arguments.at(1).toInt());
        else
            QCOMPARE(spy.first().at(1).toString(), arguments.at(1).toString());
    }

    void closing_otherwise_reports_nothing()
    {
        WidgetRoomFavoriteModify popup;
        QSignalSpy created(&popup, &WidgetRoomFavoriteModify::creation_termine);
        QSignalSpy renamed(&popup, &WidgetRoomFavoriteModify::modif_termine);
        // Cuisine is a new and valid name, so the silence comes from the way of closing and not
        // from a disabled button.
        fill(popup, dialog_names, "Cuisine");
        for (const QString how : {"annuler", "escape", "outside"}) {
            popup.personnaliser();
            // The window must be on screen before the click or key is sent to it. The same popup
            // is opened again on each turn, so it must also survive being closed.
            QVERIFY(QTest::qWaitForWindowExposed(&popup));
            if (how == QLatin1String("annuler"))
                QTest::mouseClick(ui_of(popup)->quit, Qt::LeftButton);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(ui_of(popup)->favorite_name, Qt::Key_Escape);
            else
                popup.close();
            QVERIFY2(popup.isHidden(), qPrintable(how));
        }
        QCOMPARE(created.size() + renamed.size(), 0);
    }

    void name_is_at_most_27_characters()
    {
        WidgetRoomFavoriteModify popup;
        // A proposed name that is too long is cut to the field's limit: of 40 characters 27
        // remain.
        fill(popup, dialog_names, QString(40, 'x'));
        popup.personnaliser();
        QCOMPARE(ui_of(popup)->favorite_name->text(), QString(27, 'x'));
        popup.close();
    }

    void formatting_result_is_checked_again()
    {
        WidgetRoomFavoriteModify popup;
        fill(popup, dialog_names, "bain");
        popup.personnaliser("renommer");
        QVERIFY(!ui_of(popup)->ok->isEnabled());
        // Stands in for running the menu: it gets the menu and returns the action to be chosen.
        // Actions are recognised by their tooltip, which holds the text they would produce.
        Formatting::set_menu_runner([&](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* action : menu->actions()) {
                // "Mettre la 1ère lettre en Majuscule" gives "Bain": taken already.
                if (action->toolTip() == QLatin1String("Bain"))
                    return action;
            }
            // A null action means that nothing was chosen.
            return nullptr;
        });
        QTest::mouseClick(ui_of(popup)->format_bt, Qt::LeftButton);
        QCOMPARE(ui_of(popup)->favorite_name->text(), QString("Bain"));
        QCOMPARE(ui_of(popup)->verification->toolTip(), QString("Ce titre est déjà utilisé."));
        // This runner looks for BAIN, but the text will be "bain du haut" and no action produces
        // that, so it returns null as a dismissed menu would and the text must stay unchanged.
        Formatting::set_menu_runner([&](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* action : menu->actions()) {
                if (action->toolTip() == QLatin1String("BAIN"))
                    return action;
            }
            return nullptr;
        });
        ui_of(popup)->favorite_name->setText("bain du haut");
        QTest::mouseClick(ui_of(popup)->format_bt, Qt::LeftButton);
        QCOMPARE(ui_of(popup)->favorite_name->text(), QString("bain du haut"));
        Formatting::set_menu_runner([&](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* action : menu->actions()) {
                if (action->toolTip() == QLatin1String("BAIN DU HAUT"))
                    return action;
            }
            return nullptr;
        });
        QTest::mouseClick(ui_of(popup)->format_bt, Qt::LeftButton);
        QCOMPARE(ui_of(popup)->favorite_name->text(), QString("BAIN DU HAUT"));
        // BAIN DU HAUT is not in use, so the check made after formatting enables the button, just
        // as it refused Bain before.
        QVERIFY(ui_of(popup)->ok->isEnabled());
        QCOMPARE(ui_of(popup)->ok->text(), QString("Renommer"));
        popup.close();
    }
};

// Creates the QApplication and runs the slots; the moc file below is needed for the Q_OBJECT class
// in this source file.
QTEST_MAIN(TestRoomFavoriteModify)
#include "test_room_favorite_modify.moc"
