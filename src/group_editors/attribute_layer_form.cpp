/*
 * Builds the widgets of the layer group block row by row and stacks them in one vertical layout.
 * The four rows with a combo box come from one helper, which returns its widgets in a struct;
 * setupUi copies these into the form's fields and appends the row's end button. The 349 row holds
 * check boxes in place of a combo box, so it is put together in setupUi itself. Tooltips are left
 * to retranslateUi, which setupUi calls at the end.
 */
#include "group_editors/attribute_layer_form.h"

#include "foundation/widgets/tools_look.h"
#include "group_editors/group_form_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace groupform;

namespace {

// Gives tr() a context for a form that is no QObject. Translations are looked up under this exact
// name, so another one would leave the tooltips untranslated.
struct AttributeLayerTr {
    Q_DECLARE_TR_FUNCTIONS(AttributeLayer)
};

// Carries the widgets of one row from combo_row to setupUi and owns none of them. The end button
// is not among them because row 141 gets another kind than the other three.
struct ComboRow {
    QWidget* line = nullptr;
    QHBoxLayout* layout = nullptr;
    QLabel* num = nullptr;
    QLabel* name = nullptr;
    QLabel* type = nullptr;
    QWidget* group = nullptr;
    QHBoxLayout* group_layout = nullptr;
    QComboBox* value = nullptr;
    QLabel* index = nullptr;
};

// One member row with a combo box: the row's widgets named after the number.
ComboRow combo_row(QWidget* block, const QString& number, const QString& layout_name, const QString& group_layout)
{
    ComboRow row;
    // The line comes first because the cells below are made inside it; the call also fills
    // row.layout through the pointer.
    row.line = make_row(block, QStringLiteral("line_") + number, &row.layout, layout_name);
    row.num = make_badge(row.line, QStringLiteral("num_") + number, number);
    row.name = make_title(row.line, QStringLiteral("name_") + number);
    row.type = make_type(row.line, QStringLiteral("type_") + number, QStringLiteral("123"));
    // The combo box and the index sit in a group with its own layout, which is handed back so that
    // setupUi can append a button behind them.
    row.group = make_value_group(row.line, QStringLiteral("group_") + number, &row.group_layout, group_layout);
    row.value = make_combo(row.group, QStringLiteral("value_") + number);
    row.index = make_index(row.group, QStringLiteral("index_") + number);
    // The order of these calls is the order on screen: number, title, type, then the value group.
    row.layout->addWidget(row.num);
    row.layout->addWidget(row.name);
    row.layout->addWidget(row.type);
    row.layout->addWidget(row.group);
    row.group_layout->addWidget(row.value);
    row.group_layout->addWidget(row.index);
    return row;
}

}  // namespace

