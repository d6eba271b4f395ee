/*
 * Turns flat product lists into catalog rows, leaving the nesting to LevelBuilder, which gets the
 * items one by one in the order of the source. The XML form filters elements through keep while
 * loading, then gathers units and products and fills unit_dict before the first product is read,
 * as products name their unit by id. The workbook form reads each row through creation_get_datas,
 * which leaves out the values a code of that length does not use. In both, an exception ends the
 * build with a line in errors_list, and end_loading is still reached.
 */
#include "conversion/convert_teamsystem.h"

#include "conversion/level_builder.h"
#include "conversion/outside_xml.h"
#include "foundation/tools_excel.h"
#include "foundation/tools_format.h"

#include <QStandardItemModel>

#include <cstring>
#include <exception>

namespace {

// Plain char arrays, since keep compares them by strcmp with the names the parser hands over.
const char unit_tag[] = "unitaDiMisura";
const char product_tag[] = "prodotto";
const char description_tag[] = "prdDescrizione";
const char price_tag[] = "prdQuotazione";

// Workbook columns, counted from 0.
constexpr int column_code = 0;
constexpr int column_short = 1;
constexpr int column_long = 2;
constexpr int column_unit = 4;
constexpr int column_price = 5;
// One more than the last column read, the price in column 5.
constexpr int column_count_min = 6;

QString cell_text(const ExcelSheet& sheet, int row, int column)
{
    // The constants count from 0 and the sheet from 1, so column_unit, 4, reads the fifth cell. A
    // cell that is not text, such as a number in a description column, gives an empty text.
    const ExcelCell cell = sheet.cell(row, column + 1);
    return cell.type == ExcelCell::Text ? cell.value.toString() : QString();
}

}  // namespace

// ---------------------------------------------------------------------------
// XML form

