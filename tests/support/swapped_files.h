#pragma once
// A file swapped for something else at a moment of the platform's read or
// move, as another process could swap it: set aside under another name (a
// file already open stays open) and a named pipe, a link or another file
// put in its place. For readers that must read the very file they judged,
// never what stands at its name afterwards.
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "support/unusual_files.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdio>

namespace testsupport {

// Moves what stands at path to path + ".before", then puts there what kind
// names: "pipe" a named pipe, "link" a link to target, "dangling link" a
// link to nowhere, "file: <bytes>" a new file holding those bytes.
inline bool swap_entry(const QString& path, const QString& kind, const QString& target = QString())
{
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(path + ".before").constData()) != 0)
        return false;
    if (kind.startsWith(QLatin1String("file: "))) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(kind.mid(6).toUtf8()) >= 0;
    }
    return make_in_the_way(path, kind, target, path + QStringLiteral(".nowhere"));
}

// Swaps the file at path once, at the first time the platform reaches step
// for it, for as long as it lives; an empty kind swaps nothing.
class SwapOnRead {
public:
    SwapOnRead(const QString& path, platform::ReadStep step, const QString& kind, const QString& target = QString())
    {
        if (kind.isEmpty())
            return;
        platform::set_read_seam([this, path, step, kind, target](const QString& at, platform::ReadStep reached) {
            if (m_done || at != path || reached != step)
                return;
            m_done = true;
            m_swapped = swap_entry(path, kind, target);
        });
    }
    ~SwapOnRead() { platform::set_read_seam({}); }
    SwapOnRead(const SwapOnRead&) = delete;
    SwapOnRead& operator=(const SwapOnRead&) = delete;

    // Whether the moment came and the file was swapped.
    bool swapped() const { return m_swapped; }

private:
    bool m_done = false;
    bool m_swapped = false;
};

// Makes every move of the file at path (the rename of rename_own_file, or
// of the trash) fail as one to another file system, so that it is copied
// instead; at the first, swaps the file as swap_entry does, after it was
// looked at and before the copy opens it. For as long as it lives.
class SwapOnMove {
public:
    SwapOnMove(const QString& path, const QString& kind, const QString& target = QString())
    {
        platform::set_write_fault([this, path, kind, target](const QString& at, platform::WriteStep step) {
            if (step != platform::WriteStep::Move || at != path)
                return 0;
            if (!m_done)
                m_swapped = swap_entry(path, kind, target);
            m_done = true;
            return EXDEV;
        });
    }
    ~SwapOnMove() { platform::set_write_fault({}); }
    SwapOnMove(const SwapOnMove&) = delete;
    SwapOnMove& operator=(const SwapOnMove&) = delete;

    // Whether a move began and the file was swapped.
    bool swapped() const { return m_swapped; }

private:
    bool m_done = false;
    bool m_swapped = false;
};

}  // namespace testsupport
