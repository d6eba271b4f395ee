#include "conversion/export_excel.h"

#include "catalog/hierarchy_items.h"
#include "foundation/attribute_numbers.h"
#include "foundation/main_datas.h"
#include "foundation/tools_excel.h"
#include "foundation/tools_message.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_zip.h"
#include "host/tectora_attributes.h"
#include "host/tectora_manage.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/memory_workbook.h"
#include "platform/services.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardItem>
#include <QStandardItemModel>

#include <xlsxwriter.h>

#include <algorithm>

namespace {

struct ExportExcelTr {
    Q_DECLARE_TR_FUNCTIONS(ExportExcel)
};

void log_export(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("export_excel"), QStringLiteral("ExportExcel"), where, text});
}

const QStringList header_row = {QStringLiteral("Type"), QStringLiteral("Parent"), QStringLiteral("Attribute"),
                                QStringLiteral("Value")};

bool is_user_number(const QString& number)
{
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok && attribute_number_is_user(value);
}

// Room asked for past the largest part of a workbook that does not read
// back: the disk held less than a block more than the part that was cut.
constexpr qint64 part_room_margin = 1 << 20;

// The announced size of the largest part of workbook bytes; 0 when they are no archive.
qint64 largest_part(const QByteArray& bytes)
{
    ZipReader zip;
    if (!zip.open_bytes(bytes, QStringLiteral("export")))
        return 0;
    qint64 largest = 0;
    for (const ZipEntry& entry : zip.entries())
        largest = std::max(largest, entry.size);
    return largest;
}

// Calls visit(parent, row, value cell) for each row below item that may
// become a row of the sheet (elements, links, attribute rows), each element
// followed at once by the rows below it: the export and its count walk alike.
template <typename Visit>
void for_each_row_below(const QStandardItem* item, const Visit& visit)
{
    if (!item)
        return;
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* cell = item->child(row, col_cat_value);
        if (!cell)
            continue;
        switch (cell->type()) {
        case MyQstandardItem::AttributeType:
        case MyQstandardItem::LinkType:
            visit(item, row, cell);
            break;
        case MyQstandardItem::FolderType:
        case MyQstandardItem::MaterialType:
        case MyQstandardItem::ComponentType:
            visit(item, row, cell);
            if (cell->hasChildren())
                for_each_row_below(cell, visit);
            break;
        default:
            break;
        }
    }
}

// Why a sheet cannot take that many rows, the header's among them; empty when it can.
QString rows_past_the_sheet(qint64 rows)
{
    if (rows <= excel_export_row_bound())
        return QString();
    return ExportExcelTr::tr("%1 lignes ne tiennent pas dans une feuille Excel, qui en compte au plus %2")
        .arg(QLocale().toString(rows), QLocale().toString(excel_export_row_bound()));
}

// The text of a read-back cell as the writer wrote it: texts only, an empty
// text written as no cell at all.
QString cell_text(const ExcelCell& cell)
{
    return cell.type == ExcelCell::Text ? cell.value.toString() : QString();
}

}  // namespace

ExportExcel::ExportExcel(TectoraDatas* tectora_datas, QStandardItemModel* model, const QString& target_path,
                         QObject* parent)
    : QObject(parent), tectora(tectora_datas), catalog_model(model), path(target_path)
{
    if (!catalog_model) {
        error_text = QStringLiteral("no catalog model");
        log_export(QStringLiteral("ExportExcel"), error_text);
        return;
    }
    // Counted before anything is made: a catalog too long for a sheet is
    // refused at once, not after its rows and workbook filled the memory.
    const QString too_many = rows_past_the_sheet(export_row_count());
    if (!too_many.isEmpty()) {
        tell_failure(ExportExcelTr::tr("Le fichier %1 n'a pas pu être écrit : %2").arg(path, too_many));
        return;
    }
    export_model_to_excel(export_model());
}

ExcelRows ExportExcel::export_model() const
{
    ExcelRows rows = {header_row};
    if (catalog_model)
        export_model_creation(catalog_model->invisibleRootItem(), QString(), rows);
    return rows;
}

void ExportExcel::export_model_creation(const QStandardItem* item, const QString& parent_text, ExcelRows& rows) const
{
    for_each_row_below(item, [&](const QStandardItem* parent, int row, const QStandardItem* cell) {
        const QString parent_of_row = parent == item ? parent_text : parent->text();
        switch (cell->type()) {
        case MyQstandardItem::AttributeType:
            export_model_attributs(parent, row, parent_of_row, rows);
            break;
        case MyQstandardItem::LinkType:
            rows.append({link_code, parent_of_row, QString(), cell->text()});
            break;
        default: {
            const QString code = cell->type() == MyQstandardItem::FolderType     ? folder_code
                                 : cell->type() == MyQstandardItem::MaterialType ? material_code
                                                                                 : component_code;
            rows.append({code, parent_of_row, QString(), cell->text()});
            break;
        }
        }
    });
}

