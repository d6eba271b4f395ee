// Attribute operations of the controller: delete, copy, cut and paste of
// the attribute rows selected in the attributes panel, each recorded for
// undo, with the layer, filling and room groups as units.
#include "catalog/attribute_groups.h"
#include "catalog/hierarchy_items.h"
#include "catalog/widgets/catalog_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/attribute_numbers.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Takes attribute rows out of a catalog element, or carries them to other elements through two
// clipboards. Copying stores clones under a text key; a cut also stores the source element and its
// original cells, which stay in place until the paste. Pasting turns the clipboard entries into a
// list of numbers with their cells, puts its questions to the user, and then changes the selected
// elements one after the other. Rows of one group are gathered while they are written, so that
// undo sees the group as one step.
void log_attributes(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_attributes"), QStringLiteral("CatalogDatas"), where, text});
}

// Q_DECLARE_TR_FUNCTIONS fixes the translation context to CatalogDatas, so the messages below are
// looked up under that name and not under the name of this struct.
struct CatalogDatasTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogDatas)
};

// A null item gives false, so callers can pass the result of parent() or of a selection lookup
// without testing it first.
bool is_material_or_component(const QStandardItem* item)
{
    return item && (item->type() == MyQstandardItem::MaterialType || item->type() == MyQstandardItem::ComponentType);
}

// A folder, material or component: an item that holds attribute rows.
bool is_owner(const QStandardItem* item)
{
    return item && (item->type() == MyQstandardItem::FolderType || is_material_or_component(item));
}

// Wider than is_owner by the links, which count as elements of the tree but are not taken as
// holders of attribute rows.
bool is_element(const QStandardItem* item)
{
    return is_owner(item) || (item && item->type() == MyQstandardItem::LinkType);
}

// Every Attribute cell marked unknown, below item, at any depth.
void collect_unknown(const QStandardItem* item, QList<QStandardItem*>& cells)
{
    // Walks the value column only. A cell that matches is collected and not searched further; any
    // other cell with children is searched in turn, so attributes of nested elements are found
    // from the root.
    const int rows = item->rowCount();
    for (int row = 0; row < rows; ++row) {
        QStandardItem* cell = item->child(row, col_cat_value);
        if (!cell)
            continue;
        if (cell->type() == MyQstandardItem::AttributeType && cell->data(user_unknown).toString() == type_unknown)
            cells.append(cell);
        else if (cell->hasChildren())
            collect_unknown(cell, cells);
    }
}

// The attribute row of a number as [Attribute, Info, Info], or empty.
QList<QStandardItem*> attribute_row_of(const QStandardItem* element, const QString& number)
{
    // The size is tested before at() is used, since at() must not be called with an index outside
    // the list. The types are tested as well, so callers can index the result by column as soon as
    // it is not empty. The element must be a MyQstandardItem, because the cast is not checked.
    const QList<QStandardItem*> line = static_cast<const MyQstandardItem*>(element)->get_attribute_line_by_number(number);
    if (line.size() != col_cat_count || line.at(col_cat_value)->type() != MyQstandardItem::AttributeType ||
        line.at(col_cat_index)->type() != MyQstandardItem::InfoType)
        return {};
    return line;
}

// The form in which a single attribute is named in the undo texts: 207 becomes @207@. Groups use
// their title instead.
QString at_number(const QString& number)
{
    return QStringLiteral("@") + number + QStringLiteral("@");
}

// Keeps one entry per number. A number met again takes the new cells but keeps its old position,
// so the order of the mapping is that of first appearance, and attribute_paste_into relies on that
// order to see when a group ends.
void mapping_put(AttributePasteMapping& mapping, const QString& number, const QList<QStandardItem*>& cells)
{
    for (auto& entry : mapping) {
        if (entry.first == number) {
            entry.second = cells;
            return;
        }
    }
    mapping.append({number, cells});
}

}  // namespace

