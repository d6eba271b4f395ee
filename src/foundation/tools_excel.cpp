#include "foundation/tools_excel.h"

#include "foundation/tools_xml.h"
#include "foundation/tools_xml_scan.h"
#include "foundation/tools_zip.h"
#include "platform/file_read.h"
#include "platform/http.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

struct ExcelTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

// Outside data: no network, no entity substitution, no DTD loading.
constexpr int reader_options = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

void log_error(const QString& text)
{
    platform::log_line({QStringLiteral("tools"), QStringLiteral("excel_load_workbook"), QStringLiteral("error : ") + text});
}

bool local_is(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Strings of the format escape characters XML cannot hold as "_xHHHH_"
// (a literal "_x" sequence is itself written with "_x005F_").
QString unescape_xstring(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString result;
    result.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('_') && i + 6 < text.size() && text.at(i + 1) == QLatin1Char('x')
            && text.at(i + 6) == QLatin1Char('_')) {
            bool ok = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                result += QChar(code);
                i += 7;
                continue;
            }
        }
        result += text.at(i);
        ++i;
    }
    return result;
}

// Collects the text of a string item, shared (<si>) or inline (<is>): its
// <t> texts, plain or in runs, phonetic hints (<rPh>) left out.
class StringItem {
public:
    void clear()
    {
        m_text.clear();
        m_t_depth = -1;
        m_hint_depth = -1;
    }
    void start(const char* name, int depth, bool empty)
    {
        if (empty || m_t_depth >= 0 || m_hint_depth >= 0)
            return;
        if (std::strcmp(name, "rPh") == 0)
            m_hint_depth = depth;
        else if (std::strcmp(name, "t") == 0)
            m_t_depth = depth;
    }
    void end(int depth)
    {
        if (depth == m_t_depth)
            m_t_depth = -1;
        else if (depth == m_hint_depth)
            m_hint_depth = -1;
    }
    void characters(const char* text)
    {
        if (m_t_depth >= 0 && m_hint_depth < 0 && text)
            m_text += text;
    }
    QString text() const { return unescape_xstring(QString::fromUtf8(m_text)); }
    // The text as stored: UTF-8, with the format's escapes.
    const QByteArray& bytes() const { return m_text; }

private:
    QByteArray m_text;
    int m_t_depth = -1;
    int m_hint_depth = -1;
};

bool is_text_node(int type)
{
    return type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA || type == XML_READER_TYPE_WHITESPACE
           || type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE;
}

const char* local_name(xmlTextReaderPtr reader)
{
    const xmlChar* name = xmlTextReaderConstLocalName(reader);
    return name ? reinterpret_cast<const char*>(name) : "";
}

const char* const_value(xmlTextReaderPtr reader)
{
    return reinterpret_cast<const char*>(xmlTextReaderConstValue(reader));
}

const xmlNode* child_element(const xmlNode* node, const char* name)
{
    for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next) {
        if (local_is(child, name))
            return child;
    }
    return nullptr;
}

// The attribute of that local name in any namespace (relationship ids are
// namespaced, their prefix varies).
QString any_ns_attribute(const xmlNode* node, const char* name)
{
    for (const xmlAttr* attribute = node ? node->properties : nullptr; attribute; attribute = attribute->next) {
        if (std::strcmp(reinterpret_cast<const char*>(attribute->name), name) == 0 && attribute->ns) {
            xmlChar* value = xmlNodeListGetString(attribute->doc, attribute->children, 1);
            const QString result = value ? QString::fromUtf8(reinterpret_cast<const char*>(value)) : QString();
            xmlFree(value);
            return result;
        }
    }
    return QString();
}

// A streaming reader over one part, unpacked piece by piece as the parser
// asks (a part is never held whole), keeping the first error it meets.
class PartReader {
public:
    // Opens entry index of the archive; error_text() says why when get() is null.
    PartReader(ZipReader& zip, int index, const QString& name) : m_name(name), m_zip(zip)
    {
        if (!zip.open_entry(index, excel_part_max_bytes)) {
            m_zip_failed = true;
            return;
        }
        // The first bytes say whether a byte-order mark fixes the encoding,
        // which the reader must know as it is made.
        char head[4];
        int got = 0;
        while (got < int(sizeof(head))) {
            const int piece = zip.read_entry(head + got, int(sizeof(head)) - got);
            if (piece < 0)
                m_zip_failed = true;
            if (piece <= 0)
                break;
            got += piece;
        }
        if (m_zip_failed)
            return;
        m_head = QByteArray(head, got);
        const int options = XmlPrescan::encoding_fixed_by_start(head, got) ? reader_options | XML_PARSE_IGNORE_ENC
                                                                           : reader_options;
        const QByteArray url = name.toUtf8();
        m_reader = xmlReaderForIO(&PartReader::read_piece, nullptr, this, url.constData(), nullptr, options);
        if (m_reader)
            xmlTextReaderSetStructuredErrorHandler(m_reader, &PartReader::on_error, this);
    }
    ~PartReader()
    {
        if (m_reader)
            xmlFreeTextReader(m_reader);
        m_zip.close_entry();
    }
    PartReader(const PartReader&) = delete;
    PartReader& operator=(const PartReader&) = delete;

