/*
 * Builds the fixed-height title row of the attribute panel: an add button, a centred title between
 * two lines, and a strip of sort buttons. The constructor creates the strip, then asks
 * pressed_button_name which button matches the sort state and checks it by its object name. Those
 * object names therefore link three places: the creation calls, the style sheet and
 * pressed_button_name. The row only displays the state it was built with; it connects no button
 * itself, so clicks must be handled by whoever owns it.
 */
#include "attributes/attribute_title.h"

#include "attributes/attribute_editor.h"
#include "foundation/widgets/tools_look.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Gives tr() the translation context "Title", which differs from the class name AttributeTitle
// that Q_OBJECT would use. The tooltips below are marked with the same context, and a mismatch
// would leave them untranslated.
struct TitleTr {
    Q_DECLARE_TR_FUNCTIONS(Title)
};

QFrame* separator(QWidget* parent, const QString& name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

const QString add_style = QStringLiteral(
    "QPushButton{border: 2px solid #416596; border-radius: 5px; background-color: white;}"
    "QPushButton:hover{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton:pressed{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}");

// The strip: shared borders between neighbours, rounded outer corners.
const QString strip_style = QStringLiteral(
    "QPushButton{border: 1px solid #8f8f91; border-left: none; border-right: none; background-color: white;}"
    "QPushButton:checked, QPushButton:hover{border: 1px solid #8f8f91;}"
    "QPushButton:checked{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D8D8D8, stop:1 #FFFFFF);}"
    "QPushButton:checkable:hover{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #BAD0E7, stop:1 #FFFFFF);}"
    "QPushButton#order_19{border-left: 1px solid #8f8f91; border-top-left-radius: 5px; border-bottom-left-radius: 5px;}"
    "QPushButton#order_setting{border-right: 1px solid #8f8f91; border-top-right-radius: 5px; border-bottom-right-radius: 5px;}"
    "QPushButton#order_setting:hover{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton#order_setting:pressed{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}");

}  // namespace

// The custom order wins only when it has a list. With the custom flag set, an empty list, order 0
// and column 1, the tests go on and give "order_az". Column 0 is the number and column 1 the name,
// order 1 is descending, and any other combination falls back to "order_19".
QString AttributeTitle::pressed_button_name(const AttributesOrderState& order)
{
    if (order.attributes_order_custom && !order.attributes_order_list.isEmpty())
        return QStringLiteral("order_custom");
    if (order.attributes_order == 1 && order.attributes_order_col == 0)
        return QStringLiteral("order_91");
    if (order.attributes_order == 0 && order.attributes_order_col == 1)
        return QStringLiteral("order_az");
    if (order.attributes_order == 1 && order.attributes_order_col == 1)
        return QStringLiteral("order_za");
    return QStringLiteral("order_19");
}

AttributeTitle::AttributeTitle(const AttributesOrderState& order, const QString& title_text, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Title"));
    resize(750, 40);
    setMinimumSize(attribute_row_minimum_width, 40);
    setMaximumHeight(40);
    // A plain QWidget subclass does not paint a style sheet background unless this attribute is
    // set.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#Title{background-color: white;}"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 2, 15, 2);
    layout->setSpacing(10);

    attribute_add_bt = new QPushButton(this);
    attribute_add_bt->setObjectName(QStringLiteral("attribute_add_bt"));
    attribute_add_bt->setFlat(true);
    attribute_add_bt->setFixedSize(50, 26);
    attribute_add_bt->setIcon(QIcon(QStringLiteral(":/Images/attribute_add.png")));
    attribute_add_bt->setIconSize(QSize(18, 18));
    attribute_add_bt->setStyleSheet(add_style);
    changer_police(attribute_add_bt, 10);
    layout->addWidget(attribute_add_bt);
    layout->addWidget(separator(this, QStringLiteral("line_2")));

    title = new QLabel(title_text, this);
    title->setObjectName(QStringLiteral("title"));
    // The label may not grow beyond its size hint, so the lines on both sides take up the spare
    // width.
    title->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    title->setMargin(5);
    QFont font = qstandarditem_font(true);
    font.setPointSize(9);
    title->setFont(font);
    layout->addWidget(title);
    layout->addWidget(separator(this, QStringLiteral("line")));

    auto* strip = new QHBoxLayout();
    strip->setSpacing(0);
    buttonGroup = new QButtonGroup(this);
    // Checking one button of the group releases the others, so at most one sort order looks
    // pressed.
    buttonGroup->setExclusive(true);
    const auto make = [&](const char* name, const char* icon, const char* tooltip, bool checkable) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setFlat(true);
        button->setCheckable(checkable);
        button->setFixedSize(40, 26);
        button->setIcon(QIcon(QLatin1String(icon)));
        button->setIconSize(QSize(18, 18));
        // The literal was only marked for translation at the call; the lookup takes place here, at
        // run time.
        button->setToolTip(TitleTr::tr(tooltip));
        changer_police(button, 10);
        if (checkable)
            buttonGroup->addButton(button);
        strip->addWidget(button);
        return button;
    };
    // The strip is laid out in call order. The style sheet rounds the left corners of "order_19"
    // and the right corners of "order_setting", so these two must stay first and last and keep
    // their names.
    order_19 = make("order_19", ":/Images/19.png", QT_TRANSLATE_NOOP("Title", "Par numéro croissant"), true);
    order_91 = make("order_91", ":/Images/91.png", QT_TRANSLATE_NOOP("Title", "Par numéro décroissant"), true);
    order_az = make("order_az", ":/Images/az.png", QT_TRANSLATE_NOOP("Title", "Par nom croissant"), true);
    order_za = make("order_za", ":/Images/za.png", QT_TRANSLATE_NOOP("Title", "Par nom décroissant"), true);
    order_custom = make("order_custom", ":/Images/order_custom2.png", QT_TRANSLATE_NOOP("Title", "Ordre personnalisé"), true);
    // Not checkable, and so left out of the exclusive group: it starts an action, and clicking it
    // must not release the current sort button.
    order_setting = make("order_setting", ":/Images/order_custom.png", QT_TRANSLATE_NOOP("Title", "Gestion ordre personnalisé"), false);
    // Appended because setStyleSheet replaces the whole sheet, which would drop the white
    // background set above. The add button also inherits these rules, but its own sheet takes
    // precedence where both apply.
    setStyleSheet(styleSheet() + strip_style);
    layout->addLayout(strip);

    // Done before any caller can connect to the buttons, so this first check is not mistaken for a
    // click.
    if (auto* pressed = findChild<QPushButton*>(pressed_button_name(order)))
        pressed->setChecked(true);
}
