#pragma once
// The validation log viewer: Tectora's XML validation log of one installed
// version chosen from a list, with tools to open it, open its folder, move
// it to the trash and read it again. It never writes the log.
#include "foundation/widgets/form_access.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class ServicesHub;

// The viewer's form, built in code.
class Ui_ErrorReport {
public:
    QLabel* version_title = nullptr;
    QComboBox* version_list = nullptr;
    QLabel* error_title = nullptr;
    QPlainTextEdit* report = nullptr;
    QLabel* version_title_2 = nullptr;
    QLabel* error_date = nullptr;
    QPushButton* error_edit = nullptr;
    QPushButton* error_open = nullptr;
    QPushButton* error_delete = nullptr;
    QWidget* fond = nullptr;
    QPushButton* error_refresh = nullptr;
    QPushButton* quit = nullptr;

    void setupUi(QWidget* ErrorReport);
    void retranslateUi(QWidget* ErrorReport);
};

class ErrorReport : public QWidget {
    Q_OBJECT
public:
    explicit ErrorReport(ServicesHub* hub);
    ~ErrorReport() override;

    // Lists the installations and shows the window on the current one's log;
    // without any installation tells so and shows nothing.
    void report_show();
    // The selected version's log when it exists, else an empty text.
    QString report_get_current_path() const;
    void report_manage_buttons(bool active);
    // Shows the selected version's log (also the refresh button).
    void report_version_changed();
    void report_edit_clicked();
    void report_open_clicked();
    // Asks, then moves the log to the trash and shows the version again.
    void report_delete_clicked();
    // Retranslates the form after a language change; the title stays.
    void retranslate();

    ServicesHub* tqe = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_ErrorReport* ui = nullptr;
    template <class> friend struct FormAccess;
};
