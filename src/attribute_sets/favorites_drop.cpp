#include "attribute_sets/favorites_drop.h"

#include "foundation/tools_files.h"

#include <QDateTime>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

// The verdict on the file last dragged, for as long as the file stays the
// same: a drag asks at every move of the mouse, and a large list takes a
// while to read.
struct DraggedVerdict {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    bool usable = false;
};

bool usable_favorites_file(const QString& path)
{
    static DraggedVerdict last;
    const QFileInfo info(path);
    if (last.path == path && info.exists() && last.size == info.size() && last.modified == info.lastModified())
        return last.usable;
    last = {path, info.size(), info.lastModified(), favorites_import_verification(path)};
    return last.usable;
}

}  // namespace

QString dragged_favorites_file(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return QString();
    const QString path = mime->urls().first().toLocalFile();
    if (path.isEmpty() || !usable_favorites_file(path))
        return QString();
    return path;
}

bool accept_favorites_drop(QDropEvent* event, const QString& path)
{
    if (path.isEmpty()) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}
