/*
 * Works out which kind of database a path or an https address leads to, and the title to show for
 * it. search_bdd_type guards detect, which picks a test by address word or file ending: the first
 * row of a workbook, the start of an XML file or the first records of a dBase table. The tests
 * read file_path, so it is set before they run, and they leave their answer in bdd_type and
 * bdd_title; a refusal leaves its text in error_message. An archive is first unpacked by
 * unpack_ara_file into the export folder, and the table found there is tested in its place.
 */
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
#include "platform/private_folder.h"

#include <QFileInfo>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace {

void log_detection(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("bdd_type_detection"), QStringLiteral("BddTypeDetection"), where, text});
}

void log_unpack(const QString& text)
{
    platform::log_line({QStringLiteral("bdd_type_detection"), QStringLiteral("unpack_ara_file"), text});
}

// The folders an archive is unpacked into before they take its name, in the export folder.
const QString unpack_folder_prefix = QStringLiteral(".~quillon-unpack-");

// A null text, such as the namespace of an element that has none, equals nothing; the comparison
// is exact, case included.
bool equal(const xmlChar* text, const char* expected)
{
    return text && std::strcmp(reinterpret_cast<const char*>(text), expected) == 0;
}

// Reads an XML file from its start up to what tells its kind: the root
// element, then, as the root asks, the child of the root or the second row
// of a SpreadsheetML table that decides.
class XmlKindReader : public XmlStreamSink {
public:
    enum class Root { Other, TeamSystem, Workbook, Catalog };

    // The depth is taken before the count goes up, so the root has depth 0 and its children depth
    // 1. While an element is open, m_depth is its own depth plus one, which text() and
    // element_end() rely on.
    void element_start_in(const xmlChar* uri, const xmlChar* name, const XmlStreamAttribute* attributes,
                          int attribute_count, int) override
    {
        const int depth = m_depth++;
        if (depth == 0) {
            root_name = QString::fromUtf8(reinterpret_cast<const char*>(name));
            if (equal(name, "Documento") && equal(uri, team_system_namespace))
                root = Root::TeamSystem;
            else if (equal(name, "Workbook") && equal(uri, spreadsheet_ml_namespace))
                root = Root::Workbook;
            else if (root_name == QLatin1String("TectoraCatalog"))
                root = Root::Catalog;
            // This root settles the kind by itself; with the others the reading goes on to their
            // children.
            m_done = root == Root::TeamSystem;
            m_rows.assign(1, 0);
            return;
        }
        if (root == Root::Workbook) {
            row_part(uri, name, attributes, attribute_count, depth);
            // Pushed after row_part, which needs the counter of the parent at the back; the new
            // one counts the rows among this element's own children.
            m_rows.push_back(0);
            return;
        }
        if (depth != 1)
            return;
        if (root == Root::Catalog) {
            has_node = has_node || equal(name, "Node");
            m_done = has_node;
        } else if (equal(name, "Folder")) {
            // Folder ends the reading at once, even after a Dossier under a Gimi root. Both flags
            // may then be set, and xml_test looks at has_folder first.
            has_folder = true;
            m_done = true;
        } else if (equal(name, "Dossier")) {
            // A Gimi root with folders of both forms is read in the current one.
            has_dossier = true;
            m_done = root_name.toUpper() != QLatin1String("GIMI");
        }
    }

    // Once the count has gone down, m_depth is the depth of the element that closes, so it can be
    // compared with the depths kept for the heading row and its Data elements.
    void element_end() override
    {
        --m_depth;
        if (root == Root::Workbook)
            m_rows.pop_back();
        // Until a heading row has been found there is nothing more to close, and after the
        // decision the results must stay as they are.
        if (m_row_depth < 0 || m_done)
            return;
        if (m_depth == m_row_depth)
            m_done = true;  // the row ended
        // A closed Data element gives up its depth, so that later text at the same depth is not
        // added to it. When both are closed, their texts are complete and the rest of the row is
        // not needed.
        for (int at = 0; at < data_found; ++at) {
            if (m_data_depth[at] == m_depth)
                m_data_depth[at] = -1;
        }
        m_done = m_done || (data_found == 2 && m_data_depth[0] < 0 && m_data_depth[1] < 0);
    }

