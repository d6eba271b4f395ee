#pragma once
// What other users leave beside a shared catalog, and what other programs do
// with it: files written as another user, the note a write in place keeps
// beside the copy of a file, and a program that holds a file.
#include "support/ordinary_user.h"
#include "support/test_env.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

#include <sodium.h>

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

// The digest the notes of copies tell bytes by.
inline QByteArray copy_digest(const QByteArray& bytes)
{
    unsigned char digest[crypto_generichash_BYTES];
    if (sodium_init() < 0)
        return QByteArray();
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(bytes.constData()),
                       quint64(bytes.size()), nullptr, 0);
    return QByteArray(reinterpret_cast<const char*>(digest), int(sizeof digest)).toHex();
}

// What the note beside the copy of letters says when the copy holds copy
// and the write over the file named name holds finished once done.
inline QByteArray copy_note_for(const QByteArray& name, const QByteArray& letters, const QByteArray& copy,
                                const QByteArray& finished)
{
    return "quillon copy note 2\nname " + name.toHex() + "\ncopy " + letters + "\ncopy-size "
           + QByteArray::number(copy.size()) + "\ncopy-blake2b " + copy_digest(copy) + "\nsize "
           + QByteArray::number(finished.size()) + "\nblake2b " + copy_digest(finished) + "\n";
}

// How another program holds a file.
enum class HeldAs {
    FlockShared,     // flock(LOCK_SH), as any reader may
    FlockExclusive,  // flock(LOCK_EX), as any reader may too
    ReadLock,        // a read lock of fcntl (F_SETLK), as any reader may
    Writer,          // opened for writing under a write lock of its open file (F_OFD_SETLK), as a save holds its copy
};

// A program of another user that holds a file (held as said) until it goes.
class LockHolder {
public:
    LockHolder(uid_t user, const QString& path, HeldAs held)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        std::fflush(stdout);
        std::fflush(stderr);
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            const int access = held == HeldAs::Writer ? O_RDWR : O_RDONLY;
            const int fd = ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0
                               ? ::open(QFile::encodeName(path).constData(), access | O_CLOEXEC)
                               : -1;
            struct flock lock {};
            lock.l_whence = SEEK_SET;
            lock.l_type = held == HeldAs::Writer ? F_WRLCK : F_RDLCK;
            bool holds = fd >= 0;
            if (holds && held == HeldAs::FlockShared)
                holds = ::flock(fd, LOCK_SH) == 0;
            else if (holds && held == HeldAs::FlockExclusive)
                holds = ::flock(fd, LOCK_EX) == 0;
            else if (holds)
                holds = ::fcntl(fd, held == HeldAs::Writer ? F_OFD_SETLK : F_SETLK, &lock) == 0;
            const char told = holds ? 'y' : 'n';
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
