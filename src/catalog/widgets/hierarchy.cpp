#include "catalog/widgets/hierarchy.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_message.h"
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

const QString item_view_mime = QStringLiteral("application/x-qabstractitemmodeldatalist");
const QString selection_all_icon = QStringLiteral(":/Images/selection_all.png");
const QString selection_first_icon = QStringLiteral(":/Images/selection_1.png");

struct HierarchyTr {
    Q_DECLARE_TR_FUNCTIONS(Hierarchy)
};

void log_view(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("hierarchy"), QStringLiteral("Hierarchy -- ") + where, text});
}

// The text with each character case-folded on its own, as a comparison
// that ignores case folds them: the length stays the same.
QString folded_text(const QString& text)
{
    QString folded = text;
    ushort* at = reinterpret_cast<ushort*>(folded.data());
    const ushort* end = at + folded.size();
    for (; at < end; ++at) {
        if (QChar::isHighSurrogate(*at) && at + 1 < end && QChar::isLowSurrogate(at[1])) {
            const uint folded_code = QChar::toCaseFolded(QChar::surrogateToUcs4(at[0], at[1]));
            if (QChar::requiresSurrogates(folded_code)) {
                at[0] = QChar::highSurrogate(folded_code);
                at[1] = QChar::lowSurrogate(folded_code);
            }
            ++at;
        } else {
            *at = QChar::toCaseFolded(*at);
        }
    }
    return folded;
}

