/*
 * Shows a QStandardItemModel as a tree and handles its selection, expansion, search and drag and
 * drop. The model feeds m_filter_1, which feeds m_filter_2, and the view sees only the latter, so
 * an index has to be brought to the right level with map_to_model or map_to_filter before it is
 * used. The remembered selection and expansion are kept as source-model indexes, so they still
 * name the same rows after the proxies are refiltered. Bulk expansion runs between expand_start
 * and expand_end, which mute the view and then do the header and selection work once. A drag is
 * judged and carried out by the same method, and the new rows leave it as clones through a signal.
 */
#include "catalog/widgets/hierarchy.h"

#include "catalog/background_free.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_message.h"
#include "foundation/tools_regex.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMetaMethod>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The format Qt's item models give to dragged rows by default; dragEnterEvent turns away a drag
// that lacks it.
const QString item_view_mime = QStringLiteral("application/x-qabstractitemmodeldatalist");
const QString selection_all_icon = QStringLiteral(":/Images/selection_all.png");
const QString selection_first_icon = QStringLiteral(":/Images/selection_1.png");

// Looks the strings up under the "Hierarchy" translation context, from the lambdas as well as from
// the methods.
struct HierarchyTr {
    Q_DECLARE_TR_FUNCTIONS(Hierarchy)
};

void log_view(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("hierarchy"), QStringLiteral("Hierarchy -- ") + where, text});
}

}  // namespace

// ---------------------------------------------------------------------------
// Hierarchy

Hierarchy::Hierarchy(QWidget* parent)
    : QTreeView(parent),
      m_bdd_type(bdd_type_xml),
      m_model(new QStandardItemModel(this)),
      m_filter_1(new SpecialFilterProxyModel(this)),
      m_filter_2(new TypeFilterProxyModel(m_filter_1, this))
{
    // get_parent returns this invisible root for top-level rows, so a caller reading the parent's
    // type or guid finds a value there too.
    m_model->invisibleRootItem()->setData(folder_code, user_data_type);
    m_model->invisibleRootItem()->setData(new_guid(), user_guid);

    // At rest, rows are judged by the type code stored under user_data_type, not by their
    // displayed text. search_clear compares the filter with this same column, role and pattern to
    // know whether a search is active.
    m_filter_1->setFilterKeyColumn(col_cat_value);
    m_filter_1->setFilterRole(user_data_type);
    m_filter_1->setSourceModel(m_model);
    m_filter_1->setFilterRegularExpression(rest_pattern());
    m_filter_2->setSourceModel(m_filter_1);
    // An empty pattern matches any text. search_clear puts the same one back when a search ends.
    m_filter_2->setFilterRegularExpression(case_insensitive(QString()));
    setModel(m_filter_2);
    setDefaultDropAction(Qt::CopyAction);
    get_look_treeview(this);

    // The header is adjusted after each expansion or collapse, which is why the bulk operations
    // block the view's signals while they run.
    connect(this, &QTreeView::expanded, this, &Hierarchy::header_manage);
    connect(this, &QTreeView::collapsed, this, &Hierarchy::header_manage);
    // A search shows every row found open, with the selection kept.
    connect(m_filter_1, &SpecialFilterProxyModel::refresh_about_to_reset, this, [this] {
        // The selection is saved as source indexes because proxy indexes do not survive a reset.
        m_refresh_selection.clear();
        for (const QModelIndex& index : get_qm_model_selection_list())
            m_refresh_selection.append(index);
    });
    connect(m_filter_1, &SpecialFilterProxyModel::refresh_reset, this, [this] {
        {
            // Muted so that the expansion cannot trigger header_manage, which is called once at
            // the end of this handler.
            const QSignalBlocker blocker(this);
            expandAll();
        }
        // No scrolling here, so a refresh does not move the view to the selection.
        select_list(m_refresh_selection, false);
        m_refresh_selection.clear();
        header_manage();
    });
}

// Hands a model owned by this view to background deletion instead of letting it be destroyed as a
// child object. A model with another parent is left alone. The filter is detached first, so that
// it no longer refers to a model that is being freed.
Hierarchy::~Hierarchy()
{
    QStandardItemModel* model = m_model;
    if (!model || model->parent() != this)
        return;
    m_model = nullptr;
    m_filter_1->setSourceModel(nullptr);
    delete_model_in_background(model);
}

// In debug mode the pattern is empty and matches any type code, so this filter hides no kind of
// row; otherwise pattern_filter decides.
QRegularExpression Hierarchy::rest_pattern() const
{
    return case_insensitive(debug ? QString() : pattern_filter);
}

