// The library window from the main window on a copy of the sample catalog:
// the library button and its tree-menu entry open it for the current item,
// the tree selection drives its tabs while it is shown, an add refused by
// the catalog reaches the current tab, file drops on the main window are
// refused while it is shown, and a catalog load closes it and drops its tabs.
// The search-and-replace window's library button opens it in mode "Replace",
// and the value chosen there lands in the editor of the attribute's kind.
#include "app/bar_action.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "bar_support.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "library/library.h"
#include "library/library_tab.h"
#include "library/library_tab_manage.h"
#include "search/bar_search.h"
#include "search/replace.h"
#include "support/form_access.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using json = nlohmann::ordered_json;

namespace {

struct Window {
    apptest::AppEnv env;
    std::unique_ptr<Mainwindow> window;
    Window()
    {
        env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
        json config = json::object();
        config["Web"] = {{"path", "https://example.org/bible.xml"}, {"type", "Extern"}, {"use", 1}};
        settings_save(library_config_file, config);
        window = std::make_unique<Mainwindow>();
    }
    Hierarchy* tree() const { return ui_of(window)->hierarchy; }
    Library* library() const { return window->library_widget; }
    QStandardItem* first_item() const { return tree()->cat_model()->item(0); }
};

// The first attribute number of an editor kind (numeric order), other than
// the code, the description and the unit; for a list, one with two entries.
QString number_of_kind(const TectoraDatas& tectora, const QString& kind)
{
    QList<int> numbers;
    for (auto it = tectora.attributes_dict.cbegin(); it != tectora.attributes_dict.cend(); ++it) {
        if (it->option != kind || it->number == "83" || it->number == "207" || it->number == "202")
            continue;
        if (kind.startsWith("ComboBox") && (!it->enumeration || it->enumeration->rowCount() < 2))
            continue;
        numbers.append(it->number.toInt());
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers.isEmpty() ? QString() : QString::number(numbers.first());
}

}  // namespace

class TestLibraryCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonOpensTheWindowForTheCurrentItem()
    {
        Window w;
        QVERIFY(w.library());
        QVERIFY(ui_of(w.window)->library_bt->isEnabled());
        QVERIFY(!w.window->commands_waiting.contains(ui_of(w.window)->library_bt));
        w.tree()->select_list(QList<QStandardItem*>{w.first_item()});

        ui_of(w.window)->library_bt->click();
        QVERIFY(w.library()->isVisible());
        QCOMPARE(w.library()->current_mode, QStringLiteral("Ajout"));
        // Modeless, so the tree can be used beside it.
        QCOMPARE(w.library()->windowModality(), Qt::NonModal);
        QCOMPARE(w.library()->tab_texts(), (QStringList{"Gestion", "Web"}));
        QCOMPARE(w.library()->library_tab(1)->current_qs.item(), w.first_item());

        // The selection drives the tabs while the window is shown.
        QStandardItem* second = w.tree()->cat_model()->item(1);
        w.tree()->select_list(QList<QStandardItem*>{second});
        QCOMPARE(w.library()->library_tab(1)->current_qs.item(), second);

        // An add the catalog refused leaves the current tab's flag down.
        ui_of(w.library())->librairies_tabs->setCurrentIndex(1);
        w.window->library_keep_pending();
        QVERIFY(!w.library()->library_tab(1)->close_ui);

        // Files dropped on the main window are refused meanwhile.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(w.env.demo())});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.window.get(), &enter);
        QVERIFY(!enter.isAccepted());
    }