QRegularExpression case_insensitive(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

// ---------------------------------------------------------------------------
// SpecialFilterProxyModel

SpecialFilterProxyModel::SpecialFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void SpecialFilterProxyModel::set_custom_filter(const QString& number, const QString& type_pattern)
{
    precomputed_off();
    m_search_number = number;
    m_search_type = type_pattern;
    m_type_regex = case_insensitive(type_pattern);
    invalidateFilter();
}

void SpecialFilterProxyModel::clear_custom_filter()
{
    set_custom_filter(QString(), QString());
}

bool SpecialFilterProxyModel::active_custom_filter() const
{
    return !m_search_number.isEmpty() || !m_search_type.isEmpty();
}

void SpecialFilterProxyModel::set_search(const QRegularExpression& pattern, const QString& number,
                                         const QString& type_pattern, const std::optional<QPair<QString, int>>& literal,
                                         const QRegularExpression& shown_types)
{
    m_search_number = number;
    m_search_type = type_pattern;
    m_type_regex = case_insensitive(type_pattern);
    m_shown_types = shown_types;
    m_literal_pattern = literal ? pattern : QRegularExpression();
    m_literal_text = literal ? literal->first : QString();
    m_literal_folded = folded_text(m_literal_text);
    m_literal_mode = literal ? literal->second : -1;
    const bool walk = literal && qobject_cast<const QStandardItemModel*>(sourceModel());
    if (!walk) {
        set_filter(col_cat_value, Qt::DisplayRole, pattern, number, type_pattern);
        return;
    }
    const QString conditions = number + QLatin1Char('\n') + type_pattern + QLatin1Char('\n')
                               + QString::number(int(pattern.patternOptions())) + QLatin1Char('\n')
                               + shown_types.pattern();
    bool narrow = m_precomputed && !m_dirty && conditions == m_matched_conditions && m_literal_mode == m_matched_mode
                  && filterKeyColumn() == col_cat_value && filterRole() == Qt::DisplayRole;
    if (narrow) {
        switch (m_literal_mode) {
        case 0:
            narrow = m_literal_text.contains(m_matched_text, Qt::CaseSensitive);
            break;
        case 2:
            narrow = m_literal_text.startsWith(m_matched_text, Qt::CaseSensitive);
            break;
        case 3:
            narrow = m_literal_text.endsWith(m_matched_text, Qt::CaseSensitive);
            break;
        default:
            narrow = false;
            break;
        }
    }
    m_precomputed = true;
    m_refresh_pending = false;
    m_matched_text = m_literal_text;
    m_matched_mode = m_literal_mode;
    m_matched_conditions = conditions;
    compute_visible(narrow);
    drop_maps();
    // The rows found already hold their ancestors: the proxy need not look
    // below the rows it hides.
    if (isRecursiveFilteringEnabled())
        setRecursiveFilteringEnabled(false);
    if (filterKeyColumn() != col_cat_value)
        setFilterKeyColumn(col_cat_value);
    if (filterRole() != Qt::DisplayRole)
        setFilterRole(Qt::DisplayRole);
    setFilterRegularExpression(pattern);
}

void SpecialFilterProxyModel::set_filter(int column, int role, const QRegularExpression& pattern,
                                         const QString& number, const QString& type_pattern)
{
    // Each setting below filters again what is mapped, and a recursive
    // filter looks through the whole tree below every row it rejects: with
    // nothing mapped and the recursion off until the last step, only that
    // step filters, once, with everything in place.
    drop_maps();
    precomputed_off(false);
    if (isRecursiveFilteringEnabled())
        setRecursiveFilteringEnabled(false);
    m_search_number = number;
    m_search_type = type_pattern;
    m_type_regex = case_insensitive(type_pattern);
    setFilterKeyColumn(column);
    setFilterRole(role);
    setFilterRegularExpression(pattern);
    setRecursiveFilteringEnabled(true);
}

void SpecialFilterProxyModel::drop_maps()
{
    // Filtered again, every row mapped so far would cost a notice per range
    // that changes, and the views would move every index they keep (each
    // open row of a tree): a reset lets them all go at once.
    beginResetModel();
    endResetModel();
}

void SpecialFilterProxyModel::precomputed_off(bool recursion_on)
{
    if (!m_precomputed)
        return;
    // Turned back on while the rows found still answer: that pass changes no
    // row and costs a lookup per row instead of a text comparison.
    if (recursion_on && !isRecursiveFilteringEnabled())
        setRecursiveFilteringEnabled(true);
    m_precomputed = false;
    m_refresh_pending = false;
    m_shown = std::vector<char>();
    m_shown_child = std::vector<char>();
    m_matched = std::vector<int>();
    m_shown_types = QRegularExpression();
    m_dirty = true;
}

void SpecialFilterProxyModel::setSourceModel(QAbstractItemModel* source)
{
    for (QMetaObject::Connection& connection : m_source_connections)
        disconnect(connection);
    // Connected before the proxy's own handlers, so the rows found are
    // marked stale before the proxy asks about a changed row.
    if (source) {
        m_source_connections[0] =
            connect(source, &QAbstractItemModel::dataChanged, this, &SpecialFilterProxyModel::source_changed);
        m_source_connections[1] = connect(source, &QAbstractItemModel::rowsInserted, this,
                                          &SpecialFilterProxyModel::source_changed);
        m_source_connections[2] = connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                          &SpecialFilterProxyModel::source_changed);
        m_source_connections[3] = connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this,
                                          &SpecialFilterProxyModel::source_changed);
        m_source_connections[4] = connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                                          &SpecialFilterProxyModel::source_changed);
        m_source_connections[5] = connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this,
                                          &SpecialFilterProxyModel::source_changed);
    }
    precomputed_off();
    m_index_dirty = true;
    m_refresh_pending = false;
    m_entries = std::vector<Entry>();
    m_parent_entries.clear();
    m_last_known = false;
    QSortFilterProxyModel::setSourceModel(source);
}

