/*
 * Reads the active sheet of a workbook into the model, in one of two layouts chosen by its first
 * row. A header of exactly type, parent, attribute and value describes a tree: load_material_excel
 * gathers the rows as ObjExcel nodes under root, and model_add then turns the nodes into model
 * rows. With another header, load_component_excel makes one component per row, all in one folder
 * named after the file. In the tree each node owns its children and points back to its parent, and
 * its class decides which children it takes. Messages from both ways go to errors_list, and run_ok
 * holds the outcome.
 */
#include "conversion/convert_excel.h"

#include "catalog/creation.h"
#include "foundation/input_bounds.h"
#include "conversion/flat_table.h"
#include "foundation/main_datas.h"
#include "foundation/tools_excel.h"
#include "foundation/tools_files.h"
#include "foundation/tools_format.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <exception>

namespace {

struct ConvertExcelTr {
    Q_DECLARE_TR_FUNCTIONS(ConvertExcel)
};

// The Russian words of the shared lists that begin with a Latin letter, also
// written wholly in Cyrillic as Russian workbooks spell them.
QStringList with_cyrillic(const QStringList& words)
{
    // The given words stay in the list; the Cyrillic spellings are added after them, so both are
    // recognised.
    QStringList result = words;
    const QString latin = QStringLiteral("amk");
    const QString cyrillic = QStringLiteral("амк");
    for (const QString& word : words) {
        // Only a Latin a, m or k followed by a Cyrillic letter counts. A wholly Latin word such as
        // "material" fails the script test, and the size test keeps at(1) within the word.
        if (word.size() < 2 || !latin.contains(word.at(0)) || word.at(1).script() != QChar::Script_Cyrillic)
            continue;
        // The two letter strings run in the same order, so the place of the letter in one gives
        // its counterpart in the other: "m" at 1 becomes the Cyrillic letter at 1.
        result.append(cyrillic.at(latin.indexOf(word.at(0))) + word.mid(1));
    }
    return result;
}

QString shortest_decimal_text(double value)
{
    // The fewest digits that read back as the same double, so 0.1 stays "0.1". The C locale keeps
    // the point as decimal sign whatever the user's settings.
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

// Levels between the node and the root (0 for the root).
int node_depth(const ObjExcel* node)
{
    // A null node counts as 0, like the root; a node directly under the root gives 1.
    int depth = 0;
    for (; node && node->his_parent; node = node->his_parent)
        ++depth;
    return depth;
}

}  // namespace

// ---------------------------------------------------------------------------
// The node tree.

ObjExcel::ObjExcel(ObjExcel* parent, const QString& node_name) : name(node_name), his_parent(parent) {}

// Deleting a node deletes its children recursively. The depth limit kept by load_material_excel
// also bounds this recursion.
ObjExcel::~ObjExcel() = default;

bool ObjExcel::takes(const QString&) const
{
    return true;
}

bool ObjExcel::add_children(std::unique_ptr<ObjExcel>& child)
{
    // The pointer is passed by reference so that a refusal leaves it with the caller, unchanged.
    // After a success it is empty, and the parent owns the node.
    if (!takes(child->type_code()))
        return false;
    append_child(child);
    return true;
}

void ObjExcel::add_attribute(const QString& number, const QString& value)
{
    store_attribute(number, value);
}

void ObjExcel::append_child(std::unique_ptr<ObjExcel>& child)
{
    // The first child fixes the type. FolderExcel::takes compares later children with it, so it
    // has to be set before a second one is offered.
    if (children_type.isEmpty())
        children_type = child->type_code();
    child->his_parent = this;
    children.push_back(std::move(child));
}

void ObjExcel::store_attribute(const QString& number, const QString& value)
{
    // The first value given for a number stays; a later row with the same number is dropped
    // without a message.
    for (const auto& stored : qAsConst(attributes)) {
        if (stored.first == number)
            return;
    }
    attributes.append({number, value});
}

bool RootExcel::takes(const QString& child_type) const
{
    // A material or component whose parent turns out to be the root is therefore refused, and
    // load_material_excel reports the row.
    return child_type == folder_code;
}

QString FolderExcel::type_code() const
{
    return folder_code;
}

bool FolderExcel::takes(const QString& child_type) const
{
    // An empty folder takes whatever comes first; from then on it takes that one type, so folders
    // and materials do not mix in it.
    return children_type.isEmpty() || child_type == children_type;
}

void FolderExcel::add_attribute(const QString& number, const QString& value)
{
    // Numbers other than 207 are dropped, as a folder row has a description but no attribute rows.
    // Unlike store_attribute, a second 207 replaces the first.
    if (number == QLatin1String("207"))
        description = value;
}

QString MaterialExcel::type_code() const
{
    return material_code;
}

bool MaterialExcel::takes(const QString& child_type) const
{
    // A material nested under a material is refused; resolve_parent uses this answer to look
    // further up for a fitting parent.
    return child_type == component_code;
}

void MaterialExcel::add_attribute(const QString& number, const QString& value)
{
    // 207 becomes the description passed to material_line, so it must not also be stored, or
    // model_add would make an attribute row of it as well.
    if (number == QLatin1String("207"))
        description = value;
    else
        store_attribute(number, value);
}

QString ComponentExcel::type_code() const
{
    return component_code;
}

void ComponentExcel::add_attribute(const QString& number, const QString& value)
{
    // Same split as for materials: 207 is kept apart for component_line, the other numbers become
    // attribute rows.
    if (number == QLatin1String("207"))
        description = value;
    else
        store_attribute(number, value);
}

// ---------------------------------------------------------------------------
// The reader.

ConvertExcel::ConvertExcel(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                           bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

ConvertExcel::~ConvertExcel() = default;

const QStringList& ConvertExcel::attribute_words()
{
    // Built at the first call and then shared. The callers look up lower-case text, so the lists
    // have to hold their words in lower case.
    static const QStringList words = with_cyrillic(attribute_code_list);
    return words;
}

const QStringList& ConvertExcel::folder_words()
{
    static const QStringList words = with_cyrillic(folder_code_list);
    return words;
}

const QStringList& ConvertExcel::material_words()
{
    static const QStringList words = with_cyrillic(material_code_list);
    return words;
}

const QStringList& ConvertExcel::component_words()
{
    static const QStringList words = with_cyrillic(component_code_list);
    return words;
}

QString ConvertExcel::component_cell_text(const ExcelCell& cell)
{
    // Used by the layout with one component per row. A cell that is neither text nor number gives
    // an empty text, which load_component_excel takes as no value.
    switch (cell.type) {
    case ExcelCell::Text:
        return cell.value.toString();
    case ExcelCell::Whole:
        return QString::number(cell.value.toLongLong());
    case ExcelCell::Decimal:
        return round_decimal_value(cell.value.toDouble(), 3);
    default:
        return QString();
    }
}

QString ConvertExcel::tree_cell_text(const ExcelCell& cell)
{
    // Differs from component_cell_text in the decimals, which keep their full precision here.
    // Names and parent references both pass through it, so a code written as a number compares
    // equal in both columns.
    switch (cell.type) {
    case ExcelCell::Text:
        return cell.value.toString();
    case ExcelCell::Whole:
        return QString::number(cell.value.toLongLong());
    case ExcelCell::Decimal:
        return shortest_decimal_text(cell.value.toDouble());
    default:
        return QString();
    }
}

QString ConvertExcel::whole_number_text(const QString& text)
{
    bool ok = false;
    // Brings a number typed as text into the form the code compares with: " 0118 " gives "118".
    // "12.5" and "abc" give an empty text.
    const qlonglong number = text.trimmed().toLongLong(&ok);
    return ok ? QString::number(number) : QString();
}

void ConvertExcel::run()
{
    start_loading();
    // A fresh root for each run, so nodes of an earlier load cannot show up in this one.
    root = std::make_unique<RootExcel>();
    run_ok = false;
    try {
        QString error;
        std::unique_ptr<ExcelWorkbook> book = excel_load_workbook(file_path, &error);
        // The sheet is a plain pointer obtained from the workbook, so book has to stay alive until
        // the rows are read.
        const ExcelSheet* sheet = book ? book->active_sheet() : nullptr;
        // A sheet too large to keep whole is read up to that place.
        if (sheet && !sheet->cut_text().isEmpty())
            errors_list.append(QStringLiteral("run -- ") + sheet->cut_text());
        if (!book) {
            errors_list.append(QStringLiteral("run -- ") + ConvertExcelTr::tr("le classeur n'a pas pu être lu : %1").arg(error));
        } else if (!sheet) {
            errors_list.append(QStringLiteral("run -- the active sheet cannot be read: ") + book->error_text());
        } else if (sheet->max_column() == 0) {
            errors_list.append(QStringLiteral("run -- colum_count == 0"));
        } else {
            Columns columns;
            bool header_ok = true;
            for (int column = 1; column <= sheet->max_column(); ++column) {
                const ExcelCell cell = sheet->cell(1, column);
                QString text;
                if (cell.type == ExcelCell::Whole) {
                    text = QString::number(cell.value.toLongLong());
                } else if (cell.type == ExcelCell::Text) {
                    text = cell.value.toString().trimmed().toLower();
                } else {
                    // A header cell that is neither a whole number nor a text refuses the sheet. A
                    // text that is blank after trimming merely ends the header, and the columns
                    // after it are not read.
                    errors_list.append(
                        QStringLiteral("run -- the header cell of column %1 is not a text").arg(column));
                    header_ok = false;
                    break;
                }
                if (text.isEmpty())
                    break;
                // Sheet columns count from 1, the stored ones from 0; both loaders add the 1 again
                // before they ask for a cell.
                columns.insert(text, column - 1);
            }
            if (header_ok) {
                // The four names may stand in any order, but a fifth header column makes the sheet
                // a list of components.
                const bool tree_layout = columns.size() == 4 && columns.contains(QStringLiteral("type"))
                                         && columns.contains(QStringLiteral("parent"))
                                         && columns.contains(QStringLiteral("attribute"))
                                         && columns.contains(QStringLiteral("value"));
                run_ok = tree_layout ? load_material_excel(*sheet, columns) : load_component_excel(*sheet, columns);
            }
        }
    } catch (const std::exception& failure) {
        errors_list.append(QStringLiteral("run -- ") + QString::fromLocal8Bit(failure.what()));
        run_ok = false;
    }
    end_loading();
}

bool ConvertExcel::load_material_excel(const ExcelSheet& sheet, const Columns& columns)
{
    const int type_column = columns.value(QStringLiteral("type")) + 1;
    const int parent_column = columns.value(QStringLiteral("parent")) + 1;
    const int attribute_column = columns.value(QStringLiteral("attribute")) + 1;
    const int value_column = columns.value(QStringLiteral("value")) + 1;

    // parent_current is the last folder or material, from which the search for a parent starts.
    // element_current is the element that attribute rows belong to, or null when there is none to
    // receive them.
    ObjExcel* parent_current = root.get();
    ObjExcel* element_current = nullptr;
    // Rows gathered, then nodes made into rows: about twice the rows in all.
    const qint64 steps = 2 * qint64(sheet.max_row());
    for (const int row : sheet.row_numbers()) {
        // Stopping here ends the gathering; model_add still gets the nodes made so far and asks
        // keep_going itself.
        if (!keep_going(row, steps))
            break;
        if (row < 2)
            continue;
        const QString value = tree_cell_text(sheet.cell(row, value_column));
        const ExcelCell type_cell = sheet.cell(row, type_column);
        // A row without a type leaves both pointers as they are, so an element's attribute rows
        // may have blank rows between them.
        if (type_cell.type != ExcelCell::Text || type_cell.value.toString().isEmpty())
            continue;
        // The cell's own spelling is kept beside the lower-case one because resolve_parent
        // compares it with material_code.
        const QString type_text = type_cell.value.toString();
        const QString type = type_text.toLower();

        // An attribute row belongs to the element above it; its Parent cell is not read.
        if (attribute_words().contains(type)) {
            if (!element_current) {
                errors_list.append(QStringLiteral("load_material_excel -- error object"));
                continue;
            }
            const ExcelCell number_cell = sheet.cell(row, attribute_column);
            QString number;
            // A decimal or empty cell leaves the number empty, and the row is then reported and
            // left out.
            if (number_cell.type == ExcelCell::Whole)
                number = QString::number(number_cell.value.toLongLong());
            else if (number_cell.type == ExcelCell::Text)
                number = whole_number_text(number_cell.value.toString());
            if (number.isEmpty()) {
                errors_list.append(QStringLiteral("load_material_excel -- row %1: the attribute number \"%2\" is "
                                                  "not a whole number")
                                       .arg(row)
                                       .arg(tree_cell_text(number_cell)));
                continue;
            }
            element_current->add_attribute(number, value);
            continue;
        }

        // The lists are tried in this order, so a word found in two of them counts as the first.
        // An empty result marks a link or an unknown word.
        const QString element_type = folder_words().contains(type)      ? folder_code
                                     : material_words().contains(type)  ? material_code
                                     : component_words().contains(type) ? component_code
                                                                        : QString();
        // A number in the Parent cell is a code written as a number.
        const QString parent_text = tree_cell_text(sheet.cell(row, parent_column));
        ObjExcel* parent = nullptr;
        // An empty Parent cell means the top. After a row whose parent was not found,
        // parent_current is null, and the next element goes to the root whatever its Parent cell
        // says.
        if (parent_text.isEmpty() || !parent_current) {
            parent = root.get();
        } else {
            parent = resolve_parent(parent_current, parent_text, element_type, type_text);
            if (!parent) {
                errors_list.append(QStringLiteral("load_material_excel -- row %1: parent not found: %2")
                                       .arg(row)
                                       .arg(parent_text));
                parent_current = nullptr;
                // The attribute rows of the element left out must not land on the one before.
                element_current = nullptr;
                continue;
            }
        }

        // The nodes and the rows built from them are walked recursively: a
        // chain of elements each under the one before is cut where a
        // catalog would be nested too deep.
        if (!element_type.isEmpty() && node_depth(parent) >= converter_max_depth) {
            errors_list.append(QStringLiteral("load_material_excel -- row %1: the element %2 would lie more than %3 "
                                              "levels deep; it is left out")
                                   .arg(row)
                                   .arg(value)
                                   .arg(converter_max_depth));
            // Cleared so that the attribute rows of the element left out are not added to the one
            // before; each of them is reported instead.
            element_current = nullptr;
            continue;
        }

        std::unique_ptr<ObjExcel> element;
        QString refused_suffix;
        if (element_type == folder_code) {
            element = std::make_unique<FolderExcel>(parent, value);
        } else if (element_type == material_code) {
            element = std::make_unique<MaterialExcel>(parent, value);
            refused_suffix = QStringLiteral(" 2");
        } else if (element_type == component_code) {
            element = std::make_unique<ComponentExcel>(parent, value);
            refused_suffix = QStringLiteral(" 3");
        } else {
            // Links and unknown words make nothing; what follows them belongs to no element.
            parent_current = parent;
            element_current = nullptr;
            continue;
        }
        // Taken before add_children, which empties the owning pointer when it succeeds.
        ObjExcel* added = element.get();
        if (!parent->add_children(element)) {
            errors_list.append(QStringLiteral("load_material_excel -- row %1: the parent refused the element")
                                   .arg(row)
                               + refused_suffix);
            // The refused node is deleted at the end of this pass, so no pointer to it may be
            // kept.
            element_current = nullptr;
            continue;
        }
        element_current = added;
        // A component does not become the starting point of the search: after material M1 and its
        // component C1, a further component with parent M1 is still looked up from M1.
        if (added->type_code() != component_code)
            parent_current = added;
    }
    // Made into rows only now, because the description and attributes of an element come in the
    // rows after it.
    model_add(cat_model->invisibleRootItem(), root.get());
    return true;
}

ObjExcel* ConvertExcel::resolve_parent(ObjExcel* current, const QString& name, const QString& type,
                                       const QString& type_text)
{
    // Looks upwards for a node that has the name and also takes the type. With a material "A"
    // inside a folder "A", a next material with parent "A" passes over the first and lands in the
    // folder. Without a type the name alone decides.
    for (ObjExcel* node = current; node; node = node->his_parent) {
        if (node->name == name && (type.isEmpty() || node->takes(type)))
            return node;
    }
    // Nothing on the way up fits, but the current node has the name. It is returned even though it
    // may refuse the element, which the caller then reports.
    if (current->name == name) {
        // A material named like its folder must not take the next material.
        if (current->type_code() == material_code && type_text == material_code)
            return current->his_parent;
        return current;
    }
    // The last attempt goes by name alone and also looks beside the ancestors, so its result may
    // refuse the element too.
    return get_parent(current, name);
}

ObjExcel* ConvertExcel::get_parent(ObjExcel* node, const QString& name)
{
    // Each turn tests the node above, then that node's direct children, then climbs. A folder
    // beside the current one is found this way, but not what lies inside that folder. The root has
    // no parent, so the loop ends after its children were searched.
    while (node && node->his_parent) {
        ObjExcel* above = node->his_parent;
        if (above->name == name)
            return above;
        for (const auto& child : above->children) {
            if (child->name == name)
                return child.get();
        }
        node = above;
    }
    errors_list.append(QStringLiteral("get_parent -- the search reached the top without finding ") + name);
    return nullptr;
}

void ConvertExcel::model_add(QStandardItem* item, const ObjExcel* node)
{
    if (!item || !node)
        return;
    const QString type = node->type_code();
    if (type == material_code || type == component_code) {
        // Found in a pass of its own, so that attribute 111 gets its list whether 118 was stored
        // before or after it.
        QString filling_kind;
        for (const auto& attribute : node->attributes) {
            if (attribute.first == QLatin1String("118"))
                filling_kind = attribute.second;
        }
        for (const auto& attribute : node->attributes) {
            // Stays null for attributes other than 111, for a 118 without a list here, and when
            // there is no tectora. With 118 at "3", attribute 111 gets model_color.
            QStandardItemModel* list = nullptr;
            if (attribute.first == QLatin1String("111") && tectora) {
                if (filling_kind == QLatin1String("1"))
                    list = tectora->model_haching;
                else if (filling_kind == QLatin1String("2"))
                    list = tectora->model_pattern;
                else if (filling_kind == QLatin1String("3"))
                    list = tectora->model_color;
                else if (filling_kind == QLatin1String("5"))
                    list = tectora->model_style;
            }
            flattable::append_row(item, creation->attribute_line(attribute.second, attribute.first, list));
        }
    }
    for (const auto& child : node->children) {
        // On a stop the children already hung stay in the model, and the remaining ones are left
        // out.
        if (!keep_going())
            return;
        const QString child_type = child->type_code();
        QList<QStandardItem*> cells;
        if (child_type == folder_code)
            cells = creation->folder_line(child->name, child->description, QString(), false);
        else if (child_type == material_code)
            cells = creation->material_line(child->name, child->description, 0, false);
        else
            cells = creation->component_line(child->name, child->description, false);
        // Without a row for the child there is no place for its children, so the whole branch is
        // passed over.
        if (cells.isEmpty())
            continue;
        // The branch below the child is filled before the child is hung, so its rows are added
        // while it is still outside the model.
        model_add(cells.first(), child.get());
        flattable::append_row(item, cells);
    }
}

bool ConvertExcel::load_component_excel(const ExcelSheet& sheet, const Columns& columns)
{
    // Header texts in column order.
    QVector<QPair<int, QString>> header;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        header.append({it.value(), it.key()});
    // The columns are keyed by their text, so walking them does not give the order of the sheet;
    // the pairs sort by column first.
    std::sort(header.begin(), header.end());

    const flattable::Columns read =
        flattable::read_header(tectora, header, QStringLiteral("load_component_excel"), true, errors_list);
    const int code_column = read.code;
    const int description_column = read.description;
    const QVector<QPair<QString, int>>& attribute_columns = read.attributes;
    // Checked before anything is made and before code_column serves as an index into read_as.
    if (code_column < 0) {
        errors_list.append(QStringLiteral("load_component_excel -- 83 not in columns_base"));
        return false;
    }

    // What each column of the sheet is read as: the code, the description,
    // an attribute column (its index in attribute_columns) or nothing.
    constexpr int not_read = -1;
    // The special roles are negative so that they cannot meet an index into attribute_columns,
    // which starts at 0.
    constexpr int code_cell = -2;
    constexpr int description_cell = -3;
    // One slot more than there are columns, because sheet columns count from 1 and slot 0 stays
    // unused. A code in zero-based column 0 is marked at read_as[1].
    QVector<int> read_as(sheet.max_column() + 1, not_read);
    read_as[code_column + 1] = code_cell;
    if (description_column >= 0)
        read_as[description_column + 1] = description_cell;
    QVector<QPair<QString, int>> beyond_the_sheet;
    for (int index = 0; index < attribute_columns.size(); ++index) {
        const int column = attribute_columns.at(index).second + 1;
        // Such a column has no slot in read_as, and writing to it would run past the end. It is
        // set aside and reported for each component made.
        if (column > sheet.max_column())
            beyond_the_sheet.append(attribute_columns.at(index));
        else
            read_as[column] = index;
    }

    const QList<QStandardItem*> folder = creation->folder_line(find_filename(file_path), QString(), QString(), false);
    if (folder.isEmpty())
        return false;
    // Only the cells that hold a value make anything: an empty cell makes
    // no attribute row, a row without any value no component, however far
    // down the sheet its last row lies and however many columns it names.
    QVector<QPair<int, QString>> values;
    for (const int row : sheet.row_numbers()) {
        if (!keep_going(row, sheet.max_row()))
            break;
        if (row < 2)
            continue;
        QString code;
        QString description;
        // The list is shared by all rows and has to be emptied, or a row would inherit the values
        // of the one before.
        values.clear();
        for (const int column : sheet.value_columns(row)) {
            // The size test keeps at() within read_as should a row hold a value further right than
            // the sheet's stated width.
            const int role = column < read_as.size() ? read_as.at(column) : not_read;
            if (role == not_read)
                continue;
            const QString text = component_cell_text(sheet.cell(row, column));
            if (text.isEmpty())
                continue;
            if (role == code_cell)
                code = text;
            else if (role == description_cell)
                description = text;
            else
                values.append({role, text});
        }
        // A row whose values all lie in columns that are not read ends here as well. One with a
        // description but no code goes on.
        if (code.isEmpty() && description.isEmpty() && values.isEmpty())
            continue;
        const QList<QStandardItem*> component = creation->component_line(code, description, false);
        if (component.isEmpty())
            continue;
        for (const auto& column : qAsConst(beyond_the_sheet)) {
            errors_list.append(
                QStringLiteral("load_component_excel -- row %1 has no cell for the attribute %2: column > column_count")
                    .arg(row)
                    .arg(column.first));
        }
        // Attribute rows by ascending number, as the columns were ordered.
        std::sort(values.begin(), values.end(),
                  [](const QPair<int, QString>& a, const QPair<int, QString>& b) { return a.first < b.first; });
        // Sorting by index is sorting by number: values gathered as (2, "x") and (0, "y") give the
        // row for attribute_columns 0 first.
        for (const auto& value : qAsConst(values))
            flattable::append_row(component.first(),
                                  creation->attribute_line(value.second, attribute_columns.at(value.first).first));
        flattable::append_row(folder.first(), component);
    }
    // Reached after a stop too, so the components read until then are shown and the load counts as
    // done.
    flattable::append_row(cat_model->invisibleRootItem(), folder);
    return true;
}
