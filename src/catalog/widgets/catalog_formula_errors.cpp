// The formula-error search as the controller drives it (from one wrong
// formula to the next, correcting identical ones in one go), the rename key
// and the bracket-colour switch of formula fields.
#include "catalog/widgets/catalog_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

void log_formula(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_formula_errors"), QStringLiteral("CatalogDatas"), where, text});
}

// Q_DECLARE_TR_FUNCTIONS gives tr() the translation context "CatalogDatas"; under another context
// name the existing translations would no longer be found.
struct CatalogDatasTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogDatas)
};

// The number of an attribute cell's row, or an empty text.
QString row_number(const QStandardItem* cell)
{
    const QStandardItem* owner = cell ? cell->parent() : nullptr;
    // QStandardItem::parent() is null for a top-level cell, so the model's invisible root stands
    // in as its owner.
    if (!owner && cell && cell->model())
        owner = cell->model()->invisibleRootItem();
    const QStandardItem* number_cell = owner ? owner->child(cell->row(), col_cat_number) : nullptr;
    return number_cell ? number_cell->text() : QString();
}

// Walks the tree depth first and appends matches in row order. An attribute cell is compared and
// not descended into; another kind of cell is only descended into, so an element whose name equals
// the formula never matches.
void same_formula(const QStandardItem* item, const QString& text, const QString& number, QModelIndexList& found)
{
    const int rows = item->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QStandardItem* cell = item->child(row, col_cat_value);
        if (!cell)
            continue;
        if (cell->type() == MyQstandardItem::AttributeType) {
            const QStandardItem* number_cell = item->child(row, col_cat_number);
            if (cell->text() == text && number_cell && number_cell->text() == number)
                found.append(cell->index());
        } else if (cell->hasChildren()) {
            same_formula(cell, text, number, found);
        }
    }
}

// Puts the cursor at the end of a formula field and gives it the focus.
void focus_at_end(QWidget* field)
{
    // QPlainTextEdit does not derive from QTextEdit, so each needs its own cast. A field of
    // another class keeps its cursor and only gets the focus.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        plain->moveCursor(QTextCursor::End);
    } else if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        rich->moveCursor(QTextCursor::End);
    } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->setCursorPosition(line->text().size());
    }
    field->setFocus();
}

}  // namespace

void CatalogDatas::select_first_formula_error()
{
    Hierarchy* tree = hierarchy();
    if (!hub || !hub->formula_error_search_active() || !tree)
        return;
    // No row left in the second filter means there is no formula to go to, so the search ends
    // instead of selecting.
    if (tree->cat_filter_2()->rowCount() == 0) {
        formula_error_search_end();
        return;
    }
    // The selection comes before the panel is read, because the panel's lines belong to the
    // selected element.
    tree->select_first_formula();
    QListWidget* panel = hub->attributes_detail();
    if (!panel)
        return;
    for (int row = 0; row < panel->count(); ++row) {
        QListWidgetItem* line = panel->item(row);
        if (line->data(user_data_type).toString() != type_formule)
            continue;
        QWidget* editor = panel->itemWidget(line);
        QWidget* field = editor ? editor->findChild<QWidget*>(QStringLiteral("value_attrib")) : nullptr;
        if (field)
            focus_at_end(field);
        // Only the first formula line counts: the loop stops here even when that line has no
        // "value_attrib" field to focus.
        return;
    }
}

// The result includes the given cell itself, so a formula that occurs once gives a list of one.
QModelIndexList CatalogDatas::formula_find_similar(const QStandardItem* cell) const
{
    QModelIndexList found;
    if (!cell || cell->type() != MyQstandardItem::AttributeType || !cell->model()) {
        log_formula(QStringLiteral("formula_find_similar"), QStringLiteral("error : not an attribute cell of a model"));
        return found;
    }
    // Only cells of the same attribute are the same formula: a name or another
    // attribute that happens to hold the same text is not touched.
    const QString number = row_number(cell);
    // An empty number would match every cell whose number text is also empty, so nothing is
    // searched for.
    if (number.isEmpty())
        return found;
    same_formula(cell->model()->invisibleRootItem(), cell->text(), number, found);
    return found;
}

