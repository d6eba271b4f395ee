// Read-only queries of the controller: the text a search starts with, and
// the attribute numbers used in the open catalog.
#include "catalog/attribute_groups.h"
#include "catalog/widgets/catalog_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/attribute_numbers.h"
#include "platform/log.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextCursor>

#include <algorithm>

namespace {

void log_queries(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_queries"), QStringLiteral("CatalogDatas"), where, text});
}

// Every attribute row below item, each row before the rows below it.
void collect_numbers(const QStandardItem* item, QStringList& numbers, QSet<QString>& seen)
{
    // Only the value column is followed down. A row without a value cell is passed over together
    // with its number.
    const int rows = item->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QStandardItem* cell = item->child(row, col_cat_value);
        if (!cell)
            continue;
        // An attribute row ends the descent, whether its number is kept or not. Cells of other
        // types add no number themselves and are only searched for rows below them.
        if (cell->type() == MyQstandardItem::AttributeType) {
            const QStandardItem* number_cell = item->child(row, col_cat_number);
            const QString number = number_cell ? number_cell->text() : QString();
            if (number.isEmpty() || number == attribute_default_base || number == attribute_number::description)
                continue;
            // The list receives what attribute_group_first returns, not the number that was met,
            // so numbers with the same result share one entry. The set only answers whether an
            // entry exists; the order of first meeting lives in the list.
            const QString first = attribute_group_first(number);
            if (!seen.contains(first)) {
                seen.insert(first);
                numbers.append(first);
            }
        } else if (cell->hasChildren()) {
            collect_numbers(cell, numbers, seen);
        }
    }
}

}  // namespace

// The focus is read at the moment of the call. With no focused widget the pointer is null and the
// text of the selected item is returned.
QString CatalogDatas::search_current_selection_text()
{
    return search_current_selection_text(QApplication::focusWidget());
}

// Finds the row of the attributes panel whose editor is the parent of the focused widget, then
// lets the row's kind decide which field is read. An empty string comes back without a tree or
// when the selection is not exactly one item; other failures give that item's text.
QString CatalogDatas::search_current_selection_text(QWidget* focus)
{
    const Hierarchy* tree = hierarchy();
    if (!tree)
        return QString();
    const QList<QStandardItem*> selection = tree->get_qs_selection_list();
    if (selection.size() != 1)
        return QString();
    const QString fallback = selection.first()->text();

    if (!focus || !focus->parentWidget() || (hub && hub->is_action_bar(focus)))
        return fallback;
    QListWidget* panel = hub ? hub->attributes_detail() : nullptr;
    if (!panel)
        return fallback;
    const QWidget* editor_of_focus = focus->parentWidget();

    for (int row = 0; row < panel->count(); ++row) {
        const QListWidgetItem* line = panel->item(row);
        const QString kind = line->data(user_data_type).toString();
        // These kinds are passed over before the editor is looked up, so they can neither match
        // nor log an error.
        if (kind == type_checkbox || kind == type_lien)
            continue;
        QWidget* editor = panel->itemWidget(const_cast<QListWidgetItem*>(line));
        if (!editor) {
            log_queries(QStringLiteral("search_current_selection_text"),
                        QStringLiteral("error : panel row %1 has no editor").arg(row));
            continue;
        }
        // Only a direct parent counts. A focused widget nested deeper inside an editor matches no
        // row and ends in the fallback.
        if (editor != editor_of_focus)
            continue;
        auto field = [editor](const char* name) { return editor->findChild<QWidget*>(QLatin1String(name)); };

        // For these kinds value_attrib is read whichever child of the editor has the focus; the
        // kinds below compare the field with the focus instead. A field that is not found is null,
        // which search_selected_text turns into the fallback.
        if (kind == type_nom || kind == type_code || kind == type_ligne || kind == type_date || kind == type_texture ||
            kind == type_formule || kind == type_combo)
            return search_selected_text(field("value_attrib"), fallback);
        if (kind == type_layer) {
            QWidget* layer = field("value_141");
            return focus == layer ? search_selected_text(layer, fallback) : fallback;
        }
        if (kind == type_fill) {
            for (const char* name : {"style", "surface"}) {
                if (QWidget* own = field(name); own && own == focus)
                    return search_selected_text(own, fallback);
            }
            continue;
        }
        if (kind == type_room) {
            for (const char* name : {"valeur_fav", "valeur_231", "valeur_235", "valeur_232", "valeur_233"}) {
                if (QWidget* own = field(name); own && own == focus)
                    return search_selected_text(own, fallback);
            }
            return fallback;
        }
    }
    return fallback;
}

// Prefers the selected part, then the whole text, then the fallback. A line edit holding "Oak
// panel" with "Oak" selected gives "Oak", with nothing selected "Oak panel", and when empty the
// fallback. A null or other widget fails every cast and gives the fallback too.
QString CatalogDatas::search_selected_text(QWidget* widget, const QString& fallback)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        if (!line->selectedText().isEmpty())
            return line->selectedText();
        return line->text().isEmpty() ? fallback : line->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Only an editable combo box has a line edit. There the unselected text is not used:
        // without a selection the fallback is returned.
        if (QLineEdit* line = combo->lineEdit())
            return line->selectedText().isEmpty() ? fallback : line->selectedText();
        return combo->currentText().isEmpty() ? fallback : combo->currentText();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        // A selection across lines holds U+2029 where the text has line breaks.
        const QString selected = plain->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
        if (!selected.isEmpty())
            return selected;
        return plain->toPlainText().isEmpty() ? fallback : plain->toPlainText();
    }
    return fallback;
}

// Collects the numbers in tree order, then sorts them by the order and column held by the hub.
// Without a hub they are sorted by value, ascending; without a model the list is empty.
QStringList CatalogDatas::get_attributes_list() const
{
    const Hierarchy* tree = hierarchy();
    const QStandardItemModel* model = tree ? tree->cat_model() : nullptr;
    if (!model)
        return {};
    QStringList numbers;
    QSet<QString> seen;
    collect_numbers(model->invisibleRootItem(), numbers, seen);

    const bool descending = hub && hub->attributes_order() == 1;
    // Column 0 compares values, any other column compares text: ascending, "9" and "10" come out
    // as 9, 10 by value but as 10, 9 by text.
    if (!hub || hub->attributes_order_col() == 0) {
        // By value; a number that is not whole leaves the list as it was met.
        QVector<QPair<qlonglong, QString>> values;
        for (const QString& number : qAsConst(numbers)) {
            bool whole = false;
            const qlonglong value = number.toLongLong(&whole);
            if (!whole)
                return numbers;
            values.append({value, number});
        }
        // Both directions use a strict comparison, as the sort requires. Equal values such as "7"
        // and "07" therefore keep the order in which they were met, descending as well.
        std::stable_sort(values.begin(), values.end(), [descending](const auto& a, const auto& b) {
            return descending ? a.first > b.first : a.first < b.first;
        });
        numbers.clear();
        for (const auto& value : qAsConst(values))
            numbers.append(value.second);
        return numbers;
    }
    std::stable_sort(numbers.begin(), numbers.end(),
                     [descending](const QString& a, const QString& b) { return descending ? b < a : a < b; });
    return numbers;
}
