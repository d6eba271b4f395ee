/*
 * Checks the application's constant tables against each other and against the image files they
 * name. The icon constants are loaded from the built-in resources, and the icons of the database
 * kinds are then looked up in that same list, so a kind cannot point at an image that was not
 * tested. File endings are checked twice, once on bare names and once per database kind, through
 * one shared helper. The numbered user icons are read from a folder on disk instead, and the help
 * identifiers are checked for form, range and uniqueness. Resources must be set up before the
 * first image is read, which initTestCase does.
 */
#include "foundation/database_kinds.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_files.h"
#include "resources/resources_init.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Kept by hand: a new constant is not tested until it is added here, and the expected size of 87
// must then change with it. The test of the database kinds also uses this list as the set of icons
// allowed.
const QStringList all_icon_constants = {
        add_icon, tectora_icon, attribute_model_show_icon, attribute_editable_icon,
        attribute_model_save_icon, tqe_icon, catalog_icon, convert_bdd_icon, copy_icon, cut_icon,
        delete_icon, description_off_icon, description_on_icon, detail_hide_icon, detail_show_icon,
        excel_icon, external_bdd_option_icon, external_bdd_show_icon, formula_icon,
        formula_favorite_icon, favorite_open_icon, favorite_save_icon, hierarchy_show_item_icon,
        information_icon, lock_icon, move_down_icon, move_up_icon, none_icon, off_icon, on_icon,
        open_icon, open_text_editor_icon, open_catalog_icon, options_icon, paste_icon, recent_icon,
        reset_icon, save_icon, save_as_icon, search_icon, search_clear_icon, search_replace_icon,
        text_copy_icon, tool_icon, update_cat_icon, valid_icon, warning_icon, folder_icon,
        material_icon, component_icon, link_icon, attribute_icon, attribute_add_icon,
        attribute_add_auto_icon, collapse_all_icon, empty_icon, error_icon, expand_all_icon,
        exit_icon, external_bdd_acca_icon, external_bdd_all_icon, external_bdd_aj_soft_icon,
        external_bdd_quantor_icon, external_bdd_rekon_icon, external_bdd_rekon_c_icon,
        external_bdd_capmi_icon, external_bdd_gimi_icon, external_bdd_veltris_icon,
        external_bdd_progemi_icon, external_bdd_synermi_icon, external_bdd_ts_icon,
        external_bdd_mxdb_icon, function_icon, help_icon, layer_icon, merge_icon, pdf_icon,
        refresh_icon, windows_close_hover_icon, browser_icon, outlook_icon, order_az, order_za,
        order_19, order_91, style_icon, update_app_icon};

// Also kept by hand, with its size of 72 checked in help_identifiers. Adding a constant means
// raising both counts there, that of the list and that of the distinct values.
const QStringList all_help_constants = {
        help_interface_presentat, help_interface_actionbar, help_interface_hierarchy,
        help_interface_attribute, help_interface_langue, help_tectora_connect_prj,
        help_tectora_display, help_tectora_material, help_tectora_report, help_tectora_refresh,
        help_tectora_error, help_cat_what, help_cat_new_cat, help_cat_convert, help_cat_open_cat,
        help_cat_settings, help_cat_recent, help_cat_save, help_cat_save_as, help_cat_update,
        help_cat_restore, help_folder_what, help_folder_new, help_folder_del, help_folder_copy,
        help_folder_paste, help_folder_icon, help_material_what, help_material_new,
        help_material_del, help_material_copy, help_material_paste, help_component_what,
        help_component_new, help_component_del, help_component_copy, help_component_paste,
        help_link_what, help_link_new, help_link_del, help_link_copy, help_link_paste,
        help_attribute_what, help_attribute_new, help_attribute_fav, help_attribute_del,
        help_attribute_copy, help_attribute_paste, help_attribute_order, help_formula_what,
        help_formula_editor, help_formula_new, help_formula_search, help_formula_function,
        help_formula_attribute, help_formula_door, help_formula_fav_save, help_formula_fav_use,
        help_formula_fav_manage, help_search_cat, help_search_filter, help_replace_cat,
        help_model_what, help_model_new, help_model_manage, help_model_modify, help_model_import,
        help_library_what, help_library_new, help_library_manage, help_library_import,
        help_library_sync};

