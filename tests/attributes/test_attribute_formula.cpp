// The formula row of the attributes panel: a commit with its one undo record
// when the field is left, nothing for an unchanged text, the check text kept
// in the cell at every change, read-only user formulas, the keystroke that
// corrects a formula during the formula-error search, and the protocol with
// the formula editor (Valider, the question about unsaved changes, the row
// destroyed while the editor stays open), and the favourites menu (a
// favourite inserted with its one undo record, the formula stored under a
// title unique over every family, a user attribute's menu, Ctrl and Shift).
#include "editor_bench.h"
#include "support/form_access.h"

#include "attributes/attribute_formula.h"
#include "formula/bouton_verif.h"
#include "formula/formula.h"
#include "formula/formula_favorite.h"
#include "formula/formula_favorite_menu.h"
#include "formula/formula_favorite_tab.h"
#include "formula/formula_form.h"
#include "formula/text_formule.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "resources/resources_init.h"
#include "support/test_env.h"
#include "support/program_home_case.h"
#include "support/widget_parts.h"

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

using namespace attributestest;
using json = nlohmann::ordered_json;

namespace {

// A bench with one formula cell under the given number and, unless told otherwise, a real formula
// editor handed to the hub. Messages go to a presenter that records them and answers at once, so
// no dialog blocks a test.
struct FormulaBench : EditorBench {
    // The item holding the stored formula. Its text is the committed value; its user_formule_ok
    // data is the check text, which changes independently of the text.
    QStandardItem* cell = nullptr;
    std::unique_ptr<Formula> editor;
    // The answer given to the next message that offers buttons. It is read when the message
    // arrives, so a test may change it between two steps of the same bench.
    MessageButton answer = MessageButton::Ok;
    // The part of the recorded messages that offered buttons. Plain notices are left out, so
    // comparing this list with one entry proves that the user was asked exactly once.
    QStringList questions;

    explicit FormulaBench(const QString& stored, bool with_editor = true, const QString& number = "267")
    {
        define("229", "Surface", code_attr_dbl);
        define("267", "Formule de quantité", code_attr_formule_float);
        define("2005", "Formule utilisateur", code_attr_formule_str);
        cell = add(number, stored);
        if (with_editor) {
            editor = std::make_unique<Formula>(&tectora, &catalog, nullptr);
            hub.editor = editor.get();
        }
        // The presenter captures the bench itself, so answer, messages and questions are the live
        // members, not copies taken at construction.
        set_message_presenter([this](const QString&, const QString& message, const MessageOptions& options, bool*) {
            messages.append(message);
            // No buttons set means a plain notice: it is answered Ok whatever the answer member
            // says and is not counted as a question.
            if (options.type_bouton == MessageButtons())
                return MessageButton::Ok;
            questions.append(message);
            return answer;
        });
    }
    ~FormulaBench()
    {
        if (editor)
            editor->close();
        // The hub is inherited and outlives the editor, which is destroyed just after this body.
        // Clearing its plain pointer here keeps it from pointing at a deleted editor in between.
        hub.editor = nullptr;
    }
    // Looks the row up at each call, so after a change of selection it gives the row now shown, or
    // null when the panel has none. A pointer kept from before the change must not be used
    // instead.
    AttributeFormula* formula_row(const QString& number = "267") const { return row<AttributeFormula>(number); }
};

// Two families and one entry that is a plain string, which the menus are expected to skip. The two
// numbered titles lie in different families and differ in case, so together they test that a new
// title is compared with every family without regard to case: the next free one is "Formule 03".
const QByteArray favourites_file = R"json({
  "Favoris": {"icon": "", "formulas": {"Formule 01": "@229@", "Double": "@229@*2"}},
  "Murs": {"icon": "attribute_model_show.svg", "formulas": {"formule 02": "@7@"}},
  "Texte": "pas une famille"
})json";

// The file behind formula_fav_config_file. Tests write and compare its raw bytes through this
// path, and read the parsed content through settings_read.
QString favourites_path()
{
    return tqe_settings_path() + formula_fav_config_file + QStringLiteral(".ini");
}