// Removes one attribute, or the whole group the number belongs to, and records the removal as a
// single undo step. Returns false when nothing was removed, in which case no step is recorded.
bool CatalogDatas::attribute_delete_action(QStandardItem* element, const QString& number)
{
    if (!is_material_or_component(element)) {
        log_attributes(QStringLiteral("attribute_delete_action"), QStringLiteral("error : not a material or component"));
        return false;
    }
    // A group goes as one whole, named by its title.
    QStringList members = attribute_group_members(number);
    QString title = attribute_group_title(number);
    // No members means the number stands alone. It is treated as a group of one, so that the loop
    // below serves both cases.
    if (members.isEmpty()) {
        members = QStringList{number};
        title = at_number(number);
    }

    auto* owner = static_cast<MyQstandardItem*>(element);
    std::vector<AttributeData> removed;
    for (const QString& member : qAsConst(members)) {
        const QList<QStandardItem*> line = owner->get_attribute_line_by_number(member);
        if (line.isEmpty() || line.first()->type() != MyQstandardItem::AttributeType)
            break;
        // The row is read just before it is taken, so each record holds the position at that
        // moment. Three members at rows 4, 5 and 6 are all recorded at row 4, because each removal
        // moves the next one up. Putting them back therefore has to run in reverse order.
        const int row = line.first()->row();
        const QString guid = line.first()->data(user_guid).toString();
        // takeRow gives up the ownership of the cells without deleting them, and they go straight
        // into the record, which needs them to bring the row back.
        removed.emplace_back(guid, row, element->takeRow(row));
    }
    if (removed.empty())
        return false;
    history_del_attribute(element->data(user_guid).toString(), std::move(removed), element->text(), title);
    return true;
}

// Works in two passes, a search and then the deletions, because removing rows during the search
// would shift the indexes it runs on.
void CatalogDatas::attribute_delete_unknown()
{
    const Hierarchy* tree = hierarchy();
    QStandardItemModel* model = tree ? tree->cat_model() : nullptr;
    if (!model)
        return;
    // Everything is found before the first row goes.
    QList<QStandardItem*> cells;
    collect_unknown(model->invisibleRootItem(), cells);
    // Targets are kept as owner and number, not as cells. Deleting one member of a group takes the
    // others along, so a cell found earlier may have left the tree by the time its turn comes. The
    // number is then simply not found and attribute_delete_action returns false.
    QList<QPair<QStandardItem*, QString>> targets;
    for (QStandardItem* cell : qAsConst(cells)) {
        QStandardItem* owner = cell->parent();
        const QStandardItem* number_cell = owner ? owner->child(cell->row(), col_cat_number) : nullptr;
        if (is_material_or_component(owner) && number_cell)
            targets.append({owner, number_cell->text()});
    }
    for (const auto& target : qAsConst(targets))
        attribute_delete_action(target.first, target.second);
}

// ---------------------------------------------------------------------------
// Delete.

bool CatalogDatas::attribute_delete()
{
    // Works on exactly one selected material or component; with several elements, or a folder,
    // nothing is deleted.
    Hierarchy* tree = hierarchy();
    if (!tree)
        return false;
    const QList<QStandardItem*> selection = tree->get_qs_selection_list();
    if (selection.size() != 1 || !is_material_or_component(selection.first()))
        return false;
    QStandardItem* element = selection.first();
    QStringList numbers;
    for (const QListWidgetItem* line : get_attribute_selection_list()) {
        const QString number = line->data(user_data_number).toString();
        // Link lines and lines without a number have no attribute row to delete. A number already
        // in the list is dropped, so it is deleted once even if several selected lines carry it.
        if (line->data(user_data_type).toString() == type_lien || number.isEmpty() || numbers.contains(number))
            continue;
        numbers.append(number);
    }
    if (numbers.isEmpty())
        return false;
    for (const QString& number : qAsConst(numbers)) {
        // The default base and the description stay on the element even when they are selected;
        // the other numbers are still deleted.
        if (number != attribute_default_base && number != attribute_number::description)
            attribute_delete_action(element, number);
    }
    tree->select_list(QList<QStandardItem*>{element}, false);
    // hub needs no test here: the numbers come from get_attribute_selection_list, which returns an
    // empty list without a hub, and an empty list has already ended the method.
    if (QListWidget* panel = hub->attributes_detail())
        panel->setFocus();
    return true;
}

// ---------------------------------------------------------------------------
// Copy and cut.

void CatalogDatas::attribute_copy()
{
    attribute_copy_search(false);
}

