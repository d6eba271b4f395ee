/*
 * Builds the rows of the filling block and hands each widget to a field of the form. setupUi
 * stacks six rows, the type row with its switches first; each starts with head_row, and the four
 * rows that offer a list get their value group from list_group. The widgets belong to their Qt
 * parents, so the form holds plain pointers and deletes nothing. setupUi ends with retranslateUi,
 * which writes through those pointers and can therefore run again later, but not before setupUi.
 */
#include "group_editors/attribute_filling_form.h"

#include "foundation/widgets/tools_look.h"
#include "group_editors/group_form_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace groupform;

namespace {

// The form class is no QObject and has no tr() of its own. The macro gives this helper a static
// tr() in the context "AttributeFilling"; with another name there, the texts would no longer match
// their translations.
struct AttributeFillingTr {
    Q_DECLARE_TR_FUNCTIONS(AttributeFilling)
};

// A row: badge, title and type label, then the value group the caller fills.
QWidget* head_row(QWidget* block, const QString& row_name, const QString& badge_name, const QString& number,
                  QLabel** badge, const QString& title_name, QLabel** title, const QString& type_name,
                  const QString& type_text, QLabel** type, QHBoxLayout** layout)
{
    // make_row sets the caller's layout pointer, which the addWidget calls below go through. The
    // layout's object name comes from the row's: "line_118" gives "layout_line_118".
    QWidget* row = make_row(block, row_name, layout, QStringLiteral("layout_") + row_name);
    *badge = make_badge(row, badge_name, number);
    *title = make_title(row, title_name);
    *type = make_type(row, type_name, type_text);
    (*layout)->addWidget(*badge);
    (*layout)->addWidget(*title);
    (*layout)->addWidget(*type);
    // The row is not yet in the block's vertical layout. The caller first adds the value group as
    // the fourth item, then places the row.
    return row;
}

// A value group of a list: combo box, index label "-1" and end button.
QWidget* list_group(QWidget* row, QHBoxLayout* row_layout, const QString& group_name, const QString& combo_name,
                    QComboBox** combo, const QString& index_name, QLabel** index)
{
    // A layout of its own for the group, apart from row_layout, which belongs to the row and
    // receives the finished group as one item.
    QHBoxLayout* layout = nullptr;
    QWidget* group = make_value_group(row, group_name, &layout, QStringLiteral("layout_") + group_name);
    *combo = make_combo(group, combo_name);
    *index = make_index(group, index_name, QStringLiteral("-1"));
    layout->addWidget(*combo);
    layout->addWidget(*index);
    row_layout->addWidget(group);
    // The end button is left to the caller, since it differs by row: a lock for hatching, pattern
    // and colour, an option button for style. The caller adds it through the returned group's
    // layout(), so it lands after the combo box and the index.
    return group;
}

}  // namespace

