// The signals a write meets: SIGTERM and SIGHUP remove the temporary files
// being written before they end the program; SIGXFSZ is ignored.
#include "platform/write_internals.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The temporary files being written, for the handler of the signals that
// end the program: a fixed table it reads without a lock or an allocation.
struct PendingTemporary {
    std::atomic<int> state{0};  // 0 free, 1 being filled or emptied, 2 in use
    int folder = -1;
    char name[NAME_MAX + 1] = {};
};
constexpr int pending_max = 64;
PendingTemporary pending_temporaries[pending_max];
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the table without a lock");

// The signals whose default action ends the program while a save may be
// under way, and what each did before the clean-up was put in front of it.
constexpr int cleaned_signals[] = {SIGTERM, SIGHUP};
struct sigaction previous_actions[2];
std::mutex handler_mutex;

void remove_pending_on_signal(int number, siginfo_t* info, void* context)
{
    const int saved_errno = errno;
    for (PendingTemporary& slot : pending_temporaries) {
        if (slot.state.load() == 2)
            ::unlinkat(slot.folder, slot.name, 0);
    }
    const struct sigaction& previous = previous_actions[number == SIGTERM ? 0 : 1];
    errno = saved_errno;
    if (previous.sa_flags & SA_SIGINFO) {
        previous.sa_sigaction(number, info, context);
        return;
    }
    if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(number);
        return;
    }
    // The default action, once this handler has returned and the signal is
    // no longer blocked: the program ends as that signal ends it.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(number, &fallback, nullptr);
    ::raise(number);
}

// Puts the clean-up in front of what each signal does now, unless it is
// there already or the signal is ignored (the program then goes on, and so
// does its write).
void remove_pending_on_signals()
{
    const std::lock_guard<std::mutex> guard(handler_mutex);
    for (int i = 0; i < 2; ++i) {
        struct sigaction current {};
        if (::sigaction(cleaned_signals[i], nullptr, &current) != 0)
            continue;
        if ((current.sa_flags & SA_SIGINFO) && current.sa_sigaction == remove_pending_on_signal)
            continue;
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN)
            continue;
        previous_actions[i] = current;
        struct sigaction action {};
        action.sa_sigaction = remove_pending_on_signal;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (const int number : cleaned_signals)
            sigaddset(&action.sa_mask, number);
        ::sigaction(cleaned_signals[i], &action, nullptr);
    }
}

}  // namespace

int pending_add(int folder, const QByteArray& name)
{
    if (name.size() > NAME_MAX)
        return -1;
    remove_pending_on_signals();
    for (int i = 0; i < pending_max; ++i) {
        PendingTemporary& slot = pending_temporaries[i];
        int expected = 0;
        if (!slot.state.compare_exchange_strong(expected, 1))
            continue;
        slot.folder = folder;
        std::memcpy(slot.name, name.constData(), size_t(name.size()));
        slot.name[name.size()] = '\0';
        slot.state.store(2);
        return i;
    }
    return -1;
}

void pending_remove(int& index)
{
    if (index < 0)
        return;
    PendingTemporary& slot = pending_temporaries[index];
    slot.state.store(1);
    slot.folder = -1;
    slot.name[0] = '\0';
    slot.state.store(0);
    index = -1;
}

void fail_writes_past_size_limit()
{
    // The signal's default action ends the process, unsaved edits with it;
    // ignored, the write that passes the limit fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform
