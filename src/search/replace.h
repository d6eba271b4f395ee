#pragma once
// The search-and-replace window "Rechercher et Remplacer": finds the
// materials or components whose chosen attribute holds exactly a given text,
// lists them by their path in the catalog tree and replaces that value in
// the selected results or in all of them, as one undo action of the catalog.
//
// The search bar makes it once, hidden; it lives as long as the main window
// and keeps its lists, fields and results between showings. It is
// application-modal, so the tree changes only through its own actions.
// The code is kept by topic:
//   replace.cpp         form, attribute list, search, results, buttons, settings
//   replace_values.cpp  the value editors per attribute kind and the replace run
#include "foundation/widgets/form_access.h"

#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class AttributesWidget;
class CatalogDatas;
class Formatting;
class Hierarchy;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class TectoraDatas;
class WidgetCalendar;

// Columns of the result list.
inline constexpr int col_icon = 0;
inline constexpr int col_path = 1;
// Role of a result row's path cell holding its element (a persistent index
// of the catalog model): two elements with one path stay apart.
inline constexpr int user_replace_element = Qt::UserRole + 20;

// The window's form, built in code.
class Ui_Replace {
public:
    void setupUi(QWidget* Replace);
    void retranslateUi(QWidget* Replace);

    QLabel* ele_title = nullptr;
    QPushButton* material_bt = nullptr;
    QPushButton* component_bt = nullptr;
    QPushButton* ele_reset_bt = nullptr;
    QLabel* attribute_title = nullptr;
    QComboBox* attribute_combo = nullptr;
    QPushButton* attribute_show_bt = nullptr;
    QPushButton* library_show_bt = nullptr;
    QPushButton* attribute_reset = nullptr;
    QLabel* value_title = nullptr;
    QLineEdit* value_search = nullptr;
    QPushButton* value_reset = nullptr;
    QLabel* replace_title = nullptr;
    QWidget* lineedit_widget = nullptr;
    QLineEdit* lineedit_value = nullptr;
    QLabel* lineedit_type = nullptr;
    QPushButton* lineedit_format_bt = nullptr;
    QPushButton* calendar_bt = nullptr;
    QWidget* combo_widget = nullptr;
    QComboBox* combo_value = nullptr;
    QLabel* combo_index = nullptr;
    QPushButton* combo_type = nullptr;
    QWidget* checkbox_widget = nullptr;
    QCheckBox* checkbox_value = nullptr;
    QLabel* checkbox_type = nullptr;
    QLabel* search_title = nullptr;
    QPushButton* search_bt = nullptr;
    QLabel* results_title = nullptr;
    QTableView* results_view = nullptr;
    QWidget* bottom_bar = nullptr;
    QPushButton* replace_bt = nullptr;
    QPushButton* replace_all_bt = nullptr;
    QPushButton* quit = nullptr;
};

// What the window works on, given by the main window.
struct ReplaceParts {
    QWidget* tqe = nullptr;  // the main window, on which the window is centred
    Hierarchy* hierarchy = nullptr;
    TectoraDatas* tectora = nullptr;
    CatalogDatas* catalog = nullptr;
    AttributesWidget* attributes_widget = nullptr;
    // Opens the library window in its mode "Replace" beside the given window;
    // empty while no library can hand a value back (the button then stays off).
    std::function<void(QWidget*)> library_show;
};

class Replace : public QWidget {
    Q_OBJECT
public:
    // Builds the form, reads "replace_setting" and fills the attribute list;
    // the window is not shown.
    explicit Replace(const ReplaceParts& parts, QWidget* parent = nullptr);
    ~Replace() override;

    void replace_show();
    // Makes that attribute the current one; a number without definition changes nothing.
    void attribute_changed(const QString& number);
    void attribute_combo_changed(int row);
    // The attribute of the attributes panel's single selected row.
    void attribute_reset_clicked();
    void attribut_show();
    void attribute_model_reset();
    // The form's texts in the current language, then the attribute list rebuilt.
    void retranslate();
    void attribute_model_creation(const QStringList& numbers);
    // False when the number has no definition, is no whole number, or its name is listed.
    bool attribute_model_add(const QString& number, const QString& name = QString(), bool add_button = true);
    // The row of a name (exact) or, without name, of a number; in the sorted
    // list or, with on_filter false, in attribute_model; -1 when absent.
    int attribute_get_index(const QString& name, const QString& number = QString(), bool on_filter = true) const;
    void button_refresh();
    // The number of the list's current row; empty when there is none.
    QString get_combo_current_number() const;
    // The numbers of the list in the order they were added.
    QStringList get_combo_numbers_list() const;
    // The number of the attributes panel's row when exactly one is selected; empty otherwise.
    QString get_catalog_current_number() const;
    // A value of the tree's current item (its code for "83"); nullopt when
    // there is none, which also disables value_reset.
    std::optional<QString> get_catalog_current_value(const QString& number = QString());
    void value_reset_clicked();
    void value_search_changed();
    void ele_type_changed();
    void ele_type_reset();
    void search_launch(bool message_show = true);
    // The element's path: its ancestors' texts from the top level, then its own, joined by "\".
    static QString get_path_txt(const QStandardItem* element);
    void show_selected_qs(const QModelIndex& index);
    void replace_menu_show(const QPoint& point);
    void results_clear();
    void replace_buttons_manage();
    void replace_settings_save();

    // Value editors and the run (replace_values.cpp).
    void replace_by_manage(const QString& number);
    // The class of the line editor's text: 0 text, 1 whole number, 2
    // decimal; the text is remembered under it (an empty text is not).
    int replace_by_save();
    // The tooltips that tell the kind of the value editor shown.
    void editor_kind_texts(const QString& kind);
    void replace_by_lineedit_changed();
    void formatting_show();
    void lineedit_formatting_changed(const QString& text);
    void lineedit_float_formatting();
    void calendar_show();
    void replace_by_combo_changed();
    void replace_by_combo_set_index(int row);
    void library_show();
    void library_changed(const QString& number, const QString& value);
    void replace_selected();
    void replace_all();
    void replace_action(const QList<QModelIndex>& rows);
    void show_end_message(const QStringList& success, const QStringList& failure);

    ReplaceParts parts;
    Hierarchy* hierarchy = nullptr;
    TectoraDatas* tectora = nullptr;
    CatalogDatas* catalog = nullptr;
    QStandardItemModel* attribute_model = nullptr;
    QSortFilterProxyModel* attribute_filter = nullptr;
    QTableView* attribute_view = nullptr;
    QStandardItemModel* results_model = nullptr;
    QSortFilterProxyModel* replace_by_filter = nullptr;
    Formatting* formatting_widget = nullptr;
    WidgetCalendar* calendar_widget = nullptr;
    QString str_save;
    qint64 int_save = 1;
    double float_save = 1.0;
    bool ismaximized_on = false;
    // The attribute whose editor is set up (its option list for the list editor).
    QString editor_number;
    QStandardItemModel* combo_list = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attribute_model_add_item(const QString& name, const QString& number, bool add_button = true);
    void button_creation(int row);
    void attribute_remove(const QString& number);
    void set_search_frame(bool highlighted);
    QString attribute_kind(const QString& number) const;
    bool m_combo_setting = false;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Replace* ui = nullptr;
    template <class> friend struct FormAccess;
};
