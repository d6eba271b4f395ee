// The catalog writer: the bytes of a catalog and its display file, what is
// left out and what is reported, the links block, duplicate titles, folder
// icons, backups before an atomic write, failed writes, and the empty catalog.
#include "catalog/catalog_files.h"
#include "catalog/catalog_save.h"
#include "catalog/creation.h"
#include "catalog_host.h"
#include "catalog_rows.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_xml.h"
#include "platform/atomic_file.h"
#include "platform/reasons.h"
#include "support/access_lists.h"
#include "support/file_size_limit.h"
#include "support/ordinary_user.h"
#include "support/scripted_messages.h"
#include "support/test_env.h"
#include "support/xml_nodes.h"

#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace catalogtest;
using testsupport::FileSizeLimit;
using testsupport::read_file;
using testsupport::write_file;

namespace {

void add_row(QStandardItem* parent, const QString& number, const QString& value, const QString& index = "-1")
{
    parent->appendRow(attribute_row(number, value, index));
}

// The tree of the golden catalog, as the reader lays it out.
QStandardItemModel* golden_tree(QList<QStandardItem*>& expanded, QList<QStandardItem*>& selected)
{
    QStandardItemModel* model = new_catalog_model();
    QStandardItem* root = model->invisibleRootItem();

    Folder* murs = add_folder(root, "Murs", "Murs & cloisons\r\nintérieurs");
    Material* mur = add_material(murs, "MUR-01", "Mur \"béton\" 20 cm");
    add_row(mur, "110", "");
    add_row(mur, "120", "m²", "1");
    add_row(mur, "202", "m²");
    add_row(mur, "209", "Gros œuvre", "2");
    add_row(mur, "118", "1");
    add_row(mur, "111", "Hachure 3", "3");
    add_row(mur, "252", "Couleur 5", "5");
    add_row(mur, "336", "");
    add_row(mur, "141", "Murs porteurs", "3");
    add_row(mur, "349", "3");
    add_row(mur, "346", "0,25", "1");
    add_row(mur, "345", "Continu", "1");
    add_row(mur, "347", "Couleur 4", "4");
    add_row(mur, "267", "@229@*1.05");
    add_row(mur, "505", "14/03/2025");
    add_row(mur, "508", "1");
    add_row(mur, "512", "0.200", "2");
    add_row(mur, "2001", "45.500");
    add_row(mur, "2010", "C2", "2");
    add_row(mur, "2020", "@229@*1.1");
    add_row(mur, "19999", "inconnu");
    Component* beton = add_component(mur, "MUR-01.1", "Béton C25/30");
    add_row(beton, "120", "m²", "1");
    add_row(beton, "202", "m³");
    add_row(beton, "267", "@223@");
    add_link(mur, "FEN-01", "Fenêtre PVC");

    Folder* menuiseries = add_folder(root, "Menuiseries");
    Folder* fenetres = add_folder(menuiseries, "Fenêtres");
    Material* fenetre = add_material(fenetres, "FEN-01", "Fenêtre PVC", 1);
    add_row(fenetre, "202", "Qt");
    Component* chassis = add_component(fenetre, "FEN-01.1", "Châssis");
    add_row(chassis, "202", "Qt");
    add_row(chassis, "267", "1");

    expanded = {murs, mur};
    selected = {mur};
    return model;
}

QModelIndexList indexes(const QList<QStandardItem*>& items)
{
    QModelIndexList result;
    for (QStandardItem* item : items)
        result.append(item->index());
    return result;
}

// id -> value of the Attribute elements of the first GroupDef of material `name`.
QList<QPair<QString, QString>> written_attributes(const QByteArray& bytes, const QString& name)
{
    QList<QPair<QString, QString>> result;
    const XmlDocument doc = XmlDocument::parse(bytes, "written");
    std::function<void(xmlNodePtr)> walk = [&](xmlNodePtr node) {
        for (xmlNodePtr child : xml_children(node)) {
            if (testsupport::xml_name(child) == "Group" && xml_attribute(child, "name") == name) {
                for (xmlNodePtr attribute : xml_children(xml_child(child, "GroupDef"), "Attribute"))
                    result.append({xml_attribute(attribute, "id"), xml_attribute(attribute, "value")});
                return;
            }
            walk(child);
        }
    };
    walk(doc.root());
    return result;
}

}  // namespace

