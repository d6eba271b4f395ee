#pragma once
// The one walk that removes a folder of the program's own, for the
// platform's pieces that hold such a folder open (callers use
// remove_own_tree of atomic_file.h).
#include <QByteArray>
#include <QString>

namespace platform {

// Removes the folder open as fd, which stood as name in the folder open as
// parent when it was judged, with all it holds, links as names only and
// never through its path: whatever takes that name meanwhile is not
// emptied, and the name is removed only while it still names fd's folder.
// shown_path names the folder in the reason; the first failure goes into
// *error (when it is empty). fd stays open, the caller's.
bool remove_open_folder(int parent, const QByteArray& name, int fd, const QByteArray& shown_path, QString* error);

}  // namespace platform
