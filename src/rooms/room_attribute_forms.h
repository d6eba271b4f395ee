#pragma once
// The forms of the four coded room attribute pop-ups: the code buttons laid
// at fixed places over the picture of 231, 233 and 235, the list of 232, and
// the bottom bar with " Valider" and " Annuler" that all four share. They
// hold no behaviour and write no code on the buttons.
class QButtonGroup;
class QGridLayout;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QWidget;

// The bottom bar of a pop-up: `fond` with its two buttons.
class Ui_AttributeBar {
public:
    QWidget* fond = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QPushButton* bt_valider = nullptr;
    QPushButton* bt_quitter = nullptr;

protected:
    // Builds the bar on the pop-up; left_margin -1 keeps the style's margin.
    void setup_bar(QWidget* popup, int left_margin);
};

// Code buttons: checkable, one exclusive group, no text in the form.
class Ui_AttributeCodes : public Ui_AttributeBar {
public:
    QButtonGroup* buttonGroup = nullptr;

protected:
    QPushButton* code_button(QWidget* popup, const char* name, int x, int y, int width);
};

class Ui_Attribute231 : public Ui_AttributeCodes {
public:
    void setupUi(QWidget* Attribute231);
    void retranslateUi(QWidget* Attribute231);

    QPushButton* bt_r_etage_2 = nullptr;
    QPushButton* bt_r_etage_22 = nullptr;
    QPushButton* bt_s_balcon = nullptr;
    QPushButton* bt_r_etage_11 = nullptr;
    QPushButton* bt_r_etage_12 = nullptr;
    QPushButton* bt_s_loggia = nullptr;
    QPushButton* bt_s_ext = nullptr;
    QPushButton* bt_r_rdc = nullptr;
    QPushButton* bt_r_garage = nullptr;
};

class Ui_Attribute232 : public Ui_AttributeBar {
public:
    void setupUi(QWidget* Attribute232);
    void retranslateUi(QWidget* Attribute232);

    QGridLayout* gridLayout = nullptr;
    QListWidget* list = nullptr;
};

class Ui_Attribute233 : public Ui_AttributeCodes {
public:
    void setupUi(QWidget* Attribute233);
    void retranslateUi(QWidget* Attribute233);

    QPushButton* bt_sh = nullptr;
    QPushButton* bt_sa = nullptr;
    QPushButton* bt_se = nullptr;
    QPushButton* bt_nh = nullptr;
};

class Ui_Attribute235 : public Ui_AttributeCodes {
public:
    void setupUi(QWidget* Attribute235);
    void retranslateUi(QWidget* Attribute235);

    QPushButton* bt_su = nullptr;
    QPushButton* bt_sit = nullptr;
    QPushButton* bt_sd = nullptr;
    QPushButton* bt_su1 = nullptr;
    QPushButton* bt_su2 = nullptr;
    QPushButton* bt_su3 = nullptr;
    QPushButton* bt_su4 = nullptr;
    QPushButton* bt_su5 = nullptr;
    QPushButton* bt_su6 = nullptr;
    QPushButton* bt_su7 = nullptr;
    QPushButton* bt_st = nullptr;
    QPushButton* bt_sd2 = nullptr;
};