// Plain, case-sensitive comparison of the end of the name; an ending listed without a point also
// matches in the middle of a word. Callers that want to ignore case lower the name first, which
// works only if the endings are in lower case. An empty list gives false.
bool ends_with_any(const QString& name, const QStringList& endings)
{
    for (const QString& ending : endings) {
        if (name.endsWith(ending))
            return true;
    }
    return false;
}

}  // namespace

class TestResources : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }

    void every_icon_constant_loads()
    {
        QCOMPARE(all_icon_constants.size(), 87);
        // The checks go from cheap to complete, so that the message tells a wrong prefix from a
        // missing file and from an image that cannot be decoded.
        for (const QString& path : all_icon_constants) {
            QVERIFY2(path.startsWith(":/Images/"), qPrintable(path));
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QImageReader reader(path);
            // canRead() also fails when Qt has no plugin for the format, which matters for the SVG
            // icons; errorString() gives the cause.
            QVERIFY2(reader.canRead(), qPrintable(path + ": " + reader.errorString()));
            const QIcon icon(path);
            // A QIcon made from a file name is not null even if the file cannot be drawn, so a 16
            // by 16 pixmap is asked for as well.
            QVERIFY2(!icon.isNull() && !icon.pixmap(16, 16).isNull(), qPrintable(path));
        }
        // Three paths are pinned in full. The browser and outlook constants point at files with
        // other names, browse.svg and email.png.
        QCOMPARE(folder_icon, QString(":/Images/folder.png"));
        QCOMPARE(browser_icon, QString(":/Images/browse.svg"));
        QCOMPARE(outlook_icon, QString(":/Images/email.png"));
    }

    void database_kinds_and_their_icons()
    {
        const QStringList kinds = {
            bdd_type_xml, bdd_type_fav, bdd_type_lomat, bdd_type_rekon, bdd_type_rekon_c,
            bdd_type_veltris, bdd_type_veltris_xlsx, bdd_type_excel, bdd_type_csv, bdd_type_gimi,
            bdd_type_quantor_e, bdd_type_quantor_a, bdd_type_synermi, bdd_type_capmi, bdd_type_progemi,
            bdd_type_mxdb, bdd_type_xpwe, bdd_type_team_system_xml, bdd_type_team_system_xlsx,
            bdd_type_extern};
        // A set drops duplicates, so 20 entries left out of 20 prove that no two kinds share the
        // same text.
        QCOMPARE(QSet<QString>(kinds.begin(), kinds.end()).size(), 20);
        for (const QString& kind : kinds) {
            if (kind == bdd_type_csv) {
                // No icon of its own: callers show their default.
                QVERIFY(!bdd_icons_dict.contains(kind));
                continue;
            }
            // Looking the icon up in the tested list, and not merely in the dictionary, ties each
            // kind to an image that every_icon_constant_loads has read.
            QVERIFY2(all_icon_constants.contains(bdd_icons_dict.value(kind)), qPrintable(kind));
        }
        // These two kinds use an icon constant named differently from the kind, so the pairing is
        // spelled out.
        QCOMPARE(bdd_icons_dict.value(bdd_type_xpwe), external_bdd_acca_icon);
        QCOMPARE(bdd_icons_dict.value(bdd_type_quantor_a), external_bdd_aj_soft_icon);

        // Every kind falls in at most one category of the library list.
        const QStringList grouped = categories_rekon + categories_excel + categories_veltris + categories_extern;
        // If a kind stood in two categories, or twice in one, the set would be smaller than the
        // joined list.
        QCOMPARE(QSet<QString>(grouped.begin(), grouped.end()).size(), grouped.size());
        // Written as literal texts, so a changed value of a kind constant shows up here, where a
        // comparison of constants would still pass.
        const QStringList outside = {"Synermi", "Capmi", "Progemi", "Extern", "Euriciel - Gimi",
                                     "Euriciel - Quantor", "Ajsoft - Quantor", "SQL", "XPWE",
                                     "teamsystem_xml", "teamsystem_xlsx"};
        // Compared as sets, since the order of this category is left free. The three lists below
        // are compared as lists, so their order counts.
        QCOMPARE(QSet<QString>(categories_extern.begin(), categories_extern.end()),
                 QSet<QString>(outside.begin(), outside.end()));
        QCOMPARE(categories_rekon, QStringList({bdd_type_rekon, bdd_type_rekon_c}));
        QCOMPARE(categories_excel, QStringList({bdd_type_excel, bdd_type_csv}));
        QCOMPARE(categories_veltris, QStringList({bdd_type_veltris, bdd_type_veltris_xlsx}));
    }

    void file_endings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("openable");
        QTest::addColumn<bool>("importable");
        // The openable endings are matched as typed and the importable ones on the lowered name.
        // Lib.KAT therefore passes both, while lib.kat is importable but not openable.
        QTest::newRow("KAT upper") << "Lib.KAT" << true << true;
        QTest::newRow("kat lower") << "lib.kat" << false << true;
        // A workbook never becomes a catalog: a drop does not take it.
        QTest::newRow("xlsx") << "base.xlsx" << true << false;
        // The openable list holds this ending without its point, so basexlsx matches although it
        // has no extension.
        QTest::newRow("xlsx without point") << "basexlsx" << true << false;
        QTest::newRow("XLSX upper") << "BASE.XLSX" << false << false;
        QTest::newRow("favourites file") << "mur.wafanfx" << true << false;
        QTest::newRow("last favourites ending") << "t.akfanfx" << true << false;
        QTest::newRow("project") << "P.PRJ" << false << true;
        QTest::newRow("csv") << "a.csv" << false << false;
    }

    void file_endings()
    {
        QFETCH(QString, name);
        QFETCH(bool, openable);
        QFETCH(bool, importable);
        QCOMPARE(openable_file_extension.size(), 32);
        // The name is passed unchanged here and lowered on the next line; swapping the two would
        // alter the result of the rows that differ in case.
        QCOMPARE(ends_with_any(name, openable_file_extension), openable);
        QCOMPARE(ends_with_any(name.toLower(), importable_file_extension), importable);
    }

    // The file of each kind as a user has it, and whether a drop on the main
    // window takes its ending: a catalog (or a project standing for one) and
    // every database that becomes a new catalog; a workbook never does. Missing,
    // each names a file for the path helper, not a folder.
    void database_endings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("catalog") << bdd_type_xml << "Demo.xml" << true;
        QTest::newRow("project shortcut") << bdd_type_xml << "Ecole.tpx" << true;
        QTest::newRow("favourites") << bdd_type_fav << "mur.wafanfx" << false;
        // An .xml is taken whatever kind it belongs to, because the ending alone cannot tell an
        // export from a catalog.
        QTest::newRow("veltris export") << bdd_type_veltris << "export.xml" << true;
        QTest::newRow("veltris workbook") << bdd_type_veltris_xlsx << "export.xlsx" << false;
        QTest::newRow("rekon table") << bdd_type_rekon << "VW1.DBF" << true;
        QTest::newRow("rekon archive") << bdd_type_rekon << "Base.ARA" << true;
        QTest::newRow("rekon components") << bdd_type_rekon_c << "VW1.DBF" << true;
        QTest::newRow("lomat") << bdd_type_lomat << "Bible.KAT" << true;
        QTest::newRow("excel workbook") << bdd_type_excel << "prix.xlsx" << false;
        // This file goes with the Excel kind and, like the workbook above, is not taken by a drop.
        QTest::newRow("delimited text") << bdd_type_excel << "prix.csv" << false;
        QTest::newRow("gimi") << bdd_type_gimi << "CM.FIC" << false;
        QTest::newRow("quantor") << bdd_type_quantor_e << "VW1.DBF" << true;
        QTest::newRow("mxdb") << bdd_type_mxdb << "prix.mxdb" << false;
        QTest::newRow("xpwe") << bdd_type_xpwe << "prix.xpwe" << false;
        QTest::newRow("teamsystem workbook") << bdd_type_team_system_xlsx << "listino.xlsx" << false;
        QTest::newRow("teamsystem xml") << bdd_type_team_system_xml << "listino.xml" << true;
        QTest::newRow("outside xml") << bdd_type_extern << "bible.xml" << true;
    }
    void database_endings()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(bool, dropped);
        // Guards the rows themselves: a kind that the table does not know would make the checks
        // below meaningless.
        QVERIFY(database_kind(kind));
        // The check against new_catalog_kinds() that follows leaves out .xml files, whose ending
        // says nothing about the kind. VW1.DBF of the rekon kind goes through it: it is dropped,
        // so its kind must be among those that become a new catalog.
        QCOMPARE(ends_with_any(file.toLower(), importable_file_extension), dropped);
        // The dropped kinds are the catalog and those that become a new catalog.
        if (!file.endsWith(".xml"))
            QCOMPARE(dropped, kind == bdd_type_xml || new_catalog_kinds().contains(kind));
        QTemporaryDir dir;
        // The "absent" folder is never created, so find_folder_path cannot ask the disk and has to
        // recognise a file by its ending. For vw1.dbf it must return the folder, trailing slash
        // included; an unknown ending could be taken for one more folder.
        const QString folder = dir.path() + "/absent/";
        QCOMPARE(find_folder_path(folder + file.toLower()), folder);
    }

    void user_icons_are_numbered_in_table_order()
    {
        // The table keeps its order, and position n - 1 must hold icon_n: index 0 is icon_1 and
        // index 155 is icon_156. Inserting an entry anywhere but at the end shifts the numbers
        // after it away from their image files.
        QCOMPARE(datas_icons.size(), 156);
        QCOMPARE(datas_icons.value("pt basculante"), QString("icon_116"));
        QCOMPARE(datas_icons.at(0), TextTable::Entry("Cuisine", "icon_1"));
        QCOMPARE(datas_icons.at(155), TextTable::Entry(QString::fromUtf8("étanchéité"), "icon_156"));
        QCOMPARE(datas_icons.value(QString::fromUtf8("fenêtre de toit")), QString("icon_47"));
        // Lookup is case-sensitive: "Cuisine" is a key, "cuisine" is not.
        QVERIFY(!datas_icons.contains("cuisine"));
        const QStringList names = datas_icons.keys();
        // The names must differ as well: with a repeated name, a lookup by name could not reach
        // both icons.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 156);
        for (int n = 1; n <= 156; ++n)
            QCOMPARE(datas_icons.at(n - 1).second, QString("icon_%1").arg(n));
    }

    void user_icon_files_exist()
    {
        // These images are files on disk, not resources. "icons/" is appended directly, so
        // QUILLON_BIN_DIR has to end with a slash.
        const QString icons_folder = QStringLiteral(QUILLON_BIN_DIR) + "icons/";
        for (const TextTable::Entry& entry : datas_icons) {
            const QString path = icons_folder + entry.second + ".png";
            QImageReader reader(path);
            QVERIFY2(reader.canRead(), qPrintable(path + " (" + entry.first + ")"));
            // canRead() may look at no more than the start of the file; read() decodes the whole
            // image and so catches a truncated one.
            QVERIFY(!reader.read().isNull());
        }
    }

    void help_identifiers()
    {
        QCOMPARE(help_folder_icon, QString("TQE8831"));
        QCOMPARE(help_cat_save, QString("TQE8750"));
        QCOMPARE(help_interface_langue, QString("TQE8746"));
        QCOMPARE(help_library_sync, QString("TQE8814"));
        QCOMPARE(all_help_constants.size(), 72);
        // Anchored at both ends, with exactly four digits captured for the range check: TQE8831
        // gives 8831.
        const QRegularExpression form("^TQE(\\d{4})$");
        for (const QString& id : all_help_constants) {
            const QRegularExpressionMatch match = form.match(id);
            QVERIFY2(match.hasMatch(), qPrintable(id));
            const int number = match.captured(1).toInt();
            // The range holds 91 numbers for 72 identifiers, so gaps are allowed; duplicates are
            // caught by the set after the loop.
            QVERIFY2(number >= 8743 && number <= 8833, qPrintable(id));
        }
        // Each constant names its own article.
        QCOMPARE(QSet<QString>(all_help_constants.begin(), all_help_constants.end()).size(), 72);
    }
};

QTEST_MAIN(TestResources)
#include "test_resources.moc"
