/*
 * Shows the rows of a catalog item model that pass a search and a type filter, with their
 * ancestors, so the tree keeps its shape. For a parent mapped on demand, a node lists its shown
 * source rows in ascending order, and a proxy index carries the number of its parent's node. Rows
 * are judged singly from the items (judge), or ahead of time for a plain-text search over a flat
 * index (build_index, compute_visible, apply_type_filter). Source signals update the nodes or
 * reset them. The second class hands its pattern to the first as the type filter.
 */
#include "catalog/widgets/tree_search_filter.h"

#include "foundation/tools_regex.h"
#include "platform/log.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The text with each character case-folded on its own, as a comparison
// that ignores case folds them: the length stays the same.
QString folded_text(const QString& text)
{
    // The UTF-16 units are changed in place so that offsets into the original text remain valid in
    // the folded one; build_index and entry_matches depend on this.
    QString folded = text;
    ushort* at = reinterpret_cast<ushort*>(folded.data());
    const ushort* end = at + folded.size();
    for (; at < end; ++at) {
        if (QChar::isHighSurrogate(*at) && at + 1 < end && QChar::isLowSurrogate(at[1])) {
            const uint folded_code = QChar::toCaseFolded(QChar::surrogateToUcs4(at[0], at[1]));
            // A pair whose folded form would fit in one unit is left as it is, because writing it
            // would change the length.
            if (QChar::requiresSurrogates(folded_code)) {
                at[0] = QChar::highSurrogate(folded_code);
                at[1] = QChar::lowSurrogate(folded_code);
            }
            // Steps over the low half of the pair; the loop's own step covers the high half.
            ++at;
        } else {
            *at = QChar::toCaseFolded(*at);
        }
    }
    return folded;
}

// Whether a text holds another as a plain-text search mode says: 0 contains,
// 1 equals, 2 starts with, 3 ends with.
bool literal_found(QStringView key, QStringView text, int mode, Qt::CaseSensitivity cs)
{
    // With the key "Mur 10" and the text "mur", case ignored, modes 0 and 2 accept and modes 1 and
    // 3 refuse. An empty text is accepted by every mode but 1, which then wants an empty key.
    switch (mode) {
    case 1:
        return key.compare(text, cs) == 0;
    case 2:
        return key.startsWith(text, cs);
    case 3:
        return key.endsWith(text, cs);
    default:
        return key.contains(text, cs);
    }
}

}  // namespace

