#pragma once
// The small popup shown just below a user model's tab to give the model its
// title, its icon and its element type. It checks the title on every edit
// (not empty, not a protected word, not another model's title) and reports a
// validated edit by appliquer_modifications; the models window applies it.
#include "attribute_sets/tab_title_popup.h"

#include <QString>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TectoraDatas;

class Ui_ModelModify {
public:
    void setupUi(QWidget* ModelModify);
    void retranslateUi(QWidget* ModelModify);

    QGridLayout* layout = nullptr;
    QHBoxLayout* title_row = nullptr;
    QPushButton* icone = nullptr;
    QPushButton* icone_clear = nullptr;
    QLineEdit* onglet_texte = nullptr;
    QHBoxLayout* type_row = nullptr;
    QLabel* titre_type_base = nullptr;
    QRadioButton* ouvrage = nullptr;
    QRadioButton* composant = nullptr;
    QButtonGroup* type_group = nullptr;
    QHBoxLayout* buttons_row = nullptr;
    QPushButton* bt_enregistrer = nullptr;
    QPushButton* bt_quitter = nullptr;
};

class ModelsTabModify : public TabTitlePopup {
    Q_OBJECT
public:
    // A popup window of the models window's tab widget; the host data give
    // the folders of the current installation to the icon dialog.
    ModelsTabModify(QWidget* parent, TectoraDatas* tectora);
    ~ModelsTabModify() override;

    // Opens the popup on a model: its title, icon path, type code and the
    // window's list of titles (read at each check, never changed here). The
    // window places the popup first.
    void model_modifier_personnaliser(const QString& title, const QString& icon, const QString& type,
                                      const QStringList* titles);
    // The type radio buttons swap a "material.png" icon for "component.png"
    // and back, when the other image exists.
    void changer_icone();
    void retranslate() override;

    // Whether the title is a protected word: "Sans attribut" or an element
    // type's name in a catalog language, compared without regard to case.
    static bool titre_protege(const QString& title);

    const QStringList* liste_onglets = nullptr;

Q_SIGNALS:
    // Old title, new title as typed, icon path ("" for none), "Material" or "Component".
    void appliquer_modifications(const QString& old_title, const QString& new_title, const QString& icon,
                                 const QString& type);

protected:
    // Not blank, not a protected word, not another model's title.
    QString title_refusal(const QString& text, QString* look) const override;
    QString look_accepted() const override;
    QString look_refused() const override;
    QString look_closed() const override;
    QString closed_tooltip() const override;
    QString image_filter_title() const override;
    // The icons folder, and the installation's Std catalog and Prj folders.
    QStringList icon_dialog_shortcuts() const override;
    QString icon_dialog_start() const override;
    void report() override;
    // Hidden, the popup accepts any title without looking.
    bool hidden_accepts() const override { return true; }

private:
    Ui_ModelModify* ui = nullptr;
};
