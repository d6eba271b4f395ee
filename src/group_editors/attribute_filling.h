#pragma once
// The filling group block of the attributes panel: the kind of filling (118:
// "1" hatching, "2" pattern, "3" colour, "5" surface style, "6" image, "0"
// none), the hatching, pattern, colour or surface style chosen (111), a
// colour laid on a hatching or a pattern (252) and the path of an image
// (336), edited as one row. A switch writes the whole group as one record
// titled "Groupe Remplissage"; a list value or an image path writes its one
// attribute. Surface styles can also be chosen in the block's own picker,
// and images in the file dialog, with a thumbnail and a preview.
//
// Turning one switch of a combined filling off (hatching or pattern with a
// colour) writes the kind that stays on, as the switches then show it.
#include "foundation/widgets/form_access.h"
#include "group_editors/filling_image_path.h"
#include "group_editors/group_block.h"

#include <memory>

class OptionCombo;
class QCheckBox;
class QLineEdit;
class QSortFilterProxyModel;
class Ui_AttributeFilling;
class WidgetStructure;

class AttributeFilling : public GroupBlock {
    Q_OBJECT
public:
    AttributeFilling(TectoraDatas* tectora, AttributesPanelHub* hub, QWidget* parent = nullptr);
    ~AttributeFilling() override;

    // Binds the members that the element holds (number -> row under it).
    void bind_rows(QStandardItem* element, const QMap<QString, int>& rows);
    // The names and tooltips of the members' definitions into the title labels.
    void write_titles();

    // Shows the stored values; writes nothing.
    void chargement(int row_index);
    // Rows shown by the switches, the colour row's number and title, the panel row's height.
    void chb_change();

    void chb_hachurage_clic();
    void chb_motif_clic();
    void chb_couleur_clic();
    void chb_surface_clic();
    void chb_style_clic();

    void verification_datas_hachurage();
    void verification_datas_motif();
    void verification_datas_couleur();
    void verification_datas_style();
    void verification_datas(OptionCombo* combo, GroupMember& member);
    void mise_a_jour(GroupMember& member, OptionCombo* combo);

    void parcourir_surface();
    void mise_a_jour_surface();
    // The file a stored image path names, empty when none exists.
    QString recherche_chemin(const QString& stored) const;
    QString recherche_chemin_actuel() const;
    void charger_icone();
    void afficher_apercu();
    void afficher_choix_surface();
    void popup_enregitrer(const QString& number, const QString& name);

    QList<QWidget*> watched_widgets() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The block's own picker, made when first opened; it goes with the block.
    WidgetStructure* widget_popup = nullptr;
    int row_index = 0;
    QString design_prj_path;  // "<catalog user data folder>design/"
    QString design_std_path;  // "<office standard folder>Design/", empty without installation
    // Never shown: holds the name of 252 for the colour row's title.
    QLineEdit* titre_couleur_2 = nullptr;
    GroupMember qs_118{{}, {}, QStringLiteral("118")};
    GroupMember qs_111{{}, {}, QStringLiteral("111")};
    GroupMember qs_252{{}, {}, QStringLiteral("252")};
    GroupMember qs_336{{}, {}, QStringLiteral("336")};
    OptionCombo* combo_hachurage = nullptr;
    OptionCombo* combo_motif = nullptr;
    OptionCombo* combo_couleur = nullptr;
    OptionCombo* combo_style = nullptr;
    QSortFilterProxyModel* filtre_hachurage = nullptr;
    QSortFilterProxyModel* filtre_motif = nullptr;
    QSortFilterProxyModel* filtre_couleur = nullptr;
    QSortFilterProxyModel* filtre_style = nullptr;

private:
    // A switch toggled by the user: the other switches, the rows, then the group written.
    void switch_toggled(QCheckBox* which);
    // Writes the group as the switches show it: one record of the four members.
    void write_group_state(const QString& routine);
    ImageFolders image_folders() const;

    // The form, kept to this window (the tests reach it through FormAccess).
    std::unique_ptr<Ui_AttributeFilling> ui;
    template <class> friend struct FormAccess;
};
