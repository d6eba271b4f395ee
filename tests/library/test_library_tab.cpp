// A library tab over small libraries written here, beside a catalog on a
// fake main window: each kind read by its reader, the details table, taking
// a material with its components (its own links left out) and undoing it, a
// cancelled take-over that leaves the change flag alone, the default
// quantity formula of a taken component, attributes taken singly and as a
// group, and a synchronisation of two attributes undone and redone, whose
// undo applies nothing once a synchronised item has gone.
#include "catalog/change_access.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/catalog_host.h"
#include "catalog/paste_fixture.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "catalog/catalog_load.h"
#include "conversion/converter_table.h"
#include "library/library.h"
#include "catalog/loader_thread.h"
#include "library/library_synchro.h"
#include "library/library_tab.h"
#include "resources/resources_init.h"
#include "search/bar_search_filter.h"
#include "support/form_access.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QLabel>
#include <QAtomicInt>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace catalogtest;
using testsupport::write_file;

namespace {

// A catalog as a library: two materials, the first holding a component and
// a link to the second; a folder of components with various units.
const QByteArray catalog_library = R"(<?xml version='1.0' encoding='UTF-8'?>
<TectoraCatalog Region="FR" version="1.0">
  <Node name="Bibliothèque">
    <Group name="MAT-A">
      <GroupDef>
        <Attribute id="83" value="MAT-A"/>
        <Attribute id="207" value="Mur A"/>
        <Attribute id="141" value="3"/>
        <Attribute id="202" value="m²"/>
        <Attribute id="98765" value="no definition"/>
        <Attribute id="2004" value="REF-A"/>
      </GroupDef>
      <Position name="COMP-1"><PositionDef><Attribute id="83" value="COMP-1"/><Attribute id="207" value="Bloc"/><Attribute id="202" value="m³"/></PositionDef></Position>
      <Link name="MAT-B"/>
    </Group>
    <Group name="MAT-C">
      <GroupDef><Attribute id="83" value="MAT-C"/><Attribute id="207" value="Mur C"/><Attribute id="202" value="m²"/></GroupDef>
      <Position name="COMP-3"><PositionDef><Attribute id="83" value="COMP-3"/><Attribute id="207" value="Brique"/></PositionDef></Position>
      <Link name="MAT-B"/>
    </Group>
    <Group name="MAT-B">
      <GroupDef><Attribute id="83" value="MAT-B"/><Attribute id="207" value="Mur B"/><Attribute id="202" value="m"/></GroupDef>
      <Position name="COMP-2"><PositionDef><Attribute id="83" value="COMP-2"/><Attribute id="207" value="Enduit"/></PositionDef></Position>
    </Group>
  </Node>
  <Node name="Composants">
    <Group name="PIECES">
      <GroupDef><Attribute id="83" value="PIECES"/></GroupDef>
      <Position name="NO-UNIT"><PositionDef><Attribute id="83" value="NO-UNIT"/></PositionDef></Position>
      <Position name="CUBE"><PositionDef><Attribute id="83" value="CUBE"/><Attribute id="202" value="m3"/></PositionDef></Position>
      <Position name="PIECE"><PositionDef><Attribute id="83" value="PIECE"/><Attribute id="202" value="u"/></PositionDef></Position>
      <Position name="OWN"><PositionDef><Attribute id="83" value="OWN"/><Attribute id="202" value="m"/><Attribute id="267" value="2*@220@"/></PositionDef></Position>
    </Group>
  </Node>
</TectoraCatalog>
)";

// A catalog library with a maker its host list lacks and a folder icon.
const QByteArray maker_library = R"(<?xml version='1.0' encoding='UTF-8'?>
<TectoraCatalog Region="FR" version="1.0">
  <Node name="Fournisseurs">
    <Group name="MUR-N">
      <GroupDef><Attribute id="83" value="MUR-N"/><Attribute id="207" value="Mur nord"/><Attribute id="506" value="Briqueterie Nord"/><Attribute id="512" value="0.200"/></GroupDef>
      <Position name="BRIQUE"><PositionDef><Attribute id="83" value="BRIQUE"/><Attribute id="506" value="Béton du Rhône"/><Attribute id="202" value="m²"/></PositionDef></Position>
    </Group>
  </Node>
</TectoraCatalog>
)";

// Outside XML whose second folder has no name: read with an error line.
const QByteArray faulty_extern_library = R"(<?xml version="1.0" encoding="UTF-8"?>
<Synermi>
  <Folder name="Gros oeuvre">
    <Material name="EXT-1" description="Mur" unit="m2"><Attribute id="110" value="95"/></Material>
  </Folder>
  <Folder><Material name="EXT-2" description="Dalle" unit="m2"/></Folder>
</Synermi>
)";

const QByteArray extern_library = R"(<?xml version="1.0" encoding="UTF-8"?>
<Synermi>
  <Folder name="Gros oeuvre">
    <Material name="EXT-1" description="Mur" unit="m2"><Attribute id="110" value="95"/>
      <Component name="EXT-1.1" description="Bloc" unit="u"/>
    </Material>
  </Folder>
</Synermi>
)";

QByteArray xpwe_library()
{
    auto item = [](const QByteArray& code, const QByteArray& children) {
        return "<EPItem><Tariffa>" + code + "</Tariffa>" + children + "</EPItem>\n";
    };
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PweDocumento><PweMisurazioni><PweElencoPrezzi>\n"
           + item("A", "<DesRidotta>Opere edili</DesRidotta>")
           + item("A01", "<DesRidotta>Murature</DesRidotta>")
           + item("A01.01", "<DesRidotta>Muratura</DesRidotta><DesEstesa>Muratura in blocchi</DesEstesa>"
                            "<UnMisura>m2</UnMisura><Prezzo1>99</Prezzo1>")
           + "</PweElencoPrezzi></PweMisurazioni></PweDocumento>\n";
}

const QByteArray team_system_library =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<six:Documento xmlns:six=\"six.xsd\"><six:prezzario>\n"
    "  <six:unitaDiMisura unitaDiMisuraId=\"1\" simbolo=\"m2\"/>\n"
    "  <six:prodotto prdId=\"A\"><six:prdDescrizione breve=\"Edile\"/></six:prodotto>\n"
    "  <six:prodotto prdId=\"A01\"><six:prdDescrizione breve=\"Murature\"/></six:prodotto>\n"
    "</six:prezzario></six:Documento>\n";