    xmlTextReaderPtr get() const { return m_reader; }
    // xmlTextReaderRead under the program's rule on entities: a part whose
    // DTD declares any is refused (-1) as soon as its DTD is met, before any
    // reference to them is read.
    int read()
    {
        const int status = xmlTextReaderRead(m_reader);
        if (status == 1 && xmlTextReaderNodeType(m_reader) == XML_READER_TYPE_DOCUMENT_TYPE) {
            const xmlNode* node = xmlTextReaderCurrentNode(m_reader);
            const QString refusal =
                node && node->type == XML_DTD_NODE ? xml_dtd_refusal(reinterpret_cast<const xmlDtd*>(node)) : QString();
            if (!refusal.isEmpty()) {
                m_message = refusal;
                m_line = xmlTextReaderGetParserLineNumber(m_reader);
                return -1;
            }
        }
        return status;
    }
    QString error_text() const
    {
        if (m_zip_failed)
            return m_zip.error_text();
        if (!m_reader)
            return m_name + QStringLiteral(": no parser available");
        if (m_message.isEmpty())
            return m_name + QStringLiteral(": the part could not be read");
        return m_name + (m_line > 0 ? QStringLiteral(":%1: ").arg(m_line) : QStringLiteral(": ")) + m_message;
    }
    // Reading stopped at a damaged part, or at the end of one read whole
    // that fails its checksum: false with error_text() set.
    bool finish()
    {
        if (m_zip_failed)
            return false;
        m_zip_failed = !m_zip.close_entry();
        return !m_zip_failed;
    }

private:
    static int read_piece(void* self, char* buffer, int size)
    {
        auto* reader = static_cast<PartReader*>(self);
        int got = 0;
        if (!reader->m_head.isEmpty()) {
            got = std::min(size, int(reader->m_head.size()));
            std::memcpy(buffer, reader->m_head.constData(), size_t(got));
            reader->m_head.remove(0, got);
        } else {
            got = reader->m_zip.read_entry(buffer, size);
            if (got < 0) {
                reader->m_zip_failed = true;
                return got;
            }
        }
        // What would hold libxml2 for minutes is refused before it reads it.
        if (got > 0 && !reader->m_scan.feed(buffer, got)) {
            reader->m_message = reader->m_scan.refusal();
            reader->m_line = reader->m_scan.line();
            return -1;
        }
        if (!reader->m_noted && !reader->m_scan.mark_over_declaration().isEmpty()) {
            reader->m_noted = true;
            platform::log_line({QStringLiteral("tools"), QStringLiteral("excel_load_workbook"),
                                reader->m_name + QStringLiteral(": ") + reader->m_scan.mark_over_declaration()});
        }
        return got;
    }
    static void on_error(void* self, xmlErrorPtr error)
    {
        auto* reader = static_cast<PartReader*>(self);
        if (reader->m_message.isEmpty() && error && error->level >= XML_ERR_ERROR) {
            reader->m_message = QString::fromUtf8(error->message).trimmed();
            reader->m_line = error->line;
        }
    }

    QString m_name;
    ZipReader& m_zip;
    bool m_zip_failed = false;
    QByteArray m_head;  // the first bytes, read ahead
    XmlPrescan m_scan;
    bool m_noted = false;
    xmlTextReaderPtr m_reader = nullptr;
    QString m_message;
    int m_line = 0;
};

// "B12" -> column 2, row 12; false for anything else or beyond the format's limits.
bool parse_reference(const QByteArray& reference, int* row, int* column)
{
    int i = 0;
    int col = 0;
    for (; i < reference.size() && i < 4; ++i) {
        const char c = reference.at(i) & ~0x20;  // upper case
        if (c < 'A' || c > 'Z')
            break;
        col = col * 26 + (c - 'A' + 1);
    }
    const int digits = reference.size() - i;
    if (i == 0 || col > excel_max_columns || digits < 1 || digits > 7)
        return false;
    int r = 0;
    for (; i < reference.size(); ++i) {
        const char c = reference.at(i);
        if (c < '0' || c > '9')
            return false;
        r = r * 10 + (c - '0');
    }
    if (r < 1 || r > excel_max_rows)
        return false;
    *row = r;
    *column = col;
    return true;
}