QRegularExpression case_insensitive(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

// ---------------------------------------------------------------------------
// SpecialFilterProxyModel

SpecialFilterProxyModel::SpecialFilterProxyModel(QObject* parent) : QAbstractProxyModel(parent)
{
    // Puts the cached flags and verdicts in step with the empty patterns the model starts with.
    patterns_changed();
}

// Forgets what was derived from the patterns. A code verdict is -1 while unknown, 0 when refused
// and 1 when accepted. This has to follow each change of m_pattern or m_type_filter, otherwise
// first_accepts and type_accepts would answer for the previous pattern.
void SpecialFilterProxyModel::patterns_changed() const
{
    m_code_verdicts.fill(-1);
    // Asked for every row judged: a pattern's text is a copy each time it is asked for.
    m_any_key = m_pattern.pattern().isEmpty();
    m_any_type = m_type_filter.pattern().isEmpty();
}

void SpecialFilterProxyModel::setFilterKeyColumn(int column)
{
    // An unchanged value returns early, because a reset makes the views read the whole model
    // again.
    if (column == m_key_column)
        return;
    precomputed_off();
    m_key_column = column;
    reset_nodes();
}

void SpecialFilterProxyModel::setFilterRole(int role)
{
    if (role == m_role)
        return;
    precomputed_off();
    m_role = role;
    reset_nodes();
}

void SpecialFilterProxyModel::setFilterRegularExpression(const QRegularExpression& pattern)
{
    if (pattern == m_pattern)
        return;
    precomputed_off();
    m_pattern = pattern;
    patterns_changed();
    reset_nodes();
}

void SpecialFilterProxyModel::set_type_filter(const QRegularExpression& pattern)
{
    // Two empty patterns keep every row, whatever their options.
    const bool same = pattern == m_type_filter || (pattern.pattern().isEmpty() && m_type_filter.pattern().isEmpty());
    // Compared before it is stored, and stored even when the rows stay the same, since the options
    // may differ.
    m_type_filter = pattern;
    patterns_changed();
    if (same)
        return;
    // The type filter has no part in m_found, so the marks of the last search are reused and the
    // texts are not compared again.
    if (use_index())
        apply_type_filter();
    reset_nodes();
}

// Adds two conditions to the key pattern: the exact text of the number column and a
// case-insensitive pattern for the element code. An empty string switches its condition off.
void SpecialFilterProxyModel::set_custom_filter(const QString& number, const QString& type_pattern)
{
    precomputed_off();
    m_search_number = number;
    m_search_type = type_pattern;
    m_type_regex = case_insensitive(type_pattern);
    reset_nodes();
}

void SpecialFilterProxyModel::clear_custom_filter()
{
    set_custom_filter(QString(), QString());
}

bool SpecialFilterProxyModel::active_custom_filter() const
{
    return !m_search_number.isEmpty() || !m_search_type.isEmpty();
}

// Replaces the whole filter in one go, so views go through one reset instead of one for each
// setter.
void SpecialFilterProxyModel::set_filter(int column, int role, const QRegularExpression& pattern,
                                         const QString& number, const QString& type_pattern)
{
    precomputed_off();
    m_key_column = column;
    m_role = role;
    m_pattern = pattern;
    patterns_changed();
    m_search_number = number;
    m_search_type = type_pattern;
    m_type_regex = case_insensitive(type_pattern);
    reset_nodes();
}

// Starts a search on the displayed text of the value column. With a literal (text and mode 0 to 3)
// over an item model, the visible rows are worked out at once from the index. Otherwise set_filter
// takes over and rows are judged one by one with the pattern.
void SpecialFilterProxyModel::set_search(const QRegularExpression& pattern, const QString& number,
                                         const QString& type_pattern, const std::optional<QPair<QString, int>>& literal,
                                         const QRegularExpression& shown_types)
{
    m_type_filter = shown_types;
    patterns_changed();
    if (!literal || !m_source || literal->second < 0 || literal->second > 3) {
        set_filter(col_cat_value, Qt::DisplayRole, pattern, number, type_pattern);
        return;
    }
    // Everything besides the text and mode that decides a match, joined into one string to compare
    // with the previous search.
    const QString conditions = number + QLatin1Char('\n') + type_pattern + QLatin1Char('\n')
                               + QString::number(int(pattern.patternOptions()));
    const QString& text = literal->first;
    const int mode = literal->second;
    // Has to be decided before the fields below are overwritten, as it compares them with the new
    // search.
    bool narrow = use_index() && conditions == m_matched_conditions && mode == m_matched_mode
                  && m_key_column == col_cat_value && m_role == Qt::DisplayRole;
    // A text that extends the previous one can match only rows that already matched. In mode 0, a
    // row containing "mur b" also contains "mur"; mode 2 needs the old text at the start and mode
    // 3 at the end. Equality has no such relation. The test respects case even when the search
    // does not: going from "Mur" to "mur b" merely costs a full scan.
    if (narrow) {
        switch (mode) {
        case 0:
            narrow = text.contains(m_matched_text, Qt::CaseSensitive);
            break;
        case 2:
            narrow = text.startsWith(m_matched_text, Qt::CaseSensitive);
            break;
        case 3:
            narrow = text.endsWith(m_matched_text, Qt::CaseSensitive);
            break;
        default:
            narrow = false;
            break;
        }
    }
    m_key_column = col_cat_value;
    m_role = Qt::DisplayRole;
    m_pattern = pattern;
    patterns_changed();
    m_search_number = number;
    m_search_type = type_pattern;
    m_type_regex = case_insensitive(type_pattern);
    m_literal_text = text;
    m_literal_mode = mode;
    m_literal_case = pattern.patternOptions() & QRegularExpression::CaseInsensitiveOption ? Qt::CaseInsensitive
                                                                                        : Qt::CaseSensitive;
    // Folded once here, so that entry_matches can compare it exactly with the folded texts of the
    // index.
    m_literal_folded = folded_text(text);
    m_precomputed = true;
    // Everything is computed anew below, so a refresh still in the event queue finds nothing to
    // do.
    m_refresh_pending = false;
    m_matched_text = text;
    m_matched_mode = mode;
    m_matched_conditions = conditions;
    // The marks must be ready before the reset, because views ask for rows as soon as it ends.
    compute_visible(narrow);
    reset_nodes();
}

bool SpecialFilterProxyModel::found_nothing() const
{
    // m_matched is filled before the type filter is applied, so a text found only in rows of a
    // hidden type still counts as found.
    if (use_index())
        return m_matched.empty();
    return rowCount() == 0;
}

// Leaves the plain-text search: mode -1 sends key_matches back to the pattern, and the matches and
// marks are emptied. The entries of the index stay, since they describe the source rows and not
// the search. Callers run this before they change a filter field.
void SpecialFilterProxyModel::precomputed_off()
{
    m_literal_mode = -1;
    if (!m_precomputed)
        return;
    m_precomputed = false;
    m_refresh_pending = false;
    m_dirty = true;
    // Emptied but kept: the next search fills them again without new memory.
    m_matched.clear();
    m_found.clear();
    m_shown.clear();
    m_shown_child.clear();
}

void SpecialFilterProxyModel::setSourceModel(QAbstractItemModel* source)
{
    beginResetModel();
    // The connections are kept in a list so that exactly these are cut, leaving those made by the
    // base class alone.
    for (const QMetaObject::Connection& connection : qAsConst(m_source_connections))
        disconnect(connection);
    m_source_connections.clear();
    QAbstractProxyModel::setSourceModel(source);
    m_source = qobject_cast<const QStandardItemModel*>(source);
    // With m_source null the model answers as an empty one instead of failing.
    if (source && !m_source)
        platform::log_line({QStringLiteral("hierarchy"), QStringLiteral("SpecialFilterProxyModel -- setSourceModel"),
                            QStringLiteral("not an item model, nothing shown")});
    if (m_source) {
        auto& links = m_source_connections;
        links.append(connect(source, &QAbstractItemModel::dataChanged, this,
                             &SpecialFilterProxyModel::source_data_changed));
        links.append(connect(source, &QAbstractItemModel::headerDataChanged, this,
                             &SpecialFilterProxyModel::headerDataChanged));
        links.append(connect(source, &QAbstractItemModel::rowsInserted, this,
                             &SpecialFilterProxyModel::source_rows_inserted));
        links.append(connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                             &SpecialFilterProxyModel::source_rows_about_to_be_removed));
        links.append(connect(source, &QAbstractItemModel::rowsRemoved, this,
                             &SpecialFilterProxyModel::source_rows_removed));
        // Rows moved, a new layout, columns changed, a reset: everything is mapped again.
        const auto begin = [this] { source_reset_begin(); };
        const auto end = [this] { source_reset_end(); };
        links.append(connect(source, &QAbstractItemModel::modelAboutToBeReset, this, begin));
        links.append(connect(source, &QAbstractItemModel::modelReset, this, end));
        links.append(connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, begin));
        links.append(connect(source, &QAbstractItemModel::layoutChanged, this, end));
        links.append(connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, begin));
        links.append(connect(source, &QAbstractItemModel::rowsMoved, this, end));
        // A row's first child gives it columns.
        links.append(connect(source, &QAbstractItemModel::columnsAboutToBeInserted, this,
                             [this](const QModelIndex& parent, int first, int last) {
                                 source_columns_about_to_change(parent, first, last, true);
                             }));
        links.append(connect(source, &QAbstractItemModel::columnsInserted, this,
                             [this](const QModelIndex& parent) { source_columns_changed(parent, true); }));
        links.append(connect(source, &QAbstractItemModel::columnsAboutToBeRemoved, this,
                             [this](const QModelIndex& parent, int first, int last) {
                                 source_columns_about_to_change(parent, first, last, false);
                             }));
        links.append(connect(source, &QAbstractItemModel::columnsRemoved, this,
                             [this](const QModelIndex& parent) { source_columns_changed(parent, false); }));
        links.append(connect(source, &QAbstractItemModel::columnsAboutToBeMoved, this, begin));
        links.append(connect(source, &QAbstractItemModel::columnsMoved, this, end));
        // The nodes point to items that are deleted with the source. clear_nodes forgets those
        // pointers without following them.
        links.append(connect(source, &QObject::destroyed, this, [this] {
            m_source = nullptr;
            clear_nodes();
        }));
    }
    precomputed_off();
    m_index_dirty = true;
    // Assigning new vectors lets go of the memory, unlike clear(): the sizes of the former model
    // say nothing about the next one.
    m_entries = std::vector<Entry>();
    m_parents = std::vector<int>();
    m_types = std::vector<int>();
    m_parent_entries.clear();
    // An end announced by the former source will no longer arrive, so open resets and column
    // changes are forgotten.
    m_reset_depth = 0;
    m_column_changes.clear();
    clear_nodes();
    endResetModel();
}

// ---------------------------------------------------------------------------
// Nodes

