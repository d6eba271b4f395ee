#pragma once
// The program's message dialog, and the call that makes it the presenter of
// afficher_message.
#include "foundation/tools_message.h"
#include "foundation/widgets/form_access.h"

#include <QDialog>

class QCloseEvent;
class QResizeEvent;
class QShowEvent;
class QScrollArea;
class Ui_Message;

// Makes WidgetMessage the default presenter of afficher_message. With the
// environment variable QUILLON_AUTO_ANSWER=1, or without a widget
// application, it shows no dialog: the default button answers and a log line
// tells so.
void install_message_dialog();

// The program's message dialog. show_message fills it from the options, runs
// it modally and leaves the answer in reponse (Ok, No, Save or Cancel) and the
// state of the "do not show again" box in check.
class WidgetMessage : public QDialog {
    Q_OBJECT
public:
    explicit WidgetMessage(QWidget* parent = nullptr);
    ~WidgetMessage() override;

    void show_message(const QString& titre, const QString& message, const MessageOptions& options = {});
    // Fills the dialog as show_message does, without running it.
    void prepare_message(const QString& titre, const QString& message, const MessageOptions& options = {});

    void gestion_icone(const MessageOptions& options);
    void gestions_boutons(MessageButtons type_bouton, MessageButton defaut_bouton,
                          const QString& bt_oui, const QString& bt_non, const QString& txt_save);
    void gestion_checkbox(const QString& infos);
    void gestion_details(const QVariant& details, bool afficher_details);
    void gestion_deplier();
    // The text shown for details: list entries numbered "<i> ==> <entry>",
    // mapping entries "<key> ==> <value>", one a line; other values as text.
    static QString details_text(const QVariant& details);

    // The icon resource chosen by the first icon flag set (information when none).
    static QString icon_path(const MessageOptions& options);

    MessageButton reponse = MessageButton::Cancel;
    bool check = false;
    bool save = false;
    bool deplier_actif = false;
    // Holds the message: a message taller than the screen scrolls in it.
    QScrollArea* message_scroll = nullptr;

public Q_SLOTS:
    void bouton_oui_clicked();
    void bouton_non_clicked();
    void bouton_save_clicked();
    void bouton_annuler_clicked();
    void message_copy();
    // Asks for a file and writes the details' plain text there; a failed
    // write only writes a log line and the dialog stays open.
    void message_save();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void answer(MessageButton button);
    // Gives the message the height it needs at the dialog's width, within
    // the available height of the screen; the rest scrolls.
    void fit_message();

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Message* ui = nullptr;
    template <class> friend struct FormAccess;
};
