// The rule table of the VOB editor: selection and the edit pane, how pane
// values reach their rule, the formula field with its live check, the edit
// commands and the two searches.
#include "vob/widgets/vob_widget.h"

#include "formula/bouton_verif.h"
#include "formula/formula_tooltip.h"
#include "formula/text_formule.h"
#include "formula/widget_autocompletion.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"
#include "vob/vob_datas.h"
#include "vob/vob_formula.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFocusEvent>
#include <QHeaderView>
#include <QStyle>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVector>

#include <algorithm>
#include <numeric>

namespace {

const QString search_idle_style =
    QStringLiteral("QLineEdit{padding-left: 5px; border: 1px solid #8f8f91; border-left-width: 0px; }");
// Worn while the search field holds text; the orange frame reminds the user that the table may be
// showing only part of the rules.
const QString search_on_style =
    QStringLiteral("QLineEdit{padding-left: 4px; border: 2px solid orange; border-left-width: 0px; }");
const QString formula_valid_style = QStringLiteral(
    "QPlainTextEdit{border: 1px solid #8f8f91; border-right: none; padding: 1px 5px 1px 5px;"
    " border-top-left-radius: 5px; border-bottom-left-radius: 5px; background-color: white;}");
// The frame is one pixel thicker and the side padding one pixel smaller than in the valid style
// (left: 1 + 5 against 2 + 4), so the formula does not jump sideways when the verdict changes
// while typing.
const QString formula_error_style = QStringLiteral(
    "QPlainTextEdit{border: 2px solid orange; border-right: none; padding: 1px 4px 1px 4px;"
    " border-top-left-radius: 5px; border-bottom-left-radius: 5px; background-color: white;}");

}  // namespace

void VobWidget::scroll_to(const QModelIndex& view_index)
{
    vob_table->scrollTo(view_index, QAbstractItemView::PositionAtCenter);
}

// ---- Selection and the pane ----

void VobWidget::leave_if_hidden(const QPersistentModelIndex& rule)
{
    // A rule that has been deleted is no longer valid and needs nothing here; one the proxy still
    // maps to a view row keeps its selection.
    if (!rule.isValid() || vob_filter->mapFromSource(vob_model->index(rule.row(), 0)).isValid())
        return;
    vob_table->selectionModel()->clear();
    // Called directly as well, so the pane empties even if the selection was gone already and
    // clearing it reported no change.
    vob_table_selection_changed();
}

// Brings the pane in line with the table's selection. The pane edits one rule at a time, so no
// selected row and several selected rows are handled alike: no current rule, empty fields, pane
// commands off.
void VobWidget::vob_table_selection_changed()
{
    vob_buttons_manage();
    const QModelIndexList rows = vob_table->selectionModel()->selectedRows();
    if (rows.size() != 1) {
        // Reset before the fields are emptied, so that nothing done to them from here on can be
        // written into the rule just left.
        current_rule = QPersistentModelIndex();
        vob_information_clear();
        vob_buttons_info_manage(false);
        return;
    }
    vob_information_load(rows.first());
}

