#include "catalog/convert_template.h"

#include "catalog/creation.h"
#include "catalog/model_reset.h"
#include "foundation/main_datas.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QStandardItemModel>

ConvertTemplate::ConvertTemplate(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                                 bool conversion_flag, QObject* parent)
    : QObject(parent),
      tectora(tectora_datas),
      file_path(path),
      bdd_title(title),
      conversion(conversion_flag)
{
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
    if (cat_model && !cat_model->parent())
        delete cat_model;
}

void ConvertTemplate::use_shared_name_lists()
{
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
    platform::log_line({QStringLiteral("convert_template"), QString::fromLatin1(metaObject()->className()),
                        QStringLiteral("start_loading"), file_path});
}

void ConvertTemplate::end_loading()
{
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
