// Element copy, cut and paste of the controller, and the rows dropped on the
// catalog tree. A paste asks up to three questions (children, location,
// existing elements), then creates, replaces or updates elements, keeps
// material names unique, refuses links that would close a loop and records
// every change for undo.
//
// Guids stay unique in the model: a cut keeps the guids of its rows, so it is
// completed (its sources taken out) as soon as its rows are pasted, also when
// the paste stops part-way; a cut that would land at several places, or whose
// source left the tree, is pasted as a copy.
#include "catalog/widgets/catalog_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/attribute_numbers.h"
#include "foundation/tools_format.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/message.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Callers pass the method name to log under. paste_cut_check and paste_at_placements pass the name
// of hierarchie_coller_datas, whose work they share, so look for that name in the log when tracing
// them.
void log_paste(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_paste"), QStringLiteral("CatalogDatas"), where, text});
}

// Gives the free functions and the methods below one static tr() whose context is the text
// CatalogDatas. Renaming this context would detach the strings from their translations.
struct CatalogDatasTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogDatas)
};

// Tells the four element types from attribute and info cells. Null gives false, so the result of
// child() can be passed straight in; callers cast to MyQstandardItem once this has said yes.
bool is_element(const QStandardItem* item)
{
    if (!item)
        return false;
    const int type = item->type();
    return type == MyQstandardItem::FolderType || type == MyQstandardItem::MaterialType ||
           type == MyQstandardItem::ComponentType || type == MyQstandardItem::LinkType;
}

bool is_info(const QStandardItem* item)
{
    return item && item->type() == MyQstandardItem::InfoType;
}

bool is_attribute(const QStandardItem* item)
{
    return item && item->type() == MyQstandardItem::AttributeType;
}

// An entry the paste can use: an element cell and its two Info cells.
bool entry_valid(const QList<QStandardItem*>& cells)
{
    // The size is tested first because at() must not be called past the end of a short list. An
    // attribute row fails on its first cell, which is not an element.
    return cells.size() == col_cat_count && is_element(cells.at(0)) && is_info(cells.at(1)) && is_info(cells.at(2));
}

// The clipboard key of an element: its name, with " - " and its description
// when it has one.
QString element_key(const QStandardItem* element)
{
    // The cast is unchecked, so the caller must have passed the item through is_element before. An
    // element named Wall with the description Brick gives "Wall - Brick"; without a description,
    // or with an empty one, it gives "Wall".
    const std::optional<QString> description =
        static_cast<const MyQstandardItem*>(element)->get_attribute_value_by_number(attribute_number::description);
    if (description && !description->isEmpty())
        return element->text() + QStringLiteral(" - ") + *description;
    return element->text();
}

// Whether item lies below ancestor (or is it).
bool is_within(const QStandardItem* item, const QStandardItem* ancestor)
{
    // Climbs from item to its top-level element. QStandardItem::parent() is null there, so the
    // invisible root matches only when it is itself the item asked about. A null item gives false.
    for (const QStandardItem* current = item; current; current = current->parent()) {
        if (current == ancestor)
            return true;
    }
    return false;
}

QString root_name()
{
    return CatalogDatasTr::tr("Racine de la hiérarchie");
}

QString guid_text(const QStandardItem* item)
{
    return item ? item->data(user_guid).toString() : QString();
}

// The invisible root has no index of its own, so it gives an invalid one, as do null and an item
// outside a model. Whoever reads the index back must therefore treat "invalid" as "perhaps the
// root" and check the actual parent too.
QPersistentModelIndex persistent_of(const QStandardItem* item)
{
    return item && item->model() && item != item->model()->invisibleRootItem() ? QPersistentModelIndex(item->index())
                                                                                : QPersistentModelIndex();
}

}  // namespace

// ---------------------------------------------------------------------------
// Copy and cut.

void CatalogDatas::catalog_copy_action(bool cut)
{
    // Copies the selected elements into the clipboard of their element code, so a mixed selection
    // fills several clipboards. A cut does the same and also notes where each source stands; the
    // tree does not change until the paste.
    const Hierarchy* tree = hierarchy();
    if (!tree)
        return;
    QStringList emptied;
    for (QStandardItem* item : tree->get_qs_selection_list()) {
        if (!is_element(item))
            continue;
        auto* element = static_cast<MyQstandardItem*>(item);
        const QString code = element->element_code();
        clipboard_current = code;
        // A code's clipboard is requested with true at its first element only. The following
        // elements of the same code must add to those contents, not start them again.
        if (!emptied.contains(code)) {
            get_clipboard(code, true);
            emptied.append(code);
        }
        const QPair<ClipboardDatas*, ClipboardDatas*> clipboards = get_clipboard(code);
        if (!clipboards.first)
            continue;
        QStandardItem* parent = element->parent_or_root();
        const QList<QStandardItem*> cells = catalog_copy_search_column(parent, element->row());
        // A row that could not be cloned ends the whole action, with an empty code sent to the
        // hub. Elements handled before it stay in their clipboards.
        if (cells.isEmpty()) {
            if (hub)
                hub->boutons_hierarchie_coller(QString());
            return;
        }
        const QString key = element_key(element);
        clipboards.first->append(key, cells);
        // The payload order is parent, then element, and pending_cut_prepare reads it by position.
        // These are the live items of the tree, whereas the copy clipboard holds clones.
        if (cut)
            clipboards.second->append(key, ClipboardDatas::Payload{parent, element});
        if (hub)
            hub->boutons_hierarchie_coller(code);
    }
}

// Clones one row with its subtree, detached from the model, and hands the cells to the caller. The
// clones keep their guids (false), which a cut needs; coller_creation decides later whether the
// pasted rows get new ones. An empty list means failure.
QList<QStandardItem*> CatalogDatas::catalog_copy_search_column(const QStandardItem* parent, int row) const
{
    if (!parent)
        return {};
    QList<QStandardItem*> cells;
    for (int column = 0; column < col_cat_count; ++column) {
        const auto* cell = dynamic_cast<const MyQstandardItem*>(parent->child(row, column));
        QStandardItem* copy = cell ? cell->clone_creation(false) : nullptr;
        // A missing cell or one of another class ends up here as null. The cells cloned so far
        // have no owner yet, so they are deleted before leaving.
        if (!copy) {
            qDeleteAll(cells);
            log_paste(QStringLiteral("catalog_copy_search_column"), QStringLiteral("error : row %1 lacks a cell").arg(row));
            return {};
        }
        cells.append(copy);
    }
    // Children hang from the value cell, so they are cloned below the first clone. This waits
    // until the row is complete, which leaves the failure path above with plain cells to delete.
    MyQstandardItem::clone_children(parent->child(row, col_cat_value), cells.first(), false, true);
    return cells;
}

