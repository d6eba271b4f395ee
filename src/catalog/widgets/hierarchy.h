#pragma once
// The catalog tree view: a catalog model behind two filter proxies, with the
// selection and expansion helpers, the text search and the drop of rows
// dragged from a catalog or library tree. The view never changes the model:
// drops are handed on through drop_finised.
#include "catalog/hierarchy_items.h"
#include "catalog/widgets/tree_search_filter.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPersistentModelIndex>
#include <QRegularExpression>
#include <QSet>
#include <QVector>
#include <QStandardItemModel>
#include <QTreeView>

#include <optional>
#include <vector>

class MyContextMenu;

// The rows being dragged: [value cell, description cell, number cell] of the
// source view's model, and the element code of the first of them.
struct DragObject {
    QList<QList<QStandardItem*>> qs_list;
    QString ele_type;
};

class Hierarchy : public QTreeView {
    Q_OBJECT
public:
    explicit Hierarchy(QWidget* parent = nullptr);
    // The tree's items are freed away from the application's thread.
    ~Hierarchy() override;

    // The kind of database shown (bdd_type_xml for the catalog).
    QString bdd_type() const { return m_bdd_type; }
    void set_bdd_type(const QString& type) { m_bdd_type = type; }
    // Whether the description column is shown; header_manage applies it.
    bool description_show() const { return m_description_show; }
    void set_description_show(bool show) { m_description_show = show; }

    QStandardItemModel* cat_model() const { return m_model; }
    SpecialFilterProxyModel* cat_filter_1() const { return m_filter_1; }
    TypeFilterProxyModel* cat_filter_2() const { return m_filter_2; }
    // Remembered expansion and selection, as indexes of cat_model that follow
    // row insertions and removals; emptied when a model is installed.
    const QList<QPersistentModelIndex>& expanded_list() const { return m_expanded_list; }
    const QList<QPersistentModelIndex>& selected_list() const { return m_selected_list; }

    // Installs a model: the view owns it from then on and deletes the one it
    // replaces. The root gets a new guid; the listed items are expanded (else
    // the whole tree) and selected.
    void loading_model(QStandardItemModel* model, const QList<QStandardItem*>& expanded = {},
                       const QList<QStandardItem*>& selected = {});
    // Column visibility, header height and the width of the first column.
    void header_manage();

    // Index mapping and access. Indexes may belong to cat_model or either
    // proxy; an invalid, foreign or filtered-out index gives an invalid index or null.
    QModelIndex map_to_model(const QModelIndex& index) const;
    QModelIndex map_to_filter(const QModelIndex& index) const;
    QStandardItem* get_qs_by_qm(const QModelIndex& index) const;
    // The parent item, or the model's invisible root for a top-level row; null for null.
    QStandardItem* get_parent(const QStandardItem* item) const;
    // Selected rows (view indexes of column 0) in QModelIndex order, their
    // items, and their cat_model indexes.
    QModelIndexList get_qm_filter_selection_list() const;
    QList<QStandardItem*> get_qs_selection_list() const;
    QModelIndexList get_qm_model_selection_list() const;
    // The last selected row, or an invalid index / null.
    QModelIndex get_current_qm_filter() const;
    QStandardItem* get_current_qs() const;
    QStringList get_root_children_name(bool upper = true) const;

    // Selects the rows (an attribute row stands for its element; rows the
    // filters hide are skipped), announcing one selectionChanged. False, with
    // the selection untouched, when no row could be taken.
    bool select_list(const QModelIndexList& indexes, bool scrollto = true, bool expand = false);
    bool select_list(const QList<QPersistentModelIndex>& indexes, bool scrollto = true, bool expand = false);
    bool select_list(const QList<QStandardItem*>& items, bool scrollto = true, bool expand = false);
    // Keeps a selection of several rows to the element code of the current row.
    void selection_manage();
    // Selects the first component row (depth first), else the first material row.
    bool select_first_formula();
    // Remembers the current selection as the rows to come back to; the
    // attributes panel calls it at each selection change.
    void save_qm_model_selection_list();

