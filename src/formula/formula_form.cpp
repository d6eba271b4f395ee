/*
 * Builds the formula editor window from nested layouts and keeps raw pointers to the widgets for
 * later use. setupUi creates the parts from top to bottom with three small helpers, chains the Tab
 * order, then calls retranslateUi for the texts and shortcuts. The widgets belong to their Qt
 * parents, so the form object deletes nothing and its pointers are valid just as long as the
 * window lives. No signal is connected here.
 */
#include "formula/formula_form.h"

#include "formula/bouton_verif.h"
#include "formula/text_formule.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/widgets/tools_look.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString caption_style =
    QStringLiteral("QLabel{color: #4D4D4D; background-color: #BAD0E7; font-size: 8pt;}");

// A max_width of 0 leaves the width without an upper limit. The minimum height of 50 plus a
// caption of 16 makes 66, which has to fit in the bar's fixed height of 71.
QPushButton* tool_button(QWidget* parent, const char* name, const QString& icon, int max_width = 0)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setMinimumWidth(40);
    if (max_width > 0)
        button->setMaximumWidth(max_width);
    button->setMinimumHeight(50);
    button->setIcon(get_icon(icon));
    button->setIconSize(QSize(24, 24));
    set_appareance_button(button);
    return button;
}

// The fixed 40 by 40 size is repeated by hand for bt_verif, so change both together to keep the
// column even.
QPushButton* side_button(QWidget* parent, const char* name, const QString& icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(40, 40);
    button->setIcon(get_icon(icon));
    button->setIconSize(QSize(18, 18));
    set_appareance_button(button);
    return button;
}

QLabel* caption(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedHeight(16);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(caption_style);
    return label;
}

}  // namespace