// The number of a cell: whole when written without point or exponent.
bool parse_number(const QString& text, ExcelCell* cell)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    if (!trimmed.contains(QLatin1Char('.')) && !trimmed.contains(QLatin1Char('e'))
        && !trimmed.contains(QLatin1Char('E'))) {
        const qlonglong whole = trimmed.toLongLong(&ok);
        if (ok) {
            cell->type = ExcelCell::Whole;
            cell->value = whole;
            return true;
        }
    }
    const double decimal = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(decimal))
        return false;
    cell->type = ExcelCell::Decimal;
    cell->value = decimal;
    return true;
}

QString resolve_target(const QString& base_folder, const QString& target)
{
    QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : base_folder + target;
    path = QDir::cleanPath(path);
    return path == QLatin1String(".") ? QString() : path;
}

struct Relationship {
    QString type;
    QString target;  // archive entry name
};

// The relationships of a part: id -> type and resolved target. External
// targets (links to other files) are left out.
bool read_relationships(ZipReader& zip, const QString& rels_part, const QString& base_folder,
                        QHash<QString, Relationship>* relationships, QString* error)
{
    const int index = zip.find(rels_part);
    if (index < 0)
        return true;
    QByteArray bytes;
    if (!zip.read(index, excel_index_part_max_bytes, &bytes)) {
        *error = zip.error_text();
        return false;
    }
    const XmlDocument document = XmlDocument::parse(bytes, zip.name() + QLatin1Char(':') + rels_part);
    if (!document) {
        *error = document.error_text();
        return false;
    }
    for (const xmlNode* node = document.root() ? document.root()->children : nullptr; node; node = node->next) {
        if (!local_is(node, "Relationship"))
            continue;
        if (xml_attribute(node, "TargetMode").compare(QLatin1String("External"), Qt::CaseInsensitive) == 0)
            continue;
        relationships->insert(xml_attribute(node, "Id"),
                              {xml_attribute(node, "Type"), resolve_target(base_folder, xml_attribute(node, "Target"))});
    }
    return true;
}

}  // namespace

ExcelSheetLimits& excel_sheet_limits()
{
    static ExcelSheetLimits limits = excel_default_sheet_limits;
    return limits;
}

QString ExcelTexts::text(int index) const
{
    if (index < 0 || index >= size())
        return QString();
    const auto& span = m_spans[size_t(index)];
    return QString::fromUtf8(m_pool.constData() + span.first, int(span.second));
}

int ExcelTexts::append(const QByteArray& stored)
{
    const QByteArray bytes = stored.contains("_x") ? unescape_xstring(QString::fromUtf8(stored)).toUtf8() : stored;
    m_spans.emplace_back(quint32(m_pool.size()), quint32(bytes.size()));
    m_pool.append(bytes);
    return size() - 1;
}

void ExcelTexts::clear()
{
    m_pool.clear();
    m_spans.clear();
    m_spans.shrink_to_fit();
}

// Reads one worksheet part into an ExcelSheet, streaming: a sheet of
// hundreds of thousands of cells is never held as a document tree, nor is
// its part held whole; only the cells with a value are kept.
class ExcelSheetReader {
public:
    // shared_cut: why the table of shared strings was kept only in part (empty when whole).
    static std::unique_ptr<ExcelSheet> read(ZipReader& zip, int index, const QString& name,
                                            const QString& sheet_name, const ExcelTexts* shared,
                                            const QString& shared_cut, const ExcelSheetLimits& limits,
                                            QString* error);

private:
    // What a <c> element held.
    struct StoredValue {
        QByteArray type;
        bool has_v = false;
        QByteArray v;
        bool has_is = false;
        StringItem is;
    };
    enum class Read { Value, Empty, Bad, NotKept };
    // Fills cell (its place set) from what the element held: Empty for a
    // cell without a value, Bad (with *why) for one that cannot be read,
    // NotKept for a shared string past the part of the table that was kept.
    static Read read_cell(const StoredValue& stored, const ExcelTexts* shared, bool shared_cut, ExcelSheet& sheet,
                          ExcelSheet::StoredCell* cell, QString* why);
};