// Replaces the displayed model and takes ownership of the new one. The two lists must hold live
// items or nulls: nulls and items of another model are skipped. A null model is logged and leaves
// the present tree untouched.
void Hierarchy::loading_model(QStandardItemModel* model, const QList<QStandardItem*>& expanded,
                              const QList<QStandardItem*>& selected)
{
    if (!model) {
        log_view(QStringLiteral("loading_model"), QStringLiteral("no model"));
        return;
    }
    // What was remembered named rows of the model being replaced.
    m_expanded_list.clear();
    m_selected_list.clear();

    QStandardItemModel* previous = m_model;
    m_model = model;
    // This parent is what the destructor and a later replacement test to decide whether the model
    // may be freed here.
    model->setParent(this);
    model->invisibleRootItem()->setData(new_guid(), user_guid);
    // The filter must move to the new model before the previous one is handed over for deletion
    // below.
    m_filter_1->setSourceModel(model);
    m_filter_1->setFilterRole(user_data_type);
    m_filter_1->setFilterRegularExpression(rest_pattern());
    // A big tree takes seconds to free: not on the application's thread.
    if (previous != model && previous && previous->parent() == this)
        delete_model_in_background(previous);

    // Items are turned into indexes only once their model is in place, since map_to_filter
    // recognises source indexes by comparing their model with m_model.
    for (QStandardItem* item : expanded) {
        if (item && item->model() == model)
            m_expanded_list.append(model->indexFromItem(item));
    }
    for (QStandardItem* item : selected) {
        if (item && item->model() == model)
            m_selected_list.append(model->indexFromItem(item));
    }

    // Both branches finish in expand_end, which selects m_selected_list, so the two lists must be
    // filled before this point. With nothing to reopen, the whole tree is opened.
    if (!m_expanded_list.isEmpty())
        expand_list(m_expanded_list);
    else
        expand_all();
    header_manage();
    if (!m_selected_list.isEmpty() && selectionModel())
        select_list(m_selected_list);
}

// Sets which columns are visible and how wide the value column is. The number column is hidden
// outside debug mode, and the widths are managed only while the description column is shown beside
// the value column.
void Hierarchy::header_manage()
{
    if (!debug)
        setColumnHidden(col_cat_number, true);
    setColumnHidden(col_cat_desc, !m_description_show);
    header()->setFixedHeight(24);
    if (!m_description_show)
        return;
    if (m_filter_2->rowCount() == 0) {
        // An empty tree still shows its whole title (a library's name).
        const int title = header()->sectionSizeHint(col_cat_value);
        if (columnWidth(col_cat_value) < title)
            setColumnWidth(col_cat_value, title);
        return;
    }
    // Keeps 50 pixels of the header free beside the value column. With a header 400 wide the limit
    // is 350: a column of 380 is cut to 350, one of 200 whose contents need 260 grows to 260, and
    // one of 200 whose contents need 120 stays at 200.
    const int limit = header()->width() - 50;
    if (columnWidth(col_cat_value) > limit) {
        setColumnWidth(col_cat_value, limit);
    } else {
        // The column grows with its contents but never shrinks on its own.
        const int previous = columnWidth(col_cat_value);
        resizeColumnToContents(col_cat_value);
        if (columnWidth(col_cat_value) < previous)
            setColumnWidth(col_cat_value, previous);
    }
    // Interactive mode lets the user drag the width and lets the setColumnWidth calls above take
    // effect; a stretching or contents-driven mode would override both.
    header()->setSectionResizeMode(col_cat_value, QHeaderView::Interactive);
}

// ---------------------------------------------------------------------------
// Mapping and access

QModelIndex Hierarchy::map_to_model(const QModelIndex& index) const
{
    // Accepts an index from the source model or from either proxy, so callers need not know which
    // level they hold. An index of any other model gives an invalid result.
    if (!index.isValid())
        return {};
    if (index.model() == m_model)
        return index;
    if (index.model() == m_filter_1)
        return m_filter_1->mapToSource(index);
    // Two steps are needed here, from the second filter to the first and then to the source;
    // mapToSource goes back only one level.
    if (index.model() == m_filter_2)
        return m_filter_1->mapToSource(m_filter_2->mapToSource(index));
    return {};
}

// Goes down to the source first, so it accepts the same three kinds of index as map_to_model. An
// invalid result for a valid row means that one of the filters hides it.
QModelIndex Hierarchy::map_to_filter(const QModelIndex& index) const
{
    const QModelIndex source = map_to_model(index);
    if (!source.isValid())
        return {};
    const QModelIndex first = m_filter_1->mapFromSource(source);
    if (!first.isValid())
        return {};
    return m_filter_2->mapFromSource(first);
}

// Returns null when the index is invalid or belongs to another model.
QStandardItem* Hierarchy::get_qs_by_qm(const QModelIndex& index) const
{
    const QModelIndex source = map_to_model(index);
    return source.isValid() ? m_model->itemFromIndex(source) : nullptr;
}

// QStandardItem::parent() is null for a top-level item; the invisible root is returned in that
// case, so that sibling cells can be reached the same way at any depth. Null is left for a null
// item or one that is in no model.
QStandardItem* Hierarchy::get_parent(const QStandardItem* item) const
{
    if (!item)
        return nullptr;
    if (QStandardItem* parent_item = item->parent())
        return parent_item;
    return item->model() ? item->model()->invisibleRootItem() : nullptr;
}

// Reduces the selected cells to one view index per row, in the value column. A row selected across
// three columns gives three indexes but is listed once.
QModelIndexList Hierarchy::get_qm_filter_selection_list() const
{
    QModelIndexList rows;
    if (!selectionModel())
        return rows;
    QSet<QModelIndex> seen;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected) {
        const QModelIndex first = index.sibling(index.row(), col_cat_value);
        if (first.isValid() && !seen.contains(first)) {
            seen.insert(first);
            rows.append(first);
        }
    }
    // Row number first, as callers expect; rows of the same number under
    // different parents follow the tree's order, not their memory addresses,
    // so a copy from several folders always fills its clipboard the same way.
    const auto path = [](QModelIndex index) {
        // Lists the row numbers from the top of the tree down. Rows at paths 0/2 and 1/2 share row
        // number 2, so their paths are compared and 0/2 comes first; a row at 3/1 comes before
        // both, because 1 is less than 2.
        QList<int> rows_from_top;
        for (; index.isValid(); index = index.parent())
            rows_from_top.prepend(index.row());
        return rows_from_top;
    };
    std::sort(rows.begin(), rows.end(), [&path](const QModelIndex& a, const QModelIndex& b) {
        if (a.row() != b.row())
            return a.row() < b.row();
        return path(a) < path(b);
    });
    return rows;
}