    void treeMenuEntryOpensTheWindow()
    {
        Window w;
        w.tree()->selectionModel()->clear();
        MyContextMenu* menu = w.window->action_bar->hierarchie_menu_creation();
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Afficher bibliothèque externe"))
                entry = action;
        }
        QVERIFY(entry);
        entry->trigger();
        QVERIFY(w.library()->isVisible());
        // Nothing selected: additions go to the catalog's root.
        QCOMPARE(w.library()->current_qs.item(), w.tree()->cat_model()->invisibleRootItem());
    }

    void catalogLoadResetsTheWindow()
    {
        Window w;
        ui_of(w.window)->library_bt->click();
        QVERIFY(w.library()->widget_manage_tab->initialize_ok);
        QVERIFY(w.window->catalog->catalog_load_start(w.env.demo()));
        QVERIFY(!w.library()->isVisible());
        QCOMPARE(ui_of(w.library())->librairies_tabs->count(), 0);
        QVERIFY(!w.library()->widget_manage_tab->initialize_ok);

        ui_of(w.window)->library_bt->click();
        QCOMPARE(w.library()->tab_texts(), (QStringList{"Gestion", "Web"}));
        QCOMPARE(ui_of(w.library())->librairies_tabs->currentIndex(), 0);
    }

    // With a library window, the button works once a value is searched, and
    // opens the window application-modal in mode "Replace".
    void replaceButtonOpensTheLibraryToChoose()
    {
        Window w;
        Replace* replace = w.window->search_bar->replace_widget;
        QVERIFY(replace);
        replace->replace_show();
        ui_of(replace)->value_search->clear();
        QVERIFY(!ui_of(replace)->library_show_bt->isEnabled());
        ui_of(replace)->value_search->setText("MUR");
        QVERIFY(ui_of(replace)->library_show_bt->isEnabled());

        ui_of(replace)->library_show_bt->click();
        QVERIFY(w.library()->isVisible());
        QCOMPARE(w.library()->current_mode, QStringLiteral("Replace"));
        QCOMPARE(w.library()->windowModality(), Qt::ApplicationModal);
        QCOMPARE(w.library()->tab_texts(), (QStringList{"Gestion", "Web"}));
        QCOMPARE(w.library()->library_tab(1)->current_mode, QStringLiteral("Replace"));
        w.library()->close();
        replace->close();
    }

    // A value chosen in a library tab makes its attribute the current one
    // and goes into the editor that the attribute's kind shows.
    void chosenValueLandsInTheEditorOfItsKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("entry");  // list kinds: the entry whose text is chosen; -1 a text not in the list
        QTest::addColumn<QString>("value");

        QTest::newRow("text") << code_attr_str << 0 << "Béton armé";
        QTest::newRow("whole number, not formatted") << code_attr_int << 0 << "0042";
        QTest::newRow("check box ticked") << code_attr_chk << 0 << "1";
        QTest::newRow("check box unticked") << code_attr_chk << 0 << "oui";
        QTest::newRow("list entry") << code_attr_combo_int << 1 << "";
        QTest::newRow("text outside the list") << code_attr_combo_int << -1 << "pas dans la liste";
    }
    void chosenValueLandsInTheEditorOfItsKind()
    {
        QFETCH(QString, kind);
        QFETCH(int, entry);
        QFETCH(QString, value);
        Window w;
        const QString number = number_of_kind(*w.window->tectora, kind);
        QVERIFY2(!number.isEmpty(), qPrintable("no attribute of the kind " + kind));
        Replace* replace = w.window->search_bar->replace_widget;
        replace->replace_show();
        ui_of(replace)->value_search->setText("MUR");
        const QStandardItemModel* entries = w.window->tectora->attributes_dict.value(number).enumeration.get();
        const bool list = kind.startsWith("ComboBox");
        if (list && entry >= 0)
            value = entries->item(entry, col_enum_valeur)->text();

        if (kind == code_attr_chk) {
            // The opposite state first, so that the choice shows.
            replace->attribute_changed(number);
            ui_of(replace)->checkbox_value->setChecked(value != "1");
        }

        ui_of(replace)->library_show_bt->click();
        QVERIFY(w.library()->isVisible());
        // What a tab sends when a detail row is taken.
        w.library()->librairie_reception_valeur(number, value);

        QCOMPARE(replace->get_combo_current_number(), number);
        if (kind == code_attr_chk) {
            QVERIFY(!ui_of(replace)->checkbox_widget->isHidden());
            QCOMPARE(ui_of(replace)->checkbox_value->isChecked(), value == "1");
        } else if (list) {
            QVERIFY(!ui_of(replace)->combo_widget->isHidden());
            // A text outside the list leaves the first entry, current since the attribute was chosen.
            const int row = entry >= 0 ? entry : 0;
            QCOMPARE(ui_of(replace)->combo_value->currentIndex(), row);
            QCOMPARE(ui_of(replace)->combo_index->text(), entries->item(row, col_enum_index)->text());
        } else {
            QVERIFY(!ui_of(replace)->lineedit_widget->isHidden());
            QCOMPARE(ui_of(replace)->lineedit_value->text(), value);
        }
        w.library()->close();
        replace->close();
    }

    // The tabs keep the catalog item that additions go to while the window
    // is closed. A folder taken from a copy of the catalog, undone, then
    // dropped for good by an edit that empties the redo list: opened from the
    // search-and-replace window, a tab must not read that item when a details
    // row is chosen, and it offers nothing to add to until told of another.
    void itemTakenUndoneAndDroppedIsNotReadAgain()
    {
        apptest::AppEnv env;
        env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
        QTemporaryDir copies;
        const QString copy = copies.path() + "/Demo copie.xml";
        QVERIFY(QFile::copy(env.demo(), copy));
        json config = json::object();
        config["Demo copie"] = {{"path", copy.toStdString()}, {"type", "Tectora - Quillon"}, {"use", 1}};
        settings_save(library_config_file, config);
        Mainwindow window;
        Hierarchy* tree = ui_of(window)->hierarchy;
        Library* library = window.library_widget;
        QVERIFY(library);

        tree->select_list(QList<QStandardItem*>{bartest::named(tree->cat_model(), "Gros œuvre")});
        ui_of(window)->library_bt->click();
        ui_of(library)->librairies_tabs->setCurrentIndex(1);
        LibraryTab* tab = library->library_tab(1);
        QVERIFY(tab);
        tab->loading_wait();
        tab->hierarchy->select_list(QList<QStandardItem*>{bartest::named(tab->hierarchy->cat_model(), "Gros œuvre")});
        QVERIFY(ui_of(tab)->ok->isEnabled());
        {
            testsupport::ScriptedConflicts conflicts;
            conflicts.answer(QMessageBox::Yes).answer(QMessageBox::Yes);  // with the children, as a child
            ui_of(tab)->ok->click();
            QCOMPARE(conflicts.pending(), 0);
        }
        QStandardItem* taken = tree->get_current_qs();
        QVERIFY(taken && taken->parent() && taken->parent()->text() == QStringLiteral("Gros œuvre"));
        QCOMPARE(tab->current_qs.item(), taken);
        ui_of(tab)->quit->click();
        QVERIFY(!library->isVisible());

        window.action_bar->undo_button_pressed();
        QCOMPARE(window.catalog->redo_list.action_get_list().size(), 1);
        tree->select_list(QList<QStandardItem*>{bartest::named(tree->cat_model(), "Maçonnerie")});
        window.action_bar->monter();
        QVERIFY(window.catalog->redo_list.action_get_list().isEmpty());

        ui_of(window)->search_replace_bt->click();
        Replace* replace = window.search_bar->replace_widget;
        QVERIFY(replace->isVisible());
        QVERIFY(ui_of(replace)->library_show_bt->isEnabled());
        ui_of(replace)->library_show_bt->click();
        QVERIFY(library->isVisible());
        QCOMPARE(ui_of(library)->librairies_tabs->currentWidget(), tab);
        QVERIFY(!tab->current_qs.item());

        tab->hierarchy->select_list(QList<QStandardItem*>{bartest::named(tab->hierarchy->cat_model(), "GO-007")});
        QStandardItemModel* details = tab->library_detail_model;
        int row_209 = -1;
        for (int row = 0; row < details->rowCount(); ++row) {
            if (details->item(row, 0)->text() == QStringLiteral("209"))
                row_209 = row;
        }
        QVERIFY(row_209 >= 0);
        ui_of(tab)->library_details->selectRow(row_209);
        QVERIFY(ui_of(tab)->ok->isEnabled());
        QCOMPARE(ui_of(tab)->ok->text(), QStringLiteral("Choisir"));
        library->close();
        replace->close();
    }
};

QTEST_MAIN(TestLibraryCommands)
#include "test_library_commands.moc"
