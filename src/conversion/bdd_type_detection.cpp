#include "foundation/input_bounds.h"
#include "conversion/bdd_type_detection.h"

#include "conversion/dbase_table.h"
#include "conversion/outside_xml.h"
#include "conversion/zip_extract.h"
#include "foundation/database_kinds.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_excel.h"
#include "foundation/tools_files.h"
#include "foundation/tools_format.h"
#include "foundation/tools_settings.h"
#include "foundation/tools_xml.h"
#include "platform/file_read.h"
#include "platform/atomic_file.h"
#include "platform/http.h"
#include "platform/json_read.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <new>

namespace {

void log_detection(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("bdd_type_detection"), QStringLiteral("BddTypeDetection"), where, text});
}

void log_unpack(const QString& text)
{
    platform::log_line({QStringLiteral("bdd_type_detection"), QStringLiteral("unpack_ara_file"), text});
}

// A SpreadsheetML row that is the second row of its parent.
bool is_second_row(const xmlNode* row)
{
    int before = 0;
    for (const xmlNode* sibling = row->parent ? row->parent->children : nullptr; sibling && sibling != row;
         sibling = sibling->next) {
        if (xml_is(sibling, "Row", spreadsheet_ml_namespace))
            ++before;
    }
    return before == 1;
}

// The kinds that the external-library converter reads, which alone may come from a root tag.
bool root_tag_kind(const QString& tag)
{
    const DatabaseKind* kind = database_kind(tag);
    return kind && kind->from_root_tag;
}

// The kind an https address names by a word of its own, or null.
const DatabaseKind* address_kind(const QString& lower_address)
{
    for (const DatabaseKind& kind : database_kinds()) {
        if (!kind.address_word.isEmpty() && lower_address.contains(kind.address_word))
            return &kind;
    }
    return nullptr;
}

// The kind a file ending tells without reading the file, or null.
const DatabaseKind* ending_kind(const QString& path)
{
    for (const DatabaseKind& kind : database_kinds()) {
        for (const QString& ending : kind.endings) {
            if (path.endsWith(ending, kind.endings_case))
                return &kind;
        }
    }
    return nullptr;
}

QString text_of(const DbaseRecord& record, const QString& field, QString* error)
{
    return convertir_bytes(record.value(field, error)).toString();
}

}  // namespace

QString title_case(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool in_run = false;
    for (const uint code : text.toUcs4()) {
        const bool letter = QChar::isLetter(code);
        const uint mapped = !letter ? code : in_run ? QChar::toLower(code) : QChar::toTitleCase(code);
        result += QString::fromUcs4(&mapped, 1);
        in_run = letter;
    }
    return result;
}

BddTypeDetection::BddTypeDetection(QObject* parent) : QObject(parent) {}

bool BddTypeDetection::refuse(const QString& reason)
{
    error_message = tr("Erreur") + QStringLiteral(" -- ") + reason;
    return false;
}

bool BddTypeDetection::not_recognised()
{
    return refuse(tr("Cette base de données n'a pas été reconnue."));
}

bool BddTypeDetection::search_bdd_type(const QString& path)
{
    // Reading the first contents may ask for more memory than there is: the
    // file is then not recognised, and the program goes on.
    try {
        return detect(path);
    } catch (const std::bad_alloc&) {
        log_detection(QStringLiteral("search_bdd_type"), QStringLiteral("error : not enough memory to read ") + path);
    }
    bdd_type.clear();
    bdd_title.clear();
    return not_recognised();
}