ExcelSheetReader::Read ExcelSheetReader::read_cell(const StoredValue& stored, const ExcelTexts* shared,
                                                   bool shared_cut, ExcelSheet& sheet, ExcelSheet::StoredCell* cell,
                                                   QString* why)
{
    const QByteArray& type = stored.type;
    if (type == "inlineStr") {
        if (!stored.has_is && !stored.has_v)
            return Read::Empty;
        cell->kind = ExcelSheet::OwnText;
        cell->text = sheet.m_texts.append(stored.has_is ? stored.is.bytes() : stored.v);
        return Read::Value;
    }
    if (!stored.has_v)
        return Read::Empty;  // no value stored: an empty cell, whatever its type
    if (type == "s") {
        bool ok = false;
        const int index = stored.v.trimmed().toInt(&ok);
        if (ok && index >= 0 && shared_cut && shared && index >= shared->size())
            return Read::NotKept;
        if (!ok || index < 0 || !shared || index >= shared->size()) {
            *why = QStringLiteral("shared string \"%1\" does not exist").arg(QString::fromUtf8(stored.v.left(20)));
            return Read::Bad;
        }
        cell->kind = ExcelSheet::SharedText;
        cell->text = index;
    } else if (type == "str" || type == "d") {
        cell->kind = ExcelSheet::OwnText;
        cell->text = sheet.m_texts.append(stored.v);
    } else if (type == "b") {
        const QByteArray flag = stored.v.trimmed();
        if (flag == "1" || flag == "true") {
            cell->flag = true;
        } else if (flag == "0" || flag == "false") {
            cell->flag = false;
        } else {
            *why = QStringLiteral("\"%1\" is not a boolean").arg(QString::fromUtf8(stored.v.left(20)));
            return Read::Bad;
        }
        cell->kind = ExcelSheet::Boolean;
    } else if (type == "e") {
        cell->kind = ExcelSheet::Error;
        cell->text = sheet.m_texts.append(stored.v);
    } else {
        ExcelCell number;
        if (!parse_number(QString::fromUtf8(stored.v), &number)) {
            *why = QStringLiteral("\"%1\" is not a number").arg(QString::fromUtf8(stored.v.left(20)));
            return Read::Bad;
        }
        if (number.type == ExcelCell::Whole) {
            cell->kind = ExcelSheet::Whole;
            cell->whole = number.value.toLongLong();
        } else {
            cell->kind = ExcelSheet::Decimal;
            cell->decimal = number.value.toDouble();
        }
    }
    return Read::Value;
}

