#pragma once
// The dialog that registers a library or changes a registered one: a file
// (or a host project shortcut standing for its catalog) or an https address,
// its kind found by the detector, a free title. It never writes the library
// list: it hands the result to the management tab by save_add or
// save_modifications. One dialog serves the whole run.
#include "foundation/widgets/form_access.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class Formatting;
class LibraryTabManage;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

class Ui_LibraryModify {
public:
    void setupUi(QWidget* LibraryModify);
    void retranslateUi(QWidget* LibraryModify);

    QVBoxLayout* layout = nullptr;
    QLabel* path_text = nullptr;
    QRadioButton* file_radio = nullptr;
    QRadioButton* url_radio = nullptr;
    QLineEdit* path = nullptr;
    QPushButton* browser = nullptr;
    QLabel* title_text = nullptr;
    QLineEdit* title = nullptr;
    QPushButton* format_bt = nullptr;
    QPushButton* verification = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* quit = nullptr;
};

class LibraryModify : public QWidget {
    Q_OBJECT
public:
    explicit LibraryModify(LibraryTabManage* widget_manage_tab);
    ~LibraryModify() override;

    // Opens the dialog to add (modify false) or to modify the library of that
    // kind, path and title. titles: the registered titles in upper case;
    // used: the library has a tab (only its title may then change);
    // default_path: the folder to start browsing in, or the library's address.
    void tab_modify_show(const QString& bdd_type, const QString& bdd_path_file, const QString& title,
                         const QStringList& titles, bool used, const QString& default_path, bool modify = false);

    void radio_file();
    void radio_url();
    void browser_show();
    // Typing in the path field: only the OK state follows; an address is
    // checked when its editing ends.
    void path_edit(const QString& text);
    // Checks a typed address once its editing ends (Enter, leaving the field).
    void path_editing_finished();
    // The message of the title check, or "Ok".
    QString title_verification(const QString& text);
    void verification_show();
    void format_show();
    void format_save(const QString& text);
    // Turns OK on when a path and a valid title are there, something changed
    // and a typed address has not just failed its check; returns its state.
    bool valid_button_manage();
    void save();
    void save_settings();
    // Checks a path: not empty, not registered (unless it is the address of
    // the library being modified), an https address with a host when it is
    // an address, recognised by the detector. With add the dialog takes the
    // detected kind, path and title; with message a refusal is shown.
    bool check_valide_bdd(const QString& path, bool add = false, bool message = false);
    void retranslate();

    // "In use": modifying a library that has a tab.
    bool in_use() const { return modification_mod && used_bool; }

    LibraryTabManage* widget_manage_tab = nullptr;
    Formatting* widget_format = nullptr;
    QString current_title;
    QString default_path;
    QString bdd_type;
    QString old_bdd_path_file;
    QString old_url;
    QStringList titles_list;
    bool modification_mod = false;
    bool used_bool = false;
    bool change_made = false;

Q_SIGNALS:
    void save_add(const QString& title, const QString& bdd_path_file, const QString& bdd_type);
    void save_modifications(const QString& bdd_type, const QString& bdd_path_file, const QString& new_title,
                            const QString& old_title);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The one local file a drag carries (empty otherwise); single tells
    // whether it carries exactly one URL.
    static QString drag_path(const QMimeData* data, bool* single);
    bool address_mode() const;
    // The address text last checked, and whether it passed.
    QString m_checked_text;
    bool m_checked_ok = false;
    // Set while an opening runs the switches, which then check nothing.
    bool m_opening = false;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_LibraryModify* ui = nullptr;
    template <class> friend struct FormAccess;
};
