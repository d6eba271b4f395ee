#pragma once
// The small popup shown just below a family tab of the formula favourites
// manager to give the family its title and its icon. It checks the title on
// every edit (not blank, not another family's title) and reports a validated
// edit by appliquer_modifications; the manager applies it.
#include "attribute_sets/tab_title_popup.h"

#include <QString>
#include <QStringList>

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

class FormulaFavoriteModify : public TabTitlePopup {
    Q_OBJECT
public:
    // A popup window of the manager's tab widget; the host data give the
    // folders of the current installation to the icon dialog.
    FormulaFavoriteModify(QWidget* parent, TectoraDatas* tectora);
    ~FormulaFavoriteModify() override;

    // Opens the popup on a family: its title, icon path and the manager's
    // family titles (read at each check). The manager places the popup first.
    void formulas_fav_personnaliser(const QString& title, const QString& icon, const QStringList& titles);
    void retranslate() override;

    QStringList liste_onglets;

Q_SIGNALS:
    // Old title, new title as typed, icon path ("" for none).
    void appliquer_modifications(const QString& old_title, const QString& new_title, const QString& icon);

protected:
    // Not blank, not another family's title (exactly, case counted).
    QString title_refusal(const QString& text, QString* look) const override;
    QString look_accepted() const override;
    QString look_refused() const override;
    QString look_closed() const override;
    QString closed_tooltip() const override;
    QString image_filter_title() const override;
    // The icons folder and the installation's Std catalog and Prj folders; none without an installation.
    QStringList icon_dialog_shortcuts() const override;
    QString icon_dialog_start() const override;
    void report() override;

private:
    Ui_FormulaFavoriteModify* ui = nullptr;
};
