/*
 * Lets the user search a tree of numbered rows, pick one, and have the pick reported when the
 * window closes. The view shows the caller's model through a filter proxy, so remembered rows are
 * kept as source indexes and mapped back for the view. change_event marks a change as pending, and
 * closeEvent turns it into layer_modif or remp_modif according to current_mode. Typing a search
 * leaves the earlier selection and open branches remembered, and search_clear puts them back.
 * Three flags, m_filtering, m_reporting_expansion and search_clear_active, keep the slots from
 * taking the code's own changes for the user's.
 */
#include "group_editors/structure_widget.h"

#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_regex.h"
#include "foundation/tools_settings.h"
#include "group_editors/structure_form.h"
#include "host/tectora_drawing.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>

// Wires the form once; the models arrive later through widget_structure_show. setModel has to run
// before the connection to selectionModel, because it gives the view a new selection model. Later
// swaps happen beneath filter_tree, so that connection keeps working.
WidgetStructure::WidgetStructure(QWidget* hub_window, QWidget* owner)
    : QWidget(owner, Qt::Window), tqe(hub_window), ui(std::make_unique<Ui_Structure>())
{
    ui->setupUi(this);
    const nlohmann::ordered_json settings = settings_read(structure_setting_file);
    resize(settings_int(settings, "width", 800), settings_int(settings, "height", 600));
    ismaximized_on = settings_bool(settings, "ismaximized_on", false);
    // move_window_tool reads the maximised state from this property.
    setProperty("ismaximized_on", ismaximized_on);

    qcompleter_style = new QCompleter(this);
    qcompleter_style->setCompletionColumn(1);
    qcompleter_style->setCompletionMode(QCompleter::PopupCompletion);
    qcompleter_style->setFilterMode(Qt::MatchContains);
    qcompleter_style->setCaseSensitivity(Qt::CaseInsensitive);
    qcompleter_style->popup()->setIconSize(QSize(200, 18));
    ui->search->setCompleter(qcompleter_style);

    get_look_treeview(ui->tree);
    filter_tree = new QSortFilterProxyModel(this);
    filter_tree->setFilterCaseSensitivity(Qt::CaseInsensitive);
    filter_tree->setDynamicSortFilter(true);
    // A parent stays shown when a row below it matches, so a deep hit keeps its path.
    filter_tree->setRecursiveFilteringEnabled(true);
    ui->tree->setModel(filter_tree);

    connect(ui->search_clear, &QPushButton::clicked, this, &WidgetStructure::search_clear);
    connect(ui->expand_all, &QPushButton::clicked, this, &WidgetStructure::expand_all);
    connect(ui->collapse_all, &QPushButton::clicked, this, &WidgetStructure::collapse_all);
    connect(ui->none, &QPushButton::clicked, this, &WidgetStructure::none_selected);
    connect(ui->tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, &WidgetStructure::change_event);
    connect(ui->tree, &QTreeView::doubleClicked, this, &WidgetStructure::doubleclicks);
    connect(ui->tree, &QTreeView::collapsed, this, &WidgetStructure::save_before_search);
    connect(ui->tree, &QTreeView::expanded, this, &WidgetStructure::save_before_search);
    connect(ui->search, &QLineEdit::textChanged, this, &WidgetStructure::search_text_changed);
    // Valider needs no slot of its own: closing reports a pending change, which Annuler drops
    // first in structure_quit.
    connect(ui->choose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->quit, &QPushButton::clicked, this, &WidgetStructure::structure_quit);
}

WidgetStructure::~WidgetStructure() = default;

// The order matters: change_event records nothing while the window is hidden, so the current value
// is selected after show() to reach selected_index. change_made is cleared after that selection,
// which is not the user's.
void WidgetStructure::widget_structure_show(const QString& mode, QStandardItemModel* current_model,
                                            QStandardItemModel* current_combo_model, const QString& curennt_index)
{
    expanded_indexes.clear();
    selected_index = QPersistentModelIndex();
    current_mode = mode;
    if (mode == QLatin1String("layer")) {
        setWindowTitle(tr("Layers"));
        ui->none->setText(tr("Standard"));
    } else if (mode == QLatin1String("remp")) {
        setWindowTitle(tr("Style de surface"));
        ui->none->setText(tr("Aucun"));
    } else {
        return;
    }

    numero_actuel = curennt_index;
    // The view starts collapsed and without selection; the search stays.
    m_reporting_expansion = false;
    ui->tree->selectionModel()->clear();
    model_tree = current_model;
    filter_tree->setSourceModel(current_model);
    ui->tree->collapseAll();
    m_reporting_expansion = true;
    choose_button_manage();
    model_combo = current_combo_model;
    qcompleter_style->setModel(current_combo_model);
    // The models are already swapped here, so a null or empty tree replaces the previous one
    // although nothing is shown.
    if (!current_model || current_model->rowCount() == 0)
        return;

    // The name column follows the rows shown, expanded ones included.
    ui->tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    move_window_tool(tqe, this, true);
    if (ismaximized_on)
        showMaximized();
    else
        show();
    raise();
    activateWindow();

    const QString key = tectora_option_key(curennt_index);
    // These two keys are not looked up; they select the first row shown, which without a search is
    // the one none_selected picks.
    if (key == QLatin1String("-1") || key == QLatin1String("0")) {
        select_view_row(filter_tree->index(0, 0));
        ui->search->setFocus();
        change_made = false;
        return;
    }
    const QModelIndex found = find_number(QModelIndex(), curennt_index);
    // With no row for the number the window opens without a selection, and Valider stays disabled
    // until one is made.
    if (!found.isValid()) {
        ui->search->setFocus();
        return;
    }
    const QModelIndex view_index = filter_tree->mapFromSource(found);
    // The search text of an earlier opening still filters, so a row found in the source may have
    // no place in the view.
    if (view_index.isValid()) {
        if (current_model->columnCount() == 3 && view_index.parent().parent().isValid()) {
            // The outer level opens unreported. When the inner one is then reported,
            // save_expanded_indexes walks down from the root and records both, which it could not
            // do through a collapsed outer row.
            m_reporting_expansion = false;
            ui->tree->expand(view_index.parent().parent());
            m_reporting_expansion = true;
        }
        ui->tree->setCurrentIndex(view_index);
        if (view_index.parent().isValid())
            ui->tree->expand(view_index.parent());
        ui->tree->scrollTo(view_index, QAbstractItemView::PositionAtCenter);
    }
    ui->search->setFocus();
    change_made = false;
}

