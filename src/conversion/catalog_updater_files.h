#pragma once
// The copies of a catalog kept in Tectora's projects: which projects of an
// installation hold a catalog of that name (Tectora's project list
// "Project.Dat.xml"), which of them Tectora has open, and the replacement of
// a project's catalog, display and path files by the open catalog's, each
// after a rotating backup of the file it replaces. No widgets: the updater
// window sits on it. Paths are internal ("/"), folders end with "/".
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct TectoraPaths;

// What the updater needs of one installation.
struct UpdaterInstallation {
    QString prj_path;  // the PRJ folder, where the projects lie
    QString net_path;  // the workgroup's Net folder, or empty
    bool workgroup = false;
    int version = -1;  // 2025, ...; Tectora marks open projects from 2025 on

    static UpdaterInstallation from_paths(const TectoraPaths& paths);
    // Whether open projects can be told apart (host_versions: 2025 and later).
    bool checks_use() const;
};

// One project holding a copy of the catalog.
struct UpdaterProject {
    QString name;
    QString number;        // the project number of the list, digits
    QString catalog_path;  // the project's copy of the catalog
    bool used = false;     // Tectora had it open when the list was made
};

// The projects of an installation that hold a catalog of a name.
struct UpdaterListing {
    enum class Status { Ok, NoProjectList, ReadError };
    Status status = Status::Ok;
    // The folder of "Project.Dat.xml", which also holds the lock files.
    QString list_folder;
    // ReadError: the reader's "file:line: message".
    QString error;
    // In the list's order.
    QVector<UpdaterProject> projects;
    // Projects whose catalog is a link or a special file, never written:
    // "<name> : <catalog path> : <reason>".
    QStringList skipped;
};

// What an update did, for the end message.
struct UpdaterReport {
    // One line per project whose catalog was not replaced.
    QStringList errors;
    // Projects left alone because Tectora has them open.
    QStringList ignored;
    QStringList updated;
    // False for installations before 2025, whose open projects cannot be told.
    bool use_checked = true;
    // The open catalog could not be read: nothing was done.
    QString source_error;
};

class CatalogUpdaterFiles {
public:
    // The file system steps of an update, replaceable for tests. write: the
    // atomic write of a whole file of the program's own; backup: a rotating
    // backup copy of "<folder><file><extension>" into backup_folder (true
    // when done or when there is nothing to back up).
    struct FileSteps {
        std::function<bool(const QString& path, const QByteArray& bytes, QString* error)> write;
        std::function<bool(const QString& folder, const QString& file, const QString& extension,
                           const QString& backup_folder)>
            backup;
        // Whether Tectora holds the project of that number open, asked right
        // before the project is written.
        std::function<bool(const QString& list_folder, const QString& number)> in_use;
    };
    static FileSteps real_steps();

    // catalog_path and catalog_name: the open catalog (the name without ".xml").
    CatalogUpdaterFiles(const UpdaterInstallation& installation, const QString& catalog_path,
                        const QString& catalog_name);

    // The file of the project list: "Project.Dat.xml" of the Net folder for
    // a workgroup installation whose Net folder holds one, else that of the
    // PRJ folder; empty when neither exists.
    QString project_list_file() const;
    // The projects of the list that hold "<name>.xml" in their catalog folder,
    // the open catalog itself left out. Entries that are incomplete, name no
    // existing project, are met twice or whose name would lead out of the PRJ
    // folder are left out with a log line; a project whose catalog is a link
    // or a special file is left out into skipped, with the reason.
    UpdaterListing list_projects() const;

    // Replaces each project's catalog, display and path files by the open
    // catalog's (display_path and path_file_path: the open catalog's side
    // files), in the given order. A project in use is left alone. The file
    // each one replaces is backed up by copy, then the new one is written
    // over it atomically and read back; on any failure the project's file
    // stays as it was, and the error line names the reason.
    UpdaterReport update_projects(const QVector<UpdaterProject>& projects, const QString& display_path,
                                  const QString& path_file_path, const FileSteps& steps = real_steps()) const;

    // The project's catalog folder ("Xml/Quillon/", else "Xml/VUVUdurivi/");
    // empty when neither exists.
    static QString project_catalog_folder(const QString& project_folder);

private:
    UpdaterInstallation m_installation;
    QString m_catalog_path;
    QString m_catalog_name;
};
