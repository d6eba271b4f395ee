/*
 * Builds and drives one family's page of favourite formulas over the manager's shared model. A
 * filter proxy narrows that model to the family; selecting a row loads it into the detail fields,
 * and edits in those fields go back through the proxy, while adding goes through the manager and
 * removing acts on the shared model. The widgets are made late by ensure_form: until then ui is
 * null and m_first_title remembers which row to select. Code that fills a field from the model
 * blocks its signals, so that loading a row is not taken for an edit. Changes set
 * modification_en_cours.
 */
#include "formula/formula_favorite_tab.h"

#include "foundation/widgets/formatting.h"
#include "catalog/widgets/catalog_manage.h"
#include "formula/bouton_verif.h"
#include "formula/formula.h"
#include "formula/formula_editor_rules.h"
#include "formula/formula_favorite.h"
#include "formula/text_formule.h"
#include "formula/widget_autocompletion.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_format.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Gives the code below a tr() whose context is the string "FormulaFavoriteTab", the same one the
// form passes to QCoreApplication::translate, so the messages and the widget texts are looked up
// under one context.
struct FormulaFavoriteTabTr {
    Q_DECLARE_TR_FUNCTIONS(FormulaFavoriteTab)
};

// Lookups made with the default column 0 of recherche_current_qmodelindex read the cell as the
// title, so they count on this column being 0.
constexpr int col_titre = FormulaFavorite::col_favoris_formule_titre;
constexpr int col_formule = FormulaFavorite::col_favoris_formule_formule;
constexpr int col_famille = FormulaFavorite::col_favoris_formule_famille;

const QString group_style = QStringLiteral("QGroupBox{border: 1px solid #8f8f91; border-radius: 5px;}");
const QString header_style = QStringLiteral(
    "QLabel{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7);}");
// Border and left padding add up to 6px here (1 + 5) and in the refused style (2 + 4), so the text
// doesn't move sideways when the verdict changes while typing. The right border is left out
// because the button beside the field continues the frame.
const QString title_valid_style = QStringLiteral(
    "QLineEdit{border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; padding-left: 5px;}");
const QString title_refused_style = QStringLiteral(
    "QLineEdit{border: 2px solid orange; border-top-left-radius: 5px; border-bottom-left-radius: 5px;"
    " padding-left: 4px;}");
// Paired with the invalid style so that the text keeps its place when the look changes: left 1 + 5
// = 2 + 4, right 0 + 5 = 2 + 3, top and bottom 1 + 1 = 2 + 0. Change a border or a padding in both
// styles together.
const QString field_valid_style = QStringLiteral(
    "QPlainTextEdit{border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; padding-left: 5px; padding-right: 5px; padding-top: 1px;"
    " padding-bottom: 1px; background-color: white;}");
const QString field_invalid_style = QStringLiteral(
    "QPlainTextEdit{border: 2px solid orange; border-top-left-radius: 5px; border-bottom-left-radius: 5px;"
    " padding-left: 4px; padding-right: 3px; padding-top: 0px; padding-bottom: 0px; background-color: white;}");
// No left border: these buttons sit against the right edge of a field that has no right border
// when valid, and the two read as one box.
const QString side_button_style = QStringLiteral(
    "QPushButton{border: 1px solid #8f8f91; border-left: none; background-color: white;}"
    "QPushButton:hover{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton:pressed{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}");

// The label belongs to its parent, which deletes it. The text is left empty here and set by
// retranslateUi, so that a language change can replace it.
QLabel* bold_label(QWidget* parent, const char* name, int size = 10)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(look_font_family, size);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The height of 30 matches the header label placed between the two buttons made here.
QPushButton* list_button(QWidget* parent, const char* name, const QString& icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(40, 30);
    button->setIcon(get_icon(icon));
    button->setIconSize(QSize(20, 20));
    button->setStyleSheet(button_look_style);
    return button;
}

// Makes a button that prolongs an input field. The 40x30 size suits the column beside the formula;
// the title row sets its two buttons to 30x30 afterwards.
QPushButton* side_button(QWidget* parent, const char* name, const QString& icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(40, 30);
    button->setFlat(true);
    button->setIcon(get_icon(icon));
    button->setIconSize(QSize(18, 18));
    button->setStyleSheet(side_button_style);
    return button;
}

}  // namespace

// ---------------------------------------------------------------------------
// The family filter.

FavoriteFamilyFilter::FavoriteFamilyFilter(const QString& family, QObject* parent)
    : QSortFilterProxyModel(parent), m_family(family)
{
    setFilterKeyColumn(col_famille);
}

void FavoriteFamilyFilter::set_family(const QString& family)
{
    m_family = family;
    // Nothing changed in the source model, so the proxy has to be told to test its rows again;
    // without this the page would keep listing the rows of the former family.
    invalidateFilter();
}

bool FavoriteFamilyFilter::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    // Reads the family cell whatever column the view shows. With the proxy's default dynamic
    // filtering the test runs again when a row's data change, so writing another family into the
    // cell takes the row off this page at once. changement_famille depends on that.
    const QModelIndex cell = sourceModel()->index(source_row, col_famille, source_parent);
    return cell.data().toString() == m_family;
}

