#pragma once
// The tests' way into a window's form: ui_of(window)->ok->click(). The
// windows name FormAccess as a friend (src/foundation/widgets/form_access.h).
#include "foundation/widgets/form_access.h"

#include <QObject>

#include <type_traits>

template <class Window>
struct FormAccess {
    static auto* of(const Window& window) { return &*window.ui; }
};

// The form of a window given as an object, a pointer or a smart pointer.
template <class Given>
auto* ui_of(const Given& window)
{
    if constexpr (std::is_base_of_v<QObject, Given>) {
        return FormAccess<Given>::of(window);
    } else {
        using Window = std::remove_cv_t<std::remove_reference_t<decltype(*window)>>;
        return FormAccess<Window>::of(*window);
    }
}