// The entries of a menu, "submenu/entry" for those of its submenus.
QStringList entries(const QMenu* menu)
{
    // Goes one submenu deep. Separators and entries without text are skipped at the top level but
    // not inside a submenu, where one would show up as "Favoris/" with nothing after the slash.
    QStringList names;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        if (action->menu()) {
            for (QAction* inner : action->menu()->actions())
                names.append(action->text() + '/' + inner->text());
            continue;
        }
        names.append(action->text());
    }
    return names;
}

// Finds an action by its path, one menu level for each part: for "Murs/formule 02" it matches
// "Murs", then searches that submenu for "formule 02". "Murs" alone gives the action that carries
// the submenu. Text must match exactly, a title containing a slash cannot be reached, and the
// result is null when nothing matches.
QAction* entry(const QMenu* menu, const QString& path)
{
    const QStringList parts = path.split('/');
    for (QAction* action : menu->actions()) {
        if (action->text() != parts.first())
            continue;
        if (parts.size() == 1)
            return action;
        if (action->menu())
            return entry(action->menu(), parts.mid(1).join('/'));
    }
    return nullptr;
}

}  // namespace

// Each test builds its own bench, so cells, undo records and messages do not carry over from one
// to the next. Tests that depend on the favourites write their file first, before the menu is
// built from it.
class TestAttributeFormula : public testsupport::ProgramHomeCase {
    Q_OBJECT

private Q_SLOTS:
    void loading()
    {
        // The closing parenthesis is missing on purpose, so that loading has an error to report.
        FormulaBench b(QStringLiteral("ABS(@229@"));
        b.open();
        AttributeFormula* row = b.formula_row();
        QVERIFY(row);
        QCOMPARE(row->value_attrib->toPlainText(), QStringLiteral("ABS(@229@"));
        // Loading shows the verdict on the button only and writes nothing.
        QVERIFY(!row->formula_verification_bt->isvalid);
        QVERIFY(!row->value_attrib->styleSheet().contains(QStringLiteral("orange")));
        // Null and not merely empty: the check text was not set at all, so opening a row leaves
        // the item as it was.
        QVERIFY(b.cell->data(user_formule_ok).isNull());
        QVERIFY(b.records().isEmpty());
        // "ABS(@229@" is four characters followed by the five of "@229@", hence 9.
        QCOMPARE(row->nb_char->text(), QStringLiteral("9 caractères"));
        QCOMPARE(row->findChild<QLabel*>(QStringLiteral("type_attrib"))->text(), QStringLiteral("0,0"));
        QVERIFY(row->formula_editor_bt->isEnabled());
        QVERIFY(row->formula_favorite_bt->isEnabled());
        // One line: the field's least height and the row 14 pixels more.
        QCOMPARE(row->value_attrib->height(), 100);
        QCOMPARE(row->row_height(), 114);
    }

