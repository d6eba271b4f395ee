// The models window over hand-made host data: the tabs an opening builds
// and the tab it selects, adding, renaming, retyping, deleting and moving
// model tabs, copy and paste of attributes between tabs, the import and
// export of favourites files (a one-number file included), numbers the host
// does not define kept through an unrelated save, a failed write of
// model_config, and the closing question.
#include "attribute_sets/models.h"
#include "attribute_sets/models_tab.h"
#include "attribute_sets/models_tab_bar.h"
#include "attribute_sets/models_tab_del.h"
#include "attribute_sets/models_tab_modify.h"
#include "foundation/main_datas_folders.h"
#include "foundation/widgets/tools_widgets.h"
#include "picker_bench.h"
#include "resources/resources_init.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"
#include "support/widget_parts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QLabel>
#include <QtTest>

#include <memory>

using json = nlohmann::ordered_json;

namespace {

// Fixture behind nearly all the tab indexes below. The keys "Material" and "Component" show as the
// built-in tabs "Ouvrage" (0) and "Composant" (1), the user models "Murs" and "Sols" follow at 2
// and 3, and the "+" tab comes last at 4. 77777 is a number the host does not define. 346 is
// stored alone on purpose, so that loading has a group to complete.
const QByteArray models_file = R"({
  "Material": {"icon": "material.png", "order": 0, "order_col": 0, "type": "material", "attributes": ["120", "202"]},
  "Component": {"icon": "component.png", "order": 0, "order_col": 0, "type": "component", "attributes": ["120"]},
  "Murs": {"icon": "folder.png", "order": 0, "order_col": 0, "type": "Material", "attributes": ["120", "77777"]},
  "Sols": {"icon": "component.png", "order": 0, "order_col": 0, "type": "Component", "attributes": ["346"]}
})";

// The file carries the .ini extension but holds JSON, as file() below relies on.
QString config_path()
{
    return tqe_settings_path() + model_config_file + QStringLiteral(".ini");
}

// A host with its own models window. Both files are written before the window is built, since
// Models already reads stored settings such as the clipboard in its constructor. It is handed raw
// pointers to tectora and picker, so it must not outlive them.
struct ModelsHost : pickertest::PickerHost {
    std::unique_ptr<Models> models;

    explicit ModelsHost(const QByteArray& config = models_file, const json& setting = nullptr)
    {
        // Null and empty differ here: a null array leaves the file on disk alone, while "{}" is
        // written and gives a window with only the built-in tabs.
        if (!config.isNull())
            testsupport::write_file(config_path(), config);
        if (!setting.is_null())
            settings_save(model_setting_file, setting);
        make_picker();
        models = std::make_unique<Models>(tectora.get(), picker.get());
    }
    ~ModelsHost() { models.reset(); }

    QTabWidget* tabs() const { return testsupport::part<QTabWidget>(models.get(), "onglet"); }
    // The "+" tab is counted too and has no text, so the result ends with an empty string;
    // liste_onglets has no such entry.
    QStringList texts() const
    {
        QStringList result;
        for (int i = 0; i < tabs()->count(); ++i)
            result.append(tabs()->tabText(i));
        return result;
    }
    // Relies on a page having the same index as its tab. With two equal titles the first one is
    // returned, and an unknown title gives null.
    ModelsTab* page(const QString& title) const
    {
        const int index = texts().indexOf(title);
        return index < 0 ? nullptr : models->model_tab(index);
    }
    void open(const QString& type = QString(), const QString& title = QString()) const
    {
        models->model_personnaliser(type, title);
    }
    // Parsed as ordered_json, so the keys keep the order they have in the file; moveTabs compares
    // that order. Text that is not valid JSON makes parse throw and the test fail.
    json file() const { return json::parse(testsupport::read_file(config_path()).toStdString()); }
};

// "number name" of the rows as the table shows them.
QStringList rows(const ModelsTab* page)
{
    QStringList result;
    const QAbstractItemModel* model = testsupport::part<QTableView>(page, "liste_items")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->index(row, 0).data().toString() + ' ' + model->index(row, 1).data().toString());
    return result;
}

