#pragma once
// The form of the room dialog "Pièce": a fixed window of 600 x 850 with the
// DIN 277 attributes, the living-area attributes, the quick selection (the
// favourites row and fifteen room buttons over a drawing of a house) and the
// bottom bar. It fills no list and no value and connects nothing. Texts in
// the context "Room".

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class Ui_Room {
public:
    void setupUi(QWidget* Room);
    void retranslateUi(QWidget* Room);

    QGridLayout* gridLayout_3 = nullptr;

    QGroupBox* din277 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* titre_231 = nullptr;
    QComboBox* valeur_231 = nullptr;
    QPushButton* bt_231 = nullptr;
    QLabel* titre_235 = nullptr;
    QComboBox* valeur_235 = nullptr;
    QPushButton* bt_235 = nullptr;
    QLabel* titre_232 = nullptr;
    QComboBox* valeur_232 = nullptr;
    QPushButton* bt_232 = nullptr;
    QLabel* titre_266 = nullptr;
    QLineEdit* valeur_266 = nullptr;

    QGroupBox* sh = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* titre_233 = nullptr;
    QComboBox* valeur_233 = nullptr;
    QPushButton* bt_233 = nullptr;
    QLabel* titre_264 = nullptr;
    QLineEdit* valeur_264 = nullptr;

    QGroupBox* selection = nullptr;
    QWidget* horizontalLayoutWidget = nullptr;
    // The favourites combo box over the row of its three buttons: the box
    // takes the width left of the roof, so that favourite names show whole.
    QVBoxLayout* favoris_rows = nullptr;
    QHBoxLayout* favoris_layer = nullptr;
    QComboBox* valeur_fav = nullptr;
    QPushButton* bt_renommer = nullptr;
    QPushButton* bt_ajouter = nullptr;
    QPushButton* bt_supprimer = nullptr;
    QPushButton* bt_bain = nullptr;
    QPushButton* bt_debarras = nullptr;
    QPushButton* bt_comble = nullptr;
    QPushButton* bt_balcon_1 = nullptr;
    QPushButton* bt_sejour = nullptr;
    QPushButton* bt_loggias = nullptr;
    QPushButton* bt_balcon_2 = nullptr;
    QPushButton* bt_bureau = nullptr;
    QPushButton* bt_air_frais = nullptr;
    QPushButton* bt_couloir = nullptr;
    QPushButton* bt_hall = nullptr;
    QPushButton* bt_escalier = nullptr;
    QPushButton* bt_chauffage = nullptr;
    QPushButton* bt_aeration = nullptr;
    QPushButton* bt_cour = nullptr;

    QWidget* fond = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* bt_enregistrer = nullptr;
    QPushButton* bt_quitter = nullptr;
};