std::unique_ptr<ExcelSheet> ExcelSheetReader::read(ZipReader& zip, int index, const QString& name,
                                                   const QString& sheet_name, const ExcelTexts* shared,
                                                   const QString& shared_cut, const ExcelSheetLimits& limits,
                                                   QString* error)
{
    auto sheet = std::make_unique<ExcelSheet>();
    sheet->m_name = sheet_name;
    sheet->m_shared = shared;
    PartReader part(zip, index, name);
    xmlTextReaderPtr reader = part.get();
    if (!reader) {
        *error = part.error_text();
        return nullptr;
    }

    int sheet_data_depth = -1;
    int current_row = 0;
    int rows_read = 0;
    qint64 cells_read = 0;
    int next_column = 1;
    bool sorted = true;
    bool stopped = false;
    // The cell being read: its place and what it holds so far.
    int cell_depth = -1;
    int cell_row = 0;
    int cell_column = 0;
    QByteArray cell_reference;
    int v_depth = -1;
    int is_depth = -1;
    StoredValue stored;

    const auto cut = [&](const QString& why) {
        sheet->m_cut = name + QStringLiteral(": ") + why;
        stopped = true;
    };
    const auto cut_at_row_bound = [&]() {
        cut(QStringLiteral("more than %1 rows; the sheet is read up to row %1").arg(limits.rows));
    };
    auto store_cell = [&]() {
        ExcelSheet::StoredCell cell {};
        cell.row = cell_row;
        cell.column = quint32(cell_column);
        QString why;
        sheet->m_max_row = std::max(sheet->m_max_row, cell_row);
        sheet->m_max_column = std::max(sheet->m_max_column, cell_column);
        const Read read = read_cell(stored, shared, !shared_cut.isEmpty(), *sheet, &cell, &why);
        if (read == Read::Empty)
            return true;
        if (read == Read::NotKept) {
            sheet->m_cut = shared_cut;
            stopped = true;
            return true;
        }
        if (read == Read::Bad) {
            *error = name + QStringLiteral(": cell ")
                     + (cell_reference.isEmpty() ? QStringLiteral("%1,%2").arg(cell_row).arg(cell_column)
                                                 : QString::fromUtf8(cell_reference.left(20)))
                     + QStringLiteral(": ") + why;
            return false;
        }
        // What a sheet keeps is bounded: the cell that goes past a bound is
        // left out with everything after it.
        if (qint64(sheet->m_cells.size()) >= limits.cells) {
            cut(QStringLiteral("more than %1 cells with a value; the sheet is read up to row %2")
                    .arg(limits.cells)
                    .arg(cell_row));
            return true;
        }
        if (sheet->m_texts.bytes() > limits.text_bytes) {
            cut(QStringLiteral("more than %1 bytes of text; the sheet is read up to row %2")
                    .arg(limits.text_bytes)
                    .arg(cell_row));
            return true;
        }
        if (!sheet->m_cells.empty()) {
            const ExcelSheet::StoredCell& last = sheet->m_cells.back();
            if (last.row > cell.row || (last.row == cell.row && int(last.column) >= cell_column))
                sorted = false;
        }
        sheet->m_cells.push_back(cell);
        return true;
    };

    int status = part.read();
    while (status == 1 && !stopped) {
        const int node_type = xmlTextReaderNodeType(reader);
        const int depth = xmlTextReaderDepth(reader);
        if (node_type == XML_READER_TYPE_ELEMENT) {
            const char* element = local_name(reader);
            const bool empty = xmlTextReaderIsEmptyElement(reader) == 1;
            if (cell_depth >= 0) {
                if (depth == cell_depth + 1 && std::strcmp(element, "v") == 0) {
                    stored.has_v = true;
                    if (!empty)
                        v_depth = depth;
                } else if (depth == cell_depth + 1 && std::strcmp(element, "is") == 0) {
                    stored.has_is = true;
                    if (!empty)
                        is_depth = depth;
                } else if (is_depth >= 0) {
                    stored.is.start(element, depth, empty);
                }
            } else if (sheet_data_depth < 0) {
                if (std::strcmp(element, "sheetData") == 0 && !empty)
                    sheet_data_depth = depth;
            } else if (depth == sheet_data_depth + 1 && std::strcmp(element, "row") == 0) {
                if (rows_read >= limits.rows) {
                    cut(QStringLiteral("more than %1 rows; the sheet is read up to row %2")
                            .arg(limits.rows)
                            .arg(current_row));
                    break;
                }
                ++rows_read;
                xmlChar* number = xmlTextReaderGetAttribute(reader, reinterpret_cast<const xmlChar*>("r"));
                bool ok = false;
                const int r = number ? QByteArray(reinterpret_cast<const char*>(number)).toInt(&ok) : 0;
                xmlFree(number);
                current_row = ok ? r : current_row + 1;
                if (current_row < 1 || current_row > excel_max_rows) {
                    *error = name + QStringLiteral(": row %1 outside the sheet").arg(current_row);
                    return nullptr;
                }
                // A look at the first rows reads no further.
                if (current_row > limits.rows) {
                    cut_at_row_bound();
                    break;
                }
                sheet->m_max_row = std::max(sheet->m_max_row, current_row);
                next_column = 1;
            } else if (depth == sheet_data_depth + 2 && std::strcmp(element, "c") == 0) {
                if (++cells_read > limits.cells_read) {
                    cut(QStringLiteral("more than %1 cells; the sheet is read up to row %2")
                            .arg(limits.cells_read)
                            .arg(current_row));
                    break;
                }
                stored.type.clear();
                stored.has_v = false;
                stored.v.clear();
                stored.has_is = false;
                stored.is.clear();
                cell_reference.clear();
                while (xmlTextReaderMoveToNextAttribute(reader) == 1) {
                    const char* attribute = local_name(reader);
                    if (std::strcmp(attribute, "r") == 0)
                        cell_reference = const_value(reader);
                    else if (std::strcmp(attribute, "t") == 0)
                        stored.type = const_value(reader);
                }
                xmlTextReaderMoveToElement(reader);
                cell_row = current_row;
                cell_column = next_column;
                if (!cell_reference.isEmpty() && !parse_reference(cell_reference, &cell_row, &cell_column)) {
                    *error = name + QStringLiteral(": cell reference \"%1\" is not valid")
                                        .arg(QString::fromUtf8(cell_reference.left(20)));
                    return nullptr;
                }
                if (cell_row < 1 || cell_column > excel_max_columns) {
                    *error = name + QStringLiteral(": cell outside the sheet in row %1").arg(current_row);
                    return nullptr;
                }
                if (cell_row > limits.rows) {
                    cut_at_row_bound();
                    break;
                }
                next_column = cell_column + 1;
                if (empty) {
                    if (!store_cell())
                        return nullptr;
                } else {
                    cell_depth = depth;
                }
            }
        } else if (node_type == XML_READER_TYPE_END_ELEMENT) {
            if (cell_depth >= 0) {
                if (depth == cell_depth) {
                    cell_depth = v_depth = is_depth = -1;
                    if (!store_cell())
                        return nullptr;
                } else if (depth == v_depth) {
                    v_depth = -1;
                } else if (depth == is_depth) {
                    is_depth = -1;
                } else if (is_depth >= 0) {
                    stored.is.end(depth);
                }
            } else if (depth == sheet_data_depth) {
                break;  // nothing after the cells matters
            }
        } else if (is_text_node(node_type) && cell_depth >= 0) {
            if (v_depth >= 0)
                stored.v += const_value(reader);
            else if (is_depth >= 0)
                stored.is.characters(const_value(reader));
        }
        status = part.read();
    }
    if (status < 0 || (status == 0 && !part.finish())) {
        *error = part.error_text();
        return nullptr;
    }

    std::vector<ExcelSheet::StoredCell>& cells = sheet->m_cells;
    if (!sorted) {
        // Cells written out of order: by row and column, the last one written at a place wins.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const ExcelSheet::StoredCell& a, const ExcelSheet::StoredCell& b) {
                             return a.row < b.row || (a.row == b.row && a.column < b.column);
                         });
        size_t kept = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (kept > 0 && cells[kept - 1].row == cells[i].row && cells[kept - 1].column == cells[i].column)
                cells[kept - 1] = cells[i];
            else
                cells[kept++] = cells[i];
        }
        cells.resize(kept);
    }
    cells.shrink_to_fit();
    const int last_row = cells.empty() ? 0 : cells.back().row;
    sheet->m_row_start.assign(size_t(last_row) + 1, 0);
    size_t at = 0;
    for (int row = 1; row <= last_row; ++row) {
        sheet->m_row_start[size_t(row) - 1] = quint32(at);
        while (at < cells.size() && cells[at].row == row)
            ++at;
    }
    sheet->m_row_start[size_t(last_row)] = quint32(cells.size());
    return sheet;
}