// ---------------------------------------------------------------------------
// Paste.

void CatalogDatas::catalog_paste(const QString& code)
{
    const QPair<ClipboardDatas*, ClipboardDatas*> clipboards = get_clipboard(code);
    if (!clipboards.first)
        return;
    // The answer has three values: true when the paste ran through, false when nothing was done,
    // nullopt on an error or a paste stopped part-way. The test of done must come before the
    // second clipboard is read, because a null one makes the call return nullopt.
    const std::optional<bool> done = hierarchie_coller_datas(clipboards.first, clipboards.second);
    if (done && *done && clipboards.second->len_datas() > 0)
        hierarchie_couper_coller_action(clipboards.second);
}

// Settles everything before the tree is touched: usable entries, children, link targets, places,
// validity of the cut, existing elements. Cancelling or being refused at one of these stages
// returns false with the tree as it was. An empty title pastes the whole clipboard; otherwise
// title and id pick the entries.
std::optional<bool> CatalogDatas::hierarchie_coller_datas(ClipboardDatas* copy, ClipboardDatas* cut,
                                                          const QString& title, const QString& id)
{
    const QString where = QStringLiteral("hierarchie_coller_datas");
    const bool library_shown = hub && hub->library_visible();
    // A paste that does nothing leaves the library's add pending.
    auto nothing = [&]() -> std::optional<bool> {
        if (library_shown)
            hub->library_keep_pending();
        return false;
    };
    if (!cut) {
        log_paste(where, QStringLiteral("error : no cut clipboard"));
        return std::nullopt;
    }
    Hierarchy* tree = hierarchy();
    QStandardItemModel* model = tree ? tree->cat_model() : nullptr;
    if (!model || !copy)
        return nothing();

    // Nothing else marks a paste as a cut: a cut clipboard with contents makes it one.
    // paste_cut_check may turn it back into a copy further down.
    bool is_cut = cut->len_datas() > 0;
    const QStringList upper_names = copy->get_titles_list(true);
    QString real_title;
    QList<ClipboardDatas::Payload> entries;
    if (title.isEmpty()) {
        entries = copy->get_values_list();
    } else {
        entries = copy->get_datas_title(title, id);
        real_title = copy->get_real_title(title, id);
    }
    // Unusable entries are logged and left out, and the rest is still pasted. The later steps rely
    // on this filter when they call first() and cast without testing again.
    QList<ClipboardDatas::Payload> valid;
    for (const ClipboardDatas::Payload& entry : qAsConst(entries)) {
        if (entry_valid(entry))
            valid.append(entry);
        else
            log_paste(where, QStringLiteral("error : a clipboard entry is not an element row"));
    }
    if (valid.isEmpty())
        return nothing();

    // Holds the first cell of the entries whose sub-elements go along. An empty list is a valid
    // answer, meaning "without children", whereas nullopt from recherche_enfants means the user
    // cancelled.
    QList<QStandardItem*> children;
    if (is_cut) {
        // A cut always moves whole subtrees.
        for (const ClipboardDatas::Payload& entry : qAsConst(valid))
            children.append(entry.first());
    } else {
        const std::optional<QList<QStandardItem*>> answer = recherche_enfants(valid);
        if (!answer)
            return nothing();
        children = *answer;
    }

    // A link whose target is not here would be saved without its components.
    const QStringList missing = paste_missing_link_targets(valid, children);
    // One missing target refuses the whole paste, not just the link concerned. This stands before
    // the location question so the user is not asked for a place in vain.
    if (!missing.isEmpty()) {
        log_paste(where, QStringLiteral("refused : links to missing materials : ") + missing.join(", "));
        MessageOptions options;
        options.icone_critique = true;
        options.details = missing.join(QLatin1Char('\n'));
        options.afficher_details = true;
        afficher_message(application_title,
                         CatalogDatasTr::tr("Collage impossible : ces ouvrages liés n'existent pas dans ce catalogue")
                             + QStringLiteral(" : ") + missing.join(QStringLiteral(", ")),
                         options);
        return nothing();
    }

    QList<PastePlacement> placements = recherche_localisation(copy->type_element(), upper_names, copy->len_datas());
    if (placements.isEmpty())
        return nothing();

    // The cut can be judged only now, because the test for pasting an element into itself needs
    // the destination. Looking at the first placement is enough: with several, the cut becomes a
    // copy anyway.
    if (is_cut) {
        const std::optional<bool> still_cut = paste_cut_check(cut, valid, placements.first().qstandarditem_destination,
                                                               placements.size() > 1);
        if (!still_cut)
            return nothing();
        is_cut = *still_cut;
    }

    // A real cut skips this question. Its sources stay in the tree until the end, so a move within
    // the same parent would find the element's own name there and report it as already existing.
    if (!is_cut) {
        placements = recherche_existant(placements, real_title, upper_names);
        if (placements.isEmpty())
            return nothing();
    }

    QList<QStandardItem*> pasted;
    // On failure paste_at_placements has already completed the cut for what was pasted and emptied
    // the cut clipboard, so nothing is left to do here.
    if (!paste_at_placements(placements, valid, children, is_cut, cut, pasted))
        return std::nullopt;
    // The sources come out after the last entry is in. From the first insertion up to this point,
    // source and pasted row share a guid, so no early return may be added in between without
    // completing the cut.
    if (is_cut) {
        pending_cut_complete();
        cut->clear();
    }
    if (!pasted.isEmpty())
        tree->select_list(pasted, pasted.size() != 1, true);
    return true;
}

