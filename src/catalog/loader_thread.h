#pragma once
// One run of a reader away from the application's thread (a library read,
// a database converted into a new catalog). The reader is made on the
// application's thread over a detached copy of the host data, asks there
// what it must ask, then runs on a thread of its own and builds an item
// model attached to no view. Back on the application's thread its caller
// takes the model, the errors and the messages the reader would have shown,
// and what it added to the copy of the host data. A load nobody wants any
// more is asked to stop, and thrown away once over; the rows of a tree it
// built that nobody took are freed away from the application's thread.
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class ConvertTemplate;
class QThread;

class LoaderThread : public QObject {
    Q_OBJECT
public:
    // Readies a reader made over a detached copy of host for its run on
    // another thread, on the application's thread: the host's checked
    // formulas, the icons its rows take, and the user's answer to its
    // question, asked here.
    static void prepare_reader(ConvertTemplate& loader, const TectoraDatas& host);

    // Takes the reader, made over detached.datas; host is the object the
    // copy was taken from.
    LoaderThread(TectoraDatas* host, DetachedHost detached, ConvertTemplate* loader);
    // Waits for the run when it is still going.
    ~LoaderThread() override;

    // Starts the run on its thread.
    void start();
    // Blocks until the run is over, then hands the result over at once
    // (done, or the deletion of an abandoned load) unless that was done.
    void wait();
    // The result is no longer wanted: the reader is asked to stop and the
    // load deletes itself once over.
    void abandon();

    // Loads made and not yet deleted, in the whole program.
    static int live_count();
    // Waits for every load and hands each result over.
    static void wait_all();
    // Abandons every load and waits for them, each asked to stop (the program quits).
    static void drop_all();
    // Called on the load's thread before the reader runs; empty: nothing.
    // Tests hold a load there.
    static std::function<void()>& worker_hook();

    // The object the copy was taken from; null once deleted.
    QPointer<TectoraDatas> host;
    DetachedHost detached;
    ConvertTemplate* loader = nullptr;
    // What the reader asked to show while it ran.
    QList<CollectedMessage> messages;
    // The reader stopped on an unexpected failure; its model is not to be used.
    QString failure;
    // The host data were reloaded while the reader ran: its rows were built
    // on definitions that are gone.
    bool host_reloaded = false;

Q_SIGNALS:
    // On the application's thread once the run is over, the icons of the
    // model's folders made there; the receiver takes what it needs and
    // deletes the load (deleteLater).
    void done(LoaderThread* load);

private:
    void work();
    void deliver();
    QThread* m_thread = nullptr;
    bool m_abandoned = false;
    bool m_delivered = false;
};