bool BddTypeDetection::detect(const QString& path)
{
    if (path.isEmpty())
        return refuse(tr("Aucun chemin défini."));
    if (path.toLower().endsWith(QLatin1String(".txt")))
        return refuse(tr("Ce format de fichier n'est pas pris en charge.") + QStringLiteral("\n ")
                      + tr("Si ce fichier est un fichier csv, il est nécessaire de changer l'extention."));

    if (path.startsWith(QLatin1String("https"))) {
        file_path = path;
        const QString lower = path.toLower();
        const DatabaseKind* named = address_kind(lower);
        // An address that does not answer is refused now rather than when
        // its tab opens; a workbook is fetched whole, for its test.
        QString reason;
        std::unique_ptr<ExcelWorkbook> workbook;
        if (!named && lower.contains(QLatin1String(".xlsx")) && path.contains(QLatin1Char('/'))) {
            const QByteArray bytes =
                platform::http_get(QUrl(path), excel_download_timeout_ms, excel_download_max_bytes, &reason);
            if (reason.isEmpty())
                workbook = ExcelWorkbook::from_bytes(bytes, path, nullptr);
        } else {
            platform::http_reachable(QUrl(path), excel_download_timeout_ms, &reason);
        }
        if (!reason.isEmpty()) {
            log_detection(QStringLiteral("search_bdd_type"), QStringLiteral("error : ") + reason);
            file_path.clear();
            return refuse(tr("Cette adresse n'a pas pu être atteinte.") + QLatin1Char('\n') + reason);
        }
        if (named) {
            bdd_type = named->name;
            bdd_title = named->name;
        } else if (!(workbook && excel_test(*workbook))) {
            bdd_type = bdd_type_extern;
            bdd_title = tr("Bible externe");
        }
        return true;
    }

    const QString title = title_case(find_filename(path));
    if (title.isEmpty())
        return refuse(tr("Une erreur est survenue."));
    file_path = path;
    const QString upper = path.toUpper();

    if (upper.endsWith(QLatin1String(".KAT"))) {
        bdd_type = bdd_type_lomat;
        bdd_title = tr("Bible externe") + QStringLiteral(" - Lomat");
        return true;
    }
    if (upper.endsWith(QLatin1String(".XLSX")) && excel_file())
        return true;
    if (const DatabaseKind* kind = ending_kind(path)) {
        bdd_type = kind->name;
        bdd_title = title;
        return true;
    }
    if (upper.endsWith(QLatin1String(".XML")))
        return xml_test(title);
    if (upper.endsWith(QLatin1String(".ARA"))) {
        const QString table = unpack_ara_file(path);
        if (table.isEmpty())
            return not_recognised();
        file_path = table;
        return dbase_test();
    }
    if (upper.endsWith(QLatin1String(".DBF")))
        return dbase_test();
    if (upper.endsWith(QLatin1String(".FIC")) || upper.endsWith(QLatin1String(".NDX"))
        || upper.endsWith(QLatin1String(".MMO"))) {
        const QString name = title.toUpper();
        if (name != QLatin1String("CM") && name != QLatin1String("ST") && name != QLatin1String("ARTICLES")
            && name != QLatin1String("PARA"))
            return not_recognised();
        settings_save_value(library_setting_file, QStringLiteral("path_gimi"),
                            nlohmann::ordered_json(find_folder_path(path)));
        bdd_type = bdd_type_gimi;
        bdd_title = tr("Bible externe") + QStringLiteral(" - ") + bdd_type_gimi;
        return true;
    }
    return not_recognised();
}

bool BddTypeDetection::excel_file()
{
    const std::unique_ptr<ExcelWorkbook> workbook = excel_load_workbook(file_path);
    return workbook && excel_test(*workbook);
}

bool BddTypeDetection::excel_test(ExcelWorkbook& workbook)
{
    // The kind shows in the first row: the rest of the sheet is not read.
    QString error;
    const std::unique_ptr<ExcelSheet> active =
        workbook.read_sheet(workbook.active_index(),
                            {detection_sheet_max_cells, detection_sheet_max_text_bytes, 1,
                             detection_sheet_max_cells_read},
                            &error);
    if (!active) {
        log_detection(QStringLiteral("excel_file"), QStringLiteral("error : ") + error);
        return false;
    }
    const QString first_sheet = workbook.sheet_names().value(0);

    const ExcelCell g1 = active->cell(1, 7);
    const ExcelCell a1 = active->cell(1, 1);
    if (g1.type == ExcelCell::Text && g1.value.toString().contains(QStringLiteral("INCIDENZA CATEGORIE\n(%)"))) {
        bdd_type = bdd_type_team_system_xlsx;
        bdd_title = first_sheet;
        return true;
    }
    if (a1.type == ExcelCell::Text && a1.value.toString() == QLatin1String("Teilleistungsnummer")) {
        bdd_type = bdd_type_veltris_xlsx;
        bdd_title = first_sheet;
        return true;
    }

    bdd_type = bdd_type_excel;
    if (file_path.startsWith(QLatin1String("https"), Qt::CaseInsensitive)) {
        bdd_title = first_sheet;
        for (const QString& part : file_path.split(QLatin1Char('/'))) {
            QString lower = part.toLower();
            if (lower.contains(QLatin1String(".xlsx"))) {
                bdd_title = title_case(lower.remove(QLatin1String(".xlsx")).trimmed());
                break;
            }
        }
    } else {
        bdd_title = title_case(find_filename(file_path));
    }
    return true;
}