void CatalogDatas::attribute_cut()
{
    attribute_copy_search(true);
}

// Returns the selected lines from top to bottom. selectedItems() promises no order, and without
// the sort the clipboard entries would follow whatever order it gives. The result is empty when
// there is no hub or no panel.
QList<QListWidgetItem*> CatalogDatas::get_attribute_selection_list() const
{
    const QListWidget* panel = hub ? hub->attributes_detail() : nullptr;
    if (!panel)
        return {};
    QList<QListWidgetItem*> lines = panel->selectedItems();
    std::sort(lines.begin(), lines.end(),
              [panel](QListWidgetItem* a, QListWidgetItem* b) { return panel->row(a) < panel->row(b); });
    return lines;
}

// Clones the cells of the row with this number. The clones belong to the caller, which has to
// store or delete them. An empty list means that the row was not found or that one of its cells
// could not be cloned.
QList<QStandardItem*> CatalogDatas::attribute_copy_action(const QStandardItem* element, const QString& number) const
{
    if (!element)
        return {};
    for (int row = 0; row < element->rowCount(); ++row) {
        const QStandardItem* value = element->child(row, col_cat_value);
        // The scan ends at the first row that is not an attribute, so it counts on the attribute
        // rows coming before the child elements.
        if (!value || value->type() != MyQstandardItem::AttributeType)
            break;
        const QStandardItem* number_cell = element->child(row, col_cat_number);
        if (!number_cell || number_cell->text() != number)
            continue;
        QList<QStandardItem*> cells;
        for (int column = 0; column < col_cat_count; ++column) {
            const auto* cell = dynamic_cast<const MyQstandardItem*>(element->child(row, column));
            QStandardItem* copy = cell ? cell->clone_creation(false) : nullptr;
            if (!copy) {
                // A partial row is of no use to the paste, which expects one cell per column, so
                // the clones made so far are freed.
                qDeleteAll(cells);
                return {};
            }
            cells.append(copy);
        }
        return cells;
    }
    return {};
}

// Returns the value cells themselves, not clones, and they stay in the tree. One missing number
// empties the whole result, so a group is either complete or absent.
QList<QStandardItem*> CatalogDatas::attribute_get_original(const QStandardItem* owner, const QStringList& numbers) const
{
    if (!is_material_or_component(owner))
        return {};
    QList<QStandardItem*> cells;
    for (const QString& number : numbers) {
        const QList<QStandardItem*> line = attribute_row_of(owner, number);
        if (line.isEmpty())
            return {};
        cells.append(line.first());
    }
    return cells;
}

