#pragma once
// A test's way into a window's widgets, by the object names its form gives
// them, so that the window keeps its form to itself.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace testsupport {

// The window's widget of that object name and type; a missing one ends the
// test program with its name, as a test cannot go on without it.
template <typename T = QWidget>
T* part(const QObject* window, const char* name)
{
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found) {
        std::fprintf(stderr, "no widget \"%s\" of that type in %s\n", name,
                     window ? window->metaObject()->className() : "(null)");
        std::abort();
    }
    return found;
}

}  // namespace testsupport
