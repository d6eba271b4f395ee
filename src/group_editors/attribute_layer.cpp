/*
 * Edits the layer of an element together with its pen, line and colour, and the sum in 349 that
 * tells which of those three come from the layer. chargement shows the stored values. A change by
 * the user goes through a combo box check or a checkbox click and ends in write_members under one
 * group title. The labels index_141 and index_349 are the working state that the methods share, so
 * they must be up to date before gestion_checkbox, chargement_style or a write reads them.
 */
#include "group_editors/attribute_layer.h"

#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"
#include "group_editors/attribute_layer_form.h"
#include "group_editors/option_combo.h"
#include "group_editors/structure_widget.h"
#include "host/tectora_drawing.h"
#include "host/tectora_manage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

// The form must be set up first, as the combos wrap its widgets. Without tectora the combos get
// null models and the layer field gets no validator, since that one checks against the layer
// model.
AttributeLayer::AttributeLayer(TectoraDatas* tectora_datas, AttributesPanelHub* panel_hub, QWidget* parent)
    : GroupBlock(QStringLiteral("attribute_layer"), tectora_datas, panel_hub, parent),
      ui(std::make_unique<Ui_AttributeLayer>())
{
    ui->setupUi(this);
    combo_141 = new OptionCombo(ui->value_141, ui->index_141, tectora ? tectora->model_layers : nullptr, this);
    combo_346 = new OptionCombo(ui->value_346, ui->index_346, tectora ? tectora->model_pen : nullptr, this);
    combo_345 = new OptionCombo(ui->value_345, ui->index_345, tectora ? tectora->model_line : nullptr, this);
    combo_347 = new OptionCombo(ui->value_347, ui->index_347, tectora ? tectora->model_color : nullptr, this);
    filtre_layer = combo_141->filter();
    filtre_346 = combo_346->filter();
    filtre_345 = combo_345->filter();
    filtre_347 = combo_347->filter();
    combo_345->set_min_length(2);
    for (OptionCombo* combo : {combo_346, combo_345, combo_347})
        combo->set_popup_icon_size(QSize(200, 18));
    if (tectora)
        ui->value_141->setValidator(new ValidatorModel(tectora->model_layers, 1, ui->value_141));
    // The pen field accepts decimals, line and colour whole numbers only.
    ui->value_346->setValidator(new ValidatorDouble(QVariant(), QVariant(), ui->value_346));
    ui->value_345->setValidator(new ValidatorInt(QVariant(), QVariant(), ui->value_345));
    ui->value_347->setValidator(new ValidatorInt(QVariant(), QVariant(), ui->value_347));

    connect(combo_141, &OptionCombo::check_wanted, this, &AttributeLayer::changement_layer);
    connect(combo_346, &OptionCombo::check_wanted, this, &AttributeLayer::changement_epaisseur);
    connect(combo_345, &OptionCombo::check_wanted, this, &AttributeLayer::changement_type);
    connect(combo_347, &OptionCombo::check_wanted, this, &AttributeLayer::changement_couleur);
    // clicked is sent for the user's clicks but not for setChecked, so showing stored values does
    // not run changement_chb three times with the boxes half set.
    for (QCheckBox* box : {ui->value_349_stroke, ui->value_349_pen, ui->value_349_color})
        connect(box, &QCheckBox::clicked, this, &AttributeLayer::changement_chb);
    connect(ui->lock_141, &QPushButton::clicked, this, &AttributeLayer::afficher_choix_layer);
    set_appareance_button(ui->lock_141);
}

// Defined here, where the form's full type is known; the unique_ptr needs it to delete the form.
AttributeLayer::~AttributeLayer() = default;

// An attribute missing from rows is bound with row -1. 349 is bound without an index because its
// value is a plain sum, not a list choice.
void AttributeLayer::bind_rows(QStandardItem* element, const QMap<QString, int>& rows)
{
    const auto bind_member = [&](GroupMember& member, bool with_index) {
        bind(member, element, rows.value(member.number, -1), with_index);
    };
    bind_member(qs_141, true);
    bind_member(qs_349, false);
    bind_member(qs_346, true);
    bind_member(qs_345, true);
    bind_member(qs_347, true);
}