ExcelCell ExcelSheet::cell(int row, int column) const
{
    ExcelCell result;
    if (row < 1 || column < 1 || size_t(row) >= m_row_start.size())
        return result;
    const auto begin = m_cells.begin() + m_row_start[size_t(row) - 1];
    const auto end = m_cells.begin() + m_row_start[size_t(row)];
    const auto found = std::lower_bound(begin, end, column, [](const StoredCell& stored, int wanted) {
        return int(stored.column) < wanted;
    });
    if (found == end || int(found->column) != column)
        return result;
    switch (found->kind) {
    case OwnText:
        result.type = ExcelCell::Text;
        result.value = m_texts.text(found->text);
        break;
    case SharedText:
        result.type = ExcelCell::Text;
        result.value = m_shared ? m_shared->text(found->text) : QString();
        break;
    case Whole:
        result.type = ExcelCell::Whole;
        result.value = qlonglong(found->whole);
        break;
    case Decimal:
        result.type = ExcelCell::Decimal;
        result.value = found->decimal;
        break;
    case Boolean:
        result.type = ExcelCell::Boolean;
        result.value = found->flag;
        break;
    case Error:
        result.type = ExcelCell::Error;
        result.value = m_texts.text(found->text);
        break;
    default:
        break;
    }
    return result;
}

QVariantList ExcelSheet::row(int row) const
{
    QVariantList values;
    if (row < 1 || row > m_max_row)
        return values;
    values.reserve(m_max_column);
    for (int column = 1; column <= m_max_column; ++column)
        values.append(QVariant());
    if (size_t(row) < m_row_start.size()) {
        for (quint32 at = m_row_start[size_t(row) - 1]; at < m_row_start[size_t(row)]; ++at)
            values[int(m_cells[at].column) - 1] = cell(row, int(m_cells[at].column)).value;
    }
    return values;
}

QVector<int> ExcelSheet::value_columns(int row) const
{
    QVector<int> columns;
    if (row < 1 || size_t(row) >= m_row_start.size())
        return columns;
    columns.reserve(int(m_row_start[size_t(row)] - m_row_start[size_t(row) - 1]));
    for (quint32 at = m_row_start[size_t(row) - 1]; at < m_row_start[size_t(row)]; ++at)
        columns.append(int(m_cells[at].column));
    return columns;
}