// Fills the clipboard from the first selected element and, for a cut, also notes where the
// originals are. Nothing leaves the tree here; the rows move only in attribute_paste_into.
void CatalogDatas::attribute_copy_search(bool cut)
{
    const QList<QListWidgetItem*> lines = get_attribute_selection_list();
    const Hierarchy* tree = hierarchy();
    if (lines.isEmpty() || !tree)
        return;
    const QList<QStandardItem*> selection = tree->get_qs_selection_list();
    QStandardItem* source = selection.isEmpty() ? nullptr : selection.first();
    if (!is_owner(source))
        return;
    get_clipboard(attribute_code, true);
    clipboard_current = attribute_code;

    for (const QListWidgetItem* line : lines) {
        const QString kind = line->data(user_data_type).toString();
        const QString number = line->data(user_data_number).toString();
        // Name, code and link lines are left out: only attribute rows are copied here.
        if (kind == type_nom || kind == type_code || kind == type_lien)
            continue;
        // Stays empty for a single attribute. For a group line it holds the first number of the
        // group, through which the members and the title are found.
        QString first;
        if (kind == type_layer)
            first = attribute_val_default_layer_first;
        else if (kind == type_fill)
            first = attribute_val_default_fill_first;
        else if (kind == type_room)
            first = attribute_val_default_room_first;

        // A group is copied whole or not at all. The cells of all members are laid end to end in
        // one payload, in member order, which is the layout attributs_coller_datas cuts apart
        // again.
        if (!first.isEmpty()) {
            const QStringList members = attribute_group_members(first);
            ClipboardDatas::Payload cells;
            bool complete = true;
            for (const QString& member : members) {
                const QList<QStandardItem*> row = attribute_copy_action(source, member);
                if (row.isEmpty()) {
                    complete = false;
                    break;
                }
                cells += row;
            }
            // The clones of the members found before the gap are still owned here and have to be
            // freed before going on to the next line.
            if (!complete) {
                qDeleteAll(cells);
                continue;
            }
            const QString title = attribute_group_title(first);
            clipboard_attribute.append(title, cells);
            if (cut) {
                // The cut entry starts with the source element, followed by one value cell per
                // member. A folder yields no originals, so its attributes are copied without being
                // cut.
                const QList<QStandardItem*> originals = attribute_get_original(source, members);
                if (originals.size() == members.size())
                    clipboard_attribute_cut.append(title, ClipboardDatas::Payload{source} + originals);
            }
            continue;
        }

        const QList<QStandardItem*> cells = attribute_copy_action(source, number);
        if (cells.isEmpty())
            continue;
        // The key needs the name of the attribute, so a number unknown to the dictionary is not
        // copied and its clones are freed.
        if (!tectora || !tectora->attributes_dict.contains(number)) {
            qDeleteAll(cells);
            continue;
        }
        // The number comes first because attributs_coller_datas reads it back as the text before
        // the first separator. The name and the value follow, so a key reads like "207 -- name --
        // value".
        const QString key = number + QStringLiteral(" -- ") + tectora->attributes_dict.value(number).name +
                            QStringLiteral(" -- ") + cells.first()->text();
        clipboard_attribute.append(key, cells);
        // A description is only ever copied: every element keeps its 207 row.
        if (cut && number != attribute_number::description) {
            const QList<QStandardItem*> originals = attribute_get_original(source, {number});
            if (!originals.isEmpty())
                clipboard_attribute_cut.append(key, ClipboardDatas::Payload{source, originals.first()});
        }
    }
    if (hub)
        hub->boutons_hierarchie_coller(attribute_code);
}

// ---------------------------------------------------------------------------
// Paste.

bool CatalogDatas::attribut_coller_recherche(const QList<QStandardItem*>& selection) const
{
    // Tells whether a paste can be offered for the selection. The first item decides about the
    // type, and a link cannot receive attributes.
    if (selection.isEmpty() || clipboard_attribute.len_datas() == 0)
        return false;
    const QStandardItem* first = selection.first();
    if (!is_element(first) || first->type() == MyQstandardItem::LinkType)
        return false;
    // A folder needs exactly one copied entry and no pending cut, in keeping with
    // attribute_paste_into, which passes over everything but a description on a folder.
    if (first->type() == MyQstandardItem::FolderType)
        return clipboard_attribute.len_datas() == 1 && clipboard_attribute_cut.len_datas() == 0 &&
               clipboard_attribute.keys().first().contains(attribute_number::description);
    // A cut row can go to one element only, so several targets rule it out here.
    // attribute_paste_action handles the same case differently: it drops the cut and pastes a
    // copy.
    if (selection.size() > 1 && clipboard_attribute_cut.len_datas() > 0)
        return false;
    return true;
}

// Translates one clipboard entry into mapping entries, one per attribute number. The mapping
// receives the cell pointers of the payload, not clones; attribute_paste_into makes its own clones
// when it inserts a row.
void CatalogDatas::attributs_coller_datas(const ClipboardDatas* clipboard, const QString& key,
                                          AttributePasteMapping& mapping, const QString& id) const
{
    if (!clipboard)
        return;
    const QList<ClipboardDatas::Payload> payloads = clipboard->get_datas_title(key, id);
    if (payloads.isEmpty())
        return;
    const ClipboardDatas::Payload& payload = payloads.first();
    // The whole payload is checked before the first entry is put, so a damaged one adds nothing to
    // the mapping.
    for (const QStandardItem* cell : payload) {
        if (!cell) {
            log_attributes(QStringLiteral("attributs_coller_datas"), QStringLiteral("error : missing cell in ") + key);
            return;
        }
    }
    // A key that is a group title has no number in it, so the members supply the numbers and the
    // cells are assigned by position.
    const QString first = attribute_group_by_title(key);
    if (!first.isEmpty()) {
        const QStringList members = attribute_group_members(first);
        // The payload must hold exactly one full row per member. With three cells per row, a group
        // of four needs twelve, and member 1 takes cells 3 to 5.
        if (payload.size() != members.size() * col_cat_count) {
            log_attributes(QStringLiteral("attributs_coller_datas"), QStringLiteral("error : incomplete group ") + key);
            return;
        }
        for (int i = 0; i < members.size(); ++i)
            mapping_put(mapping, members.at(i), payload.mid(i * col_cat_count, col_cat_count));
        return;
    }
    // The first separator is the one that counts, since the value at the end of the key may
    // contain the same characters. "207 -- name -- a -- b" still gives 207.
    const int separator = key.indexOf(QLatin1String(" -- "));
    if (separator < 0 || payload.size() != col_cat_count)
        return;
    mapping_put(mapping, key.left(separator), payload);
}