// ---------------------------------------------------------------------------
// The form.

void Ui_FormulaFavoriteTab::setupUi(QWidget* FormulaFavoriteTab)
{
    // The style sheet below selects on this object name, so the white background applies to the
    // page itself and not to its children.
    FormulaFavoriteTab->setObjectName(QStringLiteral("FormulaFavoriteTab"));
    FormulaFavoriteTab->resize(859, 456);
    FormulaFavoriteTab->setFont(QFont(look_font_family, 9));
    FormulaFavoriteTab->setStyleSheet(QStringLiteral("QWidget#FormulaFavoriteTab{background-color: white;}"));

    layout = new QHBoxLayout(FormulaFavoriteTab);
    layout->setContentsMargins(15, 15, 15, 0);
    layout->setSpacing(15);

    group_formula = new QGroupBox(FormulaFavoriteTab);
    group_formula->setObjectName(QStringLiteral("group_formula"));
    // The list keeps between 220 and 240 pixels, and extra window width goes to the details group,
    // which is added with stretch 1. At 220, the two 40-pixel buttons leave 140 for the header
    // label.
    group_formula->setMaximumWidth(240);
    group_formula->setStyleSheet(group_style);
    auto* list_layout = new QGridLayout(group_formula);
    list_layout->setContentsMargins(0, 0, 0, 0);
    list_layout->setSpacing(0);
    bt_ajouter = list_button(group_formula, "bt_ajouter", add_icon);
    titre_formule = bold_label(group_formula, "titre_formule");
    titre_formule->setAlignment(Qt::AlignCenter);
    titre_formule->setFixedHeight(30);
    titre_formule->setStyleSheet(header_style);
    bt_supprimer = list_button(group_formula, "bt_supprimer", delete_icon);
    liste_formule = new QTableView(group_formula);
    liste_formule->setObjectName(QStringLiteral("liste_formule"));
    liste_formule->setMinimumWidth(220);
    // Titles can't be edited in the list: they change through the titre field, where verification
    // runs before anything is stored.
    liste_formule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_formule->setAlternatingRowColors(true);
    // Single selection of whole rows is what recherche_current_qmodelindex builds on: it asks for
    // the selected rows and takes the first as the current favourite.
    liste_formule->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_formule->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_formule->horizontalHeader()->hide();
    liste_formule->verticalHeader()->hide();
    liste_formule->horizontalHeader()->setStretchLastSection(true);
    // Cuts long titles at the start, so that the end stays readable.
    liste_formule->setTextElideMode(Qt::ElideLeft);
    liste_formule->setWordWrap(false);
    // Needed for the view to emit customContextMenuRequested, which opens the page's own menu.
    liste_formule->setContextMenuPolicy(Qt::CustomContextMenu);
    list_layout->addWidget(bt_ajouter, 0, 0);
    list_layout->addWidget(titre_formule, 0, 1);
    list_layout->addWidget(bt_supprimer, 0, 2);
    list_layout->addWidget(liste_formule, 1, 0, 1, 3);
    layout->addWidget(group_formula);

    group_infos = new QGroupBox(FormulaFavoriteTab);
    group_infos->setObjectName(QStringLiteral("group_infos"));
    group_infos->setStyleSheet(group_style);
    auto* infos_layout = new QGridLayout(group_infos);
    infos_layout->setContentsMargins(0, 0, 15, 10);
    infos_layout->setHorizontalSpacing(10);
    infos_layout->setVerticalSpacing(10);
    titre_infos = bold_label(group_infos, "titre_infos");
    titre_infos->setFixedHeight(30);
    titre_infos->setAlignment(Qt::AlignCenter);
    titre_infos->setStyleSheet(header_style);
    infos_layout->addWidget(titre_infos, 0, 0, 1, 3);

    titre_titre = bold_label(group_infos, "titre_titre");
    titre_titre->setMinimumWidth(100);
    titre_titre->setContentsMargins(15, 0, 0, 0);
    auto* title_row = new QHBoxLayout();
    title_row->setSpacing(0);
    titre = new QLineEdit(group_infos);
    titre->setObjectName(QStringLiteral("titre"));
    titre->setFixedHeight(30);
    format_bt = side_button(group_infos, "format_bt", QStringLiteral(":/Images/format.png"));
    format_bt->setFixedSize(30, 30);
    format_bt->setIconSize(QSize(16, 16));
    bt_verif_titre = side_button(group_infos, "bt_verif_titre", valid_icon);
    bt_verif_titre->setFixedSize(30, 30);
    bt_verif_titre->setIconSize(QSize(20, 20));
    title_row->addWidget(titre);
    title_row->addWidget(format_bt);
    title_row->addWidget(bt_verif_titre);
    title_row->addSpacing(15);
    infos_layout->addWidget(titre_titre, 1, 0);
    infos_layout->addLayout(title_row, 1, 1, 1, 2);

    famille_titre = bold_label(group_infos, "famille_titre");
    famille_titre->setContentsMargins(15, 0, 0, 0);
    combo_famille = new QComboBox(group_infos);
    combo_famille->setObjectName(QStringLiteral("combo_famille"));
    combo_famille->setFixedHeight(30);
    // Strong focus leaves out focus by wheel. With wheel focus, scrolling over the combo could
    // focus it first and so get past the test in eventFilter that keeps the wheel from changing a
    // family.
    combo_famille->setFocusPolicy(Qt::StrongFocus);
    combo_famille->setStyleSheet(QStringLiteral(
        "QComboBox{border: 1px solid #8f8f91; border-radius: 5px; padding-left: 5px;}"
        "QComboBox::drop-down{border: none;}"
        "QComboBox::down-arrow{image: url(:/Images/spin_down.svg); width: 12px; height: 12px;}"));
    infos_layout->addWidget(famille_titre, 2, 0);
    infos_layout->addWidget(combo_famille, 2, 1, 1, 2);

    formule_titre = bold_label(group_infos, "formule_titre");
    formule_titre->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    formule_titre->setContentsMargins(15, 5, 0, 0);
    valeur_attr = new TextFormule(group_infos);
    valeur_attr->setObjectName(QStringLiteral("valeur_attr"));
    valeur_attr->setFont(QFont(look_font_family, 10));
    // Tab leaves the field instead of inserting a tab character into the formula.
    valeur_attr->setTabChangesFocus(true);
    // As high as the three 30-pixel buttons stacked beside it.
    valeur_attr->setFixedHeight(90);
    auto* buttons = new QVBoxLayout();
    buttons->setSpacing(0);
    bt_editeur = side_button(group_infos, "bt_editeur", formula_icon);
    // BoutonVerif is a class of its own, so side_button can't create it; the size, flatness and
    // style are repeated here to match its neighbours.
    bt_verif = new BoutonVerif(group_infos);
    bt_verif->setObjectName(QStringLiteral("bt_verif"));
    bt_verif->setFixedSize(40, 30);
    bt_verif->setFlat(true);
    bt_verif->setStyleSheet(side_button_style);
    bt_formule_couleur = side_button(group_infos, "bt_formule_couleur", QStringLiteral(":/Images/brackets_color.png"));
    nb_char_2 = new QLabel(group_infos);
    nb_char_2->setObjectName(QStringLiteral("nb_char_2"));
    nb_char_2->setFont(QFont(look_font_family, 8));
    buttons->addWidget(bt_editeur);
    buttons->addWidget(bt_verif);
    buttons->addWidget(bt_formule_couleur);
    auto* formula_row = new QHBoxLayout();
    formula_row->setSpacing(0);
    formula_row->addWidget(valeur_attr);
    formula_row->addLayout(buttons);
    infos_layout->addWidget(formule_titre, 3, 0);
    infos_layout->addLayout(formula_row, 3, 1, 1, 2);

    nb_char = new QLabel(group_infos);
    nb_char->setObjectName(QStringLiteral("nb_char"));
    nb_char->setMinimumHeight(24);
    nb_char->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    nb_char->setContentsMargins(15, 0, 0, 0);
    formule_convertie = new QTextBrowser(group_infos);
    formule_convertie->setObjectName(QStringLiteral("formule_convertie"));
    formule_convertie->setReadOnly(true);
    formule_convertie->setFocusPolicy(Qt::NoFocus);
    formule_convertie->setStyleSheet(QStringLiteral(
        "QTextBrowser{background-color: #ececec; color: #a0a0a0; border: 1px solid #8f8f91; border-radius: 5px;}"));
    infos_layout->addWidget(nb_char, 4, 0, Qt::AlignBottom);
    infos_layout->addWidget(formule_convertie, 4, 1, 1, 2);
    // The readable rendering takes all the spare height; the rows above keep theirs.
    infos_layout->setRowStretch(4, 1);
    layout->addWidget(group_infos, 1);

    // Creation order would put format_bt between the title and its check button. These two calls
    // make Tab go from the title to the check, then to the family.
    QWidget::setTabOrder(titre, bt_verif_titre);
    QWidget::setTabOrder(bt_verif_titre, combo_famille);
    // Comes last because it writes to widgets from every part of the form.
    retranslateUi(FormulaFavoriteTab);
}