void SpecialFilterProxyModel::source_changed()
{
    m_last_known = false;
    m_index_dirty = true;
    if (!m_precomputed)
        return;
    m_dirty = true;
    if (m_refresh_pending)
        return;
    m_refresh_pending = true;
    // The rows that show children before the change: a row found childless
    // was never mapped below, and the proxy would not notice children it gets.
    m_had_children.clear();
    for (size_t at = 0; at < m_shown_child.size() && at < m_entries.size(); ++at) {
        if (m_shown_child[at])
            m_had_children.insert(m_entries[at].cell);
    }
    // The proxy checks a changed row but not its ancestors: filter again once
    // the change is over, from a fresh walk.
    QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

void SpecialFilterProxyModel::refresh()
{
    if (!m_refresh_pending)
        return;
    m_refresh_pending = false;
    if (!m_precomputed)
        return;
    if (m_dirty)
        compute_visible(false);
    bool gained = false;
    for (size_t at = 0; at < m_entries.size() && !gained; ++at)
        gained = m_shown_child[at] && !m_had_children.contains(m_entries[at].cell);
    m_had_children.clear();
    if (!gained) {
        invalidateFilter();
        return;
    }
    emit refresh_about_to_reset();
    drop_maps();
    emit refresh_reset();
}

void SpecialFilterProxyModel::search_prepare()
{
    if (m_index_dirty)
        build_index();
}

void SpecialFilterProxyModel::build_index() const
{
    m_entries.clear();
    m_parent_entries.clear();
    m_type_codes.clear();
    m_texts.clear();
    m_folded.clear();
    m_root_count = 0;
    m_index_dirty = false;
    const auto* model = qobject_cast<const QStandardItemModel*>(sourceModel());
    if (!model)
        return;
    QHash<QString, int> type_ids;
    const auto type_id = [&](const QString& code) {
        auto found = type_ids.constFind(code);
        if (found == type_ids.constEnd()) {
            found = type_ids.insert(code, m_type_codes.size());
            m_type_codes.append(code);
        }
        return found.value();
    };
    // Appends the rows of one parent together; their own children follow
    // later, when the walk over the entries reaches them.
    const auto append_children = [&](const QStandardItem* parent, int parent_entry) {
        const int rows = parent->rowCount();
        const int parent_code = type_id(parent->data(user_data_type).toString());
        for (int row = 0; row < rows; ++row) {
            Entry entry;
            entry.parent = parent_entry;
            entry.cell = parent->child(row, col_cat_value);
            if (entry.cell) {
                const QVariant key = entry.cell->data(Qt::DisplayRole);
                if (key.userType() == QMetaType::QString) {
                    entry.is_text = true;
                    const QString text = key.toString();
                    entry.text_at = m_texts.size();
                    entry.text_size = text.size();
                    m_texts.append(text);
                }
                const QString code = entry.cell->data(user_data_type).toString();
                entry.type = type_id(code);
                entry.condition_type = code == attribute_code ? parent_code : entry.type;
                if (const QStandardItem* number = parent->child(row, col_cat_number))
                    entry.number = number->text();
            }
            m_entries.push_back(std::move(entry));
        }
        return rows;
    };
    // Counted first: growing the index as it fills would copy it over and over.
    size_t rows = 0;
    std::vector<const QStandardItem*> pending{model->invisibleRootItem()};
    while (!pending.empty()) {
        const QStandardItem* parent = pending.back();
        pending.pop_back();
        const int count = parent->rowCount();
        rows += size_t(count);
        for (int row = 0; row < count; ++row) {
            const QStandardItem* cell = parent->child(row, col_cat_value);
            if (cell && cell->hasChildren())
                pending.push_back(cell);
        }
    }
    m_entries.reserve(rows);
    m_root_count = append_children(model->invisibleRootItem(), -1);
    for (size_t at = 0; at < m_entries.size(); ++at) {
        const QStandardItem* cell = m_entries[at].cell;
        if (!cell || !cell->hasChildren())
            continue;
        const int first = int(m_entries.size());
        const int count = append_children(cell, int(at));
        m_entries[at].first_child = first;
        m_entries[at].child_count = count;
        m_parent_entries.insert(cell, int(at));
    }
    m_folded = folded_text(m_texts);
}

std::vector<char> SpecialFilterProxyModel::types_matching(const QRegularExpression& regex) const
{
    std::vector<char> matching(size_t(m_type_codes.size()), 1);
    if (regex.pattern().isEmpty())
        return matching;
    for (int type = 0; type < m_type_codes.size(); ++type)
        matching[size_t(type)] = regex.match(m_type_codes.at(type)).hasMatch();
    return matching;
}

bool SpecialFilterProxyModel::entry_matches(const Entry& entry, const std::vector<char>& type_ok) const
{
    if (!entry.is_text)
        return false;
    const bool fold = m_literal_pattern.patternOptions() & QRegularExpression::CaseInsensitiveOption;
    const QStringView key((fold ? m_folded : m_texts).constData() + entry.text_at, entry.text_size);
    const QStringView text(fold ? m_literal_folded : m_literal_text);
    bool found = false;
    switch (m_literal_mode) {
    case 1:
        found = key == text;
        break;
    case 2:
        found = key.startsWith(text);
        break;
    case 3:
        found = key.endsWith(text);
        break;
    default:
        found = key.contains(text);
        break;
    }
    if (!found)
        return false;
    if (!m_search_type.isEmpty() && (entry.condition_type < 0 || !type_ok[size_t(entry.condition_type)]))
        return false;
    return m_search_number.isEmpty() || entry.number == m_search_number;
}

void SpecialFilterProxyModel::compute_visible(bool narrow) const
{
    if (m_index_dirty) {
        build_index();
        narrow = false;
    }
    const std::vector<char> type_ok = types_matching(m_type_regex);
    std::vector<int> matched;
    if (narrow) {
        // Only the text changed, and the rows did not: the previous matches
        // are compared again, nothing else.
        for (const int at : m_matched) {
            if (entry_matches(m_entries[size_t(at)], type_ok))
                matched.push_back(at);
        }
    } else {
        for (size_t at = 0; at < m_entries.size(); ++at) {
            if (entry_matches(m_entries[at], type_ok))
                matched.push_back(int(at));
        }
    }
    const size_t count = m_entries.size();
    m_shown.assign(count, 0);
    const std::vector<char> shown_ok = types_matching(m_shown_types);
    const auto shown_type = [&](int at) {
        const int type = m_entries[size_t(at)].type;
        return type >= 0 && shown_ok[size_t(type)];
    };
    // Marks a row and its ancestors, up to the first one marked already.
    const auto mark = [this](std::vector<char>& flags, int at) {
        for (; at >= 0 && !flags[size_t(at)]; at = m_entries[size_t(at)].parent)
            flags[size_t(at)] = 1;
    };
    for (int at : matched) {
        // A childless row of a type the proxy above hides stands for its parent.
        if (m_entries[size_t(at)].child_count == 0 && !shown_type(at))
            at = m_entries[size_t(at)].parent;
        mark(m_shown, at);
    }
    m_shown_child.assign(count, 0);
    for (size_t at = 0; at < count; ++at) {
        if (m_shown[at] && m_entries[at].parent >= 0)
            m_shown_child[size_t(m_entries[at].parent)] = 1;
    }
    // What a recursive filter of the shown types would keep of these rows:
    // when nothing, the proxy above need not test them.
    std::vector<char> kept(count, 0);
    size_t shown_count = 0;
    size_t kept_count = 0;
    for (size_t at = 0; at < count; ++at) {
        if (!m_shown[at])
            continue;
        ++shown_count;
        if (shown_type(int(at)))
            mark(kept, int(at));
    }
    for (const char flag : kept)
        kept_count += flag ? 1 : 0;
    m_types_applied = kept_count == shown_count;
    m_matched = std::move(matched);
    m_dirty = false;
    m_last_known = false;
}

int SpecialFilterProxyModel::entry_of(const QModelIndex& source) const
{
    if (!source.isValid())
        return -1;
    children_of(source.parent());
    return source.row() < m_last_count ? m_last_first + source.row() : -1;
}

void SpecialFilterProxyModel::children_of(const QModelIndex& source_parent) const
{
    if (m_last_known && m_last_parent == source_parent)
        return;
    m_last_known = true;
    m_last_parent = source_parent;
    m_last_first = 0;
    m_last_count = m_root_count;
    if (source_parent.isValid()) {
        const auto* model = static_cast<const QStandardItemModel*>(sourceModel());
        const int at = m_parent_entries.value(model->itemFromIndex(source_parent), -1);
        m_last_first = at < 0 ? 0 : m_entries[size_t(at)].first_child;
        m_last_count = at < 0 ? 0 : m_entries[size_t(at)].child_count;
    }
}

bool SpecialFilterProxyModel::answers_from_index() const
{
    if (!m_precomputed || filterRegularExpression() != m_literal_pattern)
        return false;
    if (m_dirty)
        compute_visible(false);
    return true;
}

bool SpecialFilterProxyModel::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid() || parent.model() != this || !answers_from_index())
        return QSortFilterProxyModel::hasChildren(parent);
    // Asked of every row a tree lays out: answered without mapping the
    // children of the rows that have none shown.
    const int at = entry_of(mapToSource(parent));
    return at >= 0 && m_shown_child[size_t(at)];
}