// Fills the pane from one rule, given by an index of either the rule model or the view. The
// current rule is set before the fields are: the formula handler, run while the field is filled,
// puts its mark on the current rule and must find the new one there.
bool VobWidget::vob_information_load(const QModelIndex& index)
{
    if (!index.isValid()) {
        current_rule = QPersistentModelIndex();
        vob_information_clear();
        vob_buttons_info_manage(false);
        return false;
    }
    vob_buttons_info_manage(true);
    const QModelIndex view_index = index.model() == vob_model ? vob_filter->mapFromSource(index) : index;
    // Kept as a source index of column 0: the source row stays the same however the proxy sorts or
    // filters, and the other cells are reached from its row number.
    current_rule = QPersistentModelIndex(vob_filter->mapToSource(view_index.sibling(view_index.row(), 0)));
    const int row = current_rule.row();
    auto cell = [this, row](int column) { return vob_model->index(row, column).data().toString(); };

    // While this is set, vob_combo_changed does nothing and vob_formula_changed checks and marks
    // the formula without committing it, so that showing a rule does not count as editing it.
    m_loading_pane = true;
    for (int column = col_vob_trade; column <= col_vob_method; ++column) {
        QComboBox* box = combo_of(column);
        const QString text = cell(column);
        // An empty pattern matches each entry, so a filter left from earlier typing is lifted.
        m_combo_filters[column]->setFilterFixedString(QString());
        // The whole text has to match, case included: MatchFixedString alone ignores case and
        // would take "ab" for "AB", silently changing the rule's code at the next commit.
        const int position = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        const QSignalBlocker block(box);
        if (position >= 0) {
            m_foreign[column].clear();
            box->setCurrentIndex(position);
        } else {
            // The rule keeps its own code until the user chooses an entry.
            log(QStringLiteral("vob_information_load"), QStringLiteral("not in the list : ") + text);
            m_foreign[column] = text;
            // Index -1 is how the other methods tell a foreign code from a chosen entry. It also
            // empties the edit text, so the code is put in after it.
            box->setCurrentIndex(-1);
            box->setEditText(text);
        }
    }
    value_attrib->setPlainText(cell(col_vob_formula));
    comment_line->setText(cell(col_vob_comment));
    m_loading_pane = false;
    vob_translation();
    return true;
}

// Empties the pane without writing to a rule. The signals are blocked because an emptied field
// would otherwise look like an edit by the user. The combos go back to their first entry, or to
// none when their list is empty.
void VobWidget::vob_information_clear()
{
    for (int column = col_vob_trade; column <= col_vob_method; ++column) {
        QComboBox* box = combo_of(column);
        const QSignalBlocker block(box);
        m_foreign[column].clear();
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    }
    {
        const QSignalBlocker block(value_attrib);
        value_attrib->clear();
    }
    {
        const QSignalBlocker block(comment_line);
        comment_line->clear();
    }
    translation->clear();
}

