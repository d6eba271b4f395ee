#pragma once
// A favourites file dropped on the attribute picker or on a models tab: what
// a drag carries and how the window answers it.
#include <QString>

class QDropEvent;
class QMimeData;

// The favourites file a drag carries: exactly one local file that gives
// attribute numbers; otherwise an empty text.
QString dragged_favorites_file(const QMimeData* mime);

// Takes the drag or the drop as a copy when path is a file, refuses it
// otherwise; true when taken.
bool accept_favorites_drop(QDropEvent* event, const QString& path);