class TestCatalogSave : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;  // catalog folder, with a trailing "/"

    QString catalog() const { return m_folder + "Cat.xml"; }
    QString display() const { return m_folder + "TQE_settings/Cat_display.xml"; }

    std::unique_ptr<CatalogSave> save(QStandardItemModel* model, const QList<QStandardItem*>& selected = {},
                                      const QList<QStandardItem*>& expanded = {})
    {
        return std::make_unique<CatalogSave>(model, indexes(selected), indexes(expanded), m_tectora.get(), catalog(),
                                             display());
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<SampleHome>(false);
        platform::set_clock([] { return fixed_date(); });
        m_tectora = sample_host("2025");
        QVERIFY(m_tectora);
        QCOMPARE(m_tectora->langue, QString("FR"));
        m_tectora->tectora_attribute_add_unknown("19999");
    }
    void cleanupTestCase()
    {
        m_tectora.reset();
        platform::set_clock({});
        m_home.reset();
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + "/";
        material_upper_list.clear();
    }
    void cleanup() { m_dir.reset(); }

    // The row factory cuts every text to what the writer's read-back takes,
    // measured alike (as the bytes written: an ampersand as five), a folder's name
    // and description together since they share one XML attribute: the
    // catalog saves, and one character more would not.
    void texts_cut_to_what_the_writer_takes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a folder's name and description") << "folder";
        QTest::newRow("a material's description") << "description";
        QTest::newRow("an attribute value") << "value";
    }
    void texts_cut_to_what_the_writer_takes()
    {
        QFETCH(QString, text);
        Creation& creation = install_creation(*m_tectora);
        QStringList cut;
        creation.cut_report = [&cut](const QString& line) { cut.append(line); };
        const QString long_text(catalog_value_max_bytes / 5 + 100, QLatin1Char('&'));
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        const QList<QStandardItem*> folder =
            text == "folder" ? creation.folder_line(long_text, long_text) : creation.folder_line("F");
        model->invisibleRootItem()->appendRow(folder);
        QStandardItem* value = nullptr;
        if (text != "folder") {
            const QList<QStandardItem*> material = creation.material_line("M", text == "description" ? long_text : "");
            folder.first()->appendRow(material);
            if (text == "value") {
                const QList<QStandardItem*> row = creation.attribute_line(long_text, "19999");
                material.first()->appendRow(row);
                value = row.first();
            }
        }
        creation.cut_report = nullptr;
        QCOMPARE(cut.size(), text == "folder" ? 2 : 1);
        if (text == "folder") {
            const QString name = folder.first()->text();
            const QString description = folder.at(1)->text();
            // Each half filled to within one character (an ampersand: five bytes) of its share.
            const qint64 bytes = catalog_value_bytes(name + " -- " + description);
            QVERIFY(bytes <= catalog_value_max_bytes);
            QVERIFY(bytes > catalog_value_max_bytes - 2 * 5);
        }

        const auto writer = save(model.get());
        QVERIFY(writer->result());
        QVERIFY(writer->problems.isEmpty());
        if (value) {
            value->setText(value->text() + "&");
            const auto refused = save(model.get());
            QVERIFY(!refused->result());
            QCOMPARE(refused->problems.size(), 1);
            QVERIFY2(refused->problems.first().details.toString().contains(
                         QStringLiteral("la valeur d'un attribut de l'élément <Attribute> fait plus de %1 octets")
                             .arg(catalog_value_max_bytes)),
                     qPrintable(refused->problems.first().details.toString()));
        }
    }

    void golden_tree_written()
    {
        testsupport::ScriptedMessages messages;
        QList<QStandardItem*> expanded, selected;
        std::unique_ptr<QStandardItemModel> model(golden_tree(expanded, selected));
        const auto writer = save(model.get(), selected, expanded);
        QVERIFY(writer->result());
        QCOMPARE(QString::fromUtf8(read_file(catalog())),
                 QString::fromUtf8(read_file(testsupport::fixtures_folder() + "catalog/golden.xml")));
        QCOMPARE(QString::fromUtf8(read_file(display())),
                 QString::fromUtf8(read_file(testsupport::fixtures_folder() + "catalog/golden_display.xml")));
        QVERIFY(writer->unsaved_attributes.isEmpty());
        QVERIFY(writer->problems.isEmpty());
        QVERIFY(messages.calls().isEmpty());
    }

    // What one attribute row of a material becomes in the file; absent: "-".
    void attribute_rules_data()
    {
        QTest::addColumn<QStringList>("rows");  // "number|value|index" in row order
        QTest::addColumn<QStringList>("written");  // "number=value" after 83 and 207
        QTest::addColumn<int>("unsaved");

        const QStringList layer = {"141|Calque|2", "", "346|p|5", "345|l|6", "347|c|7"};
        const QList<QPair<QString, QStringList>> masks = {
            {"0", {"346=5", "345=6", "347=7"}}, {"1", {"345=6", "347=7"}}, {"2", {"346=5", "347=7"}},
            {"3", {"347=7"}},                   {"4", {"346=5", "345=6"}}, {"5", {"345=6"}},
            {"6", {"346=5"}},                   {"7", {}},                 {"x", {"346=5", "345=6", "347=7"}}};
        for (const auto& mask : masks) {
            QStringList rows = layer;
            rows[1] = "349|" + mask.first + "|-1";
            QTest::newRow(qPrintable("349=" + mask.first))
                << rows << (QStringList{"141=2", "349=" + mask.first} + mask.second) << 0;
        }
        QTest::newRow("empty values left out")
            << QStringList{"252||-1", "111||-1", "336||-1", "346||-1", "345||-1", "347||-1", "110||-1"}
            << QStringList{"110="} << 0;
        // The index as the cell holds it: "07" was read so and stays so.
        QTest::newRow("fixed list writes its index")
            << QStringList{"209|Gros œuvre|07", "2010|Index non valide !|0", "120|m²|12"}
            << QStringList{"209=07", "2010=0", "120=12"} << 0;
        // A stored value that is no index stays as it was read.
        QTest::newRow("index that is no number")
            << QStringList{"209|Index non valide !|abc", "684|Index non valide !|"} << QStringList{"209=abc", "684="}
            << 0;
        QTest::newRow("formulas")
            << QStringList{"267|@229@\n*1.05|-1", "2020|@229@*1.1|-1", "76|@13@=1\r\n|-1"}
            << QStringList{"267=@229@*1.05", "2020=1", "76=@13@=1"} << 0;
        QTest::newRow("no definition")
            << QStringList{"9998|lost|-1", "2001|1.500|-1"} << QStringList{"2001=1.500"} << 1;
        QTest::newRow("first of a number wins")
            << QStringList{"505|01/01/2025|-1", "505|02/02/2025|-1"} << QStringList{"505=01/01/2025"} << 0;
        // "#n": the cell holds the whole number n rather than a text, as a number editor may leave it.
        QTest::newRow("values that are no texts")
            << QStringList{"2001|#45|-1", "209|Gros œuvre|#7", "#202|m³|-1", "#349|#3|-1", "346|p|5", "347|c|7"}
            << QStringList{"2001=45", "209=7", "202=m³", "349=3", "347=7"} << 0;
    }
    void attribute_rules()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, written);
        QFETCH(int, unsaved);

        testsupport::ScriptedMessages messages;
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        Folder* folder = add_folder(model->invisibleRootItem(), "F");
        Material* material = add_material(folder, "M", "desc");
        for (const QString& row : rows) {
            const QStringList parts = row.split('|');
            add_row(material, parts.at(0), parts.at(1), parts.at(2));
            const int columns[] = {col_cat_number, col_cat_value, col_cat_index};
            for (int part = 0; part < 3; ++part) {
                if (parts.at(part).startsWith('#'))
                    material->child(material->rowCount() - 1, columns[part])
                        ->setData(parts.at(part).mid(1).toInt(), Qt::EditRole);
            }
        }
        const auto writer = save(model.get());
        QVERIFY(writer->result());
        QStringList actual;
        for (const auto& attribute : written_attributes(writer->catalog_bytes, "M"))
            actual.append(attribute.first + "=" + attribute.second);
        QCOMPARE(actual.mid(0, 2), (QStringList{"83=M", "207=desc"}));
        QCOMPARE(actual.mid(2), written);
        QCOMPARE(writer->unsaved_attributes.size(), unsaved);
        // Rows the host cannot take are reported for the user, not only logged;
        // the writer itself shows nothing.
        QVERIFY(messages.calls().isEmpty());
        QCOMPARE(writer->problems.size(), unsaved ? 1 : 0);
        if (unsaved) {
            QCOMPARE(writer->problems.at(0).level, Notice::Warning);
            QCOMPARE(writer->problems.at(0).details.toStringList(), writer->unsaved_attributes);
            QVERIFY(writer->unsaved_attributes.at(0).startsWith("M : "));
        }
    }

    // Links first, sorted; sub-links listed; a loop stops the filling; a
    // material without components and a missing material give no entry.
    void links_block()
    {
        testsupport::ScriptedMessages messages;
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        Folder* folder = add_folder(model->invisibleRootItem(), "F");
        Material* a = add_material(folder, "A");
        add_link(a, "C");
        add_link(a, "B");
        add_link(a, "Absent");
        Material* b = add_material(folder, "B");
        add_component(b, "B1");
        add_link(b, "C");
        add_component(b, "B2");
        Material* c = add_material(folder, "C");
        add_component(c, "C1");
        add_link(c, "B");  // B -> C -> B: a loop
        add_link(c, "E");
        add_material(folder, "E");  // no component
        add_link(add_material(folder, "D"), "E");

        const auto writer = save(model.get());
        QVERIFY(writer->result());
        const XmlDocument doc = XmlDocument::parse(writer->catalog_bytes, "written");
        const QVector<xmlNodePtr> children = xml_children(doc.root());
        QCOMPARE(testsupport::xml_name(children.at(0)), QString("Links"));
        QVERIFY(xml_attribute(children.at(1), "name").startsWith("------------------- "));
        QStringList defs;
        for (xmlNodePtr def : xml_children(children.at(0))) {
            QStringList positions;
            for (xmlNodePtr position : xml_children(def))
                positions.append(xml_attribute(position, "name"));
            defs.append(xml_attribute(def, "name") + ":" + positions.join(','));
        }
        // B: B1, then C's C1 until C's link back to B ends the filling.
        // C: C1, then B's B1 until B's link back to C ends it.
        QCOMPARE(defs, (QStringList{"B:B1,C1", "C:C1,B1"}));
    }

    // A loop of links through many materials: the chain of each of them is
    // listed up to a bound (around the whole loop for each, the block grew
    // with the square of the loop and the save ran out of memory), a short
    // loop and the chains that lead into no loop as before.
    void long_loop_listed_in_short()
    {
        testsupport::ScriptedMessages messages;
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        Folder* folder = add_folder(model->invisibleRootItem(), "F");
        const int count = 40;
        for (int at = 0; at < count; ++at) {
            Material* material = add_material(folder, QString("L%1").arg(at));
            add_component(material, QString("C%1").arg(at));
            add_link(material, QString("L%1").arg((at + 1) % count));
        }
        // Outside the loop, a chain of two that leads nowhere.
        Material* free = add_material(folder, "Libre");
        add_component(free, "Cl");
        add_link(free, "Fin");
        add_component(add_material(folder, "Fin"), "Cf");

        const auto writer = save(model.get());
        QVERIFY(writer->result());
        const XmlDocument doc = XmlDocument::parse(writer->catalog_bytes, "written");
        QVERIFY(doc);
        QMap<QString, QStringList> defs;
        for (xmlNodePtr def : xml_children(xml_child(doc.root(), "Links"))) {
            QStringList positions;
            for (xmlNodePtr position : xml_children(def))
                positions.append(xml_attribute(position, "name"));
            defs.insert(xml_attribute(def, "name"), positions);
        }
        QCOMPARE(defs.size(), count + 1);
        QStringList first;
        for (int at = 0; at < link_loop_materials_shown; ++at)
            first.append(QString("C%1").arg(at));
        QCOMPARE(defs.value("L0"), first);
        for (const QStringList& positions : qAsConst(defs)) {
            if (positions != QStringList{"Cf"})
                QCOMPARE(positions.size(), link_loop_materials_shown);
        }
        QCOMPARE(defs.value("Fin"), QStringList{"Cf"});
    }

    void no_links_no_block()
    {
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        add_material(add_folder(model->invisibleRootItem(), "F"), "A");
        const auto writer = save(model.get());
        QVERIFY(writer->result());
        QVERIFY(!writer->catalog_bytes.contains("<Links>"));
    }

    // Three materials of one title (in any case) are written under three titles.
    void duplicate_titles_renamed()
    {
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        Folder* folder = add_folder(model->invisibleRootItem(), "F");
        for (const char* title : {"X", "x", "X"})
            add_material(folder, title);
        material_upper_list = QStringList{"X", "X", "X"};
        const auto writer = save(model.get());
        QVERIFY(writer->result());
        const XmlDocument doc = XmlDocument::parse(writer->catalog_bytes, "written");
        QStringList names, codes;
        for (xmlNodePtr group : xml_children(xml_children(doc.root()).at(1), "Group")) {
            names.append(xml_attribute(group, "name"));
            codes.append(xml_attribute(xml_child(xml_child(group, "GroupDef"), "Attribute"), "value"));
        }
        QCOMPARE(names, (QStringList{"X", "x - 1", "X - 2"}));
        QCOMPARE(codes, names);  // the code read back is the written title
        QCOMPARE(folder->child(2)->text(), QString("x"));  // the tree keeps its titles
        QCOMPARE(writer->renamed_materials, (QStringList{"x --> x - 1", "X --> X - 2"}));
        // The user is told after the save.
        QCOMPARE(writer->problems.size(), 1);
        QCOMPARE(writer->problems.first().level, Notice::Warning);
        QCOMPARE(writer->problems.first().details.toStringList(), writer->renamed_materials);
    }

    void folder_icons_data()
    {
        QTest::addColumn<QString>("icon_path");
        QTest::addColumn<QString>("text");
        QTest::newRow("default") << ":/Images/folder.png" << "";
        QTest::newRow("resource") << ":/Images/brick.png" << "brick.png";
        QTest::newRow("user icon") << icons_path() + "icon_143.png" << "icon_143.png";
        QTest::newRow("user icon, old name") << icons_path() + "aide.png" << "icon_2.png";
        // The tests' program folder holds no icons: an old name has nothing to map to.
        QTest::newRow("old folder, no new icon") << icons_old_path() + "aide.png" << icons_old_path() + "aide.png";
        QTest::newRow("old folder, unknown") << icons_old_path() + "perso.png" << icons_old_path() + "perso.png";
        QTest::newRow("elsewhere") << "/home/someone/icon.png" << "";
    }
    void folder_icons()
    {
        QFETCH(QString, icon_path);
        QFETCH(QString, text);
        QCOMPARE(catalog_display_icon_text(icon_path), text);
    }

    void backups_before_writing()
    {
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        add_folder(model->invisibleRootItem(), "F");
        QVERIFY(save(model.get())->result());
        const QByteArray first = read_file(catalog());
        const QByteArray first_display = read_file(display());
        add_folder(model->invisibleRootItem(), "G");
        QVERIFY(save(model.get())->result());
        QCOMPARE(read_file(m_folder + "backup/Cat.xml"), first);
        QCOMPARE(read_file(m_folder + "TQE_settings/backup/Cat_display.xml"), first_display);
        QVERIFY(read_file(catalog()).contains("name=\"G\""));
        // Nothing but the files and their backups: no temporary file is left.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{"Cat.xml"});
    }

    void failed_backup_writes_nothing()
    {
        QVERIFY(write_file(catalog(), "previous"));
        QVERIFY(write_file(display(), "previous display"));
        QVERIFY(write_file(m_folder + "backup", "a file where the backup folder goes"));
        testsupport::ScriptedMessages messages;
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        add_folder(model->invisibleRootItem(), "F");
        const auto writer = save(model.get());
        QVERIFY(!writer->result());
        QVERIFY(!writer->catalog_written());
        QCOMPARE(read_file(catalog()), QByteArray("previous"));
        QCOMPARE(read_file(display()), QByteArray("previous display"));
        QVERIFY(messages.calls().isEmpty());
        QCOMPARE(writer->problems.size(), 1);
        QCOMPARE(writer->problems.at(0).level, Notice::Error);
        // What was not done comes first, then why, with the system's reason unfolded.
        QCOMPARE(writer->problems.at(0).text,
                 QString("Le catalogue n'a pas été enregistré.\nLa création du dossier de sauvegarde a échoué."));
        QVERIFY(writer->problems.at(0).show_details);
        QVERIFY2(writer->problems.at(0).details.toString().endsWith(platform::system_reason(ENOTDIR)),
                 qPrintable(writer->problems.at(0).details.toString()));
    }

    // A settings folder that cannot be made stops the save before the
    // catalog is touched, with the system's reason even where the folder's
    // permission bits let it be written.
    void failed_settings_folder_names_the_cause()
    {
        QVERIFY(write_file(catalog(), "previous"));
        QVERIFY(write_file(m_folder + "TQE_settings", "a file where the settings folder goes"));
        testsupport::ScriptedMessages messages;
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        add_folder(model->invisibleRootItem(), "F");
        const auto writer = save(model.get());
        QVERIFY(!writer->result());
        QCOMPARE(read_file(catalog()), QByteArray("previous"));
        QCOMPARE(writer->problems.size(), 1);
        QCOMPARE(writer->problems.at(0).text,
                 QString("Le catalogue n'a pas été enregistré.\nLa création du dossier de sauvegarde a échoué."));
        QCOMPARE(writer->problems.at(0).details.toString(),
                 m_folder + "TQE_settings : " + platform::system_reason(ENOTDIR));
    }

    // A write that fails half-way (the file size limit stands in for a full
    // disk) leaves the previous catalog as it was and is reported.
    void failed_write_keeps_previous()
    {
        const QByteArray previous = "<TectoraCatalog/>\n";
        QVERIFY(write_file(catalog(), previous));
        QVERIFY(write_file(display(), "previous display"));
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        add_material(add_folder(model->invisibleRootItem(), "F"), "M", QString(200000, 'a'));

        testsupport::ScriptedMessages messages;
        std::unique_ptr<CatalogSave> writer;
        {
            FileSizeLimit limit(65536);
            writer = save(model.get());
        }
        QVERIFY(!writer->result());
        QVERIFY(!writer->catalog_written());
        QCOMPARE(read_file(catalog()), previous);
        QCOMPARE(read_file(display()), QByteArray("previous display"));
        QVERIFY(messages.calls().isEmpty());
        QCOMPARE(writer->problems.size(), 1);
        QCOMPARE(writer->problems.at(0).level, Notice::Error);
        QVERIFY(writer->problems.at(0).text.endsWith(" : " + catalog()));
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{"Cat.xml"});
    }

    // A catalog of another user shared with the user through an access
    // list: saved by that user, it keeps its owner, group, mode and access
    // list, and so does its display file; a hard link to the catalog sees
    // the new bytes. A write over it that fails names the copy of the
    // previous version, which holds it.
    void shared_catalog_saved_by_the_user_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("saved") << false;
        QTest::newRow("the write over the catalog fails") << true;
    }
    void shared_catalog_saved_by_the_user()
    {
        QFETCH(bool, fails);
        SKIP_WITHOUT_ACCESS_LISTS(m_dir->path());
        const QByteArray previous = "<TectoraCatalog/>\n";
        QVERIFY(write_file(catalog(), previous));
        QVERIFY(write_file(display(), "previous display"));
        QVERIFY(::link(QFile::encodeName(catalog()).constData(), QFile::encodeName(m_folder + "link.xml").constData())
                == 0);
        QVERIFY(testsupport::give_to_ordinary_user(m_dir->path()));
        QMap<QString, QString> before;
        for (const QString& path : {catalog(), display()}) {
            QVERIFY(::chown(QFile::encodeName(path).constData(), 4243, 4243) == 0);
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
            QCOMPARE(testsupport::add_access(path, "u:65534:rw"), QString());
            before.insert(path, testsupport::access_of(path));
        }
        if (fails)
            platform::set_write_fault([this](const QString& path, platform::WriteStep step) {
                return path == catalog() && step == platform::WriteStep::InPlace ? EIO : 0;
            });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        testsupport::ScriptedMessages messages;
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        add_folder(model->invisibleRootItem(), "F");
        const QString outcome = QString::fromUtf8(testsupport::run_as_ordinary_user([&] {
            const auto writer = save(model.get());
            if (writer->result())
                return QByteArray("saved");
            return writer->problems.isEmpty() ? QByteArray("not saved")
                                              : writer->problems.at(0).details.toString().toUtf8();
        }));
        for (const QString& path : {catalog(), display()})
            QCOMPARE(testsupport::access_of(path), before.value(path));
        if (!fails) {
            QCOMPARE(outcome, QString("saved"));
            QVERIFY(read_file(catalog()).contains("name=\"F\""));
            QCOMPARE(read_file(m_folder + "link.xml"), read_file(catalog()));
            QVERIFY(read_file(display()).contains("name=\"F\""));
            QCOMPARE(read_file(m_folder + "backup/Cat.xml"), previous);
            QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList({"Cat.xml", "link.xml"}));
            return;
        }
        QCOMPARE(read_file(catalog()), previous);
        QCOMPARE(read_file(display()), QByteArray("previous display"));
        // The copy is kept in the catalog's backup folder, nothing beside the catalog.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList({"Cat.xml", "link.xml"}));
        const QStringList copies =
            QDir(m_folder + "backup").entryList({"Cat.xml.~quillon-backup-*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(copies.size(), 1);
        QVERIFY2(outcome.startsWith(platform::system_reason(EIO)) && outcome.endsWith(m_folder + "backup/" + copies.at(0)),
                 qPrintable(outcome));
        QCOMPARE(read_file(m_folder + "backup/" + copies.at(0)), previous);
    }

    // A catalog of another user, shared with the user through its access
    // list, in its owner's folder that the user may not write, whose backup
    // and settings folders are open to all: saved over in place, the
    // temporary file and the copy of the previous version in the backup
    // folder; it keeps its owner, mode, access list and hard link. Its
    // backup stays the user's but its owner and group read it, nobody more
    // than the catalog lets them. With the backup folder closed too, the
    // save is refused, naming that folder, never the catalog.
    void shared_catalog_in_a_closed_folder_data()
    {
        QTest::addColumn<bool>("backup_open");
        QTest::newRow("backup folder open") << true;
        QTest::newRow("backup folder closed") << false;
    }
    void shared_catalog_in_a_closed_folder()
    {
        QFETCH(bool, backup_open);
        SKIP_WITHOUT_ACCESS_LISTS(m_dir->path());
        const QByteArray previous = "<TectoraCatalog/>\n";
        const QString backup = m_folder + "backup";
        QVERIFY(write_file(catalog(), previous));
        QVERIFY(write_file(display(), "previous display"));
        QVERIFY(QDir().mkpath(backup));
        QVERIFY(::link(QFile::encodeName(catalog()).constData(), QFile::encodeName(m_folder + "link.xml").constData())
                == 0);
        QMap<QString, QString> before;
        for (const QString& path : {m_folder, backup, m_folder + "TQE_settings", catalog(), display()})
            QVERIFY(::chown(QFile::encodeName(path).constData(), 4243, 4243) == 0);
        QVERIFY(::chmod(QFile::encodeName(m_folder).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(backup).constData(), backup_open ? 0777 : 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(m_folder + "TQE_settings").constData(), 0777) == 0);
        for (const QString& path : {catalog(), display()}) {
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
            QCOMPARE(testsupport::add_access(path, "u:65534:rw"), QString());
            before.insert(path, testsupport::access_of(path));
        }
        testsupport::ScriptedMessages messages;
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        add_folder(model->invisibleRootItem(), "F");
        const QStringList outcome = QString::fromUtf8(testsupport::run_as_ordinary_user([&] {
                                        const auto writer = save(model.get());
                                        if (writer->result())
                                            return QByteArray("saved");
                                        if (writer->problems.isEmpty())
                                            return QByteArray("not saved");
                                        return (writer->problems.at(0).text + QChar(0x1f)
                                                + writer->problems.at(0).details.toString())
                                            .toUtf8();
                                    })).split(QChar(0x1f));
        for (const QString& path : {catalog(), display()})
            QCOMPARE(testsupport::access_of(path), before.value(path));
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList({"Cat.xml", "link.xml"}));
        if (!backup_open) {
            QCOMPARE(outcome.size(), 2);
            QVERIFY2(outcome.at(0).contains(backup), qPrintable(outcome.at(0)));
            QCOMPARE(outcome.at(1), platform::system_reason(EACCES) + " : " + backup);
            QCOMPARE(read_file(catalog()), previous);
            QVERIFY(QDir(backup).entryList(QDir::Files | QDir::Hidden).isEmpty());
            return;
        }
        QCOMPARE(outcome, QStringList{"saved"});
        QVERIFY(read_file(catalog()).contains("name=\"F\""));
        QCOMPARE(read_file(m_folder + "link.xml"), read_file(catalog()));
        QVERIFY(read_file(display()).contains("name=\"F\""));
        QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden), QStringList{"Cat.xml"});
        QCOMPARE(read_file(backup + "/Cat.xml"), previous);
        QCOMPARE(testsupport::access_of(backup + "/Cat.xml"),
                 QString("owner: 65534 | group: 65534 | user::rw- | user:4243:r-- | user:65534:rw- | group::--- | "
                         "group:4243:r-- | mask::rw- | other::---"));
        QCOMPARE(testsupport::run_as_user(4243, 4243, [&] { return read_file(backup + "/Cat.xml"); }), previous);
    }

    void failed_display_write_reported()
    {
        QVERIFY(write_file(m_folder + "plain", "not a folder"));
        testsupport::ScriptedMessages messages;
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        add_folder(model->invisibleRootItem(), "F");
        const auto writer =
            std::make_unique<CatalogSave>(model.get(), QModelIndexList(), QModelIndexList(), m_tectora.get(),
                                          catalog(), m_folder + "plain/Cat_display.xml");
        QVERIFY(writer->catalog_written());
        QVERIFY(!writer->result());
        QVERIFY(read_file(catalog()).contains("name=\"F\""));
        QVERIFY(messages.calls().isEmpty());
        QCOMPARE(writer->problems.size(), 1);
        QCOMPARE(writer->problems.at(0).level, Notice::Warning);
    }

    void save_as_under_a_file()
    {
        QVERIFY(write_file(m_folder + "plain", "not a folder"));
        testsupport::ScriptedMessages messages;
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        add_folder(model->invisibleRootItem(), "F");
        CatalogSave writer(model.get(), {}, {}, m_tectora.get(), m_folder + "plain/Cat.xml",
                           m_folder + "plain/TQE_settings/Cat_display.xml");
        QVERIFY(!writer.result());
        QCOMPARE(read_file(m_folder + "plain"), QByteArray("not a folder"));
        QVERIFY(messages.calls().isEmpty());
        QCOMPARE(writer.problems.size(), 1);
    }

    // A target names the folder and name the backups go by; save as writes
    // other files and leaves the first ones as they were.
    void saved_into_a_target()
    {
        QList<QStandardItem*> expanded, selected;
        std::unique_ptr<QStandardItemModel> model(golden_tree(expanded, selected));
        QVERIFY(write_file(catalog(), "previous"));
        QVERIFY(QDir().mkpath(m_folder + "TQE_settings"));
        CatalogSave writer(model.get(), indexes(selected), indexes(expanded), m_tectora.get(),
                           CatalogSaveTarget{catalog(), m_folder, "Cat", display()});
        QVERIFY(writer.result());
        QCOMPARE(read_file(catalog()), read_file(testsupport::fixtures_folder() + "catalog/golden.xml"));
        QCOMPARE(read_file(display()), read_file(testsupport::fixtures_folder() + "catalog/golden_display.xml"));
        QCOMPARE(read_file(m_folder + "backup/Cat.xml"), QByteArray("previous"));

        const QString other = m_folder + "Copie/Autre.xml";
        QVERIFY(QDir().mkpath(m_folder + "Copie/TQE_settings"));
        CatalogSave copy(model.get(), indexes(selected), indexes(expanded), m_tectora.get(), other,
                         m_folder + "Copie/TQE_settings/Autre_display.xml");
        QVERIFY(copy.result());
        QCOMPARE(read_file(other), read_file(catalog()));
        QCOMPARE(read_file(m_folder + "backup/Cat.xml"), QByteArray("previous"));
    }

    // One save after another into the same files, larger and smaller: what
    // is written never depends on the save before it, and the bytes a caller
    // still holds from an earlier save stay as they were.
    void saves_in_a_row_data()
    {
        QTest::addColumn<QList<int>>("sizes");  // materials of each save, in order
        QTest::newRow("same catalog again") << QList<int>{40, 40, 40};
        QTest::newRow("smaller after larger") << QList<int>{900, 3, 900, 40};
        QTest::newRow("larger after smaller") << QList<int>{3, 900, 1300};
    }
    void saves_in_a_row()
    {
        QFETCH(QList<int>, sizes);
        testsupport::ScriptedMessages messages;
        // About 1.5 kB a material: the larger catalogs outgrow the room a
        // first save takes.
        const auto tree = [](int materials) {
            QStandardItemModel* model = new_catalog_model();
            Folder* folder = add_folder(model->invisibleRootItem(), "F");
            for (int i = 0; i < materials; ++i) {
                Material* material = add_material(folder, QString("M%1").arg(i), QString(700, QChar(0xE9)) + "&\"<");
                add_row(material, "2001", QString::number(i));
            }
            return model;
        };
        // Each size written alone first, in a folder of its own.
        QMap<int, QByteArray> expected;
        for (int materials : sizes) {
            if (expected.contains(materials))
                continue;
            std::unique_ptr<QStandardItemModel> model(tree(materials));
            const QString folder = m_folder + QString("alone%1/").arg(materials);
            QVERIFY(QDir().mkpath(folder + "TQE_settings"));
            CatalogSave alone(model.get(), {}, {}, m_tectora.get(), folder + "Cat.xml", folder + "TQE_settings/Cat_display.xml");
            QVERIFY(alone.result());
            const QByteArray bytes = read_file(folder + "Cat.xml");
            QVERIFY(XmlDocument::parse(bytes, "alone"));
            QCOMPARE(bytes.count("<Group name=\"M"), materials);
            QVERIFY(bytes.endsWith("  </Node>\n</TectoraCatalog>\n"));
            expected.insert(materials, bytes);
        }

        QByteArray held;
        int held_size = -1;
        for (int materials : sizes) {
            std::unique_ptr<QStandardItemModel> model(tree(materials));
            const auto writer = save(model.get());
            QVERIFY(writer->result());
            QCOMPARE(read_file(catalog()), expected.value(materials));
            QCOMPARE(writer->catalog_bytes, expected.value(materials));
            QCOMPARE(read_file(display()).count("<Group name=\"M"), materials);
            if (held_size >= 0)
                QCOMPARE(held, expected.value(held_size));
            held = writer->catalog_bytes;
            held_size = materials;
        }
        QVERIFY(messages.calls().isEmpty());
    }

    void new_empty_catalog()
    {
        const QString path = m_folder + "Nouveau.xml";
        const QString display_path = m_folder + "TQE_settings/Nouveau_display.xml";
        QVERIFY(QDir().mkpath(m_folder + "TQE_settings"));
        QVERIFY(catalog_create_new_action("1.0", path, display_path, "FR"));
        const QString date = "------------------- Dernier enregistrement : 14-03-2025 - 09:05:00 ------------------- ";
        QCOMPARE(read_file(path),
                 QByteArray("\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\r\n"
                            "<TectoraCatalog xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" Region=\"FR\" "
                            "version=\"1.0\" xsi:noNamespaceSchemaLocation=\"../Xsd/TectoraCatalog.xsd\">\r\n"
                            "  <Node name=\"")
                     + date.toUtf8() + "\"/>\r\n  <Node name=\"Nouveau dossier\"/>\r\n</TectoraCatalog>\r\n");
        QCOMPARE(read_file(display_path), QByteArray("<?xml version='1.0' encoding='UTF-8'?>\r\n<Quillonet>\r\n"
                                                     "  <Node name=\"")
                                              + date.toUtf8()
                                              + "\"/>\r\n  <Node name=\"Nouveau dossier\"/>\r\n</Quillonet>\r\n");
        // English: region GB and the 12-hour date.
        QVERIFY(catalog_create_new_action("1.0", path, display_path, "EN"));
        const QByteArray english = read_file(path);
        QVERIFY(english.contains("Region=\"GB\""));
        QVERIFY(english.contains(" : 03-14-2025 - 09:05:00 AM "));
    }
};

QTEST_MAIN(TestCatalogSave)
#include "test_catalog_save.moc"
