/*
 * Builds the management tab's form and keeps its table of registered libraries in step with the
 * stored list and the open tabs. Rows live in library_model; library_filter sorts them and narrows
 * them to the current category, so a view index is mapped back to the source before a row is read.
 * The constructor wires the models and signals, then library_initialize fills the rows, opens tabs
 * and restores the view, once. A category change rebuilds the filter, header and row buttons.
 * Saving reads the table back, and a library counts as in use when the window really shows its
 * tab.
 */
#include "library/library_tab_manage.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "library/library.h"
#include "library/library_modify.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using json = nlohmann::ordered_json;

namespace {

// Gives the free functions here and the Ui class a tr() in the context "LibraryTabManage", the
// same one set_category_labels names by hand, so the texts share one translation context.
struct LibraryTabManageTr {
    Q_DECLARE_TR_FUNCTIONS(LibraryTabManage)
};

// Hover and pressed use vertical gradients running opposite ways: light at the bottom under the
// mouse, light at the top while held down.
const QString bar_button_style = QStringLiteral(
    "QPushButton{border: none; min-width: 40px;}"
    "QPushButton:hover{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #BAD0E7, stop:1 #FFFFFF);}"
    "QPushButton:pressed{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #8FADCC);}");

const QString strip_style = QStringLiteral(
    "QLabel{font-family: 'Segoe UI'; font-size: 8pt; color: #4D4D4D; background-color: #BAD0E7;"
    " border: 1px solid #B2B2B2;}");

const QString table_style = QStringLiteral(
    "QHeaderView::section{background-color: #d8e9e8; border: none; border-right: 1px solid #B2B2B2;}");

// Text colour of a row marked by row_availability, for a file not found or a retired format.
const QString unavailable_color = QStringLiteral("#8f8f91");

// Built at each call rather than kept as a constant, so it comes out in the language current at
// that moment. It serves both the message at loading and the tooltips of retired rows.
QString retired_format_warning()
{
    return LibraryTabManageTr::tr("Attention : Le format de fichier Fic de GIMI n'est plus pris en charge.") + QLatin1Char('\n')
           + LibraryTabManageTr::tr("Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.");
}

// A cell text that sorts but cannot be read: 1 point, white.
void hidden_text(QStandardItem* cell, const QString& text)
{
    cell->setText(text);
    QFont font(look_font_family);
    font.setPointSize(1);
    cell->setFont(font);
    cell->setForeground(QColor(Qt::white));
}

// Look and behaviour shared by the category and library tables. Selection is one whole row at a
// time, so the row of the current index is enough to tell which category or library is meant;
// cells cannot be typed in, the texts being changed by code alone.
void table_look(QTableView* table)
{
    get_look_tableview(table);
    table->setStyleSheet(table_style);
    table->horizontalHeader()->setFixedHeight(24);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setVisible(false);
}

}  // namespace