// Sets only fixed texts, so it can run again on a language change. Texts that depend on the
// selected favourite are redone by FormulaFavoriteTab::retranslate.
void Ui_FormulaFavoriteTab::retranslateUi(QWidget*)
{
    bt_ajouter->setToolTip(QCoreApplication::translate("FormulaFavoriteTab", "Nouveau"));
    titre_formule->setText(QCoreApplication::translate("FormulaFavoriteTab", "Titre"));
    bt_supprimer->setToolTip(QCoreApplication::translate("FormulaFavoriteTab", "Supprimer"));
    // The shortcut goes through the button, so it does nothing while changement_selection has the
    // button disabled for want of a selected row.
    bt_supprimer->setShortcut(QKeySequence(QStringLiteral("Del")));
    titre_infos->setText(QCoreApplication::translate("FormulaFavoriteTab", "Informations formules sélectionnés"));
    titre_titre->setText(QCoreApplication::translate("FormulaFavoriteTab", "Titre"));
    famille_titre->setText(QCoreApplication::translate("FormulaFavoriteTab", "Famille"));
    formule_titre->setText(QCoreApplication::translate("FormulaFavoriteTab", "Formule"));
    bt_editeur->setToolTip(QCoreApplication::translate("FormulaFavoriteTab", "Ouvrir l'éditeur de formules"));
    bt_formule_couleur->setToolTip(
        QCoreApplication::translate("FormulaFavoriteTab", "Coloriser les couples de parenthèses"));
}

