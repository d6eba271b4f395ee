#pragma once
// Files that are not what a reader expects, made by the tests: a named pipe
// (opening it for reading waits for a writer), a folder, a symbolic link,
// and a sparse file of any size that takes no room on the disk. Links point
// only into the test's own folder, never at a device.
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

enum class SpecialFile { Pipe, Folder };

inline bool make_special_file(const QString& path, SpecialFile kind)
{
    if (kind == SpecialFile::Folder)
        return QDir().mkpath(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

inline bool make_link(const QString& link, const QString& target)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// Puts what a table row names where a file or folder of the program's own
// belongs: "pipe" a named pipe, "dangling link" a link to nowhere (a name
// where nothing stands), any other kind a link to target.
inline bool make_in_the_way(const QString& path, const QString& kind, const QString& target, const QString& nowhere)
{
    if (kind == QLatin1String("pipe"))
        return make_special_file(path, SpecialFile::Pipe);
    return make_link(path, kind == QLatin1String("dangling link") ? nowhere : target);
}

// What stands at path, a link itself looked at: "link to <its text>",
// "pipe", "folder", "file: <its bytes>", "nothing" or "other".
inline QString entry_state(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(status.st_mode)) {
        char text[4096];
        const ssize_t size = ::readlink(native.constData(), text, sizeof text);
        return QStringLiteral("link to ") + QFile::decodeName(QByteArray(text, int(std::max<ssize_t>(size, 0))));
    }
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("pipe");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("other");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QStringLiteral("file: ") + QString::fromUtf8(file.readAll())
                                          : QStringLiteral("file");
}

inline bool make_sparse_file(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

}  // namespace testsupport
