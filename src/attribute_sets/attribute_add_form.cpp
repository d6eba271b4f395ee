/*
 * Builds the widgets of the attribute picker window in three stacked bands: a bar with favourites
 * and search, the group list beside the attribute table, and a bar with the two closing buttons.
 * setupUi creates the widgets, stores them in the members, chains their tab order and ends by
 * calling retranslateUi for the texts. The widgets are owned through their Qt parents, the window
 * or one of its bars, so they go away with the window. No signal is connected here. The style
 * sheets select the window and its bars by object name, so a renamed widget loses its look unless
 * its selector changes too.
 */
#include "attribute_sets/attribute_add_form.h"

#include "foundation/widgets/tools_look.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Provides tr() with the context AttributeAdd outside a QObject class. Translations are looked up
// under that name, so changing it would leave the source texts untranslated.
struct AttributeAddTr {
    Q_DECLARE_TR_FUNCTIONS(AttributeAdd)
};

// A checked favourites button is framed on three sides and filled from grey to white.
const char* const favorite_style =
    "QPushButton{border: none; padding: 2px;}"
    "QPushButton:hover{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #BAD0E7, stop:1 #FFFFFF);}"
    "QPushButton:checked{border: 1px solid #8f8f91; border-bottom: none;"
    " background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D8D8D8, stop:1 #FFFFFF);}";

// The pressed rule follows the hover rule on purpose: a pressed button usually matches both, and
// the later of two equally specific rules wins. Its gradient is the hover one turned upside down.
const char* const bottom_button_style =
    "QPushButton{border: 1px solid #8f8f91; border-radius: 5px; padding-left: 10px; padding-right: 10px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7);}"
    "QPushButton:hover{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton:pressed{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}"
    "QPushButton:disabled{color: #8f8f91;}";

const char* const caption_style = "QLabel{color: #4D4D4D; background-color: #BAD0E7;}";

// Only a checkable button can reach the :checked frame of the shared style, so buttons made with
// checkable false show just the hover effect.
QPushButton* top_button(QWidget* parent, const char* name, const char* icon, int icon_size, bool checkable)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setCheckable(checkable);
    button->setMinimumWidth(40);
    button->setMinimumHeight(30);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(icon_size, icon_size));
    button->setStyleSheet(QLatin1String(favorite_style));
    return button;
}

// The size is a minimum and not a fixed one, which lets a longer translated text widen the button.
QPushButton* bottom_button(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(120, 24);
    button->setStyleSheet(QLatin1String(bottom_button_style));
    changer_police(button, 9);
    return button;
}

}  // namespace

// Both variants round the left corners only, because the clear button joins on the right and
// carries the rounded right corners. The style is returned as text so that it can be applied again
// when the active state changes; setupUi starts with the inactive one.
QString picker_search_style(bool active)
{
    if (active)
        return QStringLiteral("QLineEdit{border: 2px solid orange; border-top-left-radius: 5px;"
                              " border-bottom-left-radius: 5px; padding-left: 5px;}");
    return QStringLiteral("QLineEdit{border: 1px solid #8f8f91; border-top-left-radius: 5px;"
                          " border-bottom-left-radius: 5px; padding-left: 5px;}");
}