// ---------------------------------------------------------------------------
// The page.

FormulaFavoriteTab::FormulaFavoriteTab(TectoraDatas* tectora_datas, CatalogDatas* catalog_datas, Formula* editor,
                                       FormulaFavorite* manager, const QString& family, const QString& icon)
    : widget_onglet(manager), tectora(tectora_datas), catalog(catalog_datas), formula_editor(editor)
{
    // Only the name, the icon and the filter are set up here. The filter is enough for title
    // lookups and row queries, so the manager can question a page whose widgets don't exist yet.
    // The manager must not be null, since its model is read at once.
    nom_onglet = family;
    icone_onglet = icon;
    filtre_famille = new FavoriteFamilyFilter(family, this);
    filtre_famille->setSourceModel(manager->formulas_fav_model);
}

FormulaFavoriteTab::~FormulaFavoriteTab()
{
    // A page that was never built has no ui, hence the first test. Deleting ui frees only the
    // structure of pointers: the widgets are children of the page and go with it.
    if (ui && ui->valeur_attr->autocompletion)
        ui->valeur_attr->autocompletion->hide();
    delete ui;
}

void FormulaFavoriteTab::setVisible(bool visible)
{
    // Built before it shows, so its widgets show with it.
    if (visible)
        ensure_form();
    QWidget::setVisible(visible);
}

void FormulaFavoriteTab::ensure_form()
{
    // Builds once; later calls return here, so any slot may start by calling it.
    if (ui)
        return;
    // Building only shows what the model already holds, so the modified mark is saved here and put
    // back at the end.
    const bool modified = modification_en_cours;
    const QString first_title = m_first_title;
    // The member is set before any signal is connected. Slots that run during the build, such as
    // changement_selection, call ensure_form again and must find ui non-null, or the build would
    // start over inside itself.
    ui = new Ui_FormulaFavoriteTab;
    ui->setupUi(this);
    formatting = new Formatting(this);
    connect(formatting, &Formatting::save_modif_formatage, this, &FormulaFavoriteTab::options_retour_datas);
    connect(ui->format_bt, &QPushButton::clicked, this, &FormulaFavoriteTab::options_afficher);

    // The model must come before the next steps: setModel creates the selection model connected
    // below, and columns can be hidden only once the view has them.
    ui->liste_formule->setModel(filtre_famille);
    gestion_header();
    get_look_tableview(ui->liste_formule);
    connect(ui->liste_formule->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormulaFavoriteTab::changement_selection);
    // Selecting already runs changement_selection, while the family combo is still empty. The call
    // at the end of the build completes what this first pass can't show.
    if (filtre_famille->rowCount() > 0)
        ui->liste_formule->setCurrentIndex(filtre_famille->index(0, col_titre));
    connect(ui->liste_formule, &QWidget::customContextMenuRequested, this,
            &FormulaFavoriteTab::liste_formule_menu_afficher);

    connect(ui->titre, &QLineEdit::textChanged, this, [this]() { verification(); });
    connect(ui->titre, &QLineEdit::editingFinished, this, &FormulaFavoriteTab::texte_finish);
    connect(ui->bt_verif_titre, &QPushButton::clicked, this, &FormulaFavoriteTab::titre_message);

    // Filled before its signal is connected, so that filling it can't be taken for a move to
    // another family.
    combo_families_load();
    connect(ui->combo_famille, &QComboBox::currentTextChanged, this, &FormulaFavoriteTab::changement_famille);
    ui->combo_famille->installEventFilter(this);

    ui->valeur_attr->chargement(tectora);
    // Without a catalog controller there is nothing to switch the bracket colours or announce a
    // new text size, so the colour button is turned off.
    if (catalog) {
        connect(ui->bt_formule_couleur, &QPushButton::clicked, catalog, &CatalogDatas::change_highlighter);
        connect_formula_field(ui->valeur_attr, catalog);
        connect(catalog, &CatalogDatas::formula_size_change_signal, this,
                &FormulaFavoriteTab::translate_formula_change_size);
    } else {
        ui->bt_formule_couleur->setEnabled(false);
    }
    connect(ui->valeur_attr, &QPlainTextEdit::textChanged, this, &FormulaFavoriteTab::changement_formule);

    // Without an editor nothing is connected, and changement_selection keeps the button disabled.
    if (formula_editor) {
        connect(ui->bt_editeur, &QPushButton::clicked, this, &FormulaFavoriteTab::ouvrir_createur_formule);
        connect(formula_editor, &Formula::modif_formule, this, &FormulaFavoriteTab::retour_widget_formule);
        connect(formula_editor, &Formula::close_event, this, &FormulaFavoriteTab::fermeture_formule);
    }
    connect(ui->bt_ajouter, &QPushButton::clicked, this, &FormulaFavoriteTab::ajouter_formule);
    connect(ui->bt_supprimer, &QPushButton::clicked, this, &FormulaFavoriteTab::supprimer_formule);

    // A title asked for before the build replaces the first row chosen above. If it has left the
    // family since, formula_select finds nothing and the first row stays.
    if (!first_title.isEmpty())
        formula_select(first_title);
    // Run even if the selection didn't change. An empty family emits no selection signal, so its
    // detail fields would stay enabled, and an already selected row still needs its family shown
    // in the combo filled since.
    changement_selection();
    modification_en_cours = modified;
}