// Creates the widgets from top to bottom: action bar, the two tables side by side, then the bottom
// band with the quit button. Every widget gets a Qt parent, so the pointers kept in the struct do
// not own anything.
void Ui_LibraryTabManage::setupUi(QWidget* LibraryTabManage)
{
    LibraryTabManage->setObjectName(QStringLiteral("LibraryTabManage"));
    LibraryTabManage->resize(839, 701);
    // Without this the widget would receive no drag or drop events, and its dragEnterEvent,
    // dragMoveEvent and dropEvent would not run.
    LibraryTabManage->setAcceptDrops(true);
    layout = new QVBoxLayout(LibraryTabManage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    actionbar = new QFrame(LibraryTabManage);
    actionbar->setObjectName(QStringLiteral("actionbar"));
    actionbar->setFixedHeight(71);
    actionbar->setStyleSheet(QStringLiteral("QFrame#actionbar{border: 1px solid #B2B2B2;}"));
    auto* bar_layout = new QGridLayout(actionbar);
    bar_layout->setContentsMargins(0, 0, 0, 0);
    bar_layout->setSpacing(0);
    // The object name given here is the button's own name; the icon comes through get_icon. Texts
    // are left to retranslateUi, which sets tooltips instead of captions for these buttons.
    const auto bar_button = [this](const char* name, const QString& icon) {
        auto* button = new QPushButton(actionbar);
        button->setObjectName(QString::fromLatin1(name));
        button->setFlat(true);
        button->setIcon(get_icon(icon));
        button->setIconSize(QSize(24, 24));
        button->setMinimumSize(40, 54);
        button->setStyleSheet(bar_button_style);
        return button;
    };
    library_add = bar_button("library_add", add_icon);
    library_modify = bar_button("library_modify", external_bdd_option_icon);
    library_del = bar_button("library_del", delete_icon);
    library_help = bar_button("library_help", help_icon);
    library_help->setMinimumWidth(80);
    bar_layout->addWidget(library_add, 0, 0);
    bar_layout->addWidget(library_modify, 0, 1);
    bar_layout->addWidget(library_del, 0, 2);
    bar_layout->addWidget(library_help, 0, 3);
    // Column 4 holds no button and takes the spare width, which keeps the four buttons packed on
    // the left.
    bar_layout->setColumnStretch(4, 1);
    titre_edition = new QLabel(actionbar);
    titre_o_aide = new QLabel(actionbar);
    end_title = new QLabel(actionbar);
    for (QLabel* label : {titre_edition, titre_o_aide, end_title}) {
        label->setFixedHeight(16);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(strip_style);
    }
    // The caption strip in row 1 follows the columns of row 0: the edit caption spans columns 0 to
    // 2 under add, modify and delete, the help caption sits under column 3, and the empty
    // end_title carries the strip on to the right edge.
    bar_layout->addWidget(titre_edition, 1, 0, 1, 3);
    bar_layout->addWidget(titre_o_aide, 1, 3);
    bar_layout->addWidget(end_title, 1, 4);
    layout->addWidget(actionbar);

    auto* middle = new QHBoxLayout();
    middle->setContentsMargins(0, 0, 0, 0);
    category = new QTableView(LibraryTabManage);
    category->setObjectName(QStringLiteral("category"));
    category->setMaximumWidth(200);
    category->horizontalHeader()->setStretchLastSection(true);
    table_look(category);
    library = new QTableView(LibraryTabManage);
    library->setObjectName(QStringLiteral("library"));
    table_look(library);
    library->setIconSize(QSize(20, 20));
    // A path too long for its column loses its beginning, so the file name at its end stays
    // readable.
    library->setTextElideMode(Qt::ElideLeft);
    library->setWordWrap(false);
    // Makes the view emit customContextMenuRequested instead of handling the menu itself; the
    // constructor connects that signal to library_menu_show.
    library->setContextMenuPolicy(Qt::CustomContextMenu);
    middle->addWidget(category);
    middle->addWidget(library, 1);
    layout->addLayout(middle, 1);

    fond = new QFrame(LibraryTabManage);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setStyleSheet(QStringLiteral("QFrame#fond{background-color: #DBE4EE;}"));
    auto* fond_layout = new QHBoxLayout(fond);
    fond_layout->setContentsMargins(0, 0, 6, 0);
    fond_layout->addStretch();
    quit = new QPushButton(fond);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setMinimumSize(120, 24);
    quit->setFont(QFont(look_font_family, 9));
    quit->setStyleSheet(button_look_style);
    fond_layout->addWidget(quit);
    layout->addWidget(fond);

    QWidget::setTabOrder(library_add, library_modify);
    QWidget::setTabOrder(library_modify, library_del);
    QWidget::setTabOrder(library_del, library_help);
    QWidget::setTabOrder(library_help, category);
    QWidget::setTabOrder(category, library);
    QWidget::setTabOrder(library, quit);
    // Comes last because it writes to widgets created above.
    retranslateUi(LibraryTabManage);
}

// Sets the texts that depend on the language; called at the end of setupUi and again by
// retranslate. Model texts, such as the table headers, are set elsewhere.
void Ui_LibraryTabManage::retranslateUi(QWidget*)
{
    library_add->setToolTip(LibraryTabManageTr::tr("Ajouter une bibliothèque externe"));
    library_modify->setToolTip(LibraryTabManageTr::tr("Modifier les paramètres"));
    library_del->setToolTip(LibraryTabManageTr::tr("Supprimer la bibliothèque externe sélectionnée"));
    library_help->setToolTip(LibraryTabManageTr::tr("Ouvrir l'aide"));
    library_help->setShortcut(QKeySequence(Qt::Key_F1));
    titre_edition->setText(LibraryTabManageTr::tr("Édition"));
    titre_o_aide->setText(LibraryTabManageTr::tr("Aide"));
    quit->setText(LibraryTabManageTr::tr("Quitter"));
    // Must follow setText: QAbstractButton replaces the shortcut with the mnemonic of the new
    // text, or clears it when there is none, so Escape has to be set again after each change of
    // text.
    quit->setShortcut(QKeySequence(Qt::Key_Escape));
}

// The window may be null: tqe is then null too, the quit button is left unconnected, and later
// uses of widget_library in this code are guarded. Connections to the selection models are made
// after setModel, since setModel gives the view a new selection model.
LibraryTabManage::LibraryTabManage(Library* library)
    : QWidget(nullptr), widget_library(library), tqe(library ? library->tqe : nullptr),
      ui(new Ui_LibraryTabManage)
{
    ui->setupUi(this);

    category_model = new QStandardItemModel(this);
    // The row number is the category's index in library_config::categories(). category_filter and
    // category_row_of_kind work with the same number, so the rows must stay in this order and the
    // category table is not sorted.
    for (const library_config::Category& row : library_config::categories())
        category_model->appendRow(new QStandardItem(get_icon(row.icon), QString()));
    set_category_labels();
    ui->category->setModel(category_model);
    // Set before currentRowChanged is connected, so choosing the first category here does not run
    // category_changed while the library table is still missing.
    ui->category->setCurrentIndex(category_model->index(0, 0));

    library_model = new QStandardItemModel(this);
    set_headers();
    library_filter = new QSortFilterProxyModel(this);
    library_filter->setSourceModel(library_model);
    // The filter reads the kind column. The view hides that column, but the proxy still has it, so
    // filtering is not affected.
    library_filter->setFilterKeyColumn(bdd_type_col);
    library_filter->setFilterCaseSensitivity(Qt::CaseSensitive);
    library_filter->setSortLocaleAware(true);
    ui->library->setModel(library_filter);
    // The indicator is set first because setSortingEnabled(true) sorts at once by the indicator's
    // current column and order.
    ui->library->horizontalHeader()->setSortIndicator(title_col, Qt::AscendingOrder);
    ui->library->setSortingEnabled(true);
    library_header_manage();

    // Its two signals end in different ways: save_add appends a row that is not in use,
    // save_modifications goes to library_modify_action with the old title as well as the new one.
    widget_library_modify = new LibraryModify(this);
    connect(widget_library_modify, &LibraryModify::save_add, this,
            [this](const QString& title, const QString& path, const QString& kind) {
                library_add_action(title, path, kind, false);
            });
    connect(widget_library_modify, &LibraryModify::save_modifications, this, &LibraryTabManage::library_modify_action);

    connect(ui->category->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LibraryTabManage::category_changed);
    connect(ui->library->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LibraryTabManage::library_selection_changed);
    // Sorting moves the current library to another place in the list; the view is scrolled so that
    // it stays in sight.
    connect(ui->library->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &LibraryTabManage::library_scroll);
    connect(ui->library, &QAbstractItemView::doubleClicked, this, &LibraryTabManage::library_double_clicked);
    connect(ui->library, &QWidget::customContextMenuRequested, this, &LibraryTabManage::library_menu_show);
    connect(ui->library_add, &QPushButton::clicked, this, &LibraryTabManage::library_add_clicked);
    connect(ui->library_modify, &QPushButton::clicked, this, &LibraryTabManage::library_modify_clicked);
    connect(ui->library_del, &QPushButton::clicked, this, &LibraryTabManage::library_delete_clicked);
    connect(ui->library_help, &QPushButton::clicked, this, &LibraryTabManage::library_help_show);
    if (widget_library)
        connect(ui->quit, &QPushButton::clicked, widget_library, &QWidget::close);
    // The table is still empty and no selection signal has come, so the modify and delete buttons
    // are given their starting state by hand.
    library_used_manage(QString());
}

// Ui_LibraryTabManage is a plain struct without a Qt parent, so it needs its own delete. The
// widgets it points to are children of this widget and are destroyed later by the QWidget
// destructor.
LibraryTabManage::~LibraryTabManage()
{
    delete widget_library_modify;
    delete ui;
}

void LibraryTabManage::log_manage(const QString& method, const QString& text) const
{
    platform::log_line({QStringLiteral("library"), QStringLiteral("WidgetLibraryTabManage"), method, text});
}

// The labels follow the column constants, from icon_col (empty) to used_col. On a model that has
// just been cleared this call also creates the five columns, which library_header_manage needs.
void LibraryTabManage::set_headers()
{
    library_model->setHorizontalHeaderLabels(
        {QString(), LibraryTabManageTr::tr("Titre"), LibraryTabManageTr::tr("Chemin"), LibraryTabManageTr::tr("Type"), LibraryTabManageTr::tr("Actif")});
}

// widget_library_modify must already exist. The headers and category labels belong to the models,
// which retranslateUi does not touch, so they are set again here.
void LibraryTabManage::retranslate()
{
    ui->retranslateUi(this);
    widget_library_modify->retranslate();
    set_category_labels();
    set_headers();
}

// Only texts change: the row items, their icons and the current category stay as they are, so this
// can run at any language change.
void LibraryTabManage::set_category_labels()
{
    category_model->setHorizontalHeaderLabels({LibraryTabManageTr::tr("Type")});
    const QList<library_config::Category>& rows = library_config::categories();
    for (int index = 0; index < rows.size() && index < category_model->rowCount(); ++index) {
        const library_config::Category& row = rows.at(index);
        // The prefix is added outside the lookup because the translation is keyed on the bare
        // label. A label not flagged as translated is shown as it stands.
        category_model->item(index)->setText(
            row.prefix + (row.translated ? QCoreApplication::translate("LibraryTabManage", row.label.toUtf8().constData())
                                         : row.label));
    }
}

// ---------------------------------------------------------------------------
// Loading, resetting, saving.

void LibraryTabManage::library_initialize()
{
    // A second run would append the same libraries again and ask for their tabs again.
    if (initialize_ok)
        return;
    const library_config::LibraryList list = library_config::read(settings_read(library_config_file));
    // Kept until library_save_config, which tells the user about these members before writing a
    // list without them.
    dropped_members = list.dropped;
    for (int index = 0; index < list.fic_warnings.size(); ++index) {
        MessageOptions options;
        options.icone_avertissement = true;
        afficher_message(application_title, retired_format_warning(), options);
    }
    // Rows are added while still carrying the stored "in use" state; the loop over opening_order
    // below corrects it for libraries that got no tab.
    for (const library_config::LibraryEntry& entry : list.entries) {
        library_add_action(entry.title, entry.path, entry.type, entry.used);
        row_availability(library_model->rowCount() - 1, entry.available);
    }
    // The tabs open in their stored order, as many as the window holds.
    for (int index : library_config::opening_order(list.entries)) {
        const library_config::LibraryEntry& entry = list.entries.at(index);
        QStandardItem* title_cell = find_qm_title(entry.title);
        if (!title_cell)
            continue;
        // Once the window holds tab_max_count tabs, the remaining libraries are not opened but
        // keep their row.
        if (widget_library && widget_library->tab_count() < tab_max_count)
            widget_library->tab_add(entry.title, entry.path, entry.type);
        // Checks the result rather than the request: 0 means that no library tab carries this
        // title, whether the window was full, absent or did not add it. The cell then goes to
        // "off", so the table does not claim a tab that is not there.
        if (get_index_tab_by_name(entry.title) == 0) {
            log_manage(QStringLiteral("library_initialize"), QStringLiteral("no tab for ") + entry.title);
            set_used_cell(library_model->item(title_cell->row(), used_col), false);
        }
    }

    const json settings = settings_read(library_setting_file);
    library_header_manage();
    // Both keys must be present and be integers, since the file may hold anything. Otherwise the
    // sort set up by the constructor stays: by title, ascending.
    const auto order = settings.find("order");
    const auto order_col = settings.find("order_col");
    if (order != settings.end() && order->is_number_integer() && order_col != settings.end()
        && order_col->is_number_integer()) {
        // 1 stands for descending, any other number for ascending; library_save_setting writes 1
        // or 0 to match.
        const Qt::SortOrder sort_order = order->get<int>() == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
        // A column past the table (written by earlier versions) sorts by title.
        int column = order_col->get<int>();
        if (column < 0 || column >= library_model->columnCount())
            column = title_col;
        ui->library->sortByColumn(column, sort_order);
        ui->library->horizontalHeader()->setSortIndicator(column, sort_order);
    }
    // Set before the return for an empty table: a list that was read and found empty may be saved,
    // unlike one that was not read.
    initialize_ok = true;
    if (library_model->rowCount() == 0)
        return;

    const auto category = settings.find("category");
    int row = category != settings.end() && category->is_number_integer() ? category->get<int>() : 0;
    if (row < 0 || row >= category_model->rowCount())
        row = 0;
    // setCurrentIndex reaches category_changed through currentRowChanged, which is not emitted
    // when the row stays the same. With stored category 0 and row 0 already current, the direct
    // call is what applies the filter and creates the buttons.
    if (ui->category->currentIndex().row() != row)
        ui->category->setCurrentIndex(category_model->index(row, 0));
    else
        category_changed();

    const auto title = settings.find("title");
    const QString remembered = title != settings.end() && title->is_string() ? title->get<QString>() : QString();
    // category_changed may already have made the first row current. When the remembered title is
    // not among the rows shown, for instance because it belongs to another category, that choice
    // is cleared; the first row is used only when no title was remembered.
    if (!remembered.isEmpty()) {
        if (!library_select_row(remembered))
            ui->library->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    } else if (library_filter->rowCount() > 0) {
        ui->library->setCurrentIndex(library_filter->index(0, title_col));
    }
    library_buttons_refresh();
    library_scroll();
}

void LibraryTabManage::library_reset()
{
    // Nothing to clear when the list was not read or has no row; the dropped titles are forgotten
    // in either case.
    if (initialize_ok && library_model->rowCount() > 0) {
        // The columns set again after clear() would push the sort indicator
        // past them (one table width at each reset): it keeps its column.
        QHeaderView* header = ui->library->horizontalHeader();
        const int sorted = header->sortIndicatorSection();
        const Qt::SortOrder order = header->sortIndicatorOrder();
        library_model->clear();
        set_headers();
        header->setSortIndicator(sorted, order);
        // clear() removed the columns, and with them the header's widths, resize modes and hidden
        // kind column, so these are set again.
        library_header_manage();
    }
    dropped_members.clear();
}

void LibraryTabManage::library_save_action()
{
    library_save_setting();
    library_save_config();
}

// Starts from the stored settings and replaces single keys, so a key not set here keeps its stored
// value. That includes "title" when no library is current.
void LibraryTabManage::library_save_setting()
{
    json datas = settings_read(library_setting_file);
    const QHeaderView* header = ui->library->horizontalHeader();
    // Only a column of the table: a stored one past its end leaves the next
    // start unsorted.
    const int sorted = header->sortIndicatorSection();
    if (sorted >= 0 && sorted < library_model->columnCount()) {
        datas["order"] = header->sortIndicatorOrder() == Qt::DescendingOrder ? 1 : 0;
        datas["order_col"] = sorted;
    }
    const QModelIndex category = ui->category->currentIndex();
    if (category.isValid())
        datas["category"] = category.row();
    if (const std::optional<QString> title = find_qm_text(current_source_index(), title_col))
        datas["title"] = *title;
    if (widget_library) {
        window_size_store(datas, widget_library, widget_library->ismaximized_on);
    }
    if (!settings_save(library_setting_file, datas))
        log_manage(QStringLiteral("library_save_setting"), QStringLiteral("library_setting not written"));
}

bool LibraryTabManage::library_save_config()
{
    // A list never read must not empty the file.
    if (!initialize_ok)
        return true;
    // Goes through the source model, not the filter, so libraries outside the current category are
    // saved as well.
    QList<library_config::LibraryEntry> entries;
    for (int row = 0; row < library_model->rowCount(); ++row) {
        const QModelIndex index = library_model->index(row, title_col);
        const std::optional<QString> title = find_qm_text(index, title_col);
        const std::optional<QString> path = find_qm_text(index, bdd_path_col);
        const std::optional<QString> kind = find_qm_text(index, bdd_type_col);
        const std::optional<QString> state = find_qm_text(index, used_col);
        // A row needs a title, a path, a kind and a state of exactly "on" or "off". find_qm_text
        // treats an empty text as missing, so a row with an empty path is logged and left out
        // while the others are still written.
        if (!title || !path || !kind || !state
            || (*state != QLatin1String("on") && *state != QLatin1String("off"))) {
            log_manage(QStringLiteral("library_save_config"), QStringLiteral("row %1 left out").arg(row));
            continue;
        }
        library_config::LibraryEntry entry;
        entry.title = *title;
        entry.path = *path;
        entry.type = *kind;
        // The stored position is the tab's present index, so the order after dragging tabs is what
        // gets saved. With tabs "Gestion", "A", "B", library "B" gets position 2. An "on" row
        // without a tab gets 0 and is saved as not in use.
        entry.position = *state == QLatin1String("on") ? get_index_tab_by_name(*title) : 0;
        entry.used = entry.position != 0;
        entries.append(entry);
    }
    // Told once, before the first save that leaves them out.
    settings_tell_dropped(library_config_file, dropped_members);
    dropped_members.clear();
    if (settings_save(library_config_file, library_config::write(entries)))
        return true;
    MessageOptions options;
    options.icone_critique = true;
    afficher_message(widget_library ? widget_library->windowTitle() : application_title,
                     LibraryTabManageTr::tr("La liste des bibliothèques externes n'a pas été enregistrée : le fichier "
                               "library_config ne peut pas être écrit."),
                     options);
    return false;
}

// ---------------------------------------------------------------------------
// Rows.

std::optional<QString> LibraryTabManage::find_bdd_path_file(const QString& title) const
{
    // An unknown title and a row with an empty path give the same result, no value.
    QStandardItem* cell = find_qm_title(title);
    if (!cell)
        return std::nullopt;
    return find_qm_text(cell->index(), bdd_path_col);
}

// The text "on" or "off" is the state itself: library_save_config and library_buttons_refresh read
// it back, and the column sorts by it. It is made unreadable because a button is laid over the
// cell. Changing the state here does not renew that button's icon.
void LibraryTabManage::set_used_cell(QStandardItem* cell, bool used)
{
    if (!cell)
        return;
    const QString state = used ? QStringLiteral("on") : QStringLiteral("off");
    hidden_text(cell, state);
    cell->setToolTip(state);
    cell->setTextAlignment(Qt::AlignCenter);
    if (used)
        cell->setBackground(QColor(QStringLiteral("#bad0e7")));
    else
        cell->setBackground(QBrush());
}

// Works on a row already in the model. The icon cell carries a hidden sort number, which makes the
// icon column sortable by kind, and the kind text is what the category filter matches.
void LibraryTabManage::set_kind_cells(int source_row, const QString& kind)
{
    QStandardItem* icon = library_model->item(source_row, icon_col);
    QStandardItem* type = library_model->item(source_row, bdd_type_col);
    if (!icon || !type)
        return;
    icon->setIcon(get_icon(library_config::kind_icon(kind)));
    hidden_text(icon, library_config::kind_sort_number(kind));
    type->setText(kind);
}

void LibraryTabManage::row_availability(int source_row, bool available)
{
    QStandardItem* title = library_model->item(source_row, title_col);
    QStandardItem* path = library_model->item(source_row, bdd_path_col);
    if (!title || !path)
        return;
    // A retired format is marked even when its file exists, and its warning takes precedence over
    // the "not found" tooltip.
    const bool retired = row_retired(source_row);
    const bool marked = retired || !available;
    // An empty brush gives the text back its normal colour when the mark is cleared.
    const QBrush brush = marked ? QBrush(QColor(unavailable_color)) : QBrush();
    title->setForeground(brush);
    path->setForeground(brush);
    // The font starts from the path cell and is given to both cells, so title and path stay alike;
    // only the italic flag changes.
    QFont font = path->font();
    font.setItalic(marked);
    path->setFont(font);
    title->setFont(font);
    if (retired) {
        title->setToolTip(retired_format_warning());
        path->setToolTip(path->text() + QLatin1Char('\n') + retired_format_warning());
    } else if (!available) {
        title->setToolTip(QString());
        path->setToolTip(path->text() + QLatin1Char('\n')
                         + LibraryTabManageTr::tr("Introuvable à l'ouverture de la liste : la bibliothèque reste enregistrée."));
    } else {
        title->setToolTip(QString());
        path->setToolTip(path->text());
    }
}

// Decided from the path text, not from the kind. A row without a path cell counts as not retired.
bool LibraryTabManage::row_retired(int source_row) const
{
    const QStandardItem* path = library_model->item(source_row, bdd_path_col);
    return path && library_config::is_retired_format(path->text());
}

// Appends the row, then, when the tab is visible, makes it reachable: shows its category, gives it
// its button and makes it current. Duplicate titles are not checked here, though lookups by title
// stop at the first match.
bool LibraryTabManage::library_add_action(const QString& title, const QString& bdd_path_file, const QString& bdd_type,
                                          bool used)
{
    if (!library_config::bdd_type_list().contains(bdd_type)) {
        log_manage(QStringLiteral("library_add_action"), QStringLiteral("unknown kind : ") + bdd_type);
        return false;
    }
    QList<QStandardItem*> cells;
    // A cell is made for every column up to used_col, since set_kind_cells returns without doing
    // anything when its cells are missing.
    for (int column = 0; column <= used_col; ++column)
        cells.append(new QStandardItem());
    cells[title_col]->setText(title);
    cells[bdd_path_col]->setText(bdd_path_file);
    cells[bdd_path_col]->setToolTip(bdd_path_file);
    set_used_cell(cells[used_col], used);
    library_model->appendRow(cells);
    // Sorting happens in the proxy, so an appended row is the last one of the source model
    // whatever the view's order.
    const int row = library_model->rowCount() - 1;
    set_kind_cells(row, bdd_type);

    if (!isVisible())
        return true;  // the Actif button comes with the next rebuild
    const QModelIndex category = ui->category->currentIndex();
    // With category 0, or the kind's own category, the view is left alone. Otherwise
    // catagory_choose switches to the category of the kind, so that the row passes the filter
    // before mapFromSource is called below.
    if (category.isValid() && category.row() != 0 && category.row() != library_config::category_row_of_kind(bdd_type))
        catagory_choose(bdd_type);
    const QModelIndex proxy = library_filter->mapFromSource(library_model->index(row, used_col));
    // A row the filter still hides has an invalid proxy index and gets no button yet;
    // library_buttons_refresh makes it when the category changes.
    if (proxy.isValid())
        library_button_creation(proxy, used ? QStringLiteral("on") : QStringLiteral("off"));
    library_header_manage();
    library_select_row(title);
    return true;
}

QStandardItem* LibraryTabManage::find_qm(const QModelIndex& index, int column) const
{
    if (!index.isValid())
        return nullptr;
    // Accepts an index of the view's proxy or of the source model. If the third visible row is
    // source row 7, the proxy index is mapped to 7 before the cell is fetched; an index of any
    // other model gives null.
    QModelIndex source = index;
    if (index.model() == library_filter)
        source = library_filter->mapToSource(index);
    if (source.model() != library_model)
        return nullptr;
    QStandardItem* cell = library_model->item(source.row(), column);
    // An empty cell is reported as no cell, so callers need a single check for both.
    return cell && !cell->text().isEmpty() ? cell : nullptr;
}

std::optional<QString> LibraryTabManage::find_qm_text(const QModelIndex& index, int column) const
{
    if (QStandardItem* cell = find_qm(index, column))
        return cell->text();
    return std::nullopt;
}

QStandardItem* LibraryTabManage::find_qm_title(const QString& title) const
{
    // Searches the source rows, hidden ones included, by exact comparison. With two equal titles
    // the first in source order is returned.
    for (int row = 0; row < library_model->rowCount(); ++row) {
        QStandardItem* cell = library_model->item(row, title_col);
        if (cell && cell->text() == title)
            return cell;
    }
    return nullptr;
}

// Returns 0 for "no library tab": index 0 is the management tab, and a title not found gives -1,
// raised to 0. Searching from the end finds a library's tab even if its title equals that of the
// management tab.
int LibraryTabManage::get_index_tab_by_name(const QString& title) const
{
    const QStringList texts = widget_library ? widget_library->tab_texts() : QStringList();
    return std::max(0, int(texts.lastIndexOf(title)));
}

// The view's current index belongs to the proxy; its row number is not valid in library_model
// until mapped.
QModelIndex LibraryTabManage::current_source_index() const
{
    const QModelIndex current = ui->library->currentIndex();
    if (!current.isValid())
        return QModelIndex();
    return library_filter->mapToSource(current);
}

// ---------------------------------------------------------------------------
// Categories and selection.

void LibraryTabManage::category_changed()
{
    const QModelIndex category = ui->category->currentIndex();
    if (!category.isValid()) {
        // An empty pattern lets every row through, so without a current category the whole list is
        // shown.
        library_filter->setFilterRegularExpression(QString());
        library_header_manage();
        library_selection_changed(ui->library->currentIndex());
        library_buttons_refresh();
        return;
    }
    // The category's row number chooses the pattern, which is matched against the kind column.
    library_filter->setFilterRegularExpression(QRegularExpression(library_config::category_filter(category.row())));
    library_header_manage();
    // Making the first row current runs library_selection_changed through the signal. In the other
    // case it is called directly, with an invalid index when the category is empty, so the command
    // buttons follow even if no signal came.
    if (!ui->library->currentIndex().isValid() && library_filter->rowCount() > 0)
        ui->library->setCurrentIndex(library_filter->index(0, title_col));
    else
        library_selection_changed(ui->library->currentIndex());
    library_scroll();
    // Rows that the filter has just let in have no button widget, so the buttons are made again
    // for the rows now shown.
    library_buttons_refresh();
}

bool LibraryTabManage::catagory_choose(const QString& kind)
{
    const QModelIndex current = ui->category->currentIndex();
    if (!current.isValid()) {
        log_manage(QStringLiteral("catagory_choose"), QStringLiteral("no current category"));
        return false;
    }
    const int row = library_config::category_row_of_kind(kind);
    // Category 0 is kept whatever the kind, even one without a category of its own; this test
    // therefore comes before the one for a negative row.
    if (current.row() == 0 || current.row() == row)
        return true;
    if (row < 0) {
        log_manage(QStringLiteral("catagory_choose"), QStringLiteral("no category for ") + kind);
        return false;
    }
    // The signal runs category_changed before this call returns. library_add_action and
    // library_select_row_by_qm rely on that: they map the row through the new filter straight
    // afterwards.
    ui->category->setCurrentIndex(category_model->index(row, 0));
    return true;
}

bool LibraryTabManage::library_select_row(const QString& title)
{
    // Looks at the rows shown by the filter, in their sorted order. A library of another category
    // is not found and the current row stays unchanged.
    for (int row = 0; row < library_filter->rowCount(); ++row) {
        const QModelIndex index = library_filter->index(row, title_col);
        if (index.data().toString() == title) {
            ui->library->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

// Unlike library_select_row, this may change the category to reach the row, and it follows the row
// itself rather than its title.
bool LibraryTabManage::library_select_row_by_qm(const QModelIndex& source_index)
{
    if (!source_index.isValid())
        return false;
    const QModelIndex title = library_model->index(source_index.row(), title_col);
    QModelIndex proxy = library_filter->mapFromSource(title);
    // An invalid mapping means the filter hides the row. Its kind is shown first and the mapping
    // is done again; if it still fails, the current library is left as it was.
    if (!proxy.isValid()) {
        catagory_choose(library_model->index(source_index.row(), bdd_type_col).data().toString());
        proxy = library_filter->mapFromSource(title);
        if (!proxy.isValid())
            return false;
    }
    ui->library->setCurrentIndex(proxy);
    return true;
}

void LibraryTabManage::library_scroll()
{
    const QModelIndex current = ui->library->currentIndex();
    if (current.isValid())
        ui->library->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

// Rebuilds the buttons from the state texts of the visible rows. setIndexWidget replaces a button
// already there, so repeated calls do not pile them up.
void LibraryTabManage::library_buttons_refresh()
{
    for (int row = 0; row < library_filter->rowCount(); ++row) {
        const QModelIndex index = library_filter->index(row, used_col);
        library_button_creation(index, index.data().toString());
    }
}

void LibraryTabManage::library_button_creation(const QModelIndex& proxy_index, const QString& state)
{
    if (!proxy_index.isValid())
        return;
    auto* button = new QPushButton();
    button->setFlat(true);
    button->setIcon(get_icon(state == QLatin1String("on") ? on_icon : off_icon));
    button->setIconSize(QSize(20, 20));
    button->setObjectName(QStringLiteral("used_button"));
    // Points at the source row and is persistent, so the button keeps its library when rows are
    // sorted, filtered or removed around it. If its own row is removed the index becomes invalid,
    // which the click handler tests.
    const QPersistentModelIndex source(library_filter->mapToSource(proxy_index));
    // A format no longer read cannot be opened in a tab.
    button->setEnabled(!row_retired(source.row()));
    connect(button, &QPushButton::clicked, this, [this, source]() {
        if (!source.isValid())
            return;
        // Clicking a widget laid over a cell does not by itself make that row current, so the row
        // is selected before its use is switched.
        library_select_row_by_qm(source);
        library_used_action(source);
    });
    // The view takes ownership of the button.
    ui->library->setIndexWidget(proxy_index, button);
}

// Must be run again whenever the columns have been recreated. Title fits its contents, path takes
// the width left over, and the icon and state columns are fixed.
QHeaderView* LibraryTabManage::library_header_manage()
{
    QHeaderView* header = ui->library->horizontalHeader();
    header->setFixedHeight(24);
    // Fewer than five sections means the columns are not there yet; setting a resize mode on a
    // missing section is not allowed.
    if (header->count() <= used_col)
        return header;
    header->setSectionResizeMode(icon_col, QHeaderView::Fixed);
    header->resizeSection(icon_col, 35);
    header->setSectionResizeMode(used_col, QHeaderView::Fixed);
    // Wide enough for its title in every language.
    header->resizeSection(used_col, std::max(50, header->sectionSizeHint(used_col)));
    header->setSectionResizeMode(title_col, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(bdd_path_col, QHeaderView::Stretch);
    ui->library->setColumnHidden(bdd_type_col, true);
    return header;
}