const QStandardItem* SpecialFilterProxyModel::root_item() const
{
    return m_source ? m_source->invisibleRootItem() : nullptr;
}

// An invalid index means the top level, held by the invisible root item. A valid one is looked up
// through m_source, which callers must have checked.
const QStandardItem* SpecialFilterProxyModel::item_of(const QModelIndex& source) const
{
    return source.isValid() ? m_source->itemFromIndex(source) : root_item();
}

// Gives the node that holds the index's row, which is the node of its parent, not one for its own
// children. Null for an index of another model, a freed node or a row past the end, so a stale
// index is mostly caught here.
const SpecialFilterProxyModel::Node* SpecialFilterProxyModel::node_of(const QModelIndex& proxy) const
{
    if (!proxy.isValid() || proxy.model() != this || proxy.internalId() >= m_nodes.size())
        return nullptr;
    const Node& node = m_nodes[proxy.internalId()];
    if (!node.item || proxy.row() >= int(node.rows.size()))
        return nullptr;
    return &node;
}

const QStandardItem* SpecialFilterProxyModel::row_item(const QModelIndex& proxy) const
{
    const Node* node = node_of(proxy);
    return node ? node->item->child(node->rows[size_t(proxy.row())], col_cat_value) : nullptr;
}

// Remembers the last node found, as a view asks many times in a row about the same parent.
// free_node and clear_nodes must reset this memory, or a freed number would be returned.
int SpecialFilterProxyModel::find_node(const QStandardItem* parent) const
{
    if (parent == m_last_item && m_last_node >= 0)
        return m_last_node;
    const int found = m_node_of.find(parent);
    if (found < 0)
        return -1;
    m_last_item = parent;
    m_last_node = found;
    return found;
}

// Finds or makes the node listing the children of parent, making those of its ancestors first. For
// a cell b under a top-level cell a, the root's node must list a and a's node must list b; if one
// of them is not shown the answer is -1.
int SpecialFilterProxyModel::node_for(const QStandardItem* parent) const
{
    if (!parent || !m_source)
        return -1;
    const int known = find_node(parent);
    if (known >= 0)
        return known;
    const QStandardItem* root = root_item();
    int parent_node = -1;
    if (parent != root) {
        // Built only below a parent shown, so that a node's row is always in its parent's node.
        if (parent->model() != m_source || parent->column() != col_cat_value)
            return -1;
        parent_node = node_for(parent->parent() ? parent->parent() : root);
        if (parent_node < 0)
            return -1;
        // Taken after the recursive call, which may add nodes and so move the array this refers
        // to.
        const std::vector<int>& rows = m_nodes[size_t(parent_node)].rows;
        if (!std::binary_search(rows.begin(), rows.end(), parent->row()))
            return -1;
    }
    return make_node(parent, parent_node, -1);
}

// Finds or makes the node for the children of the row that proxy names. The row is known to be
// shown, so unlike node_for there are no ancestors to check. Siblings sit side by side in the
// index: with first_entry 40, source row 3 is entry 43.
int SpecialFilterProxyModel::child_node(const QModelIndex& proxy) const
{
    const Node* node = node_of(proxy);
    if (!node)
        return -1;
    const int row = node->rows[size_t(proxy.row())];
    // A view lays out row after row: the index names the child without
    // reading the item model.
    const int entry = use_index() && node->first_entry >= 0 ? node->first_entry + row : -1;
    const QStandardItem* item = entry >= 0 ? m_entries[size_t(entry)].cell : node->item->child(row, col_cat_value);
    if (!item)
        return -1;
    const int known = find_node(item);
    return known >= 0 ? known : make_node(item, int(proxy.internalId()), entry);
}

// Node numbers are stored inside the proxy indexes, so existing ones must not shift; a freed
// number is reused before the array grows.
int SpecialFilterProxyModel::make_node(const QStandardItem* item, int parent_node, int entry) const
{
    int id;
    if (!m_free_nodes.empty()) {
        id = m_free_nodes.back();
        m_free_nodes.pop_back();
    } else {
        id = int(m_nodes.size());
        m_nodes.emplace_back();
    }
    Node& node = m_nodes[size_t(id)];
    node.item = item;
    node.parent_node = parent_node;
    // The column count is copied into the node, which is why source_columns_changed has to bring
    // it up to date.
    node.columns = entry >= 0 ? m_entries[size_t(entry)].columns : item->columnCount();
    fill(node, entry);
    m_node_of.insert(item, id);
    m_last_item = item;
    m_last_node = id;
    return id;
}

// Lists the shown rows of a node in ascending order, on which the binary searches elsewhere
// depend. first_entry stays -1 when the items were judged directly; child_node, hasChildren and
// flags then read the items as well.
void SpecialFilterProxyModel::fill(Node& node, int entry) const
{
    node.rows.clear();
    node.first_entry = -1;
    if (use_index()) {
        int first = 0;
        int count = m_root_count;
        if (node.item != root_item()) {
            // Without an entry number the item is looked up. An item not listed there had no
            // children when the index was built, so its node stays empty.
            const int at = entry >= 0 ? entry : m_parent_entries.value(node.item, -1);
            first = at < 0 ? 0 : m_entries[size_t(at)].first_child;
            count = at < 0 ? 0 : m_entries[size_t(at)].child_count;
        }
        node.first_entry = first;
        for (int row = 0; row < count; ++row) {
            if (m_shown[size_t(first + row)])
                node.rows.push_back(row);
        }
        return;
    }
    const int count = node.item->rowCount();
    for (int row = 0; row < count; ++row) {
        if (shown_row(node.item, row))
            node.rows.push_back(row);
    }
}

// Gives the proxy index of the node's own item, as needed to announce changes below it. If the
// parent's node lists source rows 0, 2 and 5, an item in row 5 has proxy row 2. The root has no
// parent node and gives the invalid index.
QModelIndex SpecialFilterProxyModel::node_index(int id) const
{
    const Node& node = m_nodes[size_t(id)];
    if (node.parent_node < 0)
        return QModelIndex();
    const std::vector<int>& rows = m_nodes[size_t(node.parent_node)].rows;
    const int row = node.item->row();
    const auto at = std::lower_bound(rows.begin(), rows.end(), row);
    if (at == rows.end() || *at != row)
        return QModelIndex();
    return createIndex(int(at - rows.begin()), col_cat_value, quintptr(node.parent_node));
}

// Returns the number to the free list. The table entry goes first, while the item is still known;
// the null item then makes node_of refuse indexes that carry this number, until it is used again.
void SpecialFilterProxyModel::free_node(int id)
{
    Node& node = m_nodes[size_t(id)];
    m_node_of.remove(node.item);
    node.item = nullptr;
    node.parent_node = -1;
    node.first_entry = -1;
    node.rows.clear();
    m_free_nodes.push_back(id);
    if (m_last_node == id) {
        m_last_item = nullptr;
        m_last_node = -1;
    }
}