// Cuts each row at its first space: "77777 Attribut inconnu" gives "77777". The order is that of
// the view's model, so it follows the sort on screen and not the stored order.
QStringList numbers(const ModelsTab* page)
{
    QStringList result;
    for (const QString& row : rows(page))
        result.append(row.section(' ', 0, 0));
    return result;
}

// Replaces the table's selection by the rows of the wanted numbers. The result is false when a
// number has no row, so callers wrap it in QVERIFY and do not go on to copy or delete the wrong
// selection. Listing a number twice in wanted also gives false, since its row is counted once.
bool select_numbers(ModelsTab* page, const QStringList& wanted)
{
    QTableView* table = testsupport::part<QTableView>(page, "liste_items");
    table->selectionModel()->clear();
    int found = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QModelIndex index = table->model()->index(row, 0);
        if (wanted.contains(index.data().toString())) {
            // Select without Clear adds to what is already selected, so several numbers can be
            // picked one after another; Rows extends each pick to the whole line.
            table->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            ++found;
        }
    }
    return found == wanted.size();
}

// The key must be present: operator[] on a const json object does not add a missing key, and its
// behaviour is then undefined. Tests that doubt a key ask contains() first.
QStringList stored_attributes(const json& file, const char* key)
{
    QStringList result;
    for (const auto& number : file[key]["attributes"])
        result.append(QString::fromStdString(number.get<std::string>()));
    return result;
}

}  // namespace