Qt::ItemFlags SpecialFilterProxyModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QSortFilterProxyModel::flags(index);
    if (index.isValid() && index.model() == this && answers_from_index()) {
        // A tree expanding everything neither opens nor remembers such a row.
        const int at = entry_of(mapToSource(index));
        if (at < 0 || !m_shown_child[size_t(at)])
            flags |= Qt::ItemNeverHasChildren;
    }
    return flags;
}

bool SpecialFilterProxyModel::types_applied(const QRegularExpression& shown_types) const
{
    return m_precomputed && !m_dirty && m_types_applied && shown_types == m_shown_types
           && filterRegularExpression() == m_literal_pattern;
}

bool SpecialFilterProxyModel::key_matches(const QString& key, const QRegularExpression& pattern) const
{
    if (m_literal_mode < 0 || pattern != m_literal_pattern)
        return pattern.match(key).hasMatch();
    const Qt::CaseSensitivity cs = pattern.patternOptions() & QRegularExpression::CaseInsensitiveOption
                                       ? Qt::CaseInsensitive
                                       : Qt::CaseSensitive;
    switch (m_literal_mode) {
    case 1:
        return key.compare(m_literal_text, cs) == 0;
    case 2:
        return key.startsWith(m_literal_text, cs);
    case 3:
        return key.endsWith(m_literal_text, cs);
    default:
        return key.contains(m_literal_text, cs);
    }
}