// Frees the node of an item and those of its shown descendants, children first. It walks through
// the items, so they must still exist: for removed rows it runs before the source deletes them.
void SpecialFilterProxyModel::drop_below(const QStandardItem* item)
{
    // Only a shown row has a node, and only below a node.
    const int id = item ? find_node(item) : -1;
    if (id < 0)
        return;
    const std::vector<int> rows = m_nodes[size_t(id)].rows;
    for (const int row : rows)
        drop_below(item->child(row, col_cat_value));
    free_node(id);
}

void SpecialFilterProxyModel::clear_nodes()
{
    // The arrays stay allocated for the next rows mapped.
    m_free_nodes.clear();
    // Going backwards leaves number 0 last in the free list, so the next node made takes 0, then
    // 1, and so on.
    for (size_t id = m_nodes.size(); id-- > 0;) {
        Node& node = m_nodes[id];
        node.item = nullptr;
        node.parent_node = -1;
        node.first_entry = -1;
        node.rows.clear();
        m_free_nodes.push_back(int(id));
    }
    m_node_of.clear();
    m_last_item = nullptr;
    m_last_node = -1;
    // A pattern given up as too costly gets a new try after each clearing.
    m_too_costly = false;
}

void SpecialFilterProxyModel::reset_nodes()
{
    // The pattern or what it reads may have changed.
    patterns_changed();
    // A reset of the source is already announced to the views, and a second one must not be opened
    // inside it.
    if (m_reset_depth > 0) {
        clear_nodes();
        return;
    }
    beginResetModel();
    clear_nodes();
    endResetModel();
}

size_t SpecialFilterProxyModel::NodeTable::slot_of(const void* key) const
{
    // Fibonacci hashing of the address; items are at least 8 bytes apart.
    const quint64 hash = (quint64(quintptr(key)) >> 3) * Q_UINT64_C(0x9E3779B97F4A7C15);
    // The mask works as a remainder only because the capacity is a power of two: rehash gets 64 or
    // a doubling of it. With 64 slots the mask is 63.
    return size_t(hash >> 32) & (m_slots.size() - 1);
}

// Probes slot after slot until the key or a slot without key. The loop ends because insert keeps
// at least half of the slots empty. A removed key is still met and answers -1, the same as an
// unknown one.
int SpecialFilterProxyModel::NodeTable::find(const void* key) const
{
    if (m_slots.empty())
        return -1;
    const size_t mask = m_slots.size() - 1;
    for (size_t at = slot_of(key);; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.key == key)
            return slot.node;
        if (!slot.key)
            return -1;
    }
}

// m_used counts the slots taken, removed keys included, and m_count the live keys. An empty table
// starts with 64 slots. With 32 taken, the next insertion rebuilds: 32 live keys double it to 128,
// as 33 * 4 is more than 64, while 10 live keys keep 64 and merely shed the removed ones.
void SpecialFilterProxyModel::NodeTable::insert(const void* key, int node)
{
    // At most half full: a key not there is known after a probe or two.
    if ((m_used + 1) * 2 > m_slots.size())
        rehash(std::max<size_t>(64, (m_count + 1) * 4 > m_slots.size() ? m_slots.size() * 2 : m_slots.size()));
    const size_t mask = m_slots.size() - 1;
    for (size_t at = slot_of(key);; at = (at + 1) & mask) {
        Slot& slot = m_slots[at];
        if (slot.key == key) {
            // A removed key coming back reuses its slot, which m_used already counts.
            if (slot.node < 0)
                ++m_count;
            slot.node = node;
            return;
        }
        if (!slot.key) {
            slot.key = key;
            slot.node = node;
            ++m_count;
            ++m_used;
            return;
        }
    }
}

// Lowers m_count but not m_used, since the slot remains taken until a rehash or a clear.
void SpecialFilterProxyModel::NodeTable::remove(const void* key)
{
    if (m_slots.empty())
        return;
    const size_t mask = m_slots.size() - 1;
    for (size_t at = slot_of(key);; at = (at + 1) & mask) {
        Slot& slot = m_slots[at];
        if (!slot.key)
            return;
        if (slot.key == key) {
            // The slot stays taken, so that keys placed after it are still found.
            slot.node = -1;
            --m_count;
            return;
        }
    }
}

void SpecialFilterProxyModel::NodeTable::clear()
{
    if (m_used == 0)
        return;
    std::fill(m_slots.begin(), m_slots.end(), Slot());
    m_count = 0;
    m_used = 0;
}

// Reinserts the live keys, leaving the removed ones behind. insert does not call back into this
// function, because the capacity it chose leaves the live keys well below half.
void SpecialFilterProxyModel::NodeTable::rehash(size_t capacity)
{
    std::vector<Slot> previous = std::move(m_slots);
    m_slots.assign(capacity, Slot());
    m_count = 0;
    m_used = 0;
    for (const Slot& slot : previous) {
        if (slot.key && slot.node >= 0)
            insert(slot.key, slot.node);
    }
}

// ---------------------------------------------------------------------------
// Model interface

QModelIndex SpecialFilterProxyModel::mapToSource(const QModelIndex& proxy) const
{
    const Node* node = node_of(proxy);
    if (!node || !m_source)
        return QModelIndex();
    const QModelIndex parent = node->item == root_item() ? QModelIndex() : m_source->indexFromItem(node->item);
    return m_source->index(node->rows[size_t(proxy.row())], proxy.column(), parent);
}

// Makes the nodes on the way down to the source row if needed, then finds its place among the
// shown rows. With rows 1, 4 and 6 listed, source row 4 becomes proxy row 1 and source row 5 has
// no proxy index.
QModelIndex SpecialFilterProxyModel::mapFromSource(const QModelIndex& source) const
{
    if (!source.isValid() || !m_source || source.model() != m_source)
        return QModelIndex();
    const QModelIndex source_parent = source.parent();
    if (source_parent.isValid() && source_parent.column() != col_cat_value)
        return QModelIndex();
    const int id = node_for(item_of(source_parent));
    if (id < 0)
        return QModelIndex();
    const std::vector<int>& rows = m_nodes[size_t(id)].rows;
    const auto at = std::lower_bound(rows.begin(), rows.end(), source.row());
    if (at == rows.end() || *at != source.row())
        return QModelIndex();
    return createIndex(int(at - rows.begin()), source.column(), quintptr(id));
}

