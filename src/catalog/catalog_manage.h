#pragma once
// The controller of the one open catalog. For now it holds the catalog's
// paths and side files: the settings folder with the display and path files,
// the host version and user data folder the catalog is edited with, and the
// lock entry of this user.
#include <QObject>
#include <QString>

class TectoraDatas;

class CatalogDatas : public QObject {
    Q_OBJECT
public:
    explicit CatalogDatas(TectoraDatas* tectora, QObject* parent = nullptr);

    // Takes folder and name from the catalog path, resolves (creating or
    // renaming older names when needed) the settings folder and the path and
    // display file names, and sets the six path fields. False, with a log line
    // and the fields unchanged, when one of them cannot be had.
    bool catalog_define_paths(const QString& catalog_path);
    // Writes the path file of a catalog (user data folder and version only).
    // False with a log line when the settings folder or the file cannot be
    // had or the write fails.
    static bool catalog_create_path_file(const QString& catalog_folder, const QString& catalog_name,
                                         const QString& user_data_folder, const QString& version_name);
    // Chooses the host version and user data folder of a catalog being opened
    // from its path file and sets them on the host-data object
    // (catalog_user_path, user_attributes_xml_path, version_tectora_current);
    // the status bar is told. False, changing nothing, when no installed
    // version fits or its Std and Prj folders are unknown.
    bool catalog_load_path_file(const QString& path_file);
    // Whether somebody else has the catalog open (its lock file names another
    // user, or more than one). False when the catalog or the lock file is
    // missing or cannot be read.
    static bool catalog_is_locked(const QString& catalog_path);
    // Adds (lock) or removes this user's lock entry. Locking a catalog that
    // somebody else has open warns the user; the catalog still opens. False,
    // with a log line, when the catalog file is missing or the lock file could
    // not be written or deleted.
    bool catalog_lock_file(const QString& catalog_path, bool lock);
    // Sets the user data folder chosen by the user, checked against the
    // current installation: an empty folder gives the Std folder, a moved
    // project is found again in the Prj folder, anything else unusable gives
    // the Std folder. False when it did not change or when the current host
    // version has no installation record (nothing happens then).
    bool catalog_user_path_check(const QString& folder);
    // Sets the user data folder as given; returns whether it changed.
    bool catalog_user_path_define(const QString& folder);

    TectoraDatas* tectora = nullptr;
    // The open catalog and its side files; an empty catalog_path: none open.
    QString catalog_path;
    QString catalog_folder;
    QString catalog_name;
    QString catalog_settings_folder;
    QString catalog_setting_path_file;
    QString catalog_setting_display_file;

Q_SIGNALS:
    // A text for the main window's status bar ("Tectora <version> -- <folder>").
    void statusbar_message(const QString& text);

private:
    void show_user_path();
};