QList<QStandardItem*> Hierarchy::get_qs_selection_list() const
{
    QList<QStandardItem*> items;
    for (const QModelIndex& index : get_qm_filter_selection_list()) {
        if (QStandardItem* item = get_qs_by_qm(index))
            items.append(item);
    }
    return items;
}

// Keeps the rows and order of get_qm_filter_selection_list, but at source level, where the indexes
// can be stored across a filter change.
QModelIndexList Hierarchy::get_qm_model_selection_list() const
{
    QModelIndexList indexes;
    for (const QModelIndex& index : get_qm_filter_selection_list())
        indexes.append(map_to_model(index));
    return indexes;
}

// The row returned is the last in sorted order, not the selection model's current index: with rows
// 1 and 4 of a folder selected it is row 4, whichever was clicked last.
QModelIndex Hierarchy::get_current_qm_filter() const
{
    const QModelIndexList rows = get_qm_filter_selection_list();
    return rows.isEmpty() ? QModelIndex() : rows.last();
}

QStandardItem* Hierarchy::get_current_qs() const
{
    return get_qs_by_qm(get_current_qm_filter());
}

// Reads the source model, so top-level rows hidden by the filters are named too.
QStringList Hierarchy::get_root_children_name(bool upper) const
{
    QStringList names;
    const QStandardItem* root = m_model->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        if (const QStandardItem* item = root->child(row, col_cat_value))
            names.append(upper ? item->text().toUpper() : item->text());
    }
    return names;
}

// ---------------------------------------------------------------------------
// Selection

bool Hierarchy::select_list(const QModelIndexList& indexes, bool scrollto, bool expand)
{
    // The previous selection is cleared only once at least one row is known to be showable; a
    // false return therefore leaves the selection as it was.
    QItemSelectionModel* selection_model = selectionModel();
    if (!selection_model || indexes.isEmpty())
        return false;

    QItemSelection selection;
    QModelIndexList taken;
    QSet<QModelIndex> seen;
    {
        // Opening the ancestors would otherwise run header_manage for each of them.
        const QSignalBlocker blocker(this);
        for (const QModelIndex& index : indexes) {
            QModelIndex source = map_to_model(index);
            if (!source.isValid())
                continue;
            source = source.sibling(source.row(), col_cat_value);
            // An attribute row stands for its element.
            if (source.data(user_data_type).toString() == attribute_code)
                source = source.parent();
            const QModelIndex view = map_to_filter(source);
            // Skips rows hidden by a filter, and rows already taken: two attributes of the same
            // element both lead to that element, which is selected once.
            if (!view.isValid() || seen.contains(view))
                continue;
            seen.insert(view);
            // A row can only be scrolled to and seen when its whole chain of parents is open.
            for (QModelIndex ancestor = view.parent(); ancestor.isValid(); ancestor = ancestor.parent())
                QTreeView::expand(ancestor);
            const int last_column = m_filter_2->columnCount(view.parent()) - 1;
            // The range runs to the last column, so the whole row is highlighted; with 3 columns
            // it ends at column 2. The lower bound of 0 covers a column count of 0, which would
            // give -1.
            selection.select(view, view.sibling(view.row(), std::max(last_column, 0)));
            taken.append(view);
        }
    }
    if (taken.isEmpty())
        return false;

    if (scrollto) {
        scrollTo(taken.last(), QAbstractItemView::PositionAtCenter);
        horizontalScrollBar()->setValue(0);
    }
    {
        // Listeners rebuild once, on the signal sent below.
        const QSignalBlocker blocker(selection_model);
        selection_model->clearSelection();
        selection_model->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current index without altering the selection made just above.
        selection_model->setCurrentIndex(taken.last(), QItemSelectionModel::NoUpdate);
    }
    // The blocker kept the changes from the view and from other listeners, so one signal is sent
    // by hand. Both arguments carry the new selection, so a listener must ask the selection model
    // what is selected instead of relying on the second one as the rows removed.
    emit selection_model->selectionChanged(selection, selection);
    // Rows that lost their selection are not named in the signal, so the whole viewport is
    // repainted.
    viewport()->update();
    if (expand)
        expand_rows(taken);
    return true;
}

bool Hierarchy::select_list(const QList<QPersistentModelIndex>& indexes, bool scrollto, bool expand)
{
    QModelIndexList list;
    for (const QPersistentModelIndex& index : indexes)
        list.append(index);
    return select_list(list, scrollto, expand);
}

// Null items and items of another model are dropped before the conversion to indexes; if none
// remain, the selection is unchanged and the result is false.
bool Hierarchy::select_list(const QList<QStandardItem*>& items, bool scrollto, bool expand)
{
    QModelIndexList list;
    for (const QStandardItem* item : items) {
        if (item && item->model() == m_model)
            list.append(m_model->indexFromItem(item));
    }
    return select_list(list, scrollto, expand);
}

