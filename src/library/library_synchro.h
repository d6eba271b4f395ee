#pragma once
// The synchronisation dialog of a library tab: which attributes of which
// item type are copied from the library into the catalog, over all library
// items or the selected ones, with or without creating missing attributes.
// The choice is kept in "library_synchro_config" between openings and can be
// written to and read from selection files (".ini", JSON).
#include "foundation/widgets/form_access.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <nlohmann/json.hpp>

class QCheckBox;
class QFrame;
class QLabel;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTreeView;
class TectoraDatas;

// The dialog's form, built in code.
class Ui_LibrarySynchro {
public:
    void setupUi(QWidget* LibrarySynchro);
    void retranslateUi(QWidget* LibrarySynchro);

    QWidget* cat_widget = nullptr;
    QLabel* synchro_title = nullptr;
    QRadioButton* synchro_all = nullptr;
    QRadioButton* synchro_select = nullptr;
    QCheckBox* synchro_creation = nullptr;
    QWidget* attributes_widget = nullptr;
    QLabel* attributes_title = nullptr;
    QTreeView* synchro_tree = nullptr;
    QFrame* fond = nullptr;
    QPushButton* bt_import = nullptr;
    QPushButton* bt_export = nullptr;
    QPushButton* synchro_launch = nullptr;
    QPushButton* synchro_quit = nullptr;
};

class LibrarySynchro : public QWidget {
    Q_OBJECT
public:
    // A selection record: "folders_list", "materials_list", "components_list".
    using Record = nlohmann::ordered_json;

    // tqe: the main window, whose screen the dialog opens on.
    LibrarySynchro(QWidget* tqe, TectoraDatas* tectora);
    ~LibrarySynchro() override;

    // Fills the tree from the selection map (or, when it is empty, the map of
    // all items) and shows the dialog.
    void show_synchro(const QMap<QString, QStringList>& select, const QMap<QString, QStringList>& all);

    void synchro_buttons_manage();
    void synchro_tree_clicked(const QModelIndex& index);
    void synchro_tree_doubleclicked(const QModelIndex& index);
    void synchro_tree_menu(const QPoint& point);
    void synchro_all_clicked();
    void synchro_select_clicked();
    void synchro_import_clicked();
    void synchro_export_clicked();
    void synchro_action();
    void retranslate();

    void synchro_load_datas(const QMap<QString, QStringList>& datas, bool initialisation);
    void synchro_add_type(const QString& type, const QStringList& numbers);
    // The stored choice, or the default record when it is not a valid record.
    Record synchro_read_selections() const;
    static bool synchro_check_selection(const Record& record);
    static Record default_record();
    // The record of the tree's selected rows.
    Record synchro_save_selections() const;
    void synchro_restore_selections(const Record& record);
    void synchro_save_config();
    void synchro_save_setting();
    // Each chosen number of a type, a group member standing for its whole group.
    static QStringList expand_groups(const QStringList& numbers, const QString& version);

    QWidget* tqe = nullptr;
    TectoraDatas* tectora = nullptr;
    QStandardItemModel* synchro_model = nullptr;
    QMap<QString, QStringList> attributes_select;
    QMap<QString, QStringList> attributes_all;
    QHash<QString, QString> attributes_dict;
    QString import_path;
    QString export_path;
    bool ismaximized_on = false;

Q_SIGNALS:
    void library_synchro_siganl(bool selection, const QStringList& folders, const QStringList& materials,
                                const QStringList& components, bool creation);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QStringList shortcut_places() const;
    // The record key of a type code.
    static const char* record_key(const QString& type);

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_LibrarySynchro* ui = nullptr;
    template <class> friend struct FormAccess;
};
