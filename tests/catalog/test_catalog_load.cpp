// The catalog reader: a golden catalog read and written back byte for byte,
// every attribute kind and group through a 2023 and a 2025 host, links with
// their block and a missing material, duplicates, the date node, the display
// file, what is skipped and reported, a damaged file, library loads, and the
// shared catalog helpers.
#include "catalog/catalog_load.h"
#include "catalog/catalog_save.h"
#include "catalog/creation.h"
#include "catalog_host.h"
#include "catalog_rows.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas_resources.h"
#include "platform/file_stamp.h"
#include "platform/log.h"
#include "support/file_modes.h"
#include "support/hostile_inputs.h"
#include "support/listed_lines.h"
#include "support/memory_limit.h"
#include "support/scripted_messages.h"
#include "support/unusual_files.h"
#include "support/test_env.h"

#include <QDirIterator>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace catalogtest;
using testsupport::read_file;
using testsupport::write_file;

namespace {

// What one run of the reader left for its caller to take.
struct Loaded {
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    QStandardItemModel* model = nullptr;
    QList<QStandardItem*> expanded;
    QList<QStandardItem*> selected;
    QStringList numbers;
    QStringList errors;
    // What the run reported: "model" when it ended its model's reset once,
    // "errors" and "numbers" when it left reading errors or undefined numbers.
    QStringList reported;
    Notices notices;
    bool catalog_read = false;
    qint64 display_entries_examined = 0;
};

std::unique_ptr<Loaded> load(TectoraDatas* tectora, const QString& path, bool open_catalog = true)
{
    auto loaded = std::make_unique<Loaded>();
    Loaded* result = loaded.get();
    if (open_catalog) {
        material_list.clear();
        material_upper_list.clear();
        link_list.clear();
        material_with_link_list.clear();
    }
    CatalogLoad loader(tectora, path, "Titre");
    if (open_catalog)
        loader.use_shared_name_lists();
    QSignalSpy reset(loader.cat_model.data(), &QAbstractItemModel::modelReset);
    loader.run();
    // Taken as the catalog controller and the library take it.
    result->model = loader.cat_model;
    result->model->setParent(result->owner.get());
    result->expanded = loader.expanded_list;
    result->selected = loader.selected_list;
    result->numbers = loader.number_error_list;
    result->errors = loader.errors_list;
    if (reset.count() == 1)
        result->reported << "model";
    if (!loader.errors_list.isEmpty())
        result->reported << "errors";
    if (!loader.number_error_list.isEmpty())
        result->reported << "numbers";
    loaded->catalog_read = loader.catalog_read;
    loaded->notices = loader.notices;
    loaded->display_entries_examined = loader.display_entries_examined;
    return loaded;
}

// The row of the given texts from the root down, or null.
QStandardItem* item_at(const QStandardItemModel* model, const QStringList& texts)
{
    QStandardItem* item = model->invisibleRootItem();
    for (const QString& text : texts) {
        QStandardItem* found = nullptr;
        for (int row = 0; row < item->rowCount() && !found; ++row) {
            QStandardItem* child = item->child(row);
            if (child && child->data(user_data_type).toString() != attribute_code && child->text() == text)
                found = child;
        }
        if (!found)
            return nullptr;
        item = found;
    }
    return item;
}

MyQstandardItem* element(const QStandardItemModel* model, const QStringList& texts)
{
    return dynamic_cast<MyQstandardItem*>(item_at(model, texts));
}

QStringList texts(const QList<QStandardItem*>& items)
{
    QStringList result;
    for (const QStandardItem* item : items)
        result.append(item->text());
    return result;
}

// The top-level rows' texts.
QStringList top_level(const QStandardItemModel* model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->item(row)->text());
    return result;
}

// The first element of that tag and name below element, depth first; null when none.
xmlNodePtr element_named(const xmlNode* element, const QByteArray& tag, const QString& name)
{
    for (xmlNodePtr child : xml_children(element)) {
        if (tag == reinterpret_cast<const char*>(child->name) && xml_attribute(child, "name") == name)
            return child;
        if (xmlNodePtr found = element_named(child, tag, name))
            return found;
    }
    return nullptr;
}

// number=value of the written attributes of an element (Group or Position) named so.
QStringList written(const QByteArray& bytes, const QString& tag, const QString& name)
{
    QStringList result;
    const XmlDocument doc = XmlDocument::parse(bytes, "written");
    const xmlNodePtr found = element_named(doc.root(), tag.toUtf8(), name);
    if (!found)
        return result;
    for (xmlNodePtr definition : xml_children(found)) {
        for (xmlNodePtr attribute : xml_children(definition, "Attribute"))
            result.append(xml_attribute(attribute, "id") + "=" + xml_attribute(attribute, "value"));
    }
    return result;
}

QModelIndexList indexes(const QList<QStandardItem*>& items)
{
    QModelIndexList result;
    for (QStandardItem* item : items)
        result.append(item->index());
    return result;
}

}  // namespace