// Children hang below the value column alone. The index returned carries the number of the
// parent's node, so asking for a child maps that parent.
QModelIndex SpecialFilterProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || !m_source)
        return QModelIndex();
    if (parent.isValid() && parent.column() != col_cat_value)
        return QModelIndex();
    const int id = parent.isValid() ? child_node(parent) : node_for(root_item());
    if (id < 0 || row >= int(m_nodes[size_t(id)].rows.size()) || column >= m_nodes[size_t(id)].columns)
        return QModelIndex();
    return createIndex(row, column, quintptr(id));
}

QModelIndex SpecialFilterProxyModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.model() != this || child.internalId() >= m_nodes.size())
        return QModelIndex();
    const Node& node = m_nodes[child.internalId()];
    if (!node.item)
        return QModelIndex();
    return node_index(int(child.internalId()));
}

// A sibling lives in the same node, so it is answered without the detour through parent() and
// index().
QModelIndex SpecialFilterProxyModel::sibling(int row, int column, const QModelIndex& index) const
{
    const Node* node = node_of(index);
    if (!node || row < 0 || column < 0 || row >= int(node->rows.size()) || column >= node->columns)
        return QModelIndex();
    return createIndex(row, column, index.internalId());
}

int SpecialFilterProxyModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != col_cat_value)
        return 0;
    const int id = parent.isValid() ? child_node(parent) : node_for(root_item());
    return id < 0 ? 0 : int(m_nodes[size_t(id)].rows.size());
}

int SpecialFilterProxyModel::columnCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_source ? root_item()->columnCount() : 0;
    if (parent.column() != col_cat_value)
        return 0;
    // Read from the item, so that asking does not map the children of the row.
    const QStandardItem* item = row_item(parent);
    return item ? item->columnCount() : 0;
}

bool SpecialFilterProxyModel::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return rowCount() > 0;
    const Node* node = parent.column() == col_cat_value ? node_of(parent) : nullptr;
    if (!node)
        return false;
    const int row = node->rows[size_t(parent.row())];
    // Asked of every row a tree lays out: the search index knows without
    // mapping the children of the rows that have none shown.
    if (use_index() && node->first_entry >= 0)
        return m_shown_child[size_t(node->first_entry + row)];
    const QStandardItem* item = node->item->child(row, col_cat_value);
    // The cheap test on the item comes first: rows without children then need no node.
    return item && item->hasChildren() && rowCount(parent) > 0;
}

Qt::ItemFlags SpecialFilterProxyModel::flags(const QModelIndex& index) const
{
    const Node* node = node_of(index);
    if (!node)
        return Qt::NoItemFlags;
    const int row = node->rows[size_t(index.row())];
    if (use_index() && node->first_entry >= 0) {
        // Asked of every row a tree lays out, and read from the index there.
        const size_t at = size_t(node->first_entry + row);
        // The index holds the flags of the value cell alone; for other columns the source model is
        // asked.
        Qt::ItemFlags flags = index.column() == col_cat_value ? Qt::ItemFlags(m_entries[at].flags)
                                                               : m_source->flags(mapToSource(index));
        // A tree expanding everything neither opens nor remembers such a row.
        if (!m_shown_child[at])
            flags |= Qt::ItemNeverHasChildren;
        return flags;
    }
    const QStandardItem* cell = node->item->child(row, index.column());
    return cell ? cell->flags() : m_source->flags(mapToSource(index));
}

QVariant SpecialFilterProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Columns are not rearranged, so a horizontal section is the source's own, and this holds even
    // when no row is shown.
    if (orientation == Qt::Horizontal && m_source)
        return m_source->headerData(section, orientation, role);
    return QAbstractProxyModel::headerData(section, orientation, role);
}

// ---------------------------------------------------------------------------
// The filters on the model

namespace {

// The place of a catalog cell's element code, or -1 for another cell or value.
int code_place(const QStandardItem* cell)
{
    const int type = cell->type();
    // The cast below is made only for a cell whose type number lies in this range; other cells are
    // read through their data.
    if (type < MyQstandardItem::MyItemType || type > MyQstandardItem::InfoType)
        return -1;
    return static_cast<const MyQstandardItem*>(cell)->code_place();
}

}  // namespace

bool SpecialFilterProxyModel::key_matches(const QString& key) const
{
    // Rows judged singly during a plain-text search use the same comparison as the index, so both
    // ways agree on a key.
    if (m_literal_mode >= 0 && m_literal_mode <= 3)
        return literal_found(key, m_literal_text, m_literal_mode, m_literal_case);
    // One match given up is enough to tell: the others are not tried.
    if (m_too_costly)
        return false;
    const RegexFound found = user_regex_find(m_pattern, key);
    // Once set, further keys are refused without trying the pattern, until clear_nodes lifts it.
    m_too_costly = found == RegexFound::TooCostly;
    return found == RegexFound::Yes;
}

bool SpecialFilterProxyModel::first_accepts(const QStandardItem* parent, int row) const
{
    // An empty pattern accepts the row before the type and number conditions below are looked at.
    if (m_any_key)
        return true;
    const QStandardItem* key_cell = parent->child(row, m_key_column);
    if (!key_cell)
        return false;
    // When the key is the element code itself, many rows share few values. The verdict is kept per
    // code, so the pattern runs once for each instead of once for each row.
    const int place = m_role == user_data_type && m_literal_mode < 0 ? code_place(key_cell) : -1;
    if (place >= 0) {
        signed char& verdict = m_code_verdicts[size_t(place)];
        if (verdict < 0) {
            const bool matches = key_matches(static_cast<const MyQstandardItem*>(key_cell)->element_code());
            // No verdict is stored for a match that was given up, as it is not an answer about
            // this code.
            if (m_too_costly)
                return false;
            verdict = matches ? 1 : 0;
        }
        if (verdict == 0)
            return false;
    } else {
        const QVariant key = key_cell->data(m_role);
        // Data that is not a string is refused, not converted.
        if (key.userType() != QMetaType::QString || !key_matches(key.toString()))
            return false;
    }
    if (!m_search_type.isEmpty()) {
        const QStandardItem* cell = parent->child(row, col_cat_value);
        QString code = cell ? cell->data(user_data_type).toString() : QString();
        // An attribute row answers with the code of the element it belongs to.
        if (code == attribute_code)
            code = parent->data(user_data_type).toString();
        if (!m_type_regex.match(code).hasMatch())
            return false;
    }
    if (!m_search_number.isEmpty()) {
        const QStandardItem* number = parent->child(row, col_cat_number);
        // Compared exactly, with a missing number cell counting as an empty text.
        if ((number ? number->text() : QString()) != m_search_number)
            return false;
    }
    return true;
}

bool SpecialFilterProxyModel::type_accepts(const QStandardItem* parent, int row) const
{
    if (m_any_type)
        return true;
    // A row without a value cell is tested as if its code were empty.
    const QStandardItem* cell = parent->child(row, col_cat_value);
    return m_type_filter.match(cell ? cell->data(user_data_type).toString() : QString()).hasMatch();
}