    // Expansion. expand_start blocks the view's signals; expand_end unblocks
    // them, fits the header and reselects the remembered selection.
    void expand_start();
    void expand_end();
    void expand_all();
    void expand_all_folders(bool recursive);
    void expand_all_sub_items(bool recursive, const QString& code);
    void expand_list(const QModelIndexList& indexes);
    void expand_list(const QList<QPersistentModelIndex>& indexes);
    void expand_list(const QList<QStandardItem*>& items);
    void collapse_all();
    void collapse_all_materials(bool recursive);
    void collapse_all_sub_items(bool recursive, const QString& code);
    // cat_model indexes of the expanded folder and material rows of the view.
    QModelIndexList get_qm_model_expanded_list() const;
    void save_qm_model_expanded_list();
    // The menus of the expand and collapse buttons, by the first selected row
    // and the current row; the caller owns them (parent null) and connects
    // their help requests.
    MyContextMenu* expand_menu_creation(QWidget* parent = nullptr);
    MyContextMenu* collapse_menu_creation(QWidget* parent = nullptr);

    // Search. Modes: 0 contains, 1 equals, 2 starts with, 3 ends with, 4 the text as a regular expression.
    static QRegularExpression search_get_regex(const QString& text, int mode, bool case_sensitive);
    // Filters the tree; false, after a warning, when nothing is found (the
    // filters stay set for the caller to clear).
    bool search_text(const QString& text, int column = col_cat_value, const QString& number = QString(),
                     const QString& type_pattern = QString(), int mode = 0, bool case_sensitive = false);
    // Restores the unfiltered tree; whether anything had to be restored.
    bool search_clear();
    // Reads the catalog's texts for the search ahead of the first letter
    // typed (the search bar calls it when its line gets the focus).
    void search_prepare();
    // Whether an attribute cell carries a formula check text.
    bool search_formula_with_error() const;

    // Drag and drop.
    // Where a drop lands: on an item, on the empty area, or between items.
    enum DropPlace { drop_on_item, drop_on_viewport, drop_above, drop_below };
    // The dragged rows of this view's selection (folders, materials and components), or nothing.
    std::optional<DragObject> get_drag_datas() const;
    // The drop decision for rows dragged from source onto a view index (invalid:
    // the empty area) at a drop position. With add, emits drop_finised once per
    // dragged row (clones with new guids, own links left out), last row first.
    bool drag_and_drop(const Hierarchy* source, const QModelIndex& target, DropPlace position,
                       bool has_urls, bool add);

Q_SIGNALS:
    // A dropped row to paste: the parent, the row's three cells (the receiver
    // owns them), the insertion row, the current row (-1) and the flags with
    // children, cut, update and start.
    void drop_finised(QStandardItem* parent, const QList<QStandardItem*>& cells, int row, int current_row,
                      bool with_children, bool cut, bool update, bool start);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supported_actions) override;

private:
    QRegularExpression rest_pattern() const;
    DropPlace drop_position(const QPoint& pos, const QModelIndex& index) const;
    void end_drag();
    // Calls visit on the view rows below parent (every depth with recursive).
    template <class Visit>
    void walk_view(const QModelIndex& parent, bool recursive, Visit visit) const;
    QString view_code(const QModelIndex& index) const;
    void expand_rows(const QModelIndexList& indexes);
    void select_after_search();
    // The second proxy's pattern for a search of these element types.
    static QRegularExpression shown_types(const QString& type_pattern);

    QString m_bdd_type;
    bool m_description_show = true;
    QStandardItemModel* m_model = nullptr;
    SpecialFilterProxyModel* m_filter_1 = nullptr;
    TypeFilterProxyModel* m_filter_2 = nullptr;
    QList<QPersistentModelIndex> m_expanded_list;
    QList<QPersistentModelIndex> m_selected_list;
    // The selection across a reset of the search's rows after a change.
    QList<QPersistentModelIndex> m_refresh_selection;
};