// Writes the text into the description cell, which is separate from the description attribute row.
// The undo record is left to the caller, and a material also passes its new text on under its
// name.
bool CatalogDatas::attributs_update_description(QStandardItem* element, const QString& text)
{
    if (!is_owner(element))
        return false;
    Info* description = static_cast<MyQstandardItem*>(element)->get_description_cell();
    if (!description)
        return false;
    description->setText(text);
    if (element->type() == MyQstandardItem::MaterialType)
        material_desc_changed(element->text(), text);
    return true;
}

// Describes one cut cell as it stands now, keyed by its number. A cell that has no guid or no
// longer sits under the noted owner gives nullopt, so a row moved since the cut is not taken from
// the wrong element.
std::optional<std::pair<QString, AttributeCutData>> CatalogDatas::attribute_get_cut_infos(const QStandardItem* owner,
                                                                                          QStandardItem* cell) const
{
    if (!owner || !cell || cell->type() != MyQstandardItem::AttributeType ||
        cell->data(user_guid).toString().isEmpty() || cell->parent() != owner)
        return std::nullopt;
    const int row = cell->row();
    QStandardItem* index_cell = owner->child(row, col_cat_index);
    QStandardItem* number_cell = owner->child(row, col_cat_number);
    if (!index_cell || !number_cell)
        return std::nullopt;
    AttributeCutData data;
    data.number_current = number_cell->text();
    data.guid_original = cell->data(user_guid).toString();
    data.row_original = row;
    data.qs_list_original = RowCells({cell, index_cell, number_cell});
    data.value_original = cell->text();
    data.value_index_original = index_cell->text();
    return std::make_pair(data.number_current, std::move(data));
}

// Rebuilds the cut from its clipboard entries just before the paste. A source without owner or
// without data tells the caller that nothing can be moved.
AttributeCutSource CatalogDatas::attribute_get_cut_datas() const
{
    AttributeCutSource source;
    for (const ClipboardDatas::Entry& entry : clipboard_attribute_cut.datas()) {
        if (entry.value.size() < 2)
            continue;
        QStandardItem* owner = entry.value.first();
        if (!is_owner(owner))
            return {};
        // An entry is the owner followed by its cells, so more than two items mean a group. With
        // [owner, a, b, c], one unusable cell abandons the whole cut, while an unusable single
        // attribute is only left out.
        const bool group = entry.value.size() > 2;
        std::map<QString, AttributeCutData> datas;
        bool failed = false;
        for (int i = 1; i < entry.value.size(); ++i) {
            auto infos = attribute_get_cut_infos(owner, entry.value.at(i));
            if (!infos) {
                failed = true;
                break;
            }
            datas[infos->first] = std::move(infos->second);
        }
        if (failed) {
            if (group)
                return {};
            continue;
        }
        // Set only by an entry that yielded data. The entries of one cut share the same owner,
        // since attribute_copy_search takes a single source element.
        source.owner = owner;
        for (auto& data : datas)
            source.datas[data.first] = std::move(data.second);
    }
    return source;
}

// Pastes from the catalog's own clipboard, the only one that can carry a cut. An empty key pastes
// every entry.
bool CatalogDatas::attribute_paste(const QString& key, const QString& id)
{
    return attribute_paste_action(&clipboard_attribute, key, id);
}

