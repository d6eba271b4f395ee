#pragma once
// The two filter proxies between a catalog model and its tree view: the
// first carries the text search and the number and type conditions, the
// second hands the type filter down to it.
#include "catalog/hierarchy_items.h"

#include <QAbstractProxyModel>
#include <QIdentityProxyModel>
#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// A pattern as the tree's filters take it: case-insensitive.
QRegularExpression case_insensitive(const QString& pattern);

// The first proxy, over the catalog's item model. A row stays when it or one
// of its descendants passes the text filter (the key column's cell, read in
// the filter role, holds a text the pattern finds a match in; an empty
// pattern keeps every row) and two conditions: an attribute number that the
// row's number cell must equal and a pattern that the row's element code must
// match (an attribute row answers with its element's code). Both empty: off.
// Of those rows, a second stage keeps the ones whose element code, or that of
// one of their kept descendants, matches the type filter, which the second
// proxy hands down.
// Rows keep the model's order. The shown rows of each parent are one array of
// source rows, built when the parent's children are first asked for; a change
// of the filters lets them all go at once, a change of the model moves only
// the rows it touches, announced as rows inserted, removed and changed.
class SpecialFilterProxyModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit SpecialFilterProxyModel(QObject* parent = nullptr);

    void setFilterKeyColumn(int column);
    int filterKeyColumn() const { return m_key_column; }
    void setFilterRole(int role);
    int filterRole() const { return m_role; }
    void setFilterRegularExpression(const QRegularExpression& pattern);
    const QRegularExpression& filterRegularExpression() const { return m_pattern; }
    // The element types shown (an empty pattern: every type).
    void set_type_filter(const QRegularExpression& pattern);
    const QRegularExpression& type_filter() const { return m_type_filter; }

    void set_custom_filter(const QString& number, const QString& type_pattern);
    void clear_custom_filter();
    bool active_custom_filter() const;
    QString search_number() const { return m_search_number; }
    QString search_type() const { return m_search_type; }
    // Sets the conditions, the pattern and the type filter at once. When
    // literal is given (the text and its mode: 0 contains, 1 equals, 2 starts
    // with, 3 ends with), rows are matched by plain text comparison for as
    // long as the pattern stays the filter: a regular expression per row is
    // the slow part of a search in a large catalog.
    // A plain-text search of the value column goes further: the rows to show
    // (the matches and their ancestors) are found in one walk of the search
    // index, and a text that extends the previous one looks only among the
    // previous matches; the proxy then only looks them up.
    void set_search(const QRegularExpression& pattern, const QString& number, const QString& type_pattern,
                    const std::optional<QPair<QString, int>>& literal = std::nullopt,
                    const QRegularExpression& shown_types = QRegularExpression());
    // Reads the texts searched into the search index now, rather than at
    // the first letter typed; the index lasts until the model changes.
    void search_prepare();
    // Sets the key column, role, pattern and both conditions at once.
    void set_filter(int column, int role, const QRegularExpression& pattern, const QString& number = QString(),
                    const QString& type_pattern = QString());
    // Whether no row passes the text filter and the conditions, whatever the type filter.
    bool found_nothing() const;
    // Whether a match of the pattern reached its bounds since the rows were
    // last judged: the rows judged after it are taken as not found.
    bool pattern_too_costly() const { return m_too_costly; }

    void setSourceModel(QAbstractItemModel* source) override;
    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // Around a reset after a change of the model that gave children to a
    // row a search shows without any: the views open their rows again.
    void refresh_about_to_reset();
    void refresh_reset();

