#pragma once
// What the service windows (update check, validation log viewer, help
// window) need of the main window. The main window implements it; tests give
// a small fake.
#include "host/tectora_paths.h"

#include <QString>

#include <memory>

class QWidget;

// Held while an installer is being started: see services_save_before_install.
class InstallPreparation {
public:
    virtual ~InstallPreparation() = default;
};

class ServicesHub {
public:
    virtual ~ServicesHub() = default;

    // The window the service windows are placed against.
    virtual QWidget* services_window() = 0;
    // The current interface language, an upper-case code.
    virtual QString services_langue() = 0;
    // The host installations by name, and the name of the current one.
    virtual const VersionDatas& services_installations() = 0;
    virtual QString services_current_version() = 0;
    // Before an installer starts: stores the main window's settings and asks
    // whether to save the open catalog. Null when the user cancels; else held
    // until the installer has started (and the program ended) or failed to:
    // changes the user chose not to save count again when it failed.
    virtual std::unique_ptr<InstallPreparation> services_save_before_install() = 0;
    // Ends the program for an installer that has started: the windows close
    // as on a normal quit (the catalog's lock entry goes), then the process
    // ends with status 0.
    virtual void services_quit_for_install() = 0;
};
