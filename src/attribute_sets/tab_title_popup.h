#pragma once
// What the title popups of the tabbed windows share (the model popup and the
// family popup of the formula favourites): a popup window just below a tab,
// with a button that shows the entry's icon and chooses another, one that
// removes it, and the title field, checked at every edit. Enregistrer, Enter
// and Return report an acceptable edit and close; Annuler, Escape and a click
// outside close without a report; the popup stays open while its icon dialog
// is. Each popup keeps its form, its own refusals and its report.
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QLineEdit;
class TectoraDatas;

class TabTitlePopup : public QWidget {
    Q_OBJECT
public:
    // Whether the field's title is acceptable (the title the popup was opened
    // with always is); shows the verdict on the field and on Enregistrer.
    bool verification();
    // The icon file dialog; a chosen file becomes the icon.
    void choisir_icone();
    void supprimer_icone();
    // Reports the edit and closes, only for an acceptable title.
    void enregistrer();
    // The form's texts again, after a change of language.
    virtual void retranslate() = 0;

    // The title when the popup was opened; "" once closed.
    QString ancien_titre;
    // The icon path being edited; "" for none.
    QString icone_actuel;
    // True while the icon dialog is open.
    bool choix_icone_actif = false;
    TectoraDatas* tectora = nullptr;

protected:
    // A popup window of the owner's tab widget; the host data give the
    // folders of the current installation to the icon dialog.
    TabTitlePopup(QWidget* parent, TectoraDatas* tectora);
    // Wires the form's parts once it is built.
    void popup_setup(QAbstractButton* icon, QAbstractButton* clear, QLineEdit* title, QAbstractButton* save,
                     QAbstractButton* quit);
    // Opens on an entry: shows its icon and title, checks it, and selects the
    // title for typing. The owner places the popup first.
    void popup_open(const QString& title, const QString& icon);
    void show_icon();

    // Why a title other than the one the popup was opened with is refused;
    // empty when it is accepted. *look: the field's look for that refusal.
    virtual QString title_refusal(const QString& text, QString* look) const = 0;
    // The field's look for an accepted title, for a refused one, and once closed.
    virtual QString look_accepted() const = 0;
    virtual QString look_refused() const = 0;
    virtual QString look_closed() const = 0;
    // The field's tooltip once closed ("Titre valide" in the popup's words).
    virtual QString closed_tooltip() const = 0;
    // The icon dialog's filter title, shortcut folders and start path.
    virtual QString image_filter_title() const = 0;
    virtual QStringList icon_dialog_shortcuts() const = 0;
    virtual QString icon_dialog_start() const = 0;
    // Sends the accepted edit to the owner.
    virtual void report() = 0;
    // Whether a hidden popup accepts any title without looking.
    virtual bool hidden_accepts() const { return false; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAbstractButton* m_icon = nullptr;
    QLineEdit* m_title = nullptr;
    QAbstractButton* m_save = nullptr;
};