bool BddTypeDetection::xml_test(const QString& title)
{
    const XmlDocument document = xml_load_root(file_path);
    const xmlNode* root = document.root();
    if (!root)
        return not_recognised();
    const QString tag = xml_name(root);

    if (xml_is(root, "Documento", team_system_namespace)) {
        bdd_type = bdd_type_team_system_xml;
        bdd_title = title;
        return true;
    }
    if (xml_is(root, "Workbook", spreadsheet_ml_namespace)) {
        const xmlNode* row = nullptr;
        for (const xmlNode* candidate : xml_ns_descendants(root, "Row", spreadsheet_ml_namespace)) {
            if (is_second_row(candidate)) {
                row = candidate;
                break;
            }
        }
        if (!row || xml_ns_attribute(row, "StyleID", spreadsheet_ml_namespace) != QLatin1String("VELTRIS_STYLE_H1"))
            return not_recognised();
        const QVector<xmlNodePtr> data = xml_ns_descendants(row, "Data", spreadsheet_ml_namespace, 2);
        if (data.size() < 2 || xml_text(data.at(0)) != QLatin1String("Raumelement") || xml_text(data.at(1)).isEmpty())
            return not_recognised();
        bdd_type = bdd_type_veltris;
        bdd_title = xml_text(data.at(1));
        return true;
    }
    if (tag == QLatin1String("TectoraCatalog")) {
        if (!xml_child(root, "Node"))
            return not_recognised();
        bdd_type = bdd_type_xml;
        bdd_title = title;
        return true;
    }
    if (xml_child(root, "Folder")) {
        bdd_type = root_tag_kind(tag) ? tag : bdd_type_extern;
        bdd_title = title_case(tag);
        return true;
    }
    if (xml_child(root, "Dossier")) {
        if (tag.toUpper() == QLatin1String("GIMI")) {
            bdd_type = bdd_type_gimi;
            bdd_title = QStringLiteral("Gimi");
        } else {
            bdd_type = root_tag_kind(tag) ? tag : bdd_type_extern;
            bdd_title = title_case(tag);
        }
        return true;
    }
    return not_recognised();
}

bool BddTypeDetection::dbase_test()
{
    // The kind shows in the first records: a table of hundreds of megabytes
    // is read whole only when they do not tell.
    const int first_records = 1024;
    DbaseTable table;
    if (!table.open(file_path, DbaseDecoding::Strict, first_records)) {
        log_detection(QStringLiteral("dbase_test"), QStringLiteral("error : ") + table.error_text());
        return not_recognised();
    }
    if (table.record_count() == 0 || table.field_index(QStringLiteral("VWKTX")) < 0)
        return not_recognised();

    DbaseRecord record;
    if (!table.read_record(0, &record)) {
        log_detection(QStringLiteral("dbase_test"), QStringLiteral("error : ") + table.error_text());
        return not_recognised();
    }
    QString missing;
    const QString tpu = text_of(record, QStringLiteral("VWTPU"), &missing);
    const QString typ = text_of(record, QStringLiteral("VWTYP"), &missing);
    const QString ktx = text_of(record, QStringLiteral("VWKTX"), &missing);
    if (!missing.isEmpty())
        return not_recognised();
    const QString title = title_case(convertir_nom_fichier_correct(ktx));
    if (typ != QLatin1String("X"))
        return not_recognised();
    if (tpu == QLatin1String("Projekt") || tpu == QLatin1String("Pos.")) {
        bdd_type = tpu == QLatin1String("Projekt") ? bdd_type_quantor_e : bdd_type_quantor_a;
        bdd_title = title;
        return true;
    }

    for (int i = 0;; ++i) {
        // Past the first records, the rest of the table.
        if (i == first_records && table.record_count() == first_records
            && !table.open(file_path, DbaseDecoding::Strict)) {
            log_detection(QStringLiteral("dbase_test"), QStringLiteral("error : ") + table.error_text());
            return not_recognised();
        }
        if (i >= table.record_count())
            break;
        if (table.is_deleted(i))
            continue;
        if (!table.read_record(i, &record)) {
            log_detection(QStringLiteral("dbase_test"), QStringLiteral("error : ") + table.error_text());
            return not_recognised();
        }
        const QString kind = text_of(record, QStringLiteral("VWTYP"), nullptr);
        if (kind == QLatin1String("E") || kind == QLatin1String("T") || kind == QLatin1String("L")) {
            bdd_type = kind == QLatin1String("L") ? bdd_type_rekon_c : bdd_type_rekon;
            bdd_title = title;
            return true;
        }
    }
    return not_recognised();
}

