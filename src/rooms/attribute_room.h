#pragma once
// The room group block of the attributes panel: the room enclosure (231),
// the DIN 277 use (235), surface type (232) and factor (266), the kind of
// base surface (233) and the living-area factor (264) of a material or
// component, edited as one row. Every edit is written at once into the
// element's attribute rows and reported as one record; after each edit the
// block shows the room favourite that holds the six values. Choosing a
// favourite, or the values of the room dialog, writes the members that
// change in one record titled "Groupe Pièce".
//
// Factors are written in the form of the catalog's Tectora version and
// compared as numbers ("1,000" equals "1.000"). A member is recorded when
// its value or its index changes. A code the list lacks (a favourite of
// another language) is written empty, unless the member holds it already.
//
// The block owns its room dialog and its four pop-ups; they answer to it alone.
#include "foundation/widgets/form_access.h"
#include "group_editors/group_block.h"

#include <QStringList>

#include <memory>

class OptionCombo;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class Ui_AttributeRoom;
class WidgetAttribute231;
class WidgetAttribute232;
class WidgetAttribute233;
class WidgetAttribute235;
class WidgetAttributeCode;
class WidgetRoom;

class AttributeRoom : public GroupBlock {
    Q_OBJECT
public:
    AttributeRoom(TectoraDatas* tectora, AttributesPanelHub* hub, QWidget* parent = nullptr);
    ~AttributeRoom() override;

    // Binds the members that the element holds (number -> row under it).
    void bind_rows(QStandardItem* element, const QMap<QString, int>& rows);
    // The names and tooltips of the members' definitions into the title labels.
    void write_titles();

    // Shows the stored values and their favourite; writes nothing.
    void chargement();
    // See room_set_current_texte.
    static int set_current_texte(QComboBox* combo, const QString& texte, bool blocksignal = false,
                                 QLabel* index = nullptr);
    // Fills the favourites list from the language's file (its defaults when there is none).
    void room_favoris_lecture();
    // The favourite that holds the six values (nom_favoris first when it
    // does); empty when none does, the blank entry then holding them.
    QString rechercher_favoris(const QString& nom_favoris, const QStringList& values);
    // The six values shown, in the order 231, 235, 232, 266, 233, 264.
    QStringList recherche_valeurs() const;
    // Shows the favourite of the values shown.
    void recherche_favoris_auto();
    // Applies the favourite of the current entry of valeur_fav.
    void favoris_change();
    // Writes six values (order 231, 235, 232, 266, 233, 264) in one record.
    // Nothing while the block is hidden or without an owner.
    void chargement_favoris(const QStringList& values);
    // The room dialog's answer: its favourite and values, applied in one record.
    void update_datas(const QString& nom_favoris, const QString& valeur_231, const QString& valeur_235,
                      const QString& valeur_232, const QString& valeur_266, const QString& valeur_233,
                      const QString& valeur_264);
    // Opens the room dialog on the block's favourites and values.
    void favoris_ouvrir_aide();
    // The dialog's favourites become the block's and are written to the file.
    void favoris_enregistrement();
    // Writes the favourites (not the blank entry) to the language's file; false when nothing was written.
    bool copie_model_to_fichier();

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
    // Checks an edit of a code combo box and stores what it chose.
    void verification_datas(GroupMember& member, OptionCombo* combo);
    // Stores the code and index shown, with a record when signal is set.
    void mise_a_jour_combo(GroupMember& member, OptionCombo* combo, bool signal = true);
    // Stores the factor shown, with a record when signal is set.
    void mise_a_jour_lineedit(GroupMember& member, QLineEdit* field, bool signal = true);
    // Opens a pop-up under its button on the code shown.
    void charger_gestion_surfaces(WidgetAttributeCode* popup, QPushButton* button, const QString& texte);

    QList<QWidget*> watched_widgets() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString fichier_config;
    // The seven titles handed to the room dialog.
    QStringList liste_titres;
    QStandardItemModel* model_room_favoris = nullptr;
    QSortFilterProxyModel* filtre_favoris = nullptr;
    // The dialog and the pop-ups are made when first opened and go with the block.
    WidgetRoom* widget_room = nullptr;
    WidgetAttribute231* ui_231 = nullptr;
    WidgetAttribute235* ui_235 = nullptr;
    WidgetAttribute232* ui_232 = nullptr;
    WidgetAttribute233* ui_233 = nullptr;
    OptionCombo* combo_231 = nullptr;
    OptionCombo* combo_235 = nullptr;
    OptionCombo* combo_232 = nullptr;
    OptionCombo* combo_233 = nullptr;
    QSortFilterProxyModel* filtre_231 = nullptr;
    QSortFilterProxyModel* filtre_235 = nullptr;
    QSortFilterProxyModel* filtre_232 = nullptr;
    QSortFilterProxyModel* filtre_233 = nullptr;
    GroupMember qs_231{{}, {}, QStringLiteral("231")};
    GroupMember qs_235{{}, {}, QStringLiteral("235")};
    GroupMember qs_232{{}, {}, QStringLiteral("232")};
    GroupMember qs_266{{}, {}, QStringLiteral("266")};
    GroupMember qs_233{{}, {}, QStringLiteral("233")};
    GroupMember qs_264{{}, {}, QStringLiteral("264")};

private:
    QString langue() const;
    QString version() const;
    // The dialog, made on first use.
    WidgetRoom* room_dialog();
    // A pop-up's answer: the code as if chosen, checked and stored, then the focus.
    void code_answered(GroupMember& member, OptionCombo* combo, const QString& code);
    // A factor field's end of editing.
    void factor_edited(GroupMember& member, QLineEdit* field);

    // Favourites of the file the reading could not use, named before the next write.
    QStringList dropped_favorites;

    // The form, kept to this window (the tests reach it through FormAccess).
    std::unique_ptr<Ui_AttributeRoom> ui;
    template <class> friend struct FormAccess;
};