// Decides what becomes of a cut: true keeps it a cut, false turns it into a copy, nullopt refuses
// the paste. It fills m_pending_cut, which coller_creation and pending_cut_complete then use.
std::optional<bool> CatalogDatas::paste_cut_check(ClipboardDatas* cut, const QList<ClipboardDatas::Payload>& valid,
                                                  const QStandardItem* destination, bool several_places)
{
    const QString where = QStringLiteral("hierarchie_coller_datas");
    // Must come before the search below, which looks the entries up by guid in the list this call
    // builds. The pointers in moving point into that same list, so it must not grow or shrink
    // while they are in use.
    pending_cut_prepare(cut);
    // The sources of the entries being pasted.
    QList<const PendingCut*> moving;
    bool as_copy = several_places;
    for (const ClipboardDatas::Payload& entry : qAsConst(valid)) {
        const QString guid = guid_text(entry.first());
        const auto found = std::find_if(m_pending_cut.cbegin(), m_pending_cut.cend(),
                                        [&guid](const PendingCut& pending) { return pending.guid == guid; });
        // No match means pending_cut_prepare left the source out, for example because it is no
        // longer in the tree or stands under another parent.
        if (found == m_pending_cut.cend())
            as_copy = true;
        else
            moving.append(&*found);
    }
    // Compares the cut sources in pairs. Example: folder A and a material B inside A are both cut.
    // B's parent is A, so B lies within A, and A's subtree already brings B along. Starting from
    // the parent asks for "strictly below", and a top-level source cannot be inside another.
    for (const PendingCut* inner : qAsConst(moving)) {
        for (const PendingCut* outer : qAsConst(moving)) {
            // A cut element inside another cut one would be pasted twice.
            if (inner != outer && inner->source_item->parent() &&
                is_within(inner->source_item->parent(), outer->source_item))
                as_copy = true;
        }
    }
    if (as_copy) {
        // The same rows cannot stand at two places, nor next to a source
        // that left the tree (its deletion can be undone), nor twice
        // (a cut element inside another one): a copy.
        log_paste(where, QStringLiteral("the cut is pasted as a copy"));
        // Only the cut clipboard is emptied. The copy clipboard keeps the rows, so this paste and
        // later ones go on as plain copies, and the sources stay where they are.
        cut->clear();
        m_pending_cut.clear();
        m_pending_cut_clipboard = nullptr;
        return false;
    }
    for (const PendingCut* pending : qAsConst(moving)) {
        // The destination counts as inside when it is the source itself or lies below it. The
        // invisible root is below nothing, so moving to the top level passes this test.
        if (is_within(destination, pending->source_item)) {
            // Moving an element into itself would take the pasted rows out with it.
            log_paste(where, QStringLiteral("error : a cut element cannot be pasted into itself"));
            // The plan is dropped but the cut clipboard is left filled, so the user can still
            // paste the same cut somewhere else. Clearing the list leaves the pointers in moving
            // dangling, hence the immediate return.
            m_pending_cut.clear();
            m_pending_cut_clipboard = nullptr;
            return std::nullopt;
        }
    }
    return true;
}

// Returns the link names that match neither a material of the catalog nor one being pasted along,
// each name once. The comparison is case-sensitive. It uses an explicit stack, so deep trees do
// not deepen the call stack.
QStringList CatalogDatas::paste_missing_link_targets(const QList<ClipboardDatas::Payload>& valid,
                                                    const QList<QStandardItem*>& children) const
{
    QStringList targets;
    QSet<QString> present;
    // Depth first with a stack of our own over the entries going along.
    QVector<const QStandardItem*> pending;
    for (const ClipboardDatas::Payload& entry : valid) {
        const QStandardItem* element = entry.first();
        // The entry itself counts whether or not its children go along; what lies below it counts
        // only if the entry is in children.
        if (element->type() == MyQstandardItem::LinkType)
            targets.append(element->text());
        else if (element->type() == MyQstandardItem::MaterialType)
            present.insert(element->text());
        if (children.contains(entry.first()))
            pending.append(element);
    }
    while (!pending.isEmpty()) {
        const QStandardItem* item = pending.takeLast();
        for (int row = 0; row < item->rowCount(); ++row) {
            const QStandardItem* child = item->child(row, col_cat_value);
            if (!is_element(child))
                continue;
            if (child->type() == MyQstandardItem::LinkType)
                targets.append(child->text());
            else if (child->type() == MyQstandardItem::MaterialType)
                present.insert(child->text());
            pending.append(child);
        }
    }
    // Without links there is nothing to verify, and the walk through the whole catalog is spared.
    if (targets.isEmpty())
        return {};
    const Hierarchy* tree = hierarchy();
    const QStandardItemModel* model = tree ? tree->cat_model() : nullptr;
    if (model) {
        // The stack is empty after the first walk and serves again. Only folders are descended
        // into, so this part finds materials at the top level or in folders and does not walk
        // through their contents.
        pending = {model->invisibleRootItem()};
        while (!pending.isEmpty()) {
            const QStandardItem* item = pending.takeLast();
            for (int row = 0; row < item->rowCount(); ++row) {
                const QStandardItem* child = item->child(row, col_cat_value);
                if (!child)
                    continue;
                if (child->type() == MyQstandardItem::MaterialType)
                    present.insert(child->text());
                else if (child->type() == MyQstandardItem::FolderType)
                    pending.append(child);
            }
        }
    }
    QStringList missing;
    for (const QString& target : qAsConst(targets)) {
        if (!present.contains(target) && !missing.contains(target))
            missing.append(target);
    }
    return missing;
}