private:
    // One row of the item model as the search compares it. The children of
    // a row follow one another, so that a row is found from its parent's
    // entry and its row number.
    struct Entry {
        const QStandardItem* cell = nullptr;
        int parent = -1;
        int first_child = 0;
        int child_count = 0;
        // Element code of the row, and the one its type is judged by (an
        // attribute row answers with its element's), as indexes of m_type_codes.
        int type = -1;
        int condition_type = -1;
        bool is_text = false;
        // The text, at text_at in m_texts and, case-folded, in m_folded.
        int text_at = 0;
        int text_size = 0;
        QString number;
        // The value cell's flags and column count.
        int flags = 0;
        int columns = 0;
    };
    // The shown children of one source parent.
    struct Node {
        const QStandardItem* item = nullptr;
        int parent_node = -1;
        // While the rows come from the search index: the entry of the first child.
        int first_entry = -1;
        int columns = 0;
        // Source rows shown, ascending; a proxy row is a place in it.
        std::vector<int> rows;
    };
    // Whether a row, judged alone or through its descendants, passes.
    struct Verdict {
        bool first = false;
        bool shown = false;
    };

    const QStandardItem* root_item() const;
    const QStandardItem* item_of(const QModelIndex& source) const;
    // The node holding a proxy index's row, or null for an index not of this proxy or stale.
    const Node* node_of(const QModelIndex& proxy) const;
    // The source item of a proxy index (column 0 of its row).
    const QStandardItem* row_item(const QModelIndex& proxy) const;
    // The node of a parent, built when asked and the parent is shown (-1 otherwise).
    int node_for(const QStandardItem* parent) const;
    int find_node(const QStandardItem* parent) const;
    // The node below a proxy index's row, built when asked.
    int child_node(const QModelIndex& proxy) const;
    // A new node; entry is the parent's entry in the search index when known (else -1).
    int make_node(const QStandardItem* parent, int parent_node, int entry) const;
    void fill(Node& node, int entry) const;
    QModelIndex node_index(int node) const;
    void free_node(int node);
    // Frees the nodes of item and of every row below it.
    void drop_below(const QStandardItem* item);
    void clear_nodes();
    void reset_nodes();

    // The filters, evaluated on the model.
    bool first_accepts(const QStandardItem* parent, int row) const;
    bool type_accepts(const QStandardItem* parent, int row) const;
    Verdict judge(const QStandardItem* parent, int row) const;
    bool shown_row(const QStandardItem* parent, int row) const { return judge(parent, row).shown; }
    bool key_matches(const QString& key) const;
    bool use_index() const { return m_precomputed && !m_dirty; }

    // Changes of the model.
    void source_rows_inserted(const QModelIndex& parent, int first, int last);
    void source_rows_about_to_be_removed(const QModelIndex& parent, int first, int last);
    void source_rows_removed(const QModelIndex& parent, int first, int last);
    void source_data_changed(const QModelIndex& top_left, const QModelIndex& bottom_right,
                             const QVector<int>& roles);
    void source_columns_about_to_change(const QModelIndex& parent, int first, int last, bool insert);
    void source_columns_changed(const QModelIndex& parent, bool insert);
    void source_reset_begin();
    void source_reset_end();
    void source_touched();
    // Inserts or removes one source row of a node as its verdict says; whether it changed.
    bool place_row(int node, int row, bool shown);
    // A change below parent: its rows shown and those of its ancestors follow.
    void follow_ancestors(const QStandardItem* parent);
    // During a search, a shown row that gets shown children where it had
    // none is opened by a reset with the views' help.
    void check_gain(const QStandardItem* parent, bool had_children);
    // A row just shown: during a search, whether it has shown children to open.
    void note_shown(const QStandardItem* parent, int row);
    void schedule_refresh();
    void refresh();

    bool entry_matches(const Entry& entry, const std::vector<char>& type_ok) const;
    // Whether a type pattern matches each element code; a catalog holds a handful of codes.
    std::vector<char> types_matching(const QRegularExpression& regex) const;
    void build_index() const;
    void compute_visible(bool narrow);
    // The rows shown from the rows found, through the type filter.
    void apply_type_filter();
    void precomputed_off();

    const QStandardItemModel* m_source = nullptr;
    QVector<QMetaObject::Connection> m_source_connections;
    int m_key_column = 0;
    int m_role = Qt::DisplayRole;
    QRegularExpression m_pattern;
    QRegularExpression m_type_filter;
    QString m_search_number;
    QString m_search_type;
    QRegularExpression m_type_regex;

    mutable std::vector<Node> m_nodes;
    mutable std::vector<int> m_free_nodes;
    // The node of each parent item, in one open-addressed array: letting
    // every node go clears it at once instead of freeing an entry per node.
    class NodeTable {
    public:
        int find(const void* key) const;
        void insert(const void* key, int node);
        void remove(const void* key);
        void clear();

    private:
        struct Slot {
            const void* key = nullptr;
            int node = -1;
        };
        size_t slot_of(const void* key) const;
        void rehash(size_t capacity);
        std::vector<Slot> m_slots;
        size_t m_count = 0;
        // Slots in use, those of removed keys included.
        size_t m_used = 0;
    };
    mutable NodeTable m_node_of;
    // The last parent looked up: a view asks row after row of one parent.
    mutable const QStandardItem* m_last_item = nullptr;
    mutable int m_last_node = -1;
    int m_reset_depth = 0;
    // Columns being added or removed below a shown row: their node, or -1.
    std::vector<int> m_column_changes;

    bool m_precomputed = false;
    // Rows found, but the model changed since: the index no longer answers.
    bool m_dirty = true;
    bool m_refresh_pending = false;
    // The search index, read again from the model after any change.
    mutable bool m_index_dirty = true;
    mutable std::vector<Entry> m_entries;
    mutable int m_root_count = 0;
    // The entry of each row that has children, by its value cell.
    mutable QHash<const QStandardItem*, int> m_parent_entries;
    mutable QStringList m_type_codes;
    // The texts of all entries one after the other: a search reads them in order.
    mutable QString m_texts;
    mutable QString m_folded;
    // The parent and the type of each entry, packed for the passes over all of them.
    mutable std::vector<int> m_parents;
    mutable std::vector<int> m_types;
    // The entries that passed the text and conditions, the rows they keep
    // (with their ancestors), and of those the rows shown through the type
    // filter, one flag per entry.
    std::vector<int> m_matched;
    std::vector<char> m_found;
    std::vector<char> m_shown;
    // Whether an entry has a child shown.
    std::vector<char> m_shown_child;
    // What the matches were found for, to know when a new text narrows them.
    QString m_matched_text;
    int m_matched_mode = -1;
    QString m_matched_conditions;
    // The plain-text form of the pattern it was set with.
    QString m_literal_text;
    int m_literal_mode = -1;
    mutable bool m_too_costly = false;
    // The verdict of the pattern on each element code of the catalog's cells
    // (by its place, -1 not yet known), while rows are judged by their code:
    // every row has one of a few, and a tree of hundreds of thousands of rows
    // is judged at once when it is opened whole.
    mutable std::array<signed char, MyQstandardItem::code_places> m_code_verdicts;
    // Whether the key pattern, the type filter is empty: every row passes it.
    mutable bool m_any_key = true;
    mutable bool m_any_type = true;
    // Takes the patterns as they now are: every setter of one calls it.
    void patterns_changed() const;
    Qt::CaseSensitivity m_literal_case = Qt::CaseInsensitive;
    QString m_literal_folded;
};

// The second proxy, the view's model: the rows of the first one as they are.
// Its pattern is the type filter, which the first proxy applies.
class TypeFilterProxyModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit TypeFilterProxyModel(SpecialFilterProxyModel* first, QObject* parent = nullptr);

    void setFilterRegularExpression(const QRegularExpression& pattern);
    const QRegularExpression& filterRegularExpression() const;

private:
    SpecialFilterProxyModel* m_first;
};