bool VobWidget::vob_table_select(const QModelIndex& index)
{
    // Both kinds of index are accepted; a source index whose rule is filtered out maps to an
    // invalid one and is refused just below, leaving the selection as it was.
    const QModelIndex view_index = index.model() == vob_model ? vob_filter->mapFromSource(index) : index;
    if (!view_index.isValid() || view_index.model() != vob_filter) {
        log(QStringLiteral("vob_table_select"), QStringLiteral("the rule is not shown"));
        return false;
    }
    scroll_to(view_index);
    // The selection model reports only differences. Clearing first makes selecting the same row
    // again count as a change.
    vob_table->clearSelection();
    vob_table->selectionModel()->setCurrentIndex(view_index,
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

// ---- Committing pane values ----

bool VobWidget::vob_item_changed(const QString& current_value, int column_index)
{
    // A hidden window has no user edits to hand over, so the call succeeds without writing.
    if (!isVisible())
        return true;
    if (!current_rule.isValid()) {
        log(QStringLiteral("vob_item_changed"), QStringLiteral("no rule selected"));
        return false;
    }
    const QModelIndex cell = vob_model->index(current_rule.row(), column_index);
    // An equal value is not written. The commit routines can therefore run on every loss of focus,
    // and several times over, without marking the file as changed.
    if (cell.data().toString() == current_value)
        return true;
    // Written through the rule's own index: sorting or filtering may move it
    // in the view as soon as the cell changes.
    const QPersistentModelIndex rule = current_rule;
    // This write can make the proxy re-sort or drop the row at once, and the selection change that
    // follows may reset current_rule. That is why leave_if_hidden gets the copy taken before.
    vob_model->setData(cell, current_value, Qt::DisplayRole);
    document->change_made = true;
    vob_translation();
    leave_if_hidden(rule);
    return true;
}

bool VobWidget::vob_trade_changed()
{
    return vob_combo_changed(col_vob_trade);
}

bool VobWidget::vob_object_changed()
{
    return vob_combo_changed(col_vob_object);
}

bool VobWidget::vob_unit_changed()
{
    return vob_combo_changed(col_vob_unit);
}

bool VobWidget::vob_method_changed()
{
    return vob_combo_changed(col_vob_method);
}

// Settles what a combo shows into a valid entry and commits it. An exact entry is written to the
// rule; a partial text is completed to the first entry containing it, or to the first of the list
// if none does. True means the text was acceptable as it stood, or that there was nothing to
// commit; false means it had to be replaced or that the list is empty.
bool VobWidget::vob_combo_changed(int column)
{
    QComboBox* box = combo_of(column);
    // Skipped while the pane is being filled, since the combos then show a rule that already holds
    // these values.
    if (!box || !box->isEnabled() || !isVisible() || m_loading_pane)
        return true;
    const QString text = box->currentText();
    // A code that its list lacks stays the rule's until an entry is chosen.
    if (!m_foreign[column].isEmpty() && text == m_foreign[column] && box->currentIndex() < 0)
        return true;

    const int exact = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (exact >= 0) {
        m_foreign[column].clear();
        if (box->currentIndex() != exact) {
            box->setCurrentIndex(exact);  // commits through its change signal
            return true;
        }
        return vob_item_changed(text, column);
    }
    // MatchContains ignores case. With the entries "A1", "B2" and "C2", typing "2" gives index 1,
    // so "B2" is shown; typing "9" gives -1 and falls back to index 0, "A1".
    int contains = box->findText(text, Qt::MatchContains);
    const bool found = contains >= 0;
    if (!found) {
        log(QStringLiteral("vob_combo_changed"), QStringLiteral("no entry holds : ") + text);
        contains = 0;
    }
    if (box->count() == 0)
        return false;
    m_foreign[column].clear();
    // A new index commits through the change signal, as above. With the index unchanged there
    // would be no signal, and only the typed text has to be put back to the entry's full text.
    if (box->currentIndex() != contains)
        box->setCurrentIndex(contains);
    else
        box->setEditText(box->itemText(contains));
    vob_translation();
    return false;
}

bool VobWidget::vob_comment_changed()
{
    if (!comment_line->isEnabled())
        return true;
    return vob_item_changed(comment_line->text(), col_vob_comment);
}

// Clearing by code moves no focus, so the commit that normally follows the loss of focus is made
// here.
void VobWidget::vob_comment_clear_clicked()
{
    comment_line->clear();
    vob_comment_changed();
}

void VobWidget::commit_focused_field()
{
    // A combo holding typed text that is not yet an entry hands it over too.
    for (int column = col_vob_trade; column <= col_vob_method; ++column) {
        QComboBox* box = combo_of(column);
        // Without a chosen entry the text counts as typed when it differs from the rule's foreign
        // code; with one, when it differs from that entry's text. A foreign code left alone is
        // thus not replaced.
        const bool typed = box->currentIndex() < 0 ? box->currentText() != m_foreign[column]
                                                   : box->currentText() != box->itemText(box->currentIndex());
        if (typed || box->hasFocus())
            vob_combo_changed(column);
    }
    // These two run whether or not their field has the focus; a value equal to the rule's is
    // skipped in vob_item_changed.
    vob_formula_finished();
    vob_comment_changed();
}

// Commits fields as they lose the focus and holds back keys and wheel turns that would change a
// rule by accident. The table and the four combos are read on each event, so they must exist
// before the filter is installed on anything.
bool VobWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == vob_table->viewport() && event->type() == QEvent::Resize)
        vob_table_header_manage();
    for (int column = col_vob_trade; column <= col_vob_method; ++column) {
        QComboBox* box = combo_of(column);
        if (watched != box && watched != box->lineEdit())
            continue;
        if (event->type() == QEvent::FocusOut && watched == box) {
            // Opening the drop-down list also takes the focus from the combo; committing then
            // would settle a half-typed text before the user has chosen.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                vob_combo_changed(column);
        } else if (!box->view()->isVisible()) {
            // With the list closed, a wheel turn over a combo without the focus, or an Up or Down
            // key, would step to another entry and so change the rule. Returning true keeps the
            // event from the widget.
            if (event->type() == QEvent::Wheel && !box->hasFocus())
                return true;
            if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_Up || key == Qt::Key_Down)
                    return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == value_attrib) {
        if (event->type() == QEvent::FocusOut) {
            vob_formula_finished();
        } else if (event->type() == QEvent::KeyPress) {
            // A line break would split the rule in the file.
            const int key = static_cast<QKeyEvent*>(event)->key();
            // While the completion list is open, Return is let through, as it then belongs to the
            // list and not to the text.
            const bool completing = value_attrib->autocompletion && value_attrib->autocompletion->isVisible();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !completing) {
                QApplication::beep();
                return true;
            }
        }
    } else if (watched == comment_line && event->type() == QEvent::FocusOut) {
        vob_comment_changed();
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Plain-language text and the formula ----

void VobWidget::vob_translation()
{
    // Built from what the pane shows rather than from the rule, so it also reflects values not yet
    // committed. The leading :: calls the free function, which this method of the same name would
    // otherwise hide.
    translation->clear();
    translation->appendHtml(::vob_translation(object_combo->currentText(), trade_combo->currentText(),
                                              unit_combo->currentText(), value_attrib->toPlainText(), tectora));
    // An appended text leaves the view at its end: it is read from its first line.
    translation->moveCursor(QTextCursor::Start);
    translation->verticalScrollBar()->setValue(0);
    translation->horizontalScrollBar()->setValue(0);
}

// Calling it with update_icon false gives the verdict alone and leaves the button and the field's
// frame as they are.
bool VobWidget::vob_formula_check(const QString& formula_current, bool update_icon)
{
    const VobFormulaCheck check = ::vob_formula_check(formula_current, tectora);
    if (update_icon)
        vob_formula_valid(check.error);
    return check.valid;
}

void VobWidget::vob_formula_valid(const QString& error)
{
    formula_verification_bt->isvalid = error.isEmpty();
    formula_verification_bt->setIcon(get_icon(error.isEmpty() ? QStringLiteral(":/Images/valid.svg")
                                                              : QStringLiteral(":/Images/error.png")));
    formula_verification_bt->setToolTip(error.isEmpty() ? BoutonVerif::valid_tooltip() : error);
    value_attrib->setStyleSheet(error.isEmpty() ? formula_valid_style : formula_error_style);
}

// Runs on each change of the formula text: cleans it, shows the verdict, and marks the rule "ok"
// or "no" for the error search. The text itself normally reaches the rule later, in
// vob_formula_finished; only during the error search is it committed here.
void VobWidget::vob_formula_changed()
{
    // Replacing the text below changes the field again; the flag stops that inner call, and the
    // outer one goes on with the cleaned text.
    if (m_cleaning_formula)
        return;
    const QString text = value_attrib->toPlainText();
    if (!vob_field_problem(text, VobField::Formula).accepted()) {
        // Typed or pasted: what the rule line cannot hold is taken out at once.
        m_cleaning_formula = true;
        value_attrib->formula_change_text(vob_field_clean(text, VobField::Formula));
        m_cleaning_formula = false;
        QApplication::beep();
    }
    if (!isVisible())
        return;
    // Read again, because the cleaning above may have changed it.
    const QString formula = value_attrib->toPlainText();
    const bool valid = vob_formula_check(formula, true);
    if (!current_rule.isValid()) {
        if (!m_loading_pane)
            log(QStringLiteral("vob_formula_changed"), QStringLiteral("no rule selected"));
        return;
    }
    const QModelIndex cell = vob_model->index(current_rule.row(), col_vob_formula);
    // The error search comes back to this rule when it ends. Unlike current_rule, this index
    // survives the loss of the selection, so the rule can still be found after it has left the
    // view.
    qm_current = QPersistentModelIndex(cell);
    // During the error search a mark that turns "ok" takes the rule out of the
    // view: its text is committed first, so the rule keeps what was typed.
    if (error_search_on() && !m_loading_pane)
        vob_item_changed(formula, col_vob_formula);
    const QPersistentModelIndex rule = current_rule;
    // The mark goes straight to the model and leaves change_made alone: checking a formula, for
    // instance while a rule is loaded, is not a change of the file.
    vob_model->setData(cell, valid ? QStringLiteral("ok") : QStringLiteral("no"), user_formule_ok);
    leave_if_hidden(rule);
    // Correcting the last faulty rule leaves the error search with an empty table. The search is
    // then ended, and since qm_current was set above, the rule just corrected is selected again.
    if (vob_filter->rowCount() == 0 && error_search_on())
        vob_search_reset_filter();
}

bool VobWidget::vob_formula_finished()
{
    if (!value_attrib->isEnabled())
        return true;
    return vob_item_changed(value_attrib->toPlainText(), col_vob_formula);
}

void VobWidget::vob_formula_selection_changed()
{
    // The tooltip takes the host data by reference, so it is left out when there is none.
    if (tectora)
        gestion_tooltip_formule(*tectora, value_attrib);
}

void VobWidget::vob_formula_editor_show()
{
    if (!m_formula_editor) {
        log(QStringLiteral("vob_formula_editor_show"), QStringLiteral("no formula editor"));
        return;
    }
    m_formula_editor(value_attrib, this);
}

void VobWidget::vob_formula_editor_changed(QWidget* value_widget, const QString& formule, int position_cursor)
{
    // The shared editor serves other fields too, so results for those are ignored.
    if (value_widget != value_attrib)
        return;
    value_attrib->setPlainText(formule);
    // Committed before the focus returns, as setting the text by code causes no loss of focus that
    // would do it.
    vob_formula_finished();
    value_attrib->setFocus();
    QTextCursor cursor = value_attrib->textCursor();
    // The position refers to the editor's text, while the field may have been cleaned or emptied
    // since. Position 12 in a text of 10 characters becomes 10.
    cursor.setPosition(qBound(0, position_cursor, value_attrib->toPlainText().size()));
    value_attrib->setTextCursor(cursor);
}

void VobWidget::vob_formula_editor_closed()
{
    if (value_attrib->autocompletion)
        value_attrib->autocompletion->hide();
}

// ---- Sorting and columns ----

void VobWidget::vob_sort_indicator_changed()
{
    // The view has been sorted already; the value being typed goes to its own
    // rule, which the persistent index follows wherever the sort put it.
    commit_focused_field();
    vob_table->setFocus();
    vob_table_header_manage();
    const QModelIndexList rows = vob_table->selectionModel()->selectedRows();
    if (rows.size() != 1) {
        log(QStringLiteral("vob_sort_indicator_changed"), QStringLiteral("no single rule selected"));
        return;
    }
    // The sort may have carried the selected rule out of sight.
    scroll_to(rows.first());
}

void VobWidget::vob_table_header_manage()
{
    // The six columns share the table's width, so that none needs scrolling
    // sideways: each is at least as wide as its title; the four coded ones
    // are as wide as their texts as far as the room allows, then Formule,
    // and Commentaire stretches over the rest. A longer text ends with "…"
    // in the table and shows whole in the pane. A title of several words
    // goes on two lines while the room is short of it on one (the widest
    // first), and the table is never narrower than its titles so broken.
    QHeaderView* header = vob_table->horizontalHeader();
    for (int column = 0; column < col_vob_count - 1; ++column)
        header->setSectionResizeMode(column, QHeaderView::Interactive);
    // A stretched section takes its width from the header and cannot be sized by code, which is
    // why the last loop stops before Commentaire.
    header->setSectionResizeMode(col_vob_count - 1, QHeaderView::Stretch);
    const int room = vob_table->viewport()->width();
    // sizeHintForColumn is public in QAbstractItemView but protected in QTableView, hence the call
    // through the base type.
    const QAbstractItemView* view = vob_table;
    QVector<int> title(col_vob_count);
    QVector<int> wish(col_vob_count);
    // A title needs its text and the margins; only the sorted column's
    // needs room for the arrow too (the header's own hint counts the arrow
    // in every column).
    const QStyle* style = header->style();
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int arrow = style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
    // Titles over the selected rule, that is every title while one is
    // selected, are drawn in bold.
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QVector<QString> one_line(col_vob_count);
    QVector<QString> two_lines(col_vob_count);
    QVector<int> wide(col_vob_count);
    QVector<int> narrow(col_vob_count);
    for (int column = 0; column < col_vob_count; ++column) {
        // Taken from the rule model, not the proxy: the proxy hands out the titles chosen on the
        // last run, which may already hold a line break.
        one_line[column] = vob_model->headerData(column, Qt::Horizontal).toString();
        const int extra = 2 * margin + 2
                          + (header->isSortIndicatorShown() && header->sortIndicatorSection() == column ? arrow : 0);
        wide[column] = metrics.horizontalAdvance(one_line[column]) + extra;
        // A title without a blank keeps equal widths and no two-line form; the loop that breaks
        // titles passes it over because nothing would be saved.
        narrow[column] = wide[column];
        // The blank that leaves the narrowest of two lines.
        for (int blank = one_line[column].indexOf(QLatin1Char(' ')); blank > 0;
             blank = one_line[column].indexOf(QLatin1Char(' '), blank + 1)) {
            const int lines = std::max(metrics.horizontalAdvance(one_line[column].left(blank)),
                                       metrics.horizontalAdvance(one_line[column].mid(blank + 1)))
                              + extra;
            if (lines < narrow[column]) {
                narrow[column] = lines;
                two_lines[column] = one_line[column].left(blank) + QLatin1Char('\n') + one_line[column].mid(blank + 1);
            }
        }
    }
    // The stretched last column never goes below the header's minimum.
    wide[col_vob_comment] = std::max(wide[col_vob_comment], header->minimumSectionSize());
    narrow[col_vob_comment] = std::max(narrow[col_vob_comment], header->minimumSectionSize());
    // The table is never narrower than its titles, whichever is sorted: the
    // window and the splitter keep that room for it.
    int titles = arrow + 2 * vob_table->frameWidth() + vob_table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < col_vob_count; ++column)
        titles += narrow[column] - (header->isSortIndicatorShown() && header->sortIndicatorSection() == column ? arrow : 0);
    // Set only when it differs: a new minimum can resize the table, and the resize leads back here
    // through eventFilter.
    if (vob_table->minimumWidth() != titles)
        vob_table->setMinimumWidth(titles);
    // Titles on one line while they fit, else the widest saving first on two.
    int needed = std::accumulate(wide.cbegin(), wide.cend(), 0);
    QStringList shown = one_line.toList();
    for (int column = 0; column < col_vob_count; ++column)
        title[column] = wide[column];
    // With two titles of 120 and 90, narrowed 70 and 60, and a room of 150: 210 is needed, the
    // first saves 50 and leaves 160, the second saves 30 and leaves 130, which fits. When no title
    // can be narrowed further, the loop ends although the room is still short.
    while (needed > room) {
        int best = -1;
        for (int column = 0; column < col_vob_count; ++column) {
            if (title[column] > narrow[column] && (best < 0 || title[column] - narrow[column] > title[best] - narrow[best]))
                best = column;
        }
        if (best < 0)
            break;
        needed -= title[best] - narrow[best];
        title[best] = narrow[best];
        shown[best] = two_lines[best];
    }
    vob_filter->set_shown_titles(shown);
    for (int column = 0; column < col_vob_count; ++column)
        wish[column] = std::max(title[column], view->sizeHintForColumn(column));
    int coded = 0;
    int slack = 0;
    for (int column = 0; column < col_vob_formula; ++column) {
        coded += wish[column];
        slack += wish[column] - title[column];
    }
    // Formule and Commentaire are counted with their titles only, so the coded columns give way
    // only once those two are down to that width.
    const int over = coded + title[col_vob_formula] + title[col_vob_comment] - room;
    if (over > 0 && slack > 0) {
        // Shared in proportion to each column's spare width, rounded so
        // that the cuts add up to what is taken.
        const int taken = std::min(over, slack);
        int spare = 0;
        int done = 0;
        for (int column = 0; column < col_vob_formula; ++column) {
            spare += wish[column] - title[column];
            // Rounds the running total up and cuts the difference from what is done. With spares
            // of 30, 10, 0 and 20 (slack 60) and 25 to take, the totals are 13, 17, 17 and 25, so
            // the cuts are 13, 4, 0 and 8: exactly 25, and none beyond its column's spare.
            const int until_here = (taken * spare + slack - 1) / slack;
            wish[column] -= until_here - done;
            coded -= until_here - done;
            done = until_here;
        }
    }
    // Formule gets its wish within what the coded columns and the Commentaire title leave. In a
    // room of 800 with 400 coded and a title of 100, a wish of 500 becomes 300, while a wish of
    // 200 stays and Commentaire stretches over 200.
    wish[col_vob_formula] =
        std::max(title[col_vob_formula], std::min(wish[col_vob_formula], room - coded - title[col_vob_comment]));
    for (int column = 0; column < col_vob_comment; ++column)
        header->resizeSection(column, wish[column]);
}