// Pastes each entry at each placement and collects the resulting elements in pasted, which the
// caller selects afterwards. It returns false at the first entry that fails; earlier ones stay in
// the tree and in pasted.
bool CatalogDatas::paste_at_placements(const QList<PastePlacement>& placements,
                                       const QList<ClipboardDatas::Payload>& valid,
                                       const QList<QStandardItem*>& children, bool is_cut, ClipboardDatas* cut,
                                       QList<QStandardItem*>& pasted)
{
    const QString where = QStringLiteral("hierarchie_coller_datas");
    QStandardItemModel* model = hierarchy()->cat_model();
    QStandardItem* root = model->invisibleRootItem();
    for (const PastePlacement& placement : qAsConst(placements)) {
        if (placement.ignorer)
            continue;
        QStandardItem* destination = placement.qstandarditem_destination;
        // A persistent index turns invalid when its row is taken out, and itemFromIndex then gives
        // null, which differs from the stored pointer. The pointer is only compared here, not
        // followed. The root has no index, hence the separate flag.
        if (!placement.destination_root && model->itemFromIndex(placement.destination_index) != destination) {
            // An earlier replacement took the destination out.
            log_paste(where, QStringLiteral("a destination left the tree: passed over"));
            continue;
        }
        // The row an update falls back to when the entry's name is not found. For a placement made
        // without a selection it lies past the last row, so it names no element.
        const int current = placement.qs_actuel == root ? root->rowCount() : placement.index_actuel;
        int insertion = placement.index_insertion;
        for (int k = 0; k < valid.size(); ++k) {
            const ClipboardDatas::Payload& cells = valid.at(k);
            // Entries keep their clipboard order: with an insertion row of 3, the first three
            // entries aim at rows 3, 4 and 5.
            int row = insertion + k;
            if (placement.remplacer) {
                // The default of -1 means there is nothing to replace, and the entry is then
                // simply inserted.
                const int existing = recherche_index_valeur(destination, cells.first()->text(), -1);
                QStandardItem* old = existing >= 0 ? destination->child(existing, col_cat_value) : nullptr;
                // A material that links use stays: the entry goes beside it.
                if (old && material_delete(old)) {
                    // The row is taken, not deleted, because the undo record below receives its
                    // cells.
                    const QList<QStandardItem*> removed = destination->takeRow(existing);
                    // An earlier entry of this same paste may be the one replaced. It has left the
                    // tree and must not be selected at the end.
                    pasted.removeAll(old);
                    // Recorded, so undoing the paste can bring the replaced element back.
                    history_del_ele(destination, old, existing, removed);
                    // Taking out a row above shifts the rest up by one. Example: insertion 5 and k
                    // 1 give row 6; an old element at row 2 goes, so row becomes 5 and insertion
                    // 4, and the next entry aims at 4 + 2 = 6, right after this one. An old
                    // element at or below the row shifts nothing.
                    if (existing < row) {
                        --insertion;
                        --row;
                    }
                }
            }
            const int result = coller_update(destination, cells, row, current, children.contains(cells.first()),
                                             is_cut, placement.update, true);
            if (result < 0) {
                // What was pasted stays; a cut is completed for it.
                if (is_cut)
                    pending_cut_complete();
                cut->clear();
                if (!pasted.isEmpty())
                    catalog_modif_manage();
                return false;
            }
            catalog_modif_manage();
            // An update can lead two entries to the same element, so it is looked up before being
            // added and appears once in the selection.
            QStandardItem* element = destination->child(result, col_cat_value);
            if (element && !pasted.contains(element))
                pasted.append(element);
        }
    }
    return true;
}

// Completes the cut only if the pending plan was built from this very clipboard. Otherwise the
// plan is dropped without touching the tree, and in both cases the clipboard ends up empty.
void CatalogDatas::hierarchie_couper_coller_action(ClipboardDatas* cut)
{
    if (cut && cut == m_pending_cut_clipboard)
        pending_cut_complete();
    m_pending_cut.clear();
    m_pending_cut_clipboard = nullptr;
    if (cut)
        cut->clear();
    catalog_modif_manage();
}

// Turns the raw pointers of the cut clipboard into persistent indexes that follow their rows as
// the paste shifts them. Sources that no longer stand where they were cut are left out, which
// paste_cut_check takes as a reason to paste a copy.
void CatalogDatas::pending_cut_prepare(const ClipboardDatas* cut)
{
    m_pending_cut.clear();
    m_pending_cut_clipboard = cut;
    const Hierarchy* tree = hierarchy();
    const QStandardItemModel* model = tree ? tree->cat_model() : nullptr;
    if (!model || !cut)
        return;
    // Read while every guid has one holder: the paste gives them a second one.
    for (const ClipboardDatas::Entry& entry : cut->datas()) {
        if (entry.value.size() < 2 || !entry.value.at(0) || !entry.value.at(1))
            continue;
        QStandardItem* parent = entry.value.at(0);
        QStandardItem* source = entry.value.at(1);
        // An item taken out of the tree no longer has this model. Its parent pointer would tell
        // nothing useful, so this test comes first.
        if (source->model() != model || !is_element(source))
            continue;
        // parent() is null for top-level items, while the clipboard holds the invisible root for
        // them. Both sides are brought to the same form before comparing; a source moved elsewhere
        // since the cut fails here.
        const QStandardItem* actual = source->parent() ? source->parent() : model->invisibleRootItem();
        if (actual != parent)
            continue;
        PendingCut pending;
        pending.parent = persistent_of(parent);
        pending.source = persistent_of(source);
        pending.source_item = source;
        pending.guid = guid_text(source);
        m_pending_cut.push_back(pending);
    }
}

// Takes out the sources whose rows were pasted, and only those. It records nothing for undo
// itself: coller_creation has done that with history_cut_ele when it inserted the row.
void CatalogDatas::pending_cut_complete()
{
    const Hierarchy* tree = hierarchy();
    QStandardItemModel* model = tree ? tree->cat_model() : nullptr;
    // The list is moved away and the members reset before the work starts, so a second call finds
    // nothing to remove. The clear() is needed because a moved-from vector has no guaranteed
    // contents.
    std::vector<PendingCut> pending = std::move(m_pending_cut);
    m_pending_cut.clear();
    m_pending_cut_clipboard = nullptr;
    if (!model)
        return;
    for (const PendingCut& cut : pending) {
        if (!cut.pasted || !cut.source.isValid())
            continue;
        // An invalid parent index means the root here, but it could also be a parent that has
        // since gone. The comparison with the actual parent below tells the two apart.
        QStandardItem* parent = cut.parent.isValid() ? model->itemFromIndex(cut.parent) : model->invisibleRootItem();
        QStandardItem* source = model->itemFromIndex(cut.source);
        // Only the very cell that was cut, still under the parent it was cut from.
        if (!parent || source != cut.source_item)
            continue;
        const QStandardItem* actual = source->parent() ? source->parent() : model->invisibleRootItem();
        if (actual != parent)
            continue;
        // The row is asked for at this moment because the paste may have shifted it. Example: a
        // source at row 2 with its new row inserted at 0 under the same parent now stands at 3.
        // takeRow hands over the cells, and deleting them frees the old subtree.
        qDeleteAll(parent->takeRow(source->row()));
    }
}

// ---------------------------------------------------------------------------
// Questions.

