#pragma once
// The options popup of a tree search: element types, where the text is
// looked for, match mode and case. Its owner (the main search bar, or a
// library tab) opens it under its own filter button and hands the five
// option fields unchanged to Hierarchy::search_text. The options live in
// "search_setting", written at every close, and can be exported to or
// imported from an ".ini" file.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <nlohmann/json.hpp>

class AttributesWidget;
class NumericSortProxyModel;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class TectoraDatas;

// The popup's form, built in code.
class Ui_SearchFilter {
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QLabel* search_type_title = nullptr;
    QPushButton* search_type_folder = nullptr;
    QPushButton* search_type_material = nullptr;
    QPushButton* search_type_component = nullptr;
    QPushButton* search_type_link = nullptr;
    QPushButton* search_type_select_all = nullptr;
    QPushButton* search_in_error = nullptr;
    QLabel* search_in_title = nullptr;
    QRadioButton* search_in_code = nullptr;
    QRadioButton* search_in_attribute_all = nullptr;
    QRadioButton* search_in_attribute_one = nullptr;
    QComboBox* search_in_attribute_list = nullptr;
    QPushButton* search_in_attribute_open = nullptr;
    QRadioButton* search_in_number = nullptr;
    QPushButton* search_in_number_error = nullptr;
    QLabel* search_mode_title = nullptr;
    QComboBox* search_mode_list = nullptr;
    QCheckBox* search_mode_case = nullptr;
    QFrame* fond = nullptr;
    QPushButton* bt_export = nullptr;
    QPushButton* bt_import = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* quit = nullptr;
};

class SearchFiterWidget : public QWidget {
    Q_OBJECT
public:
    // tqe: the main window, beside which the attribute picker opens;
    // filter_button: the owner's button under which the popup opens.
    SearchFiterWidget(QWidget* tqe, TectoraDatas* tectora, AttributesWidget* attributes_widget,
                      QAbstractButton* filter_button, QWidget* parent = nullptr);
    ~SearchFiterWidget() override;

    // Places the popup under its button, refreshes the place controls and shows it.
    void search_show(const QString& current);
    // Reloads the options and the attribute list from "search_setting" (language change).
    void search_reset();
    // Retranslates the form (connect before search_reset).
    void retranslate();

    // Options file reading and writing. A file that cannot be read, is not
    // JSON or not an object gives the defaults; an import leaves the
    // attribute list and the remembered folders alone. An export leaves out
    // the attribute list.
    void search_load_settings(const QString& file_path, bool import_mode = false);
    bool search_save_settings(const QString& file_path, bool export_mode = false);

    // Slots of the controls.
    void search_type_changed();
    void search_type_select_all();
    void search_options_changed();
    void search_number_changed();
    void search_mode_changed();
    void search_case_changed();
    void search_import();
    void search_export();
    void search_settings_reset();
    void search_ok_clicked();
    void search_quit_clicked();
    void search_attribute_open_clicked();
    void search_attribute_closed(const QString& number);

    // The attribute list.
    void search_model_reset();
    void search_model_creation(const nlohmann::ordered_json& numbers);
    bool search_model_add(const QString& number);
    bool search_model_select(const QString& number);
    // The row of a name (by_name) or number, in the model or in the sorted list; -1 when absent.
    int search_get_index(const QString& text, bool by_name, bool in_proxy) const;
    QStringList search_get_attributes_list() const;
    void search_model_button_refresh();

    // "search_setting.ini" in the settings folder, or an empty text.
    static QString settings_file_path();

    // The five option fields.
    QString search_type;
    int search_column = 0;
    QString search_number;
    int search_mode = 0;
    Qt::CaseSensitivity search_case = Qt::CaseInsensitive;

    QWidget* tqe = nullptr;
    TectoraDatas* tectora = nullptr;
    QAbstractButton* filter_button = nullptr;
    AttributesWidget* attributes_widget = nullptr;
    bool change_made = false;
    bool save_ok = false;
    QString search_current;
    QString search_number_current;
    QStringList attributes_list;
    QString export_path;
    QString import_path;
    QStandardItemModel* search_model = nullptr;
    NumericSortProxyModel* search_filter = nullptr;
    QTableView* search_tableview = nullptr;

Q_SIGNALS:
    void modify_search_filter();
    void cancel_search_filter();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void search_get_type();
    void search_get_column();
    void search_get_number();
    void search_get_mode();
    void search_get_case();
    void search_model_add_item(const QString& number, const QString& name);
    void search_model_sort();
    QStringList shortcut_folders() const;
    // Whether this popup opened the attribute picker that answers.
    bool m_picker_asked = false;

    // The form, the window's own.
    Ui_SearchFilter* ui = nullptr;
};