QByteArray kat(const QString& lines)
{
    QStringList all{"LOMAT KATALOG", "Version 4.2", "==========="};
    all += lines.split('|');
    return all.join("\r\n").toLatin1() + "\r\n";
}

// The open catalog:
// Murs     MUR-01 (202 m², 207 Mur béton) [C-1]
// Autres   MAT-A (202 m, 207 Ancien)   Sous [MAT-A (202 m)]
QStandardItemModel* open_catalog()
{
    QStandardItemModel* model = new_catalog_model();
    QStandardItem* root = model->invisibleRootItem();
    Folder* walls = add_folder(root, "Murs", "Gros œuvre");
    Material* wall = add_material(walls, "MUR-01", "Mur béton");
    add_attribute(wall, "202", "m²");
    add_component(wall, "C-1", "Bloc");
    Folder* others = add_folder(root, "Autres", "Divers");
    Material* twin = add_material(others, "MAT-A", "Ancien");
    add_attribute(twin, "202", "m");
    Folder* below = add_folder(others, "Sous", "");
    Material* deeper = add_material(below, "MAT-A", "Ancien");
    add_attribute(deeper, "202", "m");
    return model;
}

// Every row of a model as text, attributes with their index, for exact compares.
QStringList tree_lines(const QStandardItem* item, int depth = 0)
{
    QStringList lines;
    for (int row = 0; row < item->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < col_cat_count; ++column) {
            const QStandardItem* cell = item->child(row, column);
            cells.append(cell ? cell->text() : QStringLiteral("<none>"));
        }
        lines.append(QString(depth * 2, ' ') + cells.join(" | "));
        if (const QStandardItem* first = item->child(row, 0))
            lines += tree_lines(first, depth + 1);
    }
    return lines;
}

// Loads not deleted yet, once the loads already handed over are deleted.
int loads_left()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return LoaderThread::live_count();
}

// The fake main window, telling the library window of a refused paste as
// the real one does while the library window is open.
class LibraryHub : public FakeHub {
public:
    Library* library = nullptr;
    bool library_visible() override { return library != nullptr; }
    void library_keep_pending() override
    {
        if (library)
            library->ne_pas_fermer_ui();
    }
};

// A catalog on a fake main window with the library window and one library tab.
struct Bench {
    LibraryHub hub;
    CatalogDatas catalog;
    QWidget main;
    std::unique_ptr<Library> library;
    LibraryTab* tab = nullptr;

    // Waits for the tab's first load unless told not to.
    Bench(TectoraDatas* tectora, const QString& kind, const QString& path, bool wait = true)
        : catalog(&hub, tectora)
    {
        hub.catalog = &catalog;
        QStandardItemModel* model = open_catalog();
        hub.tree.loading_model(model);
        register_names(model);
        library = std::make_unique<Library>(&main, tectora, &catalog);
        hub.library = library.get();
        // Shown, the window reads a library when its tab becomes current.
        library->show_library(model->invisibleRootItem(), &main);
        library->tab_add("Lib", path, kind);
        tab = library->library_tab(ui_of(library)->librairies_tabs->count() - 1);
        ui_of(library)->librairies_tabs->setCurrentWidget(tab);
        if (wait)
            tab->loading_wait();
    }
    ~Bench()
    {
        hub.library = nullptr;
        library.reset();
    }

    QStandardItemModel* model() { return hub.tree.cat_model(); }
    // Selects a catalog element (empty path: nothing) and hands it to the tab.
    void catalog_select(const QString& path)
    {
        QStandardItem* item = path.isEmpty() ? nullptr : item_at(model(), path);
        if (item)
            hub.tree.select_list(QList<QStandardItem*>{item});
        else
            hub.tree.selectionModel()->clearSelection();
        library->hierarchy_selection_changed(item ? item : model()->invisibleRootItem());
    }
    void library_select(const QStringList& paths)
    {
        QList<QStandardItem*> items;
        for (const QString& path : paths)
            items.append(item_at(tab->hierarchy->cat_model(), path));
        tab->hierarchy->select_list(items);
    }
    // Selects the details rows of these numbers.
    void details_select(const QStringList& numbers)
    {
        QTableView* view = ui_of(tab)->library_details;
        view->selectionModel()->clearSelection();
        for (int row = 0; row < tab->library_detail_model->rowCount(); ++row) {
            if (numbers.contains(tab->library_detail_model->item(row, 0)->text()))
                view->selectionModel()->select(tab->library_detail_model->index(row, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    QStringList details_column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < tab->library_detail_model->rowCount(); ++row)
            texts.append(tab->library_detail_model->item(row, column)->text());
        return texts;
    }
};

}  // namespace

class TestLibraryTab : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;

    QString catalog_library_path()
    {
        const QString path = m_folder + "Bibliotheque.xml";
        if (!QFileInfo::exists(path))
            write_file(path, catalog_library);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        quillon_resources_init();
        m_home = std::make_unique<SampleHome>();
        m_tectora = sample_host("2025");
        QVERIFY(m_tectora);
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + "/";
    }
    void cleanupTestCase()
    {
        m_dir.reset();
        m_tectora.reset();
        m_home.reset();
    }

