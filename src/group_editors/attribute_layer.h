#pragma once
// The layer group block of the attributes panel: the layer (141), the
// take-from-layer sum (349: 1 pen, 2 line type, 4 colour), the pen (346),
// the line type (345) and the colour (347) of a material or component,
// edited as one row. Every change is written straight into the element's
// attribute rows and reported as one record titled "Groupe Layer". The layer
// can also be chosen in the block's own layer picker.
//
// A member the sum takes from the layer is hidden and never written. When a
// member is written while the stored sum differs from the one shown (a sum
// outside 0 to 7, or one left over from a layer now STANDARD), the shown sum
// is written in the same record, so the catalog file keeps the member.
#include "foundation/widgets/form_access.h"
#include "group_editors/group_block.h"

#include <memory>

class OptionCombo;
class QComboBox;
class QSortFilterProxyModel;
class QStandardItemModel;
class Ui_AttributeLayer;
class WidgetStructure;

class AttributeLayer : public GroupBlock {
    Q_OBJECT
public:
    AttributeLayer(TectoraDatas* tectora, AttributesPanelHub* hub, QWidget* parent = nullptr);
    ~AttributeLayer() override;

    // Binds the members that the element holds (number -> row under it).
    void bind_rows(QStandardItem* element, const QMap<QString, int>& rows);
    // The names and tooltips of the members' definitions into the title labels.
    void write_titles();

    // Shows the stored values; writes nothing.
    void chargement(int row_index);

    void chargement_style();
    void gestion_checkbox();
    void changement_chb();
    void mise_a_jour_chb();
    void verification_datas(GroupMember& member, OptionCombo* combo);
    void mise_a_jour(GroupMember& member, OptionCombo* combo);
    void changement_layer();
    void changement_epaisseur();
    void changement_type();
    void changement_couleur();
    void afficher_choix_layer();
    void popup_enregitrer(const QString& numero, const QString& valeur);

    QList<QWidget*> watched_widgets() const override;

    // The block's own picker, made when first opened; it goes with the block.
    WidgetStructure* widget_popup = nullptr;
    int row_index = 0;
    GroupMember qs_141{{}, {}, QStringLiteral("141")};
    GroupMember qs_349{{}, {}, QStringLiteral("349")};
    GroupMember qs_346{{}, {}, QStringLiteral("346")};
    GroupMember qs_345{{}, {}, QStringLiteral("345")};
    GroupMember qs_347{{}, {}, QStringLiteral("347")};
    OptionCombo* combo_141 = nullptr;
    OptionCombo* combo_346 = nullptr;
    OptionCombo* combo_345 = nullptr;
    OptionCombo* combo_347 = nullptr;
    QSortFilterProxyModel* filtre_layer = nullptr;
    QSortFilterProxyModel* filtre_346 = nullptr;
    QSortFilterProxyModel* filtre_345 = nullptr;
    QSortFilterProxyModel* filtre_347 = nullptr;

private:
    // Whether index_141 shows the STANDARD layer ("0").
    bool layer_is_standard() const;
    // The layer's check; the rows that depend on it follow when its number
    // is no longer before.
    void layer_checked(const QString& before);

    // The form, kept to this window (the tests reach it through FormAccess).
    std::unique_ptr<Ui_AttributeLayer> ui;
    template <class> friend struct FormAccess;
};