void FormulaFavoriteTab::titre_focus()
{
    ensure_form();
    ui->titre->setFocus();
}

void FormulaFavoriteTab::retranslate()
{
    // A page not built yet takes its texts in the new language when it is built.
    if (!ui)
        return;
    ui->retranslateUi(this);
    // The verdicts, the rendering and the count of the formula shown are the page's own texts.
    if (recherche_current_qmodelindex().isValid()) {
        verification();
        actualisation_formule();
    }
}

QModelIndex FormulaFavoriteTab::title_index(const QString& title) const
{
    // Walks the filtered rows in order, so duplicates give the first one. An empty title ends the
    // loop before its first step, even if a row has an empty title.
    for (int row = 0; !title.isEmpty() && row < filtre_famille->rowCount(); ++row) {
        const QModelIndex index = filtre_famille->index(row, col_titre);
        if (index.data().toString() == title)
            return index;
    }
    return QModelIndex();
}

QModelIndex FormulaFavoriteTab::recherche_current_qmodelindex(int column, bool mapping) const
{
    QModelIndex row;
    if (ui) {
        // Once the page is built, the view's selection is the only source; m_first_title is no
        // longer read here.
        const QModelIndexList rows = ui->liste_formule->selectionModel()->selectedRows(col_titre);
        if (!rows.isEmpty())
            row = rows.first();
    } else {
        // Not built yet: the row it will select when it is.
        row = title_index(m_first_title);
        if (!row.isValid() && filtre_famille->rowCount() > 0)
            row = filtre_famille->index(0, col_titre);
    }
    if (!row.isValid())
        return QModelIndex();
    // Keeps the row and changes the column. Without mapping the index belongs to the filter, with
    // it to the shared model. The two row numbers differ: row 1 of this family may be row 7 of the
    // whole model, so they must not be mixed.
    const QModelIndex index = filtre_famille->index(row.row(), column);
    return mapping ? filtre_famille->mapToSource(index) : index;
}

void FormulaFavoriteTab::gestion_header()
{
    if (!ui)
        return;
    // Only the title stays visible. The hidden columns are still in the filter model, where the
    // details read them.
    ui->liste_formule->setColumnHidden(col_formule, true);
    ui->liste_formule->setColumnHidden(col_famille, true);
}

void FormulaFavoriteTab::formula_select(const QString& title)
{
    // The search covers this family only, so a favourite must already be in the shared model under
    // this family before it can be selected.
    const QModelIndex index = title_index(title);
    if (!index.isValid())
        return;
    if (ui)
        ui->liste_formule->setCurrentIndex(index);
    else
        m_first_title = title;
}

QModelIndex FormulaFavoriteTab::recherche_formule_titre(const QString& title, bool select)
{
    // Falls back on the first row, so the result is invalid only when the family has no favourite.
    // With select false it looks up without touching the selection.
    QModelIndex found = title_index(title);
    if (!found.isValid() && filtre_famille->rowCount() > 0)
        found = filtre_famille->index(0, col_titre);
    if (select && found.isValid()) {
        if (ui)
            ui->liste_formule->setCurrentIndex(found);
        else
            m_first_title = found.data().toString();
    }
    return found;
}

QString FormulaFavoriteTab::current_formula_find() const
{
    const QModelIndex index = recherche_current_qmodelindex();
    return index.isValid() ? index.data().toString() : QString();
}

void FormulaFavoriteTab::onglet_renamed(const QString& family, const QString& formula)
{
    // The filter changes first because the lookup sees only rows that pass it. The rows must
    // already carry the new family in the shared model, or the list comes out empty.
    filtre_famille->set_family(family);
    recherche_formule_titre(formula);
}

void FormulaFavoriteTab::combo_families_load(const QString& old_title, const QString& new_title)
{
    if (!ui)
        return;  // filled from the family list when built
    // Clearing and refilling change the current text. Unblocked, each change would reach
    // changement_famille and could move the selected favourite to another family.
    const QSignalBlocker blocker(ui->combo_famille);
    // The shown family is read before the list is cleared. For example, a combo showing "Murs"
    // when "Murs" becomes "Parois" comes back on "Parois"; one showing "Toits" stays on "Toits".
    // An empty combo, as on the first fill, takes the page's own family.
    QString shown = ui->combo_famille->currentText();
    if (shown.isEmpty())
        shown = nom_onglet;
    if (!old_title.isEmpty() && shown == old_title)
        shown = new_title;
    ui->combo_famille->clear();
    ui->combo_famille->addItems(widget_onglet->tabs_list);
    ui->combo_famille->setCurrentIndex(ui->combo_famille->findText(shown));
}