// Joins two filters that each keep the ancestors of what they accept. "first" says that the row or
// a descendant passes the search; "shown" says that the row is visible in the end. A matching row
// of a refused type gives first without shown, and a parent of an accepted type above it then
// becomes visible.
SpecialFilterProxyModel::Verdict SpecialFilterProxyModel::judge(const QStandardItem* parent, int row) const
{
    const bool first = first_accepts(parent, row);
    const bool typed = type_accepts(parent, row);
    if (first && typed)
        return {true, true};
    // Kept through a descendant: looked for only below a row not kept by itself.
    bool found = first;
    if (const QStandardItem* cell = parent->child(row, col_cat_value)) {
        const int count = cell->rowCount();
        for (int child = 0; child < count; ++child) {
            const Verdict below = judge(cell, child);
            // Either a visible child or a match combined with the row's own type settles it, so
            // the remaining children are not judged.
            if (below.shown || ((found || below.first) && typed))
                return {true, true};
            found = found || below.first;
        }
    }
    // Nothing is visible here, but a match may lie below, and the caller needs to know that for
    // its own row.
    return {found, false};
}

// ---------------------------------------------------------------------------
// Changes of the model

void SpecialFilterProxyModel::source_touched()
{
    // The entries hold pointers to cells and copies of their texts, so after a change they must be
    // rebuilt before the next search reads them. compute_visible clears both marks again.
    m_index_dirty = true;
    m_dirty = true;
}

// Pushes what source_columns_changed has to finish: -2 for a full reset, -1 for a row not shown,
// otherwise the number of the announced node. The stack pairs each end with its own beginning.
void SpecialFilterProxyModel::source_columns_about_to_change(const QModelIndex& parent, int first, int last,
                                                             bool insert)
{
    if (!m_source || !parent.isValid()) {
        m_column_changes.push_back(-2);
        source_reset_begin();
        return;
    }
    source_touched();
    // Announced below the row when it is shown; its node takes the new count after.
    const QModelIndex shown = parent.column() == col_cat_value ? mapFromSource(parent) : QModelIndex();
    const int id = shown.isValid() ? node_for(item_of(parent)) : -1;
    m_column_changes.push_back(id);
    if (id < 0)
        return;
    if (insert)
        beginInsertColumns(shown, first, last);
    else
        beginRemoveColumns(shown, first, last);
}

void SpecialFilterProxyModel::source_columns_changed(const QModelIndex& parent, bool insert)
{
    const int id = m_column_changes.empty() ? -2 : m_column_changes.back();
    if (!m_column_changes.empty())
        m_column_changes.pop_back();
    if (id == -2) {
        source_reset_end();
        return;
    }
    if (id < 0) {
        // Not shown: a node it may have is brought up to date.
        const int known = m_source && parent.isValid() ? find_node(item_of(parent)) : -1;
        if (known >= 0)
            m_nodes[size_t(known)].columns = m_nodes[size_t(known)].item->columnCount();
        return;
    }
    // Read after the source has changed and before the views are told, so they find the new count
    // when they ask.
    m_nodes[size_t(id)].columns = m_nodes[size_t(id)].item->columnCount();
    if (insert)
        endInsertColumns();
    else
        endRemoveColumns();
}

// Counts the open changes, so that nested ones share a single reset towards the views. Nodes are
// cleared here and again at the end, because a view may have mapped rows in between.
void SpecialFilterProxyModel::source_reset_begin()
{
    source_touched();
    if (m_reset_depth++ == 0)
        beginResetModel();
    clear_nodes();
}

void SpecialFilterProxyModel::source_reset_end()
{
    // An end whose beginning was not seen, as when the source was set in the middle of a change,
    // gets a complete reset of its own.
    if (m_reset_depth == 0) {
        reset_nodes();
        return;
    }
    clear_nodes();
    if (--m_reset_depth == 0)
        endResetModel();
}

// Shifts the rows behind the insertion, then announces the new rows that pass. With rows 0, 2 and
// 5 listed, inserting two rows at 2 gives 0, 4, 7; if only source row 3 passes, it goes in at
// place 1, giving 0, 3, 4, 7. A parent without a node has nothing to announce, but its ancestors
// are still judged.
void SpecialFilterProxyModel::source_rows_inserted(const QModelIndex& parent, int first, int last)
{
    source_touched();
    if (!m_source || (parent.isValid() && parent.column() != col_cat_value))
        return;
    const QStandardItem* item = item_of(parent);
    const int id = find_node(item);
    bool had = false;
    if (id >= 0) {
        const int count = last - first + 1;
        std::vector<int>& rows = m_nodes[size_t(id)].rows;
        had = !rows.empty();
        const auto at = std::lower_bound(rows.begin(), rows.end(), first);
        const int place = int(at - rows.begin());
        for (auto row = at; row != rows.end(); ++row)
            *row += count;
        std::vector<int> added;
        for (int row = first; row <= last; ++row) {
            if (shown_row(item, row))
                added.push_back(row);
        }
        if (!added.empty()) {
            beginInsertRows(node_index(id), place, place + int(added.size()) - 1);
            // Looked up again, since whatever reacts to the announcement may map rows and so move
            // the array of nodes.
            std::vector<int>& now = m_nodes[size_t(id)].rows;
            now.insert(now.begin() + place, added.begin(), added.end());
            endInsertRows();
            for (const int row : added)
                note_shown(item, row);
        }
    }
    follow_ancestors(item);
    check_gain(item, had);
}

// Removes the rows from the proxy before the source does, while their items still exist. With rows
// 0, 2, 3 and 7 listed, removing source rows 2 to 4 takes out places 1 and 2. Row 7 keeps its old
// number until source_rows_removed.
void SpecialFilterProxyModel::source_rows_about_to_be_removed(const QModelIndex& parent, int first, int last)
{
    source_touched();
    if (!m_source || (parent.isValid() && parent.column() != col_cat_value))
        return;
    const QStandardItem* item = item_of(parent);
    const int id = find_node(item);
    if (id < 0)
        return;
    const std::vector<int>& rows = m_nodes[size_t(id)].rows;
    const int low = int(std::lower_bound(rows.begin(), rows.end(), first) - rows.begin());
    const int high = int(std::upper_bound(rows.begin(), rows.end(), last) - rows.begin());
    if (low == high)
        return;
    // Collected now, because the list that leads to these cells is about to lose their rows.
    std::vector<const QStandardItem*> gone;
    for (int at = low; at < high; ++at)
        gone.push_back(item->child(rows[size_t(at)], col_cat_value));
    beginRemoveRows(node_index(id), low, high - 1);
    std::vector<int>& now = m_nodes[size_t(id)].rows;
    now.erase(now.begin() + low, now.begin() + high);
    endRemoveRows();
    // Freed after the removal has been announced, so views can still resolve indexes below these
    // rows while they handle it.
    for (const QStandardItem* child : gone)
        drop_below(child);
}