void AttributeLayer::write_titles()
{
    write_title(ui->name_141, qs_141.number);
    write_title(ui->name_349, qs_349.number);
    write_title(ui->name_346, qs_346.number);
    write_title(ui->name_345, qs_345.number);
    write_title(ui->name_347, qs_347.number);
}

// The line edits are given and not the combo boxes, because typing lands there. lineEdit() is null
// for a combo box that is not editable, so these four must stay editable.
QList<QWidget*> AttributeLayer::watched_widgets() const
{
    return {ui->value_141->lineEdit(), ui->value_346->lineEdit(), ui->value_345->lineEdit(),
            ui->value_347->lineEdit(), ui->value_349_stroke, ui->value_349_pen, ui->value_349_color, ui->lock_141};
}

// Reads the label and not the stored member, so the answer already fits a layer that was just
// chosen.
bool AttributeLayer::layer_is_standard() const
{
    return tectora_option_key(ui->index_141->text()) == QLatin1String("0");
}

// The labels are filled first: gestion_checkbox reads the layer's index, and chargement_style
// reads the sum after it.
void AttributeLayer::chargement(int index)
{
    row_index = index;
    combo_141->show_stored(qs_141.value_text(), qs_141.index_text());
    ui->index_349->setText(qs_349.value_text());
    combo_346->show_stored(qs_346.value_text(), qs_346.index_text());
    combo_345->show_stored(qs_345.value_text(), qs_345.index_text());
    combo_347->show_stored(qs_347.value_text(), qs_347.index_text());
    gestion_checkbox();
    chargement_style();
}

// Splits the sum into the boxes: 1 pen, 2 line, 4 colour. For "5", 5 & 1 and 5 & 4 are set and 5 &
// 2 is not, so pen and colour are ticked, rows 346 and 347 hide and row 345 stays.
void AttributeLayer::chargement_style()
{
    bool pen = false;
    bool line = false;
    bool colour = false;
    if (!layer_is_standard()) {
        // Compared as text, so only these exact forms count. "9" would otherwise tick the pen, as
        // 9 & 1 is 1; here it ticks nothing.
        static const QStringList sums{"1", "2", "3", "4", "5", "6", "7"};
        const QString text = ui->index_349->text();
        if (sums.contains(text)) {
            const int sum = text.toInt();
            pen = sum & 1;
            line = sum & 2;
            colour = sum & 4;
        }
    }
    ui->value_349_stroke->setChecked(pen);
    ui->value_349_pen->setChecked(line);
    ui->value_349_color->setChecked(colour);
    // setChecked sends no clicked signal, so the rows and the sum must be refreshed by hand.
    changement_chb();
}

// Layer 0 has no checkboxes: their row is hidden and the sum goes back to 0. For another layer the
// label stays as it is, for chargement_style to read.
void AttributeLayer::gestion_checkbox()
{
    const bool standard = layer_is_standard();
    ui->line_349->setVisible(!standard);
    if (!standard)
        return;
    ui->value_349_stroke->setChecked(false);
    ui->value_349_pen->setChecked(false);
    ui->value_349_color->setChecked(false);
    ui->index_349->setText(QStringLiteral("0"));
    mise_a_jour_chb();
}

// A ticked box means the value comes from the layer, so the row to set it by hand is hidden. Mind
// the names: value_349_stroke goes with 346, value_349_pen with 345.
void AttributeLayer::changement_chb()
{
    const bool pen = ui->value_349_stroke->isChecked();
    const bool line = ui->value_349_pen->isChecked();
    const bool colour = ui->value_349_color->isChecked();
    ui->line_346->setVisible(!pen);
    ui->line_345->setVisible(!line);
    ui->line_347->setVisible(!colour);
    update_row_size();
    // The label must be set before mise_a_jour_chb, which takes the sum from it. Line and colour
    // ticked give 0 + 2 + 4 = "6".
    ui->index_349->setText(QString::number((pen ? 1 : 0) + (line ? 2 : 0) + (colour ? 4 : 0)));
    mise_a_jour_chb();
}

