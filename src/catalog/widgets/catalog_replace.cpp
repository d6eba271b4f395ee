// The search-and-replace run: one value written into many elements of the
// tree, recorded as one undo action. Material codes stay unique (case
// ignored), formulas are checked again and the links follow renamed
// materials and changed descriptions.
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/hierarchy_items.h"
#include "foundation/tools_format.h"
#include "host/tectora_attributes.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStandardItemModel>

namespace {

void log_replace(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_replace"), QStringLiteral("CatalogDatas"), where, text});
}

// Accepts null and answers false, so callers can pass the result of a failed lookup directly.
bool is_target(const QStandardItem* item)
{
    return item
           && (item->type() == MyQstandardItem::MaterialType || item->type() == MyQstandardItem::ComponentType);
}

// The value and index cells of an element's attribute row of a number.
bool value_cells(const QStandardItem* element, const QString& number, QStandardItem*& value, QStandardItem*& index)
{
    // The type has to be tested before the cast below, which checks nothing itself. When the
    // function returns false, value and index are left as the caller set them.
    if (!is_target(element))
        return false;
    const QList<QStandardItem*> line =
        static_cast<const MyQstandardItem*>(element)->get_attribute_line_by_number(number);
    if (line.size() < 2 || !line.at(0) || line.at(0)->type() != MyQstandardItem::AttributeType || !line.at(1)
        || line.at(1)->type() != MyQstandardItem::InfoType)
        return false;
    value = line.at(0);
    index = line.at(1);
    return true;
}

// Upper-case material code -> how many materials bear it.
void count_material_codes(const QStandardItem* parent, QHash<QString, int>& codes)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem* cell = parent->child(row, col_cat_value);
        if (!cell || cell->type() == MyQstandardItem::AttributeType)
            continue;
        // Components are not counted, so a component bearing the same text never blocks a material
        // code. Materials nested under other elements are reached by the recursion.
        if (cell->type() == MyQstandardItem::MaterialType)
            ++codes[cell->text().toUpper()];
        if (cell->hasChildren())
            count_material_codes(cell, codes);
    }
}

// Element cells of the tree whose guid is wanted.
void collect_by_guid(QStandardItem* parent, const QSet<QString>& wanted, QMultiHash<QString, QStandardItem*>& found)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* cell = parent->child(row, col_cat_value);
        if (!cell || cell->type() == MyQstandardItem::AttributeType)
            continue;
        const QString guid = cell->data(user_guid).toString();
        // A guid borne by two cells is stored twice, which lets action_replace tell a unique
        // element from an ambiguous one.
        if (wanted.contains(guid))
            found.insert(guid, cell);
        if (cell->hasChildren())
            collect_by_guid(cell, wanted, found);
    }
}

}  // namespace

