#include "library/library_tab_bar.h"

// One fixed tab, no "+" tab; nothing is dragged while two tabs or fewer are open.
LibraryTabBar::LibraryTabBar(QWidget* parent) : BoundedTabBar(Layout{1, false, 2, true, false}, parent)
{
}
