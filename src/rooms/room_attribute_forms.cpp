/*
 * Creates the widgets of the four pop-ups, at fixed pixel places for 231, 233 and 235 and in a
 * grid for 232. Each setupUi makes its content first, then the bar through setup_bar, and calls
 * retranslateUi after that, because the bar's buttons must exist before they get their texts. The
 * widgets have the pop-up or its bar as parent, so Qt destroys them with the window; the form
 * objects only keep pointers to them and delete nothing.
 */
#include "rooms/room_attribute_forms.h"

#include "foundation/widgets/tools_look.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

namespace {

// The checked state turns the gradient over, dark at the top and light at the bottom, which sets
// the chosen code apart from the others.
const QString code_button_style = QStringLiteral(
    "QPushButton{border: 1px solid #8f8f91; border-radius:5px ; background-color: qlineargradient(spread:pad, x1:0, "
    "y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7); }\n"
    "QPushButton:checked{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, "
    "stop:1 #F8F8F8); }\n"
    "QPushButton:hover:!checked{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 "
    "#F8F8F8, stop:1 #8FADCC); }\n"
    "QPushButton:hover::checked{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 "
    "#BAD0E7, stop:1 #FFFFFF); }");

// Bar buttons are not checkable, so this sheet has a pressed state where the code buttons have a
// checked one.
const QString bar_button_style = QStringLiteral(
    "QPushButton{border: 1px solid #8f8f91; border-radius: 5px ; padding-right: 10px; padding-left: 10px; "
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7); }\n"
    "QPushButton:hover{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, "
    "stop:1 #8FADCC); }\n"
    "QPushButton:pressed{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, "
    "stop:1 #F8F8F8); }");

// The fixed forms place the bar at their height minus this value, written out as a number: 463 -
// 38 = 425 for 231, 455 - 38 = 417 for 233, 380 - 38 = 342 for 235. A new height here needs new
// numbers there.
constexpr int bar_height = 38;

// The size is a minimum, so a longer translated text can widen the button. The text itself is left
// to retranslateUi.
QPushButton* bar_button(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(120, 24);
    button->setFont(QFont(look_font_family, 9));
    button->setStyleSheet(bar_button_style);
    return button;
}

}  // namespace