    void commit_on_leaving_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");  // null: the field is only entered and left
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("records");
        QTest::newRow("changed") << "@229@" << "@229@*1.05" << "@229@*1.05" << 1;
        QTest::newRow("left unchanged") << "@229@" << QString() << "@229@" << 0;
        QTest::newRow("typed back to the stored text") << "@229@" << "@229@" << "@229@" << 0;
        QTest::newRow("an error is committed as typed") << "@229@" << "ABS(@229@" << "ABS(@229@" << 1;
        // An empty text, unlike the null one of the unchanged case, so typed.isNull() is false and
        // the field really is emptied. The undo tooltip then shows "Vide" in place of the new
        // value.
        QTest::newRow("emptied") << "@229@" << "" << "" << 1;
        // Shown in canonical case at once, stored so at the first leaving.
        QTest::newRow("canonical case on leaving") << "abs(@229@)" << QString() << "ABS(@229@)" << 1;
    }
    void commit_on_leaving()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(int, records);
        FormulaBench b(stored);
        b.open();
        AttributeFormula* row = b.formula_row();
        QVERIFY(row);
        // Opening the row must not write. For "abs(@229@)" the field already shows the canonical
        // form while the cell still holds the lower-case text.
        QCOMPARE(b.cell->text(), stored);
        if (typed.isNull()) {
            row->value_attrib->setFocus();
            b.leave();
        } else {
            b.type_into(row->value_attrib, typed);
        }
        QCOMPARE(b.cell->text(), after);
        QCOMPARE(b.records().size(), records);
        if (records == 1) {
            QVERIFY2(b.records().first().endsWith(QStringLiteral("modification : 267")), qPrintable(b.records().first()));
            // The tooltip gives old and new value, for instance "@229@ --> @229@*1.05".
            QVERIFY(b.last_tooltip().contains(stored + QStringLiteral(" --> ") + (after.isEmpty() ? QStringLiteral("Vide") : after)));
            // Undo must bring back the text exactly as stored; in the canonical case row that is
            // the lower-case "abs(@229@)" again.
            QVERIFY(b.undo_last());
            QCOMPARE(b.cell->text(), stored);
        }
    }

    // The verdict reaches the cell at every change, before the text is committed.
    void check_text_follows_typing()
    {
        FormulaBench b(QStringLiteral("@229@"));
        b.open();
        AttributeFormula* row = b.formula_row();
        row->value_attrib->setFocus();
        // Typing before the existing text turns "@229@" into "ABS(@229@", which stays invalid
        // until the parenthesis is added at the end further down.
        row->value_attrib->moveCursor(QTextCursor::Start);
        QTest::keyClicks(row->value_attrib, QStringLiteral("ABS("));
        // Typing letters may leave a popup open. It is closed so that the next keys and the change
        // of focus concern the field alone.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QVERIFY(!b.cell->data(user_formule_ok).toString().isEmpty());
        // The cell and the button must carry the same verdict, since the cell's copy is what the
        // formula-error search filters on.
        QCOMPARE(b.cell->data(user_formule_ok).toString(), row->formula_verification_bt->toolTip());
        QVERIFY(row->value_attrib->styleSheet().contains(QStringLiteral("orange")));
        // The check text has already changed but the formula itself has not: it waits for the
        // field to be left.
        QCOMPARE(b.cell->text(), QStringLiteral("@229@"));
        row->value_attrib->moveCursor(QTextCursor::End);
        QTest::keyClicks(row->value_attrib, QStringLiteral(")"));
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // Comparing as strings accepts both a removed check text and an empty one; either means
        // that the formula is valid.
        QCOMPARE(b.cell->data(user_formule_ok).toString(), QString());
        QVERIFY(!row->value_attrib->styleSheet().contains(QStringLiteral("orange")));
        b.leave();
        QCOMPARE(b.cell->text(), QStringLiteral("ABS(@229@)"));
        // Five keystrokes and two changes of verdict, yet one undo record, made on leaving. The
        // check text must not create records of its own.
        QCOMPARE(b.records().size(), 1);
    }

    void user_formula_is_read_only()
    {
        // The number is given to the bench and again to formula_row, whose default is 267.
        FormulaBench b(QStringLiteral("@229@*2"), true, QStringLiteral("2005"));
        b.open();
        AttributeFormula* row = b.formula_row(QStringLiteral("2005"));
        QVERIFY(row);
        QVERIFY(row->user_attribute);
        QVERIFY(row->value_attrib->isReadOnly());
        QVERIFY(!row->formula_editor_bt->isEnabled());
        QCOMPARE(row->formula_verification_bt->toolTip(), BoutonVerif::user_formula_tooltip());
        // The refusal is tested by calling the method directly, since the disabled button would
        // not react to a click. An editor does exist in the hub, so the false result comes from
        // the row being read-only and not from a lack of editor.
        QVERIFY(!row->ouvrir_createur_formule());
        QVERIFY(!b.editor->isVisible());
        // Another row's editor closing leaves its editor button off.
        row->fermeture_formule();
        QVERIFY(!row->formula_editor_bt->isEnabled());
        // The verification button stays usable on a read-only row and explains in a message why
        // the formula cannot be changed.
        row->formula_verification_bt->click();
        QVERIFY(b.messages.last().contains(QStringLiteral("formule 'Utilisateur'")));
    }

    // During the formula-error search the correcting keystroke tells the
    // controller (the cell still holding the old formula), commits, then
    // lets it move on.
    void correction_during_the_error_search()
    {
        FormulaBench b(QStringLiteral("ABS(@229@"));
        // Set by hand because opening a row does not write the check text, and the search filter
        // below needs a non-blank one to keep this cell.
        b.cell->setData(QStringLiteral("- Parenthèse manquante"), user_formule_ok);
        // The tree filtered as the formula-error search does.
        b.tree_hub.tree.cat_filter_1()->setFilterRole(user_formule_ok);
        // Accepts any check text with at least one non-blank character, so valid formulas, whose
        // check text is empty, drop out.
        b.tree_hub.tree.cat_filter_1()->setFilterRegularExpression(QRegularExpression(QStringLiteral("^.*\\S+.*$")));
        b.tree_hub.tree.cat_filter_2()->setFilterRegularExpression(
            QRegularExpression(pattern_filter, QRegularExpression::CaseInsensitiveOption));
        // Opened after both filters are in place, because the row is expected to know from the
        // start that an error search is running.
        b.open();
        AttributeFormula* row = b.formula_row();
        QVERIFY(row);
        QVERIFY(row->search_error_active);
        // All three signals append to one list, so the comparison below checks their order as well
        // as the fact that they were sent.
        QStringList order;
        // Records the cell's text at the moment of the signal. It must still be the faulty
        // formula: if the commit came first, the entry would read "ABS(@229@) -> ABS(@229@)".
        connect(row, &AttributeFormula::formula_corrected, row,
                [&order](QStandardItem* value, const QString& number, const QString& formula) {
                    order.append(QStringLiteral("corrected %1 %2 -> %3").arg(number, value->text(), formula));
                });
        connect(row, &AttributeEditor::attribute_changed_signal, row, [&order] { order.append("committed"); });
        connect(row, &AttributeFormula::formula_changed, row, [&order] { order.append("changed"); });
        row->value_attrib->setFocus();
        row->value_attrib->moveCursor(QTextCursor::End);
        QTest::keyClicks(row->value_attrib, QStringLiteral(")"));
        // The field has not been left at this point. In the error search the keystroke that makes
        // the formula valid commits by itself, unlike ordinary typing, which waits for the focus
        // to go.
        QCOMPARE(order, (QStringList{"corrected 267 ABS(@229@ -> ABS(@229@)", "committed", "changed"}));
        QCOMPARE(b.cell->text(), QStringLiteral("ABS(@229@)"));
        QCOMPARE(b.cell->data(user_formule_ok).toString(), QString());
        b.tree_hub.tree.search_clear();
    }

    void tall_formula_scrolls()
    {
        FormulaBench b(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
        b.open();
        AttributeFormula* row = b.formula_row();
        QCOMPARE(row->value_attrib->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // Measured before the text is replaced, as the height follows the number of lines: nine
        // lines must exceed the 114 of a single one.
        const int tall = row->row_height();
        row->value_attrib->setPlainText(QStringLiteral("1"));
        QCOMPARE(row->value_attrib->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(row->row_height(), 114);
        QVERIFY(tall > 114);
    }

    // The editor opened from a row: what reaches the catalog for each way of
    // leaving it.
    void editor_protocol_data()
    {
        // Each row gives the state expected afterwards: the cell's text, the number of undo
        // records, and whether the editor is still open. "Non" and "Annuler" share one outcome
        // here: nothing is written and the editor stays open with the row still locked.
        QTest::addColumn<QString>("how");  // "valider", "quitter", or "ask:<answer>" through formula_widget_close
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("open_after");
        QTest::newRow("Valider") << "valider" << "@229@*3" << "@229@*3" << 1 << false;
        QTest::newRow("Valider unchanged") << "valider" << "@229@" << "@229@" << 0 << false;
        QTest::newRow("Quitter drops the edit") << "quitter" << "@229@*3" << "@229@" << 0 << false;
        QTest::newRow("closing asked, Oui") << "ask:Oui" << "@229@*3" << "@229@*3" << 1 << false;
        QTest::newRow("closing asked, Non") << "ask:Non" << "@229@*3" << "@229@" << 0 << true;
        QTest::newRow("closing asked, Annuler") << "ask:Annuler" << "@229@*3" << "@229@" << 0 << true;
    }
    void editor_protocol()
    {
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(int, records);
        QFETCH(bool, open_after);
        FormulaBench b(QStringLiteral("@229@"));
        b.open();
        AttributeFormula* row = b.formula_row();
        row->formula_editor_bt->click();
        QVERIFY(b.editor->isVisible());
        // The cast gives both sides the same type, which QCOMPARE requires; value_attrib is of a
        // class derived from QPlainTextEdit.
        QCOMPARE(b.editor->caller_field(), static_cast<QPlainTextEdit*>(row->value_attrib));
        QCOMPARE(b.editor->caller_number(), QStringLiteral("267"));
        QVERIFY(row->widget_formule_visible);
        // While the editor works on the row, its field and its editor button are off, so the
        // formula cannot be edited in two places at once.
        QVERIFY(!row->value_attrib->isEnabled());
        QVERIFY(!row->formula_editor_bt->isEnabled());

        ui_of(b.editor)->valeur_attr->setPlainText(typed);
        if (how == QLatin1String("valider")) {
            ui_of(b.editor)->ok->click();
        } else if (how == QLatin1String("quitter")) {
            ui_of(b.editor)->quit->click();
        } else {
            // Drops the four characters of "ask:", so "ask:Oui" gives "Oui".
            const QString answer = how.mid(4);
            // "Oui" is returned to the caller as Ok, "Non" as No; any other text counts as Cancel.
            b.answer = answer == QLatin1String("Oui")   ? MessageButton::Ok
                       : answer == QLatin1String("Non") ? MessageButton::No
                                                        : MessageButton::Cancel;
            b.hub.formula_widget_close();
            QCOMPARE(b.questions, QStringList{"Voulez-vous enregistrer les modifications?"});
        }
        QCOMPARE(b.editor->isVisible(), open_after);
        QCOMPARE(b.cell->text(), after);
        QCOMPARE(b.records().size(), records);
        // The row is unlocked exactly when the editor has closed. If the two came apart, the field
        // would stay disabled with no editor left to release it.
        QCOMPARE(row->value_attrib->isEnabled(), !open_after);
        QCOMPARE(row->widget_formule_visible, open_after);
        if (!open_after) {
            // Once released, the field must agree with the cell: the new formula after a
            // validation, the old one after "Quitter".
            QCOMPARE(row->value_attrib->toPlainText(), after);
            QVERIFY(row->formula_editor_bt->isEnabled());
        }
    }

    // Another item selected while the editor holds an edit: one question,
    // answered for the item that was being edited; the editor then follows
    // the new item's formula.
    void selection_change_asks_once_data()
    {
        // Stored as an int and turned back into a MessageButton in the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("first_after");
        QTest::addColumn<int>("records");
        QTest::newRow("Oui") << int(MessageButton::Ok) << "@229@*3" << 1;
        QTest::newRow("Non") << int(MessageButton::No) << "@229@" << 0;
        QTest::newRow("closed") << int(MessageButton::Cancel) << "@229@" << 0;
    }
    void selection_change_asks_once()
    {
        QFETCH(int, answer);
        QFETCH(QString, first_after);
        QFETCH(int, records);
        FormulaBench b(QStringLiteral("@229@"));
        // The second item has the same attribute 267 with another formula, so a write to the wrong
        // item would show up in its text.
        Material* second = catalogtest::add_material(b.folder, "MUR-02", "Mur brique");
        const QList<QStandardItem*> second_cells = catalogtest::attribute_row("267", "@229@*5", "-1");
        // The model takes ownership of the cells; the list kept here still points at them and
        // serves for the later check.
        second->appendRow(second_cells);
        // Set before opening. The test further down leaves it unset, and there the editor stays
        // open without a row.
        b.hub.editor_follows_selection = true;
        b.open();
        b.formula_row()->formula_editor_bt->click();
        QVERIFY(b.editor->isVisible());
        ui_of(b.editor)->valeur_attr->setPlainText(QStringLiteral("@229@*3"));

        b.answer = MessageButton(answer);
        b.show({second});
        QCOMPARE(b.questions, QStringList{"Voulez-vous enregistrer les modifications?"});
        QCOMPARE(b.cell->text(), first_after);
        // The edit belonged to the first item. Whatever the answer, "@229@*3" must not land in the
        // newly selected one.
        QCOMPARE(second_cells.first()->text(), QStringLiteral("@229@*5"));
        QCOMPARE(b.records().size(), records);
        // The editor now works on the new item's row.
        QVERIFY(b.editor->isVisible());
        QCOMPARE(ui_of(b.editor)->valeur_attr->toPlainText(), QStringLiteral("@229@*5"));
        // The row is looked up again here, as the editor must be tied to the field now shown and
        // not to the one it was opened from.
        QCOMPARE(b.editor->caller_field(), static_cast<QPlainTextEdit*>(b.formula_row()->value_attrib));
    }

    // The panel rebuilt for another selection while the editor stays open:
    // the row and its field are gone, Valider writes nothing anywhere.
    void row_destroyed_while_the_editor_is_open()
    {
        FormulaBench b(QStringLiteral("@229@"));
        b.open();
        AttributeFormula* row = b.formula_row();
        row->formula_editor_bt->click();
        QVERIFY(b.editor->isVisible());
        ui_of(b.editor)->valeur_attr->setPlainText(QStringLiteral("@229@*9"));

        // The folder has no formula row, so the panel has nothing to offer the editor in exchange
        // for the row it loses.
        b.show({b.folder});
        // Objects released with deleteLater are destroyed when their deferred-delete event is
        // delivered. No event loop runs here, so the events are sent by hand; otherwise the old
        // row could still exist during the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!b.formula_row());
        // The editor must report null for a field that has been destroyed, not keep its old
        // address. The local row pointer is no longer used from here on for the same reason.
        QVERIFY(!b.editor->caller_field());
        QVERIFY(b.editor->isVisible());

        // With no field to write to, Valider leaves the cell alone, tells the user that the row is
        // gone and keeps the editor open, so the typed formula is not lost.
        ui_of(b.editor)->ok->click();
        QCOMPARE(b.cell->text(), QStringLiteral("@229@"));
        QVERIFY(b.records().isEmpty());
        QVERIFY(b.editor->isVisible());
        QVERIFY(b.messages.last().contains(QStringLiteral("n'existe plus")));
    }

    // A favourite replaces the row's formula and is committed at once: one
    // undo record when it changes, none when it is the same.
    void favourite_inserted_data()
    {
        QTest::addColumn<QString>("favourite");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("records");
        QTest::newRow("another formula") << "Favoris/Double" << "@229@*2" << 1;
        // "Formule 01" holds "@229@", the very text of the row, so inserting it changes nothing
        // and must leave no undo record.
        QTest::newRow("the same formula") << "Favoris/Formule 01" << "@229@" << 0;
        QTest::newRow("another family") << "Murs/formule 02" << "@7@" << 1;
    }
    void favourite_inserted()
    {
        QFETCH(QString, favourite);
        QFETCH(QString, after);
        QFETCH(int, records);
        QVERIFY(testsupport::write_file(favourites_path(), favourites_file));
        FormulaBench b(QStringLiteral("@229@"));
        b.open();
        AttributeFormula* row = b.formula_row();
        // The caller owns the menu that is returned, hence the scoped pointer. Entries are
        // triggered directly, without showing the menu.
        QScopedPointer<MyContextMenu> menu(row->formule_menu_creation());
        // Every listed family starts with its own storing entry, followed by its favourites in
        // file order. "Texte", whose value is not a family, is absent.
        QCOMPARE(entries(menu.data()),
                 (QStringList{"Ouvrir le gestionnaire de vos favoris", "Favoris/Enregistrer cette formule dans 'Favoris'",
                              "Favoris/Formule 01", "Favoris/Double", "Murs/Enregistrer cette formule dans 'Murs'",
                              "Murs/formule 02"}));
        // Without a manager its entry is off.
        QVERIFY(!entry(menu.data(), "Ouvrir le gestionnaire de vos favoris")->isEnabled());
        entry(menu.data(), favourite)->trigger();
        QCOMPARE(row->value_attrib->toPlainText(), after);
        QCOMPARE(b.cell->text(), after);
        QCOMPARE(b.records().size(), records);
    }

    // A favourite's tooltip, its readable rendering, is made when the mouse
    // asks for it, not for every favourite when the menu is built; an entry
    // whose tooltip is not asked for keeps none.
    void favourite_tooltip_made_when_shown()
    {
        QVERIFY(testsupport::write_file(favourites_path(), favourites_file));
        FormulaBench b(QStringLiteral("@229@"));
        b.open();
        QScopedPointer<MyContextMenu> menu(b.formula_row()->formule_menu_creation());
        QAction* twice = entry(menu.data(), "Favoris/Double");
        QAction* first = entry(menu.data(), "Favoris/Formule 01");
        QVERIFY(twice && first);
        // The expected text is computed with the same translation function, so the test does not
        // depend on the wording of the rendering.
        const QString rendering = b.tectora.traduction_formule_tectora(QStringLiteral("@229@*2"), false);
        QVERIFY(!rendering.isEmpty());
        // Without its own tooltip an entry answers with its text.
        QCOMPARE(twice->toolTip(), QStringLiteral("Double"));

        QMenu* submenu = entry(menu.data(), "Favoris")->menu();
        // The submenu must be laid out before actionGeometry can place the entry. Unlike exec,
        // popup returns at once, so the test can go on.
        submenu->popup(QPoint(10, 10));
        const QPoint at = submenu->actionGeometry(twice).center();
        // A tooltip request made by hand: the event takes the position in the submenu's own
        // coordinates and then the same point on the screen.
        QHelpEvent asked(QEvent::ToolTip, at, submenu->mapToGlobal(at));
        QCoreApplication::sendEvent(submenu, &asked);
        QCOMPARE(twice->toolTip(), rendering);
        QCOMPARE(first->toolTip(), QStringLiteral("Formule 01"));
        submenu->hide();
    }

    // Storing the row's formula: "Formule 01" is taken in one family and
    // "formule 02" in another, so it becomes "Formule 03"; "Oui" opens the
    // manager on that family with the new favourite selected.
    void formula_stored_with_unique_title()
    {
        QVERIFY(testsupport::write_file(favourites_path(), favourites_file));
        FormulaBench b(QStringLiteral("@229@+@7@"));
        FormulaFavorite manager(&b.tectora, nullptr, b.editor.get());
        // The hub keeps a plain pointer. The manager is declared after the bench and so destroyed
        // before it, which is why the pointer is cleared at the end of the test.
        b.hub.favorites = &manager;
        b.open();
        AttributeFormula* row = b.formula_row();
        b.answer = MessageButton::No;
        QScopedPointer<MyContextMenu> menu(row->formule_menu_creation());
        entry(menu.data(), "Murs/Enregistrer cette formule dans 'Murs'")->trigger();
        QCOMPARE(b.questions.last(), QString("La formule a bien été ajoutée à vos favoris.\n"
                                             "Voulez-vous ouvrir le gestionnaire de favoris de formules ?"));
        QVERIFY(!manager.isVisible());
        const json stored = settings_read(formula_fav_config_file);
        QCOMPARE(stored["Murs"]["formulas"]["Formule 03"].get<std::string>(), std::string("@229@+@7@"));
        // Storing reads the row's formula but does not modify the catalog, so there is nothing to
        // undo.
        QVERIFY(b.records().isEmpty());

        b.answer = MessageButton::Ok;
        // A new menu for the second storing; the reset deletes the previous one. "Formule 03" now
        // exists in "Murs", so the same formula stored in "Favoris" gets "Formule 04".
        menu.reset(row->formule_menu_creation());
        entry(menu.data(), "Favoris/Enregistrer cette formule dans 'Favoris'")->trigger();
        QVERIFY(manager.isVisible());
        // The tab's index is also the index into tabs_list and the argument of family_tab, so one
        // number identifies the family in all three.
        const int current = testsupport::part<QTabWidget>(&manager, "onglet")->currentIndex();
        QCOMPARE(manager.tabs_list.at(current), QString("Favoris"));
        FormulaFavoriteTab* page = manager.family_tab(current);
        QCOMPARE(page->current_formula_find(), QString("Formule 04"));
        QCOMPARE(row->value_attrib->toPlainText(), QString("@229@+@7@"));
        manager.close();
        b.hub.favorites = nullptr;
    }

    // A family removed from the file after the menu opened takes nothing and says nothing.
    void family_removed_meanwhile()
    {
        QVERIFY(testsupport::write_file(favourites_path(), favourites_file));
        FormulaBench b(QStringLiteral("@229@"));
        b.open();
        QScopedPointer<MyContextMenu> menu(b.formula_row()->formule_menu_creation());
        // The file is replaced while the menu still lists "Murs". The storing must look at the
        // file as it is now, not as it was when the menu was built.
        QVERIFY(testsupport::write_file(favourites_path(), R"json({"Favoris": {"formulas": {}}})json"));
        // Read after the replacement, so that the later comparison catches any write at all,
        // including "Murs" being created again.
        const QByteArray before = testsupport::read_file(favourites_path());
        const int shown = b.messages.size();
        entry(menu.data(), "Murs/Enregistrer cette formule dans 'Murs'")->trigger();
        QCOMPARE(testsupport::read_file(favourites_path()), before);
        QCOMPARE(b.messages.size(), shown);
    }

    // An empty file is given the default family, which the menu lists.
    void empty_file_gives_default()
    {
        QVERIFY(testsupport::write_file(favourites_path(), "{}"));
        FormulaBench b(QStringLiteral("@229@"));
        b.open();
        QScopedPointer<MyContextMenu> menu(b.formula_row()->formule_menu_creation());
        QCOMPARE(entries(menu.data()),
                 (QStringList{"Ouvrir le gestionnaire de vos favoris", "Favoris/Enregistrer cette formule dans 'Favoris'",
                              "Favoris/Formule 01"}));
        // The default is not just displayed: building the menu also writes it to the file, where
        // it can be read back.
        QCOMPARE(settings_read(formula_fav_config_file)["Favoris"]["formulas"]["Formule 01"].get<std::string>(),
                 std::string("@99@"));
    }

    // A user attribute's row offers only the storing, which works.
    void user_attribute_menu()
    {
        QVERIFY(testsupport::write_file(favourites_path(), favourites_file));
        FormulaBench b(QStringLiteral("@229@*3"), true, QStringLiteral("2005"));
        b.open();
        AttributeFormula* row = b.formula_row(QStringLiteral("2005"));
        QVERIFY(row->formula_favorite_bt->isEnabled());
        b.answer = MessageButton::No;
        QScopedPointer<MyContextMenu> menu(row->formule_menu_creation());
        // No favourite is listed, since inserting one would change a read-only formula. Storing
        // only reads the row, so those entries remain.
        QCOMPARE(entries(menu.data()),
                 (QStringList{"Ouvrir le gestionnaire de vos favoris", "Favoris/Enregistrer cette formule dans 'Favoris'",
                              "Murs/Enregistrer cette formule dans 'Murs'"}));
        entry(menu.data(), "Favoris/Enregistrer cette formule dans 'Favoris'")->trigger();
        // Titles are checked against all families even though this menu does not show them: 01 and
        // 02 are taken, which leaves 03.
        QCOMPARE(settings_read(formula_fav_config_file)["Favoris"]["formulas"]["Formule 03"].get<std::string>(),
                 std::string("@229@*3"));
    }

    // Exactly Ctrl or exactly Shift opens the manager without a menu; both open the menu.
    void modifiers_choose_menu_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("menu");
        QTest::newRow("none") << int(Qt::NoModifier) << true;
        QTest::newRow("Ctrl") << int(Qt::ControlModifier) << false;
        QTest::newRow("Shift") << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    }
    void modifiers_choose_menu()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, menu);
        QVERIFY(testsupport::write_file(favourites_path(), favourites_file));
        FormulaBench b(QStringLiteral("@229@"));
        FormulaFavorite manager(&b.tectora, nullptr, b.editor.get());
        b.hub.favorites = &manager;
        b.open();
        int menus = 0;
        // Stands in for the keyboard state, so the test chooses the modifiers without pressing any
        // key.
        formula_favorite_menu::set_modifiers_provider([modifiers]() { return Qt::KeyboardModifiers(modifiers); });
        // Counts the menus instead of running them, as a menu really shown would wait for the
        // user.
        formula_favorite_menu::set_menu_runner([&menus](QMenu*, const QPoint&) { ++menus; });
        // Taken just before the click, so that closes requested while the bench was opening are
        // not counted.
        const int closes = b.hub.formula_widget_closes;
        b.formula_row()->formula_favorite_bt->click();
        // Both hooks outlive this test, and the runner refers to the local menus variable. They
        // are dropped before the comparisons because a failing QCOMPARE returns at once and would
        // leave them in place for the following tests.
        formula_favorite_menu::set_modifiers_provider({});
        formula_favorite_menu::set_menu_runner({});
        // The shared editor is settled first.
        QCOMPARE(b.hub.formula_widget_closes, closes + 1);
        QCOMPARE(menus, menu ? 1 : 0);
        // Menu and manager exclude each other: each combination of keys must lead to exactly one
        // of them.
        QCOMPARE(manager.isVisible(), !menu);
        manager.close();
        b.hub.favorites = nullptr;
    }
};

// Supplies main with a QApplication, needed for the widgets. The moc file is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestAttributeFormula)
#include "test_attribute_formula.moc"
