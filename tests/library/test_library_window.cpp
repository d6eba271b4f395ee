// The library window over hand-written library lists: the list read and
// written back (missing files and ".FIC" lists kept, the latter listed but
// never in use), putting libraries in
// and out of use up to the ten-tab limit, tab drags kept behind the
// management tab with their keys renumbered, the reset of a catalog load
// and the order it restores, the keys and the tab menu, deleting, and drops
// of registered files.
#include "attribute_sets/models_tab_del.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "library/library.h"
#include "library/library_modify.h"
#include "library/library_tab.h"
#include "library/library_tab_bar.h"
#include "library/library_tab_manage.h"
#include "resources/resources_init.h"
#include "support/form_access.h"
#include "support/marking_translator.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messages.h"
#include "support/test_env.h"

#include <QAction>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

using json = nlohmann::ordered_json;

namespace {

// Content for the .xml files the tests put on disk. Libraries given by an https address need no
// file; this serves the tests where the path has to exist.
const QByteArray catalog_xml = "<TectoraCatalog><Node date=\"x\"/><Folder/></TectoraCatalog>";

// Built on each call rather than kept in a constant, so it follows the settings folder in force at
// that moment.
QString config_path()
{
    return tqe_settings_path() + library_config_file + QStringLiteral(".ini");
}

// Reads the disk again on each call, so a check sees what was really saved and not what the window
// holds in memory. json::parse throws on empty or malformed text, so a list that was never written
// cannot pass for an empty one.
json config_file()
{
    return json::parse(testsupport::read_file(config_path()).toStdString());
}

// n libraries given by address, none in use.
json addresses(int count)
{
    // An ordered_json object keeps insertion order, so the file lists "Lib 1", "Lib 2" and so on
    // as counted, with "Lib 10" after "Lib 9". A count of 0 gives an empty object, not null.
    json datas = json::object();
    for (int i = 1; i <= count; ++i) {
        const std::string title = "Lib " + std::to_string(i);
        datas[title] = {{"path", "https://example.org/lib" + std::to_string(i) + ".xml"}, {"type", "Extern"}, {"use", 0}};
    }
    return datas;
}

// A library window with its own program home and parent window. The order of the members matters:
// they are built from top to bottom and destroyed in reverse, so the home exists before the list
// is saved and outlives the window.
struct Host {
    testsupport::ProgramHome home;
    QWidget main;
    std::unique_ptr<Library> library;

    explicit Host(const json& config)
    {
        // Saved before the window is built, so the list is in place whenever the window reads it.
        settings_save(library_config_file, config);
        main.resize(1000, 800);
        library = std::make_unique<Library>(&main, nullptr, nullptr);
    }
    // Destroys the window while main, whose address it was given, and the home are still alive.
    // The member order would give the same result; the reset keeps it true if members are moved.
    ~Host() { library.reset(); }

    // The list is loaded here and not by the constructor, so tests call this before they look at
    // tabs or rows. After tabs_reset_all it loads the list again.
    void open() { library->show_library(nullptr, &main); }
    QTabWidget* tabs() const { return ui_of(library)->librairies_tabs; }
    LibraryTabManage* manage() const { return library->widget_manage_tab; }
    QStringList texts() const { return library->tab_texts(); }
    QStringList tooltips() const
    {
        QStringList result;
        for (int i = 0; i < tabs()->count(); ++i)
            result.append(tabs()->tabToolTip(i));
        return result;
    }
    // The source index of the library of that title.
    QModelIndex row(const QString& title) const
    {
        QStandardItem* cell = manage()->find_qm_title(title);
        // An unknown title gives an invalid index instead of dereferencing null, so a misspelt
        // title shows up as a failed comparison and not as a crash.
        return cell ? cell->index() : QModelIndex();
    }
    QString state(const QString& title) const
    {
        // The text is "on" or "off" for a listed library; the empty fallback equals neither, so a
        // missing value fails both comparisons.
        return manage()->find_qm_text(row(title), LibraryTabManage::used_col).value_or(QString());
    }
    void toggle(const QString& title) { manage()->library_used_action(row(title)); }