std::optional<QList<QStandardItem*>> CatalogDatas::recherche_enfants(const QList<ClipboardDatas::Payload>& entries)
{
    // One entry of the question series: the element in the clipboard and the names of its direct
    // sub-elements, shown as details. The pointer is not owned.
    struct Gathered {
        QString name;
        QStandardItem* element = nullptr;
        QStringList children;
    };
    QVector<Gathered> gathered;
    for (const ClipboardDatas::Payload& entry : entries) {
        if (entry.isEmpty() || !entry.first())
            continue;
        QStandardItem* element = entry.first();
        const QStringList names = sub_element_names(element, false);
        // Attributes are not counted as children, so an element that has nothing but attributes
        // raises no question.
        if (names.isEmpty())
            continue;
        auto same = std::find_if(gathered.begin(), gathered.end(),
                                 [element](const Gathered& other) { return other.name == element->text(); });
        // There is one question per name: a later entry with the same name takes the slot of the
        // earlier one and so keeps its position in the series.
        if (same != gathered.end())
            *same = {element->text(), element, names};
        else
            gathered.append({element->text(), element, names});
    }
    QList<QStandardItem*> result;
    // An empty list, not nullopt: there was nothing to ask, and the paste goes on.
    if (gathered.isEmpty())
        return result;

    QStringList all_names;
    for (const Gathered& item : qAsConst(gathered))
        all_names.append(item.name);
    const QString tooltip = all_names.join(QLatin1Char('\n'));
    MessageChildren dialog(hub && hierarchy() ? hierarchy()->window() : nullptr);
    bool apply_all = true;
    QString focus = QStringLiteral("ok");
    enum class All { none, with, without } all = All::none;
    for (int i = 0; i < gathered.size(); ++i) {
        const Gathered& item = gathered.at(i);
        // After an answer for all, the remaining elements are settled without showing the dialog
        // again.
        if (all == All::with) {
            result.append(item.element);
            continue;
        }
        if (all == All::without)
            continue;
        const bool one = item.children.size() == 1;
        const QString name = QStringLiteral("<b>'") + item.name.toHtmlEscaped() + QStringLiteral("'</b> ");
        const QString message =
            one ? name + CatalogDatasTr::tr("contient 1 enfant") + QStringLiteral(". ") +
                      CatalogDatasTr::tr("Voulez-vous l'ajouter également") + QStringLiteral(" ?")
                : name + CatalogDatasTr::tr("contient des enfants") + QStringLiteral(". ") +
                      CatalogDatasTr::tr("Voulez-vous les ajouter également") + QStringLiteral("?");
        dialog.show_message_children(message, one ? CatalogDatasTr::tr("Avec l'enfant") : CatalogDatasTr::tr("Avec les enfants"),
                                     one ? CatalogDatasTr::tr("Sans l'enfant") : CatalogDatasTr::tr("Sans les enfants"), apply_all, i + 1,
                                     gathered.size(), tooltip, item.children, focus);
        switch (dialog.reponse) {
        case QMessageBox::YesAll:
            all = All::with;
            result.append(item.element);
            break;
        case QMessageBox::NoAll:
            all = All::without;
            break;
        case QMessageBox::Yes:
            result.append(item.element);
            apply_all = false;
            focus = QStringLiteral("ok");
            break;
        case QMessageBox::No:
            apply_all = false;
            focus = QStringLiteral("no");
            break;
        // Closing or cancelling the dialog drops the whole paste, including the answers already
        // given for earlier elements.
        default:
            return std::nullopt;
        }
    }
    return result;
}

// Gives one placement per selected element that can receive this code, in order of name. An empty
// list means no possible place or a cancelled question, and the caller then does nothing.
QList<PastePlacement> CatalogDatas::recherche_localisation(const QString& code, const QStringList& upper_names,
                                                           int entry_count)
{
    Hierarchy* tree = hierarchy();
    QStandardItemModel* model = tree ? tree->cat_model() : nullptr;
    if (!model)
        return {};
    QStandardItem* root = model->invisibleRootItem();
    QList<QStandardItem*> selection;
    for (QStandardItem* item : tree->get_qs_selection_list()) {
        if (is_element(item))
            selection.append(item);
    }
    if (selection.isEmpty()) {
        // Only folders go to the top level without a selection.
        if (code != folder_code)
            return {};
        PastePlacement placement;
        placement.qstandarditem_destination = root;
        placement.destination_root = true;
        placement.nom_parent = root_name();
        placement.parent_ses_enfants = sub_element_names(root, true);
        placement.qs_actuel = root;
        placement.index_insertion = root->rowCount();
        placement.index_actuel = root->rowCount();
        return {placement};
    }
    std::stable_sort(selection.begin(), selection.end(),
                     [](const QStandardItem* a, const QStandardItem* b) { return a->text() < b->text(); });
    // A negative entry_count stands for "unknown", and the number of names is used instead. The
    // count only chooses between the singular and plural question.
    const int count = entry_count >= 0 ? entry_count : upper_names.size();

    QList<PastePlacement> placements;
    for (QStandardItem* item : qAsConst(selection)) {
        auto* element = static_cast<MyQstandardItem*>(item);
        const OrderedTable<ItemPlace> possibilities = element->get_add_possibilities(code);
        if (possibilities.isEmpty())
            continue;
        // With a single possibility there is nothing to ask, and it is used directly.
        ItemPlace chosen = possibilities.at(0).second;
        if (possibilities.size() > 1) {
            // The possibility whose parent is the selected item itself means "inside it"; another
            // means "beside it". Both start from the first possibility, so each holds a valid
            // place even if the loop does not set it.
            ItemPlace child = chosen;
            ItemPlace sibling = chosen;
            for (const auto& possibility : possibilities) {
                if (possibility.second.first == item)
                    child = possibility.second;
                else
                    sibling = possibility.second;
            }
            const QStandardItem* parent = element->parent_or_root();
            MessageLocation dialog(tree->window());
            dialog.show_message_location(count == 1 ? CatalogDatasTr::tr("Où voulez-vous ajouter cet élément?")
                                                    : CatalogDatasTr::tr("Où voulez-vous ajouter ces éléments?"),
                                         parent == root ? root_name() : parent->text(),
                                         parent ? parent->data(user_data_type).toString() : folder_code,
                                         element->text(), element->element_code());
            // Yes puts the entries inside the selected element, No beside it. Another answer
            // cancels everything, also the places chosen for earlier elements.
            if (dialog.reponse == QMessageBox::Yes)
                chosen = child;
            else if (dialog.reponse == QMessageBox::No)
                chosen = sibling;
            else
                return {};
        }
        QStandardItem* destination = chosen.first;
        if (!destination)
            continue;
        PastePlacement placement;
        placement.qstandarditem_destination = destination;
        placement.destination_root = destination == root;
        // Kept next to the raw pointer so paste_at_placements can notice that a replacement has
        // removed this destination meanwhile.
        placement.destination_index = persistent_of(destination);
        placement.nom_parent = destination == root ? root_name() : destination->text();
        // In upper case, because recherche_existant compares these names with the upper-case names
        // of the clipboard.
        placement.parent_ses_enfants = sub_element_names(destination, true);
        placement.qs_actuel = item;
        placement.nom_actuel = item->text();
        placement.index_actuel = item->row();
        placement.index_insertion = chosen.second;
        placements.append(placement);
    }
    return placements;
}

