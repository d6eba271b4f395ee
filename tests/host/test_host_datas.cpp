// The host-data object on the sample installation: found by default, loaded
// per version, reloaded in place.
#include "foundation/main_datas_folders.h"
#include "foundation/tools_message.h"
#include "host/tectora_drawing.h"
#include "host/tectora_manage.h"
#include "platform/registry.h"
#include "platform/sample.h"
#include "support/folder_copy.h"
#include "support/test_env.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QtTest>

using testsupport::copy_folder;

namespace {

void dump_rows(const QStandardItem* parent, int columns, const QString& indent, QStringList& out)
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << (parent->child(r, c) ? parent->child(r, c)->text() : QString());
        out << indent + cells.join('|');
        if (parent->child(r, 0))
            dump_rows(parent->child(r, 0), columns, indent + "  ", out);
    }
}

QStringList dump(const QStandardItemModel* model)
{
    QStringList out;
    dump_rows(model->invisibleRootItem(), model->columnCount(), QString(), out);
    return out;
}

// Every per-version list and the layer translations, as text.
QStringList snapshot(const TectoraDatas& tectora)
{
    QStringList out;
    for (const QStandardItemModel* model :
         {tectora.model_layers, tectora.model_layers_view, tectora.model_pen, tectora.model_line,
          tectora.model_haching, tectora.model_pattern, tectora.model_style, tectora.model_style_view})
        out << dump(model) << "----";
    const auto layers = tectora.enumeration_translations.value("141");
    QStringList names;
    for (auto it = layers.cbegin(); it != layers.cend(); ++it)
        names << it.key() + "=" + it.value();
    names.sort();
    return out + names;
}

struct CountingCaches : CreationCaches {
    int* count;
    explicit CountingCaches(int* c) : count(c) {}
    void clear_caches() override { ++*count; }
};

}  // namespace

