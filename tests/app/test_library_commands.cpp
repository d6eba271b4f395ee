// The library window from the main window on a copy of the sample catalog:
// the library button and its tree-menu entry open it for the current item,
// the tree selection drives its tabs while it is shown, an add refused by
// the catalog reaches the current tab, file drops on the main window are
// refused while it is shown, and a catalog load closes it and drops its tabs.
#include "app/bar_action.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "bar_support.h"
#include "catalog/catalog_manage.h"
#include "catalog/hierarchy.h"
#include "foundation/tools_widgets.h"
#include "library/library.h"
#include "library/library_tab.h"
#include "library/library_tab_manage.h"

#include <QAction>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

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
    Hierarchy* tree() const { return window->ui->hierarchy; }
    Library* library() const { return window->library_widget; }
    QStandardItem* first_item() const { return tree()->cat_model()->item(0); }
};

}  // namespace

class TestLibraryCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonOpensTheWindowForTheCurrentItem()
    {
        Window w;
        QVERIFY(w.library());
        QVERIFY(w.window->ui->library_bt->isEnabled());
        QVERIFY(!w.window->commands_waiting.contains(w.window->ui->library_bt));
        w.tree()->select_list(QList<QStandardItem*>{w.first_item()});

        w.window->ui->library_bt->click();
        QVERIFY(w.library()->isVisible());
        QCOMPARE(w.library()->current_mode, QStringLiteral("Ajout"));
        // Modeless, so the tree can be used beside it.
        QCOMPARE(w.library()->windowModality(), Qt::NonModal);
        QCOMPARE(w.library()->tab_texts(), (QStringList{"Gestion", "Web"}));
        QCOMPARE(w.library()->library_tab(1)->current_qs, w.first_item());

        // The selection drives the tabs while the window is shown.
        QStandardItem* second = w.tree()->cat_model()->item(1);
        w.tree()->select_list(QList<QStandardItem*>{second});
        QCOMPARE(w.library()->library_tab(1)->current_qs, second);

        // An add the catalog refused leaves the current tab's flag down.
        w.library()->ui->librairies_tabs->setCurrentIndex(1);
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
        QCOMPARE(w.library()->current_qs, w.tree()->cat_model()->invisibleRootItem());
    }

    void catalogLoadResetsTheWindow()
    {
        Window w;
        w.window->ui->library_bt->click();
        QVERIFY(w.library()->widget_manage_tab->initialize_ok);
        QVERIFY(w.window->catalog->catalog_load_start(w.env.demo()));
        QVERIFY(!w.library()->isVisible());
        QCOMPARE(w.library()->ui->librairies_tabs->count(), 0);
        QVERIFY(!w.library()->widget_manage_tab->initialize_ok);

        w.window->ui->library_bt->click();
        QCOMPARE(w.library()->tab_texts(), (QStringList{"Gestion", "Web"}));
        QCOMPARE(w.library()->ui->librairies_tabs->currentIndex(), 0);
    }
};

QTEST_MAIN(TestLibraryCommands)
#include "test_library_commands.moc"