// ---- Adding and deleting ----

namespace {

QStringList first_entries(const VobValueLists& lists)
{
    QStringList entries;
    // value(0) gives an empty text for an empty list, so four entries come back in any case and
    // the at() calls in vob_add stay in range.
    for (int column = col_vob_trade; column <= col_vob_method; ++column)
        entries << lists.display_list(column).value(0);
    return entries;
}

}  // namespace

void VobWidget::vob_add()
{
    if (!document->vob_file_obj) {
        log(QStringLiteral("vob_add"), QStringLiteral("no file"));
        return;
    }
    // An active text search could hide the new rule, which then could not be selected or edited.
    vob_search_clear();
    const QStringList codes = first_entries(document->lists);
    const QList<QStandardItem*> cells =
        document->vob_table_add_line(codes.at(0), codes.at(1), codes.at(2), codes.at(3), QString(), QString(), -1, true);
    const QModelIndex view_index = vob_filter->mapFromSource(cells.first()->index());
    if (!vob_table_select(view_index))
        log(QStringLiteral("vob_add"), QStringLiteral("the new rule is not shown"));
    trade_combo->setFocus();
    vob_buttons_manage();
}

bool VobWidget::vob_delete()
{
    const QModelIndexList rows = vob_table->selectionModel()->selectedRows();
    if (rows.size() != 1) {
        log(QStringLiteral("vob_delete"), QStringLiteral("no single rule selected"));
        return false;
    }
    // The view row and the source index are both taken before the removal, after which the
    // selected index no longer points at this rule.
    const int view_row = rows.first().row();
    const QModelIndex source = vob_filter->mapToSource(rows.first());
    const int columns = vob_model->columnCount();
    const bool removed = vob_model->removeRow(source.row());
    document->change_made = true;
    if (vob_filter->rowCount() > 0)
        vob_table_select(vob_filter->index(qMin(view_row, vob_filter->rowCount() - 1), 0));
    else
        vob_table_selection_changed();
    vob_buttons_manage();
    return removed && columns == col_vob_count;
}

