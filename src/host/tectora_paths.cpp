#include "host/tectora_paths.h"

void VersionDatas::insert(const QString& name, std::shared_ptr<const TectoraPaths> paths)
{
    for (Entry& entry : m_entries) {
        if (entry.first == name) {
            entry.second = std::move(paths);
            return;
        }
    }
    m_entries.emplace_back(name, std::move(paths));
}

std::shared_ptr<const TectoraPaths> VersionDatas::value(const QString& name) const
{
    for (const Entry& entry : m_entries) {
        if (entry.first == name)
            return entry.second;
    }
    return nullptr;
}

QStringList VersionDatas::keys() const
{
    QStringList names;
    for (const Entry& entry : m_entries)
        names << entry.first;
    return names;
}
