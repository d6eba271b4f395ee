/*
 * Builds the widgets of the room block in code, as a grid of seven rows with badge, title, type
 * mark and value side by side. The favourites take row 0 and the attributes rows 1 to 6; code_row
 * makes the four code rows, while setupUi puts together the two factor rows itself. The widgets
 * end up as children of the block, which deletes them, so the form's fields are plain pointers.
 * setupUi has to run before any of these fields is used, and it finishes with retranslateUi for
 * the texts.
 */
#include "rooms/attribute_room_form.h"

#include "foundation/widgets/tools_look.h"
#include "group_editors/group_form_parts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace groupform;

namespace {

// Provides a static tr() whose translation context is "AttributeRoom", the same as that of the
// block's own class. Another name in the macro would make the lookups miss the entries stored
// under that context.
struct AttributeRoomTr {
    Q_DECLARE_TR_FUNCTIONS(AttributeRoom)
};

// The pressed rule has to stay last: a pressed button is usually hovered too, and of two equally
// specific rules the later one wins. It turns the hover gradient upside down; the border of the
// first rule holds in all states.
const QString room_button_style = QStringLiteral(
    "QPushButton{border: 2px solid #416596; border-radius: 5px; background-color: qlineargradient(spread:pad, "
    "x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7); }"
    "QPushButton:hover{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, "
    "stop:1 #8FADCC); }"
    "QPushButton:pressed{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, "
    "stop:1 #F8F8F8); }");

// Rounds all four corners, because a factor field stands alone in its box with no index or button
// joined to it.
const QString factor_style = QStringLiteral(
    "QLineEdit{border: 1px solid #8f8f91; border-radius: 5px; padding-left: 5px; background-color: #FFFFFF; }");

// A value field's box: no margins, no spacing, so its pieces join.
QHBoxLayout* value_box(const QString& name)
{
    auto* box = new QHBoxLayout();
    box->setObjectName(name);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    return box;
}

// Makes the field without a validator; the block's constructor adds that and the connections.
QLineEdit* factor_field(QWidget* block, const QString& name)
{
    auto* field = new QLineEdit(block);
    field->setObjectName(name);
    field->setFixedHeight(26);
    field->setFont(QFont(look_font_family, 10));
    field->setStyleSheet(factor_style);
    return field;
}

// Carries the pieces of one code row back to setupUi, which copies them into the form's fields. It
// owns nothing, and its pointers have no value until code_row sets them.
struct CodeRow {
    QLabel* num;
    QLabel* titre;
    QLabel* type;
    QHBoxLayout* layer;
    QComboBox* valeur;
    QLabel* numero;
    QPushButton* bt;
};

// Builds one code row and places it in the grid. Object names come from the number, "231" giving
// num_attr_231, titre_231 and valeur_231, so they match the form's fields.
CodeRow code_row(QWidget* block, QGridLayout* grid, int row, const QString& number, const QString& type)
{
    CodeRow r;
    r.num = make_badge(block, QStringLiteral("num_attr_") + number, number);
    r.titre = make_title(block, QStringLiteral("titre_") + number);
    r.type = make_type(block, QStringLiteral("type_") + number, type);
    r.layer = value_box(QStringLiteral("layer_") + number);
    r.valeur = make_combo(block, QStringLiteral("valeur_") + number);
    // Zero lifts any minimum width set earlier, and the layout falls back to the box's own minimum
    // size hint, so the row can shrink with the window.
    r.valeur->setMinimumWidth(0);
    r.numero = make_index(block, QStringLiteral("numero_") + number);
    // The index is for reading, so the Tab key passes it by.
    r.numero->setFocusPolicy(Qt::NoFocus);
    r.bt = make_end_button(block, QStringLiteral("bt_") + number, QStringLiteral(":/Images/property.png"), 16);
    r.layer->addWidget(r.valeur);
    r.layer->addWidget(r.numero);
    r.layer->addWidget(r.bt);
    grid->addWidget(r.num, row, 0);
    grid->addWidget(r.titre, row, 1);
    grid->addWidget(r.type, row, 2);
    // The box was made without a parent; adding it to the grid hands it over and places its three
    // widgets in the block.
    grid->addLayout(r.layer, row, 3);
    return r;
}

}  // namespace

