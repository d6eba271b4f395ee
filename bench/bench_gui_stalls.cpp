// How long the windows stop answering during long work: a heartbeat timer
// ticks every 5 ms on the application's thread and, for each phase, the
// longest gap between two ticks is printed beside the phase's length (goal:
// no gap over 200 ms).
//
//   bench_gui_stalls --library IN.xml     the catalog IN read as a library in a library
//                                         tab: first read and tree put on screen, a
//                                         refresh, the tab closed during a refresh, a
//                                         new read and the library window dropped
//   bench_gui_stalls --convert N          a generated Rekon table of N records converted
//                                         in the new-catalog window into a new catalog,
//                                         then again with Cancel pressed while it runs
//   bench_gui_stalls --long-value MB      a catalog whose one material has a description
//                                         of MB megabytes: read in a library tab, the tree
//                                         repainted, the material selected (its row in the
//                                         details list); then opened at the program's
//                                         start, repainted and selected (attributes panel);
//                                         then the description shown whole by a double-click
//                                         on its field, three letters typed at its end, the
//                                         text paged down and stored
//
// Make IN with `bench_catalog_io --generate IN.xml 12000` (about 400,000 rows).
// The host data are those of the sample installation, 2025, on the offscreen
// platform; the windows are shown so that their views lay out and paint.
#include "app/app_env.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "bench_support.h"
#include "platform/atomic_file.h"
#include "catalog/fake_hub.h"
#include "catalog/loader_thread.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "conversion/convert_support.h"
#include "conversion/widgets/widget_catalog_new.h"
#include "foundation/main_datas_resources.h"
#include "library/library.h"
#include "library/library_tab.h"
#include "resources/resources_init.h"
#include "support/form_access.h"
#include "support/hostile_inputs.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <memory>

using bench::out;