// Call it once per window: the main layout is installed on the window, and a widget accepts just
// one layout. Each pointer is null until its widget has been created here.
void Ui_Formula::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("Formula"));
    window->resize(800, 600);
    window->setFont(QFont(QStringLiteral("Segoe UI"), 9));
    window->setWindowIcon(get_icon(tqe_icon));
    auto* main_layout = new QVBoxLayout(window);
    main_layout->setContentsMargins(0, 0, 0, 0);
    main_layout->setSpacing(0);

    actionbar = new QFrame(window);
    actionbar->setObjectName(QStringLiteral("actionbar"));
    actionbar->setFixedHeight(71);
    // The selector names the object because QLabel derives from QFrame: a plain QFrame rule would
    // also draw the border around the captions and the separator inside the bar.
    actionbar->setStyleSheet(QStringLiteral("QFrame#actionbar{border: 1px solid #B2B2B2;}"));
    auto* bar = new QGridLayout(actionbar);
    bar->setContentsMargins(5, 2, 5, 2);
    bar->setHorizontalSpacing(2);
    bar->setVerticalSpacing(0);
    attribute_add = tool_button(actionbar, "attribute_add", QStringLiteral(":/Images/attribute_add.png"));
    function = tool_button(actionbar, "function", function_icon, 105);
    operator_bt = tool_button(actionbar, "operator_bt", QStringLiteral(":/Images/operator.svg"), 105);
    finishing = tool_button(actionbar, "finishing", QStringLiteral(":/Images/finishing.svg"), 105);
    object = tool_button(actionbar, "object", QStringLiteral(":/Images/object.svg"));
    trade = tool_button(actionbar, "trade", QStringLiteral(":/Images/tool.svg"));
    help = tool_button(actionbar, "help", help_icon);
    help->setContextMenuPolicy(Qt::CustomContextMenu);
    // Counts the grid columns as they are filled. The six buttons take 0 to 5, so titre_favoris
    // spans 6 columns below them; the separator takes column 6 over both rows, and help shares
    // column 7 with its caption. Column 8 stays empty and receives the stretch, which pushes the
    // rest to the left.
    int column = 0;
    for (QPushButton* button : {attribute_add, function, operator_bt, finishing, object, trade})
        bar->addWidget(button, 0, column++);
    titre_favoris = caption(actionbar, "titre_favoris");
    bar->addWidget(titre_favoris, 1, 0, 1, column);
    auto* line = new QFrame(actionbar);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    bar->addWidget(line, 0, column++, 2, 1);
    bar->addWidget(help, 0, column);
    titre_selection = caption(actionbar, "titre_selection");
    bar->addWidget(titre_selection, 1, column++);
    bar->setColumnStretch(column, 1);
    main_layout->addWidget(actionbar);

    // Created without a parent; main_layout takes ownership when the body is added to it. The
    // formula field row and the rendering both get stretch 1, so they share the spare height
    // equally.
    auto* body = new QVBoxLayout();
    body->setContentsMargins(9, 9, 9, 9);
    body->setSpacing(9);
    auto* field_row = new QHBoxLayout();
    field_row->setSpacing(0);
    valeur_attr = new TextFormule(window);
    valeur_attr->setObjectName(QStringLiteral("valeur_attr"));
    valeur_attr->setMinimumHeight(175);
    // Tab leaves the field instead of typing a tab character; otherwise the keyboard chain set at
    // the end would stop here.
    valeur_attr->setTabChangesFocus(true);
    field_row->addWidget(valeur_attr);
    auto* side = new QVBoxLayout();
    side->setSpacing(0);
    bt_favoris = side_button(window, "bt_favoris", formula_favorite_icon);
    bt_favoris->setContextMenuPolicy(Qt::CustomContextMenu);
    // Needs its own class, so side_button, which makes a plain QPushButton, can't be used. No icon
    // is set here.
    bt_verif = new BoutonVerif(window);
    bt_verif->setObjectName(QStringLiteral("bt_verif"));
    bt_verif->setFixedSize(40, 40);
    set_appareance_button(bt_verif);
    bt_formule_couleur = side_button(window, "bt_formule_couleur", QStringLiteral(":/Images/brackets_color.png"));
    side->addWidget(bt_favoris);
    side->addWidget(bt_verif);
    side->addWidget(bt_formule_couleur);
    side->addStretch(1);
    field_row->addLayout(side);
    body->addLayout(field_row, 1);

    formule_convertie = new QTextBrowser(window);
    formule_convertie->setObjectName(QStringLiteral("formule_convertie"));
    formule_convertie->setMinimumHeight(175);
    formule_convertie->setReadOnly(true);
    // The rendering is output: it takes no keyboard focus and is left out of the Tab chain. With
    // setOpenLinks off, a clicked link doesn't replace the displayed text.
    formule_convertie->setFocusPolicy(Qt::NoFocus);
    formule_convertie->setOpenLinks(false);
    formule_convertie->setStyleSheet(QStringLiteral(
        "QTextBrowser{color: #a0a0a0; background-color: #ececec; border: 1px solid #8f8f91; border-radius: 5px;}"));
    body->addWidget(formule_convertie, 1);
    main_layout->addLayout(body, 1);

    fond = new QFrame(window);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setStyleSheet(QStringLiteral("QFrame#fond{background-color: #DBE4EE;}"));
    auto* bottom = new QHBoxLayout(fond);
    bottom->setContentsMargins(9, 0, 9, 0);
    nb_char = new QLabel(fond);
    nb_char->setObjectName(QStringLiteral("nb_char"));
    bottom->addWidget(nb_char);
    bottom->addStretch(1);
    ok = new QPushButton(fond);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setMinimumSize(120, 24);
    quit = new QPushButton(fond);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setMinimumSize(120, 24);
    bottom->addWidget(ok);
    bottom->addWidget(quit);
    main_layout->addWidget(fond);

    // Each call places its second widget right after its first, so the calls must stay in chain
    // order. A new button needs its link added between its two neighbours.
    QWidget::setTabOrder(attribute_add, function);
    QWidget::setTabOrder(function, operator_bt);
    QWidget::setTabOrder(operator_bt, finishing);
    QWidget::setTabOrder(finishing, object);
    QWidget::setTabOrder(object, trade);
    QWidget::setTabOrder(trade, help);
    QWidget::setTabOrder(help, valeur_attr);
    QWidget::setTabOrder(valeur_attr, bt_favoris);
    QWidget::setTabOrder(bt_favoris, bt_verif);
    QWidget::setTabOrder(bt_verif, bt_formule_couleur);
    QWidget::setTabOrder(bt_formule_couleur, ok);
    QWidget::setTabOrder(ok, quit);
    // Comes last because it dereferences widgets from the whole form.
    retranslateUi(window);
}

// Supplies a static tr with the translation context "Formula", since Ui_Formula is no QObject and
// has no tr of its own.
struct FormulaTr {
    Q_DECLARE_TR_FUNCTIONS(Formula)
};

// Can be called again after a language switch, but not before setupUi. The French source texts
// appear when no translation is loaded.
void Ui_Formula::retranslateUi(QWidget* window)
{
    window->setWindowTitle(FormulaTr::tr("Créer votre formule"));
    attribute_add->setToolTip(FormulaTr::tr("Ajouter attribut"));
    function->setToolTip(FormulaTr::tr("Fonctions"));
    operator_bt->setToolTip(FormulaTr::tr("Fonctions"));
    finishing->setToolTip(FormulaTr::tr("Second-Œuvre"));
    object->setToolTip(FormulaTr::tr("Objet"));
    trade->setToolTip(FormulaTr::tr("Métier"));
    help->setToolTip(FormulaTr::tr("Afficher Aide"));
    titre_favoris->setText(FormulaTr::tr("Ajouter"));
    titre_selection->setText(FormulaTr::tr("Aide"));
    bt_formule_couleur->setToolTip(FormulaTr::tr("Coloriser les couples de parenthèses"));
    ok->setText(FormulaTr::tr("Valider"));
    quit->setText(FormulaTr::tr("Quitter"));
    // Set after the texts: a new text replaces a button's shortcut.
    help->setShortcut(QKeySequence(Qt::Key_F1));
    ok->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    quit->setShortcut(QKeySequence(Qt::Key_Escape));
}