QVector<int> ExcelSheet::row_numbers() const
{
    QVector<int> numbers;
    for (size_t i = 0; i + 1 < m_row_start.size(); ++i) {
        if (m_row_start[i + 1] > m_row_start[i])
            numbers.append(int(i) + 1);
    }
    return numbers;
}

ExcelWorkbook::ExcelWorkbook() = default;
ExcelWorkbook::~ExcelWorkbook() = default;

QStringList ExcelWorkbook::sheet_names() const
{
    QStringList names;
    for (const SheetEntry& entry : m_sheets)
        names.append(entry.name);
    return names;
}

bool ExcelWorkbook::load_shared_strings(const QString& part_name, QString* error)
{
    const int index = m_zip->find(part_name);
    if (index < 0) {
        *error = m_name + QStringLiteral(": ") + part_name + QStringLiteral(" is missing");
        return false;
    }
    const QString name = m_name + QLatin1Char(':') + part_name;
    PartReader part(*m_zip, index, name);
    xmlTextReaderPtr reader = part.get();
    if (!reader) {
        *error = part.error_text();
        return false;
    }
    // No sheet keeps more texts than this: the strings after them are left
    // out, and a sheet that uses one is read up to that cell.
    const ExcelSheetLimits& limits = excel_sheet_limits();
    int item_depth = -1;
    StringItem item;
    int status = part.read();
    while (status == 1) {
        const int node_type = xmlTextReaderNodeType(reader);
        const int depth = xmlTextReaderDepth(reader);
        if (node_type == XML_READER_TYPE_ELEMENT) {
            const char* element = local_name(reader);
            const bool empty = xmlTextReaderIsEmptyElement(reader) == 1;
            if (item_depth >= 0) {
                item.start(element, depth, empty);
            } else if (depth == 1 && std::strcmp(element, "si") == 0) {
                if (m_shared_strings.size() >= limits.cells || m_shared_strings.bytes() > limits.text_bytes) {
                    m_shared_cut = name + QStringLiteral(": more than %1 strings or %2 bytes of text; the "
                                                         "sheet is read up to the first cell past them")
                                              .arg(limits.cells)
                                              .arg(limits.text_bytes);
                    return true;
                }
                item.clear();
                if (empty)
                    m_shared_strings.append(QByteArray());
                else
                    item_depth = depth;
            }
        } else if (node_type == XML_READER_TYPE_END_ELEMENT && item_depth >= 0) {
            if (depth == item_depth) {
                m_shared_strings.append(item.bytes());
                item_depth = -1;
            } else {
                item.end(depth);
            }
        } else if (is_text_node(node_type) && item_depth >= 0) {
            item.characters(const_value(reader));
        }
        status = part.read();
    }
    if (status != 0 || !part.finish()) {
        *error = part.error_text();
        return false;
    }
    return true;
}