namespace {

// Ticks every 5 ms and keeps the longest gap since the last reset.
class Heartbeat {
public:
    Heartbeat()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { tick(); });
        m_timer.start();
        m_clock.start();
    }
    void reset()
    {
        m_last = m_clock.elapsed();
        m_longest = 0;
    }
    qint64 longest()
    {
        tick();
        return m_longest;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Runs action from the event loop and turns the loop until done() holds;
// prints the phase's length and its longest gap.
void phase(Heartbeat& beat, const char* name, const std::function<void()>& action,
           const std::function<bool()>& done)
{
    QElapsedTimer length;
    beat.reset();
    length.start();
    QTimer::singleShot(0, action);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    // What the phase left for the loop (deferred deletes, repaints).
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 longest = beat.longest();
    out() << QString("%1: %2 ms, longest gap %3 ms%4\n")
                 .arg(QLatin1String(name), -34)
                 .arg(length.elapsed(), 6)
                 .arg(longest, 5)
                 .arg(longest > 200 ? QStringLiteral("  (over 200 ms)") : QString());
    out().flush();
}

class BenchHub : public catalogtest::FakeHub {
public:
    Library* library = nullptr;
    bool library_visible() override { return library != nullptr; }
};

// The library window beside an empty open catalog, on the sample host data.
struct LibraryWindow {
    TectoraDatas tectora{QStringLiteral("FR")};
    BenchHub hub;
    std::unique_ptr<CatalogDatas> catalog;
    QWidget main;
    std::unique_ptr<Library> library;
    LibraryTab* tab = nullptr;

    bool open()
    {
        if (!bench::load_host(tectora, QStringLiteral("2025")))
            return false;
        catalog = std::make_unique<CatalogDatas>(&hub, &tectora);
        hub.catalog = catalog.get();
        main.resize(1200, 800);
        main.show();
        library = std::make_unique<Library>(&main, &tectora, catalog.get());
        hub.library = library.get();
        return true;
    }
    // Opens a tab on the catalog at path, as the current one.
    void tab_open(const QString& title, const QString& path)
    {
        library->show_library(hub.tree.cat_model()->invisibleRootItem(), &main);
        library->tab_add(title, path, bdd_type_xml);
        tab = library->library_tab(ui_of(library)->librairies_tabs->count() - 1);
        ui_of(library)->librairies_tabs->setCurrentWidget(tab);
    }
    bool tree_shown() const { return tab && !tab->loading_running() && tab->hierarchy->cat_model()->rowCount() > 0; }
    void drop()
    {
        hub.library = nullptr;
        tab = nullptr;
        library.reset();
    }
};

int library_bench(const QString& path)
{
    apptest::AppEnv env;
    if (!env.valid())
        return 1;
    LibraryWindow window;
    if (!window.open())
        return 1;
    Heartbeat beat;
    const auto tab_open = [&]() { window.tab_open(QStringLiteral("Lib"), path); };
    const auto tree_shown = [&]() { return window.tree_shown(); };
    const auto reads_over = [&]() { return LoaderThread::live_count() == 0; };

    phase(beat, "first read, tree on screen", tab_open, tree_shown);
    out() << "  rows in the library tree: " << [&]() {
        std::function<int(const QStandardItem*)> count = [&](const QStandardItem* item) {
            int rows = item->rowCount();
            for (int row = 0; row < item->rowCount(); ++row)
                rows += count(item->child(row));
            return rows;
        };
        return count(window.tab->hierarchy->cat_model()->invisibleRootItem());
    }() << "\n";
    phase(beat, "refresh", [&]() { window.tab->library_refresh(); }, tree_shown);
    phase(
        beat, "tab closed during a refresh",
        [&]() {
            window.tab->library_refresh();
            window.library->tab_remove(ui_of(window.library)->librairies_tabs->indexOf(window.tab));
            window.tab = nullptr;
        },
        reads_over);
    phase(beat, "read again, tree on screen", tab_open, tree_shown);
    phase(beat, "library window dropped", [&]() { window.drop(); }, reads_over);
    return 0;
}

converttest::VwRecord record(const QByteArray& typ, const QByteArray& cid, const QByteArray& pid, int sort,
                             const QByteArray& text, const QByteArray& unit = QByteArray())
{
    converttest::VwRecord row;
    row.typ = typ;
    row.cid = cid;
    row.pid = pid;
    row.srt = QByteArray::number(sort);
    row.ctx = typ == "X" ? QByteArray() : cid;
    row.ktx = text;
    row.dim = unit;
    return row;
}

// A Rekon table of n records: folders of a hundred materials of two components.
QByteArray rekon_table(int n)
{
    QVector<converttest::VwRecord> rows;
    rows.append(record("X", "R", "", 0, "Base Rekon"));
    int made = 1;
    for (int folder = 0; made < n; ++folder) {
        const QByteArray folder_id = "F" + QByteArray::number(folder);
        rows.append(record("E", folder_id, "", folder + 1, "Dossier " + QByteArray::number(folder)));
        ++made;
        for (int material = 0; material < 100 && made < n; ++material) {
            const QByteArray id = folder_id + "M" + QByteArray::number(material);
            rows.append(record("E", id, folder_id, material + 1, "Mur " + id));
            ++made;
            for (int component = 0; component < 2 && made < n; ++component) {
                rows.append(record("P", id + "C" + QByteArray::number(component), id, component + 1, "Bloc", "m2"));
                ++made;
            }
        }
    }
    return converttest::vw_table(rows);
}

int convert_bench(int n)
{
    apptest::AppEnv env;
    if (!env.valid())
        return 1;
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    const QString folder = env.home() + "/rekon/";
    platform::make_own_folder(folder);
    QFile table(folder + "VW1.DBF");
    if (!table.open(QIODevice::WriteOnly) || table.write(rekon_table(n)) < 0)
        return 1;
    table.close();
    auto window = std::make_unique<Mainwindow>();
    if (!window->started())
        return 1;
    window->show();
    WidgetCatalogNew* dialog = window->new_catalog_widget;
    CatalogDatas* catalog = window->catalog;
    Heartbeat beat;
    const QString catalogs = env.sample() + "catalogs/";

    const auto start = [&](const QString& name) {
        dialog->personnalisation(false, false, true, folder + "VW1.DBF");
        ui_of(dialog)->cat_name->setText(name);
        ui_of(dialog)->save_path->setText(catalogs);
        dialog->catalog_title_change();
        ui_of(dialog)->bt_creation->click();
    };
    const QString target = catalogs + "Grande base.xml";
    phase(beat, "conversion, saved and opened", [&]() { start("Grande base"); },
          [&]() { return catalog->catalog_path == target && !dialog->conversion_running(); });
    out() << "  rows at the top of the new catalog: " << ui_of(window)->hierarchy->cat_model()->rowCount() << "\n";

    // The window waits for its conversion inside the click that starts it,
    // so Annuler is pressed from a timer that fires in that wait.
    const QString before = catalog->catalog_path;
    bool pressed = false;
    phase(
        beat, "conversion cancelled while it runs",
        [&]() {
            QTimer::singleShot(300, [&]() {
                pressed = dialog->conversion_running();
                if (pressed)
                    ui_of(dialog)->bt_quitter->click();
            });
            start("Base annulée");
        },
        [&]() { return !dialog->conversion_running(); });
    out() << "  Annuler pressed while it ran: " << (pressed ? "yes" : "no") << "\n";
    out() << "  open catalog afterwards: " << QFileInfo(catalog->catalog_path).fileName()
          << (catalog->catalog_path == before ? " (unchanged)" : " (changed)") << "\n";
    return 0;
}

// The first row below parent, at any depth, of that text; null when none.
QStandardItem* find_row(const QStandardItem* parent, const QString& text)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row);
        if (child && child->text() == text)
            return child;
        if (QStandardItem* found = child ? find_row(child, text) : nullptr)
            return found;
    }
    return nullptr;
}

