#pragma once
// The form of the layer and surface-style picker: an action bar with the
// expand and collapse buttons and the search line, the tree, and the bottom
// bar with "Aucun", "Valider" and "Annuler". Texts in the context "Structure".

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class QWidget;

class Ui_Structure {
public:
    // Builds the widget tree on the window, then sets the texts.
    void setupUi(QWidget* structure);
    void retranslateUi(QWidget* structure);

    QGridLayout* gridLayout = nullptr;
    QWidget* actionbar = nullptr;
    QGridLayout* actionbar_layout = nullptr;
    QPushButton* expand_all = nullptr;
    QPushButton* collapse_all = nullptr;
    QWidget* search_widget = nullptr;
    QHBoxLayout* search_layout = nullptr;
    QLineEdit* search = nullptr;
    QPushButton* search_clear = nullptr;
    QLabel* titre_deplier = nullptr;
    QLabel* titre_rechercher = nullptr;
    QLabel* end_title = nullptr;
    QTreeView* tree = nullptr;
    QWidget* fond = nullptr;
    QHBoxLayout* fond_layout = nullptr;
    QPushButton* none = nullptr;
    QPushButton* choose = nullptr;
    QPushButton* quit = nullptr;
};
