/*
 * Takes away, for the calling thread, the capabilities that let root ignore file modes, and tells
 * by real attempts whether a mode binds. The constructor saves the effective set and clears two
 * bits of it; the destructor puts the saved set back. Both must run on the same thread, since the
 * calls act on their caller.
 */
#include "support/file_modes.h"

#include <QFile>

#include <cstdio>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Plain system calls: libcap may not be installed. Capabilities belong to a
// thread; threads started later inherit the caller's.
bool get_caps(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool set_caps(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

constexpr unsigned mode_override_bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

}  // namespace

FileModesBind::FileModesBind()
{
    __user_cap_data_struct data[2] = {};
    if (!get_caps(data)) {
        std::perror("capget");
        return;
    }
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    if ((data[0].effective & mode_override_bits) == 0)
        return;
    // The bits leave the effective set only; they stay permitted, which is what lets the
    // destructor raise them again.
    data[0].effective &= ~mode_override_bits;
    if (!set_caps(data)) {
        std::perror("capset");
        return;
    }
    m_dropped = true;
}

FileModesBind::~FileModesBind()
{
    if (!m_dropped)
        return;
    __user_cap_data_struct data[2] = {};
    if (!get_caps(data))
        return;
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    if (!set_caps(data))
        std::perror("capset");
}

bool can_read(const QString& path)
{
    // O_NONBLOCK keeps the open of a FIFO without a writer from hanging.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool can_create_in(const QString& folder)
{
    const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.mode_probe"));
    // With O_EXCL a probe already there counts as a refusal.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

}  // namespace testsupport