int long_value_bench(int megabytes)
{
    apptest::AppEnv env;
    if (!env.valid())
        return 1;
    const QString path = env.home() + "/long/long.xml";
    platform::make_own_folder(QFileInfo(path).path());
    if (!testsupport::write_catalog_long_description(path, megabytes << 20))
        return 1;
    Heartbeat beat;
    const auto repaint = [](QWidget* view) {
        return [view]() {
            for (int i = 0; i < 5; ++i)
                view->repaint();
            view->grab();
        };
    };
    // Selects the material of the long value, then repaints what shows it.
    const auto select_long = [](Hierarchy* tree, QWidget* shown) {
        return [tree, shown]() {
            tree->select_list(QList<QStandardItem*>{find_row(tree->cat_model()->invisibleRootItem(), "LONG")});
            shown->repaint();
        };
    };
    {
        LibraryWindow library;
        if (!library.open())
            return 1;
        phase(
            beat, "library tab: read, tree on screen", [&]() { library.tab_open(QStringLiteral("Long"), path); },
            [&]() { return library.tree_shown(); });
        Hierarchy* tree = library.tab->hierarchy;
        tree->expandAll();
        phase(beat, "library tab: tree repainted 5 times", repaint(tree->viewport()), []() { return true; });
        phase(beat, "library tab: material selected", select_long(tree, ui_of(library.tab)->library_details->viewport()),
              []() { return true; });
        library.drop();
    }
    env.settings({{"language", "FR"}, {"path_catalog", path}});
    std::unique_ptr<Mainwindow> window;
    phase(
        beat, "start with the catalog, tree on screen",
        [&]() {
            window = std::make_unique<Mainwindow>();
            if (window->started())
                window->show();
        },
        [&]() { return window != nullptr; });
    if (!window->started())
        return 1;
    Hierarchy* tree = ui_of(window)->hierarchy;
    tree->expandAll();
    phase(beat, "main tree repainted 5 times", repaint(tree->viewport()), []() { return true; });
    phase(beat, "material selected, attributes panel", select_long(tree, window.get()), []() { return true; });
    out() << "  catalog read: " << QFileInfo(window->catalog->catalog_path).fileName() << "\n";

    // The description's field, showing the start of the value.
    QPlainTextEdit* field = nullptr;
    for (QPlainTextEdit* edit : window->attributes_detail()->findChildren<QPlainTextEdit*>(QStringLiteral("value_attrib"))) {
        if (edit->isReadOnly() && edit->isVisible())
            field = edit;
    }
    if (!field) {
        out() << "  no field showing a part of the value\n";
        return 1;
    }
    // What shows the whole value: the field itself, or the editor of a window of its own.
    const int whole = megabytes << 20;
    const auto whole_editor = [whole]() -> QPlainTextEdit* {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* edit = qobject_cast<QPlainTextEdit*>(widget);
            if (edit && edit->isVisible() && edit->document()->characterCount() >= whole - 8)
                return edit;
        }
        return nullptr;
    };
    const auto send_key = [](QWidget* target, int key, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    };
    phase(
        beat, "double-click: value shown whole",
        [field]() {
            const QPoint point(10, 10);
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, point, field->viewport()->mapToGlobal(point), Qt::LeftButton,
                                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(field->viewport(), &event);
            }
        },
        [&]() { return whole_editor() != nullptr; });
    QPlainTextEdit* editor = whole_editor();
    if (!editor)
        return 1;
    phase(
        beat, "three letters typed at the end",
        [&]() {
            editor->setFocus();
            editor->moveCursor(QTextCursor::End);
            for (int i = 0; i < 3; ++i) {
                send_key(editor, Qt::Key_A, QStringLiteral("a"));
                editor->repaint();
            }
        },
        []() { return true; });
    phase(
        beat, "20 pages up, then 20 down",
        [&]() {
            for (const int key : {Qt::Key_PageUp, Qt::Key_PageDown}) {
                for (int i = 0; i < 20; ++i) {
                    send_key(editor, key);
                    editor->repaint();
                }
            }
        },
        []() { return true; });
    CatalogDatas* catalog = window->catalog;
    QElapsedTimer waited;
    waited.start();
    phase(
        beat, "edit stored",
        [&]() {
            // A dialog stores it with its OK; the field when it loses the focus.
            auto* ok = editor->window()->findChild<QPushButton*>(QStringLiteral("ok_bt"));
            if (ok)
                ok->click();
            else
                tree->setFocus();
        },
        [&]() { return !catalog->undo_list.action_dict.isEmpty() || waited.elapsed() > 60000; });
    out() << "  undo entries: " << catalog->undo_list.action_dict.size() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::prepare_environment();
    QApplication app(argc, argv);
    quillon_resources_init();
    QStringList args;
    if (!bench::take_arguments(argc, argv, &args))
        return 2;
    if (args.size() == 2 && args.first() == "--library")
        return library_bench(QFileInfo(args.at(1)).absoluteFilePath());
    if (args.size() == 2 && args.first() == "--convert")
        return convert_bench(args.at(1).toInt());
    if (args.size() == 2 && args.first() == "--long-value")
        return long_value_bench(args.at(1).toInt());
    out() << "usage: bench_gui_stalls --library IN.xml | --convert N | --long-value MB\n";
    return 2;
}