namespace {

// The records of one attribute or one group, gathered until its last member.
struct PasteGather {
    QList<AttributeModifyData> modified;
    QVector<AttributeChanges::Entry> changes;
    std::vector<AttributeData> added;
    std::vector<AttributeCutData> cut;
    bool empty() const { return modified.isEmpty() && added.empty() && cut.empty(); }
};

}  // namespace

// Works in a fixed order: build the mapping, ask the user, find the cut rows, and only then write.
// A refusal or a lost cut therefore leaves the elements as they were.
bool CatalogDatas::attribute_paste_action(ClipboardDatas* clipboard, const QString& key, const QString& id)
{
    const QString where = QStringLiteral("attribute_paste_action");
    Hierarchy* tree = hierarchy();
    if (!tree || !clipboard)
        return false;
    const QList<QStandardItem*> selection = tree->get_qs_selection_list();
    if (selection.isEmpty())
        return false;

    AttributePasteMapping mapping;
    // Without a key the entries are read in clipboard order, and if two of them hold the same
    // number the later one supplies the cells.
    if (key.isEmpty()) {
        for (const QString& entry_key : clipboard->keys())
            attributs_coller_datas(clipboard, entry_key, mapping, id);
    } else if (clipboard->check_title_exist(key)) {
        attributs_coller_datas(clipboard, key, mapping, id);
    }
    if (mapping.isEmpty())
        return false;

    // Only the controller's own clipboard can move attributes: a library's
    // clipboard is always a copy, whatever cut is pending in the catalog.
    const bool own = clipboard == &clipboard_attribute;
    if (selection.size() > 1) {
        // A cut pasted into several elements is pasted as a copy.
        if (own)
            clipboard_attribute_cut.clear();
        MessageOptions options;
        options.icone_avertissement = true;
        options.type_bouton = MessageButton::Ok | MessageButton::No;
        options.defaut_bouton = MessageButton::Ok;
        // The wording follows the count of numbers in the mapping, so a single group with several
        // members already gets the plural.
        const QString question =
            mapping.size() == 1 ? CatalogDatasTr::tr("Voulez-vous vraiment coller l'attribut dans les éléments selectionnés?")
                                : CatalogDatasTr::tr("Voulez-vous vraiment coller les attributs dans les éléments selectionnés?");
        if (afficher_message(application_title, question, options) != MessageButton::Ok)
            return false;
    }
    // Has to be read after the branch above: with several elements the cut was just emptied, and
    // the paste goes on as a copy.
    const bool is_cut = own && clipboard_attribute_cut.len_datas() > 0;

    // Existing attributes: one question, before anything changes.
    const std::optional<bool> update = attribute_paste_update_asked(selection, mapping);
    if (!update)
        return false;

    AttributeCutSource source;
    if (is_cut) {
        source = attribute_get_cut_datas();
        // Stops before the first write. Going on would paste the attributes as copies and leave
        // the originals where they are, although a move was asked for.
        if (!source.owner || source.datas.empty()) {
            log_attributes(where, QStringLiteral("error : the cut attributes cannot be found"));
            return false;
        }
    }

    for (QStandardItem* element : selection) {
        if (!is_owner(element) || !attribute_paste_into(element, mapping, source, *update, is_cut))
            return false;
    }

    // The cut is spent: its entries point to cells that may have been taken out of their element,
    // so a second paste must not find them.
    if (own)
        clipboard_attribute_cut.clear();
    QStandardItem* last = selection.last();
    if (is_owner(last))
        tree->select_list(QList<QStandardItem*>{last}, true, true);
    return true;
}

