// Two operations other windows drive: restoring one of the catalog's
// rotating backups in place of the catalog, and writing attribute values of
// a library into every catalog item of the same kind and title.
#include "catalog/creation.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/attribute_numbers.h"
#include "host/tectora_manage.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/services.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdlib>

namespace {

void log_library(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_library"), QStringLiteral("CatalogDatas"), where, text});
}

CatalogDatas::FileRenamer& renamer()
{
    static CatalogDatas::FileRenamer function;
    return function;
}

// The program's own renames: the system's rename only, never through a
// link, refusing whatever stands at the new name. *error gets the reason.
bool rename_file(const QString& from, const QString& to, QString* error)
{
    if (renamer()) {
        if (renamer()(from, to))
            return true;
        *error = QStringLiteral("cannot rename ") + from + QStringLiteral(" to ") + to;
        return false;
    }
    return platform::rename_own_file(from, to, error);
}

// Exchanges two files through "<second>.bak". Every rename already made is
// undone when a later one fails, so both files keep their names. An empty
// text on success, else what failed.
QString swap_files(const QString& first, const QString& second)
{
    // Only regular files change places: a link would carry its target into
    // the catalog's place, where saves would then write through it.
    for (const QString& path : {first, second}) {
        const QString left = platform::write_target_problem(path, platform::WriteTarget::Own);
        if (!left.isEmpty())
            return path + QStringLiteral(" : ") + left;
    }
    const QString third = second + QStringLiteral(".bak");
    // A link or a special file at the third name is left as it is: nothing is
    // renamed onto it, nor through it.
    const QString third_left = catalog_side_file_left(third);
    if (!third_left.isEmpty())
        return third + QStringLiteral(" : ") + third_left;
    // A file left there by an interrupted swap may be the only copy of a
    // catalog: it goes to the trash, not away.
    QString trash_error;
    if (QFileInfo::exists(third) && !platform::move_to_trash(third, &trash_error))
        return QStringLiteral("cannot move ") + third + QStringLiteral(" to the trash: ") + trash_error;
    QString error;
    if (!rename_file(first, third, &error))
        return error;
    if (!rename_file(second, first, &error)) {
        QString back;
        if (!rename_file(third, first, &back))
            return error + QStringLiteral(", and ") + first + QStringLiteral(" stays at ") + third + QStringLiteral(" : ")
                   + back;
        return error;
    }
    if (!rename_file(third, second, &error)) {
        QString back;
        if (!rename_file(first, second, &back) || !rename_file(third, first, &back))
            error += QStringLiteral(", and the files could not be put back: ") + first + QStringLiteral(" -- ") +
                     second + QStringLiteral(" -- ") + third + QStringLiteral(" : ") + back;
        return error;
    }
    return QString();
}

// Every cell of the value column below item whose text is exactly text.
void find_titled(QStandardItem* item, const QString& text, QList<QStandardItem*>& found)
{
    const int rows = item->rowCount();
    for (int row = 0; row < rows; ++row) {
        QStandardItem* cell = item->child(row, col_cat_value);
        if (!cell)
            continue;
        if (cell->text() == text)
            found.append(cell);
        if (cell->hasChildren())
            find_titled(cell, text, found);
    }
}

}  // namespace

void CatalogDatas::set_backup_restore_renamer(FileRenamer function)
{
    renamer() = std::move(function);
}