void FormulaFavoriteTab::commit_pending_title()
{
    if (!ui)
        return;
    // Lets texte_finish decide: a valid title is stored, a refused one gives way to the stored
    // title. Nothing happens when the field and the row agree.
    const QModelIndex index = recherche_current_qmodelindex();
    if (index.isValid() && ui->titre->text() != index.data().toString())
        texte_finish();
}

// ---------------------------------------------------------------------------
// Details.

void FormulaFavoriteTab::changement_selection()
{
    // Loads the selected row into the detail fields, or empties and disables them when there is
    // none. It only reads the model, so it can be called again at any time to bring the fields
    // back in line with the selection.
    ensure_form();
    const QModelIndex index = recherche_current_qmodelindex();
    const QList<QWidget*> details = {ui->titre, ui->combo_famille, ui->valeur_attr, ui->bt_supprimer,
                                     ui->bt_verif, ui->bt_verif_titre, ui->bt_formule_couleur, ui->bt_editeur};
    if (!index.isValid()) {
        for (QWidget* widget : details)
            widget->setEnabled(false);
        {
            // Unblocked, clearing would run verification and show the refusal for an empty title
            // although no favourite is selected.
            const QSignalBlocker title_blocker(ui->titre);
            ui->titre->clear();
        }
        {
            const QSignalBlocker field_blocker(ui->valeur_attr);
            ui->valeur_attr->clear();
        }
        ui->formule_convertie->clear();
        ui->nb_char->clear();
        return;
    }
    for (QWidget* widget : details)
        widget->setEnabled(true);
    // The loop above enabled everything; these two stay off when the object they need is absent.
    ui->bt_formule_couleur->setEnabled(catalog != nullptr);
    ui->bt_editeur->setEnabled(formula_editor != nullptr);
    const QString title = index.data().toString();
    const QString family = filtre_famille->index(index.row(), col_famille).data().toString();
    const QString formula = filtre_famille->index(index.row(), col_formule).data().toString();
    {
        const QSignalBlocker blocker(ui->titre);
        ui->titre->setText(title);
    }
    // The signal was blocked, so the check is run by hand. It needs the new row already selected,
    // to recognise the title as that row's own.
    verification();
    if (ui->combo_famille->currentText() != family) {
        // If the family isn't in the combo, findText gives -1 and the text becomes empty;
        // unblocked, that would reach changement_famille and write an empty family into the row.
        const QSignalBlocker blocker(ui->combo_famille);
        ui->combo_famille->setCurrentIndex(ui->combo_famille->findText(family));
    }
    {
        const QSignalBlocker blocker(ui->valeur_attr);
        ui->valeur_attr->setPlainText(formula);
    }
    // Stands in for changement_formule, which the blocker kept from running: the look, rendering
    // and count are refreshed and nothing is written to the model.
    actualisation_formule();
}

void FormulaFavoriteTab::actualisation_formule()
{
    ensure_form();
    const QString text = ui->valeur_attr->toPlainText();
    // The check comes first because the next line reads its result from isvalid. Without host data
    // no check runs, so isvalid keeps its last value and the rendering is empty.
    if (tectora)
        ui->bt_verif->verification(text, *tectora);
    ui->valeur_attr->setStyleSheet(ui->bt_verif->isvalid ? field_valid_style : field_invalid_style);
    ui->formule_convertie->setHtml(tectora ? tectora->traduction_formule_tectora(text, false) : QString());
    // Applied again after the new HTML, so the rendering follows the size of the formula field.
    translate_formula_change_size(ui->valeur_attr->currentsize);
    ui->nb_char->setText(formula_count_text(int(text.size()), "FormulaFavoriteTab"));
}

void FormulaFavoriteTab::translate_formula_change_size(int size)
{
    // The catalog's signal can also lead here, so the page isn't built just for a font size.
    if (!ui)
        return;
    QFont rendering = ui->formule_convertie->font();
    // A size outside the limits is brought to the nearest one. The font goes to the widget and to
    // its document, whose default font is the one the HTML is laid out with.
    rendering.setPointSize(qBound(formula_min_size, size, formula_max_size));
    ui->formule_convertie->setFont(rendering);
    ui->formule_convertie->document()->setDefaultFont(rendering);
}

// An empty refusal means the title is accepted. The reason ends up in the button's tooltip, which
// titre_message later reads back as the current verdict.
void FormulaFavoriteTab::set_title_look(const QString& refusal)
{
    ensure_form();
    ui->titre->setStyleSheet(refusal.isEmpty() ? title_valid_style : title_refused_style);
    ui->bt_verif_titre->setIcon(get_icon(refusal.isEmpty() ? valid_icon : error_icon));
    ui->bt_verif_titre->setToolTip(refusal.isEmpty() ? BoutonVerif::valid_tooltip() : refusal);
}