// Reduces a mixed selection to rows of a single type, that of the reference row. With a folder and
// two components selected and the current index on a component, the folder is deselected.
void Hierarchy::selection_manage()
{
    const QModelIndexList rows = get_qm_filter_selection_list();
    if (rows.size() < 2)
        return;
    // The current index can lie in another column, or on a row that has just been deselected, so
    // it is brought to the value column and replaced by the last selected row if it is not in the
    // list.
    QModelIndex reference = selectionModel()->currentIndex();
    reference = reference.sibling(reference.row(), col_cat_value);
    if (!rows.contains(reference))
        reference = rows.last();
    const QString code = reference.data(user_data_type).toString();

    QItemSelection removed;
    for (const QModelIndex& row : rows) {
        if (row.data(user_data_type).toString() == code)
            continue;
        const int last_column = m_filter_2->columnCount(row.parent()) - 1;
        removed.select(row, row.sibling(row.row(), std::max(last_column, 0)));
    }
    if (removed.isEmpty())
        return;
    {
        // The caller rebuilds from the selection left; no second round of signals.
        const QSignalBlocker blocker(selectionModel());
        selectionModel()->select(removed, QItemSelectionModel::Deselect);
    }
    viewport()->update();
}

// Visits the rows under parent from top to bottom, each one before its children, and only the
// direct children when recursive is false. It reads m_filter_2, so hidden rows are not visited.
// The row count is read once per level: a visitor may expand or collapse rows but must not add or
// remove any.
template <class Visit>
void Hierarchy::walk_view(const QModelIndex& parent, bool recursive, Visit visit) const
{
    const int rows = m_filter_2->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_filter_2->index(row, col_cat_value, parent);
        visit(index);
        if (recursive)
            walk_view(index, recursive, visit);
    }
}

// Reads the type from the value column of the row, whichever of its cells is passed.
QString Hierarchy::view_code(const QModelIndex& index) const
{
    return index.sibling(index.row(), col_cat_value).data(user_data_type).toString();
}

// Prefers a component anywhere in the visible tree over a material, even one met earlier. If a
// material comes first and a component sits inside it, the component is selected; the material is
// taken only when there is no component.
bool Hierarchy::select_first_formula()
{
    QModelIndex first_component;
    QModelIndex first_material;
    walk_view(QModelIndex(), true, [&](const QModelIndex& index) {
        const QString code = view_code(index);
        if (!first_component.isValid() && code == component_code)
            first_component = index;
        else if (!first_material.isValid() && code == material_code)
            first_material = index;
    });
    const QModelIndex target = first_component.isValid() ? first_component : first_material;
    if (!target.isValid())
        return false;
    return select_list(QModelIndexList{target});
}

// Remembers the present selection for expand_end, search_clear and select_after_search, which
// restore it through select_list.
void Hierarchy::save_qm_model_selection_list()
{
    m_selected_list.clear();
    for (const QModelIndex& index : get_qm_model_selection_list()) {
        if (index.isValid())
            m_selected_list.append(index);
    }
}

// ---------------------------------------------------------------------------
// Expansion

void Hierarchy::expand_start()
{
    // blockSignals is a plain flag, not a counter, so these pairs must not be nested: the inner
    // expand_end would unblock the view too early. An early return has to come before this call,
    // or the view would stay mute.
    blockSignals(true);
}

// Restores the remembered selection, not the one held when the operation began. If m_selected_list
// is empty, or its rows are all hidden, the live selection stays as it is.
void Hierarchy::expand_end()
{
    blockSignals(false);
    header_manage();
    select_list(m_selected_list);
}

void Hierarchy::expand_all()
{
    expand_start();
    expandAll();
    expand_end();
}

void Hierarchy::collapse_all()
{
    expand_start();
    collapseAll();
    expand_end();
}

// Without recursion only the top-level folders are opened. Materials are left as they are.
void Hierarchy::expand_all_folders(bool recursive)
{
    if (m_filter_2->rowCount() == 0)
        return;
    expand_start();
    walk_view(QModelIndex(), recursive, [this](const QModelIndex& index) {
        if (view_code(index) == folder_code)
            expand(index);
    });
    expand_end();
}

// Opens the selected rows themselves and then what lies under them. With folder_code only folders
// are opened below, so a material inside a selected folder keeps its state; with material_code
// both folders and materials are opened. Any other code is logged and refused.
void Hierarchy::expand_all_sub_items(bool recursive, const QString& code)
{
    if (code != folder_code && code != material_code) {
        log_view(QStringLiteral("expand_all_sub_items"), QStringLiteral("code refused : ") + code);
        return;
    }
    expand_start();
    for (const QModelIndex& row : get_qm_filter_selection_list()) {
        expand(row);
        walk_view(row, recursive, [this, &code](const QModelIndex& index) {
            const QString kind = view_code(index);
            if (kind == folder_code || (code == material_code && kind == material_code))
                expand(index);
        });
    }
    expand_end();
}

// Closes materials and leaves folders as they are, so the folder structure stays in view.
void Hierarchy::collapse_all_materials(bool recursive)
{
    expand_start();
    walk_view(QModelIndex(), recursive, [this](const QModelIndex& index) {
        if (view_code(index) == material_code && isExpanded(index))
            collapse(index);
    });
    expand_end();
}

