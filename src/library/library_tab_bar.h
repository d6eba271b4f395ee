#pragma once
// The library window's tab bar: the management tab first, fixed (no close
// button, never dragged, nothing dragged in front of it), then the library
// tabs, each with a close button and dragged among themselves only.
#include "attribute_sets/models_tab_bar.h"

class LibraryTabBar : public BoundedTabBar {
    Q_OBJECT
public:
    explicit LibraryTabBar(QWidget* parent = nullptr);
};