// Writes the new formula into the twins of the cell, not into the cell itself. The cell must still
// hold its old text when this is called, since the twins are found by comparing with it. True
// means the user accepted; false covers an inactive search, missing input, no twin and a refusal.
bool CatalogDatas::formula_correct(QStandardItem* cell, const QString& number, const QString& new_formula)
{
    const QString where = QStringLiteral("formula_correct");
    if (!hub || !hub->formula_error_search_active())
        return false;
    if (number.isEmpty() || !cell) {
        log_formula(where, QStringLiteral("error : no cell or number"));
        return false;
    }
    const QModelIndexList similar = formula_find_similar(cell);
    // The cell counts as one match, so fewer than two means it has no twin.
    if (similar.size() < 2)
        return false;

    MessageOptions options;
    options.icone_question = true;
    options.type_bouton = MessageButton::Ok | MessageButton::No;
    options.defaut_bouton = MessageButton::No;
    // The number replaces {x} after translation, so a translated text has to keep that mark. It
    // counts the cell too: with 3 matches the question says 3, and at most 2 other cells are
    // written below.
    const QString question =
        CatalogDatasTr::tr("Voulez-vous corriger les {x} formules identiques?").replace(QStringLiteral("{x}"),
                                                                               QString::number(similar.size()));
    if (afficher_message(application_title, question, options) != MessageButton::Ok)
        return false;

    const QStandardItemModel* model = cell->model();
    for (const QModelIndex& index : similar) {
        QStandardItem* other = model->itemFromIndex(index);
        // A twin that already holds the new text is skipped, which avoids a history record without
        // a change.
        if (!other || other == cell || other->text() == new_formula)
            continue;
        QStandardItem* owner = other->parent();
        // The history finds the element again by its guid, so a twin whose owner has no guid or no
        // name is not changed: its correction could not be recorded properly. A top-level cell has
        // no parent() and falls under this too.
        const QString owner_guid = owner ? owner->data(user_guid).toString() : QString();
        if (!owner || owner_guid.isEmpty() || owner->text().isEmpty()) {
            log_formula(where, QStringLiteral("error : a formula without an owning item is left as it is"));
            continue;
        }
        const QString own_number = row_number(other);
        const QStandardItem* index_cell = owner->child(other->row(), col_cat_index);
        // Read before setText, otherwise the record would hold the new formula as the value to go
        // back to.
        const QString previous = other->text();
        other->setText(new_formula);
        other->setData(QString(), user_formule_ok);
        // The list must hold exactly the old and the new value in this order, as
        // history_modify_attribute requires. Each twin gets a record of its own, so undo takes
        // them back one at a time.
        const AttributeChanges changes{{own_number, QStringList{previous, new_formula}}};
        history_modify_attribute(owner_guid,
                                 {AttributeModifyData(own_number, previous,
                                                      index_cell ? index_cell->text() : QStringLiteral("-1"))},
                                 owner->text(), changes);
    }

    // Tested after the loop, because the corrected texts may have emptied the filter.
    Hierarchy* tree = hierarchy();
    if (tree && tree->cat_filter_2()->rowCount() == 0) {
        MessageOptions done;
        done.icone_valide = true;
        afficher_message(application_title, CatalogDatasTr::tr("Aucune formule avec erreur trouvée!"), done);
        tree->search_clear();
    }
    return true;
}

void CatalogDatas::renommer_item()
{
    QListWidget* panel = hub ? hub->attributes_detail() : nullptr;
    if (!panel || panel->count() == 0)
        return;
    // Only the first line of the panel is looked at; if its editor is neither the code nor the
    // name, the key does nothing.
    QWidget* editor = panel->itemWidget(panel->item(0));
    if (!editor || !(editor->inherits("AttributeCode") || editor->inherits("AttributeName")))
        return;
    auto* field = editor->findChild<QLineEdit*>(QStringLiteral("value_attrib"));
    if (!field)
        return;
    field->selectAll();
    field->setFocus();
}

void CatalogDatas::change_highlighter()
{
    // The switch is flipped before the signal goes out, so that receivers read the new state.
    if (tectora)
        tectora->formula_color = !tectora->formula_color;
    Q_EMIT formula_color_change_signal();
}
