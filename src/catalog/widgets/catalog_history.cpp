// The controller's undo side: one recorder per record kind, the moves of a
// record between the undo and the redo store, the undo and redo buttons, and
// the guid lookup by which records find their items again.
#include "catalog/hierarchy_items.h"
#include "catalog/widgets/catalog_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/paste_widget.h"
#include "foundation/tools_format.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QStandardItemModel>

namespace {

void log_history(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_history"), QStringLiteral("CatalogDatas"), where, text});
}

struct CatalogDatasTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogDatas)
};

// A null item gives an empty text here and in the next two helpers, which lets the recorders build
// their titles without testing each item.
QString guid_of(const QStandardItem* item)
{
    return item ? item->data(user_guid).toString() : QString();
}

QString code_of(const QStandardItem* item)
{
    return item ? item->data(user_data_type).toString() : QString();
}

QString text_of(const QStandardItem* item)
{
    return item ? item->text() : QString();
}

// "<title> <kind> : <text>" of an element record, the kind in the user's language.
QString element_name(const QString& title, const QStandardItem* item)
{
    return title + QLatin1Char(' ') + WidgetPaste::type_label(code_of(item)) + QStringLiteral(" : ") + text_of(item);
}

// "[<parent name>] <title> : <number text>": the short title for one
// attribute ("@<n>@"), the long one for a group title.
QString attribute_name(const QString& parent_name, const QString& number_text, const QString& single_title,
                       const QString& group_title)
{
    // With parent name "Mur", "@12@" gives "[Mur] Ajouter : @12@", while a group title without "@"
    // gives "[Mur] Ajouter attribut : " followed by that title.
    const QString title = number_text.contains(QLatin1Char('@')) ? single_title : group_title;
    return QStringLiteral("[") + parent_name + QStringLiteral("] ") + title + QStringLiteral(" : ") + number_text;
}

