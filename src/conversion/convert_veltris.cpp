/*
 * Reads a price list from XML Spreadsheet or a workbook, first into a flat list of records and
 * then into rows of cat_model. A heading row is not known to be a material until a position or
 * link follows it, so the row readers change the record before through a pointer and must be
 * called in row order with the last record kept. The XML form nests folders by style level and
 * holds its material rows in m_held until the folders stand, then place_held_materials puts them
 * in. The workbook form puts its materials into one root folder.
 */
#include "conversion/convert_veltris.h"

#include "catalog/creation.h"
#include "conversion/outside_xml.h"
#include "foundation/main_datas.h"
#include "foundation/tools_format.h"
#include "foundation/tools_xml.h"

#include <QMap>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>

namespace {

// The type_ texts are the state of a record and may change while reading; the word_ texts are what
// the cells hold. They stay apart even where the spelling is the same: the word Element starts as
// type_folder in the XML form and as type_element in the workbook form.
const QString type_folder = QStringLiteral("Folder");
const QString type_material = QStringLiteral("Material");
const QString type_component = QStringLiteral("Component");
const QString type_link = QStringLiteral("Link");
const QString type_element = QStringLiteral("Element");

const QString word_element = QStringLiteral("Element");
const QString word_position = QStringLiteral("Position");
const QString word_link = QStringLiteral("Link");
const QString word_root = QStringLiteral("Raumelement");
const QString word_note = QStringLiteral("Hinweis");

void append_row(QStandardItem* parent, const QList<QStandardItem*>& cells)
{
    // The cells are given away here, to the parent or to deletion, so a caller must not use them
    // after the call.
    if (cells.size() == 3) {
        parent->appendRow(cells);
        return;
    }
    qDeleteAll(cells);
}

// Whether a folder row holds rows other than its attribute rows.
bool holds_elements(const QStandardItem* folder)
{
    for (int row = 0; row < folder->rowCount(); ++row) {
        // The first cell may be missing, so it is tested before its type is read.
        const QStandardItem* child = folder->child(row, 0);
        if (child && child->data(user_data_type).toString() != attribute_code)
            return true;
    }
    return false;
}

// Workbook columns, counted from 0.
constexpr int column_code = 0;
constexpr int column_type = 1;
constexpr int column_desc = 2;
constexpr int column_unit = 3;
constexpr int column_text = 4;
constexpr int column_number = 5;
constexpr int column_value = 8;
// One more than the last column read, the value in column 8.
constexpr int column_count_min = 9;

QString text_of(const QVector<ExcelCell>& values, int column)
{
    // at() needs the column to exist; get_row_datas refuses shorter rows before it calls this.
    const ExcelCell& cell = values.at(column);
    return cell.type == ExcelCell::Text ? cell.value.toString() : QString();
}

void add_once(QVector<QPair<QString, QString>>& attributes, const QString& number, const QString& value)
{
    // The first value of a number wins: 202 with "m" and then 202 with "kg" keeps "m". The entries
    // stay in the order they came.
    for (const auto& entry : attributes) {
        if (entry.first == number)
            return;
    }
    attributes.append({number, value});
}

}  // namespace

// ---------------------------------------------------------------------------
// XML Spreadsheet form

const QHash<QString, int> ConvertVeltrisXml::level_style_dict = {
    {QStringLiteral("VELTRIS_STYLE_H1"), 0}, {QStringLiteral("VELTRIS_STYLE_H2"), 1},
    {QStringLiteral("VELTRIS_STYLE_H3"), 2}, {QStringLiteral("VELTRIS_STYLE_H4"), 3},
    {QStringLiteral("VELTRIS_STYLE_H5"), 4}, {QStringLiteral("VELTRIS_STYLE_H6"), 5},
    {QStringLiteral("VELTRIS_STYLE_Default"), -1},
};