bool SpecialFilterProxyModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    const QRegularExpression pattern = filterRegularExpression();
    if (pattern.pattern().isEmpty())
        return true;
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    if (m_precomputed && pattern == m_literal_pattern) {
        if (m_dirty)
            compute_visible(false);
        children_of(source_parent);
        return source_row >= 0 && source_row < m_last_count && m_shown[size_t(m_last_first + source_row)];
    }
    const QVariant key = source->index(source_row, filterKeyColumn(), source_parent).data(filterRole());
    if (key.userType() != QMetaType::QString || !key_matches(key.toString(), pattern))
        return false;

    if (!m_search_type.isEmpty()) {
        QString code = source->index(source_row, col_cat_value, source_parent).data(user_data_type).toString();
        if (code == attribute_code) {
            // An attribute row answers with the code of the element it belongs to.
            if (source_parent.isValid()) {
                code = source_parent.data(user_data_type).toString();
            } else {
                const auto* model = qobject_cast<const QStandardItemModel*>(source);
                code = model ? model->invisibleRootItem()->data(user_data_type).toString() : folder_code;
            }
        }
        if (!m_type_regex.match(code).hasMatch())
            return false;
    }
    if (!m_search_number.isEmpty() &&
        source->index(source_row, col_cat_number, source_parent).data(Qt::DisplayRole).toString() != m_search_number)
        return false;
    return true;
}

// ---------------------------------------------------------------------------
// TypeFilterProxyModel

TypeFilterProxyModel::TypeFilterProxyModel(const SpecialFilterProxyModel* first, QObject* parent)
    : QSortFilterProxyModel(parent), m_first(first)
{
}

bool TypeFilterProxyModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    if (m_first && sourceModel() == m_first && m_first->types_applied(filterRegularExpression()))
        return true;
    return QSortFilterProxyModel::filterAcceptsRow(source_row, source_parent);
}

// ---------------------------------------------------------------------------
// Hierarchy

