// The code row and the folder name row: titles refused with one message each
// (empty; a material code taken in any letter case), accepted renames
// recorded and undone, a material's links following its code; folder icons
// from the menu, one record per folder, only images that can be icons offered.
#include "editor_bench.h"

#include "attributes/attribute_code.h"
#include "attributes/attribute_lineedit_str.h"
#include "attributes/attribute_name.h"
#include "attributes/long_value_dialog.h"
#include "foundation/input_bounds.h"
#include "foundation/widgets/formatting.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "support/menu_entries.h"
#include "support/program_home_case.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using namespace attributestest;

namespace {

// A bench whose tree and program-wide code lists agree: "Door" is a material with two links to it,
// both under "Holder", and "STRASSE" is there to collide with a code typed with a sharp s. The
// lists live outside the bench, so the constructor fills them by hand and the destructor empties
// them. A material added to the tree by a test has to be added to the lists too if its code is to
// count as taken.
struct CodeBench : EditorBench {
    Material* door = nullptr;
    Material* holder = nullptr;
    Component* component = nullptr;
    Link* link_a = nullptr;
    Link* link_b = nullptr;

    // The tree comes first, then the lists that describe it. "MUR-01" is listed as well, being the
    // code of the material the base bench brings along.
    CodeBench()
    {
        door = catalogtest::add_material(folder, "Door", "Porte");
        catalogtest::add_material(folder, "STRASSE");
        component = catalogtest::add_component(material, "C");
        holder = catalogtest::add_material(folder, "Holder");
        link_a = catalogtest::add_link(holder, "Door", "Porte");
        link_b = catalogtest::add_link(holder, "Door", "Porte");
        material_list = QStringList{"MUR-01", "Door", "STRASSE", "Holder"};
        // The same codes in the same order as the list above, in upper case. This is the list that
        // makes a typed code clash whatever its letter case.
        material_upper_list = QStringList{"MUR-01", "DOOR", "STRASSE", "HOLDER"};
        // One entry per link, not per target, hence "Door" twice. The material that holds the
        // links is listed once, in upper case.
        link_list = QStringList{"Door", "Door"};
        material_with_link_list = QStringList{"HOLDER"};
    }
    // The lists outlive the bench. Codes left in them would still count as taken for the next data
    // row.
    ~CodeBench()
    {
        material_list.clear();
        material_upper_list.clear();
        link_list.clear();
        material_with_link_list.clear();
    }

    // Types into the first row's field and presses Return, then leaves.
    void rename(const QString& typed)
    {
        // The field is looked up again at each call and through the common title class, so the
        // helper serves materials, components and folders, and can be called twice on one panel.
        auto* editor = qobject_cast<AttributeTitleField*>(this->editor(0));
        // On failure this returns from the helper only; the calling test is marked as failed but
        // carries on with its next line.
        QVERIFY(editor);
        // A shown message moves the focus to the panel, as a real message box would. The field
        // then loses focus in the middle of its own check, which must not produce a second
        // message.
        message_steals_focus = &panel;
        QLineEdit* field = editor->value_attrib;
        field->setFocus();
        // Select all and delete, so the typed text replaces the title instead of being added to
        // it. With an empty text the field simply stays empty, which is the refused empty title.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        // Return commits and leaving the field ends the edit once more. The callers expect one
        // message or one record at most, so the second pass has to find nothing left to do.
        QTest::keyClick(field, Qt::Key_Return);
        leave();
    }
};

}  // namespace

// Most tests open an element in a CodeBench, act on its first row, which is the title row, and
// then compare the tree, the messages and the records. Menus and file dialogs would wait for a
// user, so the tests install functions that answer in their place.
class TestAttributeCode : public testsupport::ProgramHomeCase {
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test and data row, even one that stopped at a failed check. The runner set
    // in icon_menu refers to a local list of that test, so it must not remain installed for the
    // next one.
    void cleanup()
    {
        Formatting::set_menu_runner({});
        set_file_dialog_provider({});
    }