// Each test builds its own ModelsHost and mostly calls the window's handlers directly instead of
// sending mouse events. Indexes 0 and 1 are the built-in models, which can be neither renamed nor
// deleted; user models start at 2 and "+" stays behind the last of them.
class TestModelsWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, so the resources are set up before any window
    // is built.
    void initTestCase() { quillon_resources_init(); }

    void opening()
    {
        ModelsHost host;
        host.open();
        QVERIFY(host.models->isVisible());
        QCOMPARE(host.models->windowTitle(), QString("Modèles"));
        QCOMPARE(host.texts(), (QStringList{"Ouvrage", "Composant", "Murs", "Sols", ""}));
        QCOMPARE(host.models->liste_onglets, (QStringList{"Ouvrage", "Composant", "Murs", "Sols"}));
        // The shortcut shown is the tab's index plus 6: index 2 gives F8. The "+" tab has neither
        // a shortcut nor a tooltip.
        QCOMPARE(host.tabs()->tabToolTip(2), QString("Murs (F8)"));
        QCOMPARE(host.tabs()->tabToolTip(4), QString());
        // Loading completes the list of "Sols" from one number to five, yet that must not count as
        // a change, or closing an untouched window would ask to save.
        QVERIFY(!host.models->change_made);
        QVERIFY(!host.models->has_changes());
        // A number this version does not define shows, marked.
        const ModelsTab* murs = host.page("Murs");
        QCOMPARE(rows(murs), (QStringList{"120 Unité", "77777 Attribut inconnu"}));
        // The mark sits on the name cell, row 1 and column 1 of the page's model, under the
        // user_unknown role.
        QCOMPARE(murs->tab_attributes_model->item(1, 1)->data(user_unknown).toBool(), true);
        // The file holds only 346. Reading it brings in the other four numbers of its group, and
        // the table sorts them ascending by number.
        QCOMPARE(numbers(host.page("Sols")), (QStringList{"141", "345", "346", "347", "349"}));
        QCOMPARE(murs->icone_onglet, QString(":/Images/folder.png"));
        // The captions under the buttons take the program's caption size, 8
        // points: at the page's 9 the 16 pixels clip the accent of "Édition".
        for (const char* caption : {"titre_edition", "titre_import", "end_title"}) {
            const auto* label = murs->findChild<QLabel*>(QLatin1String(caption));
            QVERIFY2(label, caption);
            QCOMPARE(label->font().pointSize(), 8);
            QCOMPARE(label->height(), 16);
        }
        QCOMPARE(murs->findChild<QLabel*>("titre_edition")->text(), QString("Édition"));
    }

    void tabChoice_data()
    {
        QTest::addColumn<bool>("user_models");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("expected");
        // Without user models the type decides and the stored index is ignored: stored 0 with a
        // component opens tab 1, stored 1 with a material opens tab 0, and no type at all opens
        // tab 0.
        QTest::newRow("built-ins only, a component") << false << 0 << component_code << "" << 1;
        QTest::newRow("built-ins only, a material") << false << 1 << material_code << "" << 0;
        QTest::newRow("built-ins only, no type") << false << 1 << "" << "" << 0;
        // Once user models exist the stored index is used and the type no longer counts.
        QTest::newRow("the stored tab") << true << 3 << component_code << "" << 3;
        // Stored indexes are brought into the range of real models: 9 becomes 3, the last model
        // and not "+" at 4, and -4 becomes 0.
        QTest::newRow("beyond the last model") << true << 9 << "" << "" << 3;
        QTest::newRow("negative") << true << -4 << "" << "" << 0;
        // A known title beats the stored index, 2 over 0. An unknown one falls back to the stored
        // index, here 1.
        QTest::newRow("the title wins") << true << 0 << "" << "Murs" << 2;
        QTest::newRow("an unknown title") << true << 1 << "" << "Toits" << 1;
    }
    void tabChoice()
    {
        QFETCH(bool, user_models);
        QFETCH(int, stored);
        QFETCH(QString, type);
        QFETCH(QString, title);
        QFETCH(int, expected);
        // Starts from the settings as read and changes one key, so the saved object keeps the
        // window's other settings.
        json setting = settings_read(model_setting_file);
        setting["tab_index"] = stored;
        ModelsHost host(user_models ? models_file : QByteArray("{}"), setting);
        host.open(type, title);
        QCOMPARE(host.tabs()->currentIndex(), expected);
    }

    void addRenameRetypeSave()
    {
        ModelsHost host;
        host.open();
        host.models->onglet_ajouter();
        // The new tab goes in before "+", at index 4, and becomes the current one.
        QCOMPARE(host.texts(), (QStringList{"Ouvrage", "Composant", "Murs", "Sols", "Modèle", ""}));
        QCOMPARE(host.tabs()->currentIndex(), 4);
        QVERIFY(host.models->change_made);
        ModelsTabModify* popup = host.models->model_tab_modify;
        QVERIFY(popup->isVisible());
        QCOMPARE(testsupport::part<QLineEdit>(popup, "onglet_texte")->text(), QString("Modèle"));

        testsupport::part<QLineEdit>(popup, "onglet_texte")->setText("Cloisons");
        // click() is used because it emits clicked as a user's press does, which setChecked()
        // would not.
        testsupport::part<QRadioButton>(popup, "composant")->click();
        testsupport::part<QPushButton>(popup, "bt_enregistrer")->click();
        QVERIFY(!popup->isVisible());
        QCOMPARE(host.texts().at(4), QString("Cloisons"));
        QCOMPARE(host.tabs()->tabToolTip(4), QString("Cloisons (F10)"));
        const ModelsTab* page = host.page("Cloisons");
        QCOMPARE(page->type_onglet, component_code);
        // Only the type was chosen in the popup; the component icon came along with it.
        QCOMPARE(page->icone_onglet, QString(":/Images/component.png"));

        // A second new model, its popup closed without validating: it stays.
        host.models->onglet_ajouter();
        host.models->model_tab_modify->close();
        host.models->onglet_ajouter();
        host.models->model_tab_modify->close();
        // "Modèle" is free again because the first new tab became "Cloisons". The next one finds
        // the title taken and gets the suffix " - 1", which keeps the titles, used as keys in the
        // file, distinct.
        QCOMPARE(host.texts().mid(5, 2), (QStringList{"Modèle", "Modèle - 1"}));

        host.models->save_and_close();
        QVERIFY(!host.models->isVisible());
        const json file = host.file();
        QVERIFY(file.contains("Cloisons"));
        QCOMPARE(file["Cloisons"]["type"].get<std::string>(), std::string("Component"));
        // The page holds ":/Images/component.png" but the file gets the bare name, without the
        // resource folder.
        QCOMPARE(file["Cloisons"]["icon"].get<std::string>(), std::string("component.png"));
        QVERIFY(file.contains("Modèle") && file.contains("Modèle - 1"));
        // Saving also records the current tab. The last one added is at 6: four models from the
        // file, then "Cloisons" at 4, "Modèle" at 5 and "Modèle - 1" at 6.
        QCOMPARE(settings_get(model_setting_file, "tab_index").get<int>(), 6);
    }

    void renameAndIconEdits()
    {
        ModelsHost host;
        host.open();
        host.tabs()->setCurrentIndex(2);
        host.models->onglet_renommer_afficher(2);
        ModelsTabModify* popup = host.models->model_tab_modify;
        QVERIFY(popup->isVisible());
        QCOMPARE(testsupport::part<QLineEdit>(popup, "onglet_texte")->text(), QString("Murs"));
        testsupport::part<QPushButton>(popup, "icone_clear")->click();
        testsupport::part<QLineEdit>(popup, "onglet_texte")->setText("Murs porteurs");
        testsupport::part<QPushButton>(popup, "bt_enregistrer")->click();
        QCOMPARE(host.models->liste_onglets.at(2), QString("Murs porteurs"));
        QVERIFY(host.tabs()->tabIcon(2).isNull());
        QVERIFY(host.models->change_made);
        // Built-in tabs take no popup.
        host.models->onglet_renommer_afficher(1);
        QVERIFY(!popup->isVisible());
        // An edit naming a title that is no longer there is ignored.
        host.tabs()->setCurrentIndex(3);
        host.models->onglet_renommer_action("Murs", "Toits", "", material_code);
        QCOMPARE(host.texts().at(3), QString("Sols"));

        host.models->save_and_close();
        const json file = host.file();
        QVERIFY(!file.contains("Murs"));
        // A cleared icon is written as an empty string; the key itself stays.
        QCOMPARE(file["Murs porteurs"]["icon"].get<std::string>(), std::string());
        // The model moves to its new key with its attributes complete, the undefined 77777
        // included.
        QCOMPARE(stored_attributes(file, "Murs porteurs"), (QStringList{"120", "77777"}));
    }

    // The icon dialog gets the application's input: the popup is put aside
    // while it runs and comes back after it with the edit as it was.
    void iconDialogOverThePopup()
    {
        ModelsHost host;
        host.open();
        host.models->onglet_ajouter();
        ModelsTabModify* popup = host.models->model_tab_modify;
        QCOMPARE(QApplication::activePopupWidget(), popup);
        testsupport::part<QLineEdit>(popup, "onglet_texte")->setText("Cloisons");
        // Remembered because the popup is hidden and shown again, and must return to the same
        // spot.
        const QPoint place = popup->pos();
        const QString chosen = QDir::homePath() + "/mur.png";
        testsupport::ScriptedFileDialogs dialogs;
        dialogs.answer(chosen);
        testsupport::part<QPushButton>(popup, "icone")->click();
        // One entry means one dialog ran, and its null value means no popup was active at that
        // moment. An active popup would keep the input from the dialog.
        QCOMPARE(dialogs.popups(), QList<QWidget*>{nullptr});
        // The dialog belongs to the window and not to the popup, which is hidden while the dialog
        // runs.
        QCOMPARE(dialogs.requests().first().parent, static_cast<QWidget*>(host.models.get()));
        QVERIFY(popup->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), popup);
        QCOMPARE(popup->pos(), place);
        QCOMPARE(testsupport::part<QLineEdit>(popup, "onglet_texte")->text(), QString("Cloisons"));
        QCOMPARE(popup->icone_actuel, chosen);
        testsupport::part<QPushButton>(popup, "bt_enregistrer")->click();
        // An icon picked from disk is kept with its full path, unlike the built-in ones under
        // ":/Images/".
        QCOMPARE(host.page("Cloisons")->icone_onglet, chosen);
    }

    void deleteTabs()
    {
        ModelsHost host;
        host.open();
        // The close button asks under the tab; the popup's confirmation deletes.
        host.models->tab_bar->del_tab(qobject_cast<QAbstractButton*>(host.models->tab_bar->tabButton(2, QTabBar::RightSide)));
        ModelsTabDel* popup = host.models->model_tab_del;
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->tab_index, 2);
        popup->bt_supprimer_clicked();
        QCOMPARE(host.texts(), (QStringList{"Ouvrage", "Composant", "Sols", ""}));
        // Tabs behind the deleted one move down, so the tooltips are renumbered: "Sols" goes from
        // index 3 and F9 to index 2 and F8.
        QCOMPARE(host.tabs()->tabToolTip(2), QString("Sols (F8)"));
        QVERIFY(host.models->change_made);

        // The current last model deleted: the model before it becomes current, never "+".
        host.tabs()->setCurrentIndex(2);
        host.models->onglet_suppression_action(2);
        QCOMPARE(host.texts(), (QStringList{"Ouvrage", "Composant", ""}));
        QCOMPARE(host.tabs()->currentIndex(), 1);
        // Built-ins and a window without user models: nothing.
        host.models->onglet_suppression(1);
        QVERIFY(!popup->isVisible());
        host.models->onglet_suppression_action(0);
        QCOMPARE(host.texts().size(), 3);
    }

    void moveTabs()
    {
        ModelsHost host;
        host.open();
        // A move reported onto a place where nothing moved changes nothing.
        host.models->onglet_deplacement(3, 2);
        QVERIFY(!host.models->change_made);
        // The bar moves first and the move is reported after it: liste_onglets then takes the
        // order the tabs really have.
        host.models->tab_bar->moveTab(2, 3);
        host.models->onglet_deplacement(2, -1);
        QCOMPARE(host.models->liste_onglets, (QStringList{"Ouvrage", "Composant", "Sols", "Murs"}));
        QCOMPARE(host.tabs()->tabToolTip(2), QString("Sols (F8)"));
        QVERIFY(host.models->change_made);
        host.models->save_and_close();
        // items() only refers to the object: keep the parsed file alive.
        const json file = host.file();
        QStringList keys;
        for (const auto& item : file.items())
            keys.append(QString::fromStdString(item.key()));
        // The file's key order is the tab order. The built-ins are written under "Material" and
        // "Component", not under the titles on their tabs.
        QCOMPARE(keys, (QStringList{"Material", "Component", "Sols", "Murs"}));
    }

    void keysSelectTabs()
    {
        ModelsHost host;
        host.open();
        // A key selects the index six below its number: F8 gives 2 and F6 gives 0. F10 would give
        // 4, which is "+", so the selection stays where it was.
        QTest::keyClick(host.models.get(), Qt::Key_F8);
        QCOMPARE(host.tabs()->currentIndex(), 2);
        QTest::keyClick(host.models.get(), Qt::Key_F10);
        QCOMPARE(host.tabs()->currentIndex(), 2);  // index 4 is "+"
        QTest::keyClick(host.models.get(), Qt::Key_F6);
        QCOMPARE(host.tabs()->currentIndex(), 0);
        host.models->close();

        // With only the built-ins, "+" is at index 2, so F8 has nothing to select here, while
        // Ctrl+N inserts the new model at that index.
        ModelsHost bare(QByteArray("{}"));
        bare.open();
        QTest::keyClick(bare.models.get(), Qt::Key_F8);
        QCOMPARE(bare.tabs()->currentIndex(), 0);
        QTest::keyClick(bare.models.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(bare.texts().at(2), QString("Modèle"));
        bare.models->model_tab_modify->close();
    }

    // Copied rows go through the window's clipboard, which is kept at closing;
    // the paste completes groups.
    void copyPasteBetweenTabs()
    {
        ModelsHost host;
        {
            host.open();
            host.tabs()->setCurrentIndex(3);
            ModelsTab* sols = host.page("Sols");
            QVERIFY(!testsupport::part<QPushButton>(sols, "paste_bt")->isEnabled());
            QVERIFY(select_numbers(sols, {"346"}));
            QVERIFY(testsupport::part<QPushButton>(sols, "copy_bt")->isEnabled());
            sols->model_copy_attribute();
            // Only the selected number is copied, not its group; the group is completed when
            // pasting.
            QCOMPARE(host.models->model_clipboard, QStringList{"346"});
            QVERIFY(testsupport::part<QPushButton>(sols, "paste_bt")->isEnabled());
            QVERIFY(testsupport::part<QPushButton>(sols, "paste_bt")->toolTip().endsWith("\n346"));

            host.tabs()->setCurrentIndex(2);
            // setCurrentIndex() is not a click, so the tab's click handler is called by hand.
            host.models->onglet_clic(2);
            ModelsTab* murs = host.page("Murs");
            QVERIFY(testsupport::part<QPushButton>(murs, "paste_bt")->isEnabled());
            murs->model_paste_attribute();
            // The pasted 346 brings its group of five, placed first and in the group's own order,
            // not sorted. The numbers already there follow, and 77777 is kept.
            QCOMPARE(murs->creation_liste_model(), (QStringList{"141", "349", "346", "345", "347", "120", "77777"}));
            QVERIFY(murs->modification_en_cours);
            QVERIFY(!sols->modification_en_cours);
            // A page that is not shown takes nothing.
            sols->model_paste_attribute();
            QCOMPARE(numbers(sols).size(), 5);
            testsupport::ScriptedMessages messages;
            // Queued before close(), because the paste left a change and closing therefore asks.
            // No drops the paste from the model but still stores the clipboard, as the check below
            // shows.
            messages.answer(MessageButton::No);
            host.models->close();
        }
        QCOMPARE(settings_get(model_setting_file, "clipboard"), json::array({"346"}));
        // A window made later in the same settings folder starts with it, read back as
        // every stored list is: 346 brings its whole layer group.
        host.models = std::make_unique<Models>(host.tectora.get(), host.picker.get());
        QCOMPARE(host.models->model_clipboard, (QStringList{"141", "349", "346", "345", "347"}));
    }

    void deleteWholeGroups()
    {
        ModelsHost host;
        host.open();
        host.tabs()->setCurrentIndex(3);
        ModelsTab* sols = host.page("Sols");
        // Adds a number outside the group, so that something is left to show what the deletion
        // spared.
        sols->model_ajouter_attribut({"120"});
        QVERIFY(select_numbers(sols, {"345"}));
        // Only 345 is selected, but all five numbers of its group go, leaving 120. A group is
        // never left incomplete.
        sols->supprimer();
        QCOMPARE(numbers(sols), QStringList{"120"});
        QVERIFY(sols->modification_en_cours);
        // An edit inside a page sets the page's own modification_en_cours, and has_changes() on
        // the window takes it into account.
        QVERIFY(host.models->has_changes());
    }

    void importAndExport()
    {
        ModelsHost host;
        host.open();
        testsupport::TestHome files;
        const QString folder = files.path();
        testsupport::ScriptedFileDialogs dialogs;

        // A one-attribute model exported and read back into another model.
        host.tabs()->setCurrentIndex(1);
        ModelsTab* composant = host.page("Composant");
        QCOMPARE(numbers(composant), QStringList{"120"});
        dialogs.answer(folder + "one.csv");
        QVERIFY(composant->favoris_exporter());
        // A single number is written with no separator, the shape the import below must accept
        // too.
        QCOMPARE(testsupport::read_file(folder + "one.csv"), QByteArray("120"));
        QCOMPARE(dialogs.requests().last().kind, FileDialogRequest::SaveFile);
        QVERIFY(dialogs.requests().last().start.endsWith("Composant.csv"));

        host.tabs()->setCurrentIndex(0);
        ModelsTab* ouvrage = host.page("Ouvrage");
        dialogs.answer(folder + "one.csv");
        ouvrage->favoris_importer();
        // An import replaces the table: "Ouvrage" held 120 and 202, and only 120 is left.
        QCOMPARE(numbers(ouvrage), QStringList{"120"});
        QCOMPARE(host.messages.last().message, QString("L'import s'est correctement déroulé!"));
        QVERIFY(ouvrage->modification_en_cours);

        // Nothing usable: told, the table unchanged.
        for (const QByteArray& content : {QByteArray("120,202"), QByteArray("120, abc"), QByteArray("")}) {
            QVERIFY(testsupport::write_file(folder + "bad.csv", content));
            dialogs.answer(folder + "bad.csv");
            ouvrage->favoris_importer();
            QCOMPARE(host.messages.last().message, QString("Aucun élément n'a été trouvé"));
            QCOMPARE(numbers(ouvrage), QStringList{"120"});
        }
        QVERIFY(testsupport::write_file(folder + "list.csv", "202, 120, 0083"));
        // Reads the file without a dialog. "0083" does not reject the list as "abc" does, but it
        // gets no row.
        QVERIFY(ouvrage->favoris_lecture(folder + "list.csv"));
        QCOMPARE(numbers(ouvrage), (QStringList{"120", "202"}));

        // Added 202, 118, 120: stored and exported grouped first, whatever the sort.
        host.tabs()->setCurrentIndex(3);
        ModelsTab* sols = host.page("Sols");
        QVERIFY(select_numbers(sols, {"141"}));
        sols->supprimer();
        // "Sols" is empty at this point, as deleting 141 took its whole group. 118 brings 111, 252
        // and 336 with it, so the export starts with those four, then lists 202 and 120 in the
        // order they were added.
        sols->model_ajouter_attribut({"202", "118", "120"});
        testsupport::part<QTableView>(sols, "liste_items")
            ->horizontalHeader()
            ->setSortIndicator(1, Qt::DescendingOrder);
        QVERIFY(testsupport::write_file(folder + "sols.csv", "old"));
        dialogs.answer(folder + "sols.csv");
        QVERIFY(sols->favoris_exporter());
        QCOMPARE(testsupport::read_file(folder + "sols.csv"), QByteArray("118, 111, 252, 336, 202, 120"));
        // The file being overwritten is first kept under its own name in a "backup" folder beside
        // it.
        QCOMPARE(testsupport::read_file(folder + "backup/sols.csv"), QByteArray("old"));
        QCOMPARE(dialogs.pending(), 0);

        // An empty model: nothing to export, no dialog.
        QVERIFY(select_numbers(sols, {"118", "202", "120"}));
        sols->supprimer();
        QVERIFY(!sols->favoris_exporter());
        QCOMPARE(host.messages.last().message, QString("Aucun élément à exporter."));
        // Six dialogs: the first export, the import of one.csv, three bad files and the export of
        // "Sols". Neither favoris_lecture() nor the empty export opened one.
        QCOMPARE(dialogs.requests().size(), 6);
    }

    // Sort changes set no flag but are written with the next write.
    void sortWritten()
    {
        ModelsHost host;
        host.open();
        host.tabs()->setCurrentIndex(2);
        testsupport::part<QTableView>(host.page("Murs"), "liste_items")
            ->horizontalHeader()
            ->setSortIndicator(1, Qt::DescendingOrder);
        QVERIFY(!host.models->has_changes());
        host.models->save_and_close();
        const json file = host.file();
        // Both values were 0 in the fixture. Qt::DescendingOrder has the value 1, and 1 is also
        // the sorted column, the name.
        QCOMPARE(file["Murs"]["order"].get<int>(), 1);
        QCOMPARE(file["Murs"]["order_col"].get<int>(), 1);
        host.open();
        QCOMPARE(
            testsupport::part<QTableView>(host.page("Murs"), "liste_items")->horizontalHeader()->sortIndicatorSection(),
            1);
    }

    // A number the current host version does not define survives a save
    // made for another model.
    void undefinedNumberSurvives()
    {
        ModelsHost host;
        host.open();
        host.tabs()->setCurrentIndex(3);
        // Renaming "Sols" makes the save rewrite the file, while "Murs", with its undefined
        // number, is not touched.
        host.models->onglet_renommer_action("Sols", "Sols carrelés", ":/Images/component.png", component_code);
        host.models->save_and_close();
        QCOMPARE(stored_attributes(host.file(), "Murs"), (QStringList{"120", "77777"}));
        host.open();
        QCOMPARE(rows(host.page("Murs")).last(), QString("77777 Attribut inconnu"));
    }

    // A failed write keeps the window open with its changes, also when the
    // closing question's Ok fails; No then closes.
    void failedWriteKeepsWindowOpen()
    {
        ModelsHost host;
        host.open();
        host.tabs()->setCurrentIndex(2);
        host.models->onglet_suppression_action(2);
        // A folder with the file's name makes the write fail.
        QVERIFY(QFile::remove(config_path()));
        QVERIFY(QDir().mkpath(config_path()));
        // A folder in the file's place would be set aside; not with the backup folder blocked.
        QVERIFY(testsupport::write_file(tqe_settings_path() + "backup", "in the way"));
        host.models->save_and_close();
        QVERIFY(host.models->isVisible());
        QVERIFY(host.models->change_made);
        // The window's own settings are not replaced without their backup; the folder could not be
        // moved aside, so nothing replaces it, and the user is told so once.
        QCOMPARE(host.messages.size(), 3);
        QCOMPARE(host.messages.first().message, QString("La création du dossier de sauvegarde a échoué."));
        QVERIFY(host.messages.at(1).message.startsWith("Le fichier de réglages « model_config.ini »"));
        QCOMPARE(host.messages.last().message, QString("Une erreur est survenue."));
        QVERIFY(host.messages.last().options.icone_critique);

        {
            testsupport::ScriptedMessages messages;
            // One answer for the closing question and one for the error that follows the failed
            // save. There are exactly two calls, so the notice about "model_config.ini" is not
            // shown a second time.
            messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
            host.models->close();
            QVERIFY(host.models->isVisible());
            QCOMPARE(messages.calls().size(), 2);
            QCOMPARE(messages.calls().first().message, QString("Voulez-vous enregistrer les modifications?"));
            QCOMPARE(messages.calls().last().message, QString("Une erreur est survenue."));
            QVERIFY(host.models->has_changes());
        }
        testsupport::ScriptedMessages messages;
        // The window's settings saved on closing fail their backup too, and say so.
        messages.answer(MessageButton::No).answer(MessageButton::Ok);
        host.models->close();
        QVERIFY(!host.models->isVisible());
    }

    void closingQuestion()
    {
        json setting = settings_read(model_setting_file);
        setting["tab_index"] = 0;
        ModelsHost host(models_file, setting);
        host.open();
        // Read before the deletion, so the later comparison proves byte for byte that answering No
        // writes nothing to the models file.
        const QByteArray before = testsupport::read_file(config_path());
        host.tabs()->setCurrentIndex(3);
        host.models->onglet_suppression_action(3);
        {
            testsupport::ScriptedMessages messages;
            messages.answer(MessageButton::No);
            host.models->close();
            QCOMPARE(messages.calls().size(), 1);
            QVERIFY(messages.calls().first().options.icone_sauvegarde);
        }
        QVERIFY(!host.models->isVisible());
        QCOMPARE(testsupport::read_file(config_path()), before);
        // The deletion had made tab 2 current, but No leaves the stored index at 0. The clipboard
        // differs: it is kept even after No, as copyPasteBetweenTabs shows.
        QCOMPARE(settings_get(model_setting_file, "tab_index").get<int>(), 0);

        // Reopened from the file: the deleted model is back; Ok writes.
        host.open();
        QCOMPARE(host.texts().size(), 5);
        host.tabs()->setCurrentIndex(3);
        host.models->onglet_suppression_action(3);
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        host.models->close();
        QVERIFY(!host.file().contains("Sols"));
        // "Sols" was the last model, so its deletion selected tab 2, and Ok stores that index.
        QCOMPARE(settings_get(model_setting_file, "tab_index").get<int>(), 2);
    }

    void tabMenu()
    {
        ModelsHost host;
        host.open();
        // Separators have no text and are skipped, so only the real entries are compared.
        const auto texts = [](const QMenu* menu) {
            QStringList result;
            for (const QAction* action : menu->actions())
                if (!action->text().isEmpty())
                    result.append(action->text());
            return result;
        };
        QTabBar* bar = host.models->tab_bar;
        // The menu is asked for at a point in the tab widget's coordinates, so the centre of the
        // tab is mapped from the bar to the widget.
        const auto at = [&](int index) { return bar->mapTo(host.tabs(), bar->tabRect(index).center()); };
        // The caller owns the returned menu, hence the unique_ptr. Asking for a menu on a tab also
        // selects that tab.
        std::unique_ptr<MyContextMenu> user(host.models->onglet_menu_creation(at(3)));
        QCOMPARE(texts(user.get()), (QStringList{"Nouveau", "Éditer", "Supprimer"}));
        QCOMPARE(host.tabs()->currentIndex(), 3);
        std::unique_ptr<MyContextMenu> builtin(host.models->onglet_menu_creation(at(1)));
        QCOMPARE(texts(builtin.get()), QStringList{"Nouveau"});
        // On "+" no menu is made and the result is null, so a caller must check it before use.
        QVERIFY(!host.models->onglet_menu_creation(at(4)));
        // The last entry is "Supprimer". It still deletes "Sols", the tab its menu was made for,
        // although a menu for tab 1 was built in between.
        user->actions().last()->trigger();
        QCOMPARE(host.texts(), (QStringList{"Ouvrage", "Composant", "Murs", ""}));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestModelsWindow)
#include "test_models_window.moc"