void AttributeLayer::mise_a_jour_chb()
{
    // Nothing is written when the sum is the stored one or the label is not on screen. isVisible
    // is also false when a parent is hidden, so filling a hidden block writes nothing.
    const QString sum = ui->index_349->text();
    if (sum == qs_349.value_text() || !ui->index_349->isVisible())
        return;
    write_members(qs_141, {{&qs_349, sum}}, tr("Groupe Layer"), false, QStringLiteral("mise_a_jour_chb"));
}

// Only a check that ends in Chosen leads to a write; other results leave the stored value alone.
void AttributeLayer::verification_datas(GroupMember& member, OptionCombo* combo)
{
    if (combo->check(member.value_text(), member.index_text()) == OptionCombo::Check::Chosen)
        mise_a_jour(member, combo);
}

void AttributeLayer::mise_a_jour(GroupMember& member, OptionCombo* combo)
{
    const QString value = combo->value();
    const QString index = combo->index();
    if (value == member.value_text() && index == member.index_text())
        return;
    // A hidden row is not written, such as that of a value taken from the layer.
    if (!combo->combo()->isVisible())
        return;
    QList<GroupWrite> writes{{&member, value, index}};
    // The sum written is the one shown; STANDARD takes nothing from itself.
    QString sum = ui->index_349->text();
    if (&member == &qs_141 && tectora_option_key(index) == QLatin1String("0"))
        sum = QStringLiteral("0");
    // The sum joins the same record only if the element holds 349 and the sum differs. With "5"
    // stored, choosing layer 0 writes 141 and "0" for 349 together; changing just the pen with the
    // sum unchanged writes 346 alone.
    if (qs_349.bound() && qs_349.value_text() != sum)
        writes.append({&qs_349, sum});
    write_members(qs_141, writes, tr("Groupe Layer"), false, QStringLiteral("mise_a_jour"));
}

void AttributeLayer::changement_layer()
{
    // The index is read before the check, which may change the label.
    layer_checked(ui->index_141->text());
}

// before is the index shown before the choice. Taken any later it would equal the new one, and the
// checkboxes and rows would not follow the layer.
void AttributeLayer::layer_checked(const QString& before)
{
    verification_datas(qs_141, combo_141);
    // The rows that depend on the layer follow only a new layer: a focus
    // pass leaves a stored sum as it is.
    if (ui->index_141->text() == before)
        return;
    gestion_checkbox();
    chargement_style();
}

void AttributeLayer::changement_epaisseur()
{
    verification_datas(qs_346, combo_346);
}

void AttributeLayer::changement_type()
{
    verification_datas(qs_345, combo_345);
}

void AttributeLayer::changement_couleur()
{
    verification_datas(qs_347, combo_347);
}

void AttributeLayer::afficher_choix_layer()
{
    formula_widget_close();
    if (!tectora)
        return;
    // Made at the first opening and then kept. The connection belongs inside this branch: made at
    // each opening, it would call popup_enregitrer several times for one choice.
    if (!widget_popup) {
        widget_popup = new WidgetStructure(hub_window(), this);
        connect(widget_popup, &WidgetStructure::layer_modif, this, &AttributeLayer::popup_enregitrer);
    }
    // Set at each opening, since the picker is kept while the hub's window may differ from the one
    // it was made with.
    widget_popup->tqe = hub_window();
    widget_popup->widget_structure_show(QStringLiteral("layer"), tectora->model_layers_view, tectora->model_layers,
                                        ui->index_141->text());
}

void AttributeLayer::popup_enregitrer(const QString& numero, const QString& valeur)
{
    // choose_number changes the label, so the old index is saved first. layer_checked then does
    // the same check and write as for a choice in the list.
    const QString before = ui->index_141->text();
    combo_141->choose_number(numero, valeur);
    layer_checked(before);
}