// Counts the cells of column whose guid is the given one below parent (all
// depths; sub-rows hang off column 0), stopping at the second hit.
void find_guid(const QStandardItem* parent, const QString& guid, int column, QStandardItem*& found, int& hits)
{
    const int rows = parent->rowCount();
    // hits is shared by reference through the recursion, so a second hit deep in the tree also
    // ends the loops of the callers.
    for (int row = 0; row < rows && hits < 2; ++row) {
        QStandardItem* cell = parent->child(row, column);
        if (cell && cell->data(user_guid).toString() == guid) {
            // After two hits this points to the second one, so the result may be used only when
            // hits is exactly 1.
            found = cell;
            ++hits;
        }
        // The descent goes through column 0 whatever column is searched, since the other cells of
        // a row carry no sub-rows.
        if (const QStandardItem* holder = parent->child(row, 0); holder && holder->hasChildren())
            find_guid(holder, guid, column, found, hits);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Recorders.

void CatalogDatas::history_add_ele(const QStandardItem* item, bool paste)
{
    // Each recorder works this way: it builds the title shown to the user, stores the record in
    // the undo list, then calls history_recorded(), which needs the record to be stored already.
    undo_list.action_add_ele(element_name(paste ? CatalogDatasTr::tr("Coller") : CatalogDatasTr::tr("Ajout"), item), item);
    history_recorded();
}

// The parent goes into the record as a guid, not a pointer, so it can be looked up again when the
// deletion is undone. A null parent gives an empty guid.
void CatalogDatas::history_del_ele(const QStandardItem* parent, const QStandardItem* item, int row,
                                   const QList<QStandardItem*>& cells)
{
    undo_list.action_del_ele(element_name(CatalogDatasTr::tr("Supprimer"), item), guid_of(parent), item, row, cells);
    history_recorded();
}

// The rows are passed to the record in reverse: an item moved from row 2 to row 5 is stored with 5
// first and 2 second.
void CatalogDatas::history_move_ele(const QStandardItem* item, int row_before, int row_after)
{
    // The performer moves the item back to where it was.
    undo_list.action_move_ele(CatalogDatasTr::tr("Déplacement") + QStringLiteral(" : ") + text_of(item), guid_of(item),
                              row_after, row_before);
    history_recorded();
}

void CatalogDatas::history_cut_ele(const QString& guid_parent_original, const QStandardItem* item, int row_original)
{
    undo_list.action_cut_ele(element_name(CatalogDatasTr::tr("Couper/Coller"), item), guid_parent_original, guid_of(item),
                             row_original);
    history_recorded();
}

void CatalogDatas::history_move_materials(const QString& guid_parent, const QString& guid_material,
                                          const QString& guid_new_folder, const QString& material_name)
{
    undo_list.action_move_materials(CatalogDatasTr::tr("Déplacement vers dossier") + QStringLiteral(": ") + material_name,
                                    guid_parent, guid_new_folder, guid_material);
    history_recorded();
}

void CatalogDatas::history_change_icon(const QStandardItem* folder)
{
    // Stays empty unless the item's type is FolderType; that test is also what makes the cast to
    // Folder valid. Icon and path are read at the time of the call, so the record holds what the
    // folder carries at that moment.
    QString icon_path;
    if (folder && folder->type() == MyQstandardItem::FolderType)
        icon_path = static_cast<const Folder*>(folder)->icon_path;
    undo_list.action_change_icon(CatalogDatasTr::tr("Changement icône") + QStringLiteral(" : ") + text_of(folder),
                                 guid_of(folder), folder ? folder->icon() : QIcon(), icon_path);
    history_recorded();
}

void CatalogDatas::history_add_attribute(const QString& guid_parent, std::vector<AttributeData> attribute_data,
                                         const QString& parent_name, const QString& number_text)
{
    undo_list.action_add_attribute(
        attribute_name(parent_name, number_text, CatalogDatasTr::tr("Ajouter"), CatalogDatasTr::tr("Ajouter attribut")), guid_parent,
        std::move(attribute_data));
    history_recorded();
}

void CatalogDatas::history_del_attribute(const QString& guid_parent, std::vector<AttributeData> attribute_data,
                                         const QString& parent_name, const QString& number_text)
{
    undo_list.action_del_attribute(
        attribute_name(parent_name, number_text, CatalogDatasTr::tr("Supprimer"), CatalogDatasTr::tr("Supprimer attribut")),
        guid_parent, std::move(attribute_data));
    history_recorded();
}

// Two parents are recorded, the one the attributes were cut from and the selected one, because
// undoing a cut concerns both.
void CatalogDatas::history_cut_attribute(const QString& guid_parent_original, const QString& guid_parent_select,
                                         std::vector<AttributeCutData> attribute_data, const QString& parent_name,
                                         const QString& number_text)
{
    undo_list.action_cut_attribute(
        attribute_name(parent_name, number_text, CatalogDatasTr::tr("Couper"), CatalogDatasTr::tr("Couper attribut")),
        guid_parent_original, guid_parent_select, std::move(attribute_data));
    history_recorded();
}

// The record itself is made from attribute_data; changes only feeds the title and the tooltip. A
// group title that is not empty switches to the long wording and replaces the attribute number.
// False means that nothing was recorded and the redo store is untouched.
bool CatalogDatas::history_modify_attribute(const QString& guid_parent,
                                            const QList<AttributeModifyData>& attribute_data, const QString& name,
                                            const AttributeChanges& changes, const QString& group_title)
{
    // Must come first, since the loop below reads at(0) and at(1) of each entry without testing
    // the size.
    if (!attribute_changes_valid(changes)) {
        log_history(QStringLiteral("history_modify_attribute"),
                    QStringLiteral("error : a change does not hold two values, nothing recorded"));
        return false;
    }
    const QString empty_text = CatalogDatasTr::tr("Vide");
    QStringList lines;
    QString number;
    // The tooltip quotes the values as a view cell shows them: it is kept with the record.
    for (const auto& entry : changes) {
        // An empty value would leave a gap beside the arrow, so the translated word for empty is
        // shown instead.
        const QString before = entry.second.at(0).isEmpty() ? empty_text : bounded_display_text(entry.second.at(0));
        const QString after = entry.second.at(1).isEmpty() ? empty_text : bounded_display_text(entry.second.at(1));
        lines.append(QStringLiteral("     ") + before + QStringLiteral(" --> ") + after);
        // Keeps the number of the last entry, so without a group title the title names one
        // attribute only, even if several changes are passed.
        number = entry.first;
    }
    const bool group = !group_title.isEmpty();
    const QString title = group ? CatalogDatasTr::tr("modification attribut") : CatalogDatasTr::tr("modification");
    // For the element "Mur" and attribute "12" going from "A" to "B", the title is "[Mur]
    // modification : 12" and the tooltip adds a second line with "A --> B".
    const QString action_name =
        QStringLiteral("[") + name + QStringLiteral("] ") + title + QStringLiteral(" : ") + (group ? group_title : number);
    QString tooltip = action_name;
    if (!lines.isEmpty())
        tooltip += QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    undo_list.action_modify_attribute(action_name, tooltip, guid_parent, attribute_data);
    history_recorded();
    return true;
}

void CatalogDatas::history_library_synchro()
{
    // Returning here keeps a synchronisation without changes from adding an empty record and from
    // clearing the redo store.
    if (library_synchro_list.empty())
        return;
    std::vector<LibraryData> records = std::move(library_synchro_list);
    // The pending list starts empty for the next synchronisation, so no entry is recorded twice.
    library_synchro_list.clear();
    undo_list.action_library_synchro(CatalogDatasTr::tr("Synchronisation"), std::move(records));
    history_recorded();
}

// ---------------------------------------------------------------------------
// Stores and buttons.

bool CatalogDatas::undo_action_end(int action_id)
{
    // value() gives a default record for an unknown id, which tests as false. The copy is taken
    // before the removal below, so it does not depend on the undo store.
    const ActionDict::Record record = undo_list.action_dict.value(action_id);
    if (!record) {
        log_history(QStringLiteral("undo_action_end"), QStringLiteral("error : no record %1 to undo").arg(action_id));
        return false;
    }
    // The record keeps its id in the other store, so the same id serves to redo it. It is inserted
    // there before it leaves the undo store.
    redo_list.action_dict.insert(action_id, record);
    const bool removed = undo_list.supprimer_action(action_id);
    // The revision grows for an undo as well as for a new action, and it does so even when the
    // removal reports false.
    ++m_history_revision;
    undo_button_manage();
    redo_button_manage();
    return removed;
}

// The mirror of undo_action_end. It inserts into the undo store directly rather than through
// history_recorded(), which would clear the redo store and lose the actions still waiting there.
bool CatalogDatas::redo_action_end(int action_id)
{
    const ActionDict::Record record = redo_list.action_dict.value(action_id);
    if (!record) {
        log_history(QStringLiteral("redo_action_end"), QStringLiteral("error : no record %1 to redo").arg(action_id));
        return false;
    }
    undo_list.action_dict.insert(action_id, record);
    const bool removed = redo_list.supprimer_action(action_id);
    ++m_history_revision;
    undo_button_manage();
    redo_button_manage();
    return removed;
}

// A new action makes the undone ones obsolete, so the redo store is emptied first. The undo button
// is then set from a store that already holds the new record.
void CatalogDatas::history_recorded()
{
    redo_clear();
    undo_button_manage();
    ++m_history_revision;
}

void CatalogDatas::redo_clear()
{
    // The store is emptied before the button is updated, because the button's state is read from
    // it.
    redo_list.action_clear();
    redo_button_manage();
}

void CatalogDatas::undo_button_manage()
{
    set_buttons(true, !undo_list.action_dict.isEmpty());
}

void CatalogDatas::redo_button_manage()
{
    set_buttons(false, !redo_list.action_dict.isEmpty());
}

// Without a hub the call does nothing, so the stores can be used with no window attached.
void CatalogDatas::set_buttons(bool undo, bool enabled)
{
    if (!hub)
        return;
    if (undo)
        hub->undo_buttons_enable(enabled);
    else
        hub->redo_buttons_enable(enabled);
}

// ---------------------------------------------------------------------------
// Guid lookup.

QStandardItem* CatalogDatas::guid_get_qs(const QVariant& guid, const QModelIndex& parent, int column) const
{
    const QString where = QStringLiteral("guid_get_qs");
    // The type has to be QString itself: a number is refused even though QVariant could convert it
    // to text.
    if (guid.userType() != QMetaType::QString || guid.toString().isEmpty()) {
        log_history(where, QStringLiteral("error : the guid is not a text"));
        return nullptr;
    }
    const Hierarchy* tree = hierarchy();
    QStandardItemModel* model = tree ? tree->cat_model() : nullptr;
    if (!model) {
        log_history(where, QStringLiteral("error : no catalog model"));
        return nullptr;
    }
    const QString text = guid.toString();
    QStandardItem* root = model->invisibleRootItem();
    // The root is compared separately because find_guid only looks at cells below its start. This
    // comes before parent is considered, so the root is found whichever parent is given.
    if (root->data(user_guid).toString() == text)
        return root;

    // An invalid parent means that the whole model is searched.
    const QStandardItem* start = root;
    if (parent.isValid()) {
        // The index is mapped to the catalog model first, as itemFromIndex() needs an index of
        // that model. Any column of the row will do, since it is brought to col_cat_value. The
        // parent itself is not compared, only the rows below it.
        const QModelIndex source = tree->map_to_model(parent);
        start = source.isValid() ? model->itemFromIndex(source.siblingAtColumn(col_cat_value)) : nullptr;
        if (!start) {
            log_history(where, QStringLiteral("error : the parent is not in the catalog model"));
            return nullptr;
        }
    }
    QStandardItem* found = nullptr;
    int hits = 0;
    find_guid(start, text, column, found, hits);
    // A guid found twice is refused like one not found: returning either item could apply a record
    // to the wrong element. The count stops at 2, so the message says several rather than how
    // many.
    if (hits != 1) {
        log_history(where, hits ? QStringLiteral("error : several items have the guid ") + text
                                : QStringLiteral("error : no item has the guid ") + text);
        return nullptr;
    }
    return found;
}

// ---------------------------------------------------------------------------
// Applying a record.

bool CatalogDatas::history_pressed(int action_id, bool undo)
{
    // An undo is looked up among the undo records and a redo among the redo records. The record is
    // not moved here; undo_action_end() and redo_action_end() do that.
    const ActionDict& store = undo ? undo_list.action_dict : redo_list.action_dict;
    // Held by value, so it stays usable if the store changes while the record is being performed.
    const ActionDict::Record record = store.value(action_id);
    if (!record) {
        log_history(QStringLiteral("history_pressed"), QStringLiteral("error : no record %1").arg(action_id));
        return false;
    }
    // The record's move to the other store marks the catalog changed.
    return history_perform(record, undo);
}