bool FormulaFavoriteTab::verification()
{
    ensure_form();
    const QString text = ui->titre->text();
    QString refusal;
    if (text.isEmpty()) {
        refusal = FormulaFavoriteTabTr::tr("Impossible de laisser ce titre sans texte.");
    } else {
        const QModelIndex current = recherche_current_qmodelindex();
        // The selected favourite's own title is bound to be in use, by itself, so it is exempt.
        // With "A" selected, typing "A" is accepted, while typing "B" is refused if another
        // favourite has it.
        const bool own = current.isValid() && current.data().toString() == text;
        if (!own && widget_onglet->formula_title_used(text))
            refusal = FormulaFavoriteTabTr::tr("Ce titre est déjà utilisé.");
    }
    set_title_look(refusal);
    return refusal.isEmpty();
}

void FormulaFavoriteTab::texte_finish()
{
    ensure_form();
    const QModelIndex index = recherche_current_qmodelindex();
    if (!index.isValid())
        return;
    const QString text = ui->titre->text();
    // editingFinished also comes when the field is merely left, so an unchanged title must stop
    // here without marking the page modified.
    if (text == index.data().toString())
        return;
    if (verification()) {
        // Goes through the filter to the shared model. The family cell is untouched, so the row
        // stays on this page and stays selected.
        filtre_famille->setData(index, text);
    } else {
        // Puts the stored title back without a new check; the look is then reset by hand, since
        // the stored title is the row's own.
        const QSignalBlocker blocker(ui->titre);
        ui->titre->setText(index.data().toString());
        set_title_look(QString());
    }
    modification_en_cours = true;
}

void FormulaFavoriteTab::titre_message()
{
    ensure_form();
    MessageOptions options;
    // The tooltip serves as the stored verdict: the valid text means accepted, anything else is
    // the reason for refusal and is shown as it stands.
    if (ui->bt_verif_titre->toolTip() == BoutonVerif::valid_tooltip()) {
        options.icone_valide = true;
        afficher_message(application_title, FormulaFavoriteTabTr::tr("Ce titre est correct, pas de soucis!"), options);
        return;
    }
    options.icone_critique = true;
    afficher_message(application_title, ui->bt_verif_titre->toolTip(), options);
}

void FormulaFavoriteTab::options_afficher()
{
    ensure_form();
    // The result comes back through save_modif_formatage, which is connected to
    // options_retour_datas.
    formatting->formatting_show(ui->format_bt, QString(), ui->titre->text(), false, false);
}

void FormulaFavoriteTab::options_retour_datas(const QString& text)
{
    ensure_form();
    // Setting the text doesn't emit editingFinished, so the formatted title is checked but not
    // stored yet. It is stored when the field is left or when commit_pending_title runs.
    ui->titre->setText(text);
    verification();
}

void FormulaFavoriteTab::changement_formule()
{
    ensure_form();
    // While the page isn't visible, a change in the field is neither rendered nor stored.
    if (!isVisible())
        return;
    actualisation_formule();
    const QModelIndex index = recherche_current_qmodelindex(col_formule);
    const QString text = ui->valeur_attr->toPlainText();
    // Writes only a real difference, so that a text change which leaves the formula as stored
    // doesn't mark the page modified.
    if (index.isValid() && index.data().toString() != text) {
        filtre_famille->setData(index, text);
        modification_en_cours = true;
    }
}

void FormulaFavoriteTab::select_near(int row)
{
    // Called after a row has left the list, with the place it had. Of three rows, removing row 0
    // selects the new row 0, the former second; removing row 2 leaves two rows, and qBound(0, 2,
    // 1) gives 1, the row before.
    ensure_form();
    const int count = filtre_famille->rowCount();
    if (count == 0) {
        ui->liste_formule->selectionModel()->clear();
        changement_selection();
        return;
    }
    ui->liste_formule->setCurrentIndex(filtre_famille->index(qBound(0, row, count - 1), col_titre));
    // Called directly because the view may already have moved to that row when the other one went,
    // in which case selecting it again emits no signal.
    changement_selection();
}

void FormulaFavoriteTab::changement_famille(const QString& family)
{
    ensure_form();
    if (!isVisible())
        return;
    const QModelIndex index = recherche_current_qmodelindex(col_famille);
    if (!index.isValid() || index.data().toString() == family)
        return;
    // The title and row are read before the write: once the family cell changes, the row leaves
    // the filter and the index no longer leads to this favourite.
    const QString title = recherche_current_qmodelindex().data().toString();
    const int row = index.row();
    filtre_famille->setData(index, family);
    // The details move on to a neighbour that still belongs to this page, which also sets the
    // combo back to this family.
    select_near(row);
    modification_en_cours = true;
    // A family missing from the list has no position, so nothing is announced. The signal comes
    // last, when this page is already consistent.
    const int position = widget_onglet->tabs_list.indexOf(family);
    if (position >= 0)
        Q_EMIT famille_change(position, title);
}

void FormulaFavoriteTab::ajouter_formule()
{
    // The manager creates the row and returns its title, by which it is then selected. On a page
    // not built yet, formula_select only remembers that title for the build.
    const QString title = widget_onglet->favoris_fav_model_add(nom_onglet);
    formula_select(title);
    modification_en_cours = true;
}