    void other_node(int) override {}

    bool wants_text() const override { return true; }
    void text(const char* bytes, int size) override
    {
        // A Data element's own text, as the tree gave it.
        for (int at = 0; at < data_found; ++at) {
            // Text directly inside the Data element has m_depth one above the element's depth;
            // text of a nested element has more and is left out. The size is checked before the
            // append, so the last piece may carry the text past the bound.
            if (m_data_depth[at] == m_depth - 1 && data_text[at].size() < detection_sheet_max_text_bytes)
                data_text[at].append(bytes, size);
        }
    }

    bool finished() const override { return m_done; }

    Root root = Root::Other;
    QString root_name;
    bool has_node = false;
    bool has_folder = false;
    bool has_dossier = false;
    // The second row of a table: its style, and the texts of its first two Data elements.
    bool row_found = false;
    QString row_style;
    int data_found = 0;
    QByteArray data_text[2];

private:
    void row_part(const xmlChar* uri, const xmlChar* name, const XmlStreamAttribute* attributes, int attribute_count,
                  int depth)
    {
        if (!equal(uri, spreadsheet_ml_namespace))
            return;
        // From here on only the first two Data elements count, at whatever depth they lie in the
        // row.
        if (row_found) {
            if (equal(name, "Data") && data_found < 2)
                m_data_depth[data_found++] = depth;
            return;
        }
        // The rows among the children of the parent, open last.
        if (!equal(name, "Row") || ++m_rows.back() != 2)
            return;
        row_found = true;
        m_row_depth = depth;
        for (int at = 0; at < attribute_count; ++at) {
            if (equal(attributes[at].name, "StyleID") && equal(attributes[at].uri, spreadsheet_ml_namespace)) {
                row_style = QString::fromUtf8(attributes[at].value, attributes[at].size);
                break;
            }
        }
        // Only a heading row can tell more.
        m_done = row_style != QLatin1String("VELTRIS_STYLE_H1");
    }

    int m_depth = 0;
    bool m_done = false;
    std::vector<int> m_rows;  // in a workbook, the rows among the children of each open element
    int m_row_depth = -1;
    int m_data_depth[2] = {-1, -1};
};

// The kinds that the external-library converter reads, which alone may come from a root tag.
bool root_tag_kind(const QString& tag)
{
    // An unknown tag gives false, as does a known kind that is not marked as readable from its
    // root tag.
    const DatabaseKind* kind = database_kind(tag);
    return kind && kind->from_root_tag;
}