// Works in two passes: each element is first checked and given its outcome, then the accepted ones
// are recorded and written together. The outcomes have the length and order of elements, so a
// caller can match them by position.
QList<ReplaceOutcome> CatalogDatas::replace_run(const QList<QPersistentModelIndex>& elements, const QString& number,
                                               const QString& value_search, const QString& value_new,
                                               const QString& value_index_new)
{
    QList<ReplaceOutcome> outcomes;
    QStandardItemModel* model = cat_model();
    if (!model || number.isEmpty()) {
        log_replace(QStringLiteral("replace_run"), QStringLiteral("error : no catalog or no attribute number"));
        for (int i = 0; i < elements.size(); ++i)
            outcomes.append(ReplaceOutcome::missing);
        return outcomes;
    }
    const bool code = number == attribute_default_base;
    // Stays empty for a code or without tectora. A true value therefore also guarantees that
    // tectora can be dereferenced in the loop below.
    std::optional<bool> formula;
    if (!code && tectora) {
        const auto definition = tectora->attributes_dict.constFind(number);
        formula = definition != tectora->attributes_dict.constEnd() && attribute_kind_is_formula(definition->option);
    }
    QHash<QString, int> codes;
    if (code)
        count_material_codes(model->invisibleRootItem(), codes);

    std::vector<ReplaceData> entries;
    std::vector<QStandardItem*> items;
    for (const QPersistentModelIndex& index : elements) {
        // A persistent index becomes invalid when its row is removed, and one of another model
        // must not be resolved here. Both cases become null and are reported as missing.
        QStandardItem* element = index.isValid() && index.model() == model ? model->itemFromIndex(index) : nullptr;
        if (!is_target(element)) {
            outcomes.append(ReplaceOutcome::missing);
            continue;
        }
        ReplaceData data;
        data.guid_element = element->data(user_guid).toString();
        data.number = number;
        data.value_new = value_new;
        if (code) {
            // The comparison is exact, case included: an element whose text no longer equals the
            // searched value is left alone.
            if (element->text() != value_search) {
                outcomes.append(ReplaceOutcome::changed);
                continue;
            }
            if (element->type() == MyQstandardItem::MaterialType) {
                const QString before = element->text().toUpper();
                const QString after = value_new.toUpper();
                // A change of case only is let through, since "ab1" and "AB1" share one key and
                // the material would otherwise collide with itself. For a real rename from A1 to
                // B2 the counts move from 1 and 0 to 0 and 1, so the next material asking for B2
                // gets code_used.
                if (after != before && codes.value(after) > 0) {
                    outcomes.append(ReplaceOutcome::code_used);
                    continue;
                }
                // Codes written earlier in the run count as well.
                --codes[before];
                ++codes[after];
            }
        } else {
            QStandardItem* value = nullptr;
            QStandardItem* index_cell = nullptr;
            if (!value_cells(element, number, value, index_cell)) {
                outcomes.append(ReplaceOutcome::missing);
                continue;
            }
            if (value->text() != value_search) {
                outcomes.append(ReplaceOutcome::changed);
                continue;
            }
            data.value_index_new = value_index_new;
            // The check result is set only for formulas. Its presence later tells replace_apply to
            // exchange the stored check along with the value.
            if (formula.value_or(false))
                data.formula_check_new = tectora->verification_formule(value_new);
        }
        // Both vectors grow together, because replace_apply pairs them by position. Refused
        // elements enter neither, so these positions can differ from those in outcomes.
        entries.push_back(data);
        items.push_back(element);
        outcomes.append(ReplaceOutcome::done);
    }
    // The catalog counts as changed even when every row failed.
    catalog_modif_manage();
    // Without an accepted element no undo action is recorded.
    if (entries.empty())
        return outcomes;

    const QString name = QCoreApplication::translate("CatalogDatas", "Remplacer") + QStringLiteral(" : ") + number;
    const QString tooltip = name + QStringLiteral("\n     ") + bounded_display_text(value_search) + QStringLiteral(" --> ")
                            + bounded_display_text(value_new);
    // The entries are moved into the record, so from here on they are reached through it. It holds
    // the new values at this point; replace_apply exchanges them for the old ones, which makes the
    // record ready for an undo.
    const auto record = undo_list.action_replace(name, tooltip, std::move(entries));
    replace_apply(*record, items, false);
    history_recorded();
    return outcomes;
}