// Meant to run once per block, as a widget takes a single layout. Inside this method AttributeRoom
// is the parameter, the widget being filled, not the class.
void Ui_AttributeRoom::setupUi(QWidget* AttributeRoom)
{
    AttributeRoom->setObjectName(QStringLiteral("AttributeRoom"));
    AttributeRoom->resize(750, 276);
    AttributeRoom->setMinimumWidth(575);
    gridLayout = new QGridLayout(AttributeRoom);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(15, 10, 15, 10);
    gridLayout->setSpacing(10);
    // Column 3 alone takes the extra width, so badges, titles and type marks keep their size when
    // the panel is widened.
    gridLayout->setColumnStretch(3, 1);

    // Takes the place of the number badge in the favourites row, which has no attribute number.
    formatting_2_bt = new QPushButton(AttributeRoom);
    formatting_2_bt->setObjectName(QStringLiteral("formatting_2_bt"));
    formatting_2_bt->setFixedSize(50, 26);
    formatting_2_bt->setFlat(true);
    formatting_2_bt->setIcon(QIcon(QStringLiteral(":/Images/room.svg")));
    formatting_2_bt->setIconSize(QSize(16, 16));
    formatting_2_bt->setStyleSheet(room_button_style);
    titre_fav = make_title(AttributeRoom, QStringLiteral("titre_fav"));
    type_fav = make_type(AttributeRoom, QStringLiteral("type_fav"), QStringLiteral("ABC"));
    favoris_layer = value_box(QStringLiteral("favoris_layer"));
    valeur_fav = make_combo(AttributeRoom, QStringLiteral("valeur_fav"));
    valeur_fav->setMinimumWidth(0);
    // The same kind of label as numero_231 and the others, so the favourites box lines up with the
    // code boxes below it.
    spacer = make_index(AttributeRoom, QStringLiteral("spacer"));
    spacer->setFocusPolicy(Qt::NoFocus);
    formatting_bt = make_end_button(AttributeRoom, QStringLiteral("formatting_bt"),
                                    QStringLiteral(":/Images/favorite_open.svg"), 16);
    favoris_layer->addWidget(valeur_fav);
    favoris_layer->addWidget(spacer);
    favoris_layer->addWidget(formatting_bt);
    gridLayout->addWidget(formatting_2_bt, 0, 0);
    gridLayout->addWidget(titre_fav, 0, 1);
    gridLayout->addWidget(type_fav, 0, 2);
    gridLayout->addLayout(favoris_layer, 0, 3);

    // One variable serves all four code rows, so its pointers have to be copied into the fields
    // before the next call overwrites them. The grid row is the value's position plus one: 231 is
    // value 0 in row 1, 233 value 4 in row 5.
    CodeRow r = code_row(AttributeRoom, gridLayout, 1, QStringLiteral("231"), QStringLiteral("ABC"));
    num_attr_231 = r.num;
    titre_231 = r.titre;
    type_231 = r.type;
    layer_231 = r.layer;
    valeur_231 = r.valeur;
    numero_231 = r.numero;
    bt_231 = r.bt;
    r = code_row(AttributeRoom, gridLayout, 2, QStringLiteral("235"), QStringLiteral("ABC"));
    num_attr_235 = r.num;
    titre_235 = r.titre;
    type_235 = r.type;
    layer_235 = r.layer;
    valeur_235 = r.valeur;
    numero_235 = r.numero;
    bt_235 = r.bt;
    r = code_row(AttributeRoom, gridLayout, 3, QStringLiteral("232"), QStringLiteral("ABC"));
    num_attr_232 = r.num;
    titre_232 = r.titre;
    type_232 = r.type;
    layer_232 = r.layer;
    valeur_232 = r.valeur;
    numero_232 = r.numero;
    bt_232 = r.bt;

    // Built piece by piece, since a CodeRow has a combo box, an index and a button that a factor
    // does not need.
    num_attr_266 = make_badge(AttributeRoom, QStringLiteral("num_attr_266"), QStringLiteral("266"));
    titre_266 = make_title(AttributeRoom, QStringLiteral("titre_266"));
    type_266 = make_type(AttributeRoom, QStringLiteral("type_266"), QStringLiteral("0,0"));
    layer_266 = value_box(QStringLiteral("layer_266"));
    valeur_266 = factor_field(AttributeRoom, QStringLiteral("valeur_266"));
    layer_266->addWidget(valeur_266);
    gridLayout->addWidget(num_attr_266, 4, 0);
    gridLayout->addWidget(titre_266, 4, 1);
    gridLayout->addWidget(type_266, 4, 2);
    gridLayout->addLayout(layer_266, 4, 3);

    // Differs from the other code rows by its type mark "123", which the tooltip in retranslateUi
    // has to match.
    r = code_row(AttributeRoom, gridLayout, 5, QStringLiteral("233"), QStringLiteral("123"));
    num_attr_233 = r.num;
    titre_233 = r.titre;
    type_233 = r.type;
    layer_233 = r.layer;
    valeur_233 = r.valeur;
    numero_233 = r.numero;
    bt_233 = r.bt;

    num_attr_264 = make_badge(AttributeRoom, QStringLiteral("num_attr_264"), QStringLiteral("264"));
    titre_264 = make_title(AttributeRoom, QStringLiteral("titre_264"));
    type_264 = make_type(AttributeRoom, QStringLiteral("type_264"), QStringLiteral("0,0"));
    layer_264 = value_box(QStringLiteral("layer_264"));
    valeur_264 = factor_field(AttributeRoom, QStringLiteral("valeur_264"));
    layer_264->addWidget(valeur_264);
    gridLayout->addWidget(num_attr_264, 6, 0);
    gridLayout->addWidget(titre_264, 6, 1);
    gridLayout->addWidget(type_264, 6, 2);
    gridLayout->addLayout(layer_264, 6, 3);

    // Comes last because it uses the labels and buttons made above.
    retranslateUi(AttributeRoom);
}