// To be called once for a block that has no layout yet, as the vertical layout installs itself on
// the block. The order of the addWidget calls on verticalLayout is the order of the rows on
// screen.
void Ui_AttributeFilling::setupUi(QWidget* block)
{
    block->setObjectName(QStringLiteral("AttributeFilling"));
    block->resize(868, 240);
    verticalLayout = new QVBoxLayout(block);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Without margins and spacing the height the layout asks for is just the sum of the rows
    // shown, so hiding a row takes off exactly that row's height.
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setSpacing(0);

    // One pointer serves all the rows: each head_row call points it at the row just made. A value
    // group must therefore be added before the next head_row call, or it would land in the wrong
    // row.
    QHBoxLayout* layout = nullptr;
    line_118 = head_row(block, QStringLiteral("line_118"), QStringLiteral("num_attr_identificateur"),
                        QStringLiteral("118"), &num_attr_identificateur, QStringLiteral("titre_infos"), &titre_infos,
                        QStringLiteral("bt_type_identificateur"), QStringLiteral("123"), &bt_type_identificateur,
                        &layout);
    widget_118 = new QWidget(line_118);
    widget_118->setObjectName(QStringLiteral("widget_118"));
    // Lets the style sheet paint the border and background on a plain QWidget.
    widget_118->setAttribute(Qt::WA_StyledBackground);
    // The selector names the object, so the border stays on the frame and is not inherited by the
    // switches and labels inside. It depends on the object name set above: rename one and the
    // other must follow.
    widget_118->setStyleSheet(QStringLiteral(
        "QWidget#widget_118 {border: 1px solid #8f8f91; border-radius: 5px; background-color:#FFFFFF; }"));
    auto* switches = new QHBoxLayout(widget_118);
    switches->setObjectName(QStringLiteral("layout_widget_118"));
    switches->setContentsMargins(15, 0, 0, 0);
    switches->setSpacing(0);
    chb_hachurage = make_icon_check(widget_118, QStringLiteral("chb_hachurage"), QStringLiteral(":/Images/hatching.svg"));
    chb_motif = make_icon_check(widget_118, QStringLiteral("chb_motif"), QStringLiteral(":/Images/pattern.svg"));
    chb_couleur = make_icon_check(widget_118, QStringLiteral("chb_couleur"), QStringLiteral(":/Images/color.png"));
    // Mind the names: chb_surface is the switch for an image and goes with line_picture, while the
    // surface style has chb_style and line_style.
    chb_surface = make_icon_check(widget_118, QStringLiteral("chb_surface"), QStringLiteral(":/Images/image.svg"));
    chb_style = make_icon_check(widget_118, QStringLiteral("chb_style"), QStringLiteral(":/Images/style.svg"));
    // No minimum width of their own: the layout keeps each switch as wide as
    // its box and icon need. Squeezed further, a switch showed a bare box.
    for (QCheckBox* check : {chb_hachurage, chb_motif, chb_couleur, chb_surface, chb_style})
        switches->addWidget(check);
    // Shows the index of the kind of filling; "-1" stands until the block writes another text.
    numero_identification = new QLabel(QStringLiteral("-1"), widget_118);
    numero_identification->setObjectName(QStringLiteral("numero_identification"));
    numero_identification->setFixedSize(40, 26);
    QFont number_font(look_font_family, 9);
    number_font.setBold(true);
    numero_identification->setFont(number_font);
    numero_identification->setAlignment(Qt::AlignCenter);
    numero_identification->setStyleSheet(grey_text_style);
    // This label gets no text and is disabled, but its fixed size still takes up 40 pixels after
    // the index.
    numero_surface_2 = new QLabel(widget_118);
    numero_surface_2->setObjectName(QStringLiteral("numero_surface_2"));
    numero_surface_2->setFixedSize(40, 26);
    numero_surface_2->setEnabled(false);
    switches->addWidget(numero_identification);
    switches->addWidget(numero_surface_2);
    layout->addWidget(widget_118);
    verticalLayout->addWidget(line_118);

    // Hatching, pattern, colour and style rows all carry the badge 111, because they edit the same
    // attribute; the kind held in 118 tells which list its value belongs to.
    line_hatching = head_row(block, QStringLiteral("line_hatching"), QStringLiteral("num_attr_hachurage"),
                             QStringLiteral("111"), &num_attr_hachurage, QStringLiteral("titre_hachurage"),
                             &titre_hachurage, QStringLiteral("bt_type_hachurage"), QStringLiteral("123"),
                             &bt_type_hachurage, &layout);
    hachurage_widget = list_group(line_hatching, layout, QStringLiteral("hachurage_widget"),
                                  QStringLiteral("hachurage"), &hachurage, QStringLiteral("numero_hachurage"),
                                  &numero_hachurage);
    bt_lock_hachurage = make_lock(hachurage_widget, QStringLiteral("bt_lock_hachurage"));
    // layout() returns the layout that list_group filled, so the lock follows the index label.
    hachurage_widget->layout()->addWidget(bt_lock_hachurage);
    verticalLayout->addWidget(line_hatching);

    line_pattern = head_row(block, QStringLiteral("line_pattern"), QStringLiteral("num_attr_motif"),
                            QStringLiteral("111"), &num_attr_motif, QStringLiteral("titre_motif"), &titre_motif,
                            QStringLiteral("bt_type_motif"), QStringLiteral("123"), &bt_type_motif, &layout);
    motif_widget = list_group(line_pattern, layout, QStringLiteral("motif_widget"), QStringLiteral("motif"), &motif,
                              QStringLiteral("numero_motif"), &numero_motif);
    bt_lock_motif = make_lock(motif_widget, QStringLiteral("bt_lock_motif"));
    motif_widget->layout()->addWidget(bt_lock_motif);
    verticalLayout->addWidget(line_pattern);

    // The badge starts as 111, the number for a colour used alone. A colour laid on a hatching or
    // a pattern is attribute 252, so the number has to be changed from outside the form.
    line_color = head_row(block, QStringLiteral("line_color"), QStringLiteral("num_attr_couleur"),
                          QStringLiteral("111"), &num_attr_couleur, QStringLiteral("titre_couleur"), &titre_couleur,
                          QStringLiteral("bt_type_couleur"), QStringLiteral("123"), &bt_type_couleur, &layout);
    couleur_widget = list_group(line_color, layout, QStringLiteral("couleur_widget"), QStringLiteral("couleur"),
                                &couleur, QStringLiteral("numero_couleur"), &numero_couleur);
    bt_lock_couleur = make_lock(couleur_widget, QStringLiteral("bt_lock_couleur"));
    couleur_widget->layout()->addWidget(bt_lock_couleur);
    verticalLayout->addWidget(line_color);

    line_picture = head_row(block, QStringLiteral("line_picture"), QStringLiteral("num_attr_surface"),
                            QStringLiteral("336"), &num_attr_surface, QStringLiteral("titre_surface"), &titre_surface,
                            QStringLiteral("bt_type_surface"), QStringLiteral("ABC"), &bt_type_surface, &layout);
    // The image row holds a path and two buttons instead of a combo box and an index, so it does
    // not use list_group. It needs a second pointer because layout must still take the finished
    // group below.
    QHBoxLayout* picture_layout = nullptr;
    surface_widget = make_value_group(line_picture, QStringLiteral("surface_widget"), &picture_layout,
                                      QStringLiteral("layout_surface_widget"));
    surface = new QLineEdit(surface_widget);
    surface->setObjectName(QStringLiteral("surface"));
    // Stops typing only; setText still works, so the block can show a path here.
    surface->setReadOnly(true);
    // Minimum and maximum height are both 26, which fixes the height to that of the buttons beside
    // it, while the width can grow from 100.
    surface->setMinimumSize(100, 26);
    surface->setMaximumHeight(26);
    surface->setFont(QFont(look_font_family, 10));
    // No right border and rounded corners on the left only, so that the field and the preview
    // button beside it look like one control.
    surface->setStyleSheet(QStringLiteral(
        "QLineEdit{padding-left: 5px; border: 1px solid #8f8f91; border-right-width: 0px; "
        "border-top-left-radius:5px; border-bottom-left-radius: 5px; }"));
    // Only the icon's size is set here, 18 by 18 inside a button of 40 by 26. The icon itself
    // depends on the image chosen and is left to the block.
    preview_bt = new QPushButton(surface_widget);
    preview_bt->setObjectName(QStringLiteral("preview_bt"));
    preview_bt->setFlat(true);
    preview_bt->setFixedSize(40, 26);
    preview_bt->setIconSize(QSize(18, 18));
    preview_bt->setStyleSheet(middle_button_style);
    browser_bt = make_end_button(surface_widget, QStringLiteral("browser_bt"), QStringLiteral(":/Images/surface.svg"), 20);
    picture_layout->addWidget(surface);
    picture_layout->addWidget(preview_bt);
    picture_layout->addWidget(browser_bt);
    layout->addWidget(surface_widget);
    verticalLayout->addWidget(line_picture);

    line_style = head_row(block, QStringLiteral("line_style"), QStringLiteral("num_attr_style"),
                          QStringLiteral("111"), &num_attr_style, QStringLiteral("titre_style"), &titre_style,
                          QStringLiteral("bt_type_style"), QStringLiteral("123"), &bt_type_style, &layout);
    style_widget = list_group(line_style, layout, QStringLiteral("style_widget"), QStringLiteral("style"), &style,
                              QStringLiteral("numero_style"), &numero_style);
    // The style list ends with this button instead of a lock, which is why it is missing from the
    // lock tooltips in retranslateUi.
    bt_option = make_end_button(style_widget, QStringLiteral("bt_option"), QStringLiteral(":/Images/style.svg"), 16);
    style_widget->layout()->addWidget(bt_option);
    verticalLayout->addWidget(line_style);

    // Has to stay last: retranslateUi dereferences labels and buttons of all six rows, and those
    // not made yet would still be null.
    retranslateUi(block);
}

