/*
 * Rules a tab bar's widths, close buttons and drags from one Layout value. Inserting a tab gives
 * it its button, and a click on it comes back through del_tab() as a signal. A press on a user tab
 * stores the drag limits, moves beyond them are swallowed before QTabBar sees them, and the
 * release clears the state and reports the net move. Widths depend on whether the tabs fit; that
 * sum is cached in m_crowded, so whatever changes tabs, size, font or style has to reset it.
 */
#include "attribute_sets/models_tab_bar.h"

#include "foundation/main_datas_folders.h"
#include "foundation/widgets/tools_look.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QPushButton>

#include <algorithm>

namespace {

// The first tab's 15-pixel left margin is the same 15 that first_movable_limit() adds when there
// is no fixed tab, so the two change together.
const QString bar_style = QStringLiteral(
    "QTabBar::tab{min-height: 30px; padding-left: 10px; margin-bottom: 1px; border: 1px solid #8f8f91;"
    " border-top-left-radius: 5px; border-top-right-radius: 5px; background: #FFFFFF;}"
    "QTabBar::tab:selected{border-bottom-color: #FFFFFF; background: #FFFFFF;}"
    "QTabBar::tab:!selected{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7);}"
    "QTabBar::tab:!selected:hover{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF,"
    " stop:1 #8FADCC);}"
    "QTabBar::tab:first, QTabBar::tab:only-one{margin-left: 15px;}");

const QString close_style = QStringLiteral(
    "QPushButton{border: none; min-height: 24px;}"
    "QPushButton:hover{border: 1px solid #8f8f91; border-radius: 5px;}");

}  // namespace

BoundedTabBar::BoundedTabBar(const Layout& layout, QWidget* parent) : QTabBar(parent), m_layout(layout)
{
    setFont(QFont(look_font_family, 9));
    setMouseTracking(true);
    setIconSize(QSize(20, 20));
    setDocumentMode(true);
    setMovable(true);
    // Crowded tabs shrink rather than scroll, so the last ones stay in view.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
    setStyleSheet(bar_style);
}

// With 2 fixed tabs, a "+" tab and 6 tabs in all, indexes 2 to 4 pass. The -1 that tabAt() gives
// outside the tabs fails the lower bound.
bool BoundedTabBar::is_user_tab(int index) const
{
    const int end = m_layout.add_tab ? count() - 1 : count();
    return index >= m_layout.fixed_tabs && index < end;
}

void BoundedTabBar::del_tab(QAbstractButton* button)
{
    if (!button)
        return;
    for (int index = m_layout.fixed_tabs; index < count(); ++index) {
        if (is_user_tab(index) && tabButton(index, QTabBar::RightSide) == button) {
            // The receiver may remove the tab during this call, so the loop ends here and uses
            // neither index nor count() again.
            Q_EMIT del_signal(index);
            return;
        }
    }
}

QSize BoundedTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    if (m_layout.add_tab && index == count() - 1) {
        size.setWidth(40);
        return size;
    }
    // A title needing 70 pixels gets 110 while there is room, and one needing 150 keeps 150. The
    // width is tested first, so crowded() is asked only for narrow tabs.
    if (size.width() < 110 && !crowded())
        size.setWidth(110);
    return size;
}

bool BoundedTabBar::crowded() const
{
    // The tab widget lets the bar have at most its own width.
    const int room = parentWidget() ? parentWidget()->width() : width();
    // Asked for every tab of a layout: summed once per layout, not once per tab.
    if (m_crowded && m_crowded->room == room && m_crowded->count == count())
        return m_crowded->crowded;
    int total = 0;
    for (int index = 0; index < count(); ++index) {
        const bool add = m_layout.add_tab && index == count() - 1;
        // The base class hint is used because this class's tabSizeHint() calls crowded() and would
        // recurse without end.
        total += add ? 40 : std::max(110, QTabBar::tabSizeHint(index).width());
    }
    // In a room of 400, three short tabs and the "+" tab take 370 and fit; a fourth short tab
    // makes 480, which is crowded.
    m_crowded = Crowding{room, count(), total > room};
    return m_crowded->crowded;
}

// Sums the widths without the 110 minimum, so it can be 0 on a crowded bar: four tabs of 80 and
// the "+" tab need 360 of a room of 400.
int BoundedTabBar::room_short() const
{
    const int room = parentWidget() ? parentWidget()->width() : width();
    int total = 0;
    for (int index = 0; index < count(); ++index)
        total += m_layout.add_tab && index == count() - 1 ? 40 : QTabBar::tabSizeHint(index).width();
    return std::max(0, total - room);
}

QWidget* BoundedTabBar::make_tab_button(int index)
{
    // With add_tab, whichever tab is last at this moment counts as the "+" tab, so a tab gets its
    // button only when inserted before another one.
    if (m_layout.add_tab && index == count() - 1)
        return nullptr;
    auto* button = new QPushButton(this);
    button->setFlat(true);
    button->setMinimumHeight(24);
    if (index < m_layout.fixed_tabs) {
        // A stub, so the fixed tabs keep the height of the others.
        button->setMaximumWidth(5);
        button->setEnabled(false);
        button->setStyleSheet(QStringLiteral("QPushButton{border: none;}"));
        return button;
    }
    button->setIcon(get_icon(QStringLiteral(":/Images/windows_close_hover.png")));
    button->setStyleSheet(close_style);
    connect(button, &QPushButton::clicked, this, [this, button]() { del_tab(button); });
    return button;
}