qint64 ExportExcel::export_row_count() const
{
    return 1 + (catalog_model ? count_rows(catalog_model->invisibleRootItem()) : 0);
}

qint64 ExportExcel::count_rows(const QStandardItem* item) const
{
    qint64 rows = 0;
    for_each_row_below(item, [&](const QStandardItem* parent, int row, const QStandardItem* cell) {
        if (cell->type() != MyQstandardItem::AttributeType || exported_definition(parent, row))
            ++rows;
    });
    return rows;
}

void ExportExcel::export_model_attributs(const QStandardItem* item, int row, const QString& parent_text,
                                         ExcelRows& rows) const
{
    const auto exported = gestion_attributs(item, row);
    if (exported)
        rows.append({attribute_code, parent_text, exported->first, exported->second});
}

const AttributeDatas* ExportExcel::exported_definition(const QStandardItem* item, int row) const
{
    const QStandardItem* value_cell = item->child(row, col_cat_value);
    const QStandardItem* number_cell = item->child(row, col_cat_number);
    if (!value_cell || !number_cell || !tectora)
        return nullptr;
    const QString number = number_cell->text();
    // The code is the element's own Value; a row 83 would only come back as an error.
    if (number == attribute_default_base)
        return nullptr;
    const auto definition = tectora->attributes_dict.constFind(number);
    return definition == tectora->attributes_dict.cend() ? nullptr : &definition.value();
}

std::optional<QPair<QString, QString>> ExportExcel::gestion_attributs(const QStandardItem* item, int row) const
{
    const AttributeDatas* definition = exported_definition(item, row);
    if (!definition)
        return std::nullopt;
    const QString number = item->child(row, col_cat_number)->text();
    QString value = item->child(row, col_cat_value)->text();
    // Attribute rows hold a description with its line breaks blanked; the
    // element's description cell holds it as written, and so does the catalog.
    const int element_type = item->type();
    if (number == attribute_number::description
        && (element_type == MyQstandardItem::FolderType || element_type == MyQstandardItem::MaterialType
            || element_type == MyQstandardItem::ComponentType)) {
        const Info* description = static_cast<const MyQstandardItem*>(item)->get_description_cell();
        if (description && description->text() != value && blank_line_breaks(description->text()) == value)
            value = description->text();
    }
    const QString& kind = definition->option;
    if (kind == code_attr_combo_int) {
        const QStandardItem* index_cell = item->child(row, col_cat_index);
        value = index_cell ? index_cell->text() : QString();
    } else if (kind == code_attr_chk) {
        value = (value == QLatin1String("1") || value == QLatin1String("true")) ? QStringLiteral("1")
                                                                                 : QStringLiteral("0");
    } else if (kind == code_attr_formule_str || kind == code_attr_formule_int || kind == code_attr_formule_float) {
        value.remove(QLatin1Char('\r'));
        value.remove(QLatin1Char('\n'));
        if (is_user_number(number))
            value = QStringLiteral("1");
    }
    return QPair<QString, QString>(number, value);
}

bool ExportExcel::export_model_to_excel(const ExcelRows& rows)
{
    QByteArray bytes;
    QString error;
    // What stands at the target is looked at before anything else: a pipe
    // there, or a link to one, is never opened.
    QString replaced;
    QString target_problem = platform::write_target_problem(path, platform::WriteTarget::Named, &replaced);
    // Nor is a workbook the user may not write.
    if (target_problem.isEmpty())
        target_problem = platform::write_refused(path, platform::WriteTarget::Named);
    bool ok = target_problem.isEmpty();
    if (!ok)
        error = ExportExcelTr::tr("Le fichier %1 n'a pas pu être écrit : %2").arg(path, target_problem);
    if (ok && platform::is_file_held_open(path)) {
        // As on Windows, a workbook that a spreadsheet program holds open is not replaced.
        error = ExportExcelTr::tr("Le fichier %1 est ouvert dans un autre programme.").arg(path);
        ok = false;
    }
    if (ok) {
        // The writer's temporary files go beside the file replaced: on the
        // disk the export needs room on anyway, never in the shared temporary folder.
        QString reason;
        ok = excel_export_bytes(rows, &bytes, &reason, QFileInfo(replaced).absolutePath())
             && platform::write_file_atomic(path, bytes, &reason);
        if (!ok)
            error = ExportExcelTr::tr("Le fichier %1 n'a pas pu être écrit : %2").arg(path, reason);
    }
    if (!ok) {
        tell_failure(error);
        return false;
    }
    result = true;
    log_export(QStringLiteral("export_model_to_excel"),
               QStringLiteral("%1 : %2 rows").arg(path).arg(rows.size()));
    MessageOptions options;
    options.icone_valide = true;
    afficher_message(application_title, excel_export_end_message(rows), options);
    open_file(path);
    return true;
}

void ExportExcel::tell_failure(const QString& error)
{
    error_text = error;
    log_export(QStringLiteral("export_model_to_excel"), path + QStringLiteral(" : ") + error);
    MessageOptions options;
    options.icone_avertissement = true;
    options.details = error;
    options.afficher_details = true;
    afficher_message(application_title,
                     ExportExcelTr::tr("Une erreur est survenue.") + QLatin1Char(' ')
                         + ExportExcelTr::tr("Le catalogue n'a pas été exporté vers Excel."),
                     options);
}

