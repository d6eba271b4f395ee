// The formula editor window: opening on a caller's field, Valider and the
// question about unsaved changes, a caller's field destroyed while the
// editor stays open, the texts its menus insert, its help addresses (and the
// warning when no browser opens them) and its stored size.
#include "formula/bouton_verif.h"
#include "formula/formula.h"
#include "formula/formula_editor_rules.h"
#include "formula/formula_form.h"
#include "formula_bench.h"
#include "support/form_access.h"
#include "support/menu_entries.h"
#include "support/scripted_messages.h"

#include "foundation/widgets/tools_widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>

namespace {

// What the editor told its callers, in order.
struct Heard {
    // Both signals go into one list, so the tests can check their order and not merely that they
    // came.
    QStringList events;  // "close", "modif:<text>@<position>"
    // One entry for each "modif" event and none for "close". The pointers are compared and never
    // followed.
    QList<QPlainTextEdit*> fields;

    // The connections hold a pointer to this object and have no context object that would end
    // them. Heard must therefore not be copied, and the editor has to be closed while Heard is
    // still alive.
    explicit Heard(Formula& editor)
    {
        QObject::connect(&editor, &Formula::close_event, [this] { events.append(QStringLiteral("close")); });
        QObject::connect(&editor, &Formula::modif_formule, [this](QPlainTextEdit* field, const QString& text, int at) {
            events.append(QStringLiteral("modif:%1@%2").arg(text).arg(at));
            fields.append(field);
        });
    }
};

// A caller's window with its formula field.
struct Caller {
    QWidget window;
    // A child of the window, so destroying the Caller destroys the field as well;
    // caller_destroyed() relies on this.
    QPlainTextEdit* field = new QPlainTextEdit(&window);

    // A negative cursor puts the position at the end of the text; for "@229@*2" that is 7.
    explicit Caller(const QString& text, int cursor = -1)
    {
        field->setPlainText(text);
        QTextCursor moved = field->textCursor();
        moved.setPosition(cursor < 0 ? int(text.size()) : cursor);
        // textCursor() returns a copy, so the moved cursor has to be handed back to the field to
        // take effect.
        field->setTextCursor(moved);
        window.resize(400, 300);
        window.show();
    }
};

// Answers every question with the given button and records the messages.
void answer_with(formulatest::FormulaHost& host, MessageButton answer)
{
    // The host is taken by reference, so it has to outlive the last message. Boxes that ask for no
    // buttons get Ok and not the given answer, which keeps plain notices apart from questions.
    set_message_presenter([&host, answer](const QString& title, const QString& message,
                                          const MessageOptions& options, bool*) {
        host.messages.append({title, message, options});
        return options.type_bouton == MessageButtons() ? MessageButton::Ok : answer;
    });
}

}  // namespace