// The kind an https address names by a word of its own, or null.
const DatabaseKind* address_kind(const QString& lower_address)
{
    for (const DatabaseKind& kind : database_kinds()) {
        // The empty word has to be skipped, since every address contains it and the first kind
        // without a word would win. Among several words found, the order of the table decides.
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
            // Each kind says whether the case of its endings counts; the first kind in the table
            // that fits is taken.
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

// Raises the first letter of each run of letters and lowers the rest; anything that is not a
// letter ends the run, so "o'neil 2nd" becomes "O'Neil 2Nd". Working on whole code points keeps a
// character made of two UTF-16 units in one piece.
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

// Returns false so that a caller can refuse and leave in one statement.
bool BddTypeDetection::refuse(const QString& reason)
{
    error_message = tr("Erreur") + QStringLiteral(" -- ") + reason;
    return false;
}

bool BddTypeDetection::not_recognised(const QString& why)
{
    const QString text = tr("Cette base de données n'a pas été reconnue.");
    return refuse(why.isEmpty() ? text : text + QLatin1Char('\n') + why);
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
    // The detection may have stopped after setting these; a refused file must not keep half an
    // answer.
    bdd_type.clear();
    bdd_title.clear();
    return not_recognised();
}

bool BddTypeDetection::detect(const QString& path)
{
    if (path.isEmpty())
        return refuse(tr("Aucun chemin défini."));
    // Comes before the address branch, so an https address that ends this way is refused too.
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
        // The ending is looked for anywhere in the address, since a query may follow the file
        // name. An address already named by its word is not downloaded, only checked for an
        // answer.
        if (!named && lower.contains(workbook_file_ending) && path.contains(QLatin1Char('/'))) {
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
            // An address that answers is not refused for its contents: whatever is neither a named
            // kind nor a readable workbook is taken as an external library.
            bdd_type = bdd_type_extern;
            bdd_title = tr("Bible externe");
        }
        return true;
    }

    const QString title = title_case(find_filename(path));
    if (title.isEmpty())
        return refuse(tr("Une erreur est survenue."));
    file_path = path;
    // A pipe or a folder is no database, whatever its ending says; its
    // readers would wait on a pipe.
    const QString special = platform::not_regular_file_reason(path);
    if (!special.isEmpty()) {
        log_detection(QStringLiteral("search_bdd_type"),
                      QStringLiteral("error : ") + path + QStringLiteral(" : ") + special);
        return not_recognised(path + QStringLiteral(": ") + special);
    }

    // When the workbook cannot be read, the tests below still get their turn.
    if (path.endsWith(workbook_file_ending, Qt::CaseInsensitive) && excel_file())
        return true;
    // An ending listed in the table of kinds wins over the XML and dBase tests that follow.
    if (const DatabaseKind* kind = ending_kind(path))
        return ending_tells(*kind, title);
    if (path.endsWith(xml_file_ending, Qt::CaseInsensitive))
        return xml_test(title);
    if (path.endsWith(dbase_archive_ending, Qt::CaseInsensitive)) {
        const QString table = unpack_ara_file(path);
        if (table.isEmpty())
            return not_recognised();
        // From here on the database is the unpacked table, no longer the archive, and dbase_test
        // opens it by this path.
        file_path = table;
        return dbase_test();
    }
    if (path.endsWith(dbase_file_ending, Qt::CaseInsensitive))
        return dbase_test();
    return not_recognised();
}

bool BddTypeDetection::ending_tells(const DatabaseKind& kind, const QString& title)
{
    // The title comes in title case, so a file named cm arrives as Cm and is raised to CM for the
    // comparison. The folder is written to the library settings only after the name has been
    // accepted.
    if (kind.name == bdd_type_gimi) {
        // Only the index files of a Gimi database tell it; its folder is remembered.
        const QString name = title.toUpper();
        if (name != QLatin1String("CM") && name != QLatin1String("ST") && name != QLatin1String("ARTICLES")
            && name != QLatin1String("PARA"))
            return not_recognised();
        settings_save_value(library_setting_file, kind.folder_key, nlohmann::ordered_json(find_folder_path(file_path)));
        bdd_type = kind.name;
        bdd_title = tr("Bible externe") + QStringLiteral(" - ") + kind.name;
        return true;
    }
    bdd_type = kind.name;
    bdd_title = kind.name == bdd_type_lomat ? tr("Bible externe") + QStringLiteral(" - Lomat") : title;
    return true;
}

bool BddTypeDetection::excel_file()
{
    const std::unique_ptr<ExcelWorkbook> workbook = excel_load_workbook(file_path);
    return workbook && excel_test(*workbook);
}

// Any workbook whose active sheet can be read gets a kind: two headings tell the special ones, and
// the plain Excel kind takes the rest. False means the sheet could not be read, and bdd_type is
// then untouched.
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

    // Rows and columns count from 1, so column 7 is G. The cell type is checked first so that a
    // number or an empty cell is never compared as text.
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
        // The first part of the address that holds the workbook ending gives the title, without
        // the ending: WALLS followed by the ending becomes Walls. The name of the first sheet
        // serves if no part has it.
        for (const QString& part : file_path.split(QLatin1Char('/'))) {
            QString lower = part.toLower();
            if (lower.contains(workbook_file_ending)) {
                bdd_title = title_case(lower.remove(workbook_file_ending).trimmed());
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
    // Only the start of the file is read, up to what tells its kind.
    XmlLimits limits;
    // The size of the file is no reason to refuse it here; what bounds the work is the amount
    // read, set on the next line.
    limits.max_bytes = std::numeric_limits<qint64>::max();
    limits.max_read = detection_xml_max_bytes;
    XmlKindReader kind;
    XmlDocument failure;
    if (!XmlDocument::stream_file(file_path, false, limits, kind, &failure)) {
        log_detection(QStringLiteral("xml_test"), QStringLiteral("error : ") + failure.error_text());
        // The bound ran out before the reader had its answer, which is not an error in the file.
        // The shift turns bytes into the unit shown: a bound of 8388608 would read as 8.
        if (failure.error() == XmlDocument::Error::TooLarge)
            return not_recognised(tr("Son type n'apparaît pas dans ses %1 premiers Mo : le reste du fichier n'a pas été lu.")
                                      .arg(detection_xml_max_bytes >> 20));
        return not_recognised(failure.error_text());
    }
    const QString& tag = kind.root_name;
    switch (kind.root) {
    case XmlKindReader::Root::TeamSystem:
        bdd_type = bdd_type_team_system_xml;
        bdd_title = title;
        return true;
    case XmlKindReader::Root::Workbook: {
        const QString heading = QString::fromUtf8(kind.data_text[1]);
        // The second row must be a heading whose first text is exactly Raumelement; its second
        // text becomes the title, so it may not be empty. A row that ended with fewer than two
        // Data elements is refused here.
        if (kind.row_style != QLatin1String("VELTRIS_STYLE_H1") || kind.data_found < 2
            || QString::fromUtf8(kind.data_text[0]) != QLatin1String("Raumelement") || heading.isEmpty())
            return not_recognised();
        bdd_type = bdd_type_veltris;
        bdd_title = heading;
        return true;
    }
    case XmlKindReader::Root::Catalog:
        if (!kind.has_node)
            return not_recognised();
        bdd_type = bdd_type_xml;
        bdd_title = title;
        return true;
    case XmlKindReader::Root::Other:
        break;
    }
    // Tested before Dossier, so a Gimi root that holds both forms is judged by its Folder.
    if (kind.has_folder) {
        // The tag becomes the kind only when the table allows it; any other root, even one bearing
        // the name of a known kind, counts as an external library.
        bdd_type = root_tag_kind(tag) ? tag : bdd_type_extern;
        bdd_title = title_case(tag);
        return true;
    }
    if (kind.has_dossier) {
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

// Judges the table by its first record, which must have VWTYP "X": VWTPU "Projekt" or "Pos." then
// decides at once. Otherwise the records are walked until one has a VWTYP that tells. The title is
// the VWKTX of the first record in each case.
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
    // The three reads above share this string, so one test covers a field lacking in any of them.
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
        // The first record with one of these letters decides: L gives one kind, E and T the other.
        // Records with another letter, the first one's X included, are passed over.
        if (kind == QLatin1String("E") || kind == QLatin1String("T") || kind == QLatin1String("L")) {
            bdd_type = kind == QLatin1String("L") ? bdd_type_rekon_c : bdd_type_rekon;
            bdd_title = title;
            return true;
        }
    }
    return not_recognised();
}

// Unpacks the archive into a folder of its own name and returns the path of its VW1.DBF, or an
// empty string after logging the reason. The work is done in a temporary folder and takes the
// final name only when complete; the unpack it replaces is kept beside it with the suffix _bak.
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
    // Links are resolved here so that the parent of each folder below can be compared with it; the
    // result is empty when the folder does not exist.
    const QString exports_canonical = QFileInfo(exports).canonicalFilePath();
    if (exports.isEmpty() || exports_canonical.isEmpty() || !QFileInfo(exports).isDir()) {
        log_unpack(QStringLiteral("error : no export folder"));
        return QString();
    }
    const qint64 size = QFileInfo(path).size();

    const QString unpack = exports + name;
    const QString backup = exports + name + QStringLiteral("_bak");
    // The note lies inside the unpacked folder, so it moves and disappears together with the table
    // it describes.
    const QString memo = unpack + QLatin1Char('/') + name + QStringLiteral(".ini");
    // The table may be stored under another case, such as vw1.dbf; the path returned has the
    // spelling found on disk.
    auto table_in = [](const QString& folder) {
        const QString table = platform::resolve_case_insensitive(folder + QStringLiteral("/VW1.DBF"));
        return QFileInfo(table).isFile() ? table : QString();
    };

    // Only folders of the export folder itself are moved or deleted.
    for (const QString& folder : {unpack, backup}) {
        const QFileInfo info(folder);
        // exists() follows a link and is false when its target is gone, so a broken link has to be
        // asked for separately.
        if (!info.exists() && !info.isSymLink())
            continue;
        // With an export folder /e, the real path of /e/Lot must have /e as its parent; a folder
        // that resolves to anywhere else stops the unpack before anything is moved.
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
    // A noted size equal to the archive's, with the table still in place, spares the extraction.
    if (noted == size && !existing.isEmpty())
        return existing;

    // What is left of it goes when it does, without ever following a link.
    // Its name is one no user folder has: the clean-up of those an unpack
    // killed half-way left takes nothing of the user's.
    platform::PrivateFolder fresh(exports, unpack_folder_prefix);
    if (!fresh.valid()) {
        log_unpack(QStringLiteral("error : no temporary folder : ") + fresh.error());
        return QString();
    }
    // An unpack killed half-way left its folder: the next one takes it away.
    platform::remove_stale_private_folders(exports, unpack_folder_prefix);
    QString error;
    if (!zip_extract_all(path, fresh.path(), &error)) {
        log_unpack(QStringLiteral("error : ") + error);
        return QString();
    }
    // Checked before the older folders are touched: an archive without the table costs the user
    // neither the previous unpack nor its backup.
    if (table_in(fresh.path()).isEmpty()) {
        log_unpack(QStringLiteral("error : no VW1.DBF in ") + archive_path);
        return QString();
    }
    // Written before the folder gets its final name, so that the table and its note appear there
    // together. The note is the bare number: a size of 52000 is stored as 52000 and read back as
    // an integer above.
    if (!platform::write_own_file_atomic(fresh.path() + QLatin1Char('/') + name + QStringLiteral(".ini"),
                                         QByteArray::fromStdString(nlohmann::ordered_json(size).dump(2)), &error)) {
        log_unpack(QStringLiteral("error : ") + error);
        return QString();
    }

    // The older generation goes and the previous unpack takes its place, never
    // through a link: a link or a special file at either name stays as it is.
    if (!platform::remove_own_tree(backup, &error)) {
        log_unpack(QStringLiteral("error : cannot delete ") + error);
        return QString();
    }
    const QFileInfo unpack_info(unpack);
    // The backup name was freed just above, so the previous unpack can move there; on a first
    // unpack there is nothing to move.
    if ((unpack_info.exists() || unpack_info.isSymLink()) && !platform::rename_own_file(unpack, backup, &error)) {
        log_unpack(QStringLiteral("error : cannot move ") + error);
        return QString();
    }
    if (!platform::rename_own_file(fresh.path(), unpack, &error)) {
        log_unpack(QStringLiteral("error : cannot move the unpacked archive : ") + error);
        // The final name is vacant at this point, so the previous unpack is moved back to it. The
        // call still fails, since the new contents did not get there.
        const QFileInfo backup_info(backup);
        if ((backup_info.exists() || backup_info.isSymLink()) && !platform::rename_own_file(backup, unpack, &error))
            log_unpack(QStringLiteral("error : the previous unpack not put back : ") + error);
        return QString();
    }
    // The folder now belongs under its final name, so the temporary object must let go of it
    // instead of clearing it away on return.
    fresh.keep();
    return table_in(unpack);
}