int& excel_export_row_bound()
{
    static int bound = excel_max_rows;
    return bound;
}

QString excel_cell_too_long(const QStringList& row)
{
    const QString type = row.value(0);
    const QString limit = QLocale().toString(excel_max_text);
    if (type == attribute_code) {
        return ExportExcelTr::tr("la valeur de l'attribut %1 de l'élément « %2 » dépasse %3 caractères, la limite "
                                 "d'une cellule Excel")
            .arg(row.value(2), row.value(1), limit);
    }
    return ExportExcelTr::tr("le nom de l'élément « %1… » dépasse %2 caractères, la limite d'une cellule Excel")
        .arg(row.value(3).left(40), limit);
}

QString excel_export_end_message(const ExcelRows& rows)
{
    const auto links = std::count_if(rows.cbegin(), rows.cend(),
                                     [](const QStringList& row) { return row.value(0) == link_code; });
    QString message = ExportExcelTr::tr("L'export s'est correctement déroulé!");
    if (links > 0)
        message += QLatin1Char('\n')
                   + ExportExcelTr::tr("Liens non repris : %1. Le format Excel ne porte pas les liens : ils sont "
                                       "écrits pour information et ne seront pas relus depuis ce fichier.")
                         .arg(links);
    return message;
}

bool excel_export_bytes(const ExcelRows& rows, QByteArray* bytes, QString* error, const QString& scratch_parent)
{
    bytes->clear();
    const QString too_many = rows_past_the_sheet(rows.size());
    if (!too_many.isEmpty()) {
        if (error)
            *error = too_many;
        return false;
    }
    // The workbook is made in memory; its bytes go to the target through the atomic write.
    platform::MemoryWorkbook book(scratch_parent);
    lxw_worksheet* sheet = book.workbook() ? workbook_add_worksheet(book.workbook(), nullptr) : nullptr;
    if (!sheet) {
        if (error)
            *error = ExportExcelTr::tr("le classeur n'a pas pu être créé")
                     + (book.error().isEmpty() ? QString() : QStringLiteral(" : ") + book.error());
        return false;
    }
    lxw_error status = LXW_NO_ERROR;
    int failed_row = -1;
    for (int r = 0; r < rows.size() && status == LXW_NO_ERROR; ++r) {
        const QStringList& row = rows.at(r);
        for (int c = 0; c < row.size() && status == LXW_NO_ERROR; ++c) {
            if (row.at(c).isEmpty())
                continue;
            status = worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), row.at(c).toUtf8().constData(),
                                            nullptr);
            if (status != LXW_NO_ERROR)
                failed_row = r;
        }
    }
    QString why;
    const lxw_error closed = lxw_error(book.close(bytes, &why));
    if (status == LXW_NO_ERROR)
        status = closed;
    if (status != LXW_NO_ERROR) {
        bytes->clear();
        if (error) {
            if (status == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED && failed_row >= 0)
                *error = excel_cell_too_long(rows.at(failed_row));
            else
                *error = why.isEmpty() ? QString::fromUtf8(lxw_strerror(status)) : why;
        }
        return false;
    }
    if (!excel_export_reads_back(*bytes, rows, &why)) {
        // The writer packs a part that its temporary file could not hold
        // whole as it is: a full disk shows only as bytes that do not read
        // back, and is told as such rather than as what the reader stumbled on.
        const QString room = book.room_problem(largest_part(*bytes) + part_room_margin);
        bytes->clear();
        if (error)
            *error = room.isEmpty() ? why : room;
        return false;
    }
    return true;
}

bool excel_export_reads_back(const QByteArray& bytes, const ExcelRows& rows, QString* why)
{
    QString error;
    auto book = ExcelWorkbook::from_bytes(bytes, QStringLiteral("export"), &error);
    const ExcelSheet* sheet = book ? book->active_sheet() : nullptr;
    if (!sheet) {
        if (why)
            *why = ExportExcelTr::tr("le classeur écrit ne se relit pas : %1").arg(book ? book->error_text() : error);
        return false;
    }
    int last_row = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows.at(r);
        for (int c = 0; c < row.size(); ++c) {
            if (cell_text(sheet->cell(r + 1, c + 1)) != row.at(c)) {
                if (why)
                    *why = ExportExcelTr::tr("le classeur écrit ne se relit pas : ligne %1, colonne %2")
                               .arg(r + 1)
                               .arg(c + 1);
                return false;
            }
            if (!row.at(c).isEmpty())
                last_row = r + 1;
        }
    }
    if (sheet->max_row() != last_row) {
        if (why)
            *why = ExportExcelTr::tr("le classeur écrit ne se relit pas : %1 lignes au lieu de %2")
                       .arg(sheet->max_row())
                       .arg(last_row);
        return false;
    }
    return true;
}