// Sets texts and tooltips only, no values. The titles are defaults: a later call puts them back
// over any names the block has written into the same labels, so those must then be written again.
// titre_infos gets no default here.
void Ui_AttributeFilling::retranslateUi(QWidget* block)
{
    // The parameter is not needed, as the translation context comes from AttributeFillingTr and
    // not from the widget.
    Q_UNUSED(block)
    for (QLabel* badge : {num_attr_identificateur, num_attr_hachurage, num_attr_motif, num_attr_couleur,
                          num_attr_surface, num_attr_style})
        badge->setToolTip(AttributeFillingTr::tr("Attribut Tectora"));
    // bt_type_surface is left out, since an image path is text and not an integer; it gets its own
    // tooltip below.
    for (QLabel* type : {bt_type_identificateur, bt_type_hachurage, bt_type_motif, bt_type_couleur, bt_type_style})
        type->setToolTip(AttributeFillingTr::tr("Nombre entier"));
    bt_type_surface->setToolTip(AttributeFillingTr::tr("Texte"));
    chb_hachurage->setToolTip(AttributeFillingTr::tr("Hachurage"));
    chb_motif->setToolTip(AttributeFillingTr::tr("Motif"));
    chb_couleur->setToolTip(AttributeFillingTr::tr("Remplissage"));
    chb_surface->setToolTip(AttributeFillingTr::tr("Image"));
    chb_style->setToolTip(AttributeFillingTr::tr("Style de surface"));
    // numero_surface_2 is not in this list because it shows no index, and the image row has no
    // index label.
    for (QLabel* index : {numero_identification, numero_hachurage, numero_motif, numero_couleur, numero_style})
        index->setToolTip(AttributeFillingTr::tr("Index de l'élément choisi"));
    for (QPushButton* lock : {bt_lock_hachurage, bt_lock_motif, bt_lock_couleur})
        lock->setToolTip(AttributeFillingTr::tr("Cette liste déroulante n'est pas éditable"));
    titre_hachurage->setText(AttributeFillingTr::tr("Hachurage"));
    titre_motif->setText(AttributeFillingTr::tr("Motif"));
    titre_couleur->setText(AttributeFillingTr::tr("Couleur"));
    titre_surface->setText(AttributeFillingTr::tr("Surface d'image"));
    titre_style->setText(AttributeFillingTr::tr("Style de surface"));
    preview_bt->setToolTip(AttributeFillingTr::tr("Afficher l'aperçu de la surface d'image"));
    browser_bt->setToolTip(AttributeFillingTr::tr("Choisir texture"));
    bt_option->setToolTip(AttributeFillingTr::tr("Ouvrir l'aide"));
}