// Completes the removal by renumbering what followed: after source rows 2 to 4 have gone, listed
// row 7 becomes 4. The ancestors are judged again, since one may have been shown only for a row
// now gone.
void SpecialFilterProxyModel::source_rows_removed(const QModelIndex& parent, int first, int last)
{
    if (!m_source || (parent.isValid() && parent.column() != col_cat_value))
        return;
    const QStandardItem* item = item_of(parent);
    const int id = find_node(item);
    if (id >= 0) {
        const int count = last - first + 1;
        std::vector<int>& rows = m_nodes[size_t(id)].rows;
        for (auto row = std::upper_bound(rows.begin(), rows.end(), last); row != rows.end(); ++row)
            *row -= count;
    }
    follow_ancestors(item);
}

void SpecialFilterProxyModel::source_data_changed(const QModelIndex& top_left, const QModelIndex& bottom_right,
                                                  const QVector<int>& roles)
{
    if (!m_source || !top_left.isValid())
        return;
    // The texts, codes and numbers the filters and the search index read.
    const bool filtered = roles.isEmpty() || roles.contains(m_role) || roles.contains(Qt::DisplayRole)
                          || roles.contains(Qt::EditRole) || roles.contains(user_data_type)
                          || roles.contains(Qt::UserRole - 1);
    if (filtered)
        source_touched();
    const QModelIndex parent = top_left.parent();
    if (parent.isValid() && parent.column() != col_cat_value)
        return;
    const QStandardItem* item = item_of(parent);
    int id = find_node(item);
    const bool had = id >= 0 && !m_nodes[size_t(id)].rows.empty();
    if (id >= 0 && filtered) {
        for (int row = top_left.row(); row <= bottom_right.row(); ++row)
            place_row(id, row, shown_row(item, row));
    }
    // Looked up again, since place_row announces changes and what reacts to them may alter the
    // nodes.
    id = find_node(item);
    if (id >= 0) {
        const std::vector<int>& rows = m_nodes[size_t(id)].rows;
        // Turns the source range into a proxy range. With rows 1, 4 and 6 listed, a change of rows
        // 2 to 5 gives low 1 and high 2, so proxy row 1 alone is announced; an empty range
        // announces nothing.
        const int low = int(std::lower_bound(rows.begin(), rows.end(), top_left.row()) - rows.begin());
        const int high = int(std::upper_bound(rows.begin(), rows.end(), bottom_right.row()) - rows.begin());
        if (low < high)
            emit dataChanged(createIndex(low, top_left.column(), quintptr(id)),
                             createIndex(high - 1, bottom_right.column(), quintptr(id)), roles);
    }
    if (filtered) {
        follow_ancestors(item);
        check_gain(item, had);
    }
}

// Makes the node list the row or not, as asked, and announces the difference. The result tells
// whether something changed, which is how follow_ancestors knows when to stop.
bool SpecialFilterProxyModel::place_row(int id, int row, bool shown)
{
    const std::vector<int>& rows = m_nodes[size_t(id)].rows;
    const auto at = std::lower_bound(rows.begin(), rows.end(), row);
    const bool was = at != rows.end() && *at == row;
    if (was == shown)
        return false;
    const int place = int(at - rows.begin());
    const QStandardItem* parent = m_nodes[size_t(id)].item;
    if (shown) {
        beginInsertRows(node_index(id), place, place);
        std::vector<int>& now = m_nodes[size_t(id)].rows;
        now.insert(now.begin() + place, row);
        endInsertRows();
        note_shown(parent, row);
    } else {
        beginRemoveRows(node_index(id), place, place);
        std::vector<int>& now = m_nodes[size_t(id)].rows;
        now.erase(now.begin() + place);
        endRemoveRows();
        drop_below(parent->child(row, col_cat_value));
    }
    return true;
}

void SpecialFilterProxyModel::follow_ancestors(const QStandardItem* item)
{
    // A row is kept through its descendants: each ancestor is judged again,
    // up to the first one that stays as it was.
    const QStandardItem* root = root_item();
    while (item && item != root) {
        const QStandardItem* parent = item->parent() ? item->parent() : root;
        const int id = find_node(parent);
        // A parent without a node has no list to correct, so the walk simply goes on above it.
        if (id >= 0 && !place_row(id, item->row(), shown_row(parent, item->row())))
            return;
        item = parent;
    }
}

// During a plain-text search, a row that appears with shown children of its own calls for a full
// refresh. One pending refresh is enough, hence the early return.
void SpecialFilterProxyModel::note_shown(const QStandardItem* parent, int row)
{
    if (!m_precomputed || m_refresh_pending)
        return;
    const QStandardItem* cell = parent->child(row, col_cat_value);
    const int count = cell ? cell->rowCount() : 0;
    for (int child = 0; child < count; ++child) {
        if (shown_row(cell, child)) {
            schedule_refresh();
            return;
        }
    }
}

// Asks for a refresh when a shown row gets its first shown child. While the index is in use, flags
// reports a childless row with ItemNeverHasChildren, so a view may have settled on treating it as
// a leaf.
void SpecialFilterProxyModel::check_gain(const QStandardItem* item, bool had_children)
{
    const QStandardItem* root = root_item();
    if (!m_precomputed || m_refresh_pending || had_children || !item || item == root)
        return;
    const QStandardItem* parent = item->parent() ? item->parent() : root;
    const int parent_id = find_node(parent);
    if (parent_id < 0)
        return;
    const std::vector<int>& rows = m_nodes[size_t(parent_id)].rows;
    if (!std::binary_search(rows.begin(), rows.end(), item->row()))
        return;
    // A mapped row answers from its node; for one not mapped yet, note_shown judges the children.
    const int id = find_node(item);
    if (id >= 0) {
        if (!m_nodes[size_t(id)].rows.empty())
            schedule_refresh();
        return;
    }
    note_shown(parent, item->row());
}