QString unpack_ara_file(const QString& archive_path, const QString& export_folder)
{
    const QString path = platform::to_internal(archive_path);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        log_unpack(QStringLiteral("error : archive not found : ") + archive_path);
        return QString();
    }
    const QString name = find_filename(path).trimmed();
    // The name becomes a folder of the export folder: nothing that could lead elsewhere.
    if (find_folder_path(path).isEmpty() || name.isEmpty() || name == QLatin1String(".")
        || name == QLatin1String("..") || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        log_unpack(QStringLiteral("error : unusable archive name : ") + archive_path);
        return QString();
    }
    const QString exports = platform::with_trailing_slash(export_folder.isEmpty() ? tqe_export_path() : export_folder);
    const QString exports_canonical = QFileInfo(exports).canonicalFilePath();
    if (exports.isEmpty() || exports_canonical.isEmpty() || !QFileInfo(exports).isDir()) {
        log_unpack(QStringLiteral("error : no export folder"));
        return QString();
    }
    const qint64 size = QFileInfo(path).size();

    const QString unpack = exports + name;
    const QString backup = exports + name + QStringLiteral("_bak");
    const QString memo = unpack + QLatin1Char('/') + name + QStringLiteral(".ini");
    auto table_in = [](const QString& folder) {
        const QString table = platform::resolve_case_insensitive(folder + QStringLiteral("/VW1.DBF"));
        return QFileInfo(table).isFile() ? table : QString();
    };

    // Only folders of the export folder itself are moved or deleted.
    for (const QString& folder : {unpack, backup}) {
        const QFileInfo info(folder);
        if (!info.exists() && !info.isSymLink())
            continue;
        if (info.isSymLink() || QFileInfo(info.canonicalFilePath()).path() != exports_canonical) {
            log_unpack(QStringLiteral("error : outside the export folder : ") + folder);
            return QString();
        }
    }

    qint64 noted = 0;
    QByteArray memo_bytes;
    if (platform::read_regular_file(memo, detection_note_max_bytes, &memo_bytes)) {
        const nlohmann::json value = platform::parse_json_unordered(memo_bytes);
        if (value.is_number_integer())
            noted = value.get<qint64>();
    }
    const QString existing = table_in(unpack);
    if (noted == size && !existing.isEmpty())
        return existing;

    QTemporaryDir fresh(exports + QStringLiteral(".") + name + QStringLiteral("-XXXXXX"));
    if (!fresh.isValid()) {
        log_unpack(QStringLiteral("error : no temporary folder in ") + exports);
        return QString();
    }
    QString error;
    if (!zip_extract_all(path, fresh.path(), &error)) {
        log_unpack(QStringLiteral("error : ") + error);
        return QString();
    }
    if (table_in(fresh.path()).isEmpty()) {
        log_unpack(QStringLiteral("error : no VW1.DBF in ") + archive_path);
        return QString();
    }
    if (!platform::write_file_atomic(fresh.path() + QLatin1Char('/') + name + QStringLiteral(".ini"),
                                     QByteArray::fromStdString(nlohmann::ordered_json(size).dump(2)), &error)) {
        log_unpack(QStringLiteral("error : ") + error);
        return QString();
    }

    const QFileInfo backup_info(backup);
    if (backup_info.exists()) {
        const bool removed = backup_info.isDir() ? QDir(backup).removeRecursively() : QFile::remove(backup);
        if (!removed) {
            log_unpack(QStringLiteral("error : cannot delete ") + backup);
            return QString();
        }
    }
    if (QFileInfo::exists(unpack) && !QDir().rename(unpack, backup)) {
        log_unpack(QStringLiteral("error : cannot move ") + unpack + QStringLiteral(" to ") + backup);
        return QString();
    }
    if (!QDir().rename(fresh.path(), unpack)) {
        log_unpack(QStringLiteral("error : cannot move the unpacked archive to ") + unpack);
        if (QFileInfo::exists(backup))
            QDir().rename(backup, unpack);
        return QString();
    }
    fresh.setAutoRemove(false);
    return table_in(unpack);
}