// Asks at most once for the whole selection. True means existing values are overwritten, false
// means they are kept while missing attributes are still added, and nullopt stops the paste. When
// nothing is present yet, the result is true without a question.
std::optional<bool> CatalogDatas::attribute_paste_update_asked(const QList<QStandardItem*>& selection,
                                                               const AttributePasteMapping& mapping)
{
    bool update = true;
    const bool first_is_folder = selection.first()->type() == MyQstandardItem::FolderType;
    QStringList existing;
    bool asked = false;
    for (const QStandardItem* element : selection) {
        if (!is_owner(element))
            return std::nullopt;
        for (const QString& number : static_cast<const MyQstandardItem*>(element)->get_attribute_numbers_list()) {
            if (number == attribute_default_base)
                continue;
            const bool in_mapping = std::any_of(mapping.cbegin(), mapping.cend(),
                                                [&number](const auto& entry) { return entry.first == number; });
            // Members are counted under the first number of their group, so a group already on the
            // element appears once in the list instead of once per member.
            const QString first = attribute_group_first(number);
            if (in_mapping && !existing.contains(first))
                existing.append(first);
        }
        // The question comes at the first element that already has one of the attributes and names
        // only the first of them. With a folder first in the selection it is not asked, and
        // existing descriptions are updated.
        if (!first_is_folder && !existing.isEmpty() && !asked) {
            asked = true;
            MessageOptions options;
            options.icone_question = true;
            options.infos = QStringLiteral("attributes_update");
            options.type_bouton = MessageButton::Ok | MessageButton::No | MessageButton::Cancel;
            options.defaut_bouton = MessageButton::Ok;
            options.bt_ok = CatalogDatasTr::tr("Mettre à jour");
            options.bt_no = CatalogDatasTr::tr("Ignorer");
            const MessageButton answer = afficher_message(
                application_title,
                existing.first() + QLatin1Char(' ') + CatalogDatasTr::tr("existe déjà, voulez-vous le mettre à jour?"),
                options);
            if (answer == MessageButton::Cancel)
                return std::nullopt;
            if (answer == MessageButton::No)
                update = false;
        }
    }
    return update;
}

