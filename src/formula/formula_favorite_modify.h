#pragma once
// The small popup shown just below a family tab of the formula favourites
// manager to give the family its title and its icon. It checks the title on
// every edit (not blank, not another family's title) and reports a validated
// edit by appliquer_modifications; the manager applies it.
#include <QString>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class TectoraDatas;

class Ui_FormulaFavoriteModify {
public:
    void setupUi(QWidget* FormulaFavoriteModify);
    void retranslateUi(QWidget* FormulaFavoriteModify);

    QGridLayout* layout = nullptr;
    QHBoxLayout* title_row = nullptr;
    QPushButton* icone = nullptr;
    QPushButton* icone_clear = nullptr;
    QLineEdit* onglet_texte = nullptr;
    QHBoxLayout* buttons_row = nullptr;
    QPushButton* bt_enregistrer = nullptr;
    QPushButton* bt_quitter = nullptr;
};

class FormulaFavoriteModify : public QWidget {
    Q_OBJECT
public:
    // A popup window of the manager's tab widget; the host data give the
    // folders of the current installation to the icon dialog.
    FormulaFavoriteModify(QWidget* parent, TectoraDatas* tectora);
    ~FormulaFavoriteModify() override;

    // Opens the popup on a family: its title, icon path and the manager's
    // family titles (read at each check). The manager places the popup first.
    void formulas_fav_personnaliser(const QString& title, const QString& icon, const QStringList& titles);
    // Whether the field's title is acceptable; shows the verdict on the field
    // and on Enregistrer.
    bool verification();
    void choisir_icone();
    void supprimer_icone();
    // Emits appliquer_modifications and closes, only for an acceptable title.
    void enregistrer();
    void retranslate();

    QString ancien_titre;
    QString icone_actuel;
    bool choix_icone_actif = false;
    QStringList liste_onglets;
    TectoraDatas* tectora = nullptr;
    Ui_FormulaFavoriteModify* ui = nullptr;

Q_SIGNALS:
    // Old title, new title as typed, icon path ("" for none).
    void appliquer_modifications(const QString& old_title, const QString& new_title, const QString& icon);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void show_icon();
};