// Queued, so the reset comes after the source has finished its current change, and a burst of
// changes leads to one reset.
void SpecialFilterProxyModel::schedule_refresh()
{
    m_refresh_pending = true;
    QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

void SpecialFilterProxyModel::refresh()
{
    // A new search or precomputed_off lowers the mark to cancel a refresh that is already queued.
    if (!m_refresh_pending)
        return;
    m_refresh_pending = false;
    if (!m_precomputed)
        return;
    // The two signals around the reset let listeners tell it from a reset caused by a new filter.
    emit refresh_about_to_reset();
    reset_nodes();
    emit refresh_reset();
}

// ---------------------------------------------------------------------------
// Search index

void SpecialFilterProxyModel::search_prepare()
{
    // Can run ahead of a search, so that compute_visible finds the index ready.
    if (m_index_dirty)
        build_index();
}

// Lays the tree out level by level. For top rows A and B, with a1 and a2 under A and x under a1,
// the entries are A 0, B 1, a1 2, a2 3, x 4, and the parents are -1, -1, 0, 0, 2. Two rules
// follow: the rows of one parent are consecutive, and a parent comes before its children. The
// passes that run from the end depend on the second.
void SpecialFilterProxyModel::build_index() const
{
    m_entries.clear();
    m_parents.clear();
    m_types.clear();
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
    // Numbers the codes in order of appearance, so a pattern can be tried once per code; the
    // number is the code's place in m_type_codes.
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
            // A row without a value cell still gets an entry, otherwise first_child plus the row
            // number would point to the wrong one.
            if (entry.cell) {
                const QVariant key = entry.cell->data(Qt::DisplayRole);
                if (key.userType() == QMetaType::QString) {
                    entry.is_text = true;
                    const QString text = key.toString();
                    // The texts are joined into one string and an entry keeps its offset and
                    // length: "Mur" then "Porte" give 0 and 3, then 3 and 5. The same offsets
                    // serve in m_folded.
                    entry.text_at = m_texts.size();
                    entry.text_size = text.size();
                    m_texts.append(text);
                }
                entry.flags = int(entry.cell->flags());
                entry.columns = entry.cell->columnCount();
                const QString code = entry.cell->data(user_data_type).toString();
                entry.type = type_id(code);
                // An attribute meets the search's type condition through its parent's code, as in
                // first_accepts; its own type is kept for the type filter.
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
    // The list grows while it is walked, so the size is read at each step and the deeper levels
    // are reached in turn.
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
    // The parents and types get arrays of their own, so the passes over the whole index need not
    // step through the larger entries.
    m_parents.resize(m_entries.size());
    m_types.resize(m_entries.size());
    for (size_t at = 0; at < m_entries.size(); ++at) {
        m_parents[at] = m_entries[at].parent;
        m_types[at] = m_entries[at].type;
    }
}

// Gives one answer per numbered code, so a row's type is checked by a lookup instead of a match.
std::vector<char> SpecialFilterProxyModel::types_matching(const QRegularExpression& regex) const
{
    std::vector<char> matching(size_t(m_type_codes.size()), 1);
    if (regex.pattern().isEmpty())
        return matching;
    for (int type = 0; type < m_type_codes.size(); ++type)
        matching[size_t(type)] = regex.match(m_type_codes.at(type)).hasMatch();
    return matching;
}

// Asks the same questions as first_accepts, but from the index alone, without touching the items.
bool SpecialFilterProxyModel::entry_matches(const Entry& entry, const std::vector<char>& type_ok) const
{
    if (!entry.is_text)
        return false;
    const bool fold = m_literal_case == Qt::CaseInsensitive;
    // A view into the joined text, so no key is copied.
    const QStringView key((fold ? m_folded : m_texts).constData() + entry.text_at, entry.text_size);
    const QStringView text(fold ? m_literal_folded : m_literal_text);
    // Both sides are folded already when case does not count.
    if (!literal_found(key, text, m_literal_mode, Qt::CaseSensitive))
        return false;
    if (!m_search_type.isEmpty() && (entry.condition_type < 0 || !type_ok[size_t(entry.condition_type)]))
        return false;
    return m_search_number.isEmpty() || entry.number == m_search_number;
}

// Finds the matches and marks them with their ancestors in m_found, then derives what is shown.
// m_matched keeps just the rows that match themselves, which is what the next narrowing starts
// from.
void SpecialFilterProxyModel::compute_visible(bool narrow)
{
    if (m_index_dirty) {
        build_index();
        // Rebuilding renumbers the entries, so the numbers in m_matched no longer mean the same
        // rows.
        narrow = false;
    }
    const std::vector<char> type_ok = types_matching(m_type_regex);
    std::vector<int> matched;
    // Room for every match at once: growing would copy them over and over.
    matched.reserve(narrow ? m_matched.size() : m_entries.size());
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
    m_found.assign(m_entries.size(), 0);
    for (const int at : matched)
        m_found[size_t(at)] = 1;
    // The matches' ancestors, in one pass from the end.
    for (size_t at = m_found.size(); at-- > 0;) {
        if (m_found[at] && m_parents[at] >= 0)
            m_found[size_t(m_parents[at])] = 1;
    }
    m_matched = std::move(matched);
    m_dirty = false;
    apply_type_filter();
}

// Derives m_shown and m_shown_child from m_found, giving the same result as judge. A found row of
// an accepted type is shown, and so are its ancestors, whatever their type. If 0, 2 and 4 are
// found and the type of 0 is refused, 0 is still shown because of 2.
void SpecialFilterProxyModel::apply_type_filter()
{
    const size_t count = m_entries.size();
    const std::vector<char> type_ok = types_matching(m_type_filter);
    // Rows without a value cell have type -1 and are judged as an empty code.
    const bool untyped_ok = m_type_filter.pattern().isEmpty() || m_type_filter.match(QString()).hasMatch();
    m_shown.assign(count, 0);
    m_shown_child.assign(count, 0);
    for (size_t at = 0; at < count; ++at) {
        const int type = m_types[at];
        m_shown[at] = m_found[at] && (type >= 0 ? type_ok[size_t(type)] : untyped_ok);
    }
    // A row comes after its parent in the index: one pass from the end
    // brings every row shown to its ancestors.
    for (size_t at = count; at-- > 0;) {
        const int parent = m_parents[at];
        if (m_shown[at] && parent >= 0) {
            m_shown[size_t(parent)] = 1;
            m_shown_child[size_t(parent)] = 1;
        }
    }
}

// ---------------------------------------------------------------------------
// TypeFilterProxyModel

TypeFilterProxyModel::TypeFilterProxyModel(SpecialFilterProxyModel* first, QObject* parent)
    : QIdentityProxyModel(parent), m_first(first)
{
}

void TypeFilterProxyModel::setFilterRegularExpression(const QRegularExpression& pattern)
{
    // The rows are filtered in the first model, which does the reset; this one passes them on
    // unchanged. m_first is used without a null test, so a real model must be given.
    m_first->set_type_filter(pattern);
}

const QRegularExpression& TypeFilterProxyModel::filterRegularExpression() const
{
    // Read back from the first model, so a pattern set there directly is seen here too.
    return m_first->type_filter();
}