// Meant to run once per window: a second call would create another set of widgets over the first,
// and Qt refuses a second top layout on the same widget.
void Ui_AttributeAdd::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("AttributeAdd"));
    window->resize(800, 600);
    // While the window is shown, the other windows of the application take no input.
    window->setWindowModality(Qt::ApplicationModal);
    window->setAcceptDrops(true);
    window->setWindowIcon(QIcon(QStringLiteral(":/Images/tqe.svg")));
    // A subclass of QWidget does not paint a style sheet background by itself; this attribute
    // makes it do so. The selector with the object name keeps the white from spreading to the
    // child widgets.
    window->setAttribute(Qt::WA_StyledBackground, true);
    window->setStyleSheet(QStringLiteral("QWidget#AttributeAdd{background-color: white;}"));

    auto* main_layout = new QVBoxLayout(window);
    main_layout->setContentsMargins(0, 0, 0, 0);
    main_layout->setSpacing(10);

    // Top bar: favourites, import, export and the search, each with its caption.
    actionbar = new QWidget(window);
    actionbar->setObjectName(QStringLiteral("actionbar"));
    // The two rows need at least 6 + 30 + 2 + 16 + 4 = 58 of these 71 pixels: margins, button
    // height, spacing and caption height. Larger buttons or captions have to fit in what is left.
    actionbar->setFixedHeight(71);
    actionbar->setAttribute(Qt::WA_StyledBackground, true);
    actionbar->setStyleSheet(QStringLiteral("QWidget#actionbar{border: 1px solid #B2B2B2; background-color: white;}"));
    auto* bar_layout = new QGridLayout(actionbar);
    bar_layout->setContentsMargins(9, 6, 9, 4);
    bar_layout->setHorizontalSpacing(0);
    bar_layout->setVerticalSpacing(2);
    material_bt = top_button(actionbar, "material_bt", ":/Images/material.png", 24, true);
    component_bt = top_button(actionbar, "component_bt", ":/Images/component.png", 24, true);
    formula_bt = top_button(actionbar, "formula_bt", ":/Images/formula.svg", 24, true);
    import_bt = top_button(actionbar, "import_bt", ":/Images/favorite_open.svg", 22, false);
    export_bt = top_button(actionbar, "export_bt", ":/Images/favorite_save.svg", 24, false);
    int column = 0;
    // After the loop column is 5, the first free grid column. The search box goes there, the
    // stretch goes to column 6 and the favourites caption spans columns 0 to 4, so a button added
    // to this list moves them all along.
    for (QPushButton* button : {material_bt, component_bt, formula_bt, import_bt, export_bt})
        bar_layout->addWidget(button, 0, column++);

    auto* search_box = new QHBoxLayout();
    // The left margin of 15 sets the search apart from the buttons and is repeated for its caption
    // below, so that both start at the same place. Spacing 0 lets the field and its clear button
    // touch.
    search_box->setContentsMargins(15, 0, 0, 0);
    search_box->setSpacing(0);
    search_bar = new QLineEdit(actionbar);
    search_bar->setObjectName(QStringLiteral("search_bar"));
    search_bar->setMinimumSize(300, 30);
    changer_police(search_bar, 10);
    search_bar->setStyleSheet(picker_search_style(false));
    // The field's built-in clear button stays off because search_clear_bt stands beside it.
    search_bar->setClearButtonEnabled(false);
    search_clear_bt = new QPushButton(actionbar);
    search_clear_bt->setObjectName(QStringLiteral("search_clear_bt"));
    search_clear_bt->setFixedSize(40, 30);
    search_clear_bt->setIcon(QIcon(QStringLiteral(":/Images/search_clear.svg")));
    search_clear_bt->setIconSize(QSize(20, 20));
    // No left border here: the right border of the field already draws the line between the two.
    search_clear_bt->setStyleSheet(QStringLiteral(
        "QPushButton{border: 1px solid #8f8f91; border-left: none; border-top-right-radius: 5px;"
        " border-bottom-right-radius: 5px; background-color: white;}"
        "QPushButton:hover{background-color: #BAD0E7;}"));
    search_box->addWidget(search_bar);
    search_box->addWidget(search_clear_bt);
    bar_layout->addLayout(search_box, 0, column);
    // The empty last column takes the spare width, which keeps the buttons and the search together
    // on the left.
    bar_layout->setColumnStretch(column + 1, 1);

    favorite_title = new QLabel(actionbar);
    favorite_title->setObjectName(QStringLiteral("favorite_title"));
    search_title = new QLabel(actionbar);
    search_title->setObjectName(QStringLiteral("search_title"));
    // The search box above makes this column at least 15 + 300 + 40 = 355 pixels wide, so the
    // caption ends up wider than this minimum.
    search_title->setMinimumSize(255, 16);
    for (QLabel* caption : {favorite_title, search_title}) {
        caption->setAlignment(Qt::AlignCenter);
        caption->setFixedHeight(16);
        caption->setStyleSheet(QLatin1String(caption_style));
        changer_police(caption, 8);
    }
    // One row and five columns: the caption also runs under the import and export buttons.
    bar_layout->addWidget(favorite_title, 1, 0, 1, column);
    auto* caption_box = new QHBoxLayout();
    caption_box->setContentsMargins(15, 0, 0, 0);
    caption_box->addWidget(search_title);
    bar_layout->addLayout(caption_box, 1, column);
    main_layout->addWidget(actionbar);

    // Middle: the groups beside the attributes.
    auto* middle = new QHBoxLayout();
    middle->setContentsMargins(9, 0, 9, 0);
    middle->setSpacing(15);
    group_list = new QListWidget(window);
    group_list->setObjectName(QStringLiteral("group_list"));
    // A right click emits customContextMenuRequested instead of opening a menu by itself, so the
    // menu comes from whoever connects to that signal; the table is set up the same way.
    group_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list keeps the width of its size hint, and the table, added with stretch 1, takes the
    // rest of the row.
    group_list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    group_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    attributes_list = new QTableView(window);
    attributes_list->setObjectName(QStringLiteral("attributes_list"));
    attributes_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Neither a double click nor a key opens a cell editor. Together with whole-row selection, the
    // table serves for picking, and the extended mode allows several rows with Ctrl or Shift.
    attributes_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    attributes_list->setAlternatingRowColors(true);
    attributes_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    attributes_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A click on a header calls sort() on the model, so the order changes only with a model that
    // implements it.
    attributes_list->setSortingEnabled(true);
    attributes_list->verticalHeader()->setVisible(false);
    attributes_list->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{background-color: rgb(216, 223, 232);}"));
    get_look_tableview(group_list);
    get_look_tableview(attributes_list);
    changer_police(group_list, 10);
    changer_police(attributes_list, 10);
    middle->addWidget(group_list);
    middle->addWidget(attributes_list, 1);
    // Both bars have a fixed height, so extra window height goes to this middle band.
    main_layout->addLayout(middle, 1);

    // Bottom bar.
    fond = new QWidget(window);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setAttribute(Qt::WA_StyledBackground, true);
    fond->setStyleSheet(QStringLiteral("QWidget#fond{background-color: #DBE4EE;}"));
    auto* bottom = new QHBoxLayout(fond);
    bottom->setContentsMargins(9, 0, 9, 0);
    // The stretch comes before the buttons and pushes them to the right edge.
    bottom->addStretch(1);
    ok = bottom_button(fond, "ok");
    ok->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    quit = bottom_button(fond, "quit");
    bottom->addWidget(ok);
    bottom->addWidget(quit);
    main_layout->addWidget(fond);

    // Each call places its second widget right after its first, so the calls form a chain that
    // follows the screen from top left to bottom right. A widget added in between needs the link
    // around it split in two.
    QWidget::setTabOrder(material_bt, component_bt);
    QWidget::setTabOrder(component_bt, formula_bt);
    QWidget::setTabOrder(formula_bt, import_bt);
    QWidget::setTabOrder(import_bt, export_bt);
    QWidget::setTabOrder(export_bt, search_bar);
    QWidget::setTabOrder(search_bar, search_clear_bt);
    QWidget::setTabOrder(search_clear_bt, group_list);
    QWidget::setTabOrder(group_list, attributes_list);
    QWidget::setTabOrder(attributes_list, ok);
    QWidget::setTabOrder(ok, quit);

    // Comes last because retranslateUi uses the labels, the search field and the buttons through
    // their members, which must be set by then.
    retranslateUi(window);
}

// Sets texts only, so it can run again after a language change, provided setupUi has run before.
void Ui_AttributeAdd::retranslateUi(QWidget* window)
{
    window->setWindowTitle(AttributeAddTr::tr("Attribut"));
    favorite_title->setText(AttributeAddTr::tr("Favoris"));
    search_title->setText(AttributeAddTr::tr("Recherche"));
    search_bar->setPlaceholderText(AttributeAddTr::tr("Rechercher"));
    search_bar->setToolTip(AttributeAddTr::tr("Rechercher"));
    search_clear_bt->setToolTip(AttributeAddTr::tr("Supprimer la recherche"));
    // In Qt, setText() on a button replaces its shortcut with the mnemonic of the new text, or
    // clears it when there is none. A plain setText() here would therefore drop the Ctrl+S given
    // in setupUi; quit has no shortcut to lose.
    set_button_text(ok, AttributeAddTr::tr(" Ajouter"));
    quit->setText(AttributeAddTr::tr(" Quitter"));
}