class TestHostDatas : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    QString m_sample;  // a copy of the sample installation

    // The catalog controller's part before a reload: the installation and its user data folder.
    static void open_version(TectoraDatas& tectora, const QString& name, const QString& user_folder = QString())
    {
        tectora.version_tectora_current = name;
        const auto paths = tectora.version_datas.value(name);
        tectora.catalog_user_path = user_folder.isEmpty() && paths ? paths->std_path : user_folder;
        tectora.user_attributes_xml_path = tectora.catalog_user_path + "Xml/";
        tectora.tectora_loading();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::ProgramHome>(false);
        set_message_presenter([](const QString&, const QString&, const MessageOptions&, bool*) {
            return MessageButton::Ok;
        });
    }
    void cleanupTestCase()
    {
        set_message_presenter({});
        platform::Registry::instance().clear();
        m_home.reset();
    }

    // Runs first: the registry has not been loaded by anything else yet.
    void sample_found_by_default()
    {
        const QString sample = platform::sample_folder();
        QVERIFY(!sample.isEmpty());
        TectoraDatas tectora("FR");
        QCOMPARE(platform::Registry::instance().file_path(), sample + "registry.json");
        QCOMPARE(tectora.versions_list, (QStringList{"2025", "2023"}));
        QCOMPARE(tectora.catlog_default_file_path, sample + "2025/ProgramData/Etc/Xml/Quillon/QVD.xml");

        const auto old = tectora.version_datas.value("2023");
        QCOMPARE(old->usr_path, sample + "2023/Usr/");  // "Local" removed
        QCOMPARE(old->tectora_language, QString("fra"));
        QCOMPARE(old->tectora_country, QString("fra"));  // upper case, other view
        QVERIFY(!old->workgroup);
        QCOMPARE(old->net_path, QString());
        const auto current = tectora.version_datas.value("2025");
        QCOMPARE(current->datas_path, sample + "2025/Data/");
        QCOMPARE(current->net_path, sample + "2025/Data/Net/");
        QCOMPARE(current->std_obj000, sample + "2025/Data/STD/objekt.000");
        QCOMPARE(current->tmp_path, sample + "2025/Tmp/");
        QVERIFY(tectora.model_color->rowCount() == 257);
    }

    void copy_sample()
    {
        m_sample = m_home->path() + "sample/";
        QVERIFY(copy_folder(platform::sample_folder(), m_sample));
        QVERIFY(platform::Registry::instance().load(m_sample + "registry.json"));
    }

    void before_first_load()
    {
        TectoraDatas tectora("FR");
        QVERIFY(!tectora.tectora_paths);
        QCOMPARE(dump(tectora.model_none), QStringList{"-1|"});
        QCOMPARE(tectora.model_color->item(59, 1)->toolTip(), QString("rgb= 54 , 255, 255, hex= #36ffff"));
        // An unknown installation: no record, the lists that need one stay empty.
        tectora.version_tectora_current = "2019";
        tectora.tectora_loading();
        QVERIFY(!tectora.tectora_paths);
        QCOMPARE(tectora.model_layers->rowCount(), 0);
        QCOMPARE(tectora.model_haching->rowCount(), 0);
        QCOMPARE(dump(tectora.model_style), QStringList{"-1|"});
        QCOMPARE(dump(tectora.model_style_view), QStringList{"Aucun|-1"});
    }

    void per_version_loading()
    {
        TectoraDatas tectora("FR");
        int cleared = 0;
        tectora.creation = std::make_unique<CountingCaches>(&cleared);
        const QStandardItemModel* layers = tectora.model_layers;
        const QString palette_before = dump(tectora.model_color).join('\n');

        open_version(tectora, "2025");
        QCOMPARE(cleared, 1);
        QCOMPARE(tectora.tectora_paths->tectora_version_name, QString("2025"));
        QCOMPARE(tectora.asw_folder, m_sample + "2025/Data/STD/Asw/");
        QCOMPARE(tectora.model_layers->rowCount(), 15);  // STANDARD and the office's fourteen
        QCOMPARE(tectora.enumeration_translations.value("141").value("110"), QString("Fenêtres"));
        QCOMPARE(tectora.model_pen->rowCount(), 10);
        QCOMPARE(tectora.model_pen->item(3, 1)->text(), QString("0.25"));
        QCOMPARE(dump(tectora.model_line).join(','),
                 QString("-1|,1|01,2|02,3|03,4|04,5|05,6|06,8|08,90|90,91|91,92|92,97|97,98|98,99|99"));
        // The office hatching 20 of STD joins the six of Etc.
        QCOMPARE(tectora.model_haching->rowCount(), 8);
        QCOMPARE(tectora.model_haching->item(1, 1)->text(), QString("001 -- Béton armé"));
        QCOMPARE(tectora.model_haching->item(7, 0)->text(), QString("20"));
        QCOMPARE(tectora.model_haching->item(7, 1)->text(), QString("020 -- Enrobé"));
        // The sample stores hatching 2 as "2": it finds its row.
        QCOMPARE(tectora_option_row(tectora.model_filling("1"), "2"), 2);
        QCOMPARE(tectora.model_pattern->rowCount(), 5);
        QCOMPARE(tectora.model_style->rowCount(), 8);
        QCOMPARE(tectora.model_style->item(1, 1)->text(), QString("Enduit gratté"));  // read from the end
        QCOMPARE(tectora.model_style_view->rowCount(), 5);  // Aucun, a style without group, three groups
        const QStringList first_2025 = snapshot(tectora);

        // Another installation replaces the lists in place; the palette stays.
        open_version(tectora, "2023");
        QCOMPARE(cleared, 2);
        QCOMPARE(tectora.tectora_paths->etc_path, m_sample + "2023/ProgramData/Etc/");
        QCOMPARE(tectora.model_layers, layers);
        QCOMPARE(tectora.model_haching->rowCount(), 7);
        QVERIFY(snapshot(tectora) != first_2025);
        QCOMPARE(dump(tectora.model_color).join('\n'), palette_before);

        // Back to 2025, twice: the same lists each time, nothing doubled.
        open_version(tectora, "2025");
        QCOMPARE(snapshot(tectora), first_2025);
        open_version(tectora, "2025");
        QCOMPARE(snapshot(tectora), first_2025);

        // A name without installation keeps the previous record.
        tectora.version_tectora_current = "2019";
        QVERIFY(!tectora.load_all_paths());
        QCOMPARE(tectora.tectora_paths->tectora_version_name, QString("2025"));
    }

    void project_user_folder()
    {
        TectoraDatas tectora("FR");
        const QString project = m_sample + "2025/Data/Projets/Ecole Jules Ferry.prj/";
        open_version(tectora, "2025", project);
        // The project's own layers (UTF-8 with a byte-order mark) and its "asw" folder.
        QCOMPARE(tectora.asw_folder, project + "asw/");
        QCOMPARE(tectora.model_layers->item(1, 1)->text(), QString("Salles de classe"));
        QCOMPARE(tectora.model_layers_view->item(1)->text(), QString("Projet école"));
        // Without a title file in the project, the office's hatching titles are used.
        QCOMPARE(tectora.model_haching->item(7, 1)->text(), QString("020 -- Enrobé"));
    }

    void display_tables()
    {
        TectoraDatas tectora("FR");
        QCOMPARE(tectora.tooltips_remplace.keys().mid(0, 7), (QStringList{"=", "+", "-", "*", "/", ">", ">="}));
        QCOMPARE(tectora.tooltips_remplace.value("&"), QString(" et "));
        QCOMPARE(tectora.tooltips_remplace.value("<="), QString(" <= "));
        QCOMPARE(tectora.fonction_replace.value("SQR"), QString("Racine carrée"));
        QCOMPARE(tectora.piece_remplace.value("Obj_Baseboard"), QString("Fonction_Surface_plinthe"));
        QCOMPARE(tectora.model_filling("5"), tectora.model_style);
        QCOMPARE(tectora.model_filling("6"), tectora.model_none);
        QCOMPARE(tectora.model_filling("4"), tectora.model_none);
    }

    // A copy for a reader on another thread: the same lists, each its own;
    // what the reading added comes back once, the rest of the original untouched.
    void detached_copy()
    {
        TectoraDatas tectora("FR");
        open_version(tectora, "2025");
        tectora.tectora_attribute_add_unknown("77770");
        const DetachedHost detached = tectora.detached_copy();
        TectoraDatas& copy = *detached.datas;
        QCOMPARE(snapshot(copy), snapshot(tectora));
        QCOMPARE(dump(copy.model_units), dump(tectora.model_units));
        QCOMPARE(copy.attributes_dict.size(), tectora.attributes_dict.size());
        const auto original_list = tectora.attributes_dict.value("506").enumeration;
        const auto copied_list = copy.attributes_dict.value("506").enumeration;
        QVERIFY(original_list && copied_list && original_list != copied_list);
        QCOMPARE(dump(copied_list.get()), dump(original_list.get()));
        QCOMPARE(original_list->rowCount(), 5);
        QVERIFY(copy.model_units != tectora.model_units);

        // The reading adds option values, registers a number and meets a texture.
        copied_list->appendRow({new QStandardItem("6"), new QStandardItem("Briqueterie Nord")});
        const int units = tectora.model_units->rowCount();
        copy.model_units->appendRow({new QStandardItem("u9"), new QStandardItem("furlong")});
        copy.tectora_attribute_add_unknown("77777");
        copy.surface_all_list << "brique.surf";
        QCOMPARE(original_list->rowCount(), 5);
        QVERIFY(!tectora.attributes_dict.contains("77777"));
        QVERIFY(!tectora.surface_list.contains("brique.surf"));
        // Meanwhile the application's thread added the same unit itself.
        tectora.model_units->appendRow({new QStandardItem("u9"), new QStandardItem("furlong")});

        // The unknown numbers of each object share one empty list.
        const auto unknown_list = [](const TectoraDatas& datas, const char* number) {
            return datas.attributes_dict.value(number).enumeration.get();
        };
        QCOMPARE(unknown_list(copy, "77777"), unknown_list(copy, "77770"));
        QVERIFY(unknown_list(copy, "77770") != unknown_list(tectora, "77770"));

        QCOMPARE(tectora.merge_detached(detached), 1);
        QCOMPARE(original_list->rowCount(), 6);
        QCOMPARE(original_list->item(5, 1)->text(), QString("Briqueterie Nord"));
        QCOMPARE(tectora.model_units->rowCount(), units + 1);
        QVERIFY(tectora.attributes_dict.value("77777").unknown);
        QCOMPARE(unknown_list(tectora, "77777"), unknown_list(tectora, "77770"));
        QCOMPARE(tectora.find_number_by_name("Attribut inconnu (2)"), QString("77777"));
        QVERIFY(tectora.surface_list.contains("brique.surf"));
    }
};

QTEST_MAIN(TestHostDatas)
#include "test_host_datas.moc"