// The mirror of expand_all_sub_items: here material_code closes only materials, and folder_code
// closes both kinds.
void Hierarchy::collapse_all_sub_items(bool recursive, const QString& code)
{
    if (code != folder_code && code != material_code) {
        log_view(QStringLiteral("collapse_all_sub_items"), QStringLiteral("code refused : ") + code);
        return;
    }
    expand_start();
    for (const QModelIndex& row : get_qm_filter_selection_list()) {
        // The selected row itself is opened, so that its folded contents can be seen; only the
        // rows below it are closed.
        expand(row);
        walk_view(row, recursive, [this, &code](const QModelIndex& index) {
            const QString kind = view_code(index);
            if (kind == material_code || (code == folder_code && kind == folder_code))
                collapse(index);
        });
    }
    expand_end();
}

void Hierarchy::expand_rows(const QModelIndexList& indexes)
{
    // A scoped blocker is used instead of expand_start and expand_end because select_list calls
    // this method and expand_end calls select_list. It also restores the earlier blocking state
    // rather than forcing signals back on.
    const QSignalBlocker blocker(this);
    // With a layout pending, each expand only records its row: the view is
    // laid out once afterwards instead of once per row.
    scheduleDelayedItemsLayout();
    for (const QModelIndex& index : indexes) {
        const QModelIndex view = map_to_filter(index);
        if (view.isValid())
            expand(view);
    }
}

// Accepts indexes from any of the three levels and skips those the filters hide. Rows that are
// already open stay open, and the remembered selection is restored at the end.
void Hierarchy::expand_list(const QModelIndexList& indexes)
{
    expand_start();
    scheduleDelayedItemsLayout();
    for (const QModelIndex& index : indexes) {
        const QModelIndex view = map_to_filter(index);
        if (view.isValid())
            expand(view);
    }
    expand_end();
}

void Hierarchy::expand_list(const QList<QPersistentModelIndex>& indexes)
{
    QModelIndexList list;
    for (const QPersistentModelIndex& index : indexes)
        list.append(index);
    expand_list(list);
}

void Hierarchy::expand_list(const QList<QStandardItem*>& items)
{
    QModelIndexList list;
    for (const QStandardItem* item : items) {
        if (item && item->model() == m_model)
            list.append(m_model->indexFromItem(item));
    }
    expand_list(list);
}

// Lists the open folders and materials as source indexes. An open row inside a closed parent is
// still listed, but rows hidden by the filters are not.
QModelIndexList Hierarchy::get_qm_model_expanded_list() const
{
    QModelIndexList indexes;
    walk_view(QModelIndex(), true, [&](const QModelIndex& index) {
        const QString code = view_code(index);
        if ((code == folder_code || code == material_code) && isExpanded(index))
            indexes.append(map_to_model(index));
    });
    return indexes;
}

// To be called while the rows to remember are still visible, hence before a search narrows the
// tree; search_clear reopens the rows from this list.
void Hierarchy::save_qm_model_expanded_list()
{
    m_expanded_list.clear();
    for (const QModelIndex& index : get_qm_model_expanded_list())
        m_expanded_list.append(index);
}

// ---------------------------------------------------------------------------
// Search

QRegularExpression Hierarchy::search_get_regex(const QString& text, int mode, bool case_sensitive)
{
    // Escaping makes typed signs literal. For the text a.b, mode 1 looks for exactly that value,
    // mode 2 for a value starting with it, mode 3 for one ending with it, and the default for one
    // containing it; the dot matches only a dot.
    const QString escaped = QRegularExpression::escape(text);
    QString pattern;
    switch (mode) {
    case 4:
        // The user's own pattern; an invalid one matches nothing.
        pattern = text;
        break;
    case 1:
        pattern = QLatin1Char('^') + escaped + QLatin1Char('$');
        break;
    case 2:
        pattern = QLatin1Char('^') + escaped;
        break;
    case 3:
        pattern = escaped + QLatin1Char('$');
        break;
    default:
        pattern = escaped;
        break;
    }
    const QRegularExpression::PatternOptions options =
        case_sensitive ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption;
    return mode == 4 ? user_regex(pattern, options) : QRegularExpression(pattern, options);
}