// Writes the mapping into one element. Each number is moved from the source, passed over, updated
// in place or inserted as new, and its record waits in gathered until its group is complete.
// Entries of source are used up as they are moved.
bool CatalogDatas::attribute_paste_into(QStandardItem* element, const AttributePasteMapping& mapping,
                                        AttributeCutSource& source, bool update, bool is_cut)
{
    const QString where = QStringLiteral("attribute_paste_action");
    const QString source_guid = source.owner ? source.owner->data(user_guid).toString() : QString();
    const QString source_name = source.owner ? source.owner->text() : QString();
    auto* owner = static_cast<MyQstandardItem*>(element);
    const QString owner_guid = owner->guid();
    std::map<QString, PasteGather> gathered;

    // Hands the gathered records of one group to the history, one call for each kind of change,
    // then forgets them. A group with nothing to record makes no call.
    auto flush = [&](const QString& first) {
        auto found = gathered.find(first);
        if (found == gathered.end())
            return;
        PasteGather& gather = found->second;
        const QString title = attribute_group_title(first);
        const QString number_text = title.isEmpty() ? at_number(first) : title;
        if (!gather.modified.isEmpty())
            history_modify_attribute(owner_guid, gather.modified, owner->text(), AttributeChanges(gather.changes),
                                     title);
        if (!gather.added.empty())
            history_add_attribute(owner_guid, std::move(gather.added), owner->text(), number_text);
        if (!gather.cut.empty())
            history_cut_attribute(source_guid, owner_guid, std::move(gather.cut), source_name, number_text);
        // Erasing comes last, because first may refer to the key inside this very entry, as it
        // does in the closing loop. That loop also ends only because each call removes an entry.
        gathered.erase(found);
    };

    for (const auto& entry : qAsConst(mapping)) {
        const QString& number = entry.first;
        const QList<QStandardItem*>& cells = entry.second;
        const QString first = attribute_group_first(number);
        const QString last = attribute_group_last(number);
        // A number without a group has no last member and is recorded at once. A group waits until
        // its last number has been handled.
        const bool closes = last.isEmpty() || last == number;
        // A folder only takes a description.
        if (element->type() == MyQstandardItem::FolderType && number != attribute_number::description) {
            if (closes)
                flush(first);
            continue;
        }
        const bool cut_number = is_cut && source.datas.count(number) > 0;
        const QList<QStandardItem*> line = attribute_row_of(element, number);
        const bool present = !line.isEmpty();
        PasteGather& gather = gathered[first];

        // A move needs another element as its target and, if the attribute is already there, the
        // permission to update it. If either is lacking, the next branch leaves both elements
        // untouched for this number.
        if (cut_number && element != source.owner && (!present || update)) {
            AttributeCutData data = std::move(source.datas[number]);
            source.datas.erase(number);
            QStandardItem* origin = data.qs_list_original.at(col_cat_value);
            if (!origin || origin->parent() != source.owner) {
                log_attributes(where, QStringLiteral("error : the cut attribute %1 left its element").arg(number));
                return false;
            }
            if (present) {
                // The old guid, row and texts of the target are saved before the lines below
                // overwrite them; afterwards they could no longer be recovered for undo.
                data.guid_select = line.at(col_cat_value)->data(user_guid).toString();
                data.row_select = line.at(col_cat_value)->row();
                data.value_select = line.at(col_cat_value)->text();
                data.value_index_select = line.at(col_cat_index)->text();
                line.at(col_cat_value)->setText(data.value_original);
                // The existing row takes over the guid of the cut attribute along with its value,
                // so the attribute keeps its identity after the move.
                line.at(col_cat_value)->setData(data.guid_original, user_guid);
                line.at(col_cat_value)->setData(origin->data(user_formule_ok), user_formule_ok);
                line.at(col_cat_index)->setText(data.value_index_original);
                data.attribute_delete = false;
            } else {
                // The target gets clones because the original cells go into the record instead,
                // where they remain available for putting the row back into the source.
                QList<QStandardItem*> clones;
                for (QStandardItem* cell : data.qs_list_original.cells())
                    clones.append(static_cast<MyQstandardItem*>(cell)->clone_creation(false));
                const int row = owner->get_attribute_insertion_index(number);
                element->insertRow(row, clones);
                data.row_select = row;
                data.qs_list_select = RowCells(clones);
                data.attribute_delete = true;
            }
            // The row is read again since earlier members may already have left the source. A
            // group cut from rows 4, 5 and 6 is taken at row 4 three times, while the rows noted
            // in attribute_get_cut_infos date from before the first removal.
            const int origin_row = origin->row();
            data.row_original = origin_row;
            data.qs_list_original.hold(source.owner->takeRow(origin_row));
            gather.cut.push_back(std::move(data));
            catalog_modif_manage();
        } else if (cut_number) {
            // Passed over: kept on its own element, or updating was refused.
        } else if (present) {
            QStandardItem* value_cell = line.at(col_cat_value);
            QStandardItem* index_cell = line.at(col_cat_index);
            const QString before = value_cell->text();
            const QString before_index = index_cell->text();
            const QString after = cells.at(col_cat_value)->text();
            const QString after_index = cells.at(col_cat_index)->text();
            // Equal value and index leave no trace: no write, no undo step and no change reported
            // for the catalog.
            if (update && (before != after || before_index != after_index)) {
                value_cell->setText(after);
                value_cell->setData(cells.at(col_cat_value)->data(user_formule_ok), user_formule_ok);
                index_cell->setText(after_index);
                std::optional<QString> guid_desc;
                // A description lives in two places, the attribute row and the description cell.
                // Both are written here, and the guid of the cell goes into the record so that
                // undo can find it too; for other numbers it stays unset.
                if (number == attribute_number::description) {
                    attributs_update_description(element, after);
                    if (const Info* description = owner->get_description_cell())
                        guid_desc = description->guid();
                }
                gather.modified.append(AttributeModifyData(number, before, before_index, guid_desc));
                gather.changes.append({number, QStringList{before, after}});
                catalog_modif_manage();
            }
        } else {
            // Each paste inserts fresh clones, so the cells of the clipboard are not used up and
            // can serve the next element or another paste.
            QList<QStandardItem*> clones;
            for (const QStandardItem* cell : cells)
                clones.append(static_cast<const MyQstandardItem*>(cell)->clone_creation(true));
            const int row = owner->get_attribute_insertion_index(number);
            element->insertRow(row, clones);
            gather.added.emplace_back(clones.first()->data(user_guid).toString(), row, clones);
            catalog_modif_manage();
        }
        if (closes)
            flush(first);
    }
    // A group whose last member was not in the mapping.
    while (!gathered.empty())
        flush(gathered.begin()->first);
    return true;
}