    void send(QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
    {
        QTabBar* bar = library->tab_bar;
        // Follows Qt's convention for mouse events: a move has no button of its own, and the one
        // held down appears only in the buttons argument. With an empty buttons argument a move
        // would not count as a drag.
        QMouseEvent event(type, at, bar->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        // sendEvent delivers at once, so the tab bar has handled the event when this returns and
        // no event loop is needed between the steps of a drag.
        QApplication::sendEvent(bar, &event);
    }
    // Presses on the middle of a tab, moves by steps of 5 pixels to x and releases there.
    void drag(int index, int x)
    {
        // Taken once before the press, because the rectangles change as soon as tabs swap places.
        const QPoint start = library->tab_bar->tabRect(index).center();
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        const int step = x < start.x() ? -5 : 5;
        // The loop never passes x: from 100 to 83 it moves to 100, 95, 90 and 85, and the release
        // then lands on 83 itself. The small steps let the bar swap neighbours one after the
        // other, as under a real hand.
        for (int at = start.x(); step < 0 ? at >= x : at <= x; at += step)
            send(QEvent::MouseMove, QPoint(at, start.y()), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, QPoint(x, start.y()), Qt::NoButton);
    }
};

// A null menu gives an empty list, so a menu that was not created fails a comparison with expected
// entries instead of crashing.
QStringList menu_texts(MyContextMenu* menu)
{
    QStringList result;
    if (!menu)
        return result;
    for (QAction* action : menu->actions()) {
        // Separators are actions with an empty text. Leaving them out makes the comparisons depend
        // on the entries and their order only.
        if (!action->text().isEmpty())
            result.append(action->text());
    }
    return result;
}

}  // namespace

// Every test builds its own program home, directly or through Host, so no list or setting passes
// from one to the next. Tests that need real files create the home themselves, because the paths
// must be known before the list is saved.
class TestLibraryWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this once before the first test, so the resources are registered before any
    // window is built.
    void initTestCase() { quillon_resources_init(); }

    void listRoundTripKeepsMissingAndFic()
    {
        testsupport::ProgramHome home;
        const QString folder = home.path() + "libs/";
        QVERIFY(testsupport::write_file(folder + "demo.xml", catalog_xml));
        QVERIFY(testsupport::write_file(folder + "BASE.FIC", "x"));
        json config = json::object();
        // The kind goes in as "Tectora - Quillonet" and is expected back as "Tectora - Quillon":
        // loading and saving the list also renames this kind, while the title, path and place stay
        // as they were.
        config["Démo"] = {{"path", (folder + "demo.xml").toStdString()}, {"type", "Tectora - Quillonet"}, {"use", 1}};
        config["Absent"] = {{"path", "/media/not-connected/prix.xlsx"}, {"type", "Excel"}, {"use", 2}};
        config["Gimi"] = {{"path", (folder + "BASE.FIC").toStdString()}, {"type", "Euriciel - Gimi"}, {"use", 0}};
        settings_save(library_config_file, config);

        QWidget main;
        Library library(&main, nullptr, nullptr);
        // Must exist before show_library, since the message about the .FIC list comes up while the
        // list loads. A single answer is scripted for the single message expected.
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        library.show_library(nullptr, &main);
        QCOMPARE(messages.calls().size(), 1);
        QVERIFY(messages.calls().first().message.contains("Fic de GIMI"));
        // Both libraries with a non-zero "use" get a tab, in that order, although the file of
        // "Absent" does not exist. Only the .FIC list, with "use" 0, has none.
        QCOMPARE(library.tab_texts(), (QStringList{"Gestion", "Démo", "Absent"}));
        LibraryTabManage* manage = library.widget_manage_tab;
        QCOMPARE(manage->library_model->rowCount(), 3);
        QVERIFY(manage->find_qm_title("Absent")->foreground().color() != QColor(Qt::black));

        // The old Gimi list is shown greyed, says why, cannot be put in use, and can be deleted.
        QStandardItem* gimi = manage->find_qm_title("Gimi");
        QVERIFY(gimi);
        QVERIFY(gimi->foreground().color() != QColor(Qt::black));
        QVERIFY(gimi->toolTip().contains("Fic de GIMI"));
        // The view shows the filter model, not library_model, so the source index has to be mapped
        // first. indexWidget returns null for an index of another model, and the test would then
        // fail on the button without saying anything about its state.
        const QModelIndex proxy = manage->library_filter->mapFromSource(
            manage->library_model->index(gimi->row(), LibraryTabManage::used_col));
        auto* button = qobject_cast<QPushButton*>(ui_of(manage)->library->indexWidget(proxy));
        QVERIFY(button);
        QVERIFY(!button->isEnabled());
        // Calls the action directly, past the disabled button, to show that the refusal does not
        // rest on the button alone. The tabs and the "off" text must both be unchanged afterwards.
        manage->library_used_action(manage->library_model->index(gimi->row(), LibraryTabManage::title_col));
        QCOMPARE(library.tab_texts(), (QStringList{"Gestion", "Démo", "Absent"}));
        QCOMPARE(manage->library_model->item(gimi->row(), LibraryTabManage::used_col)->text(), QString("off"));
        // The titles come back in upper case: "Gimi" is found as "GIMI". A caller that looks for a
        // duplicate has to convert its own title first.
        QVERIFY(manage->library_find_all_titles().contains("GIMI"));

        library.close();
        const json expected = json::parse(R"({
          "Démo": {"path": "", "type": "Tectora - Quillon", "use": 1},
          "Absent": {"path": "/media/not-connected/prix.xlsx", "type": "Excel", "use": 2},
          "Gimi": {"path": "", "type": "Euriciel - Gimi", "use": 0}
        })");
        json written = config_file();
        QCOMPARE(written["Démo"]["path"].get<std::string>(), (folder + "demo.xml").toStdString());
        QCOMPARE(written["Gimi"]["path"].get<std::string>(), (folder + "BASE.FIC").toStdString());
        // The two real paths lie in the program home and differ from run to run, so they are
        // checked separately and then blanked to match the fixed text. Comparing the dumps rather
        // than the objects gives a readable difference and also checks the order of the keys.
        written["Démo"]["path"] = "";
        written["Gimi"]["path"] = "";
        QCOMPARE(QString::fromStdString(written.dump(2)), QString::fromStdString(expected.dump(2)));
    }