// Works on its own copy of the placements and returns it with the answers set: update, remplacer
// or ignorer. A placement with none of the three is a plain insertion, which is also how
// "duplicate" is expressed. An empty list means cancelled.
QList<PastePlacement> CatalogDatas::recherche_existant(QList<PastePlacement> placements, const QString& title,
                                                       const QStringList& upper_names)
{
    const QString single = title.toUpper();
    // Runs parallel to placements: existing[i] lists, once each, the pasted names already found at
    // destination i.
    QVector<QStringList> existing(placements.size());
    for (int i = 0; i < placements.size(); ++i) {
        for (const QString& name : qAsConst(placements.at(i).parent_ses_enfants)) {
            const bool pasted = title.isEmpty() ? upper_names.contains(name) : name == single;
            if (pasted && !existing[i].contains(name))
                existing[i].append(name);
        }
    }
    QList<int> series;
    for (int i = 0; i < placements.size(); ++i) {
        if (existing.at(i).isEmpty())
            continue;
        // The same rows into the same place a second time: passed over.
        for (int j : qAsConst(series)) {
            // Two selected siblings that were both answered with "beside" lead to the same parent.
            // If the same names already exist there, the later placement is marked to be skipped,
            // so the rows do not arrive twice.
            if (placements.at(j).qstandarditem_destination == placements.at(i).qstandarditem_destination) {
                placements[i].ignorer = existing.at(j) == existing.at(i);
                break;
            }
        }
        series.append(i);
    }
    if (series.isEmpty())
        return placements;

    QStringList destinations;
    for (int i : qAsConst(series))
        destinations.append(placements.at(i).nom_parent);
    const QString tooltip = destinations.join(QLatin1Char('\n'));
    MessageExisting dialog(hierarchy() ? hierarchy()->window() : nullptr);
    bool apply_all = true;
    QString focus = QStringLiteral("bt_maj");
    enum class All { none, update, replace, duplicate } all = All::none;
    for (int s = 0; s < series.size(); ++s) {
        PastePlacement& placement = placements[series.at(s)];
        // An answer for all is applied to the remaining placements without a dialog. Duplicate
        // needs no mark, so that case simply moves on.
        if (all == All::update) {
            placement.update = true;
            continue;
        }
        if (all == All::replace) {
            placement.remplacer = true;
            continue;
        }
        if (all == All::duplicate)
            continue;
        const QStringList& names = existing.at(series.at(s));
        QString message;
        if (names.size() == 1) {
            // The collected names are in upper case; when a single element is pasted, its title is
            // shown as the user wrote it.
            const QString shown = title.isEmpty() ? names.first() : title;
            message = QStringLiteral("<b>'") + shown.toHtmlEscaped() + QStringLiteral("'</b> ") +
                      CatalogDatasTr::tr("existe déjà") + QStringLiteral(" !<br>") + CatalogDatasTr::tr("Que souhaitez-vous faire") +
                      QStringLiteral(" ? ");
        } else {
            message = QStringLiteral("<b>") + QString::number(names.size()) + QStringLiteral("</b> ") +
                      CatalogDatasTr::tr("éléments existent déjà") + QStringLiteral(" !<br>") +
                      CatalogDatasTr::tr("Que souhaitez-vous faire") + QStringLiteral(" ? ");
        }
        const QStringList details =
            QStringList{QStringLiteral(" --- ") + placement.nom_parent + QStringLiteral(" ---\n")} + names;
        dialog.show_message_existing(message, CatalogDatasTr::tr("Mettre à jour et ses enfants"),
                                     CatalogDatasTr::tr("Remplacer et ses enfants"), CatalogDatasTr::tr("Dupliquer et ses enfants"),
                                     apply_all, s + 1, series.size(), tooltip, details, focus);
        // The standard buttons carry other meanings here: Yes updates, Save replaces, No
        // duplicates, and the matching "All" buttons do so for the rest of the series. Another
        // answer cancels the whole paste.
        switch (dialog.reponse) {
        case QMessageBox::YesAll:
            all = All::update;
            placement.update = true;
            break;
        case QMessageBox::SaveAll:
            all = All::replace;
            placement.remplacer = true;
            break;
        case QMessageBox::NoAll:
            all = All::duplicate;
            break;
        case QMessageBox::Yes:
            placement.update = true;
            apply_all = false;
            focus = QStringLiteral("bt_maj");
            break;
        case QMessageBox::Save:
            placement.remplacer = true;
            apply_all = false;
            focus = QStringLiteral("bt_dupliquer");
            break;
        case QMessageBox::No:
            apply_all = false;
            focus = QStringLiteral("bt_remplacer");
            break;
        default:
            return {};
        }
    }
    return placements;
}

// ---------------------------------------------------------------------------
// Pasting one entry.

int CatalogDatas::coller_update(QStandardItem* destination, const QList<QStandardItem*>& cells, int insertion_row,
                                int current_row, bool with_children, bool cut, bool update, bool start)
{
    // Pastes one row and, if asked, its sub-elements by calling itself. It returns the row of the
    // element in destination, or -1. A new element uses insertion_row, an update current_row.
    // start is true for the outer call and false below it, so a copied subtree gives one undo
    // record and not one per element.
    if (!destination || !entry_valid(cells)) {
        log_paste(QStringLiteral("coller_update"), QStringLiteral("error : not an element row"));
        return -1;
    }
    QStandardItem* target = nullptr;
    int offset = 0;
    if (!update) {
        target = coller_creation(destination, insertion_row, cells, cut, start);
        if (!target)
            return -1;
        // Sub-elements go after the attribute rows cloned with the element.
        offset = target->rowCount();
    } else {
        // The name decides which element is updated; current_row is only the fallback. update_with
        // checks the name again, so a fallback row holding another element is refused.
        const int found = recherche_index_valeur(destination, cells.first()->text(), current_row);
        if (!update_with(destination, found, cells))
            return -1;
        target = destination->child(found, col_cat_value);
    }
    if (with_children) {
        const QStandardItem* entry = cells.first();
        // Counts the sub-elements alone, not the attribute rows passed over. Example: rows 0 to 2
        // of the entry are attributes and rows 3 and 4 sub-elements, so j is 0 and 1; with an
        // offset of 3 they land at rows 3 and 4 of the new element.
        int j = 0;
        for (int row = 0; row < entry->rowCount(); ++row) {
            // Attributes are passed over because coller_creation or update_with has already dealt
            // with them.
            if (is_attribute(entry->child(row, col_cat_value)))
                continue;
            QList<QStandardItem*> sub;
            for (int column = 0; column < col_cat_count; ++column)
                sub.append(entry->child(row, column));
            // A failure at some depth is passed up through all levels as -1. Rows inserted before
            // it are not taken back.
            if (coller_update(target, sub, j + offset, j, true, cut, update, false) < 0)
                return -1;
            ++j;
        }
    }
    return target->row();
}

