#pragma once
// The form of the attribute picker (window object name "AttributeAdd", the
// translation context of its texts): the top bar with the favourites, import
// and export buttons and the search line, the group list beside the
// attribute table, and the bottom bar with Ajouter and Quitter.
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QWidget;

class Ui_AttributeAdd {
public:
    QWidget* actionbar = nullptr;
    QPushButton* material_bt = nullptr;
    QPushButton* component_bt = nullptr;
    QPushButton* formula_bt = nullptr;
    QPushButton* import_bt = nullptr;
    QPushButton* export_bt = nullptr;
    QLineEdit* search_bar = nullptr;
    QPushButton* search_clear_bt = nullptr;
    QLabel* favorite_title = nullptr;
    QLabel* search_title = nullptr;
    QListWidget* group_list = nullptr;
    QTableView* attributes_list = nullptr;
    QWidget* fond = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* quit = nullptr;

    void setupUi(QWidget* window);
    // The fixed texts; the group rows are the window's (they come from the host data).
    void retranslateUi(QWidget* window);
};

// The look of the search line: normal when empty, an orange frame and bold
// text while it filters.
QString picker_search_style(bool active);