    void oldGimiListCanBeDeleted()
    {
        // Declared outside the inner block so that it outlives both windows; the second one reads
        // the list the first one saved.
        testsupport::ProgramHome home;
        const QString folder = home.path() + "libs/";
        QVERIFY(testsupport::write_file(folder + "CM.FIC", "x"));
        json config = json::object();
        config["Gimi"] = {{"path", (folder + "CM.FIC").toStdString()}, {"type", "Euriciel - Gimi"}, {"use", 0}};
        settings_save(library_config_file, config);
        {
            QWidget main;
            Library library(&main, nullptr, nullptr);
            testsupport::ScriptedMessages messages;
            // The first answer is for the warning while the list loads, the second for the
            // question asked before deleting.
            messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
            library.show_library(nullptr, &main);
            QVERIFY(library.widget_manage_tab->library_select_row("Gimi"));
            library.widget_manage_tab->library_delete_clicked();
            QCOMPARE(messages.calls().size(), 2);
            QCOMPARE(library.widget_manage_tab->library_model->rowCount(), 0);
            library.close();
        }
        QVERIFY(!config_file().contains("Gimi"));

        // Its warning does not come back.
        QWidget main;
        Library library(&main, nullptr, nullptr);
        // No answer is scripted here: with the row gone from the file, loading has nothing to warn
        // about.
        testsupport::ScriptedMessages messages;
        library.show_library(nullptr, &main);
        QVERIFY(messages.calls().isEmpty());
    }

    void closedBeforeLoadingLeavesTheList()
    {
        Host host(addresses(2));
        // The window is never opened, so its model is still empty. Closing must not save that
        // empty model over the two libraries; comparing the raw bytes would also catch a rewrite
        // with the same content.
        const QByteArray before = testsupport::read_file(config_path());
        host.library->close();
        QCOMPARE(testsupport::read_file(config_path()), before);
        QVERIFY(QFileInfo::exists(tqe_settings_path() + library_setting_file + ".ini"));
    }

    void useUpToTheLimit()
    {
        Host host(addresses(11));
        host.open();
        for (int i = 1; i <= 10; ++i)
            host.toggle(QStringLiteral("Lib %1").arg(i));
        // tab_max_count includes the management tab: ten libraries and that tab reach it. The
        // "use" number of a library is its tab index, hence 10 for "Lib 10".
        QCOMPARE(host.tabs()->count(), tab_max_count);
        QCOMPARE(config_file()["Lib 10"]["use"].get<int>(), 10);

        {
            // The block limits the scripted messages to the refused library; the steps after it
            // expect no message.
            testsupport::ScriptedMessages messages;
            messages.answer(MessageButton::Ok);
            host.toggle("Lib 11");
            QCOMPARE(messages.calls().size(), 1);
            QCOMPARE(messages.calls().first().message,
                     QStringLiteral("Vous avez atteint le nombre maximun de bibliothèques externes."));
        }
        QCOMPARE(host.state("Lib 11"), QStringLiteral("off"));
        QCOMPARE(host.tabs()->count(), tab_max_count);

        // Out of use through the tab's delete popup: the tab goes, the
        // management tab becomes current, the file follows at once.
        host.tabs()->setCurrentIndex(3);
        // The argument is the tab index. The management tab has index 0, so 3 is "Lib 3" here.
        emit host.library->widget_library_del->validation_supprimer(3);
        QCOMPARE(host.state("Lib 3"), QStringLiteral("off"));
        QVERIFY(!host.texts().contains("Lib 3"));
        QCOMPARE(host.tabs()->currentIndex(), 0);
        // The neighbour never became current on the way.
        QCOMPARE(host.library->library_tab(3)->load_requests, 0);
        QCOMPARE(config_file()["Lib 3"]["use"].get<int>(), 0);
        QCOMPARE(config_file()["Lib 4"]["use"].get<int>(), 3);
        // Index i has the key F(6 + i) as far as F12: "Lib 4" at index 3 gets F9 and "Lib 7" at
        // index 6 gets F12. "Lib 8" at index 7 has no key left and shows its title alone.
        QCOMPARE(host.tooltips().at(3), QStringLiteral("Lib 4 (F9)"));
        QCOMPARE(host.tooltips().at(6), QStringLiteral("Lib 7 (F12)"));
        QCOMPARE(host.tooltips().at(7), QStringLiteral("Lib 8"));

        host.toggle("Lib 11");
        QCOMPARE(host.state("Lib 11"), QStringLiteral("on"));
        QCOMPARE(host.texts().last(), QStringLiteral("Lib 11"));
        // One place is free again, so the library refused before is now taken, at the end: nine
        // libraries remain and it becomes the tenth.
        QCOMPARE(config_file()["Lib 11"]["use"].get<int>(), 10);
    }

