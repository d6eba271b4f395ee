/*
 * Builds a window for picking an entry from a tree: a bar with expand, collapse and search on top,
 * the tree in the middle, and a strip with the none, choose and quit buttons below. setupUi
 * creates the widgets, keeps them in the form's fields and ends with retranslateUi, which sets the
 * visible texts. No signal is connected and the tree gets no model here, so both are left to the
 * form's user. The small functions at the top give the buttons and titles their common look, with
 * borders passed in where neighbours share a line.
 */
#include "group_editors/structure_form.h"

#include "foundation/widgets/tools_look.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeView>

namespace {

// Supplies a tr() that looks texts up in the context "Structure". Translations are filed under
// that name, so changing it would leave the form in its source language.
struct StructureTr {
    Q_DECLARE_TR_FUNCTIONS(Structure)
};

// %1 takes an optional right border. It must follow the border shorthand, which would otherwise
// set that side back to 0.
const QString view_button_rest = QStringLiteral(
    "QPushButton{border: 0px solid #B2B2B2; padding-top: 1px; padding-left: 1px; padding-right: 1px;%1}");
// %1 stands in both rules, and a single arg() call fills both. The top and left borders replace
// the padding of the resting look, so the icon keeps its place.
const QString view_button_active = QStringLiteral(
    "QPushButton:hover{border: 0px solid #B2B2B2; border-top-width: 1px; border-left-width: 1px;%1 padding: 0px;"
    " background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #BAD0E7, stop:1 #FFFFFF);}"
    "QPushButton:pressed{border: 0px solid #B2B2B2; border-top-width: 1px; border-left-width: 1px;%1 padding: 0px;"
    " background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #8FADCC);}");

// %1 can remove the left border, so that two titles side by side show one line between them and
// not two.
const QString title_style = QStringLiteral(
    "QLabel{color: #4D4D4D; background-color: #BAD0E7; border: 1px solid #B2B2B2; border-top-width: 0px;%1"
    " padding-left: 5px; padding-right: 5px;}");

const QString bar_button_style = QStringLiteral(
    "QPushButton{border: 1px solid #8f8f91; border-radius: 5px;"
    " background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7);}"
    "QPushButton:hover{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8,"
    " stop:1 #8FADCC);}"
    "QPushButton:pressed{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC,"
    " stop:1 #F8F8F8);}");

// right_rest and right_active are style declarations for the right border, or empty for none; each
// must end with a semicolon because more text follows it in the sheet.
QPushButton* view_button(QWidget* parent, const char* name, const char* icon, const char* shortcut,
                         const QString& right_rest, const QString& right_active)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setMinimumWidth(40);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(24, 24));
    // This shortcut lasts because retranslateUi gives these buttons tooltips only; setting a text
    // would replace it.
    button->setShortcut(QKeySequence(QLatin1String(shortcut)));
    // The order is resting, hover, pressed: a pressed button under the mouse matches all three,
    // and the pressed look has to win over the hover one.
    button->setStyleSheet(view_button_rest.arg(right_rest) + view_button_active.arg(right_active));
    return button;
}

// The height is left to the caller. left_edge is true for the first title of a row, which has no
// neighbour to supply its left line.
QLabel* title_label(QWidget* parent, const char* name, bool left_edge)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(QFont(look_font_family, 8));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(title_style.arg(left_edge ? QString() : QStringLiteral(" border-left-width: 0px;")));
    return label;
}

// The width and the text are also left open: setupUi sets the width limits and retranslateUi the
// text.
QPushButton* bar_button(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(QFont(look_font_family, 9));
    button->setFixedHeight(24);
    button->setStyleSheet(bar_button_style);
    return button;
}

}  // namespace