Hierarchy::Hierarchy(QWidget* parent)
    : QTreeView(parent),
      m_bdd_type(bdd_type_xml),
      m_model(new QStandardItemModel(this)),
      m_filter_1(new SpecialFilterProxyModel(this)),
      m_filter_2(new TypeFilterProxyModel(m_filter_1, this))
{
    m_model->invisibleRootItem()->setData(folder_code, user_data_type);
    m_model->invisibleRootItem()->setData(new_guid(), user_guid);

    for (QSortFilterProxyModel* proxy : {static_cast<QSortFilterProxyModel*>(m_filter_1), m_filter_2}) {
        proxy->setRecursiveFilteringEnabled(true);
        proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy->setSortLocaleAware(true);
        proxy->setFilterKeyColumn(col_cat_value);
        proxy->setFilterRole(user_data_type);
    }
    m_filter_1->setSourceModel(m_model);
    m_filter_1->setFilterRegularExpression(rest_pattern());
    m_filter_2->setSourceModel(m_filter_1);
    m_filter_2->setFilterRegularExpression(case_insensitive(QString()));
    setModel(m_filter_2);
    setDefaultDropAction(Qt::CopyAction);
    get_look_treeview(this);

    connect(this, &QTreeView::expanded, this, &Hierarchy::header_manage);
    connect(this, &QTreeView::collapsed, this, &Hierarchy::header_manage);
    // A search shows every row found open, with the selection kept.
    connect(m_filter_1, &SpecialFilterProxyModel::refresh_about_to_reset, this, [this] {
        m_refresh_selection.clear();
        for (const QModelIndex& index : get_qm_model_selection_list())
            m_refresh_selection.append(index);
    });
    connect(m_filter_1, &SpecialFilterProxyModel::refresh_reset, this, [this] {
        {
            const QSignalBlocker blocker(this);
            expandAll();
        }
        select_list(m_refresh_selection, false);
        m_refresh_selection.clear();
        header_manage();
    });
}

QRegularExpression Hierarchy::rest_pattern() const
{
    return case_insensitive(debug ? QString() : pattern_filter);
}

void Hierarchy::set_selected_list(const QModelIndexList& indexes)
{
    m_selected_list.clear();
    for (const QModelIndex& index : indexes) {
        const QModelIndex source = map_to_model(index);
        if (source.isValid())
            m_selected_list.append(source);
    }
}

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
    model->setParent(this);
    model->invisibleRootItem()->setData(new_guid(), user_guid);
    m_filter_1->setSourceModel(model);
    m_filter_1->setFilterRole(user_data_type);
    m_filter_1->setFilterRegularExpression(rest_pattern());
    if (previous != model && previous && previous->parent() == this)
        delete previous;

    for (QStandardItem* item : expanded) {
        if (item && item->model() == model)
            m_expanded_list.append(model->indexFromItem(item));
    }
    for (QStandardItem* item : selected) {
        if (item && item->model() == model)
            m_selected_list.append(model->indexFromItem(item));
    }

    if (!m_expanded_list.isEmpty())
        expand_list(m_expanded_list);
    else
        expand_all();
    header_manage();
    if (!m_selected_list.isEmpty() && selectionModel())
        select_list(m_selected_list);
}

void Hierarchy::header_manage()
{
    if (!debug)
        setColumnHidden(col_cat_number, true);
    setColumnHidden(col_cat_desc, !m_description_show);
    header()->setFixedHeight(24);
    if (!m_description_show || m_filter_2->rowCount() == 0)
        return;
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
    header()->setSectionResizeMode(col_cat_value, QHeaderView::Interactive);
}

// ---------------------------------------------------------------------------
// Mapping and access

QModelIndex Hierarchy::map_to_model(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    if (index.model() == m_model)
        return index;
    if (index.model() == m_filter_1)
        return m_filter_1->mapToSource(index);
    if (index.model() == m_filter_2)
        return m_filter_1->mapToSource(m_filter_2->mapToSource(index));
    return {};
}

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

QStandardItem* Hierarchy::get_qs_by_qm(const QModelIndex& index) const
{
    const QModelIndex source = map_to_model(index);
    return source.isValid() ? m_model->itemFromIndex(source) : nullptr;
}

QStandardItem* Hierarchy::get_parent(const QStandardItem* item) const
{
    if (!item)
        return nullptr;
    if (QStandardItem* parent_item = item->parent())
        return parent_item;
    return item->model() ? item->model()->invisibleRootItem() : nullptr;
}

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