// Call it once for a block and before any field is used: the fields are null until then, and Qt
// does not install a second layout on a widget that already has one.
void Ui_AttributeLayer::setupUi(QWidget* block)
{
    block->setObjectName(QStringLiteral("AttributeLayer"));
    block->resize(868, 200);
    verticalLayout = new QVBoxLayout(block);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // Without margins or spacing, five rows of 40 pixels fill exactly the height of 200 set above.
    verticalLayout->setSpacing(0);

    ComboRow row = combo_row(block, QStringLiteral("141"), QStringLiteral("horizontalLayout"),
                             QStringLiteral("layer_layer"));
    line_141 = row.line;
    horizontalLayout = row.layout;
    num_141 = row.num;
    name_141 = row.name;
    type_141 = row.type;
    group_141 = row.group;
    layer_layer = row.group_layout;
    value_141 = row.value;
    index_141 = row.index;
    // Added after combo_row has placed the combo box and the index, so the button ends up to their
    // right.
    lock_141 = make_end_button(group_141, QStringLiteral("lock_141"), QStringLiteral(":/Images/layer.png"), 16);
    layer_layer->addWidget(lock_141);
    verticalLayout->addWidget(line_141);

    // No ComboRow here: the widgets go straight into the fields, and the group's layout takes
    // three check boxes and two labels.
    line_349 = make_row(block, QStringLiteral("line_349"), &horizontalLayout_2, QStringLiteral("horizontalLayout_2"));
    num_349 = make_badge(line_349, QStringLiteral("num_349"), QStringLiteral("349"));
    name_349 = make_title(line_349, QStringLiteral("name_349"));
    type_349 = make_type(line_349, QStringLiteral("type_349"), QStringLiteral("123"));
    group_349 = make_value_group(line_349, QStringLiteral("group_349"), &horizontalLayout_5,
                                 QStringLiteral("horizontalLayout_5"));
    // The attribute lets a plain widget paint the background of its style sheet. The selector
    // names group_349, so the frame stays off the check boxes and labels inside; a new object name
    // needs the same change in the selector.
    group_349->setAttribute(Qt::WA_StyledBackground);
    group_349->setStyleSheet(QStringLiteral(
        "QWidget#group_349 {border: 1px solid #8f8f91; border-radius:5px; background-color:#FFFFFF}"));
    horizontalLayout_5->setContentsMargins(15, 0, 0, 0);
    // Go by icon and tooltip, not by name: the box called stroke carries the pen icon and the one
    // called pen carries the line icon.
    value_349_stroke = make_icon_check(group_349, QStringLiteral("value_349_stroke"), QStringLiteral(":/Images/pen.svg"));
    value_349_pen = make_icon_check(group_349, QStringLiteral("value_349_pen"), QStringLiteral(":/Images/line.svg"));
    value_349_color = make_icon_check(group_349, QStringLiteral("value_349_color"), QStringLiteral(":/Images/color.png"));
    index_349 = new QLabel(group_349);
    index_349->setObjectName(QStringLiteral("index_349"));
    // The fixed size keeps the row's layout steady whatever text the label is given later.
    index_349->setFixedSize(40, 26);
    QFont index_font(look_font_family, 9);
    index_font.setBold(true);
    index_349->setFont(index_font);
    index_349->setAlignment(Qt::AlignCenter);
    index_349->setStyleSheet(grey_text_style);
    title_349 = new QLabel(group_349);
    title_349->setObjectName(QStringLiteral("title_349"));
    title_349->setFixedSize(40, 26);
    QFont title_font(look_font_family, 10);
    title_font.setBold(true);
    title_349->setFont(title_font);
    horizontalLayout_5->addWidget(value_349_stroke);
    horizontalLayout_5->addWidget(value_349_pen);
    horizontalLayout_5->addWidget(value_349_color);
    horizontalLayout_5->addWidget(index_349);
    horizontalLayout_5->addWidget(title_349);
    horizontalLayout_2->addWidget(num_349);
    horizontalLayout_2->addWidget(name_349);
    horizontalLayout_2->addWidget(type_349);
    horizontalLayout_2->addWidget(group_349);
    verticalLayout->addWidget(line_349);

    // The variable is used again for each combo row. Only pointers are overwritten, and those of
    // the row before are already in the fields, so the copying must be finished before this call.
    row = combo_row(block, QStringLiteral("346"), QStringLiteral("horizontalLayout_3"), QStringLiteral("epaisseur_layer"));
    line_346 = row.line;
    horizontalLayout_3 = row.layout;
    num_346 = row.num;
    name_346 = row.name;
    type_346 = row.type;
    group_346 = row.group;
    epaisseur_layer = row.group_layout;
    value_346 = row.value;
    index_346 = row.index;
    lock_346 = make_lock(group_346, QStringLiteral("lock_346"));
    epaisseur_layer->addWidget(lock_346);
    verticalLayout->addWidget(line_346);

    row = combo_row(block, QStringLiteral("345"), QStringLiteral("horizontalLayout_4"), QStringLiteral("type_layer"));
    line_345 = row.line;
    horizontalLayout_4 = row.layout;
    num_345 = row.num;
    name_345 = row.name;
    type_345 = row.type;
    group_345 = row.group;
    type_layer = row.group_layout;
    value_345 = row.value;
    index_345 = row.index;
    lock_345 = make_lock(group_345, QStringLiteral("lock_345"));
    type_layer->addWidget(lock_345);
    verticalLayout->addWidget(line_345);

    row = combo_row(block, QStringLiteral("347"), QStringLiteral("horizontalLayout_6"), QStringLiteral("couleur_layer"));
    line_347 = row.line;
    horizontalLayout_6 = row.layout;
    num_347 = row.num;
    name_347 = row.name;
    type_347 = row.type;
    group_347 = row.group;
    couleur_layer = row.group_layout;
    value_347 = row.value;
    index_347 = row.index;
    lock_347 = make_lock(group_347, QStringLiteral("lock_347"));
    couleur_layer->addWidget(lock_347);
    verticalLayout->addWidget(line_347);

    // The pen, line and colour previews.
    for (QComboBox* combo : {value_346, value_345, value_347})
        set_value_preview(combo, QSize(200, 18));

    // Must stay behind the last row, since it dereferences the labels, check boxes and buttons of
    // all five.
    retranslateUi(block);
}

// Sets tooltips only, so it can be run again after a change of language without touching a list or
// a value. The attribute titles are not set here.
void Ui_AttributeLayer::retranslateUi(QWidget* block)
{
    Q_UNUSED(block)
    for (QLabel* badge : {num_141, num_349, num_346, num_345, num_347})
        badge->setToolTip(AttributeLayerTr::tr("Attribut Tectora"));
    for (QLabel* type : {type_141, type_349, type_346, type_345, type_347})
        type->setToolTip(AttributeLayerTr::tr("Nombre entier"));
    for (QLabel* index : {index_141, index_349, index_346, index_345, index_347})
        index->setToolTip(AttributeLayerTr::tr("Index de l'élément choisi"));
    value_349_stroke->setToolTip(AttributeLayerTr::tr("Plume"));
    value_349_pen->setToolTip(AttributeLayerTr::tr("Trait"));
    value_349_color->setToolTip(AttributeLayerTr::tr("Couleur"));
    // Kept out of the loop below because this button announces the list of layers, while the other
    // three share one text.
    lock_141->setToolTip(AttributeLayerTr::tr("Liste des layers"));
    for (QPushButton* lock : {lock_346, lock_345, lock_347})
        lock->setToolTip(AttributeLayerTr::tr("Cette liste déroulante n'est pas éditable"));
}