// Exchanges the values of the record with those of the tree, so the same code serves the first
// run, undo and redo. If the tree holds A and the record B, one call leaves B in the tree and A in
// the record, and the next call reverses that. items must match replace_list position by position.
void CatalogDatas::replace_apply(ActionReplace& record, const std::vector<QStandardItem*>& items, bool undo)
{
    Hierarchy* tree = hierarchy();
    QStandardItem* current = tree ? tree->get_current_qs() : nullptr;
    bool current_touched = false;
    const int count = int(record.replace_list.size());
    for (int step = 0; step < count; ++step) {
        // An undo goes back in the reverse order, so a material renamed twice
        // over ends under its first code.
        const int i = undo ? count - 1 - step : step;
        // With three entries an undo takes 2, 1, 0. If one attribute was written twice from A to
        // B, the entries then hold A and B; going backwards writes B, then A, while going forwards
        // would end on B.
        ReplaceData& data = record.replace_list[size_t(i)];
        QStandardItem* element = items[size_t(i)];
        if (data.number == attribute_default_base) {
            const QString replaced = element->text();
            element->setText(data.value_new);
            data.value_new = replaced;
            // The new text is already in place when the rename is passed on with the old and new
            // codes. Components do not trigger it.
            if (element->type() == MyQstandardItem::MaterialType)
                material_code_renamed(replaced, element->text());
        } else {
            QStandardItem* value = nullptr;
            QStandardItem* index = nullptr;
            // The result is not tested because replace_run and action_replace have both found
            // these cells before calling. A new caller must do the same, since the pointers are
            // used at once.
            value_cells(element, data.number, value, index);
            const QString replaced = value->text();
            value->setText(data.value_new);
            data.value_new = replaced;
            const QString replaced_index = index->text();
            index->setText(data.value_index_new);
            data.value_index_new = replaced_index;
            // The old check is put back into the record even when it is an empty string, so the
            // entry stays marked and the next undo or redo exchanges it again.
            if (data.formula_check_new) {
                const QString replaced_check = value->data(user_formule_ok).toString();
                value->setData(*data.formula_check_new, user_formule_ok);
                data.formula_check_new = replaced_check;
            }
            // The value of this number is repeated in the element's description cell, if there is
            // one, so both must be written together. For a material the change is also passed on
            // under its code.
            if (data.number == QLatin1String("207")) {
                if (Info* description = static_cast<MyQstandardItem*>(element)->get_description_cell())
                    description->setText(value->text());
                if (element->type() == MyQstandardItem::MaterialType)
                    material_desc_changed(element->text(), value->text());
            }
        }
        // No element is null here, so a match implies that a current item exists, and with it the
        // tree used below.
        current_touched = current_touched || element == current;
    }
    // The attributes panel shows the new value of the current item; the tree does not scroll.
    if (current_touched)
        tree->select_list(QList<QStandardItem*>{current}, false);
}

// Undoes or redoes a recorded run. It returns false, with no value changed, when the record is of
// another kind or empty, when there is no model, or when an element cannot be found again.
bool CatalogDatas::action_replace(const ActionDict::Record& record, bool undo)
{
    const QString where = QStringLiteral("action_replace");
    auto* replace = dynamic_cast<ActionReplace*>(record.get());
    QStandardItemModel* model = cat_model();
    if (!replace || replace->replace_list.empty() || !model)
        return false;
    QSet<QString> wanted;
    for (const ReplaceData& data : replace->replace_list)
        wanted.insert(data.guid_element);
    QMultiHash<QString, QStandardItem*> found;
    // The record identifies its elements by guid and keeps no item pointers, so the items are
    // looked up afresh in one walk of the tree.
    collect_by_guid(model->invisibleRootItem(), wanted, found);

    // Every item is checked before the first value changes.
    std::vector<QStandardItem*> items;
    for (const ReplaceData& data : replace->replace_list) {
        // A guid found twice is refused like one not found at all, as there would be no telling
        // which element was replaced. The null then fails is_target.
        QStandardItem* element = found.count(data.guid_element) == 1 ? found.value(data.guid_element) : nullptr;
        QStandardItem* value = nullptr;
        QStandardItem* index = nullptr;
        const bool fits = is_target(element)
                          && (data.number == attribute_default_base || value_cells(element, data.number, value, index));
        if (!fits) {
            log_replace(where, QStringLiteral("error : a replaced element is not in the tree"));
            return false;
        }
        // One item is added per entry, in the order of replace_list, which is the pairing
        // replace_apply relies on.
        items.push_back(element);
    }
    replace_apply(*replace, items, undo);
    return action_end(record->action_id, undo);
}
