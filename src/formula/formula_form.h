#pragma once
// The form of the formula editor window, built in code: the tool bar, the
// formula field with its three buttons, the readable rendering and the
// bottom bar.
#include <QtGlobal>

class BoutonVerif;
class QFrame;
class QLabel;
class QPushButton;
class QTextBrowser;
class QWidget;
class TextFormule;

class Ui_Formula {
public:
    QFrame* actionbar = nullptr;
    QPushButton* attribute_add = nullptr;
    QPushButton* function = nullptr;
    QPushButton* operator_bt = nullptr;
    QPushButton* finishing = nullptr;
    QPushButton* object = nullptr;
    QPushButton* trade = nullptr;
    QPushButton* help = nullptr;
    QLabel* titre_favoris = nullptr;
    QLabel* titre_selection = nullptr;
    TextFormule* valeur_attr = nullptr;
    QPushButton* bt_favoris = nullptr;
    BoutonVerif* bt_verif = nullptr;
    QPushButton* bt_formule_couleur = nullptr;
    QTextBrowser* formule_convertie = nullptr;
    QFrame* fond = nullptr;
    QLabel* nb_char = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* quit = nullptr;

    void setupUi(QWidget* window);
    // The texts, tooltips and shortcuts in the current language.
    void retranslateUi(QWidget* window);
};