void BoundedTabBar::tabInserted(int index)
{
    // The button set below changes the tab's width, so the sum taken without it must go first.
    m_crowded.reset();
    QTabBar::tabInserted(index);
    if (QWidget* button = make_tab_button(index))
        setTabButton(index, QTabBar::RightSide, button);
}

void BoundedTabBar::tabRemoved(int index)
{
    m_crowded.reset();
    QTabBar::tabRemoved(index);
    setUsesScrollButtons(false);
}

void BoundedTabBar::tabLayoutChange()
{
    // A layout is over: the next one sums the tabs as they are then.
    m_crowded.reset();
    QTabBar::tabLayoutChange();
    // right() is the last pixel inside the tab, so in a width of 400 a value of 400 is already
    // outside. Turning scrolling on lays the tabs out again, and the first test stops that second
    // pass from repeating the switch.
    if (!usesScrollButtons() && count() > 0 && tabRect(count() - 1).right() >= width())
        setUsesScrollButtons(true);
}

void BoundedTabBar::resizeEvent(QResizeEvent* event)
{
    m_crowded.reset();
    QTabBar::resizeEvent(event);
    if (usesScrollButtons() && event->size().width() > event->oldSize().width())
        setUsesScrollButtons(false);
}

int BoundedTabBar::first_movable_limit() const
{
    if (m_layout.fixed_tabs > 0 && m_layout.fixed_tabs <= count())
        return tabRect(m_layout.fixed_tabs - 1).right();
    return count() > 0 ? tabRect(0).left() + 15 : 0;
}

int BoundedTabBar::last_movable_limit() const
{
    if (count() == 0)
        return width();
    return m_layout.add_tab ? tabRect(count() - 1).left() : tabRect(count() - 1).right();
}

int BoundedTabBar::arrival_index(const QPoint& release) const
{
    return tabAt(release);
}

void BoundedTabBar::mousePressEvent(QMouseEvent* event)
{
    QTabBar::mousePressEvent(event);
    drag_clear();
    if (event->button() != Qt::LeftButton || count() <= m_layout.drag_min_count)
        return;
    const int index = tabAt(event->pos());
    if (!is_user_tab(index))
        return;
    const QRect pressed = tabRect(index);
    // The limits are taken at the press because the "+" tab, which bounds the right side, may be
    // hidden once the drag moves.
    tab_first_movable_pos = first_movable_limit();
    tab_last_movable_pos = last_movable_limit();
    decal_l = event->pos().x() - pressed.left();
    decal_w = pressed.right() - event->pos().x();
    index_start = index;
}

void BoundedTabBar::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton) {
        QTabBar::mouseMoveEvent(event);
        return;
    }
    if (!index_start)
        return;  // nothing of the user's is being dragged: no tab moves
    dragging_look(true);
    const int x = event->pos().x();
    // The pointer's distances to the tab's edges turn its position into the edges of the dragged
    // tab. Pressed at 230, a tab from 200 to 309 has 30 and 79; with limits 150 and 500, only
    // positions from 181 to 420 pass.
    if (x - *decal_l <= *tab_first_movable_pos || x + *decal_w >= *tab_last_movable_pos)
        return;
    QTabBar::mouseMoveEvent(event);
}

void BoundedTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    QTabBar::mouseReleaseEvent(event);
    dragging_look(false);
    if (!index_start)
        return;
    const int start = *index_start;
    drag_clear();
    // The "+" tab is shown again by now, so the hit test sees the bar as it looks at rest.
    const int arrival = arrival_index(event->pos());
    if (arrival != start)
        Q_EMIT move_signal(start, arrival);
}

void BoundedTabBar::changeEvent(QEvent* event)
{
    m_crowded.reset();
    QTabBar::changeEvent(event);
}

void BoundedTabBar::drag_clear()
{
    tab_first_movable_pos.reset();
    tab_last_movable_pos.reset();
    decal_l.reset();
    decal_w.reset();
    index_start.reset();
}

void BoundedTabBar::dragging_look(bool dragging)
{
    if (m_layout.disable_fixed_while_dragging) {
        for (int index = 0; index < m_layout.fixed_tabs && index < count(); ++index)
            setTabEnabled(index, !dragging);
    }
    // The visibility matches the flag only when it has to change, so the repeated calls during a
    // drag do not set it again.
    if (m_layout.add_tab && m_layout.hide_add_tab_while_dragging && count() > 0
        && isTabVisible(count() - 1) == dragging)
        setTabVisible(count() - 1, !dragging);
}

ModelsTabBar::ModelsTabBar(QWidget* parent)
    : BoundedTabBar(Layout{2, true, 3, true, true}, parent)
{
}

void BoundedTabBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (tabAt(event->pos()) < 0) {
        Q_EMIT tabBarDoubleClicked(-1);
        event->accept();
        return;
    }
    QTabBar::mouseDoubleClickEvent(event);
}

BoundedTabWidget::BoundedTabWidget(BoundedTabBar* bar, QWidget* parent) : QTabWidget(parent), m_bar(bar)
{
    // The tab widget becomes the bar's parent here, so it deletes the bar and is the parent whose
    // width crowded() measures.
    setTabBar(bar);
}