// Each test has its own FormulaHost and editor, created in that order, so that the editor goes
// before the datas it points to.
class TestFormulaEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wrong_arguments_change_nothing()
    {
        formulatest::FormulaHost host;
        Formula editor(host.tectora.get(), nullptr, nullptr);
        // Not a QPlainTextEdit, so the editor has no formula field to work on and must refuse to
        // open.
        QLineEdit line;
        QWidget place;
        editor.show_formula(&line, &place, QStringLiteral("76"));
        QVERIFY(!editor.isVisible());
        Caller caller(QStringLiteral("@229@"));
        // Here the field is right but the window to open over is missing, which is refused as
        // well.
        editor.show_formula(caller.field, nullptr, QStringLiteral("76"));
        QVERIFY(!editor.isVisible());
        // A refused call must leave no field behind, or a later save would write into it.
        QVERIFY(!editor.caller_field());
    }

    void opening_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("modality");
        // The number alone decides the modality: any non-empty one, "-1" included, blocks just the
        // caller's window, while an empty one blocks the whole application.
        QTest::newRow("panel row") << "267" << int(Qt::WindowModal);
        QTest::newRow("quantity-rule editor") << "-1" << int(Qt::WindowModal);
        QTest::newRow("favourites tab") << "" << int(Qt::ApplicationModal);
    }
    void opening()
    {
        QFETCH(QString, number);
        QFETCH(int, modality);
        formulatest::FormulaHost host;
        Formula editor(host.tectora.get(), nullptr, nullptr);
        // Position 3 lies inside the text, so neither a cursor reset to the start nor one moved to
        // the end can pass.
        Caller caller(QStringLiteral("@229@*2"), 3);
        editor.show_formula(caller.field, &caller.window, number, true);
        QVERIFY(editor.isVisible());
        QCOMPARE(int(editor.windowModality()), modality);
        QCOMPARE(editor.caller_number(), number);
        QCOMPARE(ui_of(editor)->valeur_attr->toPlainText(), QStringLiteral("@229@*2"));
        // The cursor starts where it was in the caller's field.
        QCOMPARE(ui_of(editor)->valeur_attr->textCursor().position(), 3);
        // "@229@*2" has seven characters; the counter is filled at the opening without any typing.
        QCOMPARE(ui_of(editor)->nb_char->text(), QStringLiteral("7 caractères"));
        QVERIFY(!ui_of(editor)->formule_convertie->toPlainText().isEmpty());
        // The favourites button is on when the caller asks for it.
        QVERIFY(ui_of(editor)->bt_favoris->isEnabled());
        editor.close();
        // The same editor is opened a second time, so the button must be switched off again and
        // not keep the state of the first opening.
        editor.show_formula(caller.field, &caller.window, number, false);
        QVERIFY(!ui_of(editor)->bt_favoris->isEnabled());
        editor.close();
    }

    void live_check()
    {
        formulatest::FormulaHost host;
        Formula editor(host.tectora.get(), nullptr, nullptr);
        Caller caller(QStringLiteral("@229@"));
        editor.show_formula(caller.field, &caller.window, QStringLiteral("267"));
        // The check has already run at the opening; no test code asks for it, here or after the
        // changes below.
        QVERIFY(ui_of(editor)->bt_verif->isvalid);
        // The closing parenthesis is missing. The error has to show in the check button and in the
        // colour of the field.
        ui_of(editor)->valeur_attr->setPlainText(QStringLiteral("ABS(@229@"));
        QVERIFY(!ui_of(editor)->bt_verif->isvalid);
        QVERIFY(ui_of(editor)->valeur_attr->styleSheet().contains(QStringLiteral("orange")));
        // One character takes the singular, without the final "s".
        ui_of(editor)->valeur_attr->setPlainText(QStringLiteral("A"));
        QCOMPARE(ui_of(editor)->nb_char->text(), QStringLiteral("1 caractère"));
        editor.close();
    }

    // Valider closes first, so the callers hear close_event before the text,
    // and sends the text whatever the check says.
    void valider_data()
    {
        QTest::addColumn<QString>("typed");
        // The three texts take the same path: an unchanged formula and a faulty one are sent just
        // like a changed one.
        QTest::newRow("changed") << "@229@*3";
        QTest::newRow("unchanged") << "@229@*2";
        QTest::newRow("with an error") << "ABS(@229@";
    }
    void valider()
    {
        QFETCH(QString, typed);
        formulatest::FormulaHost host;
        Formula editor(host.tectora.get(), nullptr, nullptr);
        Heard heard(editor);
        Caller caller(QStringLiteral("@229@*2"));
        editor.show_formula(caller.field, &caller.window, QStringLiteral("267"));
        ui_of(editor)->valeur_attr->setPlainText(typed);
        // The cursor is set to 2, a place where neither opening nor typing leaves it, so the "@2"
        // expected in the event shows that the position comes from the editor's field.
        QTextCursor cursor = ui_of(editor)->valeur_attr->textCursor();
        cursor.setPosition(2);
        ui_of(editor)->valeur_attr->setTextCursor(cursor);
        editor.formula_save();
        QVERIFY(!editor.isVisible());
        // The order matters to a caller that reacts to both signals: it hears of the closing first
        // and gets the text second.
        QCOMPARE(heard.events, (QStringList{"close", QStringLiteral("modif:%1@2").arg(typed)}));
        QCOMPARE(heard.fields, QList<QPlainTextEdit*>{caller.field});
        // Saving directly settles the changes, so the closing inside it must not bring up the
        // question.
        QVERIFY(host.messages.isEmpty());
    }

    void escape_drops_the_edit()
    {
        formulatest::FormulaHost host;
        Formula editor(host.tectora.get(), nullptr, nullptr);
        Heard heard(editor);
        Caller caller(QStringLiteral("@229@"));
        editor.show_formula(caller.field, &caller.window, QStringLiteral("267"));
        ui_of(editor)->valeur_attr->setPlainText(QStringLiteral("@229@*4"));
        // Escape closes without asking, although the text has changed: there is one "close" event,
        // no text is sent and the caller keeps its formula.
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
        QCOMPARE(heard.events, QStringList{"close"});
        QVERIFY(host.messages.isEmpty());
        QCOMPARE(caller.field->toPlainText(), QStringLiteral("@229@"));
    }

    // Escape in the completion list closes the list only: the key does not
    // go on to the field, through which it would close the window.
    void escape_in_the_completion_list()
    {
        formulatest::FormulaHost host;
        Formula editor(host.tectora.get(), nullptr, nullptr);
        Heard heard(editor);
        // The braces are needed: with parentheses, Caller caller(QString()) would declare a
        // function and no object.
        Caller caller{QString()};
        editor.show_formula(caller.field, &caller.window, QStringLiteral("267"));
        // The keys below go to the widget that has the focus, which works reliably only in an
        // active window.
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        ui_of(editor)->valeur_attr->setFocus();
        // The letters "so" after the operator bring up the completion list, so the next Escape
        // finds it open.
        formulatest::type_keys(&editor, QStringLiteral("1+so"));
        QWidget* list = ui_of(editor)->valeur_attr->autocompletion;
        QVERIFY(list->isVisible());
        // The key would reach the window through the field.
        int field_escapes = 0;
        // Qt calls the filter installed last first, so this counter sees an Escape reaching the
        // field before the filters already installed on it could take it away.
        auto* counter = new formulatest::KeyCounter(Qt::Key_Escape, &field_escapes, ui_of(editor)->valeur_attr);
        ui_of(editor)->valeur_attr->installEventFilter(counter);

        formulatest::press_key(&editor, Qt::Key_Escape);
        // Zero means that the list has used up the key itself. The checks that follow show the
        // consequence: the list is gone, while window, text and focus are as before.
        QCOMPARE(field_escapes, 0);
        QVERIFY(!list->isVisible());
        QVERIFY(editor.isVisible());
        QCOMPARE(ui_of(editor)->valeur_attr->toPlainText(), QStringLiteral("1+so"));
        QVERIFY(heard.events.isEmpty());
        QVERIFY(ui_of(editor)->valeur_attr->hasFocus());
        editor.close();
    }

    void save_ask_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("close_action");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("asked_again");
        const QStringList none;
        // "@229@*5" has seven characters and the cursor stands at its end, hence "@7". With
        // close_action set the closing comes first, as with Valider.
        QTest::newRow("Oui, closing") << int(MessageButton::Ok) << true << QStringList{"close", "modif:@229@*5@7"}
                                      << false << false;
        // The text is sent but the window stays open, so there is no "close" event.
        QTest::newRow("Oui, staying") << int(MessageButton::Ok) << false << QStringList{"modif:@229@*5@7"} << true
                                      << false;
        // "Non" keeps the window open even when closing was asked for, and sends nothing: the edit
        // is neither saved nor thrown away.
        QTest::newRow("Non, closing asked") << int(MessageButton::No) << true << none << true << true;
        QTest::newRow("Non, staying") << int(MessageButton::No) << false << none << true << true;
        // Closing the box without an answer counts as "Non".
        QTest::newRow("box closed") << int(MessageButton::Cancel) << true << none << true << true;
    }
    void save_ask()
    {
        QFETCH(int, answer);
        QFETCH(bool, close_action);
        QFETCH(QStringList, events);
        QFETCH(bool, visible);
        QFETCH(bool, asked_again);
        formulatest::FormulaHost host;
        answer_with(host, MessageButton(answer));
        Formula editor(host.tectora.get(), nullptr, nullptr);
        Heard heard(editor);
        Caller caller(QStringLiteral("@229@"));
        editor.show_formula(caller.field, &caller.window, QStringLiteral("267"));
        ui_of(editor)->valeur_attr->setPlainText(QStringLiteral("@229@*5"));
        // setPlainText() leaves the cursor at the start, so it is moved to make the expected
        // position 7.
        ui_of(editor)->valeur_attr->moveCursor(QTextCursor::End);

        editor.formula_save_ask(close_action);
        QCOMPARE(host.messages.size(), 1);
        QCOMPARE(host.messages.first().message, QStringLiteral("Voulez-vous enregistrer les modifications?"));
        QCOMPARE(host.messages.first().options.bt_ok, QStringLiteral("Oui"));
        QCOMPARE(host.messages.first().options.bt_no, QStringLiteral("Non"));
        QCOMPARE(heard.events, events);
        QCOMPARE(editor.isVisible(), visible);
        QCOMPARE(ui_of(editor)->valeur_attr->toPlainText(), QStringLiteral("@229@*5"));

        // After "Non" the changes are still pending: the next settling asks again.
        host.messages.clear();
        // A second call with close_action off shows whether the changes were settled. After "Oui"
        // nothing is pending and no box appears; after the other answers the question comes again.
        editor.formula_save_ask(false);
        QCOMPARE(host.messages.size(), asked_again ? 1 : 0);
        editor.close();
    }

    void selection_changed()
    {
        formulatest::FormulaHost host;
        answer_with(host, MessageButton::No);
        Formula editor(host.tectora.get(), nullptr, nullptr);
        // An editor that was never opened has no caller, so the result is empty.
        QCOMPARE(editor.formula_selection_changed(), QString());
        Caller caller(QStringLiteral("@229@"));
        editor.show_formula(caller.field, &caller.window, QStringLiteral("-1"));
        // With nothing changed, the caller's number comes back without a question.
        QCOMPARE(editor.formula_selection_changed(), QStringLiteral("-1"));
        QVERIFY(host.messages.isEmpty());
        ui_of(editor)->valeur_attr->setPlainText(QStringLiteral("@229@+1"));
        // The changed text brings up the question, but even after "Non" the number is returned, as
        // the editor is still open for that caller.
        QCOMPARE(editor.formula_selection_changed(), QStringLiteral("-1"));
        QCOMPARE(host.messages.size(), 1);
        QVERIFY(editor.isVisible());
        editor.close();
        // Closing forgets the caller, so an old number is not reported later.
        QCOMPARE(editor.formula_selection_changed(), QString());
    }

    // The caller's row was rebuilt away while the editor stayed open: nothing
    // reaches the destroyed field and the user is told; the text stays.
    void caller_destroyed_data()
    {
        QTest::addColumn<bool>("valider");
        QTest::newRow("Valider") << true;
        QTest::newRow("Oui to the question") << false;
    }
    void caller_destroyed()
    {
        QFETCH(bool, valider);
        formulatest::FormulaHost host;
        answer_with(host, MessageButton::Ok);
        Formula editor(host.tectora.get(), nullptr, nullptr);
        Heard heard(editor);
        // Held by a pointer so that the test can destroy the window and its field while the editor
        // is open on them.
        auto caller = std::make_unique<Caller>(QStringLiteral("@229@"));
        editor.show_formula(caller->field, &caller->window, QStringLiteral("267"));
        ui_of(editor)->valeur_attr->setPlainText(QStringLiteral("@229@*7"));
        caller.reset();
        // The editor notices the destruction by itself: its field reads as null instead of
        // pointing to freed memory.
        QVERIFY(!editor.caller_field());

        // Both ways of saving must notice the missing field. The question is answered with "Oui"
        // and still returns false, because the text could not be delivered.
        if (valider)
            editor.formula_save();
        else
            QVERIFY(!editor.formula_save_ask(true));
        QVERIFY(heard.events.filter(QStringLiteral("modif")).isEmpty());
        // The window stays open so that the user can still copy the text, which has nowhere else
        // to go.
        QVERIFY(editor.isVisible());
        QCOMPARE(ui_of(editor)->valeur_attr->toPlainText(), QStringLiteral("@229@*7"));
        QVERIFY(!host.messages.isEmpty());
        // The last message is looked at, since in the second case the question about the changes
        // comes before the warning.
        QVERIFY(host.messages.last().message.contains(QStringLiteral("n'existe plus")));
        QVERIFY(host.messages.last().options.icone_avertissement);
        editor.close();
    }

    void inserted_texts()
    {
        formulatest::FormulaHost host;
        Formula editor(host.tectora.get(), nullptr, nullptr);
        Caller caller(QStringLiteral("@229@*2"));
        editor.show_formula(caller.field, &caller.window, QStringLiteral("267"));
        TextFormule* field = ui_of(editor)->valeur_attr;

        // A selection is replaced.
        QTextCursor cursor = field->textCursor();
        // Positions 6 to 7 enclose the "2" of "@229@*2", so the inserted "@230@" takes its place
        // and gives "@229@*@230@".
        cursor.setPosition(6);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        field->setTextCursor(cursor);
        editor.formula_add_text(QStringLiteral("@230@"));
        QCOMPARE(field->toPlainText(), QStringLiteral("@229@*@230@"));

        // The functions menu inserts the word alone; the operators menu's "&&" one ampersand.
        field->moveCursor(QTextCursor::End);
        // The caller owns the menu that is returned, hence the smart pointer.
        std::unique_ptr<MyContextMenu> functions(editor.function_menu_creation());
        QAction* abs = testsupport::find_menu_entry(functions.get(), QStringLiteral("ABS"));
        QVERIFY(abs);
        // The word comes without a parenthesis, so the text grows by "ABS" alone.
        abs->trigger();
        QCOMPARE(field->toPlainText(), QStringLiteral("@229@*@230@ABS"));
        // In a Qt menu a single ampersand marks a shortcut letter, so the entry has to be written
        // "&&" to show one. Inserting the entry text as it stands would put two into the formula.
        std::unique_ptr<MyContextMenu> operators(editor.operator_menu_creation());
        QAction* both = testsupport::find_menu_entry(operators.get(), QStringLiteral("&&"));
        QVERIFY(both);
        both->trigger();
        QCOMPARE(field->toPlainText(), QStringLiteral("@229@*@230@ABS&"));
        editor.close();
    }

    void function_menu_by_category()
    {
        formulatest::FormulaHost host;
        Formula editor(host.tectora.get(), nullptr, nullptr);
        std::unique_ptr<MyContextMenu> menu(editor.function_menu_creation());
        QStringList submenus;
        // Entries that open no submenu are passed over; the names and the order of the categories
        // are what is compared.
        for (QAction* action : menu->actions()) {
            if (action->menu())
                submenus.append(action->text());
        }
        QCOMPARE(submenus, (QStringList{"Mathématiques Générales", "Trigonométrie", "Unités et Conversion d'Angles",
                                        "Analyse de Données et Texte", "Autres", "Fonctions Obj_", "PRECAST"}));
    }

    void help_links_data()
    {
        QTest::addColumn<QString>("setting");  // empty: the default site
        QTest::addColumn<QString>("expected");  // empty: refused
        QTest::newRow("default site") << "" << "https://manual.halvern.com/Tectora/2024-0/1036/Tectora/index.htm#9899.htm";
        // The setting replaces just the beginning of the address; the path with version and
        // article is appended to it as for the default site.
        QTest::newRow("own https site") << "https://docs.example.org/manuel/"
                                        << "https://docs.example.org/manuel/Tectora/2024-0/1036/Tectora/index.htm"
                                           "#9899.htm";
        // A setting that is not a web address gives no link at all, so a help entry cannot open a
        // local folder or start a program.
        QTest::newRow("local folder refused") << "file:///home/" << "";
        QTest::newRow("program refused") << "/usr/bin/xterm" << "";
    }
    void help_links()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        formulatest::FormulaHost host;
        // The version is part of the address, "2024" appearing there as "2024-0", so it is fixed
        // here along with the language.
        host.tectora->version_tectora_current = QStringLiteral("2024");
        host.tectora->langue = QStringLiteral("FR");
        // Without a setting of its own the row leaves the file alone, and the default site is
        // used.
        if (!setting.isEmpty()) {
            // The whole file is read and written back with one key changed, so the other settings
            // in it stay.
            nlohmann::ordered_json datas = settings_read(formula_setting_file);
            datas[formula_manual_key.toStdString()] = setting.toStdString();
            QVERIFY(settings_save(formula_setting_file, datas));
        }
        Formula editor(host.tectora.get(), nullptr, nullptr);
        const QUrl url = editor.help_link(QStringLiteral("9899.htm"));
        // An invalid and an empty URL both count as refused.
        if (expected.isEmpty())
            QVERIFY(!url.isValid() || url.isEmpty());
        else
            QCOMPARE(url.toString(), expected);
    }

    // An entry of the help menu hands its article to the browser; when no
    // browser opens it, a warning names the address instead of a silence.
    void help_entry_without_a_browser_says_so_data()
    {
        QTest::addColumn<bool>("browser_opens");
        QTest::newRow("browser opens") << true;
        QTest::newRow("no browser") << false;
    }
    void help_entry_without_a_browser_says_so()
    {
        QFETCH(bool, browser_opens);
        formulatest::FormulaHost host;
        host.tectora->version_tectora_current = QStringLiteral("2024");
        host.tectora->langue = QStringLiteral("FR");
        Formula editor(host.tectora.get(), nullptr, nullptr);
        // Catches the address in place of a browser and reports success or failure as the row
        // asks, so the run opens no real window.
        testsupport::RecordingOpener opener(browser_opens);
        std::unique_ptr<MyContextMenu> menu(editor.help_menu_creation());
        QAction* entry = testsupport::find_menu_entry(menu.get(), QStringLiteral("Attribut"));
        QVERIFY(entry);
        entry->trigger();
        const QString address = "https://manual.halvern.com/Tectora/2024-0/1036/Tectora/index.htm#9899.htm";
        // The address is tried in both cases; the two rows differ only in what happens after the
        // attempt.
        QCOMPARE(opener.urls(), QList<QUrl>{QUrl(address)});
        if (browser_opens) {
            QVERIFY(host.messages.isEmpty());
            return;
        }
        // Exactly one warning, which repeats the full address so that the user can open it by
        // other means.
        QCOMPARE(host.messages.size(), 1);
        QCOMPARE(host.messages.first().message,
                 "L'adresse " + address + " n'a pas été ouverte.\nAucun programme n'a pu l'ouvrir.");
        QVERIFY(host.messages.first().options.icone_avertissement);
    }

    void size_stored_at_closing()
    {
        formulatest::FormulaHost host;
        {
            // The first editor lives in its own block, so it is closed and destroyed before the
            // file is read.
            Formula editor(host.tectora.get(), nullptr, nullptr);
            Caller caller(QStringLiteral("@229@"));
            editor.show_formula(caller.field, &caller.window, QStringLiteral("267"));
            editor.resize(900, 700);
            editor.close();
        }
        const nlohmann::ordered_json stored = settings_read(formula_setting_file);
        // The defaults differ from the expected values, here 0 and below true, so a key that was
        // not written makes the test fail.
        QCOMPARE(stored.value("width", 0), 900);
        QCOMPARE(stored.value("height", 0), 700);
        QCOMPARE(stored.value("ismaximized_on", true), false);
        // The other windows' keys of the same file survive.
        QVERIFY(stored.contains("function_width"));
        // The size is restored during construction, before the editor is opened on any field.
        Formula again(host.tectora.get(), nullptr, nullptr);
        QCOMPARE(again.size(), QSize(900, 700));
    }
};

QTEST_MAIN(TestFormulaEditor)
#include "test_formula_editor.moc"