    // A library put in use widens the window to what its tab needs: on a
    // small screen the window then moves back inside it, its buttons in view.
    void windowGrownByATabStaysOnTheScreen()
    {
        const QRect area(0, 0, 1024, 768);
        testsupport::FixedScreen screen(area);
        Host host(addresses(1));
        host.open();
        // Leaves 112 pixels to the right edge of the area (1024 - 112 - 800) and 84 to the bottom
        // (768 - 84 - 600). A window that grows by more than that without moving would leave the
        // area.
        host.library->setGeometry(112, 84, 800, 600);
        QTRY_COMPARE(host.library->geometry(), QRect(112, 84, 800, 600));
        host.toggle("Lib 1");
        QCOMPARE(host.tabs()->count(), 2);
        host.tabs()->setCurrentIndex(1);
        // Geometry changes arrive through the event loop, so the checks are retried. The growth is
        // checked first, since otherwise the next check would pass on a window that never changed.
        QTRY_VERIFY(host.library->width() > 800);
        QTRY_VERIFY2(area.contains(host.library->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(host.library->x())
                                    .arg(host.library->y())
                                    .arg(host.library->width())
                                    .arg(host.library->height())));
    }

    void tabMovesStayBehindTheManagementTab()
    {
        json config = addresses(3);
        config["Lib 1"]["use"] = 1;
        config["Lib 2"]["use"] = 2;
        config["Lib 3"]["use"] = 3;
        Host host(config);
        host.open();
        // The tab rectangles that give the start and end of a drag are reliable only once the
        // window has been shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(host.library.get()));
        QCOMPARE(host.texts(), (QStringList{"Gestion", "Lib 1", "Lib 2", "Lib 3"}));

        // The last tab dragged to the first library place.
        host.drag(3, host.library->tab_bar->tabRect(1).left() + 20);
        QCOMPARE(host.texts(), (QStringList{"Gestion", "Lib 3", "Lib 1", "Lib 2"}));
        QCOMPARE(host.tooltips(),
                 (QStringList{"Gestion (F6)", "Lib 3 (F7)", "Lib 1 (F8)", "Lib 2 (F9)"}));

        // Neither in front of the management tab, nor the management tab itself.
        host.drag(1, 0);
        QCOMPARE(host.texts().first(), QStringLiteral("Gestion"));
        host.drag(0, host.library->tab_bar->tabRect(3).right());
        QCOMPARE(host.texts().first(), QStringLiteral("Gestion"));

        // The key follows the place and not the library: F7 now opens "Lib 3".
        QTest::keyClick(host.library.get(), Qt::Key_F7);
        QCOMPARE(host.tabs()->currentIndex(), 1);

        // The order the user gave is the one stored.
        host.library->close();
        // The new tab index is stored as "use": "Lib 3" was 3 and is now 1, "Lib 2" was 2 and is
        // now 3.
        QCOMPARE(config_file()["Lib 3"]["use"].get<int>(), 1);
        QCOMPARE(config_file()["Lib 2"]["use"].get<int>(), 3);
    }

    void oneLibraryTabDoesNotMove()
    {
        json config = addresses(1);
        config["Lib 1"]["use"] = 1;
        Host host(config);
        host.open();
        QVERIFY(QTest::qWaitForWindowExposed(host.library.get()));
        // The target is in front of the management tab and there is no second library to change
        // places with, so the order must stay as it is.
        host.drag(1, 2);
        QCOMPARE(host.texts(), (QStringList{"Gestion", "Lib 1"}));
    }