ConvertTeamSystemXml::ConvertTeamSystemXml(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                                           bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

// The tests go from wide to narrow: the namespace, then units and products at any depth below the
// root, then the two elements that count only directly under a product. What passes none of them
// is skipped.
XmlKeptTree::Keep ConvertTeamSystemXml::keep(const XmlKeptTree& tree, int depth, XmlKeptTree::Node parent,
                                              const char* uri, const char* name)
{
    using Keep = XmlKeptTree::Keep;
    // An element without a namespace may come with a null uri, which strcmp must not get.
    if (!uri || std::strcmp(uri, team_system_namespace) != 0)
        return {Keep::Skip, {}, false};
    // The attributes listed here and below are the ones the convert_get methods ask for; a method
    // that reads another one needs it added to its element's list.
    if (depth > 0 && std::strcmp(name, unit_tag) == 0)
        return {Keep::Element, {{"unitaDiMisuraId"}, {"simbolo"}}, false};
    if (depth > 0 && std::strcmp(name, product_tag) == 0)
        return {Keep::Element, {{"prdId"}, {"unitaDiMisuraId"}}, false};
    // Asking the tree for a child of the same name makes the first one win: a second prdQuotazione
    // in a product finds the first already kept and is skipped.
    if (parent == XmlKeptTree::none || !tree.named(parent, product_tag) || tree.child(parent, name) != XmlKeptTree::none)
        return {Keep::Skip, {}, false};
    if (std::strcmp(name, description_tag) == 0)
        return {Keep::Element, {{"breve"}, {"estesa"}}, false};
    if (std::strcmp(name, price_tag) == 0)
        return {Keep::Element, {{"valore"}}, false};
    return {Keep::Skip, {}, false};
}

void ConvertTeamSystemXml::convert_get_unit_dict(const XmlKeptTree& tree, const QVector<XmlKeptTree::Node>& units)
{
    for (const XmlKeptTree::Node unit : units) {
        // The flags tell a missing attribute from an empty one: a unit whose symbol is present but
        // empty is accepted.
        bool has_id = false;
        bool has_symbol = false;
        const QString id = tree.attribute(unit, "unitaDiMisuraId", &has_id);
        const QString symbol = tree.attribute(unit, "simbolo", &has_symbol);
        if (!has_id || !has_symbol) {
            errors_list.append(QStringLiteral("convert_get_unit_dict -- a unit has no id or no symbol (line %1)")
                                   .arg(tree.line(unit)));
            continue;
        }
        // When an id comes twice, the later symbol replaces the earlier one.
        unit_dict.insert(id, symbol);
    }
}

QPair<QString, QString> ConvertTeamSystemXml::convert_get_code(const XmlKeptTree& tree, XmlKeptTree::Node product) const
{
    // Needs unit_dict filled beforehand, because the product carries only the unit's id.
    return {tree.attribute(product, "prdId"), unit_dict.value(tree.attribute(product, "unitaDiMisuraId"))};
}

QPair<QString, QString> ConvertTeamSystemXml::convert_get_desc(const XmlKeptTree& tree, XmlKeptTree::Node product,
                                                               bool long_description) const
{
    // This is none for a product without description and is passed on untested, so the method
    // depends on tree.attribute taking none.
    const XmlKeptTree::Node description = tree.child(product, description_tag);
    return {tree.attribute(description, "breve"), long_description ? tree.attribute(description, "estesa") : QString()};
}

QString ConvertTeamSystemXml::convert_get_price(const XmlKeptTree& tree, XmlKeptTree::Node product) const
{
    // Not rounded, unlike number prices in the workbook form.
    return tree.attribute(tree.child(product, price_tag), "valore");
}

void ConvertTeamSystemXml::run()
{
    start_loading();
    run_ok = false;
    const XmlKeptTree tree = XmlKeptTree::load(file_path, &keep);
    if (!tree) {
        // The reason alone: an entity refused or a file cut short is no missing root.
        const QString why = tree.failure().error_text();
        errors_list.append(QStringLiteral("run -- ")
                           + (why.isEmpty() ? QStringLiteral("the document has no root element") : why));
        end_loading();
        return;
    }
    try {
        QVector<XmlKeptTree::Node> units;
        QVector<XmlKeptTree::Node> products;
        // One walk gathers both kinds in document order, so a unit may stand after the products
        // that use it.
        for (XmlKeptTree::Node node = tree.root(); node != XmlKeptTree::none; node = tree.next_in_order(node)) {
            if (tree.named(node, unit_tag))
                units.append(node);
            else if (tree.named(node, product_tag))
                products.append(node);
        }
        convert_get_unit_dict(tree, units);
        LevelBuilder builder(creation, tectora, cat_model->invisibleRootItem(), team_system_xml_level_bounds,
                             &errors_list);
        const int material_max = team_system_xml_level_bounds.material_max;
        for (int i = 0; i < products.size() && keep_going(i, products.size()); ++i) {
            const XmlKeptTree::Node product = products.at(i);
            const QPair<QString, QString> code = convert_get_code(tree, product);
            // The level comes from the length of the code, so a product without one has no place.
            if (code.first.isEmpty()) {
                errors_list.append(QStringLiteral("run -- code_val is empty"));
                continue;
            }
            const int length = code_length(code.first);
            // The long text is fetched from a length of material_max on; one below it,
            // description.second is empty whatever level the code gets.
            const QPair<QString, QString> description = convert_get_desc(tree, product, length >= material_max);
            const CodeLevel level = code_level(team_system_xml_level_bounds, length);
            // The level decides how much is passed on: unit and price for components, the long
            // text for components and materials, and code and short text alone for folders.
            if (level == CodeLevel::Component)
                builder.creation_add_item(code.first, description.first, description.second, code.second,
                                          convert_get_price(tree, product));
            else if (level == CodeLevel::Material)
                builder.creation_add_item(code.first, description.first, description.second, QString(), QString());
            else
                builder.creation_add_item(code.first, description.first, QString(), QString(), QString());
        }
        // Also reached when keep_going ended the loop early: run_ok tells that the file was read,
        // not that each product was placed.
        run_ok = true;
    } catch (const std::exception& error) {
        errors_list.append(QStringLiteral("run -- ") + QString::fromLocal8Bit(error.what()));
    }
    end_loading();
}

// ---------------------------------------------------------------------------
// Workbook form

ConvertTeamSystemXlsx::ConvertTeamSystemXlsx(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                                             bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

std::optional<ConvertTeamSystemXlsx::RowDatas> ConvertTeamSystemXlsx::creation_get_datas(const ExcelSheet& sheet,
                                                                                          int row)
{
    // The width is that of the whole sheet, so a sheet that is too narrow gives this line for each
    // row read.
    if (sheet.max_column() < column_count_min) {
        errors_list.append(
            QStringLiteral("creation_get_datas -- row %1 has fewer than %2 cells").arg(row).arg(column_count_min));
        return std::nullopt;
    }
    // A code stored as a number is not text, so its row is passed over as well.
    const ExcelCell code = sheet.cell(row, column_code + 1);
    if (code.type != ExcelCell::Text)
        return std::nullopt;

    RowDatas datas;
    datas.code = code.value.toString();
    datas.short_description = cell_text(sheet, row, column_short);
    // The length decides which cells are read. If the last folder bound were 5 and material_max 8,
    // a code of 7 would get its long text but no unit or price, and one of 9 would get all three.
    const int length = code_length(datas.code);
    if (length > team_system_xlsx_level_bounds.folder_max.last())
        datas.long_description = cell_text(sheet, row, column_long);
    if (length > team_system_xlsx_level_bounds.material_max) {
        datas.unit = cell_text(sheet, row, column_unit);
        const ExcelCell price = sheet.cell(row, column_price + 1);
        // A whole number goes through text and never becomes a double: 12 gives "12.00". A price
        // cell of a type not named here leaves the price empty.
        if (price.type == ExcelCell::Whole)
            datas.price = round_decimal_text(QString::number(price.value.toLongLong()), 2);
        else if (price.type == ExcelCell::Decimal)
            datas.price = round_decimal_value(price.value.toDouble(), 2);
        else if (price.type == ExcelCell::Text)
            datas.price = price.value.toString();
    }
    return datas;
}

void ConvertTeamSystemXlsx::run()
{
    start_loading();
    run_ok = false;
    QString error;
    const std::unique_ptr<ExcelWorkbook> book = excel_load_workbook(file_path, &error);
    // The sheet is reached through book, which therefore has to live until the end of the method.
    // A null sheet has two causes, told apart below by whether book is set.
    const ExcelSheet* sheet = book ? book->active_sheet() : nullptr;
    if (!sheet) {
        errors_list.append(book ? QStringLiteral("run -- the workbook's active sheet was not read: ") + book->error_text()
                                : QStringLiteral("run -- the workbook was not loaded: ") + error);
        end_loading();
        return;
    }
    // A sheet too large to keep whole is read up to that place.
    if (!sheet->cut_text().isEmpty())
        errors_list.append(QStringLiteral("run -- ") + sheet->cut_text());
    try {
        LevelBuilder builder(creation, tectora, cat_model->invisibleRootItem(), team_system_xlsx_level_bounds,
                             &errors_list);
        // The first two rows are headings.
        for (int row = 3; row <= sheet->max_row() && keep_going(row, sheet->max_row()); ++row) {
            const std::optional<RowDatas> datas = creation_get_datas(*sheet, row);
            if (!datas)
                continue;
            // An empty text cell gets this far, unlike a cell of another type, and is reported.
            if (datas->code.isEmpty()) {
                errors_list.append(QStringLiteral("run -- code_len == 0"));
                continue;
            }
            builder.creation_add_item(datas->code, datas->short_description, datas->long_description, datas->unit,
                                      datas->price);
        }
        run_ok = true;
    } catch (const std::exception& error) {
        // Rows added before the exception stay in the model, while run_ok stays false.
        errors_list.append(QStringLiteral("run -- ") + QString::fromLocal8Bit(error.what()));
    }
    end_loading();
}
