#pragma once
// The support form, the only window of the program's second start mode: the
// user's contact details, a request type, a message and attachments, turned
// into an e-mail to the support by the desktop's mail program (xdg-email),
// by Thunderbird, or on the clipboard. Nothing is ever sent by the program.
#include "foundation/widgets/form_access.h"

#include <QMainWindow>
#include <QPair>
#include <QStringList>
#include <QVariantMap>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
struct ComposerCall;
struct SupportFields;

// Why a composer that ended with this exit code (-1: a crash) made no
// message, as the form tells it; empty for a composer that did its work.
QString composer_end_reason(const QString& program, int exit_code);

// The form, built in code.
class Ui_Formulaire {
public:
    QWidget* centralwidget = nullptr;
    QRadioButton* bt_outlook = nullptr;
    QRadioButton* bt_thunderbird = nullptr;
    QRadioButton* bt_manuel = nullptr;
    QLineEdit* email = nullptr;
    QLineEdit* telephone = nullptr;
    QLineEdit* entreprise = nullptr;
    QLineEdit* c410 = nullptr;
    QLineEdit* poste = nullptr;
    QComboBox* demande = nullptr;
    QPlainTextEdit* message = nullptr;
    QListView* pj = nullptr;
    QPushButton* bt_ajouter = nullptr;
    QPushButton* bt_supprimer = nullptr;
    QPushButton* bt_selectionner = nullptr;
    QWidget* fond = nullptr;
    QLabel* demande_titre = nullptr;
    QPushButton* bt_envoyer = nullptr;
    QPushButton* bt_quitter = nullptr;

    void setupUi(QMainWindow* Formulaire);
};

class Formulaire : public QMainWindow {
    Q_OBJECT
public:
    // Builds, fills and shows the form.
    Formulaire();
    ~Formulaire() override;

    void lecture_donnees();
    bool definition_messagerie();
    void ajouter_fichier();
    void ajouter_fichiers(const QStringList& paths);
    void supprimer_fichier();
    void envoyer();
    // True when the HTML body is under the limit; else tells the user.
    bool verification_corps(const QString& corps);
    // (valid, the files to attach); tells the user when the limit is reached.
    QPair<bool, QStringList> verification_pj(const QStringList& paths);
    // The desktop's mail program through xdg-email: true when it was started,
    // false after telling the user and falling back to the clipboard. A
    // composer that ends in failure later gets the same fallback then.
    bool envoyer_email_outlook(const QStringList& adresses, const QString& titre, const QString& corps_email,
                               const QStringList& fichiers);
    bool envoyer_email_thunderbird(const QStringList& adresses, const QString& titre, const QString& corps_email,
                                   const QStringList& fichiers);
    void copier_email(const QStringList& adresses, const QString& titre);
    // Puts the text on the clipboard and says so, showing it.
    void copier_texte(const QString& text);
    void gestion_bouton_envoyer();
    void gestion_bouton_supprimer();
    void gestion_selectionner_tous();
    void sauvegarder_options();
    // Collects the accepted files of a drag; true when there is one (and,
    // with ajouter, adds them).
    bool verification(const QMimeData* data, bool ajouter);

    // The support address (setting "destinataire") and Thunderbird's program
    // (setting "thunderbird_path", else found on the search path), as the
    // store held them at start.
    QStringList destinataire() const;
    QString thunderbird_path() const;

    // The attachment paths, in list order.
    QStringList attachments() const;
    // The fields as typed.
    SupportFields fields() const;

    QStandardItemModel* model_pj = nullptr;
    QString chemin_defaut;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString mode() const;
    void envoyer_error(const QString& title, const QString& text, QWidget* focus);
    // Starts a composer, watching its end; the fallback when it cannot start.
    bool composer_start(const QString& title, const QString& name, const ComposerCall& call, const QString& folder,
                        const QString& clipboard);
    // Writes the message body into a private folder, kept for removal; an
    // empty path after the fallback when it cannot be written.
    QString composer_body_file(const QString& title, const QString& body, const QString& clipboard, QString* folder);
    // Tells why no message was made, removes its body and copies the clipboard text.
    void composer_fallback(const QString& title, const QString& reason, const QString& folder,
                           const QString& clipboard);
    // Removes a body folder of this form and what it holds.
    void body_folder_remove(const QString& folder);

    // The store's values as read at start, with the choices stored since.
    QVariantMap m_stored;
    // Whether the user was told that the store is not used.
    bool m_store_told = false;

    // The private folders of the bodies written, removed when their composer
    // fails; the others stay for the mail program (support_body_folders_clean).
    QStringList m_body_folders;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Formulaire* ui = nullptr;
    template <class> friend struct FormAccess;
};
