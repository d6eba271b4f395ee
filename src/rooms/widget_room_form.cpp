/*
 * Builds the widget tree of the room dialog in code: the small factory functions create and style
 * the widgets, setupUi places them in a grid of four rows, and retranslateUi gives them their
 * fixed texts. The widgets are children of the window passed in or of its boxes, so Qt deletes
 * them with it, and Ui_Room only keeps plain pointers that are null until setupUi has run. setupUi
 * calls retranslateUi once all widgets exist, and a language change can call it again. The quick
 * selection is placed by pixel coordinates over its picture instead of by a layout, so moving the
 * picture means moving the buttons too.
 */
#include "rooms/widget_room_form.h"

#include "foundation/main_datas_folders.h"
#include "foundation/widgets/tools_look.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// Ui_Room is no QObject and has no tr of its own. The name in the macro is the translation
// context: another name would lose the existing translations.
struct RoomTr {
    Q_DECLARE_TR_FUNCTIONS(Room)
};

QFont font_of(int size)
{
    return QFont(look_font_family, size);
}

// The title sits in the margin of the box, so margin-top keeps the strip it is drawn in free above
// the border.
const QString box_style = QStringLiteral(
    "QGroupBox{font: 9pt \"Segoe UI\"; border: 1px solid silver; margin-top: 15px; margin-bottom: 5px; "
    "margin-left: 0px; margin-right: 0px; }"
    "QGroupBox::title{subcontrol-origin: margin; left: 7px; padding: 7px 0px 10px 0px; }");

// The picture lies under the room buttons, which are placed from the box's
// own top-left corner: it is drawn from there, over the box's margin.
const QString selection_style = QStringLiteral(
    "QGroupBox#selection{background-image: url(:/Images/room_schema.png); background-repeat: no-repeat; "
    "background-position: top left; background-origin: margin; background-clip: margin; }");

// Only the hover and pressed states are styled. A pressed button is usually hovered as well and
// both rules weigh the same, so the pressed rule has to come last to win.
const QString picker_style = QStringLiteral(
    "QPushButton:hover{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgba(255, 255, 255, 255), stop:1 rgba(227, 236, 246, 255)); border: 1px solid rgb(192, 192, 192); }"
    "QPushButton:pressed{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgba(227, 236, 246, 255), stop:1 rgba(255, 255, 255, 255)); border: 1px solid rgb(192, 192, 192); }");

// As above, the order base, hover, pressed decides which background shows when several states hold
// at once.
const QString action_style = QStringLiteral(
    "QPushButton{border: 1px solid #8f8f91; border-radius: 5px; padding-right: 10px; padding-left: 10px; "
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7); }"
    "QPushButton:hover{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, "
    "stop:1 #8FADCC); }"
    "QPushButton:pressed{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, "
    "stop:1 #F8F8F8); }");

// The same fixed width in both attribute boxes lines up their first columns, although each box has
// its own layout.
QLabel* title_label(QWidget* box, const char* name)
{
    auto* label = new QLabel(box);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font_of(9));
    label->setFixedWidth(250);
    return label;
}

// NoInsert keeps typed text out of the list, so the list stays what its model gives. The size
// policy stops long entries from widening the column, and StrongFocus leaves out the focus a turn
// of the wheel would otherwise give.
QComboBox* code_combo(QWidget* box, const char* name)
{
    auto* combo = new QComboBox(box);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setFont(font_of(10));
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// Sets only a minimum height; the rows of the first box also cap it at 24 to match their fields.
QPushButton* picker_button(QWidget* box, const char* name)
{
    auto* button = new QPushButton(box);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font_of(9));
    button->setMinimumSize(120, 24);
    button->setStyleSheet(picker_style);
    return button;
}

QPushButton* favourite_button(QWidget* parent, const char* name, const QString& icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(30, 30);
    button->setIcon(get_icon(icon));
    button->setIconSize(QSize(18, 18));
    button->setStyleSheet(picker_style);
    return button;
}