bool VobWidget::vob_delete_all_clicked()
{
    MessageOptions options;
    options.type_bouton = MessageButton::Ok | MessageButton::Cancel;
    // Cancel is the default, so a hasty Return deletes nothing.
    options.defaut_bouton = MessageButton::Cancel;
    options.icone_question = true;
    if (afficher_message(VOBTr::tr("Tous supprimer"), VobWidgetTr::tr("Voulez-vous vraiment supprimer ces éléments?"),
                         options) != MessageButton::Ok)
        return false;
    document->vob_table_clear();
    document->change_made = true;
    vob_table_selection_changed();
    return true;
}

// ---- The window clipboard ----

void VobWidget::vob_copy()
{
    // Taken from the fields, so a value typed but not yet committed is copied as well. The order
    // is that of the columns; the labels below and vob_paste rely on it.
    clipboard = QStringList{trade_combo->currentText(),
                 object_combo->currentText(),
                 unit_combo->currentText(),
                 method_combo->currentText(),
                 value_attrib->toPlainText().trimmed(),
                 comment_line->text().trimmed()};
    const QList<QLabel*> labels = {trade_title, object_title, unit_title, method_title, formula_title, comment_title};
    QStringList lines;
    for (int i = 0; i < col_vob_count; ++i)
        lines << labels.at(i)->text() + QStringLiteral(" = ") + clipboard.at(i);
    paste_bt->setToolTip(lines.join(QLatin1Char('\n')));
    vob_buttons_manage();
}