// Creates one element with its attributes but without its sub-elements, which coller_update adds
// afterwards. It returns null if the row is not usable or a link is refused, and in both cases the
// tree is unchanged. The caller's cells are only read.
QStandardItem* CatalogDatas::coller_creation(QStandardItem* destination, int insertion_row,
                                             const QList<QStandardItem*>& cells, bool cut, bool start)
{
    const QString where = QStringLiteral("coller_creation");
    if (!destination || !entry_valid(cells)) {
        log_paste(where, QStringLiteral("error : not an element row"));
        return nullptr;
    }
    const Hierarchy* tree = hierarchy();
    const QStandardItemModel* model = tree ? tree->cat_model() : nullptr;
    const auto* source = static_cast<const MyQstandardItem*>(cells.first());

    QList<QStandardItem*> clones;
    // A copy gets new guids, a cut keeps those of its source. Until insertRow takes them over, the
    // clones belong to this method, so an early return must delete them.
    for (const QStandardItem* cell : cells)
        clones.append(static_cast<const MyQstandardItem*>(cell)->clone_creation(!cut));
    auto* element = static_cast<MyQstandardItem*>(clones.first());
    const int type = element->type();

    // A cut keeps its name: the material is already in the name lists through its source, and
    // would be taken for a duplicate of itself.
    if (!cut && type == MyQstandardItem::MaterialType) {
        coller_gestion_nom_ouvrage(element);
        // The copy has a new name: no link points to it yet.
        static_cast<Material*>(element)->set_material_look(int(link_list.count(element->text())));
    } else if (!cut && type == MyQstandardItem::FolderType) {
        // Folder names are unique among siblings only.
        element->setText(find_new_title(element->text(), sub_element_names(destination, false)));
    }

    if (type == MyQstandardItem::LinkType) {
        const QString target = element->text();
        // A link is accepted only directly under a material and only if it closes no loop. The
        // test runs before any list is changed, so a refusal has just the clones to delete.
        if (!model || destination->type() != MyQstandardItem::MaterialType ||
            link_closes_loop(destination->text(), target)) {
            qDeleteAll(clones);
            MessageOptions options;
            options.icone_critique = true;
            options.details = CatalogDatasTr::tr("Liens : Boucle détéctée");
            options.afficher_details = true;
            afficher_message(application_title, CatalogDatasTr::tr("Impossible de coller ce lien") + QStringLiteral(" : ") + target,
                             options);
            return nullptr;
        }
        // A cut link was already counted at its old place, so only a copy adds one more use of the
        // target.
        if (!cut)
            link_list.append(target);
        // This list holds names in upper case and each holder once, however many links it
        // contains.
        const QString holder = destination->text().toUpper();
        if (!material_with_link_list.contains(holder))
            material_with_link_list.append(holder);
        material_update_link_number(target);
    }

    if (source->hasChildren())
        MyQstandardItem::clone_attributes(source, element, !cut);

    // The cut's source is read before the pasted row shares its guid.
    const PendingCut* pending = nullptr;
    // The old parent and row are noted now, because inserting above the source in the same parent
    // would change its row. Sub-elements of a cut do not match a pending source unless they were
    // cut themselves, so the move is recorded for the element that was cut.
    QString cut_parent_guid;
    int cut_row = -1;
    if (cut && model) {
        const QString guid = element->guid();
        for (PendingCut& candidate : m_pending_cut) {
            if (candidate.guid != guid || !candidate.source.isValid())
                continue;
            const QStandardItem* parent =
                candidate.parent.isValid() ? model->itemFromIndex(candidate.parent) : model->invisibleRootItem();
            cut_parent_guid = guid_text(parent);
            cut_row = candidate.source.row();
            // This mark is what lets pending_cut_complete remove the source. Without it the old
            // row would stay in the tree beside the new one, with the same guid.
            candidate.pasted = true;
            pending = &candidate;
            break;
        }
    }

    // Rows outside the destination are brought to its nearest end: row 7 in a destination with 5
    // rows becomes 5, which appends.
    insertion_row = std::clamp(insertion_row, 0, destination->rowCount());
    destination->insertRow(insertion_row, clones);

    // A known cut is recorded as a move and the top element of a copy as an addition. Elements
    // below the top of a copy are not recorded on their own, since they belong to the recorded
    // one.
    if (pending)
        history_cut_ele(cut_parent_guid, element, cut_row);
    else if (!cut && start)
        history_add_ele(element, true);
    return element;
}

