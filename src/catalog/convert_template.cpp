/*
 * Carries a loader from an empty two-column model to a finished tree or a reported failure. The
 * constructor makes the model, points the name lists at the loader's own and fetches the row
 * factory; a run then opens the model reset and the cut report, fills the tree and closes both. A
 * failure caught on the way drops the rows and closes what the run left open. The factory belongs
 * to the host data, not to the loader, so the hook lent to it has to be taken back.
 */
#include "catalog/convert_template.h"

#include "catalog/creation.h"
#include "catalog/model_reset.h"
#include "foundation/main_datas.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QStandardItemModel>

#include <exception>
#include <new>

ConvertTemplate::ConvertTemplate(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                                 bool conversion_flag, QObject* parent)
    : QObject(parent),
      tectora(tectora_datas),
      file_path(path),
      bdd_title(title),
      conversion(conversion_flag)
{
    // Started at construction, so the time logged by end_loading includes any wait between making
    // the loader and running it.
    m_timer.start();
    material_list = &m_own_material_list;
    material_upper_list = &m_own_material_upper_list;
    link_list = &m_own_link_list;
    material_with_link_list = &m_own_material_with_link_list;

    if (tectora) {
        creation = &install_creation(*tectora);
        if (conversion)
            creation->clear_value_cache();
    }

    cat_model = new QStandardItemModel();
    cat_model->setHorizontalHeaderLabels(
        {title, QCoreApplication::translate("ConvertTemplate", "Description")});
    cat_model->invisibleRootItem()->setData(folder_code, user_data_type);
}

ConvertTemplate::~ConvertTemplate()
{
    // The hook holds this loader's address; left in the factory, it could be called after the
    // loader is gone.
    if (m_cut_reported && creation)
        creation->cut_report = nullptr;
    if (cat_model && !cat_model->parent())
        delete cat_model;
}

void ConvertTemplate::use_shared_name_lists()
{
    // Only the pointers move: names already gathered in the loader's own lists are not carried
    // over, so the switch belongs before the run.
    m_shared_lists = true;
    material_list = &::material_list;
    material_upper_list = &::material_upper_list;
    link_list = &::link_list;
    material_with_link_list = &::material_with_link_list;
}

void ConvertTemplate::start_loading()
{
    // The model is attached to no view yet; the reset keeps any later
    // receiver from seeing a half-built tree.
    ModelReset::begin(cat_model);
    m_in_reset = true;
    // Texts cut to what a catalog holds are told with the reading errors.
    if (creation) {
        // The factory has a single hook, so the loader that started last receives the lines.
        creation->cut_report = [this](const QString& line) { errors_list.append(line); };
        m_cut_reported = true;
    }
    platform::log_line({QStringLiteral("convert_template"), QString::fromLatin1(metaObject()->className()),
                        QStringLiteral("start_loading"), file_path});
}

void ConvertTemplate::end_loading()
{
    if (m_cut_reported && creation) {
        creation->cut_report = nullptr;
        m_cut_reported = false;
    }
    // Set before the reset ends: should that step throw, guarded finds it true and does not enter
    // end_loading a second time.
    m_completed = true;
    if (m_in_reset) {
        ModelReset::end(cat_model);
        m_in_reset = false;
    }
    platform::log_line({QStringLiteral("convert_template"), QString::fromLatin1(metaObject()->className()),
                        QStringLiteral("end_loading"),
                        QStringLiteral("%1 : %2 ms%3")
                            .arg(file_path)
                            .arg(m_timer.elapsed())
                            .arg(stopped() ? QStringLiteral(", stopped") : QString())});
}

QString ConvertTemplate::run_guarded()
{
    return guarded([this] { run(); });
}

QString ConvertTemplate::out_of_memory_text(const QString& file_path)
{
    return QStringLiteral("not enough memory to read %1: the reading was given up").arg(file_path);
}

QString ConvertTemplate::guarded(const std::function<void()>& work)
{
    QString failure;
    try {
        work();
        return failure;
    } catch (const std::bad_alloc&) {
        failure = out_of_memory_text(file_path);
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        failure = QStringLiteral("unknown failure");
    }
    platform::log_line({QStringLiteral("convert_template"), QString::fromLatin1(metaObject()->className()),
                        QStringLiteral("run_guarded"), QStringLiteral("error : ") + failure});
    // What the run built is given back first: the memory is what ran out.
    // Its lists may point into the rows.
    expanded_list.clear();
    selected_list.clear();
    try {
        if (cat_model)
            cat_model->invisibleRootItem()->removeRows(0, cat_model->invisibleRootItem()->rowCount());
        // A run that broke off early still has its reset open and its hook set; end_loading closes
        // both, now over an empty tree.
        if (!m_completed)
            end_loading();
    } catch (...) {
        // Told by the failure already.
    }
    return failure;
}