// A room button over the drawing: its text lies on a light backdrop, so
// that no line of the drawing (railings, stairs, roof) runs through it in
// any language.
class RoomButton : public QPushButton {
public:
    // The alignment serves only to place the backdrop. The label itself follows text-align in the
    // style sheet, so the two must agree.
    RoomButton(QWidget* parent, Qt::Alignment alignment) : QPushButton(parent), m_alignment(alignment) {}

protected:
    // Draws the button in its separate parts instead of calling the base class, because the
    // backdrop has to come between the bevel and the label.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        // Copies the text, the flat flag and the current state into the option; without it the
        // pressed rule of the style sheet would not apply.
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        // The label goes inside the padding, as a plain button draws it.
        QStyleOptionButton label = option;
        // For bt_bain, 91 x 81 with 41 px of padding above and 10 at the right, this leaves an
        // area 81 wide and 40 high at the bottom left.
        label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        if (!text().isEmpty()) {
            const QRect& contents = label.rect;
            // Gives the place the text takes inside the contents, not the whole area. Line breaks
            // count, so a text of two lines gets one backdrop behind both.
            const QRect words = fontMetrics().boundingRect(contents, int(m_alignment | Qt::AlignVCenter), text());
            painter.setPen(Qt::NoPen);
            // An alpha of 225 out of 255 is about 88 % opaque: the lines of the drawing fade
            // behind the words but do not vanish.
            painter.setBrush(QColor(255, 255, 255, 225));
            painter.setRenderHint(QPainter::Antialiasing);
            // The backdrop reaches 3 px past the text at the sides and 1 px above and below. It is
            // cut at the edge of the button, since a long text can be wider than the contents.
            painter.drawRoundedRect(QRectF(words.adjusted(-3, -1, 3, 1)).intersected(QRectF(rect())), 3, 3);
        }
        // Must follow the backdrop, which would otherwise veil the text.
        painter.drawControl(QStyle::CE_PushButtonLabel, label);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies only the part common to all style options, such as state and palette; the
            // focus rectangle is set just after.
            focus.QStyleOption::operator=(option);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    Qt::Alignment m_alignment;
};

// Places a button at fixed coordinates counted from the corner of the box. The extra text goes
// into the normal rule and pressed_extra into the pressed one, which overrides only what it names:
// a pressed bt_bain keeps its top padding of 41 while its right padding goes from 10 to 11.
QPushButton* room_button(QWidget* box, const char* name, int x, int y, int width, int height,
                         const QString& extra = QString(), const QString& pressed_extra = QString())
{
    // Reads the alignment out of the style text by plain comparison. It has to be written with
    // exactly one blank after the colon; any other spelling counts as centred and puts the
    // backdrop beside the text.
    const Qt::Alignment alignment = extra.contains(QLatin1String("text-align: right")) ? Qt::AlignRight
                                    : extra.contains(QLatin1String("text-align: left")) ? Qt::AlignLeft
                                                                                          : Qt::AlignHCenter;
    auto* button = new RoomButton(box, alignment);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, width, height);
    button->setFont(font_of(10));
    // A flat button paints no face while at rest, so the drawing stays visible around the text.
    button->setFlat(true);
    // Both texts are filled in with one call. Empty ones still give valid rules, as in
    // QPushButton{} for a button without extras.
    button->setStyleSheet(QStringLiteral("QPushButton{%1}QPushButton:pressed{border: none; %2}")
                              .arg(extra, pressed_extra));
    return button;
}

QPushButton* action_button(QWidget* bar, const char* name)
{
    auto* button = new QPushButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(120, 24);
    button->setMaximumHeight(24);
    button->setFont(font_of(9));
    button->setIconSize(QSize(18, 18));
    button->setStyleSheet(action_style);
    return button;
}

}  // namespace

