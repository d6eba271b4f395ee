#pragma once
// The tab bar of the formula favourites manager: the family tabs, each with
// a close button and dragged between the left end and the "+" tab, which
// stays last. A sole family can be neither closed nor dragged. A finished
// drag reports where the dragged tab now stands.
#include "attribute_sets/models_tab_bar.h"

class FormulaFavoriteTabBar : public BoundedTabBar {
    Q_OBJECT
public:
    explicit FormulaFavoriteTabBar(QWidget* parent = nullptr);

    // The close button of the first tab is off while the bar holds one
    // family and the "+" tab, on otherwise.
    void gestion_first_button();

protected:
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    // The dragged tab is the current one, wherever the mouse was released.
    int arrival_index(const QPoint& release) const override;
};