// Sets texts and creates nothing, so it can be called again, for instance after a change of
// language.
void Ui_AttributeRoom::retranslateUi(QWidget*)
{
    titre_fav->setText(AttributeRoomTr::tr("Favoris"));
    for (QLabel* badge : {num_attr_231, num_attr_235, num_attr_232, num_attr_266, num_attr_233, num_attr_264})
        badge->setToolTip(AttributeRoomTr::tr("Attribut Tectora"));
    // These tooltips explain the type marks given in setupUi: "ABC" is text, "0,0" a decimal
    // number and "123" a whole number. A row whose mark changes has to move to the matching
    // tooltip here.
    for (QLabel* type : {type_fav, type_231, type_235, type_232})
        type->setToolTip(AttributeRoomTr::tr("Texte"));
    type_266->setToolTip(AttributeRoomTr::tr("Nombre décimal"));
    type_233->setToolTip(AttributeRoomTr::tr("Nombre entier"));
    type_264->setToolTip(AttributeRoomTr::tr("Nombre décimal"));
    for (QLabel* index : {spacer, numero_231, numero_235, numero_232, numero_233})
        index->setToolTip(AttributeRoomTr::tr("Index de l'élément choisi"));
    for (QPushButton* button : {formatting_bt, bt_231, bt_235, bt_232, bt_233})
        button->setToolTip(AttributeRoomTr::tr("Ouvrir l'aide"));
}