// Call it once, on a window that has no layout yet, before any member is used.
void Ui_Room::setupUi(QWidget* Room)
{
    Room->setObjectName(QStringLiteral("Room"));
    Room->setWindowIcon(get_icon(QStringLiteral(":/Images/room.svg")));
    Room->setWindowModality(Qt::ApplicationModal);
    // The two attribute boxes and the bottom bar take 163 + 100 + 38 = 301 of the 850 px. The
    // quick selection gets the other 549, less the top margin and the row spacing, and its lowest
    // buttons end at 430 + 71 = 501.
    Room->setFixedSize(600, 850);
    // The selector by object name keeps the white background on the window itself; a bare rule
    // would pass to its children.
    Room->setStyleSheet(QStringLiteral("QWidget#Room{background-color: #FFFFFF; }"));

    gridLayout_3 = new QGridLayout(Room);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    // Only the top margin of the style is kept. The others are zero so that the bottom bar can
    // reach the edges of the window.
    const int top = Room->style()->pixelMetric(QStyle::PM_LayoutTopMargin);
    gridLayout_3->setContentsMargins(0, top, 0, 0);
    gridLayout_3->setHorizontalSpacing(0);
    // Columns 0 and 3 hold nothing but these 9 px spacers. They indent the boxes, which lie in
    // columns 1 and 2, while the bottom bar spans all four columns.
    gridLayout_3->addItem(new QSpacerItem(9, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    gridLayout_3->addItem(new QSpacerItem(9, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 3);

    din277 = new QGroupBox(Room);
    din277->setObjectName(QStringLiteral("din277"));
    din277->setFixedHeight(163);
    din277->setStyleSheet(box_style);
    gridLayout = new QGridLayout(din277);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    {
        int left, right, bottom;
        // Reads the margins of the style and replaces only the top one; a null pointer skips a
        // value that is not needed.
        gridLayout->getContentsMargins(&left, nullptr, &right, &bottom);
        gridLayout->setContentsMargins(left, 15, right, bottom);
    }
    titre_231 = title_label(din277, "titre_231");
    titre_231->setFixedHeight(24);
    valeur_231 = code_combo(din277, "valeur_231");
    valeur_231->setFixedHeight(24);
    bt_231 = picker_button(din277, "bt_231");
    bt_231->setMaximumHeight(24);
    titre_235 = title_label(din277, "titre_235");
    valeur_235 = code_combo(din277, "valeur_235");
    valeur_235->setFixedHeight(24);
    bt_235 = picker_button(din277, "bt_235");
    bt_235->setMaximumHeight(24);
    titre_232 = title_label(din277, "titre_232");
    titre_232->setFixedHeight(24);
    valeur_232 = code_combo(din277, "valeur_232");
    valeur_232->setFixedHeight(24);
    bt_232 = picker_button(din277, "bt_232");
    bt_232->setMaximumHeight(24);
    titre_266 = title_label(din277, "titre_266");
    titre_266->setFixedHeight(24);
    // A factor is typed freely, so it gets a plain line edit and the third column of its row stays
    // empty.
    valeur_266 = new QLineEdit(din277);
    valeur_266->setObjectName(QStringLiteral("valeur_266"));
    valeur_266->setFixedHeight(24);
    valeur_266->setFont(font_of(10));
    gridLayout->addWidget(titre_231, 0, 0);
    gridLayout->addWidget(valeur_231, 0, 1);
    gridLayout->addWidget(bt_231, 0, 2);
    gridLayout->addWidget(titre_235, 1, 0);
    gridLayout->addWidget(valeur_235, 1, 1);
    gridLayout->addWidget(bt_235, 1, 2);
    gridLayout->addWidget(titre_232, 2, 0);
    gridLayout->addWidget(valeur_232, 2, 1);
    gridLayout->addWidget(bt_232, 2, 2);
    gridLayout->addWidget(titre_266, 3, 0);
    gridLayout->addWidget(valeur_266, 3, 1);
    gridLayout_3->addWidget(din277, 0, 1, 1, 2);

    sh = new QGroupBox(Room);
    sh->setObjectName(QStringLiteral("sh"));
    sh->setFixedHeight(100);
    sh->setStyleSheet(box_style);
    gridLayout_2 = new QGridLayout(sh);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    {
        int left, right, bottom;
        gridLayout_2->getContentsMargins(&left, nullptr, &right, &bottom);
        gridLayout_2->setContentsMargins(left, 15, right, bottom);
    }
    titre_233 = title_label(sh, "titre_233");
    // Minimum heights instead of fixed ones in this box, so that the second row can grow when its
    // title wraps.
    titre_233->setMinimumHeight(24);
    valeur_233 = code_combo(sh, "valeur_233");
    valeur_233->setMinimumHeight(24);
    bt_233 = picker_button(sh, "bt_233");
    titre_264 = title_label(sh, "titre_264");
    titre_264->setMinimumHeight(24);
    // Its French text is longer than the column: it takes a second line.
    titre_264->setWordWrap(true);
    valeur_264 = new QLineEdit(sh);
    valeur_264->setObjectName(QStringLiteral("valeur_264"));
    valeur_264->setMinimumHeight(24);
    valeur_264->setFont(font_of(9));
    gridLayout_2->addWidget(titre_233, 0, 0);
    gridLayout_2->addWidget(valeur_233, 0, 1);
    gridLayout_2->addWidget(bt_233, 0, 2);
    gridLayout_2->addWidget(titre_264, 1, 0);
    gridLayout_2->addWidget(valeur_264, 1, 1);
    gridLayout_3->addWidget(sh, 1, 1, 1, 2);

    selection = new QGroupBox(Room);
    selection->setObjectName(QStringLiteral("selection"));
    // The picture rule finds the box by its object name: renaming the box would lose the drawing.
    selection->setStyleSheet(box_style + selection_style);
    // The box has no layout of its own, so this plain widget carries the layout of the favourites.
    // Its 70 px hold the combo box, the spacing and the buttons (30 + 4 + 30 = 64), and it ends at
    // y 100, where bt_bain begins.
    horizontalLayoutWidget = new QWidget(selection);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    // Left of the roof: its slope passes x 270 at the bottom of the combo box.
    horizontalLayoutWidget->setGeometry(10, 30, 250, 70);
    favoris_rows = new QVBoxLayout(horizontalLayoutWidget);
    favoris_rows->setObjectName(QStringLiteral("favoris_rows"));
    favoris_rows->setContentsMargins(0, 0, 0, 0);
    favoris_rows->setSpacing(4);
    // Created without a parent; addLayout below hands it to favoris_rows, which then owns it.
    favoris_layer = new QHBoxLayout();
    favoris_layer->setObjectName(QStringLiteral("favoris_layer"));
    favoris_layer->setContentsMargins(0, 0, 0, 0);
    valeur_fav = code_combo(horizontalLayoutWidget, "valeur_fav");
    valeur_fav->setFixedHeight(30);
    bt_renommer = favourite_button(horizontalLayoutWidget, "bt_renommer", QStringLiteral(":/Images/rename.svg"));
    bt_ajouter = favourite_button(horizontalLayoutWidget, "bt_ajouter", QStringLiteral(":/Images/save.svg"));
    bt_supprimer = favourite_button(horizontalLayoutWidget, "bt_supprimer", QStringLiteral(":/Images/delete.svg"));
    favoris_rows->addWidget(valeur_fav);
    favoris_layer->addWidget(bt_renommer);
    favoris_layer->addWidget(bt_ajouter);
    favoris_layer->addWidget(bt_supprimer);
    // Takes up the spare width, so the three buttons stay together at the left.
    favoris_layer->addStretch(1);
    favoris_rows->addLayout(favoris_layer);

    // The top paddings put the texts of the three upper buttons on one line although their heights
    // differ: the text areas start at 100 + 41 = 141 and 80 + 61 = 141, and all end at y 181.
    bt_bain = room_button(selection, "bt_bain", 170, 100, 91, 81,
                          QStringLiteral("padding-top: 41px; padding-right: 10px; text-align: right;"),
                          QStringLiteral("padding-right: 11px;"));
    bt_debarras = room_button(selection, "bt_debarras", 270, 80, 101, 101, QStringLiteral("padding-top: 61px;"));
    bt_comble = room_button(selection, "bt_comble", 380, 100, 91, 81,
                            QStringLiteral("padding-top: 41px; padding-left: 3px; text-align: left;"),
                            QStringLiteral("padding-left: 4px;"));
    // The rows below start every 80 px and are 71 high, which leaves 9 px between them.
    bt_balcon_1 = room_button(selection, "bt_balcon_1", 40, 190, 91, 71);
    bt_sejour = room_button(selection, "bt_sejour", 130, 190, 241, 71);
    bt_loggias = room_button(selection, "bt_loggias", 380, 190, 101, 71);
    bt_balcon_2 = room_button(selection, "bt_balcon_2", 40, 270, 91, 71);
    bt_bureau = room_button(selection, "bt_bureau", 130, 270, 241, 71);
    bt_air_frais = room_button(selection, "bt_air_frais", 380, 270, 101, 71);
    bt_couloir = room_button(selection, "bt_couloir", 130, 350, 241, 71);
    bt_hall = room_button(selection, "bt_hall", 380, 350, 101, 71);
    // The padding leaves 50 of the 71 px for the text, so its middle lies at 21 + 25 = 46 instead
    // of about 35.
    bt_escalier = room_button(selection, "bt_escalier", 40, 430, 91, 71, QStringLiteral("padding-top: 21px;"));
    bt_chauffage = room_button(selection, "bt_chauffage", 130, 430, 241, 71);
    bt_aeration = room_button(selection, "bt_aeration", 380, 430, 101, 71);
    bt_cour = room_button(selection, "bt_cour", 490, 430, 81, 71);
    // The only row without a fixed height: it takes what the others leave.
    gridLayout_3->addWidget(selection, 2, 1, 1, 2);

    fond = new QWidget(Room);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setStyleSheet(QStringLiteral("QWidget#fond{background-color: #DBE4EE; }"));
    horizontalLayout_2 = new QHBoxLayout(fond);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    {
        int left, right;
        horizontalLayout_2->getContentsMargins(&left, nullptr, &right, nullptr);
        // Without vertical margins the 24 px buttons fit into the 38 px bar with 7 px above and
        // below.
        horizontalLayout_2->setContentsMargins(left, 0, right, 0);
    }
    // Pushes the two buttons to the right end of the bar.
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_enregistrer = action_button(fond, "bt_enregistrer");
    bt_quitter = action_button(fond, "bt_quitter");
    horizontalLayout_2->addWidget(bt_enregistrer);
    horizontalLayout_2->addWidget(bt_quitter);
    gridLayout_3->addWidget(fond, 3, 0, 1, 4);

    // Has to wait until here, since it uses the widgets of every box without checking for null.
    retranslateUi(Room);

    // A new field belongs in this list at its place in the tab order. The two buttons of the
    // bottom bar are not in it: created last, they follow the chain.
    QWidget* order[] = {valeur_231,   bt_231,     valeur_235,  bt_235,      valeur_232,   bt_232,
                        valeur_266,   valeur_233, bt_233,      valeur_264,  valeur_fav,   bt_renommer,
                        bt_ajouter,   bt_supprimer, bt_bain,   bt_debarras, bt_comble,    bt_balcon_1,
                        bt_sejour,    bt_loggias, bt_balcon_2, bt_bureau,   bt_air_frais, bt_couloir,
                        bt_hall,      bt_escalier, bt_chauffage, bt_aeration, bt_cour};
    // Links each widget to the one before it, hence the start at 1. The pairs must go from first
    // to last, because each call places the second widget right behind the first.
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Overwrites only the fixed texts, so it can run again while the dialog holds values. The room
// buttons get no text here.
void Ui_Room::retranslateUi(QWidget* Room)
{
    Room->setWindowTitle(RoomTr::tr("Pièce"));
    // The blank at the start is part of the source text, so translations are found only with it.
    bt_enregistrer->setText(RoomTr::tr(" Enregistrer"));
    bt_quitter->setText(RoomTr::tr(" Annuler"));
    din277->setTitle(RoomTr::tr("Attribut DIN277"));
    sh->setTitle(RoomTr::tr("Attributs surface habitable"));
    selection->setTitle(RoomTr::tr("Sélection rapide attributs"));
    titre_231->setText(RoomTr::tr("Pourtour de la salle"));
    titre_235->setText(RoomTr::tr("Utilisation"));
    titre_232->setText(RoomTr::tr("Type de surface Din277"));
    titre_266->setText(RoomTr::tr("Facteur DIN277"));
    titre_233->setText(RoomTr::tr("Type de surface de base"));
    titre_264->setText(RoomTr::tr("Facteur pour calcul de la surface habitable"));
    titre_231->setToolTip(RoomTr::tr("Attribut 231"));
    titre_235->setToolTip(RoomTr::tr("Attribut 235"));
    titre_232->setToolTip(RoomTr::tr("Attribut 232"));
    titre_266->setToolTip(RoomTr::tr("Attribut 266"));
    titre_233->setToolTip(RoomTr::tr("Attribut 233"));
    titre_264->setToolTip(RoomTr::tr("Attribut 264"));
    bt_231->setText(RoomTr::tr("Pourtour ..."));
    bt_235->setText(RoomTr::tr("Utilisation ..."));
    // Shares its source text with bt_233, so one translation serves both buttons.
    bt_232->setText(RoomTr::tr("Type de surface ..."));
    bt_233->setText(RoomTr::tr("Type de surface ..."));
    valeur_fav->setToolTip(RoomTr::tr("Liste de vos favoris"));
    bt_renommer->setToolTip(RoomTr::tr("Renommer ce favori"));
    bt_ajouter->setToolTip(RoomTr::tr("Ajouter ou mettre à jour un favoris avec la configuration actuelle"));
    bt_supprimer->setToolTip(RoomTr::tr("Supprimer ce favoris"));
}