ConvertVeltrisXml::ConvertVeltrisXml(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                                     bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

ConvertVeltrisXml::~ConvertVeltrisXml()
{
    // Rows still held belong to no model. Some are left when an exception ends build_model before
    // place_held_materials is reached.
    for (auto& folder : m_held) {
        for (const QList<QStandardItem*>& cells : folder.second)
            qDeleteAll(cells);
    }
}

QString ConvertVeltrisXml::get_datas(const xmlNode* cell)
{
    // Only the first Data element of a cell is read; a cell without one counts as empty.
    const QVector<xmlNodePtr> data = xml_ns_children(cell, "Data", spreadsheet_ml_namespace);
    if (data.isEmpty())
        return QString();
    // libxml2 returns a copy that the caller has to free, which is done once the QString has its
    // own.
    xmlChar* content = xmlNodeGetContent(data.first());
    const QString text = content ? QString::fromUtf8(reinterpret_cast<const char*>(content)) : QString();
    xmlFree(content);
    return text;
}

// Reads one row and, as a side effect, may turn the previous record into a material and add to the
// shared name lists. A row that gives nothing is not to be kept. previous is null only as long as
// no record has been kept.
std::optional<ConvertVeltrisXml::Record> ConvertVeltrisXml::get_cells_datas(const xmlNode* row, int level,
                                                                            Record* previous)
{
    Record record;
    record.level = level;
    // The format may leave out empty cells and give the next one an Index. A plain cell, one with
    // Index 3 and another plain one stand at 1, 3 and 4.
    int position = 0;
    for (const xmlNode* cell : xml_ns_children(row, "Cell", spreadsheet_ml_namespace)) {
        ++position;
        const QString index = xml_ns_attribute(cell, "Index", spreadsheet_ml_namespace);
        if (!index.isEmpty()) {
            bool whole = false;
            const int number = index.trimmed().toInt(&whole);
            // A bad index is left out: the cell keeps the running position.
            if (whole)
                position = number;
            else
                errors_list.append(QStringLiteral("get_cells_datas -- the cell index %1 is not a whole number")
                                       .arg(index));
        }
        if (position == 1) {
            record.code = get_datas(cell);
        } else if (position == 2) {
            const QString word = get_datas(cell);
            // A folder for now: the row after it may still make it a material.
            if (word == word_element) {
                record.type = type_folder;
                continue;
            }
            // Leaves before previous is touched, so a row with another word does not affect the
            // record before it.
            if (word != word_position && word != word_link)
                return std::nullopt;
            // Without a previous record the row is treated as following a folder: it is kept, and
            // build_model then reports that it has no parent.
            const QString previous_type = previous ? previous->type : type_folder;
            if (previous_type == type_folder) {
                if (previous) {
                    index_names();
                    previous->type = type_material;
                    // The record itself gets the new title, so the lists below and the row made
                    // later agree on it.
                    if (m_titles.contains(previous->code)) {
                        const QString renamed = m_titles.new_title(previous->code);
                        errors_list.append(
                            QStringLiteral("Material : %1 a été renommé : %2").arg(previous->code, renamed));
                        previous->code = renamed;
                    }
                    // The lists and the lookups made from them by index_names are extended
                    // together; a title added to only one side would be missed by the next check.
                    const QString upper = previous->code.toUpper();
                    material_list->append(previous->code);
                    material_upper_list->append(upper);
                    m_titles.add_upper(upper);
                    m_materials.insert(previous->code);
                    m_last_material_upper = upper;
                }
            } else if (previous_type != type_component && previous_type != type_link) {
                // Reached when the previous record has an empty type, which happens when its row
                // had no second cell.
                errors_list.append(QStringLiteral("get_cells_datas -- bad parent - ") + previous_type);
                return std::nullopt;
            }
            if (word == word_position) {
                record.type = type_component;
            } else {
                index_names();
                record.type = type_link;
                link_list->append(record.code);
                // Counted by the name linked to, for the link count build_model passes to that
                // material's row.
                ++m_link_counts[record.code];
                // m_holding lets a material enter the list once, however many links it has. Before
                // the first material there is no name to enter.
                if (!m_last_material_upper.isEmpty() && !m_holding.contains(m_last_material_upper)) {
                    material_with_link_list->append(m_last_material_upper);
                    m_holding.insert(m_last_material_upper);
                }
            }
        } else if (position == 3) {
            record.desc = get_datas(cell);
            if (record.type == type_folder) {
                // A folder without code takes its description as code. Nothing after the third
                // cell is read for a folder.
                if (record.code.isEmpty())
                    record.code = record.desc;
                break;
            }
        } else if (position == 5) {
            // The unit is the last value used, so the remaining cells are not visited.
            record.unit = get_datas(cell);
            break;
        }
    }
    // A row without a second cell comes back with an empty type, and build_model reports it.
    return record;
}

void ConvertVeltrisXml::index_names()
{
    // Lets get_cells_datas call this freely: the sets are built once per run and then kept up by
    // hand.
    if (m_names_indexed)
        return;
    m_names_indexed = true;
    // Hash copies of the shared lists, so a title is not searched through a whole list for each
    // row.
    m_titles = TitleRenamer(*material_upper_list);
    m_materials = QSet<QString>(material_list->cbegin(), material_list->cend());
    m_holding = QSet<QString>(material_with_link_list->cbegin(), material_with_link_list->cend());
    m_link_counts.clear();
    for (const QString& name : qAsConst(*link_list))
        ++m_link_counts[name];
}

void ConvertVeltrisXml::run()
{
    start_loading();
    run_ok = false;
    // The lists may have been handed over since the last run.
    m_names_indexed = false;
    index_names();
    // The row pointers gathered below lead into this document, so it has to outlive the reading
    // loop.
    const XmlDocument document = xml_load_root(file_path);
    if (!document.root()) {
        // The reason alone: an entity refused or a file cut short is no missing root.
        const QString why = document.error_text();
        errors_list.append(QStringLiteral("run -- ") + (why.isEmpty() ? QStringLiteral("no XML root was read") : why));
        end_loading();
        return;
    }
    try {
        QList<Record> records;
        // Rows read, then rows built: about twice the rows in all.
        const QVector<xmlNodePtr> rows = xml_ns_descendants(document.root(), "Row", spreadsheet_ml_namespace);
        for (int i = 0; i < rows.size() && keep_going(i, 2 * qint64(rows.size())); ++i) {
            const xmlNode* row = rows.at(i);
            const QString style = xml_ns_attribute(row, "StyleID", spreadsheet_ml_namespace);
            const auto level = level_style_dict.constFind(style);
            // The style name alone gives the level; a row with an unknown style or none is
            // reported and left out.
            if (style.isEmpty() || level == level_style_dict.constEnd()) {
                errors_list.append(QStringLiteral("parse_excel_xml -- style_index not found"));
                continue;
            }
            // The pointer to the last record is taken anew for each row, since the append below
            // may move the records.
            std::optional<Record> record =
                get_cells_datas(row, level.value(), records.isEmpty() ? nullptr : &records.last());
            if (record)
                records.append(*record);
        }
        // Starts only after the last row is read: by then the titles are final, the links counted
        // and the later materials known.
        build_model(records);
        // Has to follow build_model, because whether a folder holds other folders is settled only
        // when the last one is placed.
        place_held_materials();
        run_ok = true;
    } catch (const std::exception& error) {
        errors_list.append(QStringLiteral("parse_excel_xml -- ") + QString::fromLocal8Bit(error.what()));
    }
    end_loading();
}

void ConvertVeltrisXml::build_model(const QList<Record>& records)
{
    // The last folder of each level. The invisible root stands at 0, so an H2 row, level 1, goes
    // to the top and an H3 row, level 2, goes under the latest level 1 folder.
    QMap<int, QStandardItem*> levels{{0, cat_model->invisibleRootItem()}};
    QStandardItem* current_folder = nullptr;
    QStandardItem* current_material = nullptr;
    const auto no_parent = [this](const Record& record) {
        errors_list.append(QStringLiteral("parse_excel_xml -- the row %1 has no parent").arg(record.code));
    };
    for (const Record& record : records) {
        if (!keep_going())
            return;
        if (record.type == type_folder) {
            // Only the level directly above will do: a level 3 folder right after a level 1 folder
            // finds no parent and is reported.
            QStandardItem* parent = levels.value(record.level - 1, nullptr);
            if (!parent) {
                no_parent(record);
                // Materials that follow must not land in an older folder.
                current_folder = nullptr;
                continue;
            }
            const QList<QStandardItem*> row = creation->folder_line(record.code, record.desc, QString(), conversion);
            if (row.size() != 3) {
                qDeleteAll(row);
                continue;
            }
            parent->appendRow(row);
            current_folder = row.first();
            // After folders at levels 1, 2 and 3, a new one at level 1 replaces entry 1, and the
            // loop below drops 2 and 3.
            levels.insert(record.level, current_folder);
            // A deeper level left from an earlier branch is no parent for what follows.
            // Erased through its iterator: removing by lastKey() would read the key after freeing its node.
            while (!levels.isEmpty() && levels.lastKey() > record.level)
                levels.erase(std::prev(levels.end()));
        } else if (record.type == type_material) {
            // A material's own level is not used: it goes to the folder placed last.
            if (!current_folder) {
                no_parent(record);
                // Keeps the positions that follow from landing in an older material.
                current_material = nullptr;
                continue;
            }
            // The count takes in links from the whole sheet, including those in rows after this
            // material.
            const QList<QStandardItem*> row =
                creation->material_line(record.code, record.desc, m_link_counts.value(record.code), true);
            if (row.size() != 3) {
                qDeleteAll(row);
                current_material = nullptr;
                continue;
            }
            // The row is in no model yet, but its first cell can already take components and
            // links.
            current_material = row.first();
            // m_held keeps the folders in the order met and m_held_slots gives each one's place in
            // it, so materials of one folder gather in one entry even when other folders come
            // between.
            auto slot = m_held_slots.constFind(current_folder);
            if (slot == m_held_slots.cend()) {
                m_held.append(qMakePair(current_folder, QList<QList<QStandardItem*>>()));
                slot = m_held_slots.insert(current_folder, m_held.size() - 1);
            }
            m_held[slot.value()].second.append(row);
        } else if (record.type == type_component) {
            if (!current_material) {
                no_parent(record);
                continue;
            }
            const QList<QStandardItem*> row = creation->component_line(record.code, record.desc, true);
            if (row.size() != 3) {
                qDeleteAll(row);
                continue;
            }
            // Attached to the component before the component joins its material; without a unit no
            // attribute row is made.
            if (!record.unit.isEmpty())
                append_row(row.first(), creation->attribute_line(record.unit, QStringLiteral("202")));
            current_material->appendRow(row);
        } else if (record.type == type_link) {
            if (!current_material) {
                no_parent(record);
                continue;
            }
            // m_materials is complete by now, so a link may stand before its material. Codes are
            // compared as written, case included.
            if (!m_materials.contains(record.code)) {
                errors_list.append(QStringLiteral("Link : %1 est orphenlin").arg(record.code));
                continue;
            }
            // Static, unlike the other line makers, which are called on the creation object.
            append_row(current_material, Creation::link_line(record.code, record.desc, true));
        } else {
            errors_list.append(QStringLiteral("parse_excel_xml -- error type element"));
        }
    }
}

void ConvertVeltrisXml::place_held_materials()
{
    // The slots are positions in m_held, which each takeFirst below shifts, so they are dropped
    // first.
    m_held_slots.clear();
    while (!m_held.isEmpty()) {
        // Taken out before the rows go to the model; were they left in m_held, the destructor
        // would delete them a second time.
        auto held = m_held.takeFirst();
        QStandardItem* target = held.first;
        // The materials are not in yet, so what is found here are subfolders. To keep the two
        // apart, the materials get a folder of their own, named after the first: F with subfolder
        // G and materials A and B ends up with G and a new folder A that holds A and B.
        if (holds_elements(target)) {
            // There is a first row, because build_model appends one as soon as it makes an entry.
            const QList<QStandardItem*>& first = held.second.first();
            const QList<QStandardItem*> folder =
                creation->folder_line(first.at(0)->text(), first.at(1)->text(), QString(), conversion);
            if (folder.size() == 3) {
                target->appendRow(folder);
                target = folder.first();
            } else {
                // The target stays as it was, so the materials then go beside the subfolders
                // rather than being lost.
                qDeleteAll(folder);
            }
        }
        for (const QList<QStandardItem*>& cells : held.second)
            target->appendRow(cells);
    }
}

// ---------------------------------------------------------------------------
// Workbook form

ConvertVeltrisExcel::ConvertVeltrisExcel(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                                         bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

// Returns a record only for a row that starts one. A row may instead change the previous record,
// by making it a material or by adding attributes to it, and then give nothing.
std::optional<ConvertVeltrisExcel::Record> ConvertVeltrisExcel::get_row_datas(const QVector<ExcelCell>& values,
                                                                              Record* previous)
{
    // run passes at most nine cells, fewer when the sheet is narrower, and then each row ends
    // here.
    if (values.size() < column_count_min) {
        errors_list.append(QStringLiteral("get_row_datas -- the row has fewer than %1 cells").arg(column_count_min));
        return std::nullopt;
    }
    if (values.at(column_type).type != ExcelCell::Text) {
        errors_list.append(QStringLiteral("get_row_datas -- the type cell holds no text"));
        return std::nullopt;
    }
    const QString word = values.at(column_type).value.toString();
    // These rows are passed over without a line and leave the previous record as it is.
    if (word == word_root || word == word_note)
        return std::nullopt;
    // Taken before previous may become a material below; the test for a continued record depends
    // on this earlier value.
    const QString previous_type = previous ? previous->type : type_element;
    Record record;
    if (word == word_position || word == word_link) {
        // Only the first position or link after an element makes it a material. A later one
        // follows a component or a material and changes nothing here.
        if (previous_type == type_element && previous) {
            previous->type = type_material;
            // The rename gives no line in errors_list, unlike in the XML form.
            if (m_titles.contains(previous->code))
                previous->code = m_titles.new_title(previous->code);
            m_material_upper_list.append(previous->code.toUpper());
            m_titles.add_upper(m_material_upper_list.last());
        }
        // A link makes no record, but by now it has turned the element before it into a material.
        if (word == word_link)
            return std::nullopt;
        record.type = type_component;
    } else if (word == word_element) {
        record.type = type_element;
    } else {
        errors_list.append(QStringLiteral("get_row_datas -- the type %1 is not known").arg(word));
        return std::nullopt;
    }
    // The description is read first because it stands in for an empty code.
    record.desc = text_of(values, column_desc);
    record.code = text_of(values, column_code);
    if (record.code.isEmpty())
        record.code = record.desc;

    // Rows that repeat code and type add to one record: two Position rows with the same code, one
    // giving attribute 76 and the other 96, make one component with both. Without a previous
    // record the row always starts its own.
    const bool continued = previous && record.code == previous->code && record.type == previous_type;
    QVector<QPair<QString, QString>>& attributes = continued ? previous->attributes : record.attributes;
    const QString unit = text_of(values, column_unit);
    if (!unit.isEmpty())
        add_once(attributes, QStringLiteral("202"), unit);
    const QString text = text_of(values, column_text);
    if (!text.isEmpty())
        add_once(attributes, QStringLiteral("208"), text);
    const QString number = text_of(values, column_number);
    // The cell itself holds the attribute's number, and its value comes from column 8; a value
    // that is not text is stored empty.
    if (!number.isEmpty())
        add_once(attributes, number, text_of(values, column_value));
    if (continued)
        return std::nullopt;
    return record;
}

void ConvertVeltrisExcel::run()
{
    start_loading();
    run_ok = false;
    // This form checks titles against its own list, so each run starts with none taken.
    m_material_upper_list.clear();
    m_titles = TitleRenamer();
    QString error;
    const std::unique_ptr<ExcelWorkbook> book = excel_load_workbook(file_path, &error);
    const ExcelSheet* sheet = book ? book->active_sheet() : nullptr;
    if (!sheet) {
        errors_list.append(book ? QStringLiteral("run -- the workbook's active sheet was not read: ") + book->error_text()
                                : QStringLiteral("run -- no workbook was read: ") + error);
        end_loading();
        return;
    }
    // A sheet too large to keep whole is read up to that place.
    if (!sheet->cut_text().isEmpty())
        errors_list.append(QStringLiteral("run -- ") + sheet->cut_text());
    // Only the columns a row is read by: a sheet may be far wider.
    const int width = std::min(sheet->max_column(), column_count_min);
    QList<Record> records;
    // Rows read, then rows built: about twice the rows in all.
    const qint64 steps = 2 * qint64(sheet->max_row());
    // Row 1 is passed over as the heading.
    for (int row = 2; row <= sheet->max_row() && keep_going(row, steps); ++row) {
        // Inside the loop, so an exception costs one row and the reading goes on.
        try {
            QVector<ExcelCell> values;
            values.reserve(width);
            for (int column = 1; column <= width; ++column)
                values.append(sheet->cell(row, column));
            // As in the XML form, the pointer holds only until the next append and is taken again
            // for each row.
            std::optional<Record> record = get_row_datas(values, records.isEmpty() ? nullptr : &records.last());
            if (record)
                records.append(*record);
        } catch (const std::exception& error) {
            errors_list.append(QStringLiteral("get_row_datas -- ") + QString::fromLocal8Bit(error.what()));
        }
    }

    // The one folder that takes the materials of the sheet, titled bdd_title.
    QList<QStandardItem*> root = creation->folder_line(bdd_title, QString(), QString(), false);
    if (root.size() != 3) {
        qDeleteAll(root);
        errors_list.append(QStringLiteral("parse_excel -- the root folder was not made"));
        end_loading();
        return;
    }
    // The model owns the folder from here on, and root.first() stays valid as long as the model
    // keeps it.
    cat_model->invisibleRootItem()->appendRow(root);
    QStandardItem* folder = root.first();
    try {
        QStandardItem* current_material = nullptr;
        for (const Record& record : records) {
            if (!keep_going())
                break;
            // An element that no position or link followed never became a material and is left
            // out, as is a record without code.
            if (record.type == type_element || record.code.isEmpty())
                continue;
            QList<QStandardItem*> row;
            if (record.type == type_material) {
                row = creation->material_line(record.code, record.desc, 0, true);
                if (row.size() != 3) {
                    qDeleteAll(row);
                    continue;
                }
                folder->appendRow(row);
                current_material = row.first();
            } else {
                // Happens when the first kept row is already a position. The exception ends the
                // whole build, so the records after it are not placed and run_ok stays false.
                if (!current_material)
                    throw std::runtime_error("the position " + record.code.toStdString() + " has no material");
                row = creation->component_line(record.code, record.desc, true);
                if (row.size() != 3) {
                    qDeleteAll(row);
                    continue;
                }
                current_material->appendRow(row);
            }
            // The pairs hold number then value, while attribute_line takes the value first.
            for (const auto& attribute : record.attributes)
                append_row(row.first(), creation->attribute_line(attribute.second, attribute.first));
        }
        // Also reached when keep_going stopped the loop, with the rows made so far in the model.
        run_ok = true;
    } catch (const std::exception& error) {
        errors_list.append(QStringLiteral("parse_excel -- ") + QString::fromLocal8Bit(error.what()));
    }
    end_loading();
}