// Brings the attributes of the entry onto the element of the same name at this row. Differing
// values are overwritten and absent attributes added, while attributes the entry lacks stay as
// they are. Sub-elements are left to coller_update. It returns false before changing anything if
// the row holds no such element.
bool CatalogDatas::update_with(QStandardItem* destination, int row, const QList<QStandardItem*>& cells)
{
    if (!destination || !entry_valid(cells) || row < 0)
        return false;
    QStandardItem* existing_cell = destination->child(row, col_cat_value);
    if (!is_element(existing_cell) || existing_cell->text() != cells.first()->text())
        return false;
    auto* existing = static_cast<MyQstandardItem*>(existing_cell);
    const QStandardItem* entry = cells.first();

    QList<AttributeModifyData> modified;
    QVector<AttributeChanges::Entry> changes;
    std::vector<AttributeData> added;
    QStringList added_numbers;
    bool description_done = false;
    for (int entry_row = 0; entry_row < entry->rowCount(); ++entry_row) {
        const QStandardItem* value = entry->child(entry_row, col_cat_value);
        const QStandardItem* index = entry->child(entry_row, col_cat_index);
        const QStandardItem* number_cell = entry->child(entry_row, col_cat_number);
        // Attribute rows come before the sub-elements, so the first other row ends the search.
        if (!is_attribute(value))
            break;
        if (!is_info(index) || !is_info(number_cell))
            continue;
        const QString number = number_cell->text();
        if (number.isEmpty() || number == attribute_default_base)
            continue;
        const QList<QStandardItem*> line = existing->get_attribute_line_by_number(number);
        if (line.size() == col_cat_count && is_attribute(line.at(col_cat_value)) && is_info(line.at(col_cat_index))) {
            QStandardItem* own_value = line.at(col_cat_value);
            QStandardItem* own_index = line.at(col_cat_index);
            // The old texts are read before they are overwritten because the undo record needs
            // them.
            const QString before = own_value->text();
            const QString before_index = own_index->text();
            // An equal value and index leave no trace, so updating with identical data creates no
            // undo record.
            if (before == value->text() && before_index == index->text())
                continue;
            own_value->setText(value->text());
            // The formula flag describes the text, so it has to travel with it.
            own_value->setData(value->data(user_formule_ok), user_formule_ok);
            own_index->setText(index->text());
            std::optional<QString> guid_desc;
            if (number == attribute_number::description) {
                // The description cell mirrors 207, for materials too.
                attributs_update_description(existing, value->text());
                // The record then also names the description cell, which was changed together with
                // the attribute.
                if (const Info* description = existing->get_description_cell())
                    guid_desc = description->guid();
                description_done = true;
            }
            modified.append(AttributeModifyData(number, before, before_index, guid_desc));
            changes.append({number, QStringList{before, value->text()}});
            continue;
        }
        QList<QStandardItem*> clones;
        // The order must be that of the columns: value, index, number. The clones get new guids
        // because the entry stays in the clipboard and can be pasted again.
        for (const QStandardItem* cell : {value, index, number_cell})
            clones.append(static_cast<const MyQstandardItem*>(cell)->clone_creation(true));
        const int at = existing->get_attribute_insertion_index(number);
        existing->insertRow(at, clones);
        added.emplace_back(guid_text(clones.first()), at, clones);
        added_numbers.append(number);
    }
    // Of the four element types only the link gets past these tests. It is skipped if its
    // description attribute has already set the cell in the loop above.
    if (!description_done && existing->type() != MyQstandardItem::MaterialType &&
        existing->type() != MyQstandardItem::FolderType && existing->type() != MyQstandardItem::ComponentType) {
        // A link shows its target's description.
        if (QStandardItem* description = existing->get_description_cell();
            description && description->text() != cells.at(col_cat_desc)->text())
            description->setText(cells.at(col_cat_desc)->text());
    }
    // Recorded once after the loop, so all the attribute changes of this element are gathered by
    // kind. added is moved away and must not be used below.
    update_with_record(existing, modified, AttributeChanges(changes), std::move(added), added_numbers);

    Hierarchy* tree = hierarchy();
    // The view shows a filtered model, so the index is translated before expanding. The root has
    // no index to expand and is left out.
    if (tree && tree->cat_model() && destination != tree->cat_model()->invisibleRootItem() &&
        destination->type() != MyQstandardItem::ComponentType && destination->type() != MyQstandardItem::LinkType)
        tree->expand(tree->map_to_filter(destination->index()));
    return true;
}

// Makes at most two undo records, one for changed values and one for added attributes, and none if
// the update changed nothing. The element is named by its guid, not by a pointer.
void CatalogDatas::update_with_record(QStandardItem* element, const QList<AttributeModifyData>& modified,
                                      const AttributeChanges& changes, std::vector<AttributeData> added,
                                      const QStringList& added_numbers)
{
    const QString guid = guid_text(element);
    if (!modified.isEmpty()) {
        history_modify_attribute(guid, modified, element->text(), changes);
    }
    if (!added.empty()) {
        QStringList numbers;
        // Builds the text of the record: 207 and 209 become "@207@, @209@".
        for (const QString& number : added_numbers)
            numbers.append(QStringLiteral("@") + number + QStringLiteral("@"));
        history_add_attribute(guid, std::move(added), element->text(), numbers.join(QStringLiteral(", ")));
    }
}

// Called for copies only. It gives the material a name not yet in the catalog and registers it.
// The two lists hold the same names, one as written and one in upper case, and must be extended
// together.
void CatalogDatas::coller_gestion_nom_ouvrage(QStandardItem* element)
{
    if (!element || element->type() != MyQstandardItem::MaterialType)
        return;
    QString name = element->text();
    // Material names are unique in the whole catalog, regardless of case.
    if (material_upper_list.contains(name.toUpper())) {
        name = find_new_title(name, material_upper_list);
        element->setText(name);
    }
    // Registered even when the name was free, so a second material of the same name in this paste
    // is already seen as a duplicate.
    material_list.append(name);
    material_upper_list.append(name.toUpper());
}

// Returns the first row whose element has exactly this name, case included. Without a match it
// returns default_row: callers pass -1 to learn that it is absent, or a row to fall back on.
int CatalogDatas::recherche_index_valeur(const QStandardItem* destination, const QString& name, int default_row)
{
    if (!destination || destination->rowCount() == 0)
        return default_row;
    for (int row = 0; row < destination->rowCount(); ++row) {
        const QStandardItem* cell = destination->child(row, col_cat_value);
        // Attribute values are not element names.
        if (cell && !is_attribute(cell) && cell->text() == name)
            return row;
    }
    return default_row;
}

// Lists the direct sub-elements in row order, without attributes. Upper case is meant for
// comparing, the original spelling for display and for finding a new folder name. Null gives an
// empty list.
QStringList CatalogDatas::sub_element_names(const QStandardItem* item, bool upper)
{
    QStringList names;
    if (!item)
        return names;
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* cell = item->child(row, col_cat_value);
        if (cell && !is_attribute(cell))
            names.append(upper ? cell->text().toUpper() : cell->text());
    }
    return names;
}

// Must run once per tree: a second connection would handle each drop twice, and the second time
// with cells that may already be deleted. Passing this as context ends the connection when the
// object is destroyed.
void CatalogDatas::paste_connect_drops()
{
    Hierarchy* tree = hierarchy();
    if (!tree)
        return;
    // A drop hands over cloned rows with new guids; the paste clones them again.
    connect(tree, &Hierarchy::drop_finised, this,
            [this](QStandardItem* parent, const QList<QStandardItem*>& cells, int row, int current_row,
                   bool with_children, bool cut, bool update, bool start) {
                // A drop already says where and how to paste, so it goes straight to coller_update
                // and asks none of the questions of catalog_paste.
                if (coller_update(parent, cells, row, current_row, with_children, cut, update, start) >= 0)
                    catalog_modif_manage();
                for (QStandardItem* cell : cells) {
                    // coller_creation inserts clones of its own, so the cells handed over still
                    // belong to no one, also after a failure. Both tests are needed to leave alone
                    // a cell that is in a model or under a parent; deleting a cell frees its
                    // children too.
                    if (cell && !cell->model() && !cell->parent())
                        delete cell;
                }
            });
}