bool Hierarchy::search_text(const QString& text, int column, const QString& number, const QString& type_pattern,
                            int mode, bool case_sensitive)
{
    const QRegularExpression pattern = search_get_regex(text, mode, case_sensitive);
    // Each filter change resets the proxies: the view lets its open rows go at once.
    setUpdatesEnabled(false);
    // A search of numbers uses the text alone; the type pattern is then applied further down
    // through m_filter_2.
    if (column == col_cat_number) {
        // Conditions left from an earlier search would hide the numbers searched.
        m_filter_1->set_filter(col_cat_number, Qt::DisplayRole, pattern);
    } else {
        // Modes 0 to 3 are literal searches, so the raw text and mode are passed along with the
        // pattern. A pattern of the user's own, mode 4, has no such literal form.
        std::optional<QPair<QString, int>> literal;
        if (mode >= 0 && mode <= 3)
            literal = qMakePair(text, mode);
        m_filter_1->set_search(pattern, number, type_pattern, literal, shown_types(type_pattern));
        // Only the plain search gets a second try. The text a.*b is first looked for as written,
        // and is applied as a pattern only if that finds nothing and the pattern is valid.
        if (mode == 0 && m_filter_1->found_nothing()) {
            // The user may have typed a pattern of their own.
            const QRegularExpression typed = user_regex(text, pattern.patternOptions());
            if (typed.isValid())
                m_filter_1->set_filter(col_cat_value, Qt::DisplayRole, typed, number, type_pattern);
        }
    }
    // Already set with the search above, except for a search of numbers.
    const QRegularExpression type_filter = shown_types(type_pattern);
    // Compared first because setting the filter again would make the proxy judge its rows a second
    // time.
    if (m_filter_2->filterRegularExpression() != type_filter)
        m_filter_2->setFilterRegularExpression(type_filter);
    // Painting is turned back on before any message is shown, so the view is not frozen behind it.
    setUpdatesEnabled(true);

    const auto warn = [](const QString& text) {
        MessageOptions options;
        options.icone_avertissement = true;
        afficher_message(application_title, text, options);
    };
    // No top-level row means that nothing is shown, unless the pattern was given up as too costly,
    // which has its own message below. Both failures return with the filters still in place;
    // search_clear removes them.
    if (m_filter_2->rowCount() == 0 && !m_filter_1->pattern_too_costly()) {
        warn(HierarchyTr::tr("Aucun élément n'a été trouvé"));
        return false;
    }
    {
        const QSignalBlocker blocker(this);
        expandAll();
    }
    // Rows are judged as they are laid out: by now every one has been.
    if (m_filter_1->pattern_too_costly()) {
        warn(HierarchyTr::tr("Cette expression régulière demande trop de calculs : la recherche n'a pas été faite."));
        return false;
    }
    select_after_search();
    header_manage();
    return true;
}

void Hierarchy::search_prepare()
{
    m_filter_1->search_prepare();
}

// In debug mode the type pattern is ignored, so rows are not hidden because of their type.
QRegularExpression Hierarchy::shown_types(const QString& type_pattern)
{
    return case_insensitive(debug ? QString() : type_pattern);
}

// Keeps the remembered selection when at least one of its rows is still shown, and otherwise falls
// back to the first row. An empty tree selects nothing.
void Hierarchy::select_after_search()
{
    if (!select_list(m_selected_list) && m_filter_2->rowCount() > 0)
        select_list(QModelIndexList{m_filter_2->index(0, col_cat_value)});
}

// Returns true only if a search or another filter was active. Otherwise the first filter is not
// set again, the open rows are left alone and only the remembered selection is restored.
bool Hierarchy::search_clear()
{
    const QRegularExpression rest = rest_pattern();
    const bool changed = !m_filter_2->filterRegularExpression().pattern().isEmpty() ||
                         m_filter_1->active_custom_filter() || m_filter_1->filterKeyColumn() != col_cat_value ||
                         m_filter_1->filterRole() != user_data_type ||
                         m_filter_1->filterRegularExpression() != rest;
    setUpdatesEnabled(false);
    if (changed) {
        m_filter_1->set_filter(col_cat_value, user_data_type, rest);
    }
    m_filter_2->setFilterRegularExpression(case_insensitive(QString()));
    setUpdatesEnabled(true);

    if (!changed) {
        select_list(m_selected_list);
        return false;
    }
    {
        const QSignalBlocker blocker(this);
        scheduleDelayedItemsLayout();
        // Reopens the rows saved before the search. expand_list is not used, because its
        // expand_end would already select and adjust the header, and both are done below with the
        // fallback to the first row.
        for (const QPersistentModelIndex& index : qAsConst(m_expanded_list)) {
            const QModelIndex view = map_to_filter(index);
            if (view.isValid())
                expand(view);
        }
    }
    select_after_search();
    header_manage();
    return true;
}

