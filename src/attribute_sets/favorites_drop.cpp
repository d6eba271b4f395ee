#include "attribute_sets/favorites_drop.h"

#include "foundation/tools_files.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

QString dragged_favorites_file(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return QString();
    const QString path = mime->urls().first().toLocalFile();
    if (path.isEmpty() || !favorites_import_verification(path))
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