QString CatalogDatas::backup_restore_action(const QString& backup_path, const QString& index)
{
    const QString where = QStringLiteral("backup_restore_action");
    if (!QFileInfo::exists(backup_path))
        return backup_path + QStringLiteral(" don't exist");
    if (catalog_path.isEmpty()) {
        log_library(where, QStringLiteral("error : no catalog open"));
        return QStringLiteral("no catalog open");
    }
    const QDateTime backup_time = QFileInfo(backup_path).lastModified();

    const QString catalog_error = swap_files(catalog_path, backup_path);
    if (!catalog_error.isEmpty()) {
        log_library(where, QStringLiteral("error : ") + catalog_error);
        return QStringLiteral("error swap catalog: ") + catalog_error;
    }

    // From here on the catalog is restored: the display file follows when its
    // backup of the same index was written with it.
    const QString catalog = catalog_path;
    QString result;
    QString swapped_display;
    const QString display = catalog_setting_display_file;
    if (!catalog_settings_folder.isEmpty() && QFileInfo(catalog_settings_folder).isDir() && !display.isEmpty() &&
        QFileInfo::exists(display)) {
        const QString display_backup = catalog_display_backup_file(catalog_settings_folder, catalog_name, index);
        const QDateTime display_time =
            QFileInfo::exists(display_backup) ? QFileInfo(display_backup).lastModified() : QDateTime();
        if (!display_time.isValid() || !backup_time.isValid()) {
            log_library(where, QStringLiteral("no display backup to restore : ") + display_backup);
        } else if (std::llabs(backup_time.msecsTo(display_time)) > 10000) {
            log_library(where, QStringLiteral("display backup not written with the catalog backup : ") +
                                   display_backup);
        } else if (const QString display_error = swap_files(display, display_backup); !display_error.isEmpty()) {
            // The catalog stays restored and its display as it was: reported.
            log_library(where, QStringLiteral("error : ") + display_error);
            result = QStringLiteral("error swap display: ") + display_error;
        } else {
            swapped_display = display_backup;
        }
    }
    if (!catalog_reload()) {
        // A backup that cannot be opened is not left in the catalog's place.
        if (!swapped_display.isEmpty())
            swap_files(display, swapped_display);
        const QString back = swap_files(catalog, backup_path);
        log_library(where, QStringLiteral("error : the backup could not be opened ") + backup_path + back);
        return QStringLiteral("error load backup: ") + backup_path +
               (back.isEmpty() ? QString() : QStringLiteral(" -- ") + back);
    }
    return result;
}

int CatalogDatas::library_synchro(const QString& code, const QString& number, const QString& value,
                                  const QString& index_value, const QString& item_type, bool creation)
{
    const QString where = QStringLiteral("library_synchro");
    Hierarchy* tree = hierarchy();
    QStandardItemModel* model = tree ? tree->cat_model() : nullptr;
    if (!model || code.isEmpty())
        return 0;
    // 83 is the title itself, not an attribute row.
    if (number.isEmpty() || number == attribute_default_base) {
        log_library(where, QStringLiteral("error : number refused : ") + number);
        return 0;
    }
    QList<QStandardItem*> found;
    find_titled(model->invisibleRootItem(), code, found);
    int count = 0;
    for (QStandardItem* item : qAsConst(found)) {
        auto* element = dynamic_cast<MyQstandardItem*>(item);
        if (!element || element->element_code() != item_type || item->type() == MyQstandardItem::AttributeType)
            continue;
        const QString item_guid = element->guid();
        const QList<QStandardItem*> line = element->get_attribute_line_by_number(number);
        if (line.isEmpty()) {
            if (!creation || !tectora)
                continue;
            const int row = element->get_attribute_insertion_index(number);
            if (row < 0) {
                log_library(where, QStringLiteral("error : no place for %1 in %2").arg(number, code));
                continue;
            }
            const QList<QStandardItem*> cells = install_creation(*tectora).attribute_line(
                index_value != QLatin1String("-1") ? index_value : value, number);
            if (cells.size() != col_cat_count) {
                qDeleteAll(cells);
                log_library(where, QStringLiteral("error : no row made for %1 in %2").arg(number, code));
                continue;
            }
            item->insertRow(row, cells);
            library_synchro_list.emplace_back(true, item_guid, cells.first()->data(user_guid).toString());
            ++count;
            continue;
        }
        QStandardItem* value_cell = line.value(col_cat_value);
        QStandardItem* index_cell = line.value(col_cat_index);
        if (!value_cell || value_cell->type() != MyQstandardItem::AttributeType || !index_cell ||
            index_cell->type() != MyQstandardItem::InfoType) {
            log_library(where, QStringLiteral("error : unexpected cells for %1 in %2").arg(number, code));
            continue;
        }
        if (value_cell->text() == value)
            continue;
        QString previous_index = index_cell->text();
        std::optional<QString> guid_desc;
        if (number == attribute_number::description) {
            Info* description = element->get_description_cell();
            if (!description) {
                log_library(where, QStringLiteral("error : no description cell for ") + code);
                continue;
            }
            description->setText(value);
            guid_desc = description->guid();
            previous_index = QStringLiteral("-1");
        }
        if (index_cell->text() != index_value)
            index_cell->setText(index_value);
        const QString previous_value = value_cell->text();
        value_cell->setText(value);
        library_synchro_list.emplace_back(false, item_guid, value_cell->data(user_guid).toString(), previous_value,
                                          previous_index, guid_desc);
        ++count;
    }
    return count;
}

void CatalogDatas::library_synchro_end()
{
    catalog_modif_manage();
    Hierarchy* tree = hierarchy();
    if (!tree)
        return;
    const QModelIndexList selected = tree->get_qm_model_selection_list();
    if (!selected.isEmpty())
        tree->select_list(selected, false);
}
