#pragma once
// Tab bars of the tabbed editing windows. BoundedTabBar keeps a window's tab
// layout intact under the mouse: a number of leading fixed tabs (no close
// button, never moved), an optional trailing "+" tab (no button, never
// moved, hidden during a drag), and between them the user's tabs, each with
// a close button and dragged only between the fixed tabs and the "+" tab.
// It reports a close click and a finished drag by signals and leaves the
// deleting and the bookkeeping to its window. ModelsTabBar is the models
// window's: two fixed tabs and a "+" tab.
#include <QPoint>
#include <QTabBar>
#include <QTabWidget>

#include <optional>

class QAbstractButton;

class BoundedTabBar : public QTabBar {
    Q_OBJECT
public:
    struct Layout {
        int fixed_tabs = 0;     // leading tabs that never close nor move
        bool add_tab = false;   // the last tab is the "+" tab
        int drag_min_count = 2;  // a drag starts only with more tabs than this
        bool disable_fixed_while_dragging = true;
        bool hide_add_tab_while_dragging = true;
    };

    explicit BoundedTabBar(const Layout& layout, QWidget* parent = nullptr);

    // Whether the tab at index is one of the user's tabs (closable, movable).
    bool is_user_tab(int index) const;
    // Emits del_signal with the index of the user tab whose close button this
    // is (looked up now, so it follows moves); nothing for any other button.
    void del_tab(QAbstractButton* button);
    // How much wider the bar's room would have to be for every title to show
    // whole; 0 when it is wide enough.
    int room_short() const;

    // The drag under way, all empty while none is.
    std::optional<int> tab_first_movable_pos;
    std::optional<int> tab_last_movable_pos;
    std::optional<int> decal_l;
    std::optional<int> decal_w;
    std::optional<int> index_start;

Q_SIGNALS:
    // The close button of the user tab at this index was clicked.
    void del_signal(int index);
    // A user tab pressed at from was released over the tab at to (-1 outside
    // every tab); sent only when the two differ.
    void move_signal(int from, int to);

protected:
    // The "+" tab 40 pixels wide, every other tab at least 110 as long as
    // all of them fit the bar's room; crowded, a tab takes what its title
    // needs, and past that the titles are shortened: the "+" tab never
    // scrolls out of view.
    QSize tabSizeHint(int index) const override;
    // The "+" tab gets no button, a fixed tab a disabled 5-pixel stub, a
    // user tab its close button.
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    // Tabs shortened as far as they go and still wider than the bar scroll
    // after all; that is tried again when the bar grows or loses a tab.
    void tabLayoutChange() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A double click outside every tab is reported too, as index -1.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // The drag limits taken at the press: by default the right edge of the
    // last fixed tab (or the first tab's left edge and its 15-pixel margin
    // when there is none) and the left edge of the "+" tab (or the right edge
    // of the last tab).
    virtual int first_movable_limit() const;
    virtual int last_movable_limit() const;
    // The tab a drag is reported to end on; by default the one under the release point.
    virtual int arrival_index(const QPoint& release) const;
    // The right-side widget of a newly inserted tab; null for none.
    virtual QWidget* make_tab_button(int index);

private:
    // The tabs at 110 pixels or more would not fit the room the tab widget has.
    bool crowded() const;
    void drag_clear();
    void dragging_look(bool dragging);

    Layout m_layout;
    // What crowded() found, for the layout under way.
    struct Crowding {
        int room = 0;
        int count = 0;
        bool crowded = false;
    };
    mutable std::optional<Crowding> m_crowded;
};

class ModelsTabBar : public BoundedTabBar {
    Q_OBJECT
public:
    explicit ModelsTabBar(QWidget* parent = nullptr);
};

// A tab widget that takes its tab bar at construction (QTabWidget keeps
// setTabBar to itself), before any tab is added.

class BoundedTabWidget : public QTabWidget {
    Q_OBJECT
public:
    BoundedTabWidget(BoundedTabBar* bar, QWidget* parent = nullptr);
    BoundedTabBar* bounded_bar() const { return m_bar; }

private:
    BoundedTabBar* m_bar = nullptr;
};
