// The paste questions and the busy splash, run offscreen.
#include "foundation/tools_message.h"
#include "foundation/widgets/message.h"
#include "resources/resources_init.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Finds a descendant by type and object name. A missing part ends the run through qFatal with the
// name in the message, so callers may use the result without checking for null.
template <typename T>
T* part(QWidget* dialog, const char* name)
{
    T* found = dialog->findChild<T*>(name);
    if (!found)
        qFatal("no %s in the dialog", name);
    return found;
}

// Sets the box and presses a button of the next dialog shown.
void press_when_shown(const QByteArray& button, int tick)
{
    // This must be called before the dialog is shown, because the show call does not return until
    // the dialog is answered. The lambda runs later, so it captures button and tick by value. A
    // tick of 0 or 1 sets the box, and a negative one leaves it as the dialog prepared it.
    testsupport::when_modal_shown([button, tick](QWidget* dialog) {
        if (tick >= 0)
            part<QCheckBox>(dialog, "chk_all")->setChecked(tick == 1);
        QTest::mouseClick(part<QPushButton>(dialog, button.constData()), Qt::LeftButton);
    });
}

}  // namespace

// The dialog tests arm a handler with when_modal_shown, show the dialog and then read its reponse
// member. Others call the prepare methods alone and inspect the widgets without showing anything.
class TestConflictDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        quillon_resources_init();
        // With this variable set the dialogs answer by themselves and the armed clicks would have
        // nothing to press. The one test that needs it sets it and removes it again.
        qunsetenv("QUILLON_AUTO_ANSWER");
    }

    // Each button has a plain answer and one for all: the ticked box turns Yes into YesAll, Save
    // into SaveAll and No into NoAll. Cancel has no such variant and stays Cancel with the box
    // ticked.
    void existing_answers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("answer");
        QTest::newRow("update") << "update" << false << int(QMessageBox::Yes);
        QTest::newRow("update for all") << "update" << true << int(QMessageBox::YesAll);
        QTest::newRow("replace") << "replace" << false << int(QMessageBox::Save);
        QTest::newRow("replace for all") << "replace" << true << int(QMessageBox::SaveAll);
        QTest::newRow("duplicate") << "duplicate" << false << int(QMessageBox::No);
        QTest::newRow("duplicate for all") << "duplicate" << true << int(QMessageBox::NoAll);
        QTest::newRow("cancel, box ticked") << "quit" << true << int(QMessageBox::Cancel);
    }
    void existing_answers()
    {
        QFETCH(QString, button);
        QFETCH(bool, ticked);
        QFETCH(int, answer);
        MessageExisting dialog;
        press_when_shown(button.toLatin1(), ticked ? 1 : 0);
        // Conflict 2 of 4 leaves others to come, so the box is enabled. The dialog is prepared
        // with the box ticked, and the handler then sets it to the row's state before the click.
        dialog.show_message_existing("<b>Mur</b> existe déjà", "Mettre à jour", "Remplacer", "Dupliquer", true, 2, 4);
        QCOMPARE(int(dialog.reponse), answer);
    }

    void children_answers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("answer");
        QTest::newRow("with children") << "ok" << false << int(QMessageBox::Yes);
        QTest::newRow("with children, all") << "ok" << true << int(QMessageBox::YesAll);
        QTest::newRow("without") << "no" << false << int(QMessageBox::No);
        QTest::newRow("without, all") << "no" << true << int(QMessageBox::NoAll);
        QTest::newRow("cancel") << "quit" << true << int(QMessageBox::Cancel);
    }
    void children_answers()
    {
        QFETCH(QString, button);
        QFETCH(bool, ticked);
        QFETCH(int, answer);
        MessageChildren dialog;
        press_when_shown(button.toLatin1(), ticked ? 1 : 0);
        dialog.show_message_children("L'élément copié a des enfants", "Avec", "Sans", true, 1, 3);
        QCOMPARE(int(dialog.reponse), answer);
        // The caller's texts change the labels but not the object names, so the buttons are still
        // found as ok and no.
        QCOMPARE(part<QPushButton>(&dialog, "ok")->text(), QString("Avec"));
        QCOMPARE(part<QPushButton>(&dialog, "no")->text(), QString("Sans"));
    }

    // The box is ticked at the start if chk_all asks for it and there is more than one conflict,
    // and enabled only while conflicts remain: 3 of 5 is enabled, 5 of 5 keeps its tick but is
    // disabled, 1 of 1 is neither. The position is added to the text only when there are several.
    void apply_to_following_box_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("chk_all");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("text");
        QTest::newRow("one conflict") << 1 << 1 << true << false << false << "Appliquer aux éléments suivants";
        QTest::newRow("third of five") << 3 << 5 << true << true << true << "Appliquer aux éléments suivants (3/5)";
        QTest::newRow("third of five, not ticked")
            << 3 << 5 << false << false << true << "Appliquer aux éléments suivants (3/5)";
        QTest::newRow("last of five") << 5 << 5 << true << true << false << "Appliquer aux éléments suivants (5/5)";
    }
    void apply_to_following_box()
    {
        QFETCH(int, index);
        QFETCH(int, total);
        QFETCH(bool, chk_all);
        QFETCH(bool, ticked);
        QFETCH(bool, enabled);
        QFETCH(QString, text);
        MessageExisting existing;
        existing.prepare_message_existing("m", "a", "b", "c", chk_all, index, total, "Mur\nDalle", {"x", "y"},
                                          "bt_maj");
        MessageChildren children;
        children.prepare_message_children("m", "a", "b", chk_all, index, total, "Mur\nDalle", {}, "ok");
        // Both dialogs must follow the same rules for the box. The casts give the list one element
        // type, since the two classes differ.
        for (QWidget* dialog : {static_cast<QWidget*>(&existing), static_cast<QWidget*>(&children)}) {
            auto* box = part<QCheckBox>(dialog, "chk_all");
            QCOMPARE(box->isChecked(), ticked);
            QCOMPARE(box->isEnabled(), enabled);
            QCOMPARE(box->text(), text);
            QCOMPARE(box->toolTip(), QString("Mur\nDalle"));
        }
        // The two detail entries are shown one to a line, and the update button puts a space
        // before the caller's text.
        QCOMPARE(part<QTextBrowser>(&existing, "details")->toPlainText(), QString("x\ny"));
        QCOMPARE(part<QPushButton>(&existing, "update")->text(), QString(" a"));
    }

    // The same MessageExisting is prepared three times, so each call must also take the default
    // away from the button of the call before. Its default is chosen by names such as bt_maj,
    // which differ from the object names, while MessageChildren takes the object name itself.
    void focus_follows_the_default_button()
    {
        MessageExisting existing;
        const QList<QPair<QString, QString>> cases = {
            {"bt_maj", "update"}, {"bt_dupliquer", "duplicate"}, {"bt_remplacer", "replace"}};
        for (const auto& c : cases) {
            existing.prepare_message_existing("m", "", "", "", true, 0, 0, "", {}, c.first);
            QVERIFY2(part<QPushButton>(&existing, c.second.toLatin1().constData())->isDefault(),
                     qPrintable(c.first));
        }
        MessageChildren children;
        children.prepare_message_children("m", "", "", true, 0, 0, "", {}, "no");
        QVERIFY(part<QPushButton>(&children, "no")->isDefault());
    }

    // One dialog for several conflicts: each showing starts without an answer.
    void a_reshown_dialog_closed_by_its_window_answers_cancel()
    {
        // The first showing leaves Yes in reponse. If the next one did not reset it, closing the
        // window would pass for a second Yes and an item would be updated without consent.
        MessageExisting dialog;
        press_when_shown("update", 0);
        dialog.show_message_existing("m", "", "", "", true, 1, 2);
        QCOMPARE(dialog.reponse, QMessageBox::Yes);
        // A handler serves the next dialog shown, so a new one is armed before each showing.
        testsupport::when_modal_shown([](QWidget* shown) { shown->close(); });
        dialog.show_message_existing("m", "", "", "", true, 2, 2);
        QCOMPARE(dialog.reponse, QMessageBox::Cancel);
        testsupport::when_modal_shown([](QWidget* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
        dialog.show_message_existing("m", "", "", "", true, 2, 2);
        QCOMPARE(dialog.reponse, QMessageBox::Cancel);
    }

    // The tree offers two places for the new item. The root has two children: the selected
    // element, which holds the choice "as its child", and next to it the choice "as its sibling".
    // The root is a label and cannot be selected.
    void location_tree()
    {
        MessageLocation dialog;
        dialog.prepare_message_location("Où ajouter ?", "Racine de la hiérarchie", "Folder", "Murs", "Folder");
        auto* tree = part<QTreeWidget>(&dialog, "tree");
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* top = tree->topLevelItem(0);
        QCOMPARE(top->text(0), QString("Racine de la hiérarchie"));
        QVERIFY(!(top->flags() & Qt::ItemIsSelectable));
        QCOMPARE(top->childCount(), 2);
        QTreeWidgetItem* selected = top->child(0);
        QCOMPARE(selected->text(0), QString("Murs"));
        QTreeWidgetItem* as_child = selected->child(0);
        QTreeWidgetItem* as_sibling = top->child(1);
        QCOMPARE(as_child->text(0), QString("Ajouter dans 'Murs' (Enfant)"));
        QCOMPARE(as_child->toolTip(0), QString("Sera enfant de 'Murs' --> Ajouter comme 1er enfant"));
        QCOMPARE(as_sibling->text(0), QString("Ajouter dans 'Racine de la hiérarchie' (Frère)"));
        QCOMPARE(as_sibling->toolTip(0),
                 QString("Sera frère de 'Racine de la hiérarchie' --> Ajouter après 'Murs'"));
        // The child choice is current from the start, so validating without touching the tree
        // means adding as a child.
        QCOMPARE(tree->currentItem(), as_child);
        QVERIFY(as_child->font(0).bold() && as_child->font(0).italic());
        QVERIFY(!top->icon(0).isNull());
    }

    // Yes stands for adding as a child and No for adding as a sibling; Escape and the quit button
    // both give Cancel.
    void location_answers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("child");
        const QString plain = QStringLiteral("Mur béton");
        // Names holding the words of the child choice's tooltip.
        const QString tricky = QStringLiteral("Sera enfant de Murs");
        QTest::newRow("Valider untouched") << "valider" << int(QMessageBox::Yes) << plain;
        QTest::newRow("sibling chosen") << "sibling" << int(QMessageBox::No) << plain;
        // The sibling's tooltip quotes the element's name, so here it contains "Sera enfant de" as
        // well. An answer worked out by searching the tooltip for those words would be Yes instead
        // of No.
        QTest::newRow("sibling chosen, tricky name") << "sibling" << int(QMessageBox::No) << tricky;
        QTest::newRow("Valider untouched, tricky name") << "valider" << int(QMessageBox::Yes) << tricky;
        QTest::newRow("double click on the sibling") << "double" << int(QMessageBox::No) << plain;
        QTest::newRow("Escape") << "escape" << int(QMessageBox::Cancel) << plain;
        QTest::newRow("Annuler") << "annuler" << int(QMessageBox::Cancel) << plain;
    }
    void location_answers()
    {
        QFETCH(QString, action);
        QFETCH(int, answer);
        QFETCH(QString, child);
        MessageLocation dialog;
        testsupport::when_modal_shown([action](QWidget* shown) {
            auto* tree = part<QTreeWidget>(shown, "tree");
            QTreeWidgetItem* sibling = tree->topLevelItem(0)->child(1);
            if (action == "valider") {
                QTest::mouseClick(part<QPushButton>(shown, "ok"), Qt::LeftButton);
            } else if (action == "sibling") {
                tree->setCurrentItem(sibling);
                QTest::mouseClick(part<QPushButton>(shown, "ok"), Qt::LeftButton);
            } else if (action == "double") {
                tree->setCurrentItem(sibling);
                // The signal is emitted directly, so the test needs no screen position for the
                // item. The sibling is made current first, as a real double click would do.
                Q_EMIT tree->itemDoubleClicked(sibling, 0);
            } else if (action == "escape") {
                QTest::keyClick(shown, Qt::Key_Escape);
            } else {
                QTest::mouseClick(part<QPushButton>(shown, "quit"), Qt::LeftButton);
            }
        });
        // Here the second argument names the parent and the fourth the selected element, so the
        // row's name appears in both choices.
        dialog.show_message_location("Où ajouter ?", "Murs", "Folder", child, "Material");
        QCOMPARE(int(dialog.reponse), answer);
    }

    void scripted_answers_replace_the_dialogs()
    {
        testsupport::ScriptedConflicts script;
        // The answers are handed out in the order given, one for each dialog whatever its class.
        // No handler is armed in this test, because the script answers in place of the dialogs.
        script.answer(QMessageBox::SaveAll).answer(QMessageBox::No).answer(QMessageBox::Yes);
        MessageExisting existing;
        existing.show_message_existing("Mur existe déjà");
        MessageChildren children;
        children.show_message_children("enfants ?");
        MessageLocation location;
        location.show_message_location("où ?", "A", "Folder", "B", "Material");
        QCOMPARE(existing.reponse, QMessageBox::SaveAll);
        QCOMPARE(children.reponse, QMessageBox::No);
        QCOMPARE(location.reponse, QMessageBox::Yes);
        // Each call is recorded with the dialog's class name and message, in order, so a test can
        // check which question was asked as well as the answer it got.
        QCOMPARE(script.calls().size(), 3);
        QCOMPARE(script.calls().at(0).dialog, QString("MessageExisting"));
        QCOMPARE(script.calls().at(0).message, QString("Mur existe déjà"));
        QCOMPARE(script.calls().at(2).dialog, QString("MessageLocation"));
    }

    void automatic_answers_press_the_focused_button()
    {
        // The answer follows the default button and the box together: duplicate at 2 of 3 with the
        // box ticked gives NoAll, while the children question at 1 of 1 has its box unticked and
        // gives a plain Yes. The location question keeps its preselected child choice, hence Yes.
        qputenv("QUILLON_AUTO_ANSWER", "1");
        MessageExisting existing;
        existing.show_message_existing("m", "", "", "", true, 2, 3, "", {}, "bt_dupliquer");
        QCOMPARE(existing.reponse, QMessageBox::NoAll);
        MessageChildren children;
        children.show_message_children("m", "", "", true, 1, 1);
        QCOMPARE(children.reponse, QMessageBox::Yes);
        MessageLocation location;
        location.show_message_location("m", "A", "Folder", "B", "Folder");
        QCOMPARE(location.reponse, QMessageBox::Yes);
        // The variable belongs to the whole process, so it is removed for the tests that follow.
        qunsetenv("QUILLON_AUTO_ANSWER");
    }

    void splash_shows_its_title()
    {
        LoadingSplash splash;
        QCOMPARE(splash.objectName(), QString("loading"));
        QCOMPARE(splash.size(), QSize(400, 74));
        // The splash is not modal: launch_show returns with the window visible, so no handler is
        // needed and the checks simply follow.
        splash.launch_show("Chargement en cours ...");
        QVERIFY(splash.isVisible());
        QCOMPARE(part<QLabel>(&splash, "titre")->text(), QString("Chargement en cours ..."));
        // With a maximum of 0, and the minimum at 0 too, QProgressBar shows a moving busy
        // indicator instead of a percentage.
        QCOMPARE(splash.progress->maximum(), 0);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        splash.hide();
        // The same splash is shown again after being hidden and must take the new title rather
        // than keep the first.
        splash.launch_show("Enregistrement du catalogue ...");
        QCOMPARE(splash.titre->text(), QString("Enregistrement du catalogue ..."));
        // grab paints the widget into a pixmap, and save returns false if that pixmap is empty or
        // the file cannot be written.
        QVERIFY(splash.grab().save("/tmp/quillon_splash.png"));
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestConflictDialogs)
#include "test_conflict_dialogs.moc"
