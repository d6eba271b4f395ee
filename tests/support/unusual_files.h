#pragma once
// Files that are not what a reader expects, made by the tests: a named pipe
// (opening it for reading waits for a writer), a folder, and a sparse file of
// any size that takes no room on the disk.
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace testsupport {

enum class SpecialFile { Pipe, Folder };

inline bool make_special_file(const QString& path, SpecialFile kind)
{
    if (kind == SpecialFile::Folder)
        return QDir().mkpath(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

inline bool make_sparse_file(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

}  // namespace testsupport
