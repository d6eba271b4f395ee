#pragma once
// The form of the main window: the title bar with the catalog, undo and
// search commands, the action bar with its section titles, the splitter with
// the catalog tree and the attributes panel, and the status bar. It holds no
// behaviour; the main window and its command bars reach the widgets through
// these fields, whose names stay the form's whatever object names the
// button-state logic gives the edit buttons later.
#include <QString>

class Hierarchy;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QPushButton;
class QSplitter;
class QStatusBar;
class QVBoxLayout;
class QWidget;

class Ui_MainWindow {
public:
    // Builds the whole widget tree on the window, then sets the texts and the tab order.
    void setupUi(QMainWindow* main_window);
    // Sets every translatable text: tooltips, section titles and the search placeholder.
    void retranslateUi(QMainWindow* main_window);

    QWidget* centralwidget = nullptr;
    QGridLayout* gridLayout = nullptr;

    // Title bar.
    QWidget* windows_title = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* menu_bt = nullptr;
    QFrame* line = nullptr;
    QPushButton* new_bt = nullptr;
    QHBoxLayout* open_layer = nullptr;
    QPushButton* open_bt = nullptr;
    QPushButton* open_list_bt = nullptr;
    QPushButton* parameters_bt = nullptr;
    QPushButton* save_bt = nullptr;
    QPushButton* save_as_bt = nullptr;
    QPushButton* update_cat_bt = nullptr;
    QHBoxLayout* undo_layer = nullptr;
    QPushButton* undo_bt = nullptr;
    QPushButton* undo_list_bt = nullptr;
    QHBoxLayout* redo_layer = nullptr;
    QPushButton* redo_bt = nullptr;
    QPushButton* redo_list_bt = nullptr;
    QHBoxLayout* search_layer = nullptr;
    QLineEdit* search_line = nullptr;
    QPushButton* search_bt = nullptr;
    QFrame* line_7 = nullptr;
    QPushButton* search_error_bt = nullptr;
    QPushButton* search_replace_bt = nullptr;

    // Action bar.
    QWidget* actionbar = nullptr;
    QGridLayout* actionbar_layer = nullptr;
    QPushButton* expand_all_bt = nullptr;
    QPushButton* collapse_all_bt = nullptr;
    QPushButton* move_up_bt = nullptr;
    QPushButton* move_down_bt = nullptr;
    QPushButton* folder_add_bt = nullptr;
    QWidget* material = nullptr;
    QPushButton* material_add_bt = nullptr;
    QPushButton* material_list_bt = nullptr;
    QWidget* component = nullptr;
    QPushButton* component_add_bt = nullptr;
    QPushButton* component_list_bt = nullptr;
    QWidget* link = nullptr;
    QPushButton* link_add_bt = nullptr;
    QPushButton* link_list_bt = nullptr;
    QWidget* attribute = nullptr;
    QPushButton* attribute_add_bt = nullptr;
    QPushButton* attribute_list_bt = nullptr;
    QPushButton* del_bt = nullptr;
    QPushButton* cut_bt = nullptr;
    QPushButton* copy_bt = nullptr;
    QWidget* paste = nullptr;
    QPushButton* paste_bt = nullptr;
    QPushButton* paste_list_bt = nullptr;
    QPushButton* model_bt = nullptr;
    QPushButton* model_add_bt = nullptr;
    QPushButton* library_bt = nullptr;
    QLabel* display_title = nullptr;
    QLabel* move_title = nullptr;
    QLabel* add_title = nullptr;
    QLabel* edit_title = nullptr;
    QLabel* model_title = nullptr;
    QLabel* library_title = nullptr;
    QWidget* end_title = nullptr;

    // Tree and attributes panel.
    QSplitter* splitter = nullptr;
    Hierarchy* hierarchy = nullptr;
    QListWidget* attributes_detail = nullptr;

    // The form starts with a plain list in the panel's place; the attributes
    // panel needs the controller, so the window puts it there once that exists.
    void install_attributes_panel(QListWidget* panel);
    // The splitter's position when the window opens: the panel gets the width
    // its widest rows (the layer and filling blocks) need to show whole, as
    // far as the tree keeps its minimum width; the tree gets the rest.
    void splitter_default_position();

    QStatusBar* statusbar = nullptr;

private:
    void setup_title_bar();
    void setup_search();
    void setup_action_bar();
    void setup_tree_and_panel();
    static void setup_attributes_panel(QListWidget* panel);
};