// Searches depth first, testing a row before its children, so the first match in tree order wins.
// Rows with an empty number are never matched themselves, but their children are still searched.
QModelIndex WidgetStructure::find_number(const QModelIndex& parent, const QString& number) const
{
    // Numbers with leading zeros ("012") are the same number.
    const QString key = tectora_option_key(number);
    for (int row = 0; row < model_tree->rowCount(parent); ++row) {
        const QModelIndex cell = model_tree->index(row, 1, parent);
        const QString text = cell.data().toString();
        if (!text.isEmpty() && tectora_option_key(text) == key)
            return cell.siblingAtColumn(0);
        const QModelIndex below = find_number(cell.siblingAtColumn(0), number);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

void WidgetStructure::select_view_row(const QModelIndex& view_index)
{
    if (!view_index.isValid())
        return;
    ui->tree->setCurrentIndex(view_index);
    ui->tree->scrollTo(view_index, QAbstractItemView::PositionAtCenter);
}

void WidgetStructure::choose_button_manage()
{
    ui->choose->setEnabled(ui->tree->selectionModel()->hasSelection());
}

void WidgetStructure::scroll_current()
{
    const QModelIndex current = ui->tree->currentIndex();
    if (current.isValid())
        ui->tree->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

// Runs on selection changes, whether made by the user or by code. The button follows the selection
// even while the window is hidden; the rest needs it visible.
void WidgetStructure::change_event()
{
    // A row the filter hides makes the view select a neighbour: no choice of the user's.
    if (m_filtering)
        return;
    choose_button_manage();
    if (!isVisible())
        return;
    change_made = true;
    // During a search selected_index keeps the row from before it, for
    // restore_current_after_search to fall back on.
    if (!ui->search->text().isEmpty() || search_clear_active)
        return;
    const QModelIndexList rows = ui->tree->selectionModel()->selectedRows(0);
    selected_index = rows.isEmpty() ? QPersistentModelIndex()
                                    : QPersistentModelIndex(filter_tree->mapToSource(rows.first()));
}

void WidgetStructure::search_text_changed(const QString& text)
{
    // A whole number searches the number column: "83" or " 83 " filters column 1, while "83a" or
    // an empty text filters column 0.
    static const QRegularExpression whole_number(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    const QModelIndexList before = ui->tree->selectionModel()->selectedRows(0);
    // Kept as a persistent source index, since view indexes change meaning once the filter moves.
    const QPersistentModelIndex chosen(before.isEmpty() ? QModelIndex() : filter_tree->mapToSource(before.first()));
    m_filtering = true;
    filter_tree->setFilterKeyColumn(whole_number.match(text).hasMatch() ? 1 : 0);
    // A text that is no valid expression matches nothing.
    filter_tree->setFilterRegularExpression(user_regex_filter(text, QRegularExpression::CaseInsensitiveOption));
    // The filter took the chosen row away: the row the view selected in its
    // place is not chosen, and Valider waits for the user's own choice.
    const QModelIndexList after = ui->tree->selectionModel()->selectedRows(0);
    if (!after.isEmpty() && filter_tree->mapToSource(after.first()) != QModelIndex(chosen))
        ui->tree->selectionModel()->clearSelection();
    m_filtering = false;
    // change_event was muted while filtering, so the button has to be brought up to date here.
    choose_button_manage();
    if (!text.isEmpty() && filter_tree->rowCount() > 0) {
        m_reporting_expansion = false;
        ui->tree->expandAll();
        m_reporting_expansion = true;
    }
    scroll_current();
}

// Slot for branches opened or closed in the view. It saves only what happens outside a search, so
// branches opened among search results do not replace the remembered state.
void WidgetStructure::save_before_search()
{
    if (!m_reporting_expansion || !isVisible() || !ui->search->text().isEmpty() || search_clear_active)
        return;
    save_expanded_indexes();
}

// Walks the view level by level and descends only into open rows, so an open row beneath a closed
// one is not remembered. Parents come before their children in the list.
void WidgetStructure::save_expanded_indexes()
{
    expanded_indexes.clear();
    QList<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < filter_tree->rowCount(parent); ++row) {
            const QModelIndex index = filter_tree->index(row, 0, parent);
            if (filter_tree->hasChildren(index) && ui->tree->isExpanded(index)) {
                expanded_indexes.append(QPersistentModelIndex(filter_tree->mapToSource(index)));
                pending.append(index);
            }
        }
    }
}

// Clearing the text runs search_text_changed at once, so both flags are set beforehand; otherwise
// the collapse that follows could overwrite the very state to be restored. Branches are reopened
// before the selection is scrolled to.
void WidgetStructure::search_clear()
{
    search_clear_active = true;
    m_reporting_expansion = false;
    ui->search->clear();
    ui->tree->collapseAll();
    restore_expanded_after_search();
    m_reporting_expansion = true;
    restore_current_after_search();
    search_clear_active = false;
    ui->search->setFocus();
}

void WidgetStructure::restore_expanded_after_search()
{
    for (const QPersistentModelIndex& index : qAsConst(expanded_indexes)) {
        // A persistent index turns invalid when its row has left the model; such a branch is
        // skipped.
        if (index.isValid())
            ui->tree->expand(filter_tree->mapFromSource(index));
    }
}

// A row still selected when the search ends wins and becomes the remembered one; without any, the
// row from before the search is selected again.
void WidgetStructure::restore_current_after_search()
{
    const QModelIndexList rows = ui->tree->selectionModel()->selectedRows(0);
    if (!rows.isEmpty()) {
        selected_index = QPersistentModelIndex(filter_tree->mapToSource(rows.first()));
        ui->tree->scrollTo(rows.first(), QAbstractItemView::PositionAtCenter);
        return;
    }
    if (selected_index.isValid())
        select_view_row(filter_tree->mapFromSource(selected_index));
}

// The search is cleared first, because row 0 of a filtered tree would be the first match and not
// the first row of the model.
void WidgetStructure::none_selected()
{
    search_clear();
    const QModelIndex first = filter_tree->index(0, 0);
    if (!first.isValid())
        return;
    select_view_row(first);
    // Set here as well, because no selectionChanged comes when the first row was already selected.
    selected_index = QPersistentModelIndex(filter_tree->mapToSource(first));
}

// Saves once, after the whole tree is open. The direct call skips the search test of
// save_before_search, so during a search the rows shown replace the remembered ones.
void WidgetStructure::expand_all()
{
    m_reporting_expansion = false;
    ui->tree->expandAll();
    m_reporting_expansion = true;
    save_expanded_indexes();
    scroll_current();
}

// Also forgets the selection, so a later search_clear has neither open branches nor an earlier row
// to restore. Closing afterwards reports nothing, as structure_save finds no selected row.
void WidgetStructure::collapse_all()
{
    m_reporting_expansion = false;
    ui->tree->collapseAll();
    m_reporting_expansion = true;
    selected_index = QPersistentModelIndex();
    save_expanded_indexes();
    ui->tree->selectionModel()->clear();
}

void WidgetStructure::doubleclicks(const QModelIndex& index)
{
    Q_UNUSED(index)
    const QModelIndex current = ui->tree->currentIndex();
    // A row that is enabled but not selectable cannot be chosen, so a double click on it leaves
    // the window open.
    if (!current.isValid() || current.flags() == Qt::ItemIsEnabled)
        return;
    close();
}

void WidgetStructure::structure_quit()
{
    // Must come before close(), since closeEvent reports whatever is still pending.
    change_made = false;
    close();
}

void WidgetStructure::structure_save()
{
    const QModelIndexList rows = ui->tree->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return;
    const QString name = rows.first().data().toString();
    const QString number = rows.first().siblingAtColumn(1).data().toString();
    // A row without a number is no value to report, for instance a parent that only groups others.
    if (number.isEmpty())
        return;
    if (current_mode == QLatin1String("layer"))
        emit layer_modif(number, name);
    else if (current_mode == QLatin1String("remp"))
        emit remp_modif(number, name);
}

void WidgetStructure::structure_save_setting()
{
    // Reads the stored settings first, so the other entries are written back along with the new
    // size.
    nlohmann::ordered_json datas = settings_read(structure_setting_file);
    window_size_store(datas, this, isMaximized());
    settings_save(structure_setting_file, datas);
}

void WidgetStructure::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    QWidget::keyPressEvent(event);
}

void WidgetStructure::closeEvent(QCloseEvent* event)
{
    structure_save_setting();
    if (change_made) {
        // Reset before the signals go out, so one change is reported once and the next opening
        // starts with none pending.
        change_made = false;
        structure_save();
    }
    QWidget::closeEvent(event);
}
