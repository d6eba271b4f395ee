#pragma once
// What other users leave beside a shared catalog, and what other programs do
// with it: files written as another user, the note a write in place keeps
// beside the copy of a file, and a program that holds a file locked.
#include "support/ordinary_user.h"
#include "support/test_env.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// The files given (path, bytes), written by user (uid and gid alike);
// "written" when done.
inline QByteArray written_by(uid_t user, const QList<QPair<QString, QByteArray>>& files)
{
    return run_as_user(user, user, [&] {
        for (const auto& file : files) {
            if (!write_file(file.first, file.second))
                return "not written: " + QFile::encodeName(file.first);
        }
        return QByteArray("written");
    });
}

// What the note beside a copy says when the write over the file named name
// holds bytes once finished.
inline QByteArray copy_note_for(const QByteArray& name, const QByteArray& bytes)
{
    XXH128_canonical_t digest;
    XXH128_canonicalFromHash(&digest, XXH3_128bits(bytes.constData(), size_t(bytes.size())));
    return "quillon copy note 1\nname " + name.toHex() + "\nsize " + QByteArray::number(bytes.size()) + "\nxxh3-128 "
           + QByteArray(reinterpret_cast<const char*>(digest.digest), int(sizeof digest.digest)).toHex() + "\n";
}

// A program of another user that holds a file locked (flock, lock) until
// it goes.
class LockHolder {
public:
    LockHolder(uid_t user, const QString& path, int lock)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        std::fflush(stdout);
        std::fflush(stderr);
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            const int fd = ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0
                               ? ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)
                               : -1;
            const char told = fd >= 0 && ::flock(fd, lock) == 0 ? 'y' : 'n';
            if (::write(ready[1], &told, 1) != 1)
                _exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char told = 'n';
        m_holds = m_child > 0 && ::read(ready[0], &told, 1) == 1 && told == 'y';
        ::close(ready[0]);
    }
    ~LockHolder()
    {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool holds() const { return m_holds; }

private:
    pid_t m_child = -1;
    bool m_holds = false;
};

}  // namespace testsupport