    // Each kind is read by its own reader into the tab's tree.
    void tabPerKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");  // relative path of the library; "|"-separated files for a folder
        QTest::addColumn<QString>("first_row");  // empty: an empty tree
        QTest::newRow("catalog") << bdd_type_xml << "cat/Bibliotheque.xml" << "Bibliothèque";
        QTest::newRow("outside XML") << bdd_type_synermi << "ext/lib.xml" << "Gros oeuvre";
        QTest::newRow("Lomat folder") << bdd_type_lomat << "lomat/" << "01";
        QTest::newRow("XPWE") << bdd_type_xpwe << "xpwe/liste.xpwe" << "A";
        QTest::newRow("TeamSystem XML") << bdd_type_team_system_xml << "ts/liste.xml" << "A";
        QTest::newRow("a kind without reader") << bdd_type_csv << "csv/liste.csv" << "";
    }
    void tabPerKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(QString, first_row);
        const QString path = m_folder + "kinds/" + file;
        if (kind == bdd_type_xml)
            QVERIFY(write_file(path, catalog_library));
        else if (kind == bdd_type_synermi)
            QVERIFY(write_file(path, extern_library));
        else if (kind == bdd_type_lomat) {
            QVERIFY(write_file(path + "chapters.KAT", kat("01  Gros oeuvre")));
            QVERIFY(write_file(path + "01.KAT", kat("011 Maçonnerie")));
            QVERIFY(write_file(path + "011.KAT", kat("M001 m2 Mur en blocs")));
        } else if (kind == bdd_type_xpwe)
            QVERIFY(write_file(path, xpwe_library()));
        else if (kind == bdd_type_team_system_xml)
            QVERIFY(write_file(path, team_system_library));
        else
            QVERIFY(write_file(path, "83;207\nA;B\n"));

        // No box: a reader's faults would come as one unscripted warning.
        testsupport::ScriptedMessages boxes;
        Bench bench(m_tectora.get(), kind, path);
        QCOMPARE(bench.tab->load_requests, 1);
        QVERIFY(!bench.tab->loading_running());
        QVERIFY(ui_of(bench.tab)->library_refresh->isEnabled());
        QStandardItemModel* model = bench.tab->hierarchy->cat_model();
        if (first_row.isEmpty()) {
            QCOMPARE(model->rowCount(), 0);
            QVERIFY(!ui_of(bench.tab)->library_synchro->isEnabled());
            return;
        }
        QVERIFY(model->rowCount() > 0);
        QCOMPARE(model->item(0)->text(), first_row);
        QVERIFY(ui_of(bench.tab)->library_synchro->isEnabled());
        // The tree's header shows the library's title.
        QCOMPARE(model->horizontalHeaderItem(0)->text(), QString("Lib"));
        // A refresh reads the library again into a new model.
        bench.tab->library_refresh();
        bench.tab->loading_wait();
        QCOMPARE(bench.tab->load_requests, 2);
        QCOMPARE(bench.tab->hierarchy->cat_model()->item(0)->text(), first_row);
    }

    // A delimited-text library: the tab asks whether its lines are materials
    // or components once, before the reader starts, and the reader reads
    // them as answered; closing the question reads components.
    void delimitedTextAskedBeforeTheRun_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("item_type");
        QTest::newRow("Ouvrage") << int(MessageButton::Ok) << int(MyQstandardItem::MaterialType);
        QTest::newRow("Composant") << int(MessageButton::No) << int(MyQstandardItem::ComponentType);
        QTest::newRow("closed") << int(MessageButton::Cancel) << int(MyQstandardItem::ComponentType);
    }
    void delimitedTextAskedBeforeTheRun()
    {
        QFETCH(int, answer);
        QFETCH(int, item_type);
        const QString path = m_folder + "delimited/Liste.csv";
        QVERIFY(write_file(path, "83;207\nM1;Mur\n"));
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton(answer));
        QAtomicInt asked_before_run(-1);
        LoaderThread::worker_hook() = [&]() { asked_before_run = boxes.calls().size(); };
        Bench bench(m_tectora.get(), bdd_type_excel, path);
        LoaderThread::worker_hook() = nullptr;
        QCOMPARE(int(asked_before_run), 1);
        QCOMPARE(boxes.calls().size(), 1);
        QCOMPARE(boxes.calls().first().message, QStringLiteral("Définir le type de base de données"));
        QCOMPARE(boxes.calls().first().options.bt_ok, QStringLiteral("Ouvrage"));
        QCOMPARE(boxes.calls().first().options.bt_no, QStringLiteral("Composant"));
        QStandardItem* folder = bench.tab->hierarchy->cat_model()->item(0);
        QVERIFY(folder);
        QCOMPARE(folder->text(), QStringLiteral("Liste"));
        QStandardItem* item = folder->child(folder->rowCount() - 1, 0);
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("M1"));
        QCOMPARE(item->type(), item_type);
    }

    // A tree read on the load's thread over a copy of the host data is the
    // tree the converter builds directly over the host data, indexes of the
    // option values included.
    void workerTreeMatchesDirect_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("catalog") << bdd_type_xml << "Bibliotheque.xml" << catalog_library;
        QTest::newRow("catalog with a new maker") << bdd_type_xml << "Fournisseurs.xml" << maker_library;
        QTest::newRow("outside XML") << bdd_type_synermi << "lib.xml" << extern_library;
        QTest::newRow("XPWE") << bdd_type_xpwe << "liste.xpwe" << xpwe_library();
    }
    void workerTreeMatchesDirect()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        const QString path = m_folder + "worker/" + file;
        QVERIFY(write_file(path, content));
        Bench bench(m_tectora.get(), kind, path);
        QVERIFY(!bench.tab->loading_running());
        QCOMPARE(loads_left(), 0);
        QVERIFY(!ui_of(bench.tab)->loading_progress->isVisibleTo(bench.tab));
        QVERIFY(bench.tab->hierarchy->dragEnabled());
        const QStringList through_worker = tree_lines(bench.tab->hierarchy->cat_model()->invisibleRootItem());
        QVERIFY(through_worker.size() > 3);

        std::unique_ptr<ConvertTemplate> direct(
            kind == bdd_type_xml ? new CatalogLoad(m_tectora.get(), path, "Lib", false)
                                 : make_converter(kind, m_tectora.get(), path, "Lib", false));
        QVERIFY(direct);
        direct->run();
        QCOMPARE(tree_lines(direct->cat_model->invisibleRootItem()), through_worker);
    }

    // A value a host list lacks is added to the host's list by the load,
    // once, as a load on the application's thread did; the folder keeps its icon.
    void optionValueBroughtBack()
    {
        const QString path = m_folder + "maker/Fournisseurs.xml";
        QVERIFY(write_file(path, maker_library));
        const auto makers = m_tectora->attributes_dict.value("506").enumeration;
        QVERIFY(makers);
        const auto count = [&]() {
            int found = 0;
            for (int row = 0; row < makers->rowCount(); ++row)
                found += makers->item(row, 1)->text() == "Briqueterie Nord";
            return found;
        };
        {
            Bench bench(m_tectora.get(), bdd_type_xml, path);
            QCOMPARE(count(), 1);
            QStandardItem* folder = bench.tab->hierarchy->cat_model()->item(0);
            QVERIFY(!folder->icon().isNull());
            bench.tab->library_refresh();
            bench.tab->loading_wait();
        }
        QCOMPARE(count(), 1);
    }

    // Closing the tab, or deleting the whole window and its host data, while
    // the reader runs: the load finishes on its thread, is thrown away and
    // deleted. The reader is held before it runs until the window is gone.
    void closeWhileLoading_data()
    {
        QTest::addColumn<bool>("whole_window");
        QTest::newRow("tab closed") << false;
        QTest::newRow("window and host data deleted") << true;
    }
    void closeWhileLoading()
    {
        QFETCH(bool, whole_window);
        QSemaphore reached;
        QSemaphore go;
        LoaderThread::worker_hook() = [&]() {
            reached.release();
            go.acquire();
        };
        std::unique_ptr<TectoraDatas> own_host = sample_host("2025");
        QVERIFY(own_host);
        auto bench = std::make_unique<Bench>(own_host.get(), bdd_type_xml, catalog_library_path(), false);
        reached.acquire();
        QPointer<LibraryTab> tab = bench->tab;
        QVERIFY(tab->loading_running());
        QVERIFY(ui_of(tab)->loading_progress->isVisibleTo(tab));
        QVERIFY(!ui_of(tab)->library_refresh->isEnabled());
        QVERIFY(!ui_of(tab)->ok->isEnabled());
        QVERIFY(!tab->hierarchy->dragEnabled());
        // A second request while reading starts nothing.
        tab->loading_model();
        QCOMPARE(tab->load_requests, 1);
        QCOMPARE(LoaderThread::live_count(), 1);

        if (whole_window) {
            bench.reset();
            own_host.reset();
        } else {
            bench->library->tabs_reset_all();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(tab.isNull());
        QCOMPARE(LoaderThread::live_count(), 1);

        go.release();
        LoaderThread::wait_all();
        LoaderThread::worker_hook() = nullptr;
        QCOMPARE(LoaderThread::live_count(), 0);
    }

    // Host data reloaded while the reader runs: its rows were built on
    // definitions that are gone, so the tab reads the library again.
    void hostReloadedWhileLoading()
    {
        QSemaphore reached;
        QSemaphore go;
        QAtomicInt held(0);
        LoaderThread::worker_hook() = [&]() {
            if (!held.testAndSetOrdered(0, 1))
                return;
            reached.release();
            go.acquire();
        };
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path(), false);
        reached.acquire();
        Q_EMIT m_tectora->tectora_loaded_signal();
        go.release();
        bench.tab->loading_wait();
        QCOMPARE(bench.tab->load_requests, 2);
        QVERIFY(bench.tab->loading_running());
        bench.tab->loading_wait();
        LoaderThread::worker_hook() = nullptr;
        QVERIFY(!bench.tab->loading_running());
        QCOMPARE(bench.tab->hierarchy->cat_model()->item(0)->text(), QString("Bibliothèque"));
        QCOMPARE(loads_left(), 0);
    }

    // The reader's error lines, collected on its thread, reach the one
    // warning box shown after the tree is installed.
    void readerErrorsReachTheBox()
    {
        const QString path = m_folder + "faulty/lib.xml";
        QVERIFY(write_file(path, faulty_extern_library));
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);
        Bench bench(m_tectora.get(), bdd_type_synermi, path);
        QCOMPARE(boxes.calls().size(), 1);
        const auto& box = boxes.calls().first();
        QCOMPARE(box.message, QString("Une ou des erreurs ont été détectées"));
        QVERIFY(box.options.icone_avertissement);
        QVERIFY(box.options.afficher_details);
        const QStringList details = box.options.details.toStringList();
        QVERIFY(!details.isEmpty());
        QVERIFY(details.first().startsWith("catalog_load -- "));
        // What could be read is shown.
        QCOMPARE(bench.tab->hierarchy->cat_model()->item(0)->text(), QString("Gros oeuvre"));
        QVERIFY(ui_of(bench.tab)->library_refresh->isEnabled());
    }

    // The delimited-text reader's question is asked on the application's
    // thread before the run, and its answer is what the run reads with.
    void csvQuestionBeforeTheRun()
    {
        const QString path = m_folder + "csv/liste.csv";
        QVERIFY(write_file(path, "83;207\nA-1;Brique\nA-2;Bloc\n"));
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::No);
        Bench bench(m_tectora.get(), bdd_type_excel, path);
        QCOMPARE(boxes.calls().size(), 1);
        QCOMPARE(boxes.calls().first().options.bt_no, QString("Composant"));
        QStandardItem* folder = bench.tab->hierarchy->cat_model()->item(0);
        QVERIFY(folder);
        QStringList components;
        for (int row = 0; row < folder->rowCount(); ++row) {
            if (folder->child(row)->type() == MyQstandardItem::ComponentType)
                components.append(folder->child(row)->text());
        }
        QCOMPARE(components, (QStringList{"A-1", "A-2"}));
    }

    // The details of a material: the code row added, numbers in numeric
    // order, numbers the host does not define left out; nothing for a folder
    // or two items.
    void details()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        bench.library_select({"Bibliothèque/MAT-A"});
        // The catalog reader gives numbers it does not know a definition of
        // their own; without one, a number is not listed.
        m_tectora->attributes_dict.remove("98765");
        bench.library_select({"Bibliothèque/MAT-B"});
        bench.library_select({"Bibliothèque/MAT-A"});
        QCOMPARE(bench.details_column(0),
                 (QStringList{"83", "141", "202", "207", "345", "346", "347", "349", "2004"}));
        QCOMPARE(bench.details_column(2).first(), QString("MAT-A"));
        QCOMPARE(bench.details_column(1).first(), QString("code"));
        bench.library_select({"Bibliothèque"});
        QCOMPARE(bench.tab->library_detail_model->rowCount(), 0);
        bench.library_select({"Bibliothèque/MAT-A", "Bibliothèque/MAT-B"});
        QCOMPARE(bench.tab->library_detail_model->rowCount(), 0);
    }

    // With a folder as the catalog's current item only 207 is an attribute to take.
    void detailsSelectionWithFolder()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        bench.catalog_select("Murs");
        bench.library_select({"Bibliothèque/MAT-A"});
        bench.details_select({"207"});
        QVERIFY(bench.tab->details_select);
        QCOMPARE(ui_of(bench.tab)->ok->text(), QString("Ajouter attribut"));
        // The new text keeps the button's Ctrl+S.
        QCOMPARE(ui_of(bench.tab)->ok->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        bench.details_select({"207", "202"});
        QVERIFY(!bench.tab->details_select);
        QCOMPARE(ui_of(bench.tab)->ok->text(), QString("Ajouter"));
        bench.details_select({"83"});
        QVERIFY(!bench.tab->details_select);
    }

    // The search: one character changes nothing, an emptied line ends the
    // search and brings the tree back; the button ends an active search.
    void search()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        LibraryTab* tab = bench.tab;
        QAbstractItemModel* shown = tab->hierarchy->cat_filter_2();
        const int rows = shown->rowCount();
        ui_of(tab)->search_line->setText("COMP-3");
        ui_of(tab)->search_bt->setChecked(true);
        tab->search_filter_changed();
        QVERIFY(tab->search_active());
        QCOMPARE(shown->rowCount(), 1);  // the folder holding COMP-3
        ui_of(tab)->search_line->setText("C");
        QVERIFY(tab->search_active());
        QCOMPARE(shown->rowCount(), 1);
        ui_of(tab)->search_line->setText("");
        QVERIFY(!tab->search_active());
        QCOMPARE(shown->rowCount(), rows);

        ui_of(tab)->search_line->setText("MAT-B");
        ui_of(tab)->search_bt->setChecked(true);
        tab->search_filter_changed();
        QVERIFY(tab->search_active());
        // A click on the active button unchecks it first: the search ends, no popup opens.
        ui_of(tab)->search_bt->click();
        QVERIFY(!tab->search_active());
        QVERIFY(!tab->search_filter_widget->isVisible());
        QCOMPARE(shown->rowCount(), rows);
    }

    // Mode "Replace": a component double-clicked asks for an attribute;
    // "Choisir" with the code row sends 83 and the name, then the window closes.
    void replaceMode()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        bench.library->show_library(nullptr, &bench.main, QStringLiteral("Replace"));
        LibraryTab* tab = bench.tab;
        QCOMPARE(ui_of(tab)->ok->text(), QString("Choisir"));
        QCOMPARE(ui_of(tab)->ok->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(!ui_of(tab)->library_synchro->isVisibleTo(tab));
        QVERIFY(!ui_of(tab)->add_possibilities_title->isVisibleTo(tab));
        bench.library_select({"Bibliothèque/MAT-A/COMP-1"});
        tab->hierarchy->setCurrentIndex(tab->hierarchy->map_to_filter(
            item_at(tab->hierarchy->cat_model(), "Bibliothèque/MAT-A/COMP-1")->index()));
        {
            testsupport::ScriptedMessages boxes;
            boxes.answer(MessageButton::Ok);
            tab->library_hierarchy_double_clicked(tab->hierarchy->currentIndex());
            QCOMPARE(boxes.calls().size(), 1);
            QVERIFY(boxes.calls().first().message.contains("Rechercher et Remplacer"));
        }
        QVERIFY(!ui_of(tab)->ok->isEnabled());
        bench.details_select({"83"});
        QVERIFY(ui_of(tab)->ok->isEnabled());
        QSignalSpy chosen(bench.library.get(), &Library::choisir_attribut_signal);
        ui_of(tab)->ok->click();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(0).toString(), QString("83"));
        QCOMPARE(chosen.first().at(1).toString(), QString("COMP-1"));
        QVERIFY(!bench.library->isVisible());

        // Back in mode "Ajout" the add title shows again.
        bench.library->show_library(bench.model()->invisibleRootItem(), &bench.main);
        QVERIFY(ui_of(tab)->add_possibilities_title->isVisibleTo(tab));
        QCOMPARE(ui_of(tab)->ok->text(), QString("Ajouter"));
    }

    // The details menu opens on a name or value, never on a number.
    void detailsMenu()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        bench.library_select({"Bibliothèque/MAT-A"});
        QTableView* view = ui_of(bench.tab)->library_details;
        const QPoint number = view->visualRect(bench.tab->library_detail_model->index(1, 0)).center();
        const QPoint value = view->visualRect(bench.tab->library_detail_model->index(1, 2)).center();
        QVERIFY(!bench.tab->details_menu_creation(number));
        std::unique_ptr<MyContextMenu> menu(bench.tab->details_menu_creation(value));
        QVERIFY(menu);
        QStringList texts;
        for (QAction* action : menu->actions())
            texts.append(action->text());
        QVERIFY(texts.contains("Copier la valeur dans le presse-papier"));
        QVERIFY(!texts.contains("Ajouter"));
    }

    // What may be taken, by the catalog's current item and the library's kind.
    void possibilities_data()
    {
        QTest::addColumn<QString>("current");  // empty: the catalog root
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("root, catalog folder") << "" << bdd_type_xml << "Bibliothèque" << true;
        QTest::newRow("root, material") << "" << bdd_type_xml << "Bibliothèque/MAT-A" << false;
        QTest::newRow("folder of materials, material") << "Murs" << bdd_type_xml << "Bibliothèque/MAT-A" << true;
        QTest::newRow("folder of folders, material") << "Autres" << bdd_type_xml << "Bibliothèque/MAT-A" << false;
        QTest::newRow("material, material") << "Murs/MUR-01" << bdd_type_xml << "Bibliothèque/MAT-A" << true;
        QTest::newRow("material, component") << "Murs/MUR-01" << bdd_type_xml << "Bibliothèque/MAT-A/COMP-1"
                                             << true;
        QTest::newRow("component, material") << "Murs/MUR-01/C-1" << bdd_type_xml << "Bibliothèque/MAT-A"
                                              << false;
        QTest::newRow("component, component") << "Murs/MUR-01/C-1" << bdd_type_xml
                                               << "Bibliothèque/MAT-A/COMP-1" << true;
        QTest::newRow("root, outside folder") << "" << bdd_type_synermi << "Gros oeuvre" << false;
        QTest::newRow("folder, outside material") << "Murs" << bdd_type_synermi << "Gros oeuvre/EXT-1" << true;
    }
    void possibilities()
    {
        QFETCH(QString, current);
        QFETCH(QString, kind);
        QFETCH(QString, taken);
        QFETCH(bool, allowed);
        QString path = catalog_library_path();
        if (kind == bdd_type_synermi) {
            path = m_folder + "possible/lib.xml";
            QVERIFY(write_file(path, extern_library));
        }
        Bench bench(m_tectora.get(), kind, path);
        bench.catalog_select(current);
        bench.library_select({taken});
        QCOMPARE(bench.tab->verification_possibility(), allowed);
        QCOMPARE(ui_of(bench.tab)->ok->isEnabled(), allowed);
        // Folders are offered by catalog libraries only.
        QCOMPARE(ui_of(bench.tab)->folder->isVisibleTo(bench.tab),
                 kind == bdd_type_xml && (current.isEmpty() || current == "Murs" || current == "Autres"));
    }

    // The catalog item that additions go to leaves the tree while the tab
    // keeps it (freed with a redo list, or with the model a load replaces):
    // the tab reads nothing of it, offers nothing to add to, and takes the
    // next item it is told of.
    void currentItemGone_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("model_replaced");
        QTest::newRow("folder deleted") << "Murs" << false;
        QTest::newRow("material deleted") << "Murs/MUR-01" << false;
        QTest::newRow("component deleted") << "Murs/MUR-01/C-1" << false;
        QTest::newRow("root of a replaced model") << "" << true;
        QTest::newRow("material of a replaced model") << "Autres/MAT-A" << true;
    }
    void currentItemGone()
    {
        QFETCH(QString, current);
        QFETCH(bool, model_replaced);
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        bench.catalog_select(current);
        bench.library_select({"Bibliothèque/MAT-A/COMP-1"});
        QVERIFY(bench.tab->current_qs.valid());
        if (model_replaced) {
            bench.hub.tree.loading_model(open_catalog());
        } else {
            QStandardItem* item = item_at(bench.model(), current);
            bench.hub.tree.selectionModel()->clearSelection();
            QStandardItem* parent = item->parent() ? item->parent() : bench.model()->invisibleRootItem();
            qDeleteAll(parent->takeRow(item->row()));
        }
        QVERIFY(!bench.tab->current_qs.valid());
        QVERIFY(!bench.library->current_qs.valid() || !model_replaced);

        // The window shown again for a choice of the search-and-replace window.
        bench.library->show_library(nullptr, &bench.main, QStringLiteral("Replace"));
        bench.library_select({"Bibliothèque/MAT-A"});
        bench.details_select({"202"});
        QVERIFY(ui_of(bench.tab)->ok->isEnabled());
        bench.library->close();

        // Back in mode "Ajout" on no item, nothing may be taken.
        bench.tab->current_mode = QStringLiteral("Ajout");
        bench.tab->mode_manage();
        bench.library_select({"Bibliothèque/MAT-A/COMP-1"});
        QVERIFY(!bench.tab->verification_possibility());
        QVERIFY(!ui_of(bench.tab)->ok->isEnabled());
        bench.catalog_select("Autres/MAT-A");
        QVERIFY(bench.tab->verification_possibility());
        QVERIFY(ui_of(bench.tab)->ok->isEnabled());
    }

    // The library read again between the start of a synchronisation and its
    // run: the items gathered at the start are gone and nothing is synchronised.
    void synchroAfterRefresh()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        const QStringList before = tree_lines(bench.model()->invisibleRootItem());
        bench.library_select({"Bibliothèque/MAT-A"});
        QVERIFY(!bench.tab->get_attributes_selection().isEmpty());
        QVERIFY(!bench.tab->get_attributes_all().isEmpty());
        bench.tab->library_refresh();
        bench.tab->loading_wait();

        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok).answer(MessageButton::Ok);
        bench.tab->library_synchro_started(true, {}, {"202", "207"}, {}, false);
        bench.tab->library_synchro_started(false, {"207"}, {"202", "207"}, {"207"}, false);
        QCOMPARE(boxes.calls().size(), 2);
        QCOMPARE(boxes.calls().at(0).message, QString("Aucun élément a été synchronisé."));
        QCOMPARE(boxes.calls().at(1).message, QString("Aucun élément a été synchronisé."));
        QCOMPARE(tree_lines(bench.model()->invisibleRootItem()), before);
    }

    // A material goes with its component, not with its own link; one undo takes it out again.
    void takeMaterialThenUndo()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        const QStringList before = tree_lines(bench.model()->invisibleRootItem());
        bench.catalog_select("Murs");
        bench.library_select({"Bibliothèque/MAT-C"});
        CatalogChangeTestAccess::clear(bench.catalog);
        testsupport::ScriptedConflicts conflicts;
        conflicts.answer(QMessageBox::Yes);  // with its children
        bench.tab->ajouter_datas();
        QCOMPARE(conflicts.pending(), 0);
        QCOMPARE(outline(item_at(bench.model(), "Murs")), QString("MAT-C[COMP-3],MUR-01[C-1]"));
        QCOMPARE(value_at(bench.model(), "Murs/MAT-C", "202"), QString("m²"));
        QVERIFY(bench.catalog.change_made());
        // The library keeps its own rows.
        QCOMPARE(outline(item_at(bench.tab->hierarchy->cat_model(), "Bibliothèque/MAT-C")), QString("COMP-3,>MAT-B"));
        // Taken items have guids of their own.
        const QString taken = static_cast<MyQstandardItem*>(item_at(bench.model(), "Murs/MAT-C"))->guid();
        QVERIFY(taken != static_cast<MyQstandardItem*>(
                             item_at(bench.tab->hierarchy->cat_model(), "Bibliothèque/MAT-C"))->guid());

        QVERIFY(bench.catalog.undo_list.action_get_list().size() >= 1);
        while (!bench.catalog.undo_list.action_get_list().isEmpty())
            QVERIFY(bench.catalog.history_pressed(bench.catalog.undo_list.action_get_list().last(), true));
        QCOMPARE(tree_lines(bench.model()->invisibleRootItem()), before);
    }

    // A take-over the user cancels changes nothing and leaves the change flag alone.
    void cancelledTakeLeavesChangeFlag()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        const QStringList before = tree_lines(bench.model()->invisibleRootItem());
        bench.catalog_select("Murs");
        bench.library_select({"Bibliothèque/MAT-A"});
        CatalogChangeTestAccess::clear(bench.catalog);
        testsupport::ScriptedConflicts conflicts;
        conflicts.answer(QMessageBox::Cancel);
        bench.tab->ajouter_datas();
        QCOMPARE(tree_lines(bench.model()->invisibleRootItem()), before);
        QVERIFY(!bench.catalog.change_made());
        QVERIFY(bench.tab->close_ui);
    }

    // A component taken by itself gets the default quantity formula of its unit.
    void componentFormula_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("formula");
        QTest::newRow("no unit: m²") << "NO-UNIT" << "@229@";
        QTest::newRow("m3") << "CUBE" << "@223@";
        QTest::newRow("u") << "PIECE" << "1";
        QTest::newRow("own formula kept") << "OWN" << "2*@220@";
    }
    void componentFormula()
    {
        QFETCH(QString, component);
        QFETCH(QString, formula);
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        QStandardItem* source = item_at(bench.tab->hierarchy->cat_model(), "Composants/PIECES/" + component);
        QVERIFY(source);
        const QList<QStandardItem*> cells = bench.tab->copier_recherche_colonnes(source->parent(), source->row());
        QCOMPARE(cells.size(), 3);
        auto* clone = static_cast<MyQstandardItem*>(cells.first());
        QCOMPARE(clone->get_attribute_value_by_number("267").value_or("<none>"), formula);
        const QStringList order = component == "NO-UNIT" ? QStringList{"207", "267"} : QStringList{"207", "202", "267"};
        QCOMPARE(clone->get_attribute_numbers_list(), order);
        // The library's own component is left as it was.
        QCOMPARE(static_cast<MyQstandardItem*>(source)->get_row_attribute_by_number("267") >= 0, component == "OWN");
        qDeleteAll(cells);
    }

    // Attributes taken into a material: one single, the layer group whole
    // with the defaults of the members the library item lacks.
    void attributesSingleAndGroup()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        const QStringList before = tree_lines(bench.model()->invisibleRootItem());
        bench.catalog_select("Murs/MUR-01");
        bench.library_select({"Bibliothèque/MAT-A"});
        bench.details_select({"141", "202"});
        QVERIFY(bench.tab->details_select);
        CatalogChangeTestAccess::clear(bench.catalog);
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);  // update the existing 202
        bench.tab->ajouter_datas();
        QCOMPARE(boxes.pending(), 0);
        QVERIFY(boxes.calls().first().message.contains("existe déjà"));
        QCOMPARE(value_at(bench.model(), "Murs/MUR-01", "202"), QString("m²"));
        QCOMPARE(value_at(bench.model(), "Murs/MUR-01", "141"),
                 value_at(bench.tab->hierarchy->cat_model(), "Bibliothèque/MAT-A", "141"));
        for (const char* number : {"349", "346", "345", "347"})
            QVERIFY2(value_at(bench.model(), "Murs/MUR-01", number) != "<none>", qPrintable(number));
        QVERIFY(bench.catalog.change_made());
        // One record for the single attribute, one for the whole group; undone, the material is as it was.
        QCOMPARE(bench.catalog.undo_list.action_get_list().size(), 2);
        QVERIFY(bench.catalog.history_pressed(bench.catalog.undo_list.action_get_list().last(), true));
        QVERIFY(bench.catalog.history_pressed(bench.catalog.undo_list.action_get_list().last(), true));
        QCOMPARE(tree_lines(bench.model()->invisibleRootItem()), before);
    }

    // A synchronisation of 202 and 207 over the selected library material
    // reaches both catalog materials of its code, is one undo action, and is
    // undone and redone whole.
    void synchroUndoRedo()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        const QStringList before = tree_lines(bench.model()->invisibleRootItem());
        bench.library_select({"Bibliothèque/MAT-A"});
        const QMap<QString, QStringList> offered = bench.tab->get_attributes_selection();
        QCOMPARE(offered.value(material_code),
                 (QStringList{"141", "202", "207", "345", "346", "347", "349", "2004", "98765"}));
        QCOMPARE(offered.value(component_code), (QStringList{"202", "207"}));
        QVERIFY(!offered.contains(folder_code));
        CatalogChangeTestAccess::clear(bench.catalog);
        const int records = bench.catalog.undo_list.action_get_list().size();

        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);
        bench.tab->library_synchro_started(true, {}, {"202", "207"}, {}, false);
        QCOMPARE(boxes.calls().size(), 1);
        QCOMPARE(boxes.calls().first().message, QString("4 éléments ont été actualisés."));
        QCOMPARE(value_at(bench.model(), "Autres/MAT-A", "202"), QString("m²"));
        QCOMPARE(value_at(bench.model(), "Autres/Sous/MAT-A", "202"), QString("m²"));
        QCOMPARE(value_at(bench.model(), "Autres/Sous/MAT-A", "207"), QString("Mur A"));
        QStandardItem* synchronised = item_at(bench.model(), "Autres/MAT-A");
        QCOMPARE(synchronised->parent()->child(synchronised->row(), col_cat_desc)->text(), QString("Mur A"));
        QCOMPARE(value_at(bench.model(), "Murs/MUR-01", "202"), QString("m²"));  // another code: untouched
        QVERIFY(bench.catalog.change_made());
        QCOMPARE(bench.catalog.undo_list.action_get_list().size(), records + 1);
        const QStringList after = tree_lines(bench.model()->invisibleRootItem());

        QVERIFY(bench.catalog.history_pressed(bench.catalog.undo_list.action_get_list().last(), true));
        QCOMPARE(tree_lines(bench.model()->invisibleRootItem()), before);
        QVERIFY(bench.catalog.history_pressed(bench.catalog.redo_list.action_get_list().last(), false));
        QCOMPARE(tree_lines(bench.model()->invisibleRootItem()), after);

        // A second run that changes nothing adds no undo action.
        boxes.answer(MessageButton::Ok);
        bench.tab->library_synchro_started(true, {}, {"202", "207"}, {}, false);
        QCOMPARE(boxes.calls().last().message, QString("Aucun élément a été synchronisé."));
        QCOMPARE(bench.catalog.undo_list.action_get_list().size(), records + 1);
    }

    // Creation of missing attributes, and an undo whose item was deleted
    // meanwhile: nothing is applied and the user is told.
    void synchroUndoAfterDelete()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        bench.library_select({"Bibliothèque/MAT-A"});
        bench.tab->get_attributes_selection();
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);
        bench.tab->library_synchro_started(true, {}, {"2004", "202"}, {}, true);
        QCOMPARE(value_at(bench.model(), "Autres/MAT-A", "2004"), QString("REF-A"));
        QCOMPARE(value_at(bench.model(), "Autres/Sous/MAT-A", "2004"), QString("REF-A"));
        const QStringList synchronised = tree_lines(bench.model()->invisibleRootItem());

        // The deeper material goes without an undo record.
        QStandardItem* below = item_at(bench.model(), "Autres/Sous");
        qDeleteAll(below->takeRow(item_at(bench.model(), "Autres/Sous/MAT-A")->row()));
        const QStringList trimmed = tree_lines(bench.model()->invisibleRootItem());
        QVERIFY(trimmed != synchronised);

        boxes.answer(MessageButton::Ok);
        QVERIFY(!bench.catalog.history_pressed(bench.catalog.undo_list.action_get_list().last(), true));
        QCOMPARE(boxes.calls().size(), 2);
        QVERIFY(boxes.calls().last().message.contains("La synchronisation n'a pas été annulée."));
        QCOMPARE(tree_lines(bench.model()->invisibleRootItem()), trimmed);
        QCOMPARE(value_at(bench.model(), "Autres/MAT-A", "2004"), QString("REF-A"));
    }

    // The dialog: numbers of a group stand for the whole group; the choice
    // carries over between the two lists; what is stored at close.
    void synchroGroups_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("run");
        QTest::newRow("layer") << QStringList{"349"} << QStringList{"141", "349", "346", "345", "347"};
        QTest::newRow("filling") << QStringList{"111"} << QStringList{"118", "111", "252", "336"};
        QTest::newRow("room") << QStringList{"232"} << QStringList{"231", "235", "232", "266", "233", "264"};
        QTest::newRow("two members, one group") << QStringList{"202", "346", "141"}
                                                << QStringList{"202", "141", "349", "346", "345", "347"};
    }
    void synchroGroups()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, run);
        QCOMPARE(LibrarySynchro::expand_groups(chosen, "2025"), run);
    }

    void synchroDialog()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        settings_save(library_synchro_config_file, LibrarySynchro::default_record());
        LibrarySynchro* dialog = bench.tab->widget_synchro;
        // Nothing selected in the library: all items only, 207 chosen under each type.
        bench.tab->library_synchro_clicked();
        QVERIFY(dialog->isVisible());
        QVERIFY(!ui_of(dialog)->synchro_select->isEnabled());
        QVERIFY(ui_of(dialog)->synchro_all->isChecked());
        LibrarySynchro::Record chosen = dialog->synchro_save_selections();
        QCOMPARE(chosen.dump(), std::string(R"({"folders_list":["207"],"materials_list":["207"],"components_list":["207"]})"));
        // The folder type offers 207 alone.
        QCOMPARE(dialog->synchro_model->item(0)->rowCount(), 1);

        QSignalSpy runs(dialog, &LibrarySynchro::library_synchro_siganl);
        ui_of(dialog)->synchro_creation->setChecked(false);
        dialog->synchro_tree_clicked(dialog->synchro_model->item(0)->index());
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);
        dialog->synchro_action();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().at(0).toBool(), false);
        QCOMPARE(runs.first().at(1).toStringList(), QStringList{"207"});
        QCOMPARE(runs.first().at(2).toStringList(), QStringList{"207"});
        QCOMPARE(runs.first().at(4).toBool(), false);
        // The close stored the choice and the settings.
        QCOMPARE(settings_read(library_synchro_config_file)["folders_list"].dump(), std::string(R"(["207"])"));
        QCOMPARE(settings_read(library_synchro_setting_file)["creation"].get<bool>(), false);
        // The run over all items: both catalog materials MAT-A take the library's 207.
        QCOMPARE(boxes.calls().size(), 1);
        QCOMPARE(boxes.calls().first().message, QString("2 éléments ont été actualisés."));
        QCOMPARE(value_at(bench.model(), "Autres/Sous/MAT-A", "207"), QString("Mur A"));

        // Closing with nothing selected stores three empty lists.
        bench.tab->library_synchro_clicked();
        ui_of(dialog)->synchro_tree->selectionModel()->clearSelection();
        dialog->close();
        QCOMPARE(settings_read(library_synchro_config_file).dump(),
                 std::string(R"({"folders_list":[],"materials_list":[],"components_list":[]})"));
    }

    // Selection files: a valid record selects what the tree offers; a record
    // without a list changes nothing.
    void synchroSelectionFiles()
    {
        Bench bench(m_tectora.get(), bdd_type_xml, catalog_library_path());
        settings_save(library_synchro_config_file, LibrarySynchro::default_record());
        LibrarySynchro* dialog = bench.tab->widget_synchro;
        bench.library_select({"Bibliothèque/MAT-A"});
        bench.tab->library_synchro_clicked();
        QVERIFY(ui_of(dialog)->synchro_select->isChecked());
        const QString file = m_folder + "choix.ini";
        QVERIFY(write_file(file, R"({"folders_list": [], "materials_list": ["202", "9999", 141], "components_list": ["202"]})"));
        {
            testsupport::ScriptedFileDialogs dialogs;
            dialogs.answer(file);
            dialog->synchro_import_clicked();
        }
        QCOMPARE(dialog->synchro_save_selections().dump(),
                 std::string(R"({"folders_list":[],"materials_list":["202"],"components_list":["202"]})"));
        QVERIFY(write_file(file, R"({"folders_list": [], "materials_list": ["207"]})"));
        {
            testsupport::ScriptedFileDialogs dialogs;
            dialogs.answer(file);
            dialog->synchro_import_clicked();
        }
        QCOMPARE(dialog->synchro_save_selections()["materials_list"].dump(), std::string(R"(["202"])"));
        // Written back as the settings store writes JSON.
        const QString out = m_folder + "sortie.ini";
        {
            testsupport::ScriptedFileDialogs dialogs;
            dialogs.answer(out);
            dialog->synchro_export_clicked();
        }
        QCOMPARE(json_of(out)["components_list"].dump(), std::string(R"(["202"])"));
        dialog->close();
    }

private:
    static nlohmann::ordered_json json_of(const QString& path)
    {
        return nlohmann::ordered_json::parse(testsupport::read_file(path).toStdString());
    }
};

QTEST_MAIN(TestLibraryTab)
#include "test_library_tab.moc"