std::unique_ptr<ExcelWorkbook> ExcelWorkbook::from_bytes(const QByteArray& bytes, const QString& name, QString* error)
{
    QString failure;
    auto fail = [&](const QString& text) -> std::unique_ptr<ExcelWorkbook> {
        if (error)
            *error = text;
        return nullptr;
    };

    std::unique_ptr<ExcelWorkbook> workbook(new ExcelWorkbook);
    workbook->m_name = name;
    workbook->m_zip = std::make_unique<ZipReader>();
    ZipReader& zip = *workbook->m_zip;
    if (!zip.open_bytes(bytes, name))
        return fail(zip.error_text());

    // The package's relationships name the workbook part.
    QHash<QString, Relationship> package;
    if (!read_relationships(zip, QStringLiteral("_rels/.rels"), QString(), &package, &failure))
        return fail(failure);
    QString workbook_part = QStringLiteral("xl/workbook.xml");
    for (const Relationship& relationship : package) {
        if (relationship.type.endsWith(QLatin1String("/officeDocument"))) {
            workbook_part = relationship.target;
            break;
        }
    }
    const int workbook_index = zip.find(workbook_part);
    if (workbook_index < 0)
        return fail(name + QStringLiteral(": no workbook part"));
    QByteArray workbook_bytes;
    if (!zip.read(workbook_index, excel_index_part_max_bytes, &workbook_bytes))
        return fail(zip.error_text());
    const XmlDocument document = XmlDocument::parse(workbook_bytes, name + QLatin1Char(':') + workbook_part);
    if (!document)
        return fail(document.error_text());
    const xmlNode* root = document.root();
    if (!local_is(root, "workbook"))
        return fail(name + QStringLiteral(": ") + workbook_part + QStringLiteral(" is not a workbook"));

    const int slash = workbook_part.lastIndexOf(QLatin1Char('/'));
    const QString folder = workbook_part.left(slash + 1);
    QHash<QString, Relationship> relationships;
    if (!read_relationships(zip, folder + QStringLiteral("_rels/") + workbook_part.mid(slash + 1) + QStringLiteral(".rels"),
                            folder, &relationships, &failure))
        return fail(failure);

    for (const xmlNode* node = child_element(child_element(root, "sheets"), "sheet"); node; node = node->next) {
        if (!local_is(node, "sheet"))
            continue;
        SheetEntry entry;
        entry.name = xml_attribute(node, "name");
        const QString id = any_ns_attribute(node, "id");
        if (!relationships.contains(id))
            return fail(name + QStringLiteral(": sheet \"%1\" has no part").arg(entry.name));
        const Relationship& relationship = relationships.value(id);
        if (relationship.type.endsWith(QLatin1String("/worksheet"))) {
            if (zip.find(relationship.target) < 0)
                return fail(name + QStringLiteral(": ") + relationship.target + QStringLiteral(" is missing"));
            entry.part = relationship.target;
        }
        workbook->m_sheets.push_back(std::move(entry));
    }
    if (workbook->m_sheets.empty())
        return fail(name + QStringLiteral(": the workbook has no sheet"));

    bool ok = false;
    const int active = xml_attribute(child_element(child_element(root, "bookViews"), "workbookView"), "activeTab").toInt(&ok);
    workbook->m_active = ok && active >= 0 && active < workbook->sheet_count() ? active : 0;

    for (const Relationship& relationship : relationships) {
        if (relationship.type.endsWith(QLatin1String("/sharedStrings"))) {
            if (!workbook->load_shared_strings(relationship.target, &failure))
                return fail(failure);
            break;
        }
    }
    return workbook;
}

const ExcelSheet* ExcelWorkbook::sheet(int index)
{
    if (index < 0 || index >= sheet_count()) {
        m_error = m_name + QStringLiteral(": no sheet %1").arg(index);
        return nullptr;
    }
    SheetEntry& entry = m_sheets[size_t(index)];
    if (entry.loaded)
        return entry.loaded.get();
    if (!entry.failure.isEmpty()) {
        m_error = entry.failure;
        return nullptr;
    }
    entry.loaded = read_sheet(index, excel_sheet_limits(), &entry.failure);
    if (!entry.loaded) {
        m_error = entry.failure;
        log_error(m_error);
        return nullptr;
    }
    return entry.loaded.get();
}

std::unique_ptr<ExcelSheet> ExcelWorkbook::read_sheet(int index, const ExcelSheetLimits& limits, QString* error)
{
    if (index < 0 || index >= sheet_count()) {
        *error = m_name + QStringLiteral(": no sheet %1").arg(index);
        return nullptr;
    }
    const SheetEntry& entry = m_sheets[size_t(index)];
    if (entry.part.isEmpty()) {
        auto empty = std::make_unique<ExcelSheet>();
        empty->m_name = entry.name;
        return empty;
    }
    return ExcelSheetReader::read(*m_zip, m_zip->find(entry.part), m_name + QLatin1Char(':') + entry.part,
                                  entry.name, &m_shared_strings, m_shared_cut, limits, error);
}

std::unique_ptr<ExcelWorkbook> excel_load_workbook(const QString& source, QString* error)
{
    const auto failed = [error](const QString& reason) {
        log_error(reason);
        if (error)
            *error = reason;
        return std::unique_ptr<ExcelWorkbook>();
    };
    QByteArray bytes;
    QString name = source;
    if (source.startsWith(QLatin1String("https"), Qt::CaseInsensitive)) {
        const QUrl url(source);
        name = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
        QString fetch_error;
        bytes = platform::http_get(url, excel_download_timeout_ms, excel_download_max_bytes, &fetch_error);
        if (!fetch_error.isEmpty())
            return failed(fetch_error);
    } else {
        if (source.isEmpty())
            return failed(ExcelTr::tr("Aucun chemin défini."));
        QString why;
        if (!platform::read_regular_file(source, 0, &bytes, &why))
            return failed(source + QStringLiteral(" : ") + why);
    }
    QString read_error;
    std::unique_ptr<ExcelWorkbook> workbook = ExcelWorkbook::from_bytes(bytes, name, &read_error);
    if (!workbook)
        return failed(read_error);
    return workbook;
}
