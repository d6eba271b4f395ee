/*
 * Shows and edits the attribute numbers of one model in a sortable two-column table, with buttons,
 * a context menu and file drops to change them. Numbers given at construction, picked, pasted or
 * read from a favourites file pass through charger_model, which normalises them and has
 * creation_line build the rows. The rows live in tab_attributes_model and the view sees them
 * through a sorting proxy, so creation_liste_model can read them back whatever the sort on screen.
 * The picker and the clipboard come from outside the page and are shared. After a change of rows,
 * selection or clipboard, gestion_bouton must run, because the context menu offers its entries
 * from the button states.
 */
#include "attribute_sets/models_tab.h"

#include "attribute_sets/attributes_widget.h"
#include "attribute_sets/favorites_drop.h"
#include "attribute_sets/models.h"
#include "attribute_sets/models_config.h"
#include "attribute_sets/picker_favorites.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_backup.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/tools_files.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "host/tectora_paths.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QTableView>
#include <QUrl>

namespace {

// Gives the free functions here a tr() in the context "ModelTab", the same one retranslateUi names
// by hand, so both draw on one set of translations.
struct ModelTabTr {
    Q_DECLARE_TR_FUNCTIONS(ModelTab)
};

void log_tab(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("attribute_sets"), QStringLiteral("ModelsTab"), method, text});
}

const QString section_style = QStringLiteral(
    "QLabel{color: #4D4D4D; background-color: #BAD0E7; border: 1px solid #B2B2B2; border-top-width: 0px;}");

// The members of the layer, filling or room group of a number; empty for others.
QStringList group_members(const QString& number)
{
    // The first group holding the number wins and is returned whole, the number itself included,
    // in the group's own order.
    for (const QStringList& group :
         {attribute_val_default_layer.keys(), attribute_val_default_fill.keys(), room_attributes_list}) {
        if (group.contains(number))
            return group;
    }
    return {};
}

// The export folder comes first and is there even without a TectoraDatas; the standard, project
// and user folders follow, each left out when its path is empty.
QStringList dialog_shortcuts(const TectoraDatas* tectora)
{
    QStringList shortcuts{tqe_export_path()};
    if (tectora && tectora->tectora_paths) {
        for (const QString& folder :
             {tectora->tectora_paths->std_path, tectora->tectora_paths->prj_path, tectora->tectora_paths->usr_path}) {
            if (!folder.isEmpty())
                shortcuts.append(folder);
        }
    }
    return shortcuts;
}

// Shared by the import and the export dialog, so both work on the same file type.
FileFilters csv_filters()
{
    return {{ModelTabTr::tr("Fichier") + QStringLiteral(" CSV"), QStringList{QStringLiteral(".csv")}}};
}

}  // namespace

void Ui_ModelTab::setupUi(QWidget* ModelTab)
{
    ModelTab->setObjectName(QStringLiteral("ModelTab"));
    // The selector names the object, so the white background stays on the page and does not spread
    // to the child widgets. It has to match the object name set just above, and it shows only
    // because paintEvent draws the styled background.
    ModelTab->setStyleSheet(QStringLiteral("QWidget#ModelTab{background-color: white;}"));
    // Without this Qt sends the page no drag or drop events and the three handlers at the end are
    // never called.
    ModelTab->setAcceptDrops(true);
    layout = new QGridLayout(ModelTab);
    layout->setContentsMargins(15, 15, 15, 0);
    layout->setVerticalSpacing(15);

    actionbar = new QFrame(ModelTab);
    actionbar->setObjectName(QStringLiteral("actionbar"));
    actionbar->setFixedHeight(71);
    actionbar->setStyleSheet(QStringLiteral("QFrame#actionbar{border: 1px solid #B2B2B2;}"));
    actionbar_layout = new QGridLayout(actionbar);
    actionbar_layout->setContentsMargins(1, 1, 1, 1);
    actionbar_layout->setSpacing(0);
    // Each row ties a button member, by address, to its object name, icon and icon size. The row
    // order is the column order, and the captions below count on it: the first four buttons are
    // for editing, the last two for favourites. A button added or moved here means changing the
    // caption spans too.
    const struct {
        QPushButton** button;
        const char* name;
        const char* icon;
        int size;
    } buttons[] = {{&bt_attributs, "bt_attributs", ":/Images/attribute_add.png", 24},
                   {&bt_supprimer, "bt_supprimer", ":/Images/delete.svg", 24},
                   {&copy_bt, "copy_bt", ":/Images/copy.svg", 24},
                   {&paste_bt, "paste_bt", ":/Images/paste.svg", 24},
                   {&bt_importer, "bt_importer", ":/Images/favorite_open.svg", 22},
                   {&bt_exporter, "bt_exporter", ":/Images/favorite_save.svg", 24}};
    int column = 0;
    for (const auto& entry : buttons) {
        auto* button = new QPushButton(actionbar);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setFlat(true);
        button->setMinimumWidth(40);
        button->setMinimumHeight(40);
        button->setIcon(get_icon(QString::fromLatin1(entry.icon)));
        button->setIconSize(QSize(entry.size, entry.size));
        button->setStyleSheet(
            QStringLiteral("QPushButton{border: none;}"
                           "QPushButton:hover{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #BAD0E7,"
                           " stop:1 #FFFFFF);}"
                           "QPushButton:pressed{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF,"
                           " stop:1 #8FADCC);}"));
        actionbar_layout->addWidget(button, 0, column++);
        *entry.button = button;
    }
    // After the loop column is 6, one past the last button. Stretching that empty column keeps the
    // buttons packed on the left, and end_title fills the caption row under it.
    actionbar_layout->setColumnStretch(column, 1);
    titre_edition = new QLabel(actionbar);
    titre_edition->setObjectName(QStringLiteral("titre_edition"));
    titre_import = new QLabel(actionbar);
    titre_import->setObjectName(QStringLiteral("titre_import"));
    end_title = new QLabel(actionbar);
    end_title->setObjectName(QStringLiteral("end_title"));
    for (QLabel* label : {titre_edition, titre_import, end_title}) {
        // 8 points, as every caption of the program: the page's 9 points
        // overflow the 16 pixels and clip the accent of "Édition".
        changer_police(label, 8);
        label->setFixedHeight(16);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(section_style);
    }
    // The spans follow the button table: columns 0 to 3 under the editing caption, 4 and 5 under
    // the favourites one, 6 for the blank end.
    actionbar_layout->addWidget(titre_edition, 1, 0, 1, 4);
    actionbar_layout->addWidget(titre_import, 1, 4, 1, 2);
    actionbar_layout->addWidget(end_title, 1, 6);
    layout->addWidget(actionbar, 0, 0);

    liste_items = new QTableView(ModelTab);
    liste_items->setObjectName(QStringLiteral("liste_items"));
    liste_items->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_items->setAlternatingRowColors(true);
    liste_items->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste_items->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_items->setSortingEnabled(true);
    liste_items->horizontalHeader()->setStretchLastSection(true);
    liste_items->verticalHeader()->setVisible(false);
    liste_items->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section{background-color: #d8e9e8;}"));
    // This policy makes the table emit customContextMenuRequested, which the constructor links to
    // afficher_menu, instead of handling the menu itself.
    liste_items->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(liste_items, 1, 0);

    retranslateUi(ModelTab);
}

// Sets the fixed texts and the shortcuts. The paste button gets no tooltip here, since its text
// depends on the clipboard and is built by gestion_bouton, which therefore has to run after this.
void Ui_ModelTab::retranslateUi(QWidget*)
{
    bt_attributs->setToolTip(QCoreApplication::translate("ModelTab", "Ajouter attribut"));
    bt_supprimer->setToolTip(QCoreApplication::translate("ModelTab", "Supprimer attribut"));
    bt_supprimer->setShortcut(QKeySequence(Qt::Key_Delete));
    copy_bt->setToolTip(QCoreApplication::translate("ModelTab", "Copier (CTRL + C)"));
    copy_bt->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    paste_bt->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    bt_importer->setToolTip(QCoreApplication::translate("ModelTab", "Charger favoris"));
    bt_exporter->setToolTip(QCoreApplication::translate("ModelTab", "Enregistrer favoris"));
    titre_edition->setText(QCoreApplication::translate("ModelTab", "Édition"));
    titre_import->setText(QCoreApplication::translate("ModelTab", "Favoris"));
}

// The sort fields are set in the initialiser list because charger_model reads them in the body.
// The signals are connected only after the first load, so filling the table and applying the given
// sort do not pass through the page's own slots.
ModelsTab::ModelsTab(TectoraDatas* tectora_datas, Models* models, AttributesWidget* picker, const QString& title,
                     const QString& icon, const QString& type, const QStringList& attributes, int order_given,
                     int order_col_given)
    : TabbedPage(nullptr), type_onglet(type), order(order_given), order_col(order_col_given), widget_models(models),
      widget_attribut(picker), tectora(tectora_datas), ui(new Ui_ModelTab)
{
    nom_onglet = title;
    icone_onglet = icon;
    ui->setupUi(this);
    get_look_tableview(ui->liste_items);
    tab_attributes_model = new QStandardItemModel(this);
    attributes_filter = new QSortFilterProxyModel(this);
    // Sorting uses the values creation_line stores under this role and not the displayed text:
    // whole numbers in the first column, so 9 comes before 10 where text would put "10" first, and
    // names in the second, compared by locale and without regard to case.
    attributes_filter->setSortRole(Qt::UserRole);
    attributes_filter->setSortLocaleAware(true);
    attributes_filter->setSortCaseSensitivity(Qt::CaseInsensitive);
    attributes_filter->setSourceModel(tab_attributes_model);
    ui->liste_items->setModel(attributes_filter);
    charger_model(attributes, true);

    connect(ui->bt_attributs, &QPushButton::clicked, this, &ModelsTab::ouvrir_attributs);
    connect(ui->bt_supprimer, &QPushButton::clicked, this, &ModelsTab::supprimer);
    connect(ui->copy_bt, &QPushButton::clicked, this, &ModelsTab::model_copy_attribute);
    connect(ui->paste_bt, &QPushButton::clicked, this, &ModelsTab::model_paste_attribute);
    connect(ui->bt_importer, &QPushButton::clicked, this, &ModelsTab::favoris_importer);
    connect(ui->bt_exporter, &QPushButton::clicked, this, [this]() { favoris_exporter(); });
    // The view gets its selection model from setModel, so this connection has to come after that
    // call; setting another model on the view later would leave it attached to the old selection
    // model.
    connect(ui->liste_items->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ModelsTab::gestion_bouton);
    connect(ui->liste_items, &QWidget::customContextMenuRequested, this, &ModelsTab::afficher_menu);
    connect(ui->liste_items->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &ModelsTab::order_changed);
    if (widget_attribut) {
        // Several pages may listen to the same picker, so the mode test here is only the first
        // filter; model_ajouter_attribut then drops the answer on a page that is not visible.
        // Passing this as the context ends the connection with the page.
        connect(widget_attribut, &AttributesWidget::add_options, this, [this](const QStringList& numbers) {
            // The order window shares this signal; only a showing for the models counts.
            if (widget_attribut->current_mod == QLatin1String("Model"))
                model_ajouter_attribut(numbers);
        });
    }
    // The first load is not an edit, so the page starts unmodified. The button states are then
    // computed by hand, as no selection signal has arrived yet.
    modification_en_cours = false;
    gestion_bouton();
}

// The widgets and both item models have the page as parent and go with it; the ui structure has no
// parent and is freed here.
ModelsTab::~ModelsTab()
{
    delete ui;
}

// gestion_bouton comes last to rebuild the paste tooltip in the new language.
void ModelsTab::retranslate()
{
    ui->retranslateUi(this);
    tab_attributes_model->setHorizontalHeaderLabels({ModelTabTr::tr("Numéro"), ModelTabTr::tr("Nom")});
    gestion_bouton();
}

// Builds the number and name cells of one row, or returns an empty list when the text is no whole
// number, which the caller must test before appending. The cells belong to nobody until appendRow
// hands them to the model.
QList<QStandardItem*> ModelsTab::creation_line(const QString& number)
{
    bool ok = false;
    const qlonglong value = number.toLongLong(&ok);
    if (!ok) {
        log_tab(QStringLiteral("creation_line"), QStringLiteral("not a number : ") + number);
        return {};
    }
    auto* number_item = new QStandardItem(number);
    // Stored as a number, not as text, because the proxy sorts on this role.
    number_item->setData(value, Qt::UserRole);
    number_item->setEditable(false);
    QString name;
    if (tectora) {
        const auto found = tectora->attributes_dict.constFind(number);
        if (found != tectora->attributes_dict.constEnd())
            name = found->name;
    }
    auto* name_item = new QStandardItem();
    name_item->setEditable(false);
    if (name.isEmpty()) {
        // Kept so that opening the models with another Tectora version loses nothing.
        log_tab(QStringLiteral("creation_line"), QStringLiteral("number not defined in this version, kept : ") + number);
        name = ModelTabTr::tr("Attribut inconnu");
        // Marks the name cell as unknown under its own role, so the state can be told without
        // comparing a translated text.
        name_item->setData(true, user_unknown);
        QFont font = name_item->font();
        font.setItalic(true);
        name_item->setFont(font);
        name_item->setForeground(QColor(QStringLiteral("#8f8f91")));
        const QString tip = ModelTabTr::tr("Cet attribut n'est pas défini dans cette version de Tectora ; il reste dans le modèle.");
        name_item->setToolTip(tip);
        number_item->setToolTip(tip);
    }
    name_item->setText(name);
    // The name is its own sort key; unknown attributes therefore sort together under their
    // replacement text.
    name_item->setData(name, Qt::UserRole);
    return {number_item, name_item};
}

// With reset the given numbers replace the rows; without it they are merged in, and those already
// present are skipped. Both ways go through attribute_list_analyse first, so one member of a group
// brings the whole group. For example, with 5 in the table and "5", "007" given, neither in a
// group, the analysis yields 5 and 7 and only 7 is appended.
void ModelsTab::charger_model(const QStringList& numbers, bool reset)
{
    const QStringList list = models_config::attribute_list_analyse(numbers);
    QStringList present;
    if (reset) {
        // clear() removes the header labels along with the rows, so they have to be set again even
        // when no row follows.
        tab_attributes_model->clear();
        tab_attributes_model->setHorizontalHeaderLabels({ModelTabTr::tr("Numéro"), ModelTabTr::tr("Nom")});
        attributes_filter->setSourceModel(tab_attributes_model);
    } else {
        for (int row = 0; row < tab_attributes_model->rowCount(); ++row)
            present.append(tab_attributes_model->item(row, 0)->text());
    }
    for (const QString& number : list) {
        if (present.contains(number))
            continue;
        present.append(number);
        const QList<QStandardItem*> cells = creation_line(number);
        if (!cells.isEmpty())
            tab_attributes_model->appendRow(cells);
    }
    gestion_header();
    // Both fields are turned into local values before the header is touched, because once the page
    // is built a changed indicator calls order_changed, which writes them. Only 1 means descending
    // or the name column; with order 1 and order_col 0, the numbers 9 and 10 show as 10, 9.
    const Qt::SortOrder sort = order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
    const int column = order_col == 1 ? 1 : 0;
    ui->liste_items->horizontalHeader()->setSortIndicator(column, sort);
    ui->liste_items->sortByColumn(column, sort);
}

// Run after rows come or go. It keeps the export button in step with the row count and sizes the
// number column to its content; the column test is there because a resize mode can only be set on
// a section that exists.
void ModelsTab::gestion_header()
{
    ui->bt_exporter->setEnabled(tab_attributes_model->rowCount() > 0);
    QHeaderView* header = ui->liste_items->horizontalHeader();
    header->setFixedHeight(24);
    if (tab_attributes_model->columnCount() > 0)
        header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

// Reads the displayed text from the proxy's own indexes, so no mapping to the source model is
// needed. The numbers come in the order of the selection, which need not be that of the screen.
QStringList ModelsTab::selected_numbers() const
{
    QStringList numbers;
    const QModelIndexList rows = ui->liste_items->selectionModel()->selectedRows(0);
    for (const QModelIndex& index : rows)
        numbers.append(index.data().toString());
    return numbers;
}

// Derives the button states from the selection, the row count and the window's clipboard; a page
// without a models window counts as having an empty clipboard. Disabling a button also stops its
// shortcut and removes its entry from the context menu.
void ModelsTab::gestion_bouton()
{
    const bool selected = !ui->liste_items->selectionModel()->selectedRows(0).isEmpty();
    ui->bt_supprimer->setEnabled(selected);
    ui->copy_bt->setEnabled(selected);
    ui->bt_exporter->setEnabled(tab_attributes_model->rowCount() > 0);
    const QStringList clipboard = widget_models ? widget_models->model_clipboard : QStringList();
    ui->paste_bt->setEnabled(!clipboard.isEmpty());
    // The tooltip lists what a paste would bring: with 7 and 9 copied, the caption is followed by
    // 7 and 9, each on its own line.
    QString tooltip = ModelTabTr::tr("Coller (CTRL+ V)");
    if (!clipboard.isEmpty())
        tooltip += QLatin1Char('\n') + clipboard.join(QLatin1Char('\n'));
    ui->paste_bt->setToolTip(tooltip);
    ui->bt_attributs->setEnabled(true);
    ui->bt_importer->setEnabled(true);
}

// Offers deletion, copy, paste and export only while the matching button is enabled, so the
// conditions are kept in gestion_bouton alone. The menu has no parent and the caller must delete
// it.
MyContextMenu* ModelsTab::menu_creation()
{
    auto* menu = new MyContextMenu();
    menu->add_title(ModelTabTr::tr("Édition"));
    menu->add_action(get_icon(QStringLiteral(":/Images/attribute_add.png")), ModelTabTr::tr("Ajouter attribut"),
                     [this]() { ouvrir_attributs(); });
    if (ui->bt_supprimer->isEnabled())
        menu->add_action(get_icon(QStringLiteral(":/Images/delete.svg")), ModelTabTr::tr("Supprimer attribut"),
                         [this]() { supprimer(); });
    if (ui->copy_bt->isEnabled())
        menu->add_action(get_icon(QStringLiteral(":/Images/copy.svg")), ModelTabTr::tr("Copier attribut"),
                         [this]() { model_copy_attribute(); });
    if (ui->paste_bt->isEnabled())
        menu->add_action(get_icon(QStringLiteral(":/Images/paste.svg")), ModelTabTr::tr("Coller attribut"),
                         [this]() { model_paste_attribute(); });
    menu->add_title(ModelTabTr::tr("Import / Export"));
    menu->add_action(get_icon(QStringLiteral(":/Images/favorite_open.svg")), ModelTabTr::tr("Importer favoris"),
                     [this]() { favoris_importer(); });
    if (ui->bt_exporter->isEnabled())
        menu->add_action(get_icon(QStringLiteral(":/Images/favorite_save.svg")), ModelTabTr::tr("Exporter favoris"),
                         [this]() { favoris_exporter(); });
    return menu;
}

// The position of the request is relative to the table's viewport, not to its frame or header, so
// it is mapped to the screen through the viewport.
void ModelsTab::afficher_menu(const QPoint& position)
{
    MyContextMenu* menu = menu_creation();
    menu->exec(ui->liste_items->viewport()->mapToGlobal(position));
    delete menu;
}

// Hands the picker the numbers already in the model. The choice comes back through the add_options
// signal, and the "Model" given here is the mode the constructor's handler tests for.
void ModelsTab::ouvrir_attributs()
{
    if (!widget_attribut)
        return;
    widget_attribut->attribute_show(QStringLiteral("Model"), widget_models, creation_liste_model());
}

// Takes both the picker's answer and a paste. It merges, so existing rows stay, and charger_model
// completes the groups and skips the numbers already there.
void ModelsTab::model_ajouter_attribut(const QStringList& numbers)
{
    // Only the page shown in the shown window takes the picker's answer.
    if (!isVisible() || numbers.isEmpty())
        return;
    charger_model(numbers, false);
    modification_en_cours = true;
    gestion_bouton();
}

void ModelsTab::supprimer()
{
    ui->liste_items->setFocus();
    QStringList numbers = selected_numbers();
    // The list grows while it is walked, so the size is read again at each turn. A group is
    // removed as a whole: selecting one member of a group of three appends the other two, and the
    // contains test keeps them from being added again when their turn comes.
    for (int i = 0; i < numbers.size(); ++i) {
        for (const QString& member : group_members(numbers.at(i))) {
            if (!numbers.contains(member))
                numbers.append(member);
        }
    }
    for (const QString& number : qAsConst(numbers)) {
        // Works on the texts gathered beforehand, since removing rows changes the selection. Going
        // from the last row up, a removal does not shift the rows still to be checked.
        for (int row = tab_attributes_model->rowCount() - 1; row >= 0; --row) {
            if (tab_attributes_model->item(row, 0)->text() == number)
                tab_attributes_model->removeRow(row);
        }
    }
    ui->liste_items->setFocus();
    modification_en_cours = true;
    gestion_header();
    gestion_bouton();
}

// Fills the clipboard kept by the models window, not the system one, so the numbers can be pasted
// into another model's page. Only the selected numbers are kept; a group copied in part is
// completed by charger_model on pasting. With nothing selected the former content stays.
void ModelsTab::model_copy_attribute()
{
    const QStringList numbers = selected_numbers();
    if (numbers.isEmpty() || !widget_models)
        return;
    widget_models->model_clipboard = numbers;
    gestion_bouton();
}

void ModelsTab::model_paste_attribute()
{
    if (!widget_models || widget_models->model_clipboard.isEmpty())
        return;
    model_ajouter_attribut(widget_models->model_clipboard);
}

// Receives the user's header clicks and also the indicator changes made by charger_model. Values
// other than the two known columns, such as the -1 Qt uses for no sort column, leave the stored
// sort as it was.
void ModelsTab::order_changed(int column, Qt::SortOrder sort)
{
    if (column != 0 && column != 1)
        return;
    order_col = column;
    order = sort == Qt::DescendingOrder ? 1 : 0;
}

// Walks the source model, so the sort on screen has no effect: ungrouped rows added as 9 then 5
// give 9, 5 even while the table shows 5, 9. stored_order then moves the members of the groups to
// the front.
QStringList ModelsTab::creation_liste_model() const
{
    QStringList numbers;
    for (int row = 0; row < tab_attributes_model->rowCount(); ++row)
        numbers.append(tab_attributes_model->item(row, 0)->text());
    return models_config::stored_order(numbers);
}

void ModelsTab::show_nothing_found()
{
    MessageOptions options;
    options.icone_avertissement = true;
    afficher_message(widget_models ? widget_models->windowTitle() : application_title,
                     ModelTabTr::tr("Aucun élément n'a été trouvé"), options);
}

// Replaces the whole list by the file's numbers instead of merging them. A cancelled dialog gives
// an empty path and changes nothing.
void ModelsTab::favoris_importer()
{
    const QString path = browser_file(this, application_title, csv_filters(),
                                      {model_setting_file, QStringLiteral("path_import")}, dialog_shortcuts(tectora),
                                      QString(), tqe_export_path());
    if (path.isEmpty())
        return;
    modification_en_cours = true;
    if (!favoris_lecture(path)) {
        show_nothing_found();
        return;
    }
    MessageOptions options;
    options.icone_valide = true;
    afficher_message(widget_models ? widget_models->windowTitle() : application_title,
                     ModelTabTr::tr("L'import s'est correctement déroulé!"), options);
}

// Serves both the import dialog and a drop, and leaves the messages to them. The table is touched
// only once numbers have been read: as favorites_file_numbers refuses a text with one bad piece,
// "12, 15, x" returns false and the current rows stay.
bool ModelsTab::favoris_lecture(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        log_tab(QStringLiteral("favoris_lecture"), QStringLiteral("no such file : ") + path);
        return false;
    }
    const QStringList numbers = models_config::favorites_file_numbers(read_file_to_text(path));
    if (numbers.isEmpty()) {
        log_tab(QStringLiteral("favoris_lecture"), QStringLiteral("no attribute list in ") + path);
        return false;
    }
    charger_model(numbers, true);
    modification_en_cours = true;
    gestion_bouton();
    return true;
}

// Returns true only when the file has been written; an empty model, a cancelled dialog, a path
// without folder or name and a failed write all give false. The numbers go out in stored order,
// and the name proposed is the page's title with ".csv".
bool ModelsTab::favoris_exporter()
{
    const QString title = widget_models ? widget_models->windowTitle() : application_title;
    const QStringList numbers = creation_liste_model();
    if (numbers.isEmpty()) {
        MessageOptions options;
        options.icone_avertissement = true;
        afficher_message(title, ModelTabTr::tr("Aucun élément à exporter."), options);
        return false;
    }
    const QString path = browser_file(this, application_title, csv_filters(),
                                      {model_setting_file, QStringLiteral("path_export")}, dialog_shortcuts(tectora),
                                      QString(), tqe_export_path(), nom_onglet + QStringLiteral(".csv"), true, true);
    if (path.isEmpty())
        return false;
    const QString folder = find_folder_path(path);
    const QString name = find_filename(path);
    if (folder.isEmpty() || name.isEmpty())
        return false;
    // A copy, so the previous file stays in place until the new one replaces it.
    make_backup(folder, QFileInfo(path).fileName(), QStringLiteral(".csv"), backup_folder_in(folder), false,
                backup_copies);
    // The text filled in by a failed export goes to the details of the message, under the general
    // wording.
    QString error;
    if (!PickerFavorites::export_file(numbers, path, &error)) {
        MessageOptions options;
        options.icone_critique = true;
        options.details = error;
        afficher_message(title, ModelTabTr::tr("Une erreur est survenue."), options);
        return false;
    }
    return true;
}

// Entering, moving and dropping go through the same two helpers, so what is accepted on the way in
// is judged by the same rule on release.
void ModelsTab::dragEnterEvent(QDragEnterEvent* event)
{
    accept_favorites_drop(event, dragged_favorites_file(event->mimeData()));
}

void ModelsTab::dragMoveEvent(QDragMoveEvent* event)
{
    accept_favorites_drop(event, dragged_favorites_file(event->mimeData()));
}

// A refused drop ends without a message, while an accepted file that gives no numbers is reported.
// Unlike the import dialog, a successful drop shows no confirmation, only the new rows.
void ModelsTab::dropEvent(QDropEvent* event)
{
    const QString path = dragged_favorites_file(event->mimeData());
    if (!accept_favorites_drop(event, path))
        return;
    if (!favoris_lecture(path))
        show_nothing_found();
}

// Qt does not paint a style sheet background for a plain QWidget subclass by itself. Drawing
// PE_Widget with the page's own style option is what makes the white background set in setupUi
// appear.
void ModelsTab::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