    void rename_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // An empty message or record means that none is expected. A record is headed by the new
        // title, since it describes the element after the rename: "[DOOR]" for Door --> DOOR.
        QTest::addColumn<QString>("record");
        const QString taken = "Ce titre est déjà utilisé.";
        const QString empty = "Impossible de laisser ce titre sans texte.";
        // "mur-01" becomes "MUR-01" in upper case, which is in the list of taken codes, so the
        // title stays "Door".
        QTest::newRow("code of another material in another case") << "door" << "mur-01" << "Door" << taken << "";
        // Upper-casing the whole text turns "straße" into "STRASSE", the code of another material.
        // A comparison letter by letter would keep the sharp s and miss the clash.
        QTest::newRow("full upper case: sharp s") << "door" << "straße" << "Door" << taken << "";
        // "DOOR" is in the upper-case list already, but as this material's own entry, which must
        // not count as taken.
        QTest::newRow("case change alone") << "door" << "DOOR" << "DOOR" << ""
                                           << "[DOOR] modification : 83\n     Door --> DOOR";
        // Only materials need a code of their own; a component may carry the code of one.
        QTest::newRow("component takes a material's code") << "component" << "Door" << "Door" << ""
                                                           << "[Door] modification : 83\n     C --> Door";
        // The blanks are trimmed before comparing, which leaves the stored code: no rename, no
        // message, no record.
        QTest::newRow("blanks around the same code") << "door" << "  Door  " << "Door" << "" << "";
        QTest::newRow("empty code") << "door" << "" << "Door" << empty << "";
        // A single blank is nothing once trimmed, so it is refused like an empty title.
        QTest::newRow("empty folder title") << "folder" << " " << "Murs" << empty << "";
        QTest::newRow("folder takes its sibling's title") << "folder" << "Murs 2" << "Murs 2" << ""
                                                          << "[Murs 2] modification : 83\n     Murs --> Murs 2";
    }
    void rename()
    {
        QFETCH(QString, element);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, record);
        CodeBench b;
        catalogtest::add_folder(b.root(), "Murs 2");
        // The casts give the branches of the conditional one common type, which three unrelated
        // pointer types would not have. Any element name other than "door" and "component" selects
        // the folder.
        QStandardItem* item = element == "door" ? static_cast<QStandardItem*>(b.door)
                              : element == "component" ? static_cast<QStandardItem*>(b.component)
                                                       : static_cast<QStandardItem*>(b.folder);
        const QString before = item->text();
        b.open(item);
        b.rename(typed);
        QCOMPARE(item->text(), title);
        // After a refusal the field has to show the stored title again, not the refused text.
        QCOMPARE(qobject_cast<AttributeTitleField*>(b.editor(0))->value_attrib->text(), title);
        QCOMPARE(b.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(b.last_tooltip(), record);
        // A component's rename leaves the links alone.
        QCOMPARE(b.link_a->text(), element == "door" ? title : QString("Door"));
        if (!record.isEmpty()) {
            // One undo takes back the title together with the link, as both belong to the same
            // record.
            QVERIFY(b.undo_last());
            QCOMPARE(item->text(), before);
            QCOMPARE(b.link_a->text(), QString("Door"));
        }
    }

    // A code longer than the field loads at once shows its start, read-only:
    // leaving the field renames nothing (a line edit would have kept only
    // its first 32,767 characters). A double-click opens the whole code in a
    // dialog, whose edit renames the material as the field would.
    void long_code_shown_in_part_until_asked()
    {
        CodeBench b;
        // Longer than the 32,767 characters a line edit holds by default, so the field could not
        // carry the whole code even if asked to.
        const QString code = QString(40000, QLatin1Char('K'));
        b.material->setText(code);
        b.open();
        auto* editor = qobject_cast<AttributeTitleField*>(b.editor(0));
        QVERIFY(editor);
        QLineEdit* field = editor->value_attrib;
        // The field holds the first display_text_max_chars characters and an ellipsis. This text
        // is not the code, and storing it would cut the code short.
        QCOMPARE(field->text(), code.left(display_text_max_chars) + QChar(0x2026));
        QVERIFY(field->isReadOnly());
        QVERIFY(!editor->formatting_bt->isEnabled());
        field->setFocus();
        // Emitted by hand, so that the commit is really attempted although nobody can type into a
        // read-only field.
        emit field->editingFinished();
        b.leave();
        QCOMPARE(b.material->text(), code);
        QVERIFY(b.records().isEmpty());

        QTest::mouseDClick(field, Qt::LeftButton);
        // The dialog is a child of the field. QPointer turns null once the dialog is deleted,
        // which is what the wait after the click on OK looks for.
        QPointer<LongValueDialog> dialog = field->findChild<LongValueDialog*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->value(), code);
        // The cursor goes to the end first, so "Z" is appended and the code grows to 40,001
        // characters.
        dialog->editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(dialog->editor(), "Z");
        dialog->ok_button()->click();
        QTRY_VERIFY(!dialog);
        QCOMPARE(b.material->text(), code + "Z");
        QCOMPARE(b.records().size(), 1);
        // The new code is still too long for the field, so the row stays read-only after the
        // dialog's edit.
        QVERIFY(field->isReadOnly());
    }

    void material_rename_renames_its_links()
    {
        CodeBench b;
        b.open(b.door);
        b.rename("Porte-01");
        QCOMPARE(b.link_a->text(), QString("Porte-01"));
        QCOMPARE(b.link_b->text(), QString("Porte-01"));
        // The list of taken codes follows the rename: the new code comes in and the old one goes
        // out.
        QVERIFY(material_upper_list.contains("PORTE-01"));
        QVERIFY(!material_upper_list.contains("DOOR"));
        // One record for three changed titles: the links are renamed as part of the material's own
        // change.
        QCOMPARE(b.records(), QStringList{"[Porte-01] modification : 83"});
        // Back to the old code in the same panel: the row's list follows its renames.
        b.rename("Door");
        // This works only because the first rename took "DOOR" out of the list; otherwise the old
        // code would be refused as taken.
        QCOMPARE(b.door->text(), QString("Door"));
        QCOMPARE(b.link_b->text(), QString("Door"));
        QVERIFY(b.messages.isEmpty());
    }

    void description_row_follows_a_new_code()
    {
        CodeBench b;
        b.open();
        // The rename comes first, with the description row already built. A row that had kept the
        // code it was opened with would write "MUR-01" below.
        b.rename("MUR-02");
        auto* description = b.row<AttributeLineeditStr>("207");
        // A double-click on the row's label copies the material's code into its description.
        QTest::mouseDClick(description->findChild<QLabel*>("type_attrib"), Qt::LeftButton);
        QCOMPARE(b.material->get_description_cell()->text(), QString("MUR-02"));
        QCOMPARE(b.records(), (QStringList{"[MUR-02] modification : 83", "[MUR-02] modification : 207"}));
    }

    void live_check_and_its_button_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("message");
        QTest::newRow("valid") << "Fenêtre" << "C'est tout bon!" << "Ce titre est correct, pas de soucis!";
        // "wall" is taken only because the test adds "WALL" to the upper-case list; no material in
        // the tree has that code.
        QTest::newRow("taken") << "wall" << "Ce titre est déjà utilisé." << "Ce titre est déjà utilisé.";
        QTest::newRow("empty") << "" << "Impossible de laisser ce titre sans texte."
                               << "Impossible de laisser ce titre sans texte.";
    }
    void live_check_and_its_button()
    {
        QFETCH(QString, typed);
        QFETCH(QString, tooltip);
        QFETCH(QString, message);
        CodeBench b;
        // Added once the bench has filled the lists; the bench's destructor removes it along with
        // the rest.
        material_upper_list.append("WALL");
        b.open(b.door);
        auto* editor = qobject_cast<AttributeCode*>(b.editor(0));
        // Set from code, with no Return and no loss of focus, so only the live check runs and
        // nothing is committed. That is why the records stay empty to the end, even for the valid
        // title.
        editor->value_attrib->setText(typed);
        QCOMPARE(editor->verification_bt->toolTip(), tooltip);
        QCOMPARE(editor->formatting_bt->isEnabled(), !typed.isEmpty());
        // Orange marks a refused title. Any tooltip other than the one for a valid title must come
        // with it.
        QCOMPARE(editor->value_attrib->styleSheet().contains("orange"), tooltip != "C'est tout bon!");
        editor->verification_bt->click();
        QCOMPARE(b.messages, QStringList{message});
        QVERIFY(b.records().isEmpty());
    }

    void formatting_choice_is_committed()
    {
        CodeBench b;
        b.open(b.door);
        // Called in place of showing the menu; the action it returns is taken as the user's
        // choice. If the entry were missing, the null result would choose nothing and the
        // comparison below would fail.
        Formatting::set_menu_runner([](QMenu* menu, const QPoint&) {
            for (QAction* action : menu->actions()) {
                if (action->text() == "Mettre en Majuscule")
                    return action;
            }
            // The cast gives both return statements the type QAction*, which the lambda needs to
            // deduce its return type.
            return static_cast<QAction*>(nullptr);
        });
        qobject_cast<AttributeCode*>(b.editor(0))->formatting_bt->click();
        // No Return is sent: choosing a format commits the title by itself.
        QCOMPARE(b.door->text(), QString("DOOR"));
        QCOMPARE(b.records(), QStringList{"[DOOR] modification : 83"});
    }

    void icon_menu_data()
    {
        QTest::addColumn<QStringList>("icons_used");    // icon_list
        QTest::addColumn<QStringList>("recent_used");   // recent_icons_list
        QTest::addColumn<QStringList>("entries");       // the menu's entries and sub-menus
        QTest::addColumn<QStringList>("recent_shown");  // paths the recent list offers
        const QStringList base{"Remettre icône Dossier", "Aucun icône", "Parcourir icône"};
        // The lists show only once an icon was used, even when the recent list has entries.
        QTest::newRow("nothing used") << QStringList() << QStringList{":/Images/folder.png"} << base
                                      << QStringList{":/Images/folder.png"};
        // folder.png is used twice and empty.png once. Of the three recent paths only folder.png
        // is offered: the .surf texture is no icon and missing.png does not exist.
        QTest::newRow("used icons, textures left out")
            << QStringList{":/Images/empty.png", ":/Images/folder.png", ":/Images/folder.png"}
            << QStringList{":/Images/folder.png", "Wood\\\\Oak.surf", "missing.png"}
            << base + QStringList{"Les plus utilisés", "Les plus récents"} << QStringList{":/Images/folder.png"};
    }
    void icon_menu()
    {
        QFETCH(QStringList, icons_used);
        QFETCH(QStringList, recent_used);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, recent_shown);
        CodeBench b;
        // Set before the click, since the menu's entries depend on whether an icon was used.
        b.tectora.icon_list = icons_used;
        b.tectora.recent_icons_list = recent_used;
        b.open(b.folder);
        auto* editor = qobject_cast<AttributeName*>(b.editor(0));
        QStringList shown;
        // Notes the titles while the menu exists, then returns null: nothing is chosen, so no icon
        // changes and no record appears.
        Formatting::set_menu_runner([&shown](QMenu* menu, const QPoint&) {
            shown += testsupport::menu_titles(menu);
            return static_cast<QAction*>(nullptr);
        });
        editor->icon_folder->click();
        QCOMPARE(shown, entries);
        QCOMPARE(editor->icons_recent(), recent_shown);
        QCOMPARE(editor->icons_most_used().isEmpty(), icons_used.isEmpty());
        QVERIFY(b.records().isEmpty());
    }

    void icon_applied_to_every_selected_folder()
    {
        CodeBench b;
        Folder* second = catalogtest::add_folder(b.root(), "Portes");
        Folder* third = catalogtest::add_folder(b.root(), "Fenêtres");
        // With three folders shown, the title field and its buttons are disabled, as one title
        // cannot serve them all. The icon still applies to the whole selection.
        b.show({b.folder, second, third});
        auto* editor = qobject_cast<AttributeName*>(b.editor(0));
        QVERIFY(editor);
        QVERIFY(!editor->value_attrib->isEnabled());
        QVERIFY(!editor->formatting_bt->isEnabled());
        QVERIFY(!editor->verification_bt->isEnabled());
        editor->icon_none();
        for (Folder* folder : {b.folder, second, third})
            QCOMPARE(folder->icon_path, empty_icon);
        // One record per folder, in the order of the selection, while the recent list takes the
        // icon once.
        QCOMPARE(b.records(), (QStringList{"Changement icône : Murs", "Changement icône : Portes",
                                           "Changement icône : Fenêtres"}));
        QCOMPARE(b.tectora.recent_icons_list, QStringList{empty_icon});
        // Only the latest record is undone, which is that of the last folder; hence the check on
        // the third one.
        QVERIFY(b.undo_last());
        QCOMPARE(third->icon_path, folder_icon);
    }

    void browsed_icon_size_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("applied");
        // The limit is inclusive: 10,000 bytes pass and one more is refused.
        QTest::newRow("10,000 bytes") << 10000 << true;
        QTest::newRow("10,001 bytes") << 10001 << false;
    }
    void browsed_icon_size()
    {
        QFETCH(int, bytes);
        QFETCH(bool, applied);
        QTemporaryDir dir;
        const QString path = dir.filePath("icone.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is no real image, so the two rows differ in size alone.
        file.write(QByteArray(bytes, 'x'));
        file.close();
        CodeBench b;
        b.open(b.folder);
        // Gives the path only to a request that filters for images. With another filter the path
        // would be empty and the 10,000-byte row would fail.
        set_file_dialog_provider([path](const FileDialogRequest& request) {
            return request.filters.contains("Image") ? path : QString();
        });
        qobject_cast<AttributeName*>(b.editor(0))->icon_browse();
        QCOMPARE(b.folder->icon_path, applied ? path : folder_icon);
        QCOMPARE(b.records().size(), applied ? 1 : 0);
        // A file too large is refused with one message, and the folder keeps its icon.
        QCOMPARE(b.messages.size(), applied ? 0 : 1);
    }
};

QTEST_MAIN(TestAttributeCode)
#include "test_attribute_code.moc"
