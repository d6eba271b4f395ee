#include "catalog/loader_thread.h"

#include "catalog/background_free.h"
#include "catalog/convert_template.h"
#include "catalog/creation.h"
#include "catalog/hierarchy_items.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QSet>
#include <QStandardItem>
#include <QThread>

#include <exception>

namespace {

void log_load(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("loader_thread"), QStringLiteral("LoaderThread"), method, text});
}

// Only the application's thread touches it.
QSet<LoaderThread*>& live_loads()
{
    static QSet<LoaderThread*> loads;
    return loads;
}

// Folder icons met first by the reader came back empty off the
// application's thread; folders hold only folders and materials.
void folder_icons_mend(QStandardItem* parent)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row, 0);
        if (!child || child->type() != MyQstandardItem::FolderType)
            continue;
        auto* folder = static_cast<Folder*>(child);
        if (folder->icon().isNull())
            folder->setIcon(get_icon(folder->icon_path));
        folder_icons_mend(folder);
    }
}

}  // namespace

void LoaderThread::prepare_reader(ConvertTemplate& loader, const TectoraDatas& host)
{
    // The checked formulas stay valid for the copy; the option values are
    // looked up in its own lists.
    if (Creation* shared = creation_of(host); shared && loader.creation)
        loader.creation->formula_datas = shared->formula_datas;
    // Icons hold pixmaps, made only here: those of the rows a reader builds
    // are loaded before it runs.
    for (const QString& icon : {folder_icon, material_icon, component_icon, link_icon, layer_icon})
        get_icon(icon);
    icons_path();
    // A question to the user comes before the run, here.
    const CollectedMessage question = loader.question();
    if (!question.message.isEmpty())
        loader.answer(afficher_message(question.titre, question.message, question.options));
}

LoaderThread::LoaderThread(TectoraDatas* host_datas, DetachedHost copy, ConvertTemplate* reader)
    : host(host_datas), detached(std::move(copy)), loader(reader)
{
    live_loads().insert(this);
    if (host) {
        connect(host.data(), &TectoraDatas::tectora_loaded_signal, this, [this]() { host_reloaded = true; });
    }
    // A program that quits while a load runs waits for it: the reader still
    // uses the program's caches and log.
    static const bool quit_hooked = [] {
        if (QCoreApplication* application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, application, &LoaderThread::drop_all);
        return true;
    }();
    Q_UNUSED(quit_hooked);
}

LoaderThread::~LoaderThread()
{
    live_loads().remove(this);
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    // A model still here was taken by nobody (a taker clears the pointer):
    // its rows may be many, and so may the reader's own tables. The reader
    // goes before the copy of the host data, which owns its row factory; the
    // freeing thread keeps that order.
    QStandardItemModel* model = loader->cat_model;
    loader->cat_model = nullptr;
    if (model && !model->parent())
        delete_model_in_background(model);
    delete_in_background(loader);
    // The host's own lists kept alive for the read are let go here, where they live.
    for (DetachedList& list : detached.lists)
        list.keep.reset();
    delete_in_background(detached.datas.release());
}

std::function<void()>& LoaderThread::worker_hook()
{
    static std::function<void()> hook;
    return hook;
}

int LoaderThread::live_count()
{
    return live_loads().size();
}

void LoaderThread::start()
{
    if (m_thread)
        return;
    m_thread = QThread::create([this]() { work(); });
    m_thread->setObjectName(QStringLiteral("loader"));
    // Queued: finished comes from the load's thread.
    connect(m_thread, &QThread::finished, this, &LoaderThread::deliver, Qt::QueuedConnection);
    m_thread->start();
}

void LoaderThread::work()
{
    if (const auto& hook = worker_hook())
        hook();
    MessageCollector collector;
    failure = loader->run_guarded();
    messages = collector.messages;
}

void LoaderThread::deliver()
{
    if (m_delivered)
        return;
    m_delivered = true;
    if (m_thread)
        m_thread->wait();
    if (!failure.isEmpty())
        log_load(QStringLiteral("deliver"), loader->file_path + QStringLiteral(" : ") + failure);
    if (m_abandoned) {
        log_load(QStringLiteral("deliver"), loader->file_path + QStringLiteral(" : read for nobody, dropped"));
        deleteLater();
        return;
    }
    if (failure.isEmpty() && loader->cat_model)
        folder_icons_mend(loader->cat_model->invisibleRootItem());
    Q_EMIT done(this);
}

void LoaderThread::wait()
{
    if (m_thread)
        m_thread->wait();
    deliver();
}

void LoaderThread::abandon()
{
    m_abandoned = true;
    loader->request_stop();
    // Already over and handed over: nobody else will delete it.
    if (m_delivered)
        deleteLater();
}

void LoaderThread::wait_all()
{
    const QList<LoaderThread*> loads = live_loads().values();
    for (LoaderThread* load : loads) {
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

void LoaderThread::drop_all()
{
    for (LoaderThread* load : live_loads()) {
        load->m_abandoned = true;
        load->loader->request_stop();
    }
    wait_all();
}
