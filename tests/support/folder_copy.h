#pragma once
// Copies a folder's files, hidden ones and subfolders included, for tests
// that work on their own copy of the sample or of a fixture folder.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace testsupport {

// Copies every file below from to the same place below to (both with a
// trailing "/"), creating the folders; with replace, a file already there
// gives way, else it stops the copy. False when a file could not be copied.
inline bool copy_folder(const QString& from, const QString& to, bool replace = false)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QDir(from).relativeFilePath(file);
        if (replace)
            QFile::remove(target);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

}  // namespace testsupport