void VobWidget::vob_paste()
{
    // The clipboard starts out empty and at() on it would fail. The button's state is the guard,
    // also for calls that do not come from the button.
    if (!paste_bt->isEnabled())
        return;
    vob_search_clear();
    const QList<QStandardItem*> cells =
        document->vob_table_add_line(clipboard.at(0), clipboard.at(1), clipboard.at(2), clipboard.at(3),
                                     clipboard.at(4), clipboard.at(5), -1, true);
    if (!vob_table_select(vob_filter->mapFromSource(cells.first()->index())))
        log(QStringLiteral("vob_paste"), QStringLiteral("the new rule is not shown"));
    trade_combo->setFocus();
    vob_buttons_manage();
}

// ---- Text search ----

void VobWidget::vob_search_filter_changed()
{
    // The error search uses the filter column for its own purpose. A column chosen meanwhile stays
    // in the combo and takes effect in vob_search_reset_filter.
    if (!error_search_on())
        vob_filter->setFilterKeyColumn(search_filter_combo->currentIndex());
    vob_table_selection_changed();
}

void VobWidget::vob_search_changed()
{
    search->setStyleSheet(search->text().isEmpty() ? search_idle_style : search_on_style);
    if (!error_search_on())
        vob_filter->set_expression(search->text());
    vob_table_selection_changed();
}

