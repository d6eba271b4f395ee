#pragma once
// A Tectora installation made of plain folders for the host-list and
// attribute tests: no registry, only the folders the loaders read.
#include "host/tectora_manage.h"
#include "platform/paths.h"
#include "support/folder_copy.h"
#include "support/test_env.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardItemModel>

namespace hosttest {

// Etc/, Etc/Xml/, Std/, Std/Xml/ and Std/objekt.000 under root (ending with "/").
inline std::shared_ptr<TectoraPaths> fake_paths(const QString& root, const QString& version)
{
    auto paths = std::make_shared<TectoraPaths>(version, version, QStringLiteral("SOFTWARE\\QUILLON_TEST\\NONE"));
    paths->bad_config = false;
    paths->bad_config_note.clear();
    paths->etc_path = root + "Etc/";
    paths->etc_xml_path = root + "Etc/Xml/";
    paths->std_path = root + "Std/";
    paths->std_xml_path = root + "Std/Xml/";
    paths->std_obj000 = root + "Std/objekt.000";
    for (const QString& folder : {paths->etc_xml_path, paths->std_xml_path})
        QDir().mkpath(folder);
    return paths;
}

// Makes the installation current with its user data folder (the Std folder
// when empty) and reloads, as the catalog controller does.
inline void open_installation(TectoraDatas& tectora, const std::shared_ptr<const TectoraPaths>& paths,
                              const QString& user_folder = QString())
{
    tectora.version_datas.insert(paths->tectora_version_name, paths);
    tectora.version_tectora_current = paths->tectora_version_name;
    tectora.catalog_user_path = user_folder.isEmpty() ? paths->std_path : user_folder;
    tectora.user_attributes_xml_path = tectora.catalog_user_path + "Xml/";
    tectora.tectora_loading();
}

// Files already in place give way to the copied ones.
inline bool copy_folder(const QString& from, const QString& to)
{
    return testsupport::copy_folder(from, to, true);
}

// The rows of a list as "key|text".
inline QStringList rows(const QStandardItemModel* model)
{
    QStringList out;
    if (!model)
        return out;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << (model->item(r, c) ? model->item(r, c)->text() : QString());
        out << cells.join('|');
    }
    return out;
}

// A translation table as sorted "key=text".
inline QStringList table(const QHash<QString, QString>& names)
{
    QStringList out;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        out << it.key() + "=" + it.value();
    out.sort();
    return out;
}

}  // namespace hosttest