    void resetOnCatalogLoad()
    {
        json config = addresses(3);
        // The places run against the order in the file, so the check below shows that the tabs
        // follow "use" and not the position in the list.
        config["Lib 2"]["use"] = 1;
        config["Lib 1"]["use"] = 2;
        Host host(config);
        host.open();
        QCOMPARE(host.texts(), (QStringList{"Gestion", "Lib 2", "Lib 1"}));
        host.toggle("Lib 3");
        host.tabs()->setCurrentIndex(2);

        // The list is saved before it is cleared: "Lib 3", put in use just before, is in the file
        // with place 3 although the model is empty afterwards. With the two steps reversed the
        // user's list would be lost.
        host.library->tabs_reset_all();
        QVERIFY(!host.library->isVisible());
        QCOMPARE(host.tabs()->count(), 0);
        // With this flag false, the next opening reads the file again instead of showing the
        // emptied model.
        QVERIFY(!host.manage()->initialize_ok);
        QCOMPARE(host.manage()->library_model->rowCount(), 0);
        QCOMPARE(config_file()["Lib 3"]["use"].get<int>(), 3);

        host.open();
        QCOMPARE(host.texts(), (QStringList{"Gestion", "Lib 2", "Lib 1", "Lib 3"}));
        // Tab 2 was current before the reset, but that choice is not restored: the window comes
        // back on the management tab.
        QCOMPARE(host.tabs()->currentIndex(), 0);
        // Nothing is read before its tab is chosen.
        for (int i = 1; i < host.tabs()->count(); ++i)
            QCOMPARE(host.library->library_tab(i)->load_requests, 0);
        // Choosing a tab requests its load, and only its own: tab 2 goes to 1 while tab 1 stays at
        // 0.
        host.tabs()->setCurrentIndex(2);
        QCOMPARE(host.library->library_tab(2)->load_requests, 1);
        QCOMPARE(host.library->library_tab(1)->load_requests, 0);
    }

