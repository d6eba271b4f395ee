#pragma once
// One Tectora installation found in the registry, with every folder of it
// looked up and checked once at construction.
#include "foundation/notice.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class XmlDocument;
struct XmlLimits;

// A Tectora installation: its version, name and folders. Folders are internal
// paths ending with "/", as they exist on disk (host names are matched without
// regard to case); an empty text means that the folder was not found.
struct TectoraPaths {
    // Looks up every folder of the installation whose version key (below
    // HKEY_LOCAL_MACHINE) is registry_path; bad_config tells whether it is usable.
    TectoraPaths(const QString& version, const QString& version_name, const QString& registry_path);

    QString registry_path;     // "SOFTWARE\HALVERN\...\<version>.0"
    QString installroot_path;  // registry_path + "\InstallRoot"
    QString tectora_version;   // "2025", "99"
    QString tectora_version_name;  // "2025", "2025_verif"
    int tectora_version_int = -1;
    QString tectora_language = QStringLiteral("eng");  // three-letter code, lower case
    QString tectora_country = QStringLiteral("eng");
    bool bad_config = false;
    QString bad_config_note;  // "error ETC", "error PRG", "error Datas", "error STD", "error PRJ"

    QString etc_path;
    QString etc_xml_path;
    QString etc_cat_path;
    QString etc_netmanager_path;
    QString prg_name;
    QString prg_path;
    QString datas_path;
    QString net_path;
    bool workgroup = false;
    QString std_path;
    QString std_xml_path;
    QString std_cat_path;
    QString std_asw_path;
    QString std_design_path;
    QString std_obj000;  // a file
    QString prj_path;
    QString usr_path;
    QString tmp_path;
    QString windows_user;  // the home folder
    // What the user must be told of the lookups (a host file that cannot be
    // read); the host data hand it on.
    Notices problems;

    // Runs the lookups in order and stops at the first required one that fails.
    void load_paths();
    void get_language_and_country();
    bool get_etc_paths();
    bool get_etc_other_paths();
    bool get_prg_path();
    bool get_datas_path();
    bool get_std_path();
    void get_std_other_paths();
    bool get_prj_path();
    bool get_user_path();
    bool get_tmp_path();

private:
    // A required file that is there but cannot be used: the notice that
    // names it, given to problems when the installation is dropped for it.
    void refuse_file(const QString& path, const QString& why);
    std::optional<Notice> m_refusal;

    // A value of "<installroot>\CustomizedPaths", "<installroot>" or
    // "<version key>\Settings"; empty when missing.
    QString customized_value(const QString& name) const;
    QString installroot_value(const QString& name) const;
    // The customised folder of that name when it exists, else empty.
    QString customized_folder(const QString& name) const;
};

// Installation names to their records, in the order of discovery. A name
// found again replaces the earlier record in its place.
class VersionDatas {
public:
    using Entry = std::pair<QString, std::shared_ptr<const TectoraPaths>>;

    void insert(const QString& name, std::shared_ptr<const TectoraPaths> paths);
    // The record of the name, or null.
    std::shared_ptr<const TectoraPaths> value(const QString& name) const;
    bool contains(const QString& name) const { return value(name) != nullptr; }
    QStringList keys() const;
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    std::vector<Entry>::const_iterator begin() const { return m_entries.cbegin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.cend(); }

private:
    std::vector<Entry> m_entries;
};

// What a host definition file may hold (host_definition_max_bytes).
XmlLimits host_definition_limits();
// Why a host definition file could not be used, in a few words for the
// user, from the failure of its read; empty when it is missing or was read.
QString host_definition_refusal(const XmlDocument& failure, const QString& path);

// The catalog folder under an "Xml" folder: the first existing of "Quillon",
// "Catalogs" and "VUVUdurivi"; empty when none exists.
QString tectora_catalog_folder(const QString& xml_folder);
