#include "formula/formula_favorite_tab_bar.h"

// No fixed tab, a "+" tab; a drag needs two families; nothing to disable while dragging.
FormulaFavoriteTabBar::FormulaFavoriteTabBar(QWidget* parent)
    : BoundedTabBar(Layout{0, true, 2, false, true}, parent)
{
}

void FormulaFavoriteTabBar::gestion_first_button()
{
    if (count() == 0)
        return;
    if (QWidget* button = tabButton(0, QTabBar::RightSide))
        button->setEnabled(count() > 2);
}

void FormulaFavoriteTabBar::tabInserted(int index)
{
    BoundedTabBar::tabInserted(index);
    gestion_first_button();
}

void FormulaFavoriteTabBar::tabRemoved(int index)
{
    BoundedTabBar::tabRemoved(index);
    gestion_first_button();
}

int FormulaFavoriteTabBar::arrival_index(const QPoint& release) const
{
    Q_UNUSED(release)
    return currentIndex();
}