// Call it once, with a valid widget, before any call of retranslateUi. Everything created here
// ends up owned by that widget, so the form's pointers are good only while it lives.
void Ui_Structure::setupUi(QWidget* structure)
{
    structure->setObjectName(QStringLiteral("Structure"));
    // Blocks the windows this one belongs to and not the whole application. It has to be set
    // before the window is shown to take effect.
    structure->setWindowModality(Qt::WindowModal);
    structure->resize(800, 421);
    structure->setWindowIcon(QIcon(QStringLiteral(":/Images/tqe.svg")));
    // The selector uses the object name set above, which keeps the white background from spreading
    // to the child widgets. The two must change together.
    structure->setStyleSheet(QStringLiteral("QWidget#Structure {background:#FFFFFF}"));

    gridLayout = new QGridLayout(structure);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    const QMargins margins = gridLayout->contentsMargins();
    // Only the style's own top margin is kept. The others are 0 so that the bottom strip can reach
    // the window's edges.
    gridLayout->setContentsMargins(0, margins.top(), 0, 0);
    gridLayout->setHorizontalSpacing(9);
    gridLayout->setVerticalSpacing(15);

    actionbar = new QWidget(structure);
    actionbar->setObjectName(QStringLiteral("actionbar"));
    // Lets a plain widget paint the border its style sheet asks for.
    actionbar->setAttribute(Qt::WA_StyledBackground);
    // The titles below take 16 of these 71 pixels, which leaves 55 for the buttons and the search.
    actionbar->setFixedHeight(71);
    actionbar->setStyleSheet(QStringLiteral("QWidget#actionbar { border:1px solid #B2B2B2}"));
    actionbar_layout = new QGridLayout(actionbar);
    actionbar_layout->setContentsMargins(0, 0, 0, 0);
    actionbar_layout->setSpacing(0);

    expand_all = view_button(actionbar, "expand_all", ":/Images/expand_all.png", "F3", QString(),
                             QStringLiteral(" border-right-width: 1px;"));
    // The collapse button ends its group, so its right line is always there; the expand button
    // shows one only while hovered or pressed.
    collapse_all = view_button(actionbar, "collapse_all", ":/Images/collapse_all.png", "F4",
                               QStringLiteral(" border-right-width: 1px;"), QStringLiteral(" border-right-width: 1px;"));

    search_widget = new QWidget(actionbar);
    search_widget->setObjectName(QStringLiteral("search_widget"));
    search_widget->setAttribute(Qt::WA_StyledBackground);
    search_widget->setStyleSheet(QStringLiteral("QWidget#search_widget{border-right: 1px solid #B2B2B2;}"));
    search_layout = new QHBoxLayout(search_widget);
    search_layout->setContentsMargins(15, 0, 15, 0);
    search_layout->setSpacing(0);
    search = new QLineEdit(search_widget);
    search->setObjectName(QStringLiteral("search"));
    search->setMinimumWidth(300);
    search->setFixedHeight(30);
    // The field keeps its width, at least 300, when the window grows; the expanding last column
    // takes the extra room.
    search->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    search->setFont(QFont(look_font_family, 10));
    search->setStyleSheet(QStringLiteral(
        "QLineEdit{border: 1px solid #8f8f91; border-top-left-radius: 5px; border-bottom-left-radius: 5px; "
        "padding-left: 5px; }"));
    // Joined to the field as one box: same height, no left border since the field's right border
    // serves for both, and round corners only on the outer side.
    search_clear = new QPushButton(search_widget);
    search_clear->setObjectName(QStringLiteral("search_clear"));
    search_clear->setFixedSize(40, 30);
    search_clear->setIcon(QIcon(QStringLiteral(":/Images/search_clear.svg")));
    search_clear->setIconSize(QSize(20, 20));
    search_clear->setStyleSheet(QStringLiteral(
        "QPushButton{border: 1px solid #8f8f91; border-left-width: 0px; border-top-right-radius: 5px;"
        " border-bottom-right-radius: 5px; background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #FFFFFF, stop:1 #BAD0E7);}"
        "QPushButton:hover{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8,"
        " stop:1 #8FADCC);}"
        "QPushButton:pressed{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC,"
        " stop:1 #F8F8F8);}"));
    search_layout->addWidget(search);
    search_layout->addWidget(search_clear);

    titre_deplier = title_label(actionbar, "titre_deplier", true);
    titre_deplier->setFixedHeight(16);
    titre_rechercher = title_label(actionbar, "titre_rechercher", false);
    end_title = title_label(actionbar, "end_title", false);
    for (QLabel* title : {titre_rechercher, end_title})
        title->setFixedHeight(16);
    // Carries the title strip on to the right end of the bar. retranslateUi gives it no text, so
    // it stays a blank band.
    end_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // Column numbers may have gaps: with a spacing of 0, columns without an item take no room. A
    // title must use the same columns as the widgets above it, which is why the first one spans
    // two.
    actionbar_layout->addWidget(expand_all, 0, 1);
    actionbar_layout->addWidget(collapse_all, 0, 2);
    actionbar_layout->addWidget(search_widget, 0, 5);
    actionbar_layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 9);
    actionbar_layout->addWidget(titre_deplier, 1, 1, 1, 2);
    actionbar_layout->addWidget(titre_rechercher, 1, 5);
    actionbar_layout->addWidget(end_title, 1, 9);

    tree = new QTreeView(structure);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setFont(QFont(look_font_family, 10));
    tree->setStyleSheet(QStringLiteral("QTreeView{padding-top: 5px; border: 1px solid #8f8f91}"));
    // A double click or a key cannot open an editor on an entry, so the tree only serves for
    // choosing.
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setIconSize(QSize(20, 20));
    tree->setHeaderHidden(true);

    fond = new QWidget(structure);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setAttribute(Qt::WA_StyledBackground);
    // The buttons are 24 high and the layout has no margins, so each is centred with 7 pixels
    // above and below.
    fond->setFixedHeight(38);
    fond->setStyleSheet(QStringLiteral("QWidget#fond{background: #DBE4EE}"));
    fond_layout = new QHBoxLayout(fond);
    fond_layout->setContentsMargins(0, 0, 0, 0);
    none = bar_button(fond, "none");
    none->setMinimumWidth(100);
    // A long translation can widen this button to 120 at most, while the other two have no upper
    // limit.
    none->setMaximumWidth(120);
    none->setIcon(QIcon(QStringLiteral(":/Images/none.svg")));
    none->setIconSize(QSize(16, 16));
    choose = bar_button(fond, "choose");
    choose->setMinimumWidth(100);
    quit = bar_button(fond, "quit");
    quit->setMinimumWidth(100);
    fond_layout->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    fond_layout->addWidget(none);
    // Takes all the free width, which keeps the none button on the left and the other two on the
    // right.
    fond_layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    fond_layout->addWidget(choose);
    fond_layout->addWidget(quit);
    fond_layout->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    gridLayout->addWidget(actionbar, 0, 1);
    // Fixed spacers on both sides hold the bar and the tree away from the window's edges; the
    // bottom strip spans all three columns and so covers the full width.
    gridLayout->addItem(new QSpacerItem(9, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 0);
    gridLayout->addWidget(tree, 1, 1);
    gridLayout->addItem(new QSpacerItem(9, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 2);
    gridLayout->addWidget(fond, 2, 0, 1, 3);

    // Has to come last, as it uses the widgets without checking that they exist.
    retranslateUi(structure);
}

// Can be run again after a change of language, since it only sets texts, tooltips and shortcuts
// and creates nothing.
void Ui_Structure::retranslateUi(QWidget* structure)
{
    Q_UNUSED(structure)
    expand_all->setToolTip(StructureTr::tr("Déplier tous les éléments"));
    collapse_all->setToolTip(StructureTr::tr("Replier tous les éléments"));
    search->setToolTip(StructureTr::tr("Rechercher"));
    search->setPlaceholderText(StructureTr::tr("Rechercher"));
    search_clear->setToolTip(StructureTr::tr("Supprimer la recherche"));
    titre_deplier->setText(StructureTr::tr("Affichage"));
    titre_rechercher->setText(StructureTr::tr("Recherche"));
    // The leading space sets the text off from the icon. It is part of the key for the
    // translation, so removing it would lose the translated text.
    none->setText(StructureTr::tr(" Aucun"));
    // A button's text sets its shortcut: the shortcuts come after the texts.
    choose->setText(StructureTr::tr("Valider"));
    choose->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    quit->setText(StructureTr::tr("Annuler"));
    quit->setShortcut(QKeySequence(QStringLiteral("Esc")));
}