void VobWidget::vob_search_clear()
{
    {
        // An empty field emits nothing when cleared, and a filled one would run the handler twice.
        // With the signal blocked, the direct call runs it once in both cases.
        const QSignalBlocker block(search);
        search->clear();
    }
    vob_search_changed();
}

// ---- Formula-error search ----

void VobWidget::vob_search_formula_clicked()
{
    // The button has already changed state when this runs: unchecked means that the user is ending
    // the search.
    if (!search_formula->isChecked()) {
        vob_search_reset_filter();
        return;
    }
    vob_search_clear();
    // The search reuses the text filter on the marks set by vob_formula_changed: role
    // user_formule_ok, Formule column, expression "no". vob_search_reset_filter has to undo all
    // three.
    vob_filter->setFilterRole(user_formule_ok);
    vob_filter->setFilterKeyColumn(col_vob_formula);
    vob_filter->set_expression(QStringLiteral("no"));
    if (vob_filter->rowCount() == 0) {
        MessageOptions options;
        options.icone_valide = true;
        afficher_message(application_title, VobWidgetTr::tr("Aucune formule avec erreur trouvée!"), options);
        vob_search_reset_filter();
        return;
    }
    vob_table_select(vob_filter->index(0, 0));
    vob_buttons_manage();
}

// Gives the filter back to the text search with the column and text its fields now hold, then
// selects a rule again: the restore point when the error search was on, otherwise the rule
// selected before.
void VobWidget::vob_search_reset_filter()
{
    // Changing the filter lets the view drop its selection: the rule selected
    // before is selected again afterwards.
    const QPersistentModelIndex selected = current_rule;
    vob_filter->setFilterRole(Qt::DisplayRole);
    vob_filter->setFilterKeyColumn(search_filter_combo->currentIndex());
    vob_filter->set_expression(search->text());
    if (search_formula->isChecked()) {
        // Unchecking by code does not emit clicked, so this does not start the routine over.
        search_formula->setChecked(false);
        vob_search_restore_current();
    } else if (selected.isValid()) {
        const QModelIndex view_index = vob_filter->mapFromSource(vob_model->index(selected.row(), 0));
        // Selecting again would scroll the table and reload the pane, so it is skipped when the
        // selection came through unharmed.
        if (view_index.isValid() && vob_table->selectionModel()->selectedRows() != QModelIndexList{view_index})
            vob_table_select(view_index);
    }
    vob_table_selection_changed();
}

bool VobWidget::vob_search_restore_current()
{
    if (!qm_current.isValid()) {
        log(QStringLiteral("vob_search_restore_current"), QStringLiteral("no restore point"));
        return false;
    }
    // The restore point is a formula cell; column 0 of its row is used, as for the other
    // selections.
    const QModelIndex view_index = vob_filter->mapFromSource(vob_model->index(qm_current.row(), 0));
    if (!view_index.isValid()) {
        log(QStringLiteral("vob_search_restore_current"), QStringLiteral("the rule is not shown"));
        return false;
    }
    return vob_table_select(view_index);
}
