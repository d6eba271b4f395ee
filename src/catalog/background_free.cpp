#include "catalog/background_free.h"

#include "catalog/cell_memory.h"
#include "catalog/model_reset.h"

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QThread>

namespace {

struct Freeing {
    QThread thread;
    // Lives on the thread: what is queued to it runs there, in order.
    QObject worker;
};

Freeing* freeing_thread(bool make)
{
    static Freeing* freeing = nullptr;
    if (!freeing && make && QCoreApplication::instance()) {
        freeing = new Freeing;
        freeing->thread.setObjectName(QStringLiteral("tree freeing"));
        freeing->worker.moveToThread(&freeing->thread);
        freeing->thread.start(QThread::LowPriority);
        // The last deletes are waited for before the application object goes.
        qAddPostRoutine([] {
            if (Freeing* running = freeing_thread(false)) {
                wait_background_deletes();
                running->thread.quit();
                running->thread.wait();
            }
        });
    }
    return freeing && freeing->thread.isRunning() ? freeing : nullptr;
}

}  // namespace

void delete_in_background(QObject* object)
{
    if (!object)
        return;
    Freeing* freeing = freeing_thread(true);
    if (!freeing || object->parent() || object->thread() != QThread::currentThread()) {
        delete object;
        return;
    }
    object->moveToThread(&freeing->thread);
    QMetaObject::invokeMethod(
        &freeing->worker,
        [object]() {
            delete object;
            cell_memory::give_back_free_slabs();
        },
        Qt::QueuedConnection);
}

void delete_model_in_background(QStandardItemModel* model)
{
    if (!model)
        return;
    // Indexes kept on this thread must not be reached from the other one.
    ModelReset::begin(model);
    ModelReset::end(model);
    model->disconnect();
    model->setParent(nullptr);
    delete_in_background(model);
}

void wait_background_deletes()
{
    Freeing* freeing = freeing_thread(false);
    if (!freeing || QThread::currentThread() == &freeing->thread)
        return;
    QMetaObject::invokeMethod(&freeing->worker, []() {}, Qt::BlockingQueuedConnection);
}
