// The action bar with the attribute models on a copy of the sample catalog:
// the model buttons on, the add menus listing model_config's models, a
// material and a component made from a model (and undone), a model's
// attributes added to the selection, an element saved as a new model, and
// the context menus' model entries.
#include "app/bar_action.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "attribute_sets/models.h"
#include "attribute_sets/models_tab.h"
#include "bar_support.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/history.h"
#include "foundation/tools_format.h"
#include "foundation/widgets/tools_widgets.h"
#include "resources/resources_init.h"
#include "support/form_access.h"
#include "support/scripted_dialogs.h"
#include "support/widget_parts.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

using bartest::dump;
using bartest::entries;
using json = nlohmann::ordered_json;

namespace {

// One model of each type, so a menu that mixed the types would show up. A group is listed by its
// first member alone: "141" in "Murs" becomes 141, 349, 346, 345 and 347 on an element, while
// "120" stays single.
const QByteArray models_file = R"({
  "Murs": {"icon": "material.png", "order": 0, "order_col": 0, "type": "Material", "attributes": ["141", "120"]},
  "Cloisons": {"icon": "component.png", "order": 0, "order_col": 0, "type": "Component", "attributes": ["96"]}
})";

// Each test builds its own Window, so changes to the catalog do not reach the next test. env is
// declared before window and therefore outlives it when both are destroyed.
struct Window {
    apptest::AppEnv env;
    std::unique_ptr<Mainwindow> window;
    Window()
    {
        // The settings and the model file are put in place before the main window is constructed,
        // so that it starts with this language, catalog and set of models.
        env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
        testsupport::write_file(tqe_settings_path() + "model_config.ini", models_file);
        window = std::make_unique<Mainwindow>();
    }
    Hierarchy* tree() const { return ui_of(window)->hierarchy; }
    QStandardItemModel* model() const { return tree()->cat_model(); }
    ActionBar* bar() const { return window->action_bar; }
    // buttons_manage is called here directly, so the buttons match the new selection before a test
    // clicks them. QPushButton::click() does nothing on a disabled button.
    void select(QStandardItem* item) const
    {
        tree()->select_list(QList<QStandardItem*>{item});
        window->buttons_manage();
    }
};

// The material below a folder with the most attribute rows.
QStandardItem* some_material(QStandardItemModel* model)
{
    QStandardItem* best = nullptr;
    // The callback works as a visitor: it returns false for each item and leaves its result in
    // best. The strict comparison keeps the first of equally long materials, and best stays null
    // if no material has a parent. The static_cast holds because best is only set after the
    // dynamic_cast succeeded.
    bartest::find(model->invisibleRootItem(), [&best](QStandardItem* i) {
        auto* material = dynamic_cast<Material*>(i);
        if (material && i->parent()
            && (!best
                || material->get_attribute_numbers_list().size()
                       > static_cast<Material*>(best)->get_attribute_numbers_list().size()))
            best = i;
        return false;
    });
    return best;
}

// The main and options buttons of each row of a model menu.
struct MenuRow {
    QPushButton* main = nullptr;
    QPushButton* options = nullptr;
};
// Actions without a widget, such as titles, and widgets without exactly two buttons are skipped.
// An index into the result therefore counts model rows, not menu actions. The first button found
// is taken as the main one.
QList<MenuRow> menu_rows(const QMenu* menu)
{
    QList<MenuRow> rows;
    for (QAction* action : menu->actions()) {
        auto* row = qobject_cast<QWidgetAction*>(action);
        if (!row || !row->defaultWidget())
            continue;
        const QList<QPushButton*> buttons = row->defaultWidget()->findChildren<QPushButton*>();
        if (buttons.size() == 2)
            rows.append(MenuRow{buttons.at(0), buttons.at(1)});
    }
    return rows;
}
// A row whose options button is disabled gets a suffix, so one list comparison checks both the
// titles and the state: "Sans attribut [no options]" against plain "Murs".
QStringList row_texts(const QList<MenuRow>& rows)
{
    QStringList texts;
    for (const MenuRow& row : rows)
        texts.append(row.main->text().trimmed() + (row.options->isEnabled() ? QString() : QStringLiteral(" [no options]")));
    return texts;
}

// The cast is unchecked: item must be a non-null catalog element, not an attribute row.
QStringList numbers_of(QStandardItem* item)
{
    return static_cast<MyQstandardItem*>(item)->get_attribute_numbers_list();
}

}  // namespace

class TestModelsCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The menus draw their icons from the compiled-in images, as the program does at start.
    void initTestCase() { quillon_resources_init(); }

    void buttonsOnAndWindowShown()
    {
        Window w;
        QVERIFY(w.env.valid() && w.window->started());
        QVERIFY(w.window->models_widget);
        w.select(some_material(w.model()));
        QVERIFY(ui_of(w.window)->model_bt->isEnabled());
        QVERIFY(ui_of(w.window)->model_add_bt->isEnabled());
        ui_of(w.window)->model_bt->click();
        Models* models = w.window->models_widget;
        QVERIFY(models->isVisible());
        // The two models that models_file does not define come first, followed by its own two in
        // file order.
        QCOMPARE(models->liste_onglets, (QStringList{"Ouvrage", "Composant", "Murs", "Cloisons"}));
        models->close();
    }

    void menusListTheModels()
    {
        Window w;
        QVERIFY(w.env.valid() && w.window->started());
        w.select(some_material(w.model()));
        // The material menu leaves out "Composant" and "Cloisons", and the component menu leaves
        // out "Ouvrage" and "Murs". "Sans attribut" heads both and has nothing to configure, hence
        // its disabled options button.
        QCOMPARE(row_texts(menu_rows(w.bar()->material_menu_creation())),
                 (QStringList{"Sans attribut [no options]", "Ouvrage", "Murs"}));
        QCOMPARE(row_texts(menu_rows(w.bar()->component_menu_creation())),
                 (QStringList{"Sans attribut [no options]", "Composant", "Cloisons"}));
        // Attributes can come from a model of either type, so this menu is not filtered, and it
        // has no "Sans attribut" row.
        QCOMPARE(row_texts(menu_rows(w.bar()->attributs_menu_creation())),
                 (QStringList{"Ouvrage", "Composant", "Murs", "Cloisons"}));
        const QList<MenuRow> rows = menu_rows(w.bar()->material_menu_creation());
        QCOMPARE(rows.first().main->icon().isNull(), false);
        // Row 2 is "Murs", after "Sans attribut" and "Ouvrage". The tooltip shows the group of 141
        // written out in full, although the model file holds only 141 and 120.
        QCOMPARE(rows.at(2).main->toolTip(), QString("Liste des attributs :\n141\n349\n346\n345\n347\n120"));

        // The options button opens the models window on that model.
        rows.at(2).options->click();
        Models* models = w.window->models_widget;
        QVERIFY(models->isVisible());
        const QTabWidget* tabs = testsupport::part<QTabWidget>(models, "onglet");
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Murs"));
        models->close();

        // The context menus' add submenus offer the same models.
        MyContextMenu* menu = w.bar()->hierarchie_menu_creation();
        // The list stays empty if the menu has no "Add_Material" entry with a submenu, so the
        // comparison below fails instead of reading a null menu.
        QStringList material_entries;
        for (QAction* action : menu->actions()) {
            if (action->objectName() == "Add_Material" && action->menu())
                material_entries = entries(action->menu());
        }
        QCOMPARE(material_entries, (QStringList{"# Modèles", "Sans attribut", "Ouvrage", "Murs"}));
    }

    // A material made from a model gets the model's attributes (groups
    // complete) with their defaults; one undo takes it away.
    void materialFromModelUndone()
    {
        Window w;
        QVERIFY(w.env.valid() && w.window->started());
        QStandardItem* material = some_material(w.model());
        QVERIFY(material);
        // The parent and row are noted now because the new material is looked up by position: it
        // is expected directly below the selected one, at row + 1.
        QStandardItem* folder = material->parent();
        const int row = material->row();
        w.select(material);
        const QStringList before = dump(w.model());
        // The undo list is compared with its own earlier size, so the test does not depend on what
        // starting the window may have recorded.
        const int records = w.window->catalog->undo_list.action_get_list().size();

        menu_rows(w.bar()->material_menu_creation()).at(2).main->click();
        QStandardItem* added = folder->child(row + 1);
        QVERIFY(dynamic_cast<Material*>(added));
        // 207 comes first although "Murs" does not list it. The "Sans attribut" case further down
        // shows that a new material has it without any model.
        QCOMPARE(numbers_of(added), (QStringList{"207", "141", "349", "346", "345", "347", "120"}));
        // The material and its attributes make a single undo record, which is why one click on
        // undo must bring back the whole earlier dump.
        QCOMPARE(w.window->catalog->undo_list.action_get_list().size(), records + 1);
        QVERIFY(w.window->catalog->change_made());

        ui_of(w.window)->undo_bt->click();
        QCOMPARE(dump(w.model()), before);

        // The plain button uses the built-in model.
        w.select(folder->child(row));
        ui_of(w.window)->material_add_bt->click();
        QCOMPARE(numbers_of(folder->child(row + 1)), (QStringList{"207", "120", "202"}));
        // And "Sans attribut" gives none.
        w.select(folder->child(row));
        // The material at row was selected again, so the new one takes row + 1 and pushes the
        // previous addition down. The check therefore reads the new material, not the one made by
        // the plain button.
        menu_rows(w.bar()->material_menu_creation()).at(0).main->click();
        QCOMPARE(numbers_of(folder->child(row + 1)), QStringList{"207"});
    }

    void componentFromModelAndAttributes()
    {
        Window w;
        QVERIFY(w.env.valid() && w.window->started());
        QStandardItem* material = some_material(w.model());
        w.select(material);
        const int before = material->rowCount();
        w.bar()->component_add_action("Cloisons");
        QCOMPARE(material->rowCount(), before + 1);
        QStandardItem* component = nullptr;
        for (int row = 0; row < material->rowCount(); ++row) {
            // The component is searched for among all the children, since its row is not assumed.
            // The dynamic_cast must come first: it keeps rows that are not components away from
            // the unchecked cast in numbers_of. Without a break, the last match wins.
            if (dynamic_cast<Component*>(material->child(row)) && numbers_of(material->child(row)).contains("96"))
                component = material->child(row);
        }
        QVERIFY(component);
        QCOMPARE(numbers_of(component), (QStringList{"207", "96"}));

        // A model's attributes added to the selected component.
        w.select(component);
        w.bar()->attribut_lancer_creation("Murs");
        for (const char* number : {"141", "349", "346", "345", "347", "120"})
            QVERIFY2(numbers_of(component).contains(QLatin1String(number)), number);
        // Neither call may add anything: the first names the empty choice, the second a model that
        // does not exist.
        w.bar()->attribut_lancer_creation("Sans attribut");
        w.bar()->attribut_lancer_creation("Inconnu");
        // 207 and 96 from the creation plus the six numbers of "Murs" make 8. The exact size also
        // shows that nothing was added twice.
        QCOMPARE(numbers_of(component).size(), 8);
    }

    // An element saved as a model: stored under its name with each group by
    // its first member; Ok opens the window on it.
    void elementSavedAsModel()
    {
        Window w;
        QVERIFY(w.env.valid() && w.window->started());
        QStandardItem* material = some_material(w.model());
        w.select(material);
        // Adding "Murs" first makes sure the material holds the complete group of 141, whatever
        // the sample catalog gave it, so the saved model can be checked for how it stores a group.
        w.bar()->attribut_lancer_creation("Murs");
        w.select(material);
        QVERIFY(ui_of(w.window)->model_add_bt->isEnabled());
        const QString name = material->text();
        {
            testsupport::ScriptedMessages messages;
            // The answer is queued before the click, because the question is asked while the click
            // is being handled. The block ends this script before the second one below is set up.
            messages.answer(MessageButton::No);
            ui_of(w.window)->model_add_bt->click();
            QCOMPARE(messages.calls().size(), 1);
            QCOMPARE(messages.calls().first().message, QString("Voulez-vous afficher les modèles d'attributs?"));
            QVERIFY(!w.window->models_widget->isVisible());
        }
        const json file = settings_read(model_config_file);
        QVERIFY(file.contains(name.toStdString()));
        // The file is read back from disk and is const. Operator [] on a const json needs an
        // existing key, so the contains check above has to come first.
        const json& entry = file[name.toStdString()];
        QCOMPARE(entry["type"].get<std::string>(), std::string("Material"));
        QCOMPARE(entry["icon"].get<std::string>(), std::string("material.png"));
        QStringList stored;
        for (const auto& number : entry["attributes"])
            stored.append(QString::fromStdString(number.get<std::string>()));
        // 141 stands for its group, so its member 349 must not be stored beside it. 207 is kept,
        // as the element itself carries it.
        QVERIFY(stored.contains("207") && stored.contains("141") && !stored.contains("349") && !stored.contains("83"));

        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        ui_of(w.window)->model_add_bt->click();
        Models* models = w.window->models_widget;
        QVERIFY(models->isVisible());
        // The second save is made unique as every new title is ("GO-006" gives "GO-007").
        const QString second = find_new_title(name, QStringList{name});
        // Without this check, a second title equal to the first would let the next line pass on
        // the entry saved earlier.
        QVERIFY(second != name);
        QVERIFY(settings_read(model_config_file).contains(second.toStdString()));
        const QTabWidget* tabs = testsupport::part<QTabWidget>(models, "onglet");
        QCOMPARE(tabs->tabText(tabs->currentIndex()), second);
        models->close();
    }

    void contextMenusShowModels()
    {
        Window w;
        QVERIFY(w.env.valid() && w.window->started());
        w.select(some_material(w.model()));
        for (MyContextMenu* menu : {w.bar()->hierarchie_menu_creation(), w.bar()->attribut_menu_creation()}) {
            QVERIFY(menu);
            const QStringList texts = entries(menu);
            // indexOf gives -1 when the title is missing. That is checked before mid, which would
            // otherwise start at 0 and compare unrelated entries.
            const int title = texts.indexOf("# Modèles");
            QVERIFY(title >= 0);
            QCOMPARE(texts.mid(title + 1, 2), (QStringList{"Afficher les modèles",
                                                           "Enregister attributs actuels comme nouveau modèle"}));
            // The text is UTF-8: QLatin1String would never match its "è".
            int triggered = 0;
            for (QAction* action : menu->actions()) {
                if (action->text() == QString("Afficher les modèles")) {
                    action->trigger();
                    ++triggered;
                }
            }
            // Exactly one entry must have matched; with none, the loop would have triggered
            // nothing.
            QCOMPARE(triggered, 1);
            QVERIFY(w.window->models_widget->isVisible());
            // The window is closed so that the second menu has to show it again by itself.
            w.window->models_widget->close();
        }
    }
};

QTEST_MAIN(TestModelsCommands)
#include "test_models_commands.moc"
