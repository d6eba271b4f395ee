#pragma once
// Keeps a test from hanging on a named pipe: should the code under test
// still run after the deadline, the watch opens each pipe at both ends and
// closes it again, which lets an open waiting for a writer (or a reader) go
// on and read the end of the file. The test then fails on released()
// instead of hanging for ever.
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

class PipeWatch {
public:
    explicit PipeWatch(const QStringList& pipes, int deadline_ms = 1000)
    {
        for (const QString& pipe : pipes)
            m_pipes.push_back(QFile::encodeName(pipe));
        m_timer.start();
        m_thread = std::thread([this, deadline_ms] { watch(deadline_ms); });
    }
    ~PipeWatch() { stop(); }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // Ends the watch; the milliseconds since it began.
    qint64 stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_stopped)
                m_elapsed = m_timer.elapsed();
            m_stopped = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_elapsed;
    }
    // Whether the code ran past the deadline, the pipes then opened for it to go on.
    bool released() const { return m_released; }

private:
    void watch(int deadline_ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::milliseconds(deadline_ms), [this] { return m_stopped; }))
            return;
        while (!m_stopped) {
            for (const QByteArray& pipe : m_pipes) {
                // Read and write at once: never waits, and counts as both ends.
                const int fd = ::open(pipe.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_released = true;
                    ::close(fd);
                }
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_stopped; });
        }
    }

    std::vector<QByteArray> m_pipes;
    QElapsedTimer m_timer;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    qint64 m_elapsed = 0;
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};

// Runs work with the pipes watched: empty when it ended before the
// deadline, else how long it ran ("still running after <n> ms").
inline QString late_on_pipes(const QStringList& pipes, const std::function<void()>& work, int deadline_ms = 1000)
{
    PipeWatch watch(pipes, deadline_ms);
    work();
    const qint64 elapsed = watch.stop();
    return watch.released() ? QStringLiteral("still running after %1 ms").arg(elapsed) : QString();
}

}  // namespace testsupport