void FormulaFavoriteTab::supprimer_formule()
{
    ensure_form();
    const QModelIndex index = recherche_current_qmodelindex(col_titre, true);
    if (!index.isValid())
        return;
    MessageOptions options;
    options.type_bouton = MessageButton::Ok | MessageButton::Cancel;
    options.defaut_bouton = MessageButton::Ok;
    options.icone_question = true;
    if (afficher_message(application_title, FormulaFavoriteTabTr::tr("Voulez-vous supprimer ce favoris formule?"), options)
        != MessageButton::Ok)
        return;
    // The question may have let the model change: look the row up again.
    const QModelIndex current = recherche_current_qmodelindex(col_titre, true);
    if (!current.isValid())
        return;
    // Two row numbers are needed: the place in the filtered list, kept for select_near, and the
    // row of the shared model, which is the one to remove. The place must be read before the
    // removal.
    const int row = recherche_current_qmodelindex().row();
    widget_onglet->formulas_fav_model->removeRow(current.row());
    select_near(row);
    modification_en_cours = true;
}

void FormulaFavoriteTab::dupliquer_formule()
{
    const QModelIndex index = recherche_current_qmodelindex();
    if (!index.isValid())
        return;
    const QVariant title = index.data();
    const QVariant family = filtre_famille->index(index.row(), col_famille).data();
    const QVariant formula = filtre_famille->index(index.row(), col_formule).data();
    // Copies only a favourite whose three cells really hold strings; an unset or differently typed
    // cell stops the duplication.
    if (title.type() != QVariant::String || family.type() != QVariant::String || formula.type() != QVariant::String)
        return;
    // The new title is chosen against the titles the manager lists, not just those of this page.
    // The copy is then selected by that title, which works because it stays in the same family.
    const QString copy = find_new_title(title.toString(), widget_onglet->formulas_lister_titre());
    widget_onglet->favoris_fav_model_add(family.toString(), copy, formula.toString());
    formula_select(copy);
    modification_en_cours = true;
}

MyContextMenu* FormulaFavoriteTab::liste_formule_menu_creation()
{
    ensure_form();
    // The menu is handed to the caller, who has to dispose of it. Its actions capture this page,
    // so it must not outlive the page.
    auto* menu = new MyContextMenu(QString(), QIcon(), false);
    menu->add_title(ui->titre_formule->text());
    menu->add_action(get_icon(add_icon), FormulaFavoriteTabTr::tr("Nouveau"), [this]() { ajouter_formule(); });
    if (recherche_current_qmodelindex().isValid() && filtre_famille->rowCount() > 1) {
        menu->add_action(get_icon(delete_icon), FormulaFavoriteTabTr::tr("Supprimer"), [this]() { supprimer_formule(); });
        menu->add_action(get_icon(paste_icon), FormulaFavoriteTabTr::tr("Dupliquer"), [this]() { dupliquer_formule(); });
    }
    return menu;
}

void FormulaFavoriteTab::liste_formule_menu_afficher(const QPoint& position)
{
    MyContextMenu* menu = liste_formule_menu_creation();
    // The position is relative to the viewport, not to the whole view, so the viewport does the
    // mapping. exec returns once the menu is closed, and deleteLater then frees it from the event
    // loop.
    menu->exec(ui->liste_formule->viewport()->mapToGlobal(position));
    menu->deleteLater();
}

// ---------------------------------------------------------------------------
// The formula editor.

void FormulaFavoriteTab::ouvrir_createur_formule()
{
    ensure_form();
    if (!formula_editor || !recherche_current_qmodelindex().isValid())
        return;
    // Hands over the formula field itself; the editor's answer names the same field, which lets
    // retour_widget_formule recognise it.
    formula_editor->show_formula(ui->valeur_attr, this, QString(), false);
}

void FormulaFavoriteTab::retour_widget_formule(QPlainTextEdit* field, const QString& text, int position)
{
    // The editor may be connected to several pages, and its signal reaches each of them; only the
    // page that owns the field takes the text.
    if (!ui || field != ui->valeur_attr)
        return;
    // Signals are left on here on purpose: the text change runs changement_formule, which renders
    // the formula and stores it in the model.
    ui->valeur_attr->setPlainText(text);
    ui->valeur_attr->setFocus();
    QTextCursor cursor = ui->valeur_attr->textCursor();
    // Replacing the text resets the cursor, so it is placed again. The position is held between 0
    // and the text length because QTextCursor refuses one beyond the end.
    cursor.setPosition(qBound(0, position, int(ui->valeur_attr->toPlainText().size())));
    ui->valeur_attr->setTextCursor(cursor);
}

void FormulaFavoriteTab::fermeture_formule()
{
    // The completion list must not stay on screen once the editor has closed.
    if (ui && ui->valeur_attr->autocompletion)
        ui->valeur_attr->autocompletion->hide();
}

// ---------------------------------------------------------------------------
// Events.

void FormulaFavoriteTab::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QStyleOption option;
    // A QWidget subclass doesn't draw a style sheet background by itself. Painting PE_Widget
    // through the style makes the white background set in setupUi appear.
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

bool FormulaFavoriteTab::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel over an unfocused combo scrolls the page, never changes a family.
    if (ui && watched == ui->combo_famille && event->type() == QEvent::Wheel && !ui->combo_famille->hasFocus()) {
        // Returning true keeps the event from the combo, and ignoring it lets it go on to the
        // parent widget, which can then scroll.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
