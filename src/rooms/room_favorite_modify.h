#pragma once
// The popup in which the user names a room favourite of the room dialog: a
// new favourite, an existing one whose values are to be replaced (its name
// typed again, in any case), or a new name for an existing one. It checks
// the name on every change against the names of the dialog's favourites,
// shows its verdict beside the field, labels its confirm button with what
// will follow and reports it by a signal; the dialog does the rest.
#include "foundation/widgets/form_access.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class Formatting;
class QCompleter;
class QStringListModel;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

class Ui_RoomFavoriteModify {
public:
    void setupUi(QWidget* RoomFavoriteModify);
    void retranslateUi(QWidget* RoomFavoriteModify);

    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* title_layer_1 = nullptr;
    QLineEdit* favorite_name = nullptr;
    QPushButton* format_bt = nullptr;
    QPushButton* verification = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* quit = nullptr;
};

class WidgetRoomFavoriteModify : public QWidget {
    Q_OBJECT
public:
    WidgetRoomFavoriteModify();
    ~WidgetRoomFavoriteModify() override;

    // Opens the popup: mode "creation" (creating or updating; the completer
    // offers the existing names) or any other mode for a rename; the field
    // takes valeur_actuelle and is checked at once. The caller fills the two
    // lists and places the popup first.
    void personnaliser(const QString& new_mode = QStringLiteral("creation"));
    // The name check, on every change of the field.
    void changement();
    // Confirms what the check offers (ok enabled), then closes.
    void enregistrer();
    // The formatting menu under format_bt, on the field's text.
    void options_afficher();
    // The text chosen in the formatting menu replaces the field's text.
    void options_retour_datas(const QString& text);

    QString valeur_actuelle;
    // The names of the dialog's favourites in row order (the blank entry
    // included), and the same in upper case.
    QStringList liste_favoris;
    QStringList liste_favoris_upper;
    QString mode = QStringLiteral("creation");
    Formatting* widget_options = nullptr;

Q_SIGNALS:
    // index -1: a new favourite named name; otherwise the row of the
    // favourite to update, which takes name as its name. The name as typed.
    void creation_termine(const QString& name, int index);
    // The favourite valeur_actuelle is to be named new_name (as typed).
    void modif_termine(const QString& old_name, const QString& new_name);

private:
    enum class Offer { none, creation, update, rename };
    // What the confirm button does now; none while the name is refused.
    Offer m_offer = Offer::none;
    QStringListModel* m_names = nullptr;
    QCompleter* m_completer = nullptr;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_RoomFavoriteModify* ui = nullptr;
    template <class> friend struct FormAccess;
};