    void sortSurvivesCatalogLoads()
    {
        Host host(addresses(3));
        host.open();
        auto* table = host.manage()->findChild<QTableView*>("library");
        QVERIFY(table);
        table->sortByColumn(LibraryTabManage::bdd_path_col, Qt::DescendingOrder);
        // A load while the window is open, then two while it is closed.
        for (int load = 0; load < 3; ++load)
            host.library->tabs_reset_all();
        const json settings = settings_read(library_setting_file);
        QCOMPARE(settings["order_col"].get<int>(), LibraryTabManage::bdd_path_col);
        // 1 is the value of Qt::DescendingOrder, as stored in the settings.
        QCOMPARE(settings["order"].get<int>(), 1);

        host.open();
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), LibraryTabManage::bdd_path_col);
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // Descending by path puts lib3.xml first, which shows that the rows themselves are sorted
        // and not just the header arrow restored.
        QCOMPARE(table->model()->index(0, LibraryTabManage::title_col).data().toString(), QString("Lib 3"));
    }

    // A change of language while the window lives (as the main window does
    // it) translates the list's headers and categories too, with or without
    // rows, and keeps the column sorted.
    void languageChangeTranslatesTheList_data()
    {
        QTest::addColumn<int>("count");
        // With no rows the headers must still be translated, so their texts cannot depend on a
        // library being loaded.
        QTest::newRow("empty list") << 0;
        QTest::newRow("three libraries") << 3;
    }

    void languageChangeTranslatesTheList()
    {
        QFETCH(int, count);
        Host host(addresses(count));
        host.open();
        auto* table = host.manage()->findChild<QTableView*>("library");
        auto* category = host.manage()->findChild<QAbstractItemView*>("category");
        QVERIFY(table && category);
        table->sortByColumn(LibraryTabManage::bdd_path_col, Qt::DescendingOrder);
        // The translator puts brackets around what it translates, so "Titre" becomes "[Titre]" and
        // any text left from before stands out. It has to be in place before retranslate is
        // called, and stays so until the test ends.
        testsupport::MarkingTranslator translation;
        host.library->retranslate();
        host.library->tabs_reset_all();
        host.open();
        const QAbstractItemModel* list = table->model();
        QCOMPARE(list->headerData(LibraryTabManage::title_col, Qt::Horizontal).toString(), QString("[Titre]"));
        QCOMPARE(list->headerData(LibraryTabManage::bdd_path_col, Qt::Horizontal).toString(), QString("[Chemin]"));
        QCOMPARE(list->headerData(LibraryTabManage::used_col, Qt::Horizontal).toString(), QString("[Actif]"));
        const QAbstractItemModel* kinds = category->model();
        QCOMPARE(kinds->headerData(0, Qt::Horizontal).toString(), QString("[Type]"));
        // The first category stands for all kinds and the last for the others; both are texts of
        // the program, so both have to follow the language.
        QCOMPARE(kinds->index(0, 0).data().toString(), QString("[Toutes]"));
        QCOMPARE(kinds->index(kinds->rowCount() - 1, 0).data().toString(), QString("[Autres]"));
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), LibraryTabManage::bdd_path_col);
    }

    void sortColumnPastTheTableSortsByTitle()
    {
        Host host(addresses(3));
        json settings = settings_read(library_setting_file);
        // A column the table does not have. The settings are changed before the window opens,
        // because the sort is applied on opening.
        settings["order_col"] = 11;
        settings["order"] = 1;
        settings_save(library_setting_file, settings);
        host.open();
        auto* table = host.manage()->findChild<QTableView*>("library");
        QVERIFY(table);
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), LibraryTabManage::title_col);
        // Only the column falls back to the title; the stored descending order is kept, so "Lib 3"
        // comes first. Closing then stores the column really used in place of 11.
        QCOMPARE(table->model()->index(0, LibraryTabManage::title_col).data().toString(), QString("Lib 3"));
        host.library->close();
        QCOMPARE(settings_read(library_setting_file)["order_col"].get<int>(), LibraryTabManage::title_col);
    }

    void tabsAndKeys()
    {
        json config = addresses(2);
        config["Lib 1"]["use"] = 1;
        Host host(config);
        host.open();
        // The address differs from that of "Lib 1", so it is the title alone that prevents a
        // second tab. The title of the management tab is reserved in the same way.
        host.library->tab_add("Lib 1", "https://example.org/other.xml", "Extern");
        host.library->tab_add("Gestion", "https://example.org/other.xml", "Extern");
        QCOMPARE(host.texts(), (QStringList{"Gestion", "Lib 1"}));

        // F8 belongs to index 2, which does not exist with two tabs: the key is ignored and the
        // current tab stays.
        QTest::keyClick(host.library.get(), Qt::Key_F8);
        QCOMPARE(host.tabs()->currentIndex(), 0);
        QTest::keyClick(host.library.get(), Qt::Key_F7);
        QCOMPARE(host.tabs()->currentIndex(), 1);
        QTest::keyClick(host.library.get(), Qt::Key_F6);
        QCOMPARE(host.tabs()->currentIndex(), 0);

        // A library in use renamed: its tab follows; one not in use touches no tab.
        host.manage()->library_modify_action("Extern", "https://example.org/lib1.xml", "Premier", "Lib 1");
        host.manage()->library_modify_action("Extern", "https://example.org/lib2.xml", "Second", "Lib 2");
        QCOMPARE(host.texts(), (QStringList{"Gestion", "Premier"}));
        QCOMPARE(host.tooltips().at(1), QStringLiteral("Premier (F7)"));
        QCOMPARE(host.library->library_tab(1)->title, QStringLiteral("Premier"));
        // A kind outside the 19 changes nothing at all.
        host.manage()->library_modify_action("Csv", "https://example.org/x.csv", "Autre", "Premier");
        QCOMPARE(host.texts(), (QStringList{"Gestion", "Premier"}));
        QCOMPARE(host.manage()->find_bdd_path_file("Premier").value_or(""), QStringLiteral("https://example.org/lib1.xml"));

        // A kind change that leaves the current group hides the row, group kept.
        host.library->widget_manage_tab->catagory_choose("Extern");
        QCOMPARE(ui_of(host.manage())->category->currentIndex().row(), 0);
        // Row 7 is the group that shows the "Extern" libraries, so both rows are visible before
        // the change. Once "Second" becomes "Excel" only "Premier" is left, hence the count of 1.
        ui_of(host.manage())->category->setCurrentIndex(host.manage()->category_model->index(7, 0));
        host.manage()->library_modify_action("Excel", "https://example.org/lib2.xml", "Second", "Second");
        QCOMPARE(ui_of(host.manage())->category->currentIndex().row(), 7);
        QCOMPARE(host.manage()->library_filter->rowCount(), 1);
    }

    void tabMenu()
    {
        Host host(addresses(11));
        host.open();
        host.toggle("Lib 1");
        const QPoint on_library = host.library->tab_bar->tabRect(1).center();
        // The caller owns the menu it gets, so the unique_ptr deletes it. Creating the menu also
        // makes the tab under the point current, which the check after the texts relies on.
        std::unique_ptr<MyContextMenu> menu(host.library->tab_menu_creation(on_library));
        QCOMPARE(menu_texts(menu.get()), (QStringList{"Ajouter", "Modifier", "Ne plus utiliser"}));
        QCOMPARE(host.tabs()->currentIndex(), 1);

        for (int i = 2; i <= 10; ++i)
            host.toggle(QStringLiteral("Lib %1").arg(i));
        // The point is still on "Lib 1", since new tabs are added after it. With ten libraries in
        // use there is no room for another tab, so "Ajouter" is gone.
        menu.reset(host.library->tab_menu_creation(on_library));
        QCOMPARE(menu_texts(menu.get()), (QStringList{"Modifier", "Ne plus utiliser"}));
        // The management tab has no menu: the result is null, not an empty menu.
        menu.reset(host.library->tab_menu_creation(host.library->tab_bar->tabRect(0).center()));
        QVERIFY(!menu);
    }

    void fileEntriesOfTheTabMenu()
    {
        testsupport::ProgramHome home;
        const QString file = home.path() + "libs/demo.xml";
        QVERIFY(testsupport::write_file(file, catalog_xml));
        json config = json::object();
        config["Démo"] = {{"path", file.toStdString()}, {"type", "Tectora - Quillon"}, {"use", 1}};
        settings_save(library_config_file, config);
        QWidget main;
        Library library(&main, nullptr, nullptr);
        library.show_library(nullptr, &main);
        std::unique_ptr<MyContextMenu> menu(library.tab_menu_creation(library.tab_bar->tabRect(1).center()));
        // The last two entries are there because the path is a file on disk; the libraries given
        // by address in tabMenu do not have them.
        QCOMPARE(menu_texts(menu.get()),
                 (QStringList{"Ajouter", "Modifier", "Ne plus utiliser", "Ouvrir le dossier", "Ouvrir le fichier"}));
    }

    // Without either guide the help names the files it looked for, in a
    // warning, and opens no menu.
    void helpNamesTheMissingGuides()
    {
        Host host(json::object());
        host.open();
        const QString xml_guide = tqe_folder_path() + "help/library - xml.pdf";
        const QString excel_guide = tqe_folder_path() + "help/library - excel.pdf";
        // Checks the precondition first: with a guide present the call would have something to
        // open, and the failure below would be misleading.
        QVERIFY(!QFileInfo::exists(xml_guide) && !QFileInfo::exists(excel_guide));
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        QVERIFY(!host.manage()->library_help_creation());
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().first().message, "Aide non disponible.\nLe fichier " + xml_guide
                                                       + " est introuvable.\nLe fichier " + excel_guide
                                                       + " est introuvable.");
        QVERIFY(messages.calls().first().options.icone_avertissement);
    }

    void deleteOnlyWhatIsNotInUse()
    {
        json config = addresses(2);
        config["Lib 1"]["use"] = 1;
        Host host(config);
        host.open();
        LibraryTabManage* manage = host.manage();
        QVERIFY(manage->library_select_row("Lib 1"));
        QVERIFY(!ui_of(manage)->library_del->isEnabled());
        // The call is made although the button is disabled, so the method itself has to refuse a
        // library in use.
        manage->library_delete_clicked();  // no message: nothing scripted
        QVERIFY(manage->find_qm_title("Lib 1"));

        QVERIFY(manage->library_select_row("Lib 2"));
        QVERIFY(ui_of(manage)->library_del->isEnabled());
        testsupport::ScriptedMessages messages;
        // Answers are used in order: the first call gets No and leaves the row, the second gets Ok
        // and removes it.
        messages.answer(MessageButton::No).answer(MessageButton::Ok);
        manage->library_delete_clicked();
        QVERIFY(manage->find_qm_title("Lib 2"));
        manage->library_delete_clicked();
        QVERIFY(!manage->find_qm_title("Lib 2"));
        QCOMPARE(messages.calls().first().message, QStringLiteral("Voulez-vous supprimer la bibliothèque?"));
        // The file follows at the next save.
        QVERIFY(config_file().contains("Lib 2"));
        host.library->close();
        QVERIFY(!config_file().contains("Lib 2"));
    }

    void emptyListOffersOnlyAdd()
    {
        Host host(json::object());
        host.open();
        // An empty list still counts as loaded. Without this difference an empty list could not be
        // told from one not yet read, as after tabs_reset_all.
        QVERIFY(host.manage()->initialize_ok);
        QVERIFY(!host.manage()->current_source_index().isValid());
        QVERIFY(!ui_of(host.manage())->library_modify->isEnabled());
        QVERIFY(!ui_of(host.manage())->library_del->isEnabled());
        std::unique_ptr<MyContextMenu> menu(host.manage()->library_menu_creation());
        QCOMPARE(menu_texts(menu.get()), QStringList{"Ajouter"});
        // F2 with nothing to modify opens nothing.
        QTest::keyClick(host.library.get(), Qt::Key_F2);
        QVERIFY(!host.manage()->widget_library_modify->isVisible());
    }

    void defaultTitles()
    {
        json config = addresses(1);
        Host host(config);
        host.open();
        QCOMPARE(host.manage()->library_default_title(), QStringLiteral("Bible externe 01"));
        // Added in capitals, yet it blocks "Bible externe 01": the proposed title is compared
        // without regard to case, so the next number is offered.
        host.manage()->library_add_action("BIBLE EXTERNE 01", "https://example.org/a.xml", "Extern");
        QCOMPARE(host.manage()->library_default_title(), QStringLiteral("Bible externe 02"));
        QVERIFY(!host.manage()->library_add_action("Csv", "https://example.org/b.xml", "Csv"));
    }

    void dropOfARegisteredFileSelectsItsRow()
    {
        testsupport::ProgramHome home;
        const QString file = home.path() + "libs/demo.xml";
        QVERIFY(testsupport::write_file(file, catalog_xml));
        json config = addresses(1);
        config["Démo"] = {{"path", file.toStdString()}, {"type", "Tectora - Quillon"}, {"use", 0}};
        settings_save(library_config_file, config);
        QWidget main;
        Library library(&main, nullptr, nullptr);
        library.show_library(nullptr, &main);
        LibraryTabManage* manage = library.widget_manage_tab;
        // Starts from a group that does not show "Démo" and with another row selected, so that
        // both the change of group and the selection can be seen.
        ui_of(manage)->category->setCurrentIndex(manage->category_model->index(7, 0));
        QVERIFY(manage->library_select_row("Lib 1"));

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(manage, &enter);
        // The work is done as soon as the drag enters: the group changes to the one holding "Démo"
        // and its row is selected. The drag is then refused, since there is nothing left to add.
        QVERIFY(!enter.isAccepted());
        QCOMPARE(ui_of(manage)->category->currentIndex().row(), 1);
        QCOMPARE(manage->find_qm_text(manage->current_source_index(), LibraryTabManage::title_col).value_or(""),
                 QStringLiteral("Démo"));

        // A new file is taken at the drop; two files at once are refused.
        const QString other = home.path() + "libs/prix_2024.xml";
        QVERIFY(testsupport::write_file(other, catalog_xml));
        // The pair holds one new and one registered file; the number alone leads to the refusal.
        // The events keep a pointer to data, so it has to outlive them and is refilled between
        // them.
        data.setUrls({QUrl::fromLocalFile(other), QUrl::fromLocalFile(file)});
        QDragEnterEvent two(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(manage, &two);
        QVERIFY(!two.isAccepted());
        data.setUrls({QUrl::fromLocalFile(other)});
        QDragEnterEvent one(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(manage, &one);
        QVERIFY(one.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(manage, &drop);
        // The row appears only after the drop has returned, hence the retry. The title comes from
        // the file name without its extension and with a capital first letter: prix_2024.xml gives
        // "Prix_2024".
        QTRY_VERIFY(manage->find_qm_title("Prix_2024"));
        QCOMPARE(manage->find_bdd_path_file("Prix_2024").value_or(""), other);
    }

    void refusedDropShowsTheDetectorAfterTheDrop()
    {
        testsupport::ProgramHome home;
        const QString file = home.path() + "libs/notes.txt";
        QVERIFY(testsupport::write_file(file, "text"));
        settings_save(library_config_file, addresses(1));
        QWidget main;
        Library library(&main, nullptr, nullptr);
        library.show_library(nullptr, &main);
        LibraryTabManage* manage = library.widget_manage_tab;

        testsupport::ScriptedMessages messages;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(manage, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Scripted only after the drag has entered, so that step is expected to show no message.
        messages.answer(MessageButton::Ok);
        QApplication::sendEvent(manage, &drop);
        QCOMPARE(messages.calls().size(), 0);  // nothing inside the drop itself
        // The retry runs the event loop, which is when the postponed message appears. A modal
        // message inside the drop would hold up the program the file was dragged from.
        QTRY_COMPARE(messages.calls().size(), 1);
        QVERIFY(messages.calls().first().message.startsWith("Erreur -- "));
        // The refused file adds nothing: the one row is still "Lib 1".
        QCOMPARE(manage->library_model->rowCount(), 1);
    }
};

// Creates the QApplication the widgets need and runs the private slots. The class is declared in a
// .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestLibraryWindow)
#include "test_library_window.moc"