QModelIndexList Hierarchy::get_qm_model_selection_list() const
{
    QModelIndexList indexes;
    for (const QModelIndex& index : get_qm_filter_selection_list())
        indexes.append(map_to_model(index));
    return indexes;
}

QModelIndex Hierarchy::get_current_qm_filter() const
{
    const QModelIndexList rows = get_qm_filter_selection_list();
    return rows.isEmpty() ? QModelIndex() : rows.last();
}

QStandardItem* Hierarchy::get_current_qs() const
{
    return get_qs_by_qm(get_current_qm_filter());
}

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

QStringList Hierarchy::get_root_children_type_list() const
{
    QStringList types;
    const QStandardItem* root = m_model->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        const QStandardItem* item = root->child(row, col_cat_value);
        const QString code = item ? item->data(user_data_type).toString() : QString();
        if (item && code != attribute_code)
            types.append(code);
    }
    return types;
}

// ---------------------------------------------------------------------------
// Selection

bool Hierarchy::select_list(const QModelIndexList& indexes, bool scrollto, bool expand)
{
    QItemSelectionModel* selection_model = selectionModel();
    if (!selection_model || indexes.isEmpty())
        return false;

    QItemSelection selection;
    QModelIndexList taken;
    QSet<QModelIndex> seen;
    {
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
            if (!view.isValid() || seen.contains(view))
                continue;
            seen.insert(view);
            for (QModelIndex ancestor = view.parent(); ancestor.isValid(); ancestor = ancestor.parent())
                QTreeView::expand(ancestor);
            const int last_column = m_filter_2->columnCount(view.parent()) - 1;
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
        selection_model->setCurrentIndex(taken.last(), QItemSelectionModel::NoUpdate);
    }
    emit selection_model->selectionChanged(selection, selection);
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

bool Hierarchy::select_list(const QList<QStandardItem*>& items, bool scrollto, bool expand)
{
    QModelIndexList list;
    for (const QStandardItem* item : items) {
        if (item && item->model() == m_model)
            list.append(m_model->indexFromItem(item));
    }
    return select_list(list, scrollto, expand);
}

void Hierarchy::selection_manage()
{
    const QModelIndexList rows = get_qm_filter_selection_list();
    if (rows.size() < 2)
        return;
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

QString Hierarchy::view_code(const QModelIndex& index) const
{
    return index.sibling(index.row(), col_cat_value).data(user_data_type).toString();
}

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

void Hierarchy::save_qm_model_selection_list()
{
    set_selected_list(get_qm_model_selection_list());
}

// ---------------------------------------------------------------------------
// Expansion

void Hierarchy::expand_start()
{
    blockSignals(true);
}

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

void Hierarchy::collapse_all_materials(bool recursive)
{
    expand_start();
    walk_view(QModelIndex(), recursive, [this](const QModelIndex& index) {
        if (view_code(index) == material_code && isExpanded(index))
            collapse(index);
    });
    expand_end();
}

void Hierarchy::collapse_all_sub_items(bool recursive, const QString& code)
{
    if (code != folder_code && code != material_code) {
        log_view(QStringLiteral("collapse_all_sub_items"), QStringLiteral("code refused : ") + code);
        return;
    }
    expand_start();
    for (const QModelIndex& row : get_qm_filter_selection_list()) {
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

void Hierarchy::expand_all_parents(const QModelIndex& index)
{
    const QModelIndex view = map_to_filter(index);
    const QSignalBlocker blocker(this);
    for (QModelIndex ancestor = view.parent(); ancestor.isValid(); ancestor = ancestor.parent())
        expand(ancestor);
}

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
    return QRegularExpression(pattern, case_sensitive ? QRegularExpression::NoPatternOption
                                                      : QRegularExpression::CaseInsensitiveOption);
}

bool Hierarchy::search_text(const QString& text, int column, const QString& number, const QString& type_pattern,
                            int mode, bool case_sensitive)
{
    const QRegularExpression pattern = search_get_regex(text, mode, case_sensitive);
    // Each filter change resets the proxies: the view lets its open rows go at once.
    setUpdatesEnabled(false);
    if (column == col_cat_number) {
        // Conditions left from an earlier search would hide the numbers searched.
        m_filter_1->set_filter(col_cat_number, Qt::DisplayRole, pattern);
    } else {
        std::optional<QPair<QString, int>> literal;
        if (mode >= 0 && mode <= 3)
            literal = qMakePair(text, mode);
        m_filter_1->set_search(pattern, number, type_pattern, literal, shown_types(type_pattern));
        if (mode == 0 && m_filter_1->rowCount() == 0) {
            // The user may have typed a pattern of their own.
            const QRegularExpression typed(text, pattern.patternOptions());
            if (typed.isValid())
                m_filter_1->set_filter(col_cat_value, Qt::DisplayRole, typed, number, type_pattern);
        }
    }
    // The second filter follows the first one's changes by itself: setting
    // the same pattern again would filter the whole tree a second time.
    const QRegularExpression type_filter = shown_types(type_pattern);
    if (m_filter_2->filterRegularExpression() != type_filter)
        m_filter_2->setFilterRegularExpression(type_filter);
    setUpdatesEnabled(true);

    if (m_filter_2->rowCount() == 0) {
        MessageOptions options;
        options.icone_avertissement = true;
        afficher_message(application_title,
                         HierarchyTr::tr("Aucun élément n'a été trouvé"), options);
        return false;
    }
    {
        const QSignalBlocker blocker(this);
        expandAll();
    }
    select_after_search();
    header_manage();
    return true;
}

void Hierarchy::search_prepare()
{
    m_filter_1->search_prepare();
}

QRegularExpression Hierarchy::shown_types(const QString& type_pattern)
{
    return case_insensitive(debug ? QString() : type_pattern);
}

void Hierarchy::select_after_search()
{
    if (!select_list(m_selected_list) && m_filter_2->rowCount() > 0)
        select_list(QModelIndexList{m_filter_2->index(0, col_cat_value)});
}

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

bool Hierarchy::search_formula_with_error() const
{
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

    const QModelIndex current = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    const QString code = current.isValid() ? view_code(current) : QString();
    if (code == folder_code || code == material_code) {
        menu->add_title(HierarchyTr::tr("Sélection"));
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
    if (has_urls)
        return false;
    const bool on_item = target.isValid();
    if ((on_item && position != drop_on_item) || (!on_item && position != drop_on_viewport))
        return false;
    if (!source)
        return false;
    const std::optional<DragObject> drag = source->get_drag_datas();
    if (!drag)
        return false;

    QStandardItem* root = m_model->invisibleRootItem();
    MyQstandardItem* target_item = nullptr;
    if (!on_item) {
        if (m_bdd_type != bdd_type_xml || drag->ele_type != folder_code)
            return false;
    } else {
        target_item = dynamic_cast<MyQstandardItem*>(get_qs_by_qm(target.sibling(target.row(), col_cat_value)));
        if (!target_item)
            return false;
        const QString code = target_item->element_code();
        const bool catalog = m_bdd_type == bdd_type_xml;
        const bool target_ok = code == material_code || code == component_code || (catalog && code == folder_code);
        if (!target_ok || !target_item->is_possible_to_add(drag->ele_type))
            return false;
    }
    if (!add)
        return true;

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

    const bool received = isSignalConnected(QMetaMethod::fromSignal(&Hierarchy::drop_finised));
    for (int index = drag->qs_list.size() - 1; index >= 0; --index) {
        const QList<QStandardItem*>& cells = drag->qs_list.at(index);
        QList<QStandardItem*> clones;
        for (QStandardItem* cell : cells)
            clones.append(static_cast<MyQstandardItem*>(cell)->clone_creation(true));
        MyQstandardItem::clone_children(cells.first(), clones.first(), true, false);
        emit drop_finised(parent_item, clones, row, -1, true, false, false, true);
        if (!received)
            qDeleteAll(clones);
    }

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
    QTreeView::dragEnterEvent(event);
    setState(DraggingState);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void Hierarchy::dragMoveEvent(QDragMoveEvent* event)
{
    // The base view scrolls, opens folders after the delay and draws the indicator.
    QTreeView::dragMoveEvent(event);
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