class TestCatalogLoad : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_2025;
    std::unique_ptr<TectoraDatas> m_2023;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;

    // A fixture copied as "<folder><name>.xml", with its display file when given.
    QString place(const QString& fixture, const QString& name, const QByteArray& display = QByteArray())
    {
        const QString path = m_folder + name + ".xml";
        write_file(path, read_file(testsupport::fixtures_folder() + "catalog/" + fixture));
        if (!display.isNull())
            write_file(m_folder + "TQE_settings/" + name + "_display.xml", display);
        return path;
    }

    std::unique_ptr<CatalogSave> save(TectoraDatas* tectora, const Loaded& loaded, const QString& path)
    {
        const QString name = QFileInfo(path).completeBaseName();
        return std::make_unique<CatalogSave>(loaded.model, indexes(loaded.selected), indexes(loaded.expanded),
                                             tectora, path, m_folder + "TQE_settings/" + name + "_display.xml");
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<SampleHome>(false);
        platform::set_clock([] { return fixed_date(); });
        m_2023 = sample_host("2023");
        m_2025 = sample_host("2025");
        QVERIFY(m_2023 && m_2025);
    }
    void cleanupTestCase()
    {
        m_2023.reset();
        m_2025.reset();
        platform::set_clock({});
        m_home.reset();
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + "/";
    }
    void cleanup() { m_dir.reset(); }

    // Memory that runs out while a catalog is read, in the preload or in
    // the run that builds its tree, makes a failed read with the reason,
    // never the end of the program. First of the tests: the memory others
    // freed would be the child's to take beyond its limit.
    void out_of_memory_is_a_failed_read_data()
    {
        QTest::addColumn<bool>("preload");
        QTest::addColumn<int>("materials");
        QTest::addColumn<qint64>("extra");
        QTest::newRow("preload") << true << 200000 << (qint64(4) << 20);
        QTest::newRow("tree") << false << 40000 << (qint64(24) << 20);
    }
    void out_of_memory_is_a_failed_read()
    {
        if (!testsupport::memory_limit_usable())
            QSKIP("the address sanitizer takes more address space than the limit leaves");
        QFETCH(bool, preload);
        QFETCH(int, materials);
        QFETCH(qint64, extra);
        // Written as it is made: what the test holds adds to what the child may use.
        const QString path = m_folder + "Grand.xml";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testsupport::catalog_head() + "<Node name=\"F\">\n");
        for (int i = 0; i < materials; ++i)
            file.write(testsupport::catalog_material("M" + QByteArray::number(i)));
        file.write("</Node>\n" + testsupport::catalog_tail());
        file.close();
        TectoraDatas* host = m_2025.get();
        const int code = testsupport::run_with_memory_limit(extra, [&] {
            CatalogLoad loader(host, path, "Titre");
            loader.use_shared_name_lists();
            if (preload ? loader.preload() : (loader.run(), loader.catalog_read))
                return 1;
            // Failed with its reason, the tree given back.
            return !loader.errors_list.isEmpty() && loader.cat_model->rowCount() == 0 ? 0 : 2;
        });
        QCOMPARE(code, 0);
    }


    void golden_read_and_written_back()
    {
        const QByteArray golden = read_file(testsupport::fixtures_folder() + "catalog/golden.xml");
        const QByteArray golden_display = read_file(testsupport::fixtures_folder() + "catalog/golden_display.xml");
        const QString path = place("golden.xml", "Golden", golden_display);
        const auto loaded = load(m_2025.get(), path);
        QCOMPARE(loaded->reported, (QStringList{"model", "numbers"}));
        QVERIFY(loaded->catalog_read);
        QCOMPARE(loaded->numbers, QStringList{"19999"});
        QCOMPARE(loaded->model->horizontalHeaderItem(0)->text(), QString("Titre"));
        QCOMPARE(loaded->model->invisibleRootItem()->data(user_data_type).toString(), folder_code);

        MyQstandardItem* wall = element(loaded->model, {"Murs", "MUR-01"});
        QVERIFY(wall);
        QCOMPARE(wall->get_attribute_numbers_list(),
                 (QStringList{"207", "110", "120", "202", "209", "118", "111", "252", "336", "141", "349", "346",
                              "345", "347", "267", "505", "508", "512", "2001", "2010", "2020", "19999"}));
        QCOMPARE(wall->get_attribute_value_by_number("2020").value(), QString("@229@*1.1"));
        QCOMPARE(m_2025->attributes_dict.value("19999").name, QString("Attribut inconnu (1)"));
        QCOMPARE(wall->get_attribute_line_by_number("19999").at(0)->data(user_unknown).toString(), QString("Unknown"));
        QCOMPARE(item_at(loaded->model, {"Murs"})->parent() ? 1 : 0, 0);
        // The carriage return of the folder's description is kept, and written back as its escape.
        QCOMPARE(loaded->model->item(0, col_cat_desc)->text(), QString("Murs & cloisons\r\nintérieurs"));
        QCOMPARE(element(loaded->model, {"Murs", "MUR-01", "FEN-01"})->get_description_cell()->text(),
                 QString("Fenêtre PVC"));

        QCOMPARE(static_cast<Material*>(item_at(loaded->model, {"Menuiseries", "Fenêtres", "FEN-01"}))
                     ->used_by_links_count,
                 1);
        QCOMPARE(texts(loaded->expanded), (QStringList{"Murs", "MUR-01"}));
        QCOMPARE(texts(loaded->selected), QStringList{"MUR-01"});
        QVERIFY(guids_unique(loaded->model));

        QVERIFY(save(m_2025.get(), *loaded, path)->result());
        QCOMPARE(QString::fromUtf8(read_file(path)), QString::fromUtf8(golden));
        QCOMPARE(QString::fromUtf8(read_file(m_folder + "TQE_settings/Golden_display.xml")),
                 QString::fromUtf8(golden_display));
        QCOMPARE(read_file(m_folder + "backup/Golden.xml"), golden);
    }

    // number, written under 2023, written under 2025 ("-": not written).
    void every_kind_round_trip_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("v2023");
        QTest::addColumn<QString>("v2025");
        const QList<QStringList> rows = {
            {"83", "K1", "K1"},
            {"207", "Tous les types", "Tous les types"},
            {"110", "", ""},
            {"120", "3", "3"},
            {"202", "m²", "m²"},
            {"209", "5", "5"},
            {"118", "2", "2"},
            {"111", "1", "1"},
            {"141", "2", "2"},
            {"349", "5", "5"},
            {"345", "1", "1"},
            {"231", "R", "R"},
            {"235", "SU", "SU"},
            {"232", "N", "N"},
            {"266", "1,000", "1.000"},
            {"233", "0", "0"},
            {"264", "1,000", "1.000"},
            {"13", "3", "3"},
            {"76", "@13@=1", "@13@=1"},
            {"81", "12,500", "12.500"},
            {"96", "@83@", "@83@"},
            {"267", "Obj_Wall(1)+Obj_Wall(2)", "Obj_Wall(1)+Obj_Wall(2)"},
            {"335", "Design\\Bois\\Chene.surf", "Design\\Bois\\Chene.surf"},
            {"339", "1", "1"},
            {"505", "14/03/2025", "14/03/2025"},
            {"506", "Béton du Rhône", "Béton du Rhône"},
            {"508", "1", "1"},
            {"512", "0.200", "0.200"},
            {"513", "2", "2"},
            {"684", "3", "3"},
            {"2001", "45,500", "45.500"},
            {"2002", "Point P", "Point P"},
            {"2003", "01/02/2025", "01/02/2025"},
            {"2010", "4", "4"},
            {"2020", "1", "1"},
            {"2021", "1", "1"},
            {"2030", "1", "1"},
            {"18313", "IFC-1", "IFC-1"},
            {"55010", "CCTP 1", "CCTP 1"},
        };
        for (const QStringList& row : rows)
            QTest::newRow(qPrintable(row.at(0))) << row.at(0) << row.at(1) << row.at(2);
    }
    void every_kind_round_trip()
    {
        QFETCH(QString, number);
        QFETCH(QString, v2023);
        QFETCH(QString, v2025);
        for (TectoraDatas* tectora : {m_2023.get(), m_2025.get()}) {
            const QString version = tectora->version_tectora_current;
            const QString path = place("every_kind.xml", "Types_" + version);
            const auto loaded = load(tectora, path);
            QVERIFY(loaded->errors.isEmpty());
            const auto writer = save(tectora, *loaded, path);
            QVERIFY(writer->result());
            const QByteArray first = writer->catalog_bytes;
            const QStringList attributes = written(first, "Group", "K1");
            const QString expected = number + "=" + (version == "2023" ? v2023 : v2025);
            QVERIFY2(attributes.contains(expected), qPrintable(version + ": " + attributes.join(" ")));

            // The written catalog reads back into the same file.
            const auto again = load(tectora, path);
            QVERIFY(again->errors.isEmpty());
            QCOMPARE(save(tectora, *again, path)->catalog_bytes, first);
        }
    }

    // The order of the written attributes and the members the layer supplies.
    void every_kind_layout()
    {
        const QString path = place("every_kind.xml", "Types");
        const auto loaded = load(m_2025.get(), path);
        const auto writer = save(m_2025.get(), *loaded, path);
        QStringList numbers;
        for (const QString& attribute : written(writer->catalog_bytes, "Group", "K1"))
            numbers.append(attribute.section('=', 0, 0));
        // 252 left at its "no colour" entry shows nothing and is not written.
        QCOMPARE(numbers, (QStringList{"83",  "207", "110", "120", "202", "209", "118", "111", "141",
                                       "349", "345", "231", "235", "232", "266", "233", "264", "13",  "76",
                                       "81",  "96",  "267", "335", "339", "505", "506", "508", "512", "513",
                                       "684", "2001", "2002", "2003", "2010", "2020", "2021", "2030", "18313",
                                       "55010"}));
        // A filling type without a list: no filling, said by 600; the stored
        // colour, which no list checks, is written back as it was read.
        QCOMPARE(written(writer->catalog_bytes, "Position", "K1.1"),
                 (QStringList{"83=K1.1", "118=4", "252=7", "600=0", "267=mt_wand(2)"}));
        MyQstandardItem* component = element(loaded->model, {"Types", "K1", "K1.1"});
        QCOMPARE(component->get_attribute_numbers_list(),
                 (QStringList{"207", "118", "111", "252", "336", "600", "267"}));
    }

    void formula_words_of_older_versions()
    {
        const QString path = place("every_kind.xml", "Types");
        m_2025->version_tectora_current = "2022";
        const auto loaded = load(m_2025.get(), path);
        m_2025->version_tectora_current = "2025";
        QCOMPARE(element(loaded->model, {"Types", "K1"})->get_attribute_value_by_number("267").value(),
                 QString("MT_Wand(1)+mt_wand(2)"));
    }

    void links_block_and_missing_material()
    {
        const QString path = place("links.xml", "Liens");
        const auto loaded = load(m_2025.get(), path);
        QCOMPARE(top_level(loaded->model), (QStringList{"Liens", "Lien"}));
        Material* missing = static_cast<Material*>(item_at(loaded->model, {"Lien", "X"}));
        QVERIFY(missing);
        QCOMPARE(missing->used_by_links_count, 2);
        QVERIFY(item_at(loaded->model, {"Lien", "X", "X1"}) && item_at(loaded->model, {"Lien", "X", "X2"}));
        // Entered in the name lists, so that no paste can take its title.
        QVERIFY(material_list.contains("X"));
        QVERIFY(material_upper_list.contains("X"));
        QCOMPARE(static_cast<Material*>(item_at(loaded->model, {"Liens", "A"}))->used_by_links_count, 1);
        QCOMPARE(element(loaded->model, {"Liens", "A", "B"})->get_description_cell()->text(), QString("Mur B"));
        // The description comes from the material whose code is the name, not
        // from another attribute holding that text; quotes of both kinds work.
        const QString quoted = "Mur \"H'\"";
        QCOMPARE(element(loaded->model, {"Liens", "C", quoted})->get_description_cell()->text(), QString("Cloison"));
        QCOMPARE(link_list, (QStringList{"B", "X", "A", "X", quoted}));
        QCOMPARE(material_with_link_list, (QStringList{"A", "A", "B", "C", "C"}));
        QStringList loops = loaded->errors;
        loops.sort();
        QCOMPARE(loops, (QStringList{"Liens : Boucle détéctée : A -> B -> A", "Liens : Boucle détéctée : B -> A -> B"}));
        QCOMPARE(loaded->reported, (QStringList{"model", "errors", "numbers"}));

        // Written back: the block lists what the tree holds, sorted, the
        // rebuilt material included.
        const auto writer = save(m_2025.get(), *loaded, path);
        const XmlDocument doc = XmlDocument::parse(writer->catalog_bytes, "written");
        QStringList defs;
        for (xmlNodePtr def : xml_children(xml_child(doc.root(), "Links")))
            defs.append(xml_attribute(def, "name"));
        // B lists A's component through its link to A; the loop back to B ends it.
        QCOMPARE(defs, (QStringList{"A", "B", "X"}));
    }

    // A chain of links as long as a catalog, in one folder or across a folder
    // each: each material links to the next, the last holds the only component. Read
    // without a loop reported, written with one LinkDef per linked material
    // holding that component, and read back the same.
    void long_chain_of_links_data()
    {
        QTest::addColumn<bool>("in_folder");
        QTest::newRow("a folder each") << false;
        QTest::newRow("in a folder") << true;
    }
    void long_chain_of_links()
    {
        QFETCH(bool, in_folder);
        const int count = 15000;
        QByteArray xml = "<?xml version='1.0' encoding='UTF-8'?>\n<TectoraCatalog Region=\"FR\" version=\"1.0\">\n";
        if (in_folder)
            xml += "<Node name=\"Chaîne\">\n";
        for (int i = 0; i < count; ++i) {
            const QByteArray name = "M" + QByteArray::number(i);
            if (!in_folder)
                xml += "<Node name=\"D" + QByteArray::number(i) + "\">";
            xml += "<Group name=\"" + name + "\"><GroupDef><Attribute id=\"83\" value=\"" + name
                   + "\"/></GroupDef>";
            if (i + 1 < count)
                xml += "<Link name=\"M" + QByteArray::number(i + 1) + "\"/>";
            else
                xml += "<Position name=\"C\"><PositionDef><Attribute id=\"83\" value=\"C\"/></PositionDef></Position>";
            xml += "</Group>";
            if (!in_folder)
                xml += "</Node>";
            xml += "\n";
        }
        if (in_folder)
            xml += "</Node>\n";
        xml += "</TectoraCatalog>\n";
        const QString path = m_folder + "Chaine.xml";
        QVERIFY(write_file(path, xml));

        const auto loaded = load(m_2025.get(), path);
        QVERIFY(loaded->catalog_read);
        QCOMPARE(loaded->errors, QStringList());
        QCOMPARE(link_list.size(), count - 1);

        const auto writer = save(m_2025.get(), *loaded, path);
        QVERIFY(writer->result());
        const XmlDocument doc = XmlDocument::parse(writer->catalog_bytes, "written");
        const QVector<xmlNodePtr> definitions = xml_children(xml_child(doc.root(), "Links"));
        QCOMPARE(definitions.size(), count - 1);
        for (xmlNodePtr definition : definitions) {
            const QVector<xmlNodePtr> positions = xml_children(definition);
            QCOMPARE(positions.size(), 1);
            QCOMPARE(xml_attribute(positions.first(), "name"), QString("C"));
        }

        const auto again = load(m_2025.get(), path);
        QCOMPARE(again->errors, QStringList());
        // The counts of links come from the written block.
        const QStringList last = in_folder ? QStringList{"Chaîne", "M" + QString::number(count - 1)}
                                           : QStringList{"D" + QString::number(count - 1),
                                                         "M" + QString::number(count - 1)};
        QCOMPARE(static_cast<Material*>(item_at(again->model, last))->used_by_links_count, 1);
        QCOMPARE(save(m_2025.get(), *again, path)->catalog_bytes, writer->catalog_bytes);
    }

    // Thousands of materials of one title: each takes the next free title, as
    // one at a time would, and the file is written back without renaming.
    void many_duplicate_titles()
    {
        const int count = 20000;
        QByteArray xml = "<?xml version='1.0' encoding='UTF-8'?>\n<TectoraCatalog Region=\"FR\" version=\"1.0\">\n"
                         "<Node name=\"F\">\n";
        xml += "<Group name=\"a - 2\"><GroupDef><Attribute id=\"83\" value=\"a - 2\"/></GroupDef></Group>\n";
        for (int i = 0; i < count; ++i)
            xml += "<Group name=\"A\"><GroupDef><Attribute id=\"83\" value=\"A\"/></GroupDef></Group>\n";
        xml += "<Group name=\"B7\"><GroupDef><Attribute id=\"83\" value=\"B7\"/></GroupDef></Group>\n"
               "<Group name=\"b7\"><GroupDef><Attribute id=\"83\" value=\"b7\"/></GroupDef></Group>\n"
               "</Node>\n</TectoraCatalog>\n";
        const QString path = m_folder + "Doublons.xml";
        QVERIFY(write_file(path, xml));

        const auto loaded = load(m_2025.get(), path);
        // The renames of one title are listed a few times, then counted.
        QCOMPARE(loaded->errors.size(), converter_error_lines_per_kind + 2);
        QCOMPARE(loaded->errors.first(), QString("Détection Doublons dans le dossier 'F' : 'A' -->  A - 1"));
        QCOMPARE(loaded->errors.at(1), QString("Détection Doublons dans le dossier 'F' : 'A' -->  A - 3"));
        QCOMPARE(loaded->errors.at(converter_error_lines_per_kind),
                 QString("%1 more lines of the same kind as the one above, not listed")
                     .arg(count - 1 - converter_error_lines_per_kind));
        QCOMPARE(loaded->errors.last(), QString("Détection Doublons dans le dossier 'F' : 'b7' -->  b8"));
        QVERIFY(material_upper_list.contains(QString("A - %1").arg(count)));
        QCOMPARE(material_upper_list.size(), count + 3);
        QCOMPARE(QSet<QString>(material_upper_list.cbegin(), material_upper_list.cend()).size(), count + 3);

        const auto writer = save(m_2025.get(), *loaded, path);
        QVERIFY(writer->result());
        QCOMPARE(writer->renamed_materials, QStringList());
    }

    void duplicates_date_node_and_display()
    {
        const QString icon = m_folder + "icons/brique.png";
        QVERIFY(write_file(icon, "png"));
        const QString fifo = m_folder + "icons/tube.png";
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QByteArray display = read_file(testsupport::fixtures_folder() + "catalog/display_display.xml");
        display.replace("ICON_PATH", icon.toUtf8()).replace("FIFO_PATH", fifo.toUtf8());
        const QString path = place("display.xml", "Affichage", display);
        m_2025->icon_list.clear();

        const auto loaded = load(m_2025.get(), path);
        QCOMPARE(top_level(loaded->model), (QStringList{"Lot", "Lot", "Lot", "Murs -- béton", "Ancien"}));
        QCOMPARE(loaded->model->item(3, col_cat_desc)->text(), QString("béton"));
        // Same-name folders take their entries in turn; the third has none.
        QCOMPARE(static_cast<Folder*>(loaded->model->item(0))->icon_path, icon);
        QCOMPARE(static_cast<Folder*>(loaded->model->item(1))->icon_path, folder_icon);  // not a regular file
        QCOMPARE(static_cast<Folder*>(loaded->model->item(2))->icon_path, folder_icon);
        QCOMPARE(m_2025->icon_list, (QStringList{icon, QString()}));
        QCOMPARE(loaded->model->item(2)->child(1)->text(), QString("A1"));

        // The duplicate: renamed, reported, selected and expanded.
        QVERIFY(item_at(loaded->model, {"Murs -- béton", "a2"}));
        QCOMPARE(loaded->errors,
                 QStringList{"Détection Doublons dans le dossier 'Murs -- béton' : 'a1' -->  a2"});
        QCOMPARE(material_upper_list, (QStringList{"A1", "A2", "M", "G"}));

        QCOMPARE(texts(loaded->expanded), (QStringList{"Lot", "a2", "M", "Ancien", "G"}));
        QCOMPARE(texts(loaded->selected), (QStringList{"Lot", "a2", "P", "A1", "A1"}));
        QCOMPARE(loaded->selected.at(3)->parent()->text(), QString("M"));
        QCOMPARE(loaded->selected.at(4)->parent()->text(), QString("G"));  // older tag "link"
    }

    // A folder's display entries are found by tag and name whether the folder
    // has a few materials or many; same-name entries are taken in turn, and
    // names out of ASCII match as well.
    void display_entries_of_few_and_many_data()
    {
        QTest::addColumn<int>("others");
        QTest::newRow("few") << 2;
        QTest::newRow("many") << 40;
    }
    void display_entries_of_few_and_many()
    {
        QFETCH(int, others);
        const auto material = [](const QByteArray& name, const QByteArrayList& components) {
            QByteArray xml = "<Group name=\"" + name + "\"><GroupDef><Attribute id=\"83\" value=\"" + name
                             + "\"/></GroupDef>";
            for (const QByteArray& component : components)
                xml += "<Position name=\"" + component + "\"><PositionDef><Attribute id=\"83\" value=\"" + component
                       + "\"/></PositionDef></Position>";
            return xml + "</Group>\n";
        };
        QByteArray xml = "<?xml version='1.0' encoding='UTF-8'?>\n<TectoraCatalog Region=\"FR\" version=\"1.0\">\n"
                         "<Node name=\"Lot\">\n";
        QByteArray display = "<?xml version='1.0' encoding='UTF-8'?>\n<Quillonet>\n<Node name=\"Lot\">\n";
        for (int at = 0; at < others; ++at) {
            const QByteArray name = "M" + QByteArray::number(at);
            xml += material(name, {name + ".1"});
            display += "<Group name=\"" + name + "\"/>\n";
        }
        xml += material("Mur béton", {"Enduit à la chaux"}) + material("Mur", {"C", "C"});
        // A Node of the material's name does not stand for it.
        display += "<Node name=\"Mur béton\" expanded=\"True\"/>\n"
                   "<Group name=\"Mur béton\" selected=\"True\"><Position name=\"Enduit à la chaux\" "
                   "selected=\"True\"/></Group>\n"
                   "<Group name=\"Mur\" deplier=\"True\"><Position name=\"C\"/><Position name=\"C\" "
                   "selected=\"True\"/></Group>\n"
                   "</Node>\n</Quillonet>\n";
        xml += "</Node>\n</TectoraCatalog>\n";
        const QString path = m_folder + "Entrees.xml";
        QVERIFY(write_file(path, xml));
        QVERIFY(write_file(m_folder + "TQE_settings/Entrees_display.xml", display));

        const auto loaded = load(m_2025.get(), path);
        QCOMPARE(loaded->model->item(0)->rowCount(), 1 + others + 2);
        QCOMPARE(texts(loaded->expanded), QStringList{"Mur"});
        QCOMPARE(texts(loaded->selected), (QStringList{"Mur béton", "Enduit à la chaux", "C"}));
        QCOMPARE(loaded->selected.at(2)->row(), 2);
    }

    // Thousands of sibling folders of one name, with as many display entries
    // of that name: each folder takes the next entry, those beyond the
    // entries take none, and the matching looks at each entry about once
    // (searching the taken ones again for every folder took minutes).
    void same_named_folders_take_entries_in_turn()
    {
        const int entries = 2000;
        const int folders = 2 * entries;
        QByteArray xml = testsupport::catalog_head();
        QByteArray display = "<?xml version='1.0' encoding='UTF-8'?>\n<Quillonet>\n";
        for (int at = 0; at < folders; ++at)
            xml += "<Node name=\"a\"/>\n";
        for (int at = 0; at < entries; ++at)
            display += at % 3 == 0 ? "<Node name=\"a\" expanded=\"True\"/>\n" : "<Node name=\"a\"/>\n";
        const QString path = m_folder + "Memes.xml";
        QVERIFY(write_file(path, xml + testsupport::catalog_tail()));
        QVERIFY(write_file(m_folder + "TQE_settings/Memes_display.xml", display + "</Quillonet>\n"));

        const auto loaded = load(m_2025.get(), path);
        QCOMPARE(loaded->model->rowCount(), folders);
        QCOMPARE(loaded->expanded.size(), (entries + 2) / 3);
        for (const QStandardItem* folder : loaded->expanded)
            QCOMPARE(folder->row() % 3, 0);
        QVERIFY(loaded->expanded.last()->row() < entries);
        QVERIFY2(loaded->display_entries_examined <= 4 * (folders + entries),
                 qPrintable(QString::number(loaded->display_entries_examined)));
    }

    // Comments are passed over with one line for them all, not one each.
    void comments_logged_once()
    {
        const QString path = m_folder + "Commentaires.xml";
        QVERIFY(testsupport::write_catalog_comments(path, 3000));
        QStringList logged;
        platform::set_log_observer([&logged](const QString& line) {
            if (line.startsWith("catalog_load -- "))
                logged.append(line);
        });
        const auto loaded = load(m_2025.get(), path);
        platform::set_log_observer({});
        QVERIFY(loaded->catalog_read);
        QCOMPARE(element(loaded->model, {"F"})->get_children_name(), (QStringList{"M1", "M2"}));
        QCOMPARE(logged.filter("comments").size(), 1);
        QCOMPARE(logged.filter("comments").first(),
                 QString("catalog_load -- CatalogLoad -- catalog_load -- 3000 comments or processing instructions "
                         "skipped"));
        QVERIFY(logged.filter("not an element").isEmpty());
    }

    // A loop of links through many materials: each of them still gets its
    // line, but a line names the first and last materials of the loop only,
    // not the whole loop once for each of them. Materials that only lead
    // into a loop add no line of their own.
    void long_loop_of_links_reported_in_short()
    {
        const int count = 40;
        const QString path = m_folder + "Boucle.xml";
        QVERIFY(testsupport::write_catalog_link_loop(path, count));
        const auto loaded = load(m_2025.get(), path);
        QVERIFY(loaded->catalog_read);
        QVERIFY(loaded->errors.size() <= count);
        // L0 holds a link to L1: the first line starts at L1 and follows holders.
        const QString prefix = "Liens : Boucle détéctée : ";
        QCOMPARE(loaded->errors.first(),
                 prefix + "L1 -> L0 -> L39 -> L38 -> L37 -> L36 -> L35 -> L34 -> … -> L8 -> L7 -> L6 -> L5 -> L4 -> L3 -> "
                          "L2 -> L1");
        QCOMPARE(loaded->errors.at(9),
                 prefix + "L10 -> L9 -> L8 -> L7 -> L6 -> L5 -> L4 -> L3 -> … -> L17 -> L16 -> L15 -> L14 -> L13 -> "
                          "L12 -> L11 -> L10");
        // One line for each material: a few of each form listed, the others counted.
        const testsupport::ListedLines listed = testsupport::listed_lines(loaded->errors);
        for (const QString& line : listed.shown)
            QCOMPARE(line.count(" -> "), link_loop_materials_shown);
        QCOMPARE(listed.total, count);

        // A chain of three materials leading into a loop of two.
        QByteArray xml = testsupport::catalog_head() + "<Node name=\"F\">\n";
        for (const auto& link : QList<QPair<QByteArray, QByteArray>>{{"C1", "C2"}, {"C2", "C3"}, {"C3", "A"},
                                                                      {"A", "B"}, {"B", "A"}})
            xml += testsupport::catalog_material(link.first, link.second);
        const QString chain = m_folder + "Chaine.xml";
        QVERIFY(write_file(chain, xml + "</Node>\n" + testsupport::catalog_tail()));
        QStringList errors = load(m_2025.get(), chain)->errors;
        errors.sort();
        QCOMPARE(errors, (QStringList{prefix + "A -> B -> A", prefix + "B -> A -> B"}));
    }

    // A catalog starting with a UTF-8 byte-order mark and declaring another
    // encoding is read as the mark says, never garbled.
    void byte_order_mark_over_declaration()
    {
        const QString path = m_folder + "Marque.xml";
        QVERIFY(write_file(path, "\xef\xbb\xbf<?xml version='1.0' encoding='windows-1252'?>\n"
                                 "<TectoraCatalog Region=\"FR\" version=\"1.0\">\n<Node name=\"F \xc3\xa9\">"
                                 + testsupport::catalog_material("M \xc3\xa9") + "</Node>\n</TectoraCatalog>\n"));
        const auto loaded = load(m_2025.get(), path);
        QVERIFY(loaded->catalog_read);
        QVERIFY(element(loaded->model, {"F é", "M é"}));
        QCOMPARE(element(loaded->model, {"F é", "M é"})->get_description_cell()->text(), QString("Ouvrage M é"));
    }

    // An element of more attributes than any catalog holds is refused before
    // the parser reads it (it took minutes), naming the element and its line.
    void crowded_element_refused()
    {
        const QString path = m_folder + "Attributs.xml";
        QVERIFY(testsupport::write_catalog_many_attributes(path, xml_max_attributes + 1));
        const auto loaded = load(m_2025.get(), path);
        QVERIFY(!loaded->catalog_read);
        QCOMPARE(loaded->model->rowCount(), 0);
        QCOMPARE(loaded->errors,
                 QStringList{QStringLiteral("run -- %1:4: document refusé : l'élément <Attribute> porte plus de %2 "
                                            "attributs")
                                 .arg(path)
                                 .arg(xml_max_attributes)});
    }

    // A value of the largest size a catalog holds is read and written back
    // unchanged; one byte more is refused before the parser holds it,
    // naming the element and its line, by the reader and by the preload; in
    // the display file it is refused alike, with a line, and the catalog
    // opens without it.
    void long_values_at_and_over_the_bound_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("catalog, at the bound") << "catalog" << qint64(catalog_value_max_bytes);
        QTest::newRow("catalog, one byte more") << "catalog" << qint64(catalog_value_max_bytes) + 1;
        QTest::newRow("display file, one byte more") << "display" << qint64(catalog_value_max_bytes) + 1;
    }
    void long_values_at_and_over_the_bound()
    {
        QFETCH(QString, where);
        QFETCH(qint64, bytes);
        const QString path = m_folder + "Long.xml";
        if (where == "catalog")
            QVERIFY(testsupport::write_catalog_long_value(path, bytes, "207"));
        else
            QVERIFY(testsupport::write_display_long_value(path, bytes));
        const QString refusal =
            QStringLiteral("document refusé : la valeur d'un attribut de l'élément <%1> fait plus de %2 octets")
                .arg(where == "catalog" ? "Attribute" : "Node")
                .arg(catalog_value_max_bytes);
        QStringList logged;
        platform::set_log_observer([&logged](const QString& line) {
            if (line.contains("document refusé"))
                logged.append(line);
        });
        CatalogLoad preloading(m_2025.get(), path, "Titre");
        const bool preloaded = preloading.preload();
        auto loaded = load(m_2025.get(), path);
        platform::set_log_observer({});
        if (where == "display") {
            QVERIFY(preloaded);
            QVERIFY(loaded->catalog_read);
            QVERIFY(element(loaded->model, {"F", "M1"}));
            QCOMPARE(logged, QStringList{"catalog_load -- CatalogLoad -- display_load -- error : " + m_folder
                                         + "TQE_settings/Long_display.xml:3: " + refusal});
            return;
        }
        if (bytes > catalog_value_max_bytes) {
            QVERIFY(!preloaded);
            QCOMPARE(preloading.errors_list.lines(), QStringList{"run -- " + path + ":6: " + refusal});
            QVERIFY(!loaded->catalog_read);
            QCOMPARE(loaded->errors, QStringList{"run -- " + path + ":6: " + refusal});
            return;
        }
        QVERIFY(preloaded);
        QVERIFY(loaded->catalog_read);
        const QByteArray file = read_file(path);
        const int start = file.indexOf("id=\"207\" value=\"", file.indexOf("\"M2\"")) + 16;
        const QByteArray value = file.mid(start, int(bytes));
        QCOMPARE(file.at(start + int(bytes)), '"');
        MyQstandardItem* material = element(loaded->model, {"F", "M2"});
        QVERIFY(material);
        QVERIFY(material->get_description_cell()->text() == QString::fromUtf8(value));
        const auto writer = save(m_2025.get(), *loaded, path);
        QVERIFY(writer->result());
        QVERIFY(writer->catalog_bytes.contains("id=\"207\" value=\"" + value + "\""));
    }

    // A document type's attribute default is read into every element that
    // lacks the attribute, and the copies count against one budget: within
    // it the default is a value like any; past it a catalog is refused
    // naming why, and a display file alike, with a line naming the display
    // file, the catalog opening without it (it stopped the catalog, whose
    // name the message gave, for want of memory). Each counts at what a
    // reader makes of it, so that empty or one-byte defaults count too
    // (250 empty ones on 400,000 elements took 3.2 GB, then opened).
    void attribute_defaults_within_a_budget_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("elements");
        QTest::addColumn<int>("defaults");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("catalog, within") << "catalog" << 10 << 1 << 1000000 << true;
        QTest::newRow("catalog, past the budget") << "catalog" << 40 << 1 << 1000000 << false;
        QTest::newRow("display file, past the budget") << "display" << 40 << 1 << 1000000 << false;
        QTest::newRow("catalog, empty defaults") << "catalog" << 2500 << 250 << 0 << false;
        QTest::newRow("catalog, one-byte defaults") << "catalog" << 2500 << 250 << 1 << false;
        QTest::newRow("display file, empty defaults") << "display" << 5000 << 250 << 0 << false;
    }
    void attribute_defaults_within_a_budget()
    {
        QFETCH(QString, form);
        QFETCH(int, elements);
        QFETCH(int, defaults);
        QFETCH(int, size);
        QFETCH(bool, read);
        const QString path = m_folder + "Defaut.xml";
        QVERIFY(testsupport::write_dtd_default(path, form, elements, size, defaults));
        const QString refusal = QStringLiteral("document refusé : les valeurs par défaut des attributs de son type de "
                                               "document dépassent %1 octets sur l'ensemble de ses éléments")
                                    .arg(xml_defaulted_max_bytes);
        QStringList logged;
        platform::set_log_observer([&logged](const QString& line) {
            if (line.contains("document refusé"))
                logged.append(line);
        });
        auto loaded = load(m_2025.get(), path);
        platform::set_log_observer({});
        if (form == "display") {
            QVERIFY(loaded->catalog_read);
            QVERIFY(loaded->errors.isEmpty());
            QVERIFY(element(loaded->model, {"F", "M" + QString::number(elements - 1)}));
            QCOMPARE(logged.size(), 1);
            QVERIFY2(logged.at(0).startsWith("catalog_load -- CatalogLoad -- display_load -- error : " + m_folder
                                             + "TQE_settings/Defaut_display.xml:"),
                     qPrintable(logged.at(0)));
            QVERIFY(logged.at(0).endsWith(refusal));
            return;
        }
        if (!read) {
            QVERIFY(!loaded->catalog_read);
            QCOMPARE(loaded->errors.size(), 1);
            QVERIFY2(loaded->errors.at(0).startsWith("run -- " + path + ":"), qPrintable(loaded->errors.at(0)));
            QVERIFY(loaded->errors.at(0).endsWith(refusal));
            return;
        }
        QVERIFY(loaded->catalog_read);
        MyQstandardItem* material = element(loaded->model, {"F", "M9"});
        QVERIFY(material);
        const QString description = material->get_description_cell()->text();
        QVERIFY(description.startsWith(QStringLiteral("Béton armé")));
        QCOMPARE(description.toUtf8().size(), size);
    }

    // The preload reads the file in pieces, never whole, and its stamp is
    // the hash of every byte read.
    void preload_stamps_every_byte()
    {
        const QString path = m_folder + "Stamp.xml";
        QVERIFY(testsupport::write_catalog_link_loop(path, 2000));
        CatalogLoad loader(m_2025.get(), path, "Titre");
        QVERIFY(loader.preload());
        const QByteArray bytes = read_file(path);
        QVERIFY(bytes.size() > 100000);
        QVERIFY(loader.read_stamp.hashed);
        QCOMPARE(loader.read_stamp.size, qint64(bytes.size()));
        QCOMPARE(loader.read_stamp.hash, platform::content_hash(bytes));
        QVERIFY(!platform::file_replaced_since(path, loader.read_stamp));
    }

    void skipped_elements_reported()
    {
        const QString path = place("skipped.xml", "Ignores");
        const auto loaded = load(m_2025.get(), path);
        QStringList errors = loaded->errors;
        errors.sort();
        QStringList expected = {
            "Dossier sans nom ignoré avec son contenu (ligne 3)",
            "Élément sans attribut ignoré : 'SansAttribut' (ligne 11)",
            "Attribut sans numéro ignoré dans 'M' (ligne 15)",
            "Attribut répété ignoré dans 'M' : 202 (ligne 17)",
            "Élément inconnu ou mal placé ignoré : <Comment> (ligne 19)",
            "Numéro d'attribut non valide ignoré dans 'M' : 12.5 (ligne 18)",
            "Élément inconnu ou mal placé ignoré : <Link> (ligne 25)",
            "Élément sans titre ignoré (ligne 27)",
            "Lien sans nom ignoré (ligne 32)",
            "Lien sans nom ignoré (ligne 33)",
            "Élément inconnu ou mal placé ignoré : <Etiquette> (ligne 35)",
        };
        expected.sort();
        QCOMPARE(errors, expected);
        QCOMPARE(loaded->numbers, QStringList{"12.5"});
        // An attribute without number costs that attribute only.
        MyQstandardItem* material = element(loaded->model, {"F", "M"});
        QVERIFY(material);
        QCOMPARE(material->get_attribute_value_by_number("202").value(), QString("m²"));
        QVERIFY(item_at(loaded->model, {"F", "M", "C"}));
        QCOMPARE(top_level(loaded->model), QStringList{"F"});
        // No link row was made of either nameless link.
        QVERIFY(link_list.isEmpty());
    }

    // Elements out of their place are left out with what they hold, each
    // reported with its line; nothing of theirs counts (links, titles).
    void misplaced_elements_left_out()
    {
        const QString path = place("misplaced.xml", "Deplaces");
        const auto loaded = load(m_2025.get(), path);
        QCOMPARE(loaded->errors, (QStringList{
                                     "Élément inconnu ou mal placé ignoré : <Group> (ligne 3)",
                                     "Élément inconnu ou mal placé ignoré : <Position> (ligne 9)",
                                     "Élément inconnu ou mal placé ignoré : <Link> (ligne 14)",
                                     "Élément inconnu ou mal placé ignoré : <Link> (ligne 16)",
                                     "Élément inconnu ou mal placé ignoré : <Position> (ligne 17)",
                                     "Élément inconnu ou mal placé ignoré : <Node> (ligne 26)",
                                     "Élément inconnu ou mal placé ignoré : <Group> (ligne 33)",
                                 }));
        QCOMPARE(top_level(loaded->model), QStringList{"F"});
        QStringList below_f;
        QStandardItem* folder = item_at(loaded->model, {"F"});
        for (int row = 0; row < folder->rowCount(); ++row) {
            QStandardItem* child = folder->child(row);
            if (child->type() == MyQstandardItem::AttributeType)
                continue;
            below_f.append(child->text());
            for (int inner = 0; inner < child->rowCount(); ++inner) {
                if (child->child(inner)->type() != MyQstandardItem::AttributeType)
                    below_f.append(child->text() + "/" + child->child(inner)->text());
            }
        }
        QCOMPARE(below_f, (QStringList{"F1", "F1/C", "F2", "F2/F1"}));
        QCOMPARE(link_list, QStringList{"F1"});
        QCOMPARE(material_list, (QStringList{"F1", "F2"}));

        // Written back, the file holds what the tree shows and reads without an error.
        QVERIFY(save(m_2025.get(), *loaded, path)->result());
        const auto again = load(m_2025.get(), path);
        QCOMPARE(again->errors, QStringList());
        QCOMPARE(material_list, (QStringList{"F1", "F2"}));
    }

    // Characters XML cannot hold are left out of what is written, the
    // element named for the user; what is written always reads back.
    void hostile_values_reopen_data()
    {
        QTest::addColumn<bool>("in_title");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("read_back");
        QTest::addColumn<bool>("changed");
        const QString pair = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("U+FFFE") << false << "a" + QString(QChar(0xFFFE)) + "b" << "ab" << true;
        QTest::newRow("U+FFFF") << false << "a" + QString(QChar(0xFFFF)) + "b" << "ab" << true;
        QTest::newRow("lone high surrogate") << false << "a" + QString(QChar(0xD83D)) + "b" << "ab" << true;
        QTest::newRow("lone low surrogate") << false << "a" + QString(QChar(0xDE00)) << "a" << true;
        QTest::newRow("reversed pair") << false << QString(QChar(0xDE00)) + QChar(0xD83D) + "b" << "b" << true;
        QTest::newRow("control characters") << false << "a" + QString(QChar(0x01)) + QChar(0x0B) + QChar(0x1F) + "b"
                                            << "ab" << true;
        QTest::newRow("NUL") << false << "a" + QString(QChar(0)) + "b" << "ab" << true;
        QTest::newRow("in a title") << true << "M" + QString(QChar(0xFFFF)) << "M" << true;
        QTest::newRow("pair, U+FFFD and DEL kept")
            << false << "a" + pair + QChar(0xFFFD) + QChar(0x7F) << "a" + pair + QChar(0xFFFD) + QChar(0x7F) << false;
        // Written escaped; an attribute row shows each line break as a blank.
        QTest::newRow("CR, LF and tab") << false << "a\r\nb\tc\rd\n" << "a b\tc d " << false;
        // The writer encodes long values in parts: a pair split by a part's end stays whole.
        QTest::newRow("pair across a part's end") << false << QString(65535, QLatin1Char('x')) + pair + "&\"<"
                                                 << QString(65535, QLatin1Char('x')) + pair + "&\"<" << false;
        QTest::newRow("11 MB value") << false << QString(11 * 1024 * 1024, QLatin1Char('x'))
                                     << QString(11 * 1024 * 1024, QLatin1Char('x')) << false;
    }
    void hostile_values_reopen()
    {
        QFETCH(bool, in_title);
        QFETCH(QString, value);
        QFETCH(QString, read_back);
        QFETCH(bool, changed);
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        Folder* folder = add_folder(model->invisibleRootItem(), "F");
        add_material(folder, in_title ? value : QString("M"), in_title ? QString("d") : value);
        add_material(folder, "N", "propre");
        const QString path = m_folder + "Hostile.xml";
        const auto writer = std::make_unique<CatalogSave>(model.get(), QModelIndexList(), QModelIndexList(),
                                                          m_2025.get(), path, m_folder + "TQE_settings/Hostile_display.xml");
        QVERIFY(writer->result());
        QCOMPARE(writer->changed_elements, changed ? QStringList{"M"} : QStringList());
        bool told = false;
        for (const Notice& notice : writer->problems)
            told = told || notice.details.toStringList() == QStringList{"M"};
        QCOMPARE(told, changed);

        const auto loaded = load(m_2025.get(), path);
        QVERIFY(loaded->catalog_read);
        QCOMPARE(loaded->errors, QStringList());
        MyQstandardItem* material = element(loaded->model, {"F", in_title ? read_back : QString("M")});
        QVERIFY(material);
        if (!in_title)
            QCOMPARE(material->get_attribute_value_by_number("207").value(), read_back);
        QVERIFY(element(loaded->model, {"F", "N"}));
    }

    // Folders nested beyond libxml2's default 256 levels are written and read
    // back; beyond the catalog's own bound the save fails and the previous
    // file stays, so that what is saved always opens.
    void deep_nesting_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("saved");
        QTest::newRow("300 folders") << 300 << true;
        QTest::newRow("990 folders") << 990 << true;
        QTest::newRow("1200 folders") << 1200 << false;
    }
    void deep_nesting()
    {
        QFETCH(int, depth);
        QFETCH(bool, saved);
        const QString path = m_folder + "Profond.xml";
        const QString display_path = m_folder + "TQE_settings/Profond_display.xml";
        {
            std::unique_ptr<QStandardItemModel> small(new_catalog_model());
            add_material(add_folder(small->invisibleRootItem(), "Avant"), "A");
            QVERIFY(CatalogSave(small.get(), {}, {}, m_2025.get(), path, display_path).result());
        }
        const QByteArray before = read_file(path);

        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        QStandardItem* parent = model->invisibleRootItem();
        for (int level = 0; level < depth; ++level)
            parent = add_folder(parent, "N" + QString::number(level));
        add_material(parent, "Fond");
        CatalogSave writer(model.get(), {}, {}, m_2025.get(), path, display_path);
        QCOMPARE(writer.result(), saved);
        if (!saved) {
            QVERIFY(!writer.catalog_written());
            QCOMPARE(writer.problems.size(), 1);
            QCOMPARE(writer.problems.first().level, Notice::Error);
            QVERIFY(writer.problems.first().details.toString().contains("imbriqués sur plus de 1000"));
            QCOMPARE(read_file(path), before);
            return;
        }
        const auto loaded = load(m_2025.get(), path);
        QVERIFY(loaded->catalog_read);
        QCOMPARE(loaded->errors, QStringList());
        QStandardItem* item = loaded->model->item(0);
        int levels = 1;
        while (item && item->text() != "Fond") {
            QStandardItem* next = nullptr;
            for (int row = 0; row < item->rowCount() && !next; ++row) {
                if (item->child(row)->type() != MyQstandardItem::AttributeType)
                    next = item->child(row);
            }
            item = next;
            levels += item && item->text() != "Fond" ? 1 : 0;
        }
        QVERIFY(item);
        QCOMPARE(levels, depth);
    }

    // A file nested deeper than the bound is refused with a clear error.
    void deep_file_refused()
    {
        QByteArray xml = "<TectoraCatalog Region=\"FR\">";
        for (int level = 0; level < 5000; ++level)
            xml += "<Node name=\"n\">";
        const QString path = m_folder + "Gouffre.xml";
        QVERIFY(write_file(path, xml));
        const auto loaded = load(m_2025.get(), path);
        QVERIFY(!loaded->catalog_read);
        QCOMPARE(loaded->errors.size(), 1);
        QVERIFY2(loaded->errors.first().contains("imbriqués sur plus de 1000 niveaux"), qPrintable(loaded->errors.first()));
    }

    // " -- " ends a folder's name only when a description follows it.
    void folder_title_separator_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::newRow("separator alone") << "Murs -- " << "";
        QTest::newRow("separator and text") << "Murs -- béton" << "";
        QTest::newRow("with a description") << "Murs" << "béton";
        QTest::newRow("separator and description") << "Murs -- " << "béton";
    }
    void folder_title_separator()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        add_material(add_folder(model->invisibleRootItem(), title, description), "M");
        const QString path = m_folder + "Titres.xml";
        QVERIFY(CatalogSave(model.get(), {}, {}, m_2025.get(), path, m_folder + "TQE_settings/Titres_display.xml")
                    .result());
        const auto loaded = load(m_2025.get(), path);
        QCOMPARE(top_level(loaded->model), QStringList{title});
        QCOMPARE(loaded->model->item(0, col_cat_desc)->text(), description);
    }

    // A unit stored in the catalog is shown and written back as stored, also
    // one the host's list lacks, never as another entry's text.
    void unit_round_trip_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ml, a user's unit") << "ml" << "ml";
        QTest::newRow("h, absent from the list") << "h" << "h";
        QTest::newRow("a standard unit") << "m³" << "m³";
        QTest::newRow("a spelling of a standard unit") << "m2" << "m²";
    }
    void unit_round_trip()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        Material* material = add_material(add_folder(model->invisibleRootItem(), "F"), "M");
        material->appendRow(attribute_row("202", stored));
        const QString path = m_folder + "Unites.xml";
        const QString display = m_folder + "TQE_settings/Unites_display.xml";
        QVERIFY(CatalogSave(model.get(), {}, {}, m_2025.get(), path, display).result());

        for (int round = 0; round < 2; ++round) {
            const auto loaded = load(m_2025.get(), path);
            QCOMPARE(loaded->errors, QStringList());
            MyQstandardItem* read = element(loaded->model, {"F", "M"});
            QCOMPARE(read->get_attribute_value_by_number("202").value(), shown);
            const QList<QStandardItem*> row = read->get_attribute_line_by_number("202");
            const QString index = row.at(col_cat_index)->text();
            bool listed = false;
            for (int entry = 0; entry < m_2025->model_units->rowCount(); ++entry) {
                listed = listed || (m_2025->model_units->item(entry, col_enum_index)->text() == index
                                    && m_2025->model_units->item(entry, col_enum_valeur)->text() == shown);
            }
            QVERIFY2(listed, qPrintable(index));
            const auto writer = save(m_2025.get(), *loaded, path);
            QVERIFY(writer->result());
            QVERIFY(written(writer->catalog_bytes, "Group", "M").contains("202=" + shown));
        }
    }

    void damaged_catalog_changes_nothing()
    {
        const QString path = place("damaged.xml", "Abime");
        const auto before = folder_snapshot(m_folder);
        const auto loaded = load(m_2025.get(), path);
        QCOMPARE(loaded->reported, (QStringList{"model", "errors"}));
        QCOMPARE(loaded->errors.size(), 1);
        QVERIFY2(loaded->errors.first().startsWith("run -- " + path + ":11: "), qPrintable(loaded->errors.first()));
        QCOMPARE(loaded->model->rowCount(), 0);
        QVERIFY(!loaded->catalog_read);
        QCOMPARE(loaded->model->horizontalHeaderItem(1)->text(), QString("Description"));
        QCOMPARE(folder_snapshot(m_folder), before);

        // A well-formed file that is no catalog.
        QVERIFY(write_file(m_folder + "Autre.xml", "<Quillonet><Node name=\"x\"/></Quillonet>"));
        const auto other = load(m_2025.get(), m_folder + "Autre.xml");
        QCOMPARE(other->model->rowCount(), 0);
        QCOMPARE(other->errors.size(), 1);
        QVERIFY(!QFileInfo::exists(m_folder + "TQE_settings"));
    }

    // A catalog or display file that declares entities is refused at once,
    // before any of them is fetched or expanded: nine entities, each ten of
    // the one before, used once in a value, would ask for gigabytes.
    void entity_declarations_refused_data()
    {
        QTest::addColumn<QByteArray>("dtd");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("refused");  // the entity named in the error
        QTest::addColumn<int>("line");

        QTest::newRow("external") << QByteArray("<!ENTITY ext SYSTEM \"file://FOLDER/secret.txt\">\n")
                                  << QByteArray("&ext;") << "ext" << 3;
        QByteArray laughs = "<!ENTITY l0 \"lol\">\n";
        for (int level = 1; level <= 9; ++level)
            laughs += QStringLiteral("<!ENTITY l%1 \"%2\">\n")
                          .arg(level)
                          .arg(QString("&l%1;").arg(level - 1).repeated(10))
                          .toUtf8();
        QTest::newRow("nine levels, each ten of the one before") << laughs << QByteArray("&l9;") << "l0" << 3;
        QTest::newRow("internal, after a predefined one")
            << QByteArray("<!ENTITY amp \"&#38;#38;\">\n<!ENTITY big \"BIGBIGBIG\">\n") << QByteArray("&big;")
            << "big" << 4;
    }
    void entity_declarations_refused()
    {
        QFETCH(QByteArray, dtd);
        QFETCH(QByteArray, value);
        QFETCH(QString, refused);
        QFETCH(int, line);
        QVERIFY(write_file(m_folder + "secret.txt", "SECRET"));
        const QByteArray head = "<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE TectoraCatalog [\n"
                                + QByteArray(dtd).replace("FOLDER/", m_folder.toUtf8()) + "]>\n";
        const QByteArray body = "<TectoraCatalog Region=\"FR\"><Node name=\"F\"><Group name=\"M\"><GroupDef>"
                                "<Attribute id=\"83\" value=\"M\"/><Attribute id=\"207\" value=\""
                                + value + "\"/></GroupDef></Group></Node></TectoraCatalog>\n";
        const QString path = m_folder + "Entites.xml";
        QVERIFY(write_file(path, head + body));
        const QString expected = QString("run -- %1:%2: document refusé : il déclare l'entité « %3 »")
                                     .arg(path)
                                     .arg(line)
                                     .arg(refused);

        const auto loaded = load(m_2025.get(), path);
        QVERIFY(!loaded->catalog_read);
        QCOMPARE(loaded->model->rowCount(), 0);
        QCOMPARE(loaded->errors.size(), 1);
        QVERIFY2(loaded->errors.first().startsWith(expected), qPrintable(loaded->errors.first()));
        QVERIFY(!loaded->errors.first().contains("SECRET"));

        CatalogLoad preloading(m_2025.get(), path, "Titre");
        QVERIFY(!preloading.preload());
        QCOMPARE(preloading.errors_list.size(), 1);
        QVERIFY(preloading.errors_list.first().startsWith(expected));

        // The same declarations in the display file: the catalog loads
        // without what the display file would have given.
        const QString plain = m_folder + "Plain.xml";
        QVERIFY(write_file(plain, "<?xml version='1.0' encoding='UTF-8'?>\n" + QByteArray(body).replace(value, "x")));
        QVERIFY(write_file(m_folder + "TQE_settings/Plain_display.xml",
                           head + "<Quillonet><Node name=\"F\" icon=\"" + value + "\" selected=\"True\"/></Quillonet>"));
        QVERIFY(!CatalogLoad::display_load("Plain", m_folder));
        const auto with_display = load(m_2025.get(), plain);
        QVERIFY(with_display->catalog_read);
        QCOMPARE(with_display->errors, QStringList());
        QVERIFY(element(with_display->model, {"F", "M"}));
        QVERIFY(with_display->selected.isEmpty());
    }

    // A library's catalog is only read: its display file is taken where it
    // stands, under its current or its older names, and nothing on disk
    // changes (no settings folder made, no older name changed).
    void library_display_read_in_place_data()
    {
        QTest::addColumn<QString>("display");  // below the folder; empty: none
        QTest::newRow("current name") << "TQE_settings/Lib_display.xml";
        QTest::newRow("older settings folder") << "Sauvegarde_affichage/affichage_Lib.xml";
        QTest::newRow("older name") << "TQE_settings/affichage_Lib.xml";
        QTest::newRow("current name in the older folder") << "Sauvegarde_affichage/Lib_display.xml";
        QTest::newRow("no settings folder") << "";
    }
    void library_display_read_in_place()
    {
        QFETCH(QString, display);
        const QString path = m_folder + "Lib.xml";
        QVERIFY(write_file(path, "<?xml version='1.0' encoding='UTF-8'?>\n<TectoraCatalog Region=\"FR\">"
                                 "<Node name=\"F\"><Group name=\"M\"><GroupDef><Attribute id=\"83\" value=\"M\"/>"
                                 "<Attribute id=\"207\" value=\"Mur\"/></GroupDef></Group></Node></TectoraCatalog>\n"));
        if (!display.isEmpty())
            QVERIFY(write_file(m_folder + display, "<?xml version='1.0' encoding='UTF-8'?>\n"
                                                   "<Quillonet><Node name=\"F\" selected=\"True\"/></Quillonet>\n"));
        const auto entries = [this]() {
            QStringList found;
            QDirIterator it(m_folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                found.append(it.next());
            found.sort();
            return found;
        };
        const QStringList before = entries();
        const QMap<QString, QByteArray> bytes = folder_snapshot(m_folder);

        const auto library = load(m_2025.get(), path, false);
        QVERIFY(element(library->model, {"F", "M"}));
        QCOMPARE(texts(library->selected), display.isEmpty() ? QStringList() : QStringList{"F"});
        QCOMPARE(entries(), before);
        QCOMPARE(folder_snapshot(m_folder), bytes);
    }

    // A library never changes how the open catalog treats attribute names in
    // formulas, and shows no message of the open catalog.
    void library_keeps_the_open_catalog_settings()
    {
        QByteArray english = read_file(testsupport::fixtures_folder() + "catalog/links.xml");
        english.replace("Region=\"FR\"", "Region=\"GB\"");
        QVERIFY(write_file(m_folder + "Anglais.xml", english));

        m_2025->formula_convert_name = true;
        m_2025->version_tectora_current = "2022";
        {
            testsupport::ScriptedMessages none;
            const QStringList materials = material_list;
            const auto library = load(m_2025.get(), m_folder + "Anglais.xml", false);
            QVERIFY(library->model->rowCount() > 0);
            QVERIFY(m_2025->formula_convert_name);
            QCOMPARE(material_list, materials);
        }
        {
            testsupport::ScriptedMessages messages;
            const auto open = load(m_2025.get(), m_folder + "Anglais.xml", true);
            QVERIFY(!m_2025->formula_convert_name);
            // Reported for the caller to show; the reader shows nothing.
            QVERIFY(messages.calls().isEmpty());
            QCOMPARE(open->notices.size(), 1);
            QCOMPARE(open->notices.at(0).level, Notice::Error);
            QVERIFY(open->notices.at(0).text.startsWith(
                "Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022\n"));
        }
        m_2025->version_tectora_current = "2025";
        m_2025->formula_convert_name = true;
    }

    // Every loader: a typed root and the header; the conversion flag empties
    // the factory's option cache; a source without rows still ends its
    // model's reset, with nothing else reported.
    void loader_contract()
    {
        struct Empty : ConvertTemplate {
            using ConvertTemplate::ConvertTemplate;
            void run() override
            {
                start_loading();
                end_loading();
            }
        };
        Creation& factory = install_creation(*m_2025);
        qDeleteAll(factory.attribute_line("1", "209"));
        QVERIFY(!factory.attributes_datas.isEmpty());
        {
            Empty keeps(m_2025.get(), "x", "Bibliothèque");
            QVERIFY(!factory.attributes_datas.isEmpty());
        }
        Empty loader(m_2025.get(), "x", "Bibliothèque", true);
        QVERIFY(factory.attributes_datas.isEmpty());
        QSignalSpy reset(loader.cat_model.data(), &QAbstractItemModel::modelReset);
        loader.run();
        QCOMPARE(reset.count(), 1);
        QVERIFY(loader.errors_list.isEmpty());
        QVERIFY(loader.number_error_list.isEmpty());
        QPointer<QStandardItemModel> handed = loader.cat_model;
        QVERIFY(handed);
        QCOMPARE(handed->rowCount(), 0);
        QCOMPARE(handed->horizontalHeaderItem(0)->text(), QString("Bibliothèque"));
        QCOMPARE(handed->invisibleRootItem()->data(user_data_type).toString(), folder_code);
    }

    void find_img_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("missing icon") << "icon_9999.png" << false;
        QTest::newRow("relative file") << "test_catalog_load.cpp" << false;
        QTest::newRow("folder") << "/tmp" << false;
        QTest::newRow("device") << "/dev/zero" << false;
    }
    void find_img()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QCOMPARE(!CatalogLoad::find_img(text).isEmpty(), found);
        QVERIFY(write_file(m_folder + "i.png", "png"));
        QCOMPARE(CatalogLoad::find_img(m_folder + "i.png"), m_folder + "i.png");
    }

    void name_rules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::newRow("ok") << "Murs 2025" << "Ok";
        QTest::newRow("empty") << "" << "Vous ne pouvez pas laisser le titre vide.";
        QTest::newRow("test") << "test" << "Ce titre est protégé.";
        QTest::newRow("Test") << "Test" << "Ok";
        QTest::newRow("CON") << "CON" << "CON fait parti des noms de fichiers interdits dans Windows";
        QTest::newRow("con") << "con" << "Ok";
        QTest::newRow("colon") << "a:b|c" << "le caractère ':' fait parti des caractères interdits dans Windows";
        QTest::newRow("27") << QString(27, 'a') << "Ok";
        QTest::newRow("28") << QString(28, 'a') << "Le nom de catalogue ne doit pas dépassé 27 caractères";
    }
    void name_rules()
    {
        QFETCH(QString, name);
        QFETCH(QString, answer);
        QCOMPARE(catalog_name_is_correct(name), answer);
    }

    // A value of an integer list (2010) that names none of its entries is
    // shown as the editors show such values and written back as it was read,
    // without a word, until the user changes it.
    void list_values_kept_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written_value");
        QTest::newRow("an entry") << "3" << "C25/30" << "3";
        QTest::newRow("a word") << "abc" << "Index non valide !" << "abc";
        QTest::newRow("a decimal") << "1,5" << "Index non valide !" << "1,5";
        QTest::newRow("markup characters") << "a<&\"b" << "Index non valide !" << "a<&\"b";
        // An index that names no entry is kept as written; one that names an
        // entry is that entry, written in its plain form.
        QTest::newRow("leading zeros") << "007" << "Index non valide !" << "007";
        QTest::newRow("an entry with a leading zero") << "03" << "C25/30" << "3";
        QTest::newRow("out of the list") << "999" << "Index non valide !" << "999";
        QTest::newRow("empty") << "" << "Index non valide !" << "";
    }
    void list_values_kept()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, written_value);
        const QByteArray escaped = stored.toHtmlEscaped().toUtf8();
        QVERIFY(write_file(m_folder + "Liste.xml", "<?xml version='1.0' encoding='UTF-8'?>\n<TectoraCatalog "
                                                   "Region=\"FR\"><Node name=\"F\"><Group name=\"M\"><GroupDef>"
                                                   "<Attribute id=\"83\" value=\"M\"/>"
                                                   "<Attribute id=\"2010\" value=\"" + escaped + "\"/>"
                                                   "<Attribute id=\"2001\" value=\"2.5\"/>"
                                                   "</GroupDef></Group></Node></TectoraCatalog>\n"));
        const auto loaded = load(m_2025.get(), m_folder + "Liste.xml");
        QCOMPARE(loaded->errors, QStringList());
        MyQstandardItem* material = element(loaded->model, {"F", "M"});
        QVERIFY(material);
        const QList<QStandardItem*> row = material->get_attribute_line_by_number("2010");
        QCOMPARE(row.size(), 3);
        QCOMPARE(row.at(col_cat_value)->text(), shown);

        const auto writer = save(m_2025.get(), *loaded, m_folder + "Liste.xml");
        QVERIFY(writer->result());
        QCOMPARE(writer->unsaved_attributes, QStringList());
        QCOMPARE(writer->problems.size(), 0);
        QCOMPARE(written(writer->catalog_bytes, "Group", "M"),
                 (QStringList{"83=M", "2001=2.500", "2010=" + written_value}));

        // Read and saved again, the file stays as it is.
        const auto again = load(m_2025.get(), m_folder + "Liste.xml");
        QCOMPARE(save(m_2025.get(), *again, m_folder + "Liste.xml")->catalog_bytes, writer->catalog_bytes);
    }

    // Filling and pen values that name no entry of their lists, among the
    // numbers left out of the file when empty: written back as they were read.
    void group_list_values_kept_data()
    {
        QTest::addColumn<QString>("stored");  // the group's attributes, "number=value"
        QTest::addColumn<QStringList>("written_values");

        QTest::newRow("filling out of its lists")
            << "118=1;111=999;252=abc;336=pas une image.png"
            << QStringList{"118=1", "111=999", "252=abc", "336=pas une image.png"};
        QTest::newRow("filling with leading zeros") << "118=1;111=0999;252=0999"
                                                    << QStringList{"118=1", "111=0999", "252=0999"};
        // No filling list to check them against: the members stay as read, 600 closes the group.
        QTest::newRow("filling of a kind outside its list")
            << "118=4;111=5;252=3;336=a.png" << QStringList{"118=4", "111=5", "252=3", "336=a.png", "600=0"};
        QTest::newRow("filling of a kind that is no number")
            << "118=abc;111=abc;252=0999;336=a.png"
            << QStringList{"118=abc", "111=abc", "252=0999", "336=a.png", "600=0"};
        QTest::newRow("filling without its kind")
            << "111=abc;252=1,5;336=a.png" << QStringList{"118=0", "111=abc", "252=1,5", "336=a.png", "600=0"};
        QTest::newRow("pen out of its list") << "141=0;349=0;346=abc;345=1;347=1"
                                             << QStringList{"141=0", "349=0", "346=abc", "345=1", "347=1"};
        QTest::newRow("empty members")
            << "118=1;111=;252=;336=" << QStringList{"118=1", "111=", "252=", "336="};
        QTest::newRow("empty pen") << "141=0;349=0;346=;345=1;347=1"
                                   << QStringList{"141=0", "349=0", "346=", "345=1", "347=1"};
        QTest::newRow("pen with leading zeros") << "141=0;349=0;346=0999;345=1;347=1"
                                                << QStringList{"141=0", "349=0", "346=0999", "345=1", "347=1"};
    }
    void group_list_values_kept()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, written_values);
        QByteArray body;
        for (const QString& pair : stored.split(';')) {
            const QStringList parts = pair.split('=');
            body += "<Attribute id=\"" + parts.at(0).toUtf8() + "\" value=\"" + parts.at(1).toHtmlEscaped().toUtf8()
                    + "\"/>";
        }
        QVERIFY(write_file(m_folder + "Groupes.xml", "<?xml version='1.0' encoding='UTF-8'?>\n<TectoraCatalog "
                                                     "Region=\"FR\"><Node name=\"F\"><Group name=\"M\"><GroupDef>"
                                                     "<Attribute id=\"83\" value=\"M\"/>"
                                                     + body + "</GroupDef></Group></Node></TectoraCatalog>\n"));
        const auto loaded = load(m_2025.get(), m_folder + "Groupes.xml");
        QCOMPARE(loaded->errors, QStringList());
        QVERIFY(element(loaded->model, {"F", "M"}));

        const auto writer = save(m_2025.get(), *loaded, m_folder + "Groupes.xml");
        QVERIFY(writer->result());
        QCOMPARE(writer->problems.size(), 0);
        QCOMPARE(written(writer->catalog_bytes, "Group", "M"), QStringList{"83=M"} + written_values);

        const auto again = load(m_2025.get(), m_folder + "Groupes.xml");
        QCOMPARE(save(m_2025.get(), *again, m_folder + "Groupes.xml")->catalog_bytes, writer->catalog_bytes);
    }

    // One element of thousands of attributes, in no order and with repeats:
    // its rows come out by number with the first value of each, the numbers
    // the host lacks are listed in the order met, and the save writes them
    // all back in row order.
    void many_attributes_on_one_element()
    {
        const auto host = sample_host("2025");
        QVERIFY(host);
        const int count = 3000;
        QByteArray body;
        QMap<int, QString> first_values;
        QStringList met;
        for (int at = 0; at < count + count / 3; ++at) {
            // Every number is met, most once, a third of them again later with another value.
            const int number = 100000 + (at < count ? (at * 7919) % count : (at * 13) % count);
            const QString value = QString("v%1-%2").arg(number).arg(at);
            if (!first_values.contains(number)) {
                first_values.insert(number, value);
                met.append(QString::number(number));
            }
            body += "<Attribute id=\"" + QByteArray::number(number) + "\" value=\"" + value.toUtf8() + "\"/>";
        }
        QVERIFY(write_file(m_folder + "Large.xml", "<?xml version='1.0' encoding='UTF-8'?>\n<TectoraCatalog "
                                                   "Region=\"FR\"><Node name=\"F\"><Group name=\"M\"><GroupDef>"
                                                   "<Attribute id=\"83\" value=\"M\"/>"
                                                   + body + "</GroupDef></Group></Node></TectoraCatalog>\n"));
        const auto loaded = load(host.get(), m_folder + "Large.xml");
        QCOMPARE(loaded->numbers, met);
        // One fault at a thousand places: a few listed, the others counted.
        QCOMPARE(loaded->errors.size(), converter_error_lines_per_kind + 1);
        QCOMPARE(loaded->errors.last(), QString("%1 more lines of the same kind as the one above, not listed")
                                            .arg(count / 3 - converter_error_lines_per_kind));
        MyQstandardItem* material = element(loaded->model, {"F", "M"});
        QVERIFY(material);
        QStringList numbers{"207"};
        QStringList expected{"83=M"};
        for (auto it = first_values.cbegin(); it != first_values.cend(); ++it) {
            numbers.append(QString::number(it.key()));
            expected.append(QString::number(it.key()) + "=" + it.value());
        }
        QCOMPARE(material->get_attribute_numbers_list(), numbers);
        QCOMPARE(material->get_attribute_value_by_number("100001").value(), first_values.value(100001));

        const auto writer = save(host.get(), *loaded, m_folder + "Large.xml");
        QVERIFY(writer->result());
        QCOMPARE(written(writer->catalog_bytes, "Group", "M"), expected);
    }

    // A description of 20 MB (half the value bound when that is less) is read
    // and written whole: views show only its start, the model holds it all.
    void long_value_read_and_written_whole()
    {
        const auto host = sample_host("2025");
        QVERIFY(host);
        const int bytes = std::min(20 << 20, catalog_value_max_bytes / 2);
        const QString path = m_folder + "Long.xml";
        QVERIFY(testsupport::write_catalog_long_description(path, bytes));
        const auto loaded = load(host.get(), path);
        QVERIFY(loaded->errors.isEmpty());
        MyQstandardItem* material = element(loaded->model, {"F", "LONG"});
        QVERIFY(material);
        const QString value = material->get_attribute_value_by_number("207").value_or(QString());
        QCOMPARE(value.size(), bytes);
        QVERIFY(value.endsWith(" FIN"));
        QCOMPARE(material->get_description_cell()->text(), value);

        const auto writer = save(host.get(), *loaded, m_folder + "Long 2.xml");
        QVERIFY(writer->result());
        QVERIFY(writer->catalog_bytes.contains("<Attribute id=\"207\" value=\"" + value.toUtf8() + "\""));
        const auto again = load(host.get(), m_folder + "Long 2.xml");
        MyQstandardItem* read_again = element(again->model, {"F", "LONG"});
        QVERIFY(read_again);
        QCOMPARE(read_again->get_attribute_value_by_number("207").value_or(QString()), value);
    }

    // A few thousand numbers no host defines, on one material: each row comes
    // with its value and the unknown mark, each number gets its definition,
    // all of them light (one shared empty list, no row in the attribute
    // table), and the writer gives every row back, the same bytes at each round.
    void unknown_numbers_read_and_written_back()
    {
        const auto host = sample_host("2025");
        QVERIFY(host);
        const int table_rows = host->attribute_model->rowCount();
        const int count = 3000;
        const QString path = m_folder + "Inconnus.xml";
        QVERIFY(testsupport::write_catalog_unknown_numbers(path, count));
        const auto loaded = load(host.get(), path);
        QCOMPARE(loaded->numbers.size(), count);
        MyQstandardItem* material = element(loaded->model, {"F", "M"});
        QVERIFY(material);
        QStringList numbers{"207"};
        QStringList expected{"83=M"};
        const QStandardItemModel* shared_list = host->attributes_dict.value("100000").enumeration.get();
        QVERIFY(shared_list && shared_list->rowCount() == 0);
        for (int i = 0; i < count; ++i) {
            const QString number = QString::number(100000 + i);
            const QList<QStandardItem*> line = material->get_attribute_line_by_number(number);
            QCOMPARE(line.size(), 3);
            QCOMPARE(line.at(col_cat_value)->text(), "v" + number);
            QCOMPARE(line.at(col_cat_value)->data(user_unknown).toString(), type_unknown);
            const AttributeDatas definition = host->attributes_dict.value(number);
            QVERIFY(definition.unknown);
            QCOMPARE(definition.name, QString("Attribut inconnu (%1)").arg(i + 1));
            QCOMPARE(definition.enumeration.get(), shared_list);
            numbers.append(number);
            expected.append(number + "=v" + number);
        }
        QCOMPARE(material->get_attribute_numbers_list(), numbers);
        QCOMPARE(host->attribute_model->rowCount(), table_rows);

        const auto writer = save(host.get(), *loaded, m_folder + "Inconnus 2.xml");
        QVERIFY(writer->result());
        QCOMPARE(written(writer->catalog_bytes, "Group", "M"), expected);
        const auto again = load(host.get(), m_folder + "Inconnus 2.xml");
        const auto second = save(host.get(), *again, m_folder + "Inconnus 3.xml");
        QVERIFY(second->result());
        QCOMPARE(second->catalog_bytes, writer->catalog_bytes);
    }

    // Past the bound of unknown numbers a read registers, the further ones are
    // left out, counted in the error lines; those before are read as ever.
    void unknown_numbers_past_the_bound_left_out()
    {
        const auto host = sample_host("2025");
        QVERIFY(host);
        const int more = 30;
        const QString path = m_folder + "Trop.xml";
        QVERIFY(testsupport::write_catalog_unknown_numbers(path, catalog_max_unknown_numbers + more));
        const auto loaded = load(host.get(), path);
        QVERIFY(loaded->catalog_read);
        QCOMPARE(loaded->numbers.size(), catalog_max_unknown_numbers);
        MyQstandardItem* material = element(loaded->model, {"F", "M"});
        QVERIFY(material);
        QCOMPARE(material->rowCount(), catalog_max_unknown_numbers + 1);
        const QString last = QString::number(100000 + catalog_max_unknown_numbers - 1);
        QCOMPARE(material->get_attribute_value_by_number(last).value_or(QString()), "v" + last);
        QVERIFY(!material->get_attribute_value_by_number(QString::number(100000 + catalog_max_unknown_numbers)));
        QCOMPARE(loaded->errors.size(), converter_error_lines_per_kind + 1);
        const QString first_left = QString::number(100000 + catalog_max_unknown_numbers);
        QCOMPARE(loaded->errors.first(),
                 QString("Attribut ignoré dans 'M' : numéro %1 inconnu, au-delà des %2 numéros inconnus qu'un "
                         "catalogue peut nommer (ligne %3)")
                     .arg(first_left)
                     .arg(catalog_max_unknown_numbers)
                     .arg(catalog_max_unknown_numbers + 4));
        QCOMPARE(loaded->errors.last(), QString("%1 more lines of the same kind as the one above, not listed")
                                            .arg(more - converter_error_lines_per_kind));
    }

    // What the check of "Ouvrir un catalogue" and the reader cannot hold is
    // refused at once: a pipe (its open would wait for ever), a folder, a
    // file beyond the reader's bound (refused from its size, nothing read).
    void check_and_reader_refuse_at_once_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("check");  // the check's message
        QTest::addColumn<QString>("read");   // the reader's error, after "run -- <path>: "
        QTest::newRow("named pipe") << "pipe"
                                    << "Le fichier ne peut pas être lu : pas un fichier ordinaire : un tube nommé"
                                    << "pas un fichier ordinaire : un tube nommé";
        QTest::newRow("folder") << "folder" << "Le fichier ne peut pas être lu : pas un fichier ordinaire : un dossier"
                                << "pas un fichier ordinaire : un dossier";
        QTest::newRow("2 GB") << "large"
                              << "Le fichier est trop volumineux pour être un catalogue : 2048 Mo (au plus 1024 Mo)."
                              << "le fichier est trop volumineux : 2147483648 octets, au plus 1073741824";
    }
    void check_and_reader_refuse_at_once()
    {
        QFETCH(QString, kind);
        QFETCH(QString, check);
        QFETCH(QString, read);
        const QString path = m_folder + "Refus.xml";
        if (kind == "large")
            QVERIFY(testsupport::make_sparse_file(path, qint64(1) << 31));
        else
            QVERIFY(testsupport::make_special_file(path, kind == "pipe" ? testsupport::SpecialFile::Pipe
                                                                        : testsupport::SpecialFile::Folder));
        Notice problem;
        QCOMPARE(verification_catalogue_correct(path, &problem), QString());
        QCOMPARE(problem.text, check);
        QCOMPARE(problem.level, Notice::Error);

        const auto loaded = load(m_2025.get(), path);
        QVERIFY(!loaded->catalog_read);
        QCOMPARE(loaded->model->rowCount(), 0);
        QCOMPARE(loaded->errors, QStringList{"run -- " + path + ": " + read});
    }

    // The check finds its marks in the bytes, wherever they fall, and in
    // the text of a UTF-16 file.
    void check_finds_the_marks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("result");
        const QByteArray catalog = "<TectoraCatalog><Node name=\"x\"><Group name=\"m\"><PositionDef></PositionDef>"
                                   "</Group></Node>"
                                   "</TectoraCatalog>";
        QTest::newRow("plain") << catalog << "XML";
        QTest::newRow("byte-order mark alone") << QByteArray("\xef\xbb\xbf") << "";
        // The marks straddle the end of the first megabyte read.
        for (int offset : {4, 10}) {
            const QByteArray padded = "<!--" + QByteArray(1024 * 1024 - offset - 4, ' ') + "-->" + catalog;
            QTest::newRow(qPrintable(QString("mark across the first megabyte, %1").arg(offset))) << padded << "XML";
        }
        QByteArray far = catalog;
        far.replace("<PositionDef>", "<!--" + QByteArray(3 * 1024 * 1024, ' ') + "--><PositionDef>");
        QTest::newRow("component after 3 MB") << far << "XML";
        QTest::newRow("no component") << QByteArray(catalog).replace("PositionDef", "GroupDef") << "XML_O";
        const QString text = QString::fromUtf8(catalog);
        QByteArray utf16("\xff\xfe");
        utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        QTest::newRow("UTF-16") << utf16 << "XML";
    }
    void check_finds_the_marks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, result);
        QVERIFY(write_file(m_folder + "Marques.xml", bytes));
        QCOMPARE(verification_catalogue_correct(m_folder + "Marques.xml"), result);
    }

    void shared_helpers()
    {
        const QDateTime afternoon(QDate(2025, 3, 4), QTime(15, 7, 9));
        QCOMPARE(catalog_xml_date("FR", afternoon), QString("04-03-2025 - 15:07:09"));
        QCOMPARE(catalog_xml_date("EN", afternoon), QString("03-04-2025 - 03:07:09 PM"));
        QCOMPARE(catalog_xml_date("DE", fixed_date()), QString("03-14-2025 - 09:05:00 AM"));
        QCOMPARE(catalog_xml_region("EN"), QString("GB"));
        QCOMPARE(catalog_xml_region("DE"), QString("DE"));
        QVERIFY(catalog_is_date_node_name(catalog_date_node_name("FR")));
        QVERIFY(!catalog_is_date_node_name("------------------- Murs"));

        QVERIFY(write_file(m_folder + "vide.xml", ""));
        QVERIFY(write_file(m_folder + "autre.xml", "<Quillonet/>"));
        Notice empty;
        Notice other;
        QCOMPARE(verification_catalogue_correct(m_folder + "vide.xml", &empty), QString());
        QCOMPARE(verification_catalogue_correct(m_folder + "autre.xml", &other), QString());
        QCOMPARE(empty.text, QString("Le fichier semble être vide, désolé"));
        QCOMPARE(other.text, QString("Le fichier ne semble pas être un Catalogue, désolé"));
        QCOMPARE(other.level, Notice::Error);
        // A file the user may not read is not reported as empty.
        {
            testsupport::FileModesBind modes;
            QVERIFY(write_file(m_folder + "ferme.xml", "<TectoraCatalog><PositionDef/></TectoraCatalog>"));
            QVERIFY(QFile::setPermissions(m_folder + "ferme.xml", QFileDevice::WriteOwner));
            QVERIFY2(!testsupport::can_read(m_folder + "ferme.xml"), "a file of mode 200 reads here");
            Notice closed;
            QCOMPARE(verification_catalogue_correct(m_folder + "ferme.xml", &closed), QString());
            QVERIFY2(closed.text.startsWith("Le fichier ne peut pas être lu : "), qPrintable(closed.text));
            QVERIFY(!closed.text.contains("vide"));
            QFile::setPermissions(m_folder + "ferme.xml", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        Notice none;
        QCOMPARE(verification_catalogue_correct(testsupport::fixtures_folder() + "catalog/golden.xml", &none),
                 QString("XML"));
        QVERIFY(none.text.isEmpty());
        QVERIFY(write_file(m_folder + "sans.xml", "<TectoraCatalog><Node name=\"x\"/></TectoraCatalog>"));
        QCOMPARE(verification_catalogue_correct(m_folder + "sans.xml"), QString("XML_O"));
    }
};

QTEST_MAIN(TestCatalogLoad)
#include "test_catalog_load.moc"