// Searches the source model, so attributes hidden by the filters count too. Non-blank text under
// user_formule_ok on an attribute row is what marks an error, and the first one found ends the
// search.
bool Hierarchy::search_formula_with_error() const
{
    // An explicit list of items still to visit replaces recursion. The order of visits does not
    // matter, since the answer is only yes or no.
    QList<const QStandardItem*> pending{m_model->invisibleRootItem()};
    while (!pending.isEmpty()) {
        const QStandardItem* item = pending.takeLast();
        for (int row = 0; row < item->rowCount(); ++row) {
            const QStandardItem* cell = item->child(row, col_cat_value);
            if (!cell)
                continue;
            if (cell->type() == MyQstandardItem::AttributeType &&
                !cell->data(user_formule_ok).toString().trimmed().isEmpty())
                return true;
            if (cell->hasChildren())
                pending.append(cell);
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Menus

MyContextMenu* Hierarchy::expand_menu_creation(QWidget* parent)
{
    auto* menu = new MyContextMenu(QString(), QIcon(), false, QString(), QString(), parent);
    // The menu belongs to another widget and may outlive this view, so each action checks the
    // guarded pointer before using it.
    const QPointer<Hierarchy> view(this);
    const QIcon catalog = get_icon(catalog_icon);
    menu->add_title(HierarchyTr::tr("Catalogue"));
    menu->add_action(catalog, HierarchyTr::tr("Tous le catalogue"), [view] {
        if (view)
            view->expand_all();
    });
    menu->add_action(catalog, HierarchyTr::tr("Tous le catalogue (Dossiers)"), [view] {
        if (view)
            view->expand_all_folders(true);
    });
    menu->add_action(catalog, HierarchyTr::tr("Tous le catalogue (Dossiers du 1er niveau)"), [view] {
        if (view)
            view->expand_all_folders(false);
    });

    // The first selected row, the one with the lowest row number, decides which entries appear: a
    // material gets one selection entry, a folder three, and any other type none.
    const QModelIndexList rows = get_qm_filter_selection_list();
    const QString code = rows.isEmpty() ? QString() : view_code(rows.first());
    if (code == folder_code || code == material_code) {
        menu->add_title(HierarchyTr::tr("Sélection"));
        menu->add_action(get_icon(selection_all_icon), HierarchyTr::tr("Sélection"), [view] {
            if (view)
                view->expand_all_sub_items(true, material_code);
        });
    }
    if (code == folder_code) {
        menu->add_action(get_icon(selection_all_icon), HierarchyTr::tr("Sélection (Dossiers)"), [view] {
            if (view)
                view->expand_all_sub_items(true, folder_code);
        });
        menu->add_title(HierarchyTr::tr("Sélection (1er niveau)"));
        // Without recursion, this opens the selected rows and the folders and materials directly
        // under them, and goes no deeper.
        menu->add_action(get_icon(selection_first_icon), HierarchyTr::tr("Sélection (1er niveau)"), [view] {
            if (view)
                view->expand_all_sub_items(false, material_code);
        });
    }
    return menu;
}

MyContextMenu* Hierarchy::collapse_menu_creation(QWidget* parent)
{
    auto* menu = new MyContextMenu(QString(), QIcon(), false, QString(), QString(), parent);
    const QPointer<Hierarchy> view(this);
    const QIcon catalog = get_icon(catalog_icon);
    menu->add_title(HierarchyTr::tr("Catalogue"));
    menu->add_action(catalog, HierarchyTr::tr("Tous le catalogue"), [view] {
        if (view)
            view->collapse_all();
    });
    menu->add_action(catalog, HierarchyTr::tr("Tous le catalogue (Ouvrages)"), [view] {
        if (view)
            view->collapse_all_materials(true);
    });

    // The entries offered depend on the current index, while the actions themselves work on the
    // selected rows.
    const QModelIndex current = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    const QString code = current.isValid() ? view_code(current) : QString();
    if (code == folder_code || code == material_code) {
        menu->add_title(HierarchyTr::tr("Sélection"));
        // folder_code is the wider choice when collapsing, as it closes folders and materials;
        // when expanding, the wider one is material_code.
        menu->add_action(get_icon(selection_all_icon), HierarchyTr::tr("Sélection"), [view] {
            if (view)
                view->collapse_all_sub_items(true, folder_code);
        });
    }
    if (code == folder_code) {
        menu->add_action(get_icon(selection_all_icon), HierarchyTr::tr("Sélection (Ouvrages)"), [view] {
            if (view)
                view->collapse_all_sub_items(true, material_code);
        });
    }
    return menu;
}

// ---------------------------------------------------------------------------
// Drag and drop

std::optional<DragObject> Hierarchy::get_drag_datas() const
{
    // Gathers, for each selected folder, material or component, its value, description and number
    // cells in that order. A row without both side cells of the expected type is left out, and no
    // value is returned if no row qualifies.
    DragObject drag;
    for (QStandardItem* item : get_qs_selection_list()) {
        const int kind = item->type();
        if (kind != MyQstandardItem::FolderType && kind != MyQstandardItem::MaterialType &&
            kind != MyQstandardItem::ComponentType)
            continue;
        QStandardItem* parent_item = get_parent(item);
        QStandardItem* description = parent_item->child(item->row(), col_cat_desc);
        QStandardItem* number = parent_item->child(item->row(), col_cat_number);
        if (!description || description->type() != MyQstandardItem::InfoType || !number ||
            number->type() != MyQstandardItem::InfoType)
            continue;
        // The first accepted row gives the type by which drag_and_drop judges the whole drag.
        if (drag.qs_list.isEmpty())
            drag.ele_type = item->data(user_data_type).toString();
        drag.qs_list.append({item, description, number});
    }
    if (drag.qs_list.isEmpty())
        return std::nullopt;
    return drag;
}

bool Hierarchy::drag_and_drop(const Hierarchy* source, const QModelIndex& target, DropPlace position,
                              bool has_urls, bool add)
{
    // With add false this only answers whether the drop is possible; with add true it passes the
    // same tests and then performs it. The feedback during the move and the final drop therefore
    // follow the same rules.
    if (has_urls)
        return false;
    const bool on_item = target.isValid();
    // Only two places are accepted, on a row or on empty space. A pointer in the top or bottom
    // margin of a row counts as above or below it and is refused.
    if ((on_item && position != drop_on_item) || (!on_item && position != drop_on_viewport))
        return false;
    // The source is null when the drag does not come from a Hierarchy, as the event handlers
    // obtain it with qobject_cast. It may be a different Hierarchy from this one.
    if (!source)
        return false;
    const std::optional<DragObject> drag = source->get_drag_datas();
    if (!drag)
        return false;

    QStandardItem* root = m_model->invisibleRootItem();
    MyQstandardItem* target_item = nullptr;
    if (!on_item) {
        // Empty space takes only folders, and only when the view shows the bdd_type_xml kind.
        if (m_bdd_type != bdd_type_xml || drag->ele_type != folder_code)
            return false;
    } else {
        target_item = dynamic_cast<MyQstandardItem*>(get_qs_by_qm(target.sibling(target.row(), col_cat_value)));
        if (!target_item)
            return false;
        const QString code = target_item->element_code();
        const bool catalog = m_bdd_type == bdd_type_xml;
        // A folder is a valid target only in the bdd_type_xml kind; materials and components can
        // be targets in the others too. The target must also agree to receive the dragged type.
        const bool target_ok = code == material_code || code == component_code || (catalog && code == folder_code);
        if (!target_ok || !target_item->is_possible_to_add(drag->ele_type))
            return false;
    }
    if (!add)
        return true;

    // The default place is the end of the top level. A target of the same type receives the rows
    // beside it: dropped on row 2 of a parent, they start at row 3. If that target is itself
    // top-level, the default stands. A target of another type receives them inside, at its own
    // insertion index.
    QStandardItem* parent_item = root;
    int row = root->rowCount();
    if (target_item) {
        if (target_item->element_code() == drag->ele_type) {
            QStandardItem* siblings = get_parent(target_item);
            if (siblings != root) {
                parent_item = siblings;
                row = target_item->row() + 1;
            }
        } else {
            parent_item = target_item;
            row = target_item->get_insertion_index();
        }
    }

    // The connected slot takes over the clones. With no slot connected nobody would free them, so
    // they are deleted here after each signal.
    const bool received = isSignalConnected(QMetaMethod::fromSignal(&Hierarchy::drop_finised));
    // Each row is sent with the same insertion number, so the last goes first. Inserting A, B and
    // C at row 5 puts C at 5, then B at 5, then A at 5, which leaves A, B, C at rows 5, 6 and 7.
    for (int index = drag->qs_list.size() - 1; index >= 0; --index) {
        const QList<QStandardItem*>& cells = drag->qs_list.at(index);
        QList<QStandardItem*> clones;
        // The source cells stay where they are and only copies travel. The cast relies on the type
        // checks made in get_drag_datas.
        for (QStandardItem* cell : cells)
            clones.append(static_cast<MyQstandardItem*>(cell)->clone_creation(true));
        // Children hang under the value cell, so only the first cell of the row has its subtree
        // copied.
        MyQstandardItem::clone_children(cells.first(), clones.first(), true, false);
        emit drop_finised(parent_item, clones, row, -1, true, false, false, true);
        if (!received)
            qDeleteAll(clones);
    }

    // The invisible root has no index of its own to expand; any other parent is opened to show
    // what it received.
    if (parent_item != root)
        QTreeView::expand(map_to_filter(m_model->indexFromItem(parent_item)));
    header_manage();
    return true;
}

Hierarchy::DropPlace Hierarchy::drop_position(const QPoint& pos, const QModelIndex& index) const
{
    if (!index.isValid())
        return drop_on_viewport;
    // Qt's own margins, so that the indicator shown and the decision agree.
    const QRect rect = visualRect(index);
    // The margin grows with the row height but stays between 2 and 12 pixels. A row 22 high gives
    // 4, so its top 4 and bottom 4 pixels count as above and below; a row 100 high would give 18
    // and is held to 12.
    const int margin = qBound(2, qRound(qreal(rect.height()) / 5.5), 12);
    if (pos.y() - rect.top() < margin)
        return drop_above;
    if (rect.bottom() - pos.y() < margin)
        return drop_below;
    if (rect.contains(pos, true))
        return drop_on_item;
    return drop_on_viewport;
}

void Hierarchy::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(item_view_mime)) {
        event->ignore();
        return;
    }
    // The base accepts only what the model says it can take. The state and the acceptance are
    // therefore set here, and the actual target is judged at each move.
    QTreeView::dragEnterEvent(event);
    setState(DraggingState);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void Hierarchy::dragMoveEvent(QDragMoveEvent* event)
{
    // The base view scrolls, opens folders after the delay and draws the indicator.
    QTreeView::dragMoveEvent(event);
    // Judged after the base handler so that this decision replaces the base's own acceptance or
    // refusal.
    const QModelIndex index = indexAt(event->pos());
    const bool accepted = drag_and_drop(qobject_cast<const Hierarchy*>(event->source()), index,
                                        drop_position(event->pos(), index), event->mimeData()->hasUrls(), false);
    if (accepted) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void Hierarchy::dropEvent(QDropEvent* event)
{
    // The target is worked out again from the drop point, with the same tests as during the move,
    // and this time the rows are sent.
    const QModelIndex index = indexAt(event->pos());
    const bool accepted = drag_and_drop(qobject_cast<const Hierarchy*>(event->source()), index,
                                        drop_position(event->pos(), index), event->mimeData()->hasUrls(), true);
    if (accepted) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
    // The base drop would insert the rows itself: only its drag state is ended here.
    end_drag();
}

// Does the closing work that the base drop handler would have done: it stops the scrolling, leaves
// the dragging state and repaints to erase the drop indicator.
void Hierarchy::end_drag()
{
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

void Hierarchy::startDrag(Qt::DropActions)
{
    // A move would make the source view remove the dragged rows.
    QTreeView::startDrag(Qt::CopyAction);
}

