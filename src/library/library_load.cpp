/*
 * Runs a library's reader on a thread of its own and hands the result back on the thread the load
 * belongs to. The end of the thread queues deliver, which emits done once or, for an abandoned
 * load, discards it. wait brings the delivery forward for one load, wait_all for those in the live
 * set.
 */
#include "library/library_load.h"

#include "catalog/convert_template.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>

#include <exception>

namespace {

void log_load(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("library"), QStringLiteral("LibraryLoad"), method, text});
}

// Only the application's thread touches it.
QSet<LibraryLoad*>& live_loads()
{
    static QSet<LibraryLoad*> loads;
    return loads;
}

}  // namespace

LibraryLoad::LibraryLoad(TectoraDatas* host_datas, DetachedHost copy, ConvertTemplate* reader)
    : host(host_datas), detached(std::move(copy)), loader(reader)
{
    live_loads().insert(this);
    if (host) {
        // A reload of the host during the reading is only noted; the reading goes on.
        connect(host.data(), &TectoraDatas::tectora_loaded_signal, this, [this]() { host_reloaded = true; });
    }
    // A program that quits while a load runs waits for it: the reader still
    // uses the program's caches and log.
    static const bool quit_hooked = [] {
        if (QCoreApplication* application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, application, &LibraryLoad::drop_all);
        return true;
    }();
    Q_UNUSED(quit_hooked);
}

LibraryLoad::~LibraryLoad()
{
    live_loads().remove(this);
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    // The reader deletes a model nobody took; its row factory belongs to the copy.
    delete loader;
}

std::function<void()>& LibraryLoad::worker_hook()
{
    static std::function<void()> hook;
    return hook;
}

int LibraryLoad::live_count()
{
    return live_loads().size();
}

void LibraryLoad::start()
{
    if (m_thread)
        return;
    m_thread = QThread::create([this]() { work(); });
    m_thread->setObjectName(QStringLiteral("library load"));
    // Queued: finished comes from the load's thread.
    connect(m_thread, &QThread::finished, this, &LibraryLoad::deliver, Qt::QueuedConnection);
    m_thread->start();
}

void LibraryLoad::work()
{
    if (const auto& hook = worker_hook())
        hook();
    MessageCollector collector;
    // An exception leaving the thread's function would end the program, so it is kept as text for
    // deliver to log.
    try {
        loader->run();
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        failure = QStringLiteral("unknown failure");
    }
    messages = collector.messages;
}

void LibraryLoad::deliver()
{
    // wait may deliver before the queued finished signal arrives; the later call then does
    // nothing.
    if (m_delivered)
        return;
    m_delivered = true;
    // failure and messages are written by the thread and may be read only once it is over.
    if (m_thread)
        m_thread->wait();
    if (!failure.isEmpty())
        log_load(QStringLiteral("deliver"), loader->file_path + QStringLiteral(" : ") + failure);
    if (m_abandoned) {
        log_load(QStringLiteral("deliver"), loader->file_path + QStringLiteral(" : read for a closed tab, dropped"));
        deleteLater();
        return;
    }
    Q_EMIT done(this);
}

void LibraryLoad::wait()
{
    if (m_thread)
        m_thread->wait();
    deliver();
}

void LibraryLoad::abandon()
{
    // The reading is not interrupted: deliver deletes the load when it ends.
    m_abandoned = true;
    // Already over and handed over: nobody else will delete it.
    if (m_delivered)
        deleteLater();
}

void LibraryLoad::wait_all()
{
    // Works on a copy, because a receiver of done may delete loads; each pointer is looked up in
    // the live set before it is used.
    const QList<LibraryLoad*> loads = live_loads().values();
    for (LibraryLoad* load : loads) {
        if (!live_loads().contains(load))
            continue;
        if (load->m_thread)
            load->m_thread->wait();
        if (load->m_abandoned)
            delete load;
        else
            load->deliver();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LibraryLoad::drop_all()
{
    // Marked before the wait, so that wait_all deletes them and emits no done.
    for (LibraryLoad* load : live_loads())
        load->m_abandoned = true;
    wait_all();
}
