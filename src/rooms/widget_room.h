#pragma once
// The room dialog "Pièce": the six room values of one element edited
// together, with quick-select rooms over a drawing of a house, the room
// favourites (added, updated, renamed, deleted) and the four code pop-ups.
// It writes nothing into the catalog nor any file: its save sends
// save_favoris (when the favourites changed) and then modif_termine with
// the favourite and the six values, and its owner applies them.
//
// Favourites are matched with the factors compared as numbers; a
// favourite's factors are shown in the form of the catalog's Tectora version.
#include "foundation/widgets/form_access.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class OptionCombo;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class QScrollArea;
class QSortFilterProxyModel;
class QStandardItemModel;
class TectoraDatas;
class Ui_Room;
class WidgetAttribute231;
class WidgetAttribute232;
class WidgetAttribute233;
class WidgetAttribute235;
class WidgetAttributeCode;
class WidgetRoomFavoriteModify;

class WidgetRoom : public QWidget {
    Q_OBJECT
public:
    // owner: the block that opens the dialog (the dialog is a window of its own).
    WidgetRoom(TectoraDatas* tectora, const QStringList& liste_titres, QWidget* owner = nullptr);
    ~WidgetRoom() override;

    // Prepares one opening: the favourite shown and the six values as given.
    // The owner has filled model_room_favoris first.
    void chargement(const QString& nom_favoris, const QString& valeur_231, const QString& valeur_235,
                    const QString& valeur_232, const QString& valeur_266, const QString& valeur_233,
                    const QString& valeur_264);

    // The room's name and its button text (name, line break, 235 code, blank,
    // 231 code); two empty texts, logged, when the tables cannot give them.
    QPair<QString, QString> get_title(int index) const;
    // A quick-select room: selects the favourite of its name.
    void charger_favoris(const QString& room_name);
    // The favourite that holds the six values (nom_favoris first); empty when
    // none does, the blank entry then holding them.
    QString rechercher_favoris(const QString& nom_favoris, const QStringList& values);
    // Shows the favourite of the values shown.
    void recherche_favoris_auto();
    // Loads the values of the favourite selected.
    void favoris_change();
    // The six values into the fields: codes the lists lack leave their field
    // empty, factors in the catalog's form.
    void chargement_favoris(const QStringList& values);
    // Rename and delete are off for the blank entry and the rooms' own favourites.
    void gestion_bouton_favoris();
    // Opens the favourite name editor under bt_ajouter.
    void charger_widget_room_favoris(const QString& proposed, const QString& mode);
    void ajouter_favoris();
    void ajouter_favoris_action(const QString& name, int row);
    void renommer_favoris();
    void renommer_favoris_action(const QString& old_name, const QString& new_name);
    // Deletes, after a question, the favourite named in the field.
    void supprimer_favoris();
    void change_231();
    void change_235();
    void change_232();
    void change_233();
    void afficher_ui_231();
    void afficher_ui_235();
    void afficher_ui_232();
    void afficher_ui_233();
    void change_266();
    void change_264();
    // Sends the favourites (when changed) and the values, then closes.
    void enregistrer();
    // The values shown, in the order 231, 235, 232, 266, 233, 264.
    QStringList recherche_valeurs() const;
    // Before an opening, with the available area of the screen: where the
    // window is too tall for it, the quick selection scrolls so that the
    // fields and the bottom bar stay in reach.
    void fit_screen(const QRect& area);

    static int set_current_texte(QComboBox* combo, const QString& texte, bool blocksignal = false);
    static QString creation_tooltips(const QString& nom_favoris, const QStringList& values);

    bool eventFilter(QObject* watched, QEvent* event) override;

    TectoraDatas* tectora = nullptr;
    QStringList liste_titres;
    QStringList room_names_list;
    QStringList room_231_list;
    QStringList room_235_list;
    QStandardItemModel* model_room_favoris = nullptr;
    QSortFilterProxyModel* filtre_room_favoris = nullptr;
    QSortFilterProxyModel* filtre_231 = nullptr;
    QSortFilterProxyModel* filtre_235 = nullptr;
    QSortFilterProxyModel* filtre_232 = nullptr;
    QSortFilterProxyModel* filtre_233 = nullptr;
    OptionCombo* combo_231 = nullptr;
    OptionCombo* combo_235 = nullptr;
    OptionCombo* combo_232 = nullptr;
    OptionCombo* combo_233 = nullptr;
    QString valeur_231_defaut;
    QString valeur_235_defaut;
    QString valeur_232_defaut;
    QString valeur_233_defaut;
    bool modification_en_cours = false;
    bool modification_favoris = false;
    WidgetAttribute231* ui_231 = nullptr;
    WidgetAttribute235* ui_235 = nullptr;
    WidgetAttribute232* ui_232 = nullptr;
    WidgetAttribute233* ui_233 = nullptr;
    WidgetRoomFavoriteModify* widget_room_favoris = nullptr;
    // Made on a screen too short for the window (fit_screen).
    QScrollArea* selection_scroll = nullptr;

Q_SIGNALS:
    void modif_termine(const QString& nom_favoris, const QString& valeur_231, const QString& valeur_235,
                       const QString& valeur_232, const QString& valeur_266, const QString& valeur_233,
                       const QString& valeur_264);
    void save_favoris();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString version() const;
    // The code check of a field against its remembered value.
    void verification_datas(OptionCombo* combo, QString& remembered);
    void charger_gestion_surfaces(WidgetAttributeCode* popup, QPushButton* button, const QString& texte);
    void factor_edited(QLineEdit* field);
    // Whether the name is one of the rooms of the language.
    bool is_room_name(const QString& name) const;
    // Emits what a save sends.
    void send();

    // The form, kept to this window (the tests reach it through FormAccess).
    std::unique_ptr<Ui_Room> ui;
    template <class> friend struct FormAccess;
};