// Fills the bar but does not place it: the caller does that afterwards, with setGeometry or by
// adding `fond` to its grid.
void Ui_AttributeBar::setup_bar(QWidget* popup, int left_margin)
{
    fond = new QWidget(popup);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(bar_height);
    // The selector names the bar's own object name, so the background does not spread to the
    // buttons inside; renaming the object would lose the colour.
    fond->setStyleSheet(QStringLiteral("QWidget#fond{background: #DBE4EE}"));
    horizontalLayout_3 = new QHBoxLayout(fond);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    // Zero is a real margin, so only a negative value asks for the style's: 231, 233 and 235 pass
    // 0, 232 passes -1.
    const int left = left_margin >= 0 ? left_margin : popup->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    horizontalLayout_3->setContentsMargins(left, 0, 9, 0);
    // The expanding spacer takes the free width and so keeps both buttons at the right, 9 pixels
    // from the edge.
    horizontalLayout_3->addItem(new QSpacerItem(60, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_valider = bar_button(fond, "bt_valider");
    // The pop-up windows also handle Ctrl+S and Esc in their own key events, so a change of key
    // here has to be made there too.
    bt_valider->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    horizontalLayout_3->addWidget(bt_valider);
    bt_quitter = bar_button(fond, "bt_quitter");
    bt_quitter->setShortcut(QKeySequence(QStringLiteral("Esc")));
    horizontalLayout_3->addWidget(bt_quitter);
}

// The first call creates the group and later calls add to it, so buttonGroup stays null until a
// form has made a code button. The button gets no text here; the pop-up's constructor writes the
// code on it.
QPushButton* Ui_AttributeCodes::code_button(QWidget* popup, const char* name, int x, int y, int width)
{
    if (!buttonGroup) {
        buttonGroup = new QButtonGroup(popup);
        buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
        // Checking one button unchecks the others, and a click on the checked button leaves it
        // checked.
        buttonGroup->setExclusive(true);
    }
    auto* button = new QPushButton(popup);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, width, 24);
    button->setCheckable(true);
    button->setFont(QFont(look_font_family, 9));
    button->setStyleSheet(code_button_style);
    buttonGroup->addButton(button);
    return button;
}

// The coordinates fit a window of exactly this size with its picture behind, so size, picture and
// button places have to change together.
void Ui_Attribute231::setupUi(QWidget* Attribute231)
{
    Attribute231->setObjectName(QStringLiteral("Attribute231"));
    Attribute231->resize(323, 463);
    bt_r_etage_2 = code_button(Attribute231, "bt_r_etage_2", 88, 147, 45);
    bt_r_etage_22 = code_button(Attribute231, "bt_r_etage_22", 186, 147, 45);
    bt_s_balcon = code_button(Attribute231, "bt_s_balcon", 261, 147, 45);
    bt_r_etage_11 = code_button(Attribute231, "bt_r_etage_11", 88, 214, 45);
    bt_r_etage_12 = code_button(Attribute231, "bt_r_etage_12", 186, 214, 45);
    bt_s_loggia = code_button(Attribute231, "bt_s_loggia", 261, 214, 45);
    bt_s_ext = code_button(Attribute231, "bt_s_ext", 7, 249, 45);
    bt_r_rdc = code_button(Attribute231, "bt_r_rdc", 88, 280, 45);
    bt_r_garage = code_button(Attribute231, "bt_r_garage", 186, 280, 45);
    setup_bar(Attribute231, 0);
    fond->setGeometry(0, 425, 323, bar_height);

    retranslateUi(Attribute231);
    // Each call puts its second widget right after its first, so the calls must stay in chain
    // order. The chain runs down the picture row by row and ends in the bar.
    QWidget::setTabOrder(bt_r_etage_2, bt_r_etage_22);
    QWidget::setTabOrder(bt_r_etage_22, bt_s_balcon);
    QWidget::setTabOrder(bt_s_balcon, bt_r_etage_11);
    QWidget::setTabOrder(bt_r_etage_11, bt_r_etage_12);
    QWidget::setTabOrder(bt_r_etage_12, bt_s_loggia);
    QWidget::setTabOrder(bt_s_loggia, bt_s_ext);
    QWidget::setTabOrder(bt_s_ext, bt_r_rdc);
    QWidget::setTabOrder(bt_r_rdc, bt_r_garage);
    QWidget::setTabOrder(bt_r_garage, bt_valider);
    QWidget::setTabOrder(bt_valider, bt_quitter);
}

void Ui_Attribute231::retranslateUi(QWidget*)
{
    // Qt's setText replaces a button's shortcut with the mnemonic of the new text, so a plain
    // setText here would drop the Ctrl+S and Esc given in setup_bar.
    set_button_text(bt_valider, QCoreApplication::translate("Attribute231", " Valider"));
    set_button_text(bt_quitter, QCoreApplication::translate("Attribute231", " Annuler"));
}

// The only form with a layout: the list grows with the window, while the bar keeps its fixed
// height below it.
void Ui_Attribute232::setupUi(QWidget* Attribute232)
{
    Attribute232->setObjectName(QStringLiteral("Attribute232"));
    Attribute232->resize(304, 140);
    Attribute232->setStyleSheet(QStringLiteral("QWidget#Attribute232 {background:#FFFFFF}"));
    gridLayout = new QGridLayout(Attribute232);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    const int top = Attribute232->style()->pixelMetric(QStyle::PM_LayoutTopMargin);
    // Only the top margin follows the style; the other sides are 0 so that the bar can reach the
    // window's edges.
    gridLayout->setContentsMargins(0, top, 0, 0);
    gridLayout->setHorizontalSpacing(0);
    // This spacer and its twin in column 2 keep the list 9 pixels off both sides. The bar spans
    // all three columns and so is not held in by them.
    gridLayout->addItem(new QSpacerItem(9, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    list = new QListWidget(Attribute232);
    list->setObjectName(QStringLiteral("list"));
    list->setFont(QFont(look_font_family, 10));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAlternatingRowColors(true);
    gridLayout->addWidget(list, 0, 1);
    gridLayout->addItem(new QSpacerItem(9, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);
    setup_bar(Attribute232, -1);
    gridLayout->addWidget(fond, 1, 0, 1, 3);
    retranslateUi(Attribute232);
}

void Ui_Attribute232::retranslateUi(QWidget*)
{
    set_button_text(bt_valider, QCoreApplication::translate("Attribute232", " Valider"));
    set_button_text(bt_quitter, QCoreApplication::translate("Attribute232", " Annuler"));
}

// No tab order is set: Qt follows the order of creation, which already runs from top to bottom and
// ends in the bar.
void Ui_Attribute233::setupUi(QWidget* Attribute233)
{
    Attribute233->setObjectName(QStringLiteral("Attribute233"));
    Attribute233->resize(381, 455);
    bt_sh = code_button(Attribute233, "bt_sh", 19, 16, 75);
    bt_sa = code_button(Attribute233, "bt_sa", 19, 114, 75);
    bt_se = code_button(Attribute233, "bt_se", 19, 213, 75);
    bt_nh = code_button(Attribute233, "bt_nh", 19, 311, 75);
    setup_bar(Attribute233, 0);
    fond->setGeometry(0, 417, 381, bar_height);
    retranslateUi(Attribute233);
}

void Ui_Attribute233::retranslateUi(QWidget*)
{
    set_button_text(bt_valider, QCoreApplication::translate("Attribute233", " Valider"));
    set_button_text(bt_quitter, QCoreApplication::translate("Attribute233", " Annuler"));
}

// Two columns of buttons: three on the left at x 34 and nine on the right at x 565, about 32
// pixels apart.
void Ui_Attribute235::setupUi(QWidget* Attribute235)
{
    Attribute235->setObjectName(QStringLiteral("Attribute235"));
    Attribute235->resize(646, 380);
    bt_su = code_button(Attribute235, "bt_su", 34, 47, 42);
    bt_sit = code_button(Attribute235, "bt_sit", 34, 272, 42);
    bt_sd = code_button(Attribute235, "bt_sd", 34, 304, 42);
    bt_su1 = code_button(Attribute235, "bt_su1", 565, 48, 56);
    bt_su2 = code_button(Attribute235, "bt_su2", 565, 79, 56);
    bt_su3 = code_button(Attribute235, "bt_su3", 565, 111, 56);
    bt_su4 = code_button(Attribute235, "bt_su4", 565, 143, 56);
    bt_su5 = code_button(Attribute235, "bt_su5", 565, 175, 56);
    bt_su6 = code_button(Attribute235, "bt_su6", 565, 207, 56);
    bt_su7 = code_button(Attribute235, "bt_su7", 565, 239, 56);
    bt_st = code_button(Attribute235, "bt_st", 565, 271, 56);
    bt_sd2 = code_button(Attribute235, "bt_sd2", 565, 303, 56);
    setup_bar(Attribute235, 0);
    fond->setGeometry(0, 342, 646, bar_height);

    retranslateUi(Attribute235);
    // The order of creation would go through the left column first. This chain goes from bt_su to
    // bt_su1 up to bt_su7, then takes each remaining left button with the right one on its level:
    // bt_sit with bt_st, bt_sd with bt_sd2.
    QWidget::setTabOrder(bt_su, bt_su1);
    QWidget::setTabOrder(bt_su1, bt_su2);
    QWidget::setTabOrder(bt_su2, bt_su3);
    QWidget::setTabOrder(bt_su3, bt_su4);
    QWidget::setTabOrder(bt_su4, bt_su5);
    QWidget::setTabOrder(bt_su5, bt_su6);
    QWidget::setTabOrder(bt_su6, bt_su7);
    QWidget::setTabOrder(bt_su7, bt_sit);
    QWidget::setTabOrder(bt_sit, bt_st);
    QWidget::setTabOrder(bt_st, bt_sd);
    QWidget::setTabOrder(bt_sd, bt_sd2);
    QWidget::setTabOrder(bt_sd2, bt_valider);
    QWidget::setTabOrder(bt_valider, bt_quitter);
}

void Ui_Attribute235::retranslateUi(QWidget*)
{
    set_button_text(bt_valider, QCoreApplication::translate("Attribute235", " Valider"));
    set_button_text(bt_quitter, QCoreApplication::translate("Attribute235", " Annuler"));
}
