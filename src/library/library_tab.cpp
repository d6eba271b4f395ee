// The library tab: form, loading, details, search, menus and keys.
#include "library/library_tab.h"

#include "catalog/catalog_load.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/creation.h"
#include "catalog/loader_thread.h"
#include "catalog/widgets/hierarchy.h"
#include "conversion/converter_table.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/widgets/message.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "library/library.h"
#include "library/library_synchro.h"
#include "platform/log.h"
#include "search/bar_search_filter.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace {

// Gives free functions and the form struct a static tr() under the context "LibraryTab".
// Translations are looked up by that context name, so changing it would cut the strings off from
// their translations.
struct LibraryTabTr {
    Q_DECLARE_TR_FUNCTIONS(LibraryTab)
};

void log_tab(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("library"), QStringLiteral("LibraryTab"), method, text});
}

// The three looks of the search line: as built, at rest after a search was cleared, and while a
// search is active. Border plus left padding is 6 pixels in each (1 + 5 or 2 + 4), so the text
// does not shift when the orange border appears.
const QString idle_line_look =
    QStringLiteral("QLineEdit{border: 1px solid #8f8f91; border-radius: 5px; padding-left: 5px; }");
const QString rest_line_look =
    QStringLiteral("QLineEdit{padding-left:5px; border: 1px solid #8f8f91;border-radius:5px; }");
const QString searching_line_look =
    QStringLiteral("QLineEdit{padding-left:4px; border: 2px solid orange;border-radius:5px; }");

// Builds a flat tool button of the action bar, owned by its parent. An empty key leaves the button
// without a shortcut. The object name is the handle for style sheets and findChild().
QPushButton* bar_button(QWidget* parent, const char* name, const QString& icon, int min_width,
                        const QKeySequence& key)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setIcon(get_icon(icon));
    button->setIconSize(QSize(24, 24));
    button->setMinimumWidth(min_width);
    button->setMinimumHeight(40);
    if (!key.isEmpty())
        button->setShortcut(key);
    return button;
}

QLabel* caption(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(QFont(look_font_family, 8));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel{color: #4D4D4D; background-color: #BAD0E7;}"));
    return label;
}

// Builds one of the small icons that show what may be added. It takes no focus, so the Tab key
// does not stop on something that triggers nothing.
QPushButton* indicator(QWidget* parent, const char* name, const QString& icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(30, 24);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(get_icon(icon));
    button->setIconSize(QSize(20, 20));
    return button;
}

// Builds a button of the bottom strip. QAbstractButton::setText() replaces the shortcut with the
// mnemonic of the new text, so a plain setText() on such a button later would drop the key given
// here.
QPushButton* bottom_button(QWidget* parent, const char* name, const QKeySequence& key)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumWidth(120);
    button->setFixedHeight(24);
    button->setFont(QFont(look_font_family, 9));
    button->setShortcut(key);
    button->setStyleSheet(button_look_style);
    return button;
}

}  // namespace

// ---------------------------------------------------------------------------
// Form.

void Ui_LibraryTab::setupUi(QWidget* LibraryTab)
{
    LibraryTab->setObjectName(QStringLiteral("LibraryTab"));
    LibraryTab->resize(1011, 726);
    // Without this Qt delivers no drag events to the tab, and dragEnterEvent() would not run.
    LibraryTab->setAcceptDrops(true);
    layout = new QGridLayout(LibraryTab);
    // The top margin stays the one of the style; the other three go to zero so that the action bar
    // and the bottom strip reach the window's edges.
    layout->setContentsMargins(0, layout->contentsMargins().top(), 0, 0);
    layout->setVerticalSpacing(15);

    actionbar = new QFrame(LibraryTab);
    actionbar->setObjectName(QStringLiteral("actionbar"));
    actionbar->setFixedHeight(71);
    // The selector names this frame, so the border is not inherited by the buttons and captions
    // inside it. The one-pixel margins below keep the children off that border.
    actionbar->setStyleSheet(QStringLiteral("QFrame#actionbar{border: 1px solid #B2B2B2;}"));
    auto* bar = new QGridLayout(actionbar);
    bar->setSpacing(0);
    bar->setContentsMargins(1, 1, 1, 1);
    library_refresh = bar_button(actionbar, "library_refresh", reset_icon, 80, QKeySequence(Qt::Key_F5));
    library_expand_all = bar_button(actionbar, "library_expand_all", expand_all_icon, 40, QKeySequence(Qt::Key_F3));
    library_collapse_all =
        bar_button(actionbar, "library_collapse_all", collapse_all_icon, 40, QKeySequence(Qt::Key_F4));
    // F5 refreshes; the synchronisation has a key of its own.
    library_synchro = bar_button(actionbar, "library_synchro", refresh_icon, 80, QKeySequence(Qt::SHIFT + Qt::Key_F5));
    search_widget = new QWidget(actionbar);
    search_widget->setObjectName(QStringLiteral("search_widget"));
    auto* search_layout = new QHBoxLayout(search_widget);
    search_layout->setContentsMargins(6, 0, 6, 0);
    search_line = new QLineEdit(search_widget);
    search_line->setObjectName(QStringLiteral("search_line"));
    search_line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    search_line->setMinimumSize(300, 30);
    search_line->setFixedHeight(30);
    search_line->setFont(QFont(look_font_family, 10));
    search_line->setStyleSheet(idle_line_look);
    search_bt = new QPushButton(search_widget);
    search_bt->setObjectName(QStringLiteral("search_bt"));
    search_bt->setFixedSize(40, 30);
    // The checked state is the tab's record of an active search, read through search_active(). A
    // click toggles it before clicked() goes out, which search_filter_show() relies on.
    search_bt->setCheckable(true);
    search_bt->setIcon(get_icon(search_icon));
    search_bt->setIconSize(QSize(20, 20));
    search_layout->addWidget(search_line);
    search_layout->addWidget(search_bt);

    library_refresh_title = caption(actionbar, "library_refresh_title");
    library_expand_title = caption(actionbar, "library_expand_title");
    library_synchro_title = caption(actionbar, "library_synchro_title");
    library_search_title = caption(actionbar, "library_search_title");
    library_search_title->setMinimumWidth(255);
    library_search_title->setFixedHeight(16);
    end_title = caption(actionbar, "end_title");

    bar->addWidget(library_refresh, 0, 1);
    bar->addWidget(library_expand_all, 0, 2);
    bar->addWidget(library_collapse_all, 0, 3);
    bar->addWidget(library_synchro, 0, 4);
    bar->addWidget(search_widget, 0, 6);
    // The stretching column pushes the tools to the left. The empty caption end_title sits under
    // it and carries the caption colour on to the right edge.
    bar->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 10);
    bar->addWidget(library_refresh_title, 1, 1);
    // One caption spans two columns, serving both the expand and the collapse button.
    bar->addWidget(library_expand_title, 1, 2, 1, 2);
    bar->addWidget(library_synchro_title, 1, 4);
    bar->addWidget(library_search_title, 1, 6);
    bar->addWidget(end_title, 1, 10);
    layout->addWidget(actionbar, 0, 0, 1, 3);

    bible_splitter = new QSplitter(Qt::Horizontal, LibraryTab);
    bible_splitter->setObjectName(QStringLiteral("bible_splitter"));
    bible_splitter->setHandleWidth(10);
    // Neither pane can be dragged shut; each keeps at least its minimum width of 450 pixels.
    bible_splitter->setChildrenCollapsible(false);
    bible_splitter->setFont(QFont(look_font_family, 9));
    hierarchy = new Hierarchy(bible_splitter);
    hierarchy->setObjectName(QStringLiteral("hierarchy"));
    hierarchy->setMinimumWidth(450);
    // With this policy the view emits customContextMenuRequested instead of handling the menu
    // itself; the constructor connects that signal to the tab's own menu.
    hierarchy->setContextMenuPolicy(Qt::CustomContextMenu);
    hierarchy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hierarchy->setTabKeyNavigation(true);
    hierarchy->setDragEnabled(true);
    hierarchy->setAlternatingRowColors(true);
    hierarchy->setSelectionMode(QAbstractItemView::ExtendedSelection);
    hierarchy->setIconSize(QSize(20, 20));
    hierarchy->setAnimated(true);
    // library_hierarchy_double_clicked() decides whether a double-click adds, collapses or
    // expands. If the view also toggled the branch by itself, the two would cancel each other.
    hierarchy->setExpandsOnDoubleClick(false);
    library_details = new QTableView(bible_splitter);
    library_details->setObjectName(QStringLiteral("library_details"));
    library_details->setMinimumWidth(450);
    library_details->setContextMenuPolicy(Qt::CustomContextMenu);
    library_details->setStyleSheet(QStringLiteral("QHeaderView::section{background-color: #d8e9e8;}"));
    library_details->setEditTriggers(QAbstractItemView::NoEditTriggers);
    library_details->setAlternatingRowColors(true);
    // Whole rows are selected because details_selected() and get_search_current_text() use
    // selectedRows(), which leaves out partly selected rows.
    library_details->setSelectionBehavior(QAbstractItemView::SelectRows);
    library_details->horizontalHeader()->setStretchLastSection(true);
    library_details->verticalHeader()->hide();
    layout->addItem(new QSpacerItem(9, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 0);
    layout->addWidget(bible_splitter, 1, 1);
    layout->addItem(new QSpacerItem(9, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 2);

    fond = new QFrame(LibraryTab);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setStyleSheet(QStringLiteral("QFrame#fond{background-color: #DBE4EE;}"));
    auto* bottom = new QHBoxLayout(fond);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addSpacing(15);
    QFont bold(look_font_family, 9);
    bold.setBold(true);
    add_possibilities_title = new QLabel(fond);
    add_possibilities_title->setObjectName(QStringLiteral("add_possibilities_title"));
    add_possibilities_title->setFont(bold);
    add_possibilities_colon = new QLabel(QStringLiteral(":"), fond);
    add_possibilities_colon->setObjectName(QStringLiteral("add_possibilities_colon"));
    add_possibilities_colon->setFont(bold);
    bottom->addWidget(add_possibilities_title);
    bottom->addWidget(add_possibilities_colon);
    folder = indicator(fond, "folder", folder_icon);
    material = indicator(fond, "material", material_icon);
    component = indicator(fond, "component", component_icon);
    attribute = indicator(fond, "attribute", attribute_icon);
    none = indicator(fond, "none", none_icon);
    for (QPushButton* button : {folder, material, component, attribute, none})
        bottom->addWidget(button);
    bottom->addSpacing(15);
    loading_title = new QLabel(fond);
    loading_title->setObjectName(QStringLiteral("loading_title"));
    loading_title->setFont(bold);
    loading_title->hide();
    loading_progress = new QProgressBar(fond);
    loading_progress->setObjectName(QStringLiteral("loading_progress"));
    // No count is known before the end: the bar only moves.
    loading_progress->setRange(0, 0);
    loading_progress->setTextVisible(false);
    loading_progress->setFixedSize(200, 16);
    loading_progress->hide();
    bottom->addWidget(loading_title);
    bottom->addWidget(loading_progress);
    bottom->addStretch(1);
    ok = bottom_button(fond, "ok", QKeySequence(QStringLiteral("Ctrl+S")));
    quit = bottom_button(fond, "quit", QKeySequence(Qt::Key_Escape));
    bottom->addWidget(ok);
    bottom->addWidget(quit);
    bottom->addSpacing(15);
    layout->addWidget(fond, 2, 0, 1, 3);

    // Each call places its second widget just after its first, so the chain is built from front to
    // back; a new widget has to be inserted between two neighbours in both calls.
    QWidget::setTabOrder(library_refresh, library_expand_all);
    QWidget::setTabOrder(library_expand_all, library_collapse_all);
    QWidget::setTabOrder(library_collapse_all, library_synchro);
    QWidget::setTabOrder(library_synchro, search_line);
    QWidget::setTabOrder(search_line, search_bt);
    QWidget::setTabOrder(search_bt, hierarchy);
    QWidget::setTabOrder(hierarchy, library_details);
    QWidget::setTabOrder(library_details, ok);
    QWidget::setTabOrder(ok, quit);
    // Comes last, because it writes to widgets made all through this method.
    retranslateUi(LibraryTab);
}

// Sets the language-dependent texts, at construction and again on a language change. It labels ok
// "Ajouter" whatever the mode, so mode_manage() must run afterwards to restore "Choisir" or the
// attribute wording.
void Ui_LibraryTab::retranslateUi(QWidget* LibraryTab)
{
    Q_UNUSED(LibraryTab)
    library_refresh->setToolTip(LibraryTabTr::tr("Rafraichir") + QStringLiteral(" (F5)"));
    library_expand_all->setToolTip(LibraryTabTr::tr("Déplier tous les éléments"));
    library_collapse_all->setToolTip(LibraryTabTr::tr("Replier tous les éléments"));
    library_synchro->setToolTip(LibraryTabTr::tr("Synchroniser") + QStringLiteral(" (Maj+F5)"));
    library_refresh_title->setText(LibraryTabTr::tr("Rafraichir"));
    library_expand_title->setText(LibraryTabTr::tr("Affichage"));
    library_synchro_title->setText(LibraryTabTr::tr("Synchroniser"));
    library_search_title->setText(LibraryTabTr::tr("Recherche"));
    search_line->setPlaceholderText(LibraryTabTr::tr("Rechercher"));
    // While a search is active the button carries the tooltip for removing it, which must not be
    // overwritten with the one for starting a search.
    if (!search_bt->isChecked())
        search_bt->setToolTip(LibraryTabTr::tr("Lancer la recherche"));
    add_possibilities_title->setText(LibraryTabTr::tr("Ajout possible"));
    loading_title->setText(LibraryTabTr::tr("Chargement en cours ..."));
    folder->setToolTip(LibraryTabTr::tr("Dossier"));
    material->setToolTip(LibraryTabTr::tr("Ouvrage"));
    component->setToolTip(LibraryTabTr::tr("Composant"));
    attribute->setToolTip(LibraryTabTr::tr("Attribut"));
    none->setToolTip(LibraryTabTr::tr("Aucun ajout possible"));
    set_button_text(ok, LibraryTabTr::tr("Ajouter"));
    set_button_text(quit, LibraryTabTr::tr("Quitter"));
}

// ---------------------------------------------------------------------------
// Construction.

LibraryTab::LibraryTab(Library* library, const QString& kind, const QString& path, const QString& library_title)
    : QWidget(nullptr),
      widget_library(library),
      tectora(library ? library->tectora : nullptr),
      catalog(library ? library->catalog : nullptr),
      bdd_type(kind),
      bdd_path_file(path),
      title(library_title),
      ui(new Ui_LibraryTab)
{
    ui->setupUi(this);
    hierarchy = ui->hierarchy;
    hierarchy->set_bdd_type(kind);
    hierarchy->cat_model()->setHorizontalHeaderLabels({title, LibraryTabTr::tr("Description")});
    // Stays null without a catalog. library_load_end() tests for that and then leaves the
    // synchronisation button off.
    hierarchy_main = catalog ? catalog->hierarchy() : nullptr;

    library_detail_titles_list = QStringList{LibraryTabTr::tr("Numéro"), LibraryTabTr::tr("Nom"), LibraryTabTr::tr("Valeur")};
    library_detail_model = new QStandardItemModel(0, 3, this);
    library_detail_model->setHorizontalHeaderLabels(library_detail_titles_list);
    // setModel() gives the view a new selection model, so this must come before the connection to
    // selectionModel() further down. The model then stays for the tab's life and is just emptied
    // and refilled, which keeps that connection valid.
    ui->library_details->setModel(library_detail_model);
    ui->library_details->horizontalHeader()->setFixedHeight(24);
    get_look_tableview(ui->library_details);

    QWidget* main_window = library ? library->tqe : nullptr;
    search_filter_widget = new SearchFiterWidget(main_window, tectora, library ? library->attributes_widget : nullptr,
                                                 ui->search_bt);
    widget_synchro = new LibrarySynchro(main_window, tectora);

    // Covers the selection model present at construction. A later load installs another tree
    // model, so library_load_end() connects again.
    connect(hierarchy->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryTab::library_hierarchy_selection_changed);
    // The view's selection model changes with each installed model.
    connect(hierarchy, &QAbstractItemView::doubleClicked, this, &LibraryTab::library_hierarchy_double_clicked);
    connect(hierarchy, &QWidget::customContextMenuRequested, this, &LibraryTab::library_hierarchy_menu_show);
    connect(ui->library_refresh, &QPushButton::clicked, this, &LibraryTab::library_refresh);
    connect(ui->library_expand_all, &QPushButton::clicked, this, &LibraryTab::expand_menu_show);
    connect(ui->library_collapse_all, &QPushButton::clicked, this, &LibraryTab::collapse_menu_show);
    connect(search_filter_widget, &SearchFiterWidget::modify_search_filter, this, &LibraryTab::search_filter_changed);
    connect(search_filter_widget, &SearchFiterWidget::cancel_search_filter, this, &LibraryTab::search_clear);
    connect(ui->search_line, &QLineEdit::textChanged, this, &LibraryTab::search_line_changed);
    connect(ui->search_bt, &QPushButton::clicked, this, &LibraryTab::search_filter_show);
    connect(ui->library_details->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryTab::details_selected);
    connect(ui->library_details, &QAbstractItemView::doubleClicked, this, &LibraryTab::remplacer_choisir_attribut);
    connect(ui->library_details, &QWidget::customContextMenuRequested, this, &LibraryTab::details_menu_show);
    connect(ui->library_synchro, &QPushButton::clicked, this, &LibraryTab::library_synchro_clicked);
    connect(widget_synchro, &LibrarySynchro::library_synchro_siganl, this, &LibraryTab::library_synchro_started);
    connect(ui->ok, &QPushButton::clicked, this, &LibraryTab::ajouter_datas);
    // Closes the whole library window, not just this tab. Passing this as context ends the
    // connection when the tab is destroyed.
    connect(ui->quit, &QPushButton::clicked, this, [this]() {
        if (widget_library)
            widget_library->close();
    });

    // Off until there is something to synchronise. The mode_manage() call that follows keeps it
    // off as long as the tree has no rows.
    ui->library_synchro->setEnabled(false);
    mode_manage();
}

LibraryTab::~LibraryTab()
{
    // A load still running finishes on its own thread and is thrown away.
    if (m_load)
        m_load->abandon();
    // Both are top-level windows of their own.
    delete search_filter_widget;
    delete widget_synchro;
    // Frees the form's struct of pointers. The widgets it points to are children of the tab and
    // are deleted by the QWidget destructor.
    delete ui;
}

// Applies a new language. The titles list is rebuilt as well as the header, because
// details_clear() writes the header again from that list; mode_manage() comes last to put back the
// texts that depend on the mode.
void LibraryTab::retranslate()
{
    ui->retranslateUi(this);
    library_detail_titles_list = QStringList{LibraryTabTr::tr("Numéro"), LibraryTabTr::tr("Nom"), LibraryTabTr::tr("Valeur")};
    library_detail_model->setHorizontalHeaderLabels(library_detail_titles_list);
    search_filter_widget->retranslate();
    search_filter_widget->search_reset();
    widget_synchro->retranslate();
    mode_manage();
}

// ---------------------------------------------------------------------------
// Mode, indicators and add button.

MyQstandardItem* LibraryTab::current_element() const
{
    // The type is checked before the static_cast, so an item of another type yields null rather
    // than a wrong cast. A missing item counts as type 0, which is also the type of a plain
    // QStandardItem.
    QStandardItem* current = current_qs.item();
    const int type = current ? current->type() : 0;
    if (type == MyQstandardItem::FolderType || type == MyQstandardItem::MaterialType
        || type == MyQstandardItem::ComponentType || type == MyQstandardItem::LinkType)
        return static_cast<MyQstandardItem*>(current);
    return nullptr;
}

// Brings the form in line with current_mode: "Ajout" adds elements or attributes, while the other
// mode picks one attribute. It has to run after a change of mode or language, and it ends with the
// state of the ok button.
void LibraryTab::mode_manage()
{
    const bool adding = current_mode == QLatin1String("Ajout");
    hierarchy->setDragEnabled(adding && !m_loading);
    // Several attributes can be added at once, but the choosing mode has to end with exactly one.
    ui->library_details->setSelectionMode(adding ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
    ui->add_possibilities_title->setVisible(adding);
    ui->add_possibilities_colon->setVisible(adding);
    ui->library_synchro->setVisible(adding);
    ui->library_synchro_title->setVisible(adding);
    if (adding) {
        ui->ok->setToolTip(LibraryTabTr::tr("Ajouter les éléments sélectionnés"));
        ui->library_synchro->setEnabled(!m_loading && hierarchy->cat_model()->rowCount() > 0);
        // Decides which of the indicators are visible. They are hidden in the other branch, so
        // they must be worked out again when the tab returns to adding.
        creation_bottom_message();
    } else {
        set_button_text(ui->ok, LibraryTabTr::tr("Choisir"));
        ui->ok->setToolTip(LibraryTabTr::tr("Choisir un attribut"));
        for (QPushButton* button : {ui->folder, ui->material, ui->component, ui->attribute, ui->none})
            button->setVisible(false);
    }
    manage_add_button();
}

// Shows an icon for each kind of element the current target in current_qs can receive. Without a
// valid target, or outside the adding mode, the icons stay as they were.
void LibraryTab::creation_bottom_message()
{
    if (current_mode != QLatin1String("Ajout") || !current_qs.valid())
        return;
    QStringList types;
    // The root accepts folders and nothing else. With a library that is not of the XML kind the
    // folder is then struck from the list, so for the root the list ends up empty and the "none"
    // icon shows.
    if (current_qs.is_root()) {
        types = QStringList{folder_code};
    } else if (MyQstandardItem* element = current_element()) {
        types = element->get_type_possibilities().keys();
        // Folders, materials and components can also receive attributes; a link cannot.
        if (element->type() != MyQstandardItem::LinkType)
            types.append(attribute_code);
    } else {
        return;
    }
    if (bdd_type != bdd_type_xml)
        types.removeAll(folder_code);
    ui->folder->setVisible(types.contains(folder_code));
    ui->material->setVisible(types.contains(material_code));
    ui->component->setVisible(types.contains(component_code));
    ui->attribute->setVisible(types.contains(attribute_code));
    ui->none->setVisible(types.isEmpty());
}

// Sets the text and state of the ok button. A running load comes before everything else. When
// adding, chosen attribute rows (details_select) come before the tree selection, which is judged
// by verification_possibility(); in the other mode remplacer_verif_possibilite() decides.
void LibraryTab::manage_add_button()
{
    if (m_loading) {
        ui->ok->setEnabled(false);
        return;
    }
    if (current_mode == QLatin1String("Ajout")) {
        if (details_select) {
            set_button_text(ui->ok, LibraryTabTr::tr("Ajouter attribut"));
            ui->ok->setEnabled(true);
        } else {
            set_button_text(ui->ok, LibraryTabTr::tr("Ajouter"));
            ui->ok->setEnabled(verification_possibility());
        }
        return;
    }
    ui->ok->setEnabled(remplacer_verif_possibilite());
}

// ---------------------------------------------------------------------------
// Loading.

void LibraryTab::progression_show(const QString& message)
{
    // Without a library window, or when it offers no splash, the method quietly does nothing.
    LoadingSplash* splash = widget_library ? widget_library->loading_splash() : nullptr;
    if (!splash)
        return;
    move_window_tool(widget_library, splash, true);
    splash->launch_show(message);
}

void LibraryTab::progression_hide()
{
    if (LoadingSplash* splash = widget_library ? widget_library->loading_splash() : nullptr)
        splash->hide();
}

void LibraryTab::loading_show(bool shown)
{
    ui->loading_title->setVisible(shown);
    ui->loading_progress->setVisible(shown);
}

// Starts reading the library and returns at once: the host data is copied, a reader is made for
// the kind, and a thread runs it. library_load_taken() receives the result. When no reader can be
// made, an empty tree is installed instead, within this call.
void LibraryTab::loading_model()
{
    // A request made during a load is dropped, not queued.
    if (m_loading)
        return;
    ++load_requests;
    // Stays set until library_load_end(), or until library_load_taken() clears it to read again.
    // Every way out of a load must pass through one of the two, or the tab would ignore later
    // requests and keep its buttons off.
    m_loading = true;
    ui->library_refresh->setEnabled(false);
    ui->library_synchro->setEnabled(false);
    ui->ok->setEnabled(false);
    // Nothing is taken from a tree about to be replaced, not even by a drag.
    hierarchy->setDragEnabled(false);

    // The reader works on a copy of the host data, so that the catalog and
    // the other windows may go on changing them while it runs.
    const bool readable = tectora && (bdd_type == bdd_type_xml || converter_kinds().contains(bdd_type));
    QElapsedTimer copying;
    copying.start();
    // The copy is taken just for a kind that has a reader, since copying costs time. An empty
    // DetachedHost gives a null copy, which leads to the branch without a reader.
    DetachedHost detached = readable ? tectora->detached_copy() : DetachedHost();
    TectoraDatas* copy = detached.datas.get();
    if (copy)
        log_tab(QStringLiteral("loading_model"),
                QStringLiteral("%1 : host data copied in %2 ms").arg(title).arg(copying.elapsed()));
    // A catalog is read by the catalog reader, every other kind by its converter.
    // Without host data nothing can be read.
    ConvertTemplate* loader = !copy                     ? nullptr
                              : bdd_type == bdd_type_xml ? new CatalogLoad(copy, bdd_path_file, title, false)
                                                         : make_converter(bdd_type, copy, bdd_path_file, title, false);
    if (!loader) {
        log_tab(QStringLiteral("loading_model"), title + QStringLiteral(" : no reader for the kind ") + bdd_type);
        // An empty tree with the usual two columns replaces the old one, so rows of an earlier
        // load do not stay on view. The root is marked as a folder, and library_load_end()
        // releases the buttons locked above.
        auto* model = new QStandardItemModel();
        model->setHorizontalHeaderLabels({title, LibraryTabTr::tr("Description")});
        model->invisibleRootItem()->setData(folder_code, user_data_type);
        hierarchy->loading_model(model);
        library_load_end();
        return;
    }
    // A reader exists only when tectora is not null, so the dereference holds here. The live host
    // is passed, not the copy, and it happens on this thread before the reader starts.
    LoaderThread::prepare_reader(*loader, *tectora);

    // Ownership of the copy moves into the load; the reader works on that same copy, which
    // therefore has to live as long as the load does.
    m_load = new LoaderThread(tectora, std::move(detached), loader);
    // Connected before start(), so that even a very short load cannot finish unheard.
    connect(m_load, &LoaderThread::done, this, &LibraryTab::library_load_taken);
    loading_show(true);
    m_load->start();
}

// Blocks the caller until the running load has finished, and returns at once when there is none.
// Installing the tree remains the work of library_load_taken().
void LibraryTab::loading_wait()
{
    if (m_load)
        m_load->wait();
}

// Takes over a finished load: checks that it still counts, merges its data into the host, installs
// the tree, unlocks the tab and finally reports errors.
void LibraryTab::library_load_taken(LoaderThread* load)
{
    // A load other than the current one is ignored, so a late signal cannot replace the tree.
    if (!load || load != m_load)
        return;
    // Cleared first, because loading_model() may be called below and store a new load here, and
    // because the destructor must not abandon one that is already finished.
    m_load = nullptr;
    // The deletion waits for the event loop, so the load, its reader and its messages remain
    // usable down to the end of this method.
    load->deleteLater();
    loading_show(false);
    ConvertTemplate* loader = load->loader;
    QStandardItemModel* model = loader->cat_model;

    if (load->host_reloaded || !load->host) {
        // Rows built on definitions that are gone are not shown: read again.
        log_tab(QStringLiteral("library_load_taken"), title + QStringLiteral(" : host data reloaded, read again"));
        // Must be reset before loading_model(), which returns at once while the flag is set. If
        // the host is gone there is nothing to read with, so the tab is just unlocked with the
        // tree it had.
        m_loading = false;
        if (load->host)
            loading_model();
        else
            library_load_end();
        return;
    }
    // Comes before the tree is installed: library_load_end() refreshes the details, which look up
    // attribute names in tectora->attributes_dict.
    load->host->merge_detached(load->detached);

    QStringList errors = loader->errors_list;
    // A reported failure and a missing model end alike, in an empty tree with one more line in the
    // error list, for example "run -- no model".
    if (!load->failure.isEmpty() || !model) {
        errors.append(QStringLiteral("run -- ") + (load->failure.isEmpty() ? QStringLiteral("no model") : load->failure));
        model = new QStandardItemModel();
        model->setHorizontalHeaderLabels({title, LibraryTabTr::tr("Description")});
        model->invisibleRootItem()->setData(folder_code, user_data_type);
        hierarchy->loading_model(model);
    } else {
        QElapsedTimer attach;
        attach.start();
        hierarchy->loading_model(model, loader->expanded_list, loader->selected_list);
        // The tree's now; the load, freed later, leaves it alone.
        loader->cat_model = nullptr;
        log_tab(QStringLiteral("library_load_taken"),
                QStringLiteral("%1 : tree installed in %2 ms").arg(title).arg(attach.elapsed()));
    }
    // The tab is unlocked before the messages appear, so it is already in its final state while
    // they are on screen.
    library_load_end();
    show_collected_messages(load->messages);
    library_error_show(errors);
}

// The common end of a load, whether it succeeded, failed or never started. It clears the loading
// flag before the refresh in its last line, because manage_add_button() keeps ok disabled as long
// as that flag is set.
void LibraryTab::library_load_end()
{
    m_loading = false;
    loading_show(false);
    hierarchy->setDragEnabled(current_mode == QLatin1String("Ajout"));
    ui->library_refresh->setEnabled(true);
    // Synchronising copies from the library into the catalog, so both trees need rows. Without a
    // catalog hierarchy the second test is false.
    const bool library_rows = hierarchy->cat_model()->rowCount() > 0;
    const bool catalog_rows = hierarchy_main && hierarchy_main->cat_model()->rowCount() > 0;
    ui->library_synchro->setEnabled(library_rows && catalog_rows);
    // The selection model belongs to the installed model.
    connect(hierarchy->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryTab::library_hierarchy_selection_changed, Qt::UniqueConnection);
    // Called by hand, since installing a model need not emit a selection change; otherwise the
    // details and the ok button could still reflect the previous tree.
    library_hierarchy_selection_changed();
}

void LibraryTab::library_error_show(const QStringList& errors)
{
    if (errors.isEmpty())
        return;
    MessageOptions options;
    options.icone_avertissement = true;
    options.details = errors;
    options.afficher_details = true;
    afficher_message(application_title, LibraryTabTr::tr("Une ou des erreurs ont été détectées"), options);
}

// Reads the library again. The test for a running load comes first, so that pressing F5 during a
// load does not lose the search or the details; the search is then dropped before its tree is
// replaced.
void LibraryTab::library_refresh()
{
    if (m_loading)
        return;
    search_clear();
    details_clear();
    loading_model();
}

// ---------------------------------------------------------------------------
// Selection and details.

void LibraryTab::details_clear()
{
    // Removing selected rows would otherwise call details_selected() in the middle of the
    // clearing. As a result details_select is not touched here, and
    // library_hierarchy_selection_changed() resets it itself.
    const QSignalBlocker blocker(ui->library_details->selectionModel());
    if (library_detail_model->rowCount() > 0)
        library_detail_model->removeRows(0, library_detail_model->rowCount());
    library_detail_model->setHorizontalHeaderLabels(library_detail_titles_list);
}

// Rebuilds the details table and the ok button from the tree selection. Attributes are listed when
// exactly one material or component is selected; in the other cases the table stays empty and only
// the button is updated.
void LibraryTab::library_hierarchy_selection_changed()
{
    // Reset before the early returns, since each of them calls manage_add_button(), which reads
    // this flag.
    details_select = false;
    hierarchy->selection_manage();
    details_clear();
    if (hierarchy->cat_model()->rowCount() == 0) {
        manage_add_button();
        return;
    }
    hierarchy->header_manage();
    const QList<QStandardItem*> selection = hierarchy->get_qs_selection_list();
    if (selection.size() != 1) {
        manage_add_button();
        return;
    }
    auto* item = dynamic_cast<MyQstandardItem*>(selection.first());
    if (!item || (item->type() != MyQstandardItem::MaterialType && item->type() != MyQstandardItem::ComponentType)) {
        manage_add_button();
        return;
    }
    struct Row {
        QString number;
        QString name;
        QString value;
    };
    QList<Row> rows;
    QStringList seen;
    bool own_code = false;
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* value = item->child(row, col_cat_value);
        // The attribute rows come before the other children, so the first child of another type
        // ends the list.
        if (!value || value->type() != MyQstandardItem::AttributeType)
            break;
        QStandardItem* number_cell = item->child(row, col_cat_number);
        if (!number_cell) {
            log_tab(QStringLiteral("library_hierarchy_selection_changed"),
                    item->text() + QStringLiteral(" : attribute row without number"));
            continue;
        }
        const QString number = number_cell->text();
        // When a number occurs twice, the first row is shown and later ones are skipped.
        if (seen.contains(number))
            continue;
        seen.append(number);
        if (number == attribute_default_base)
            own_code = true;
        if (!tectora || !tectora->attributes_dict.contains(number)) {
            log_tab(QStringLiteral("library_hierarchy_selection_changed"),
                    item->text() + QStringLiteral(" : no definition for ") + number);
            continue;
        }
        const QString name = tectora->attributes_dict.value(number).name;
        if (name.isEmpty())
            continue;
        rows.append({number, name, value->text()});
    }
    // An element without an explicit row for its code gets one built from its own text, so the
    // code still appears in the table.
    if (!own_code)
        rows.append({attribute_default_base, attribute_name_default_base, item->text()});
    // Sorted by value and not as text, so 9 comes before 10 and 10 before 207. A number that
    // cannot be converted counts as 0, and equal numbers keep their order because the sort is
    // stable.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.number.toLongLong() < b.number.toLongLong(); });
    {
        const QSignalBlocker blocker(ui->library_details->selectionModel());
        for (const Row& row : qAsConst(rows)) {
            auto* value = new QStandardItem(row.value);
            // The tooltip carries the full value for when the column is too narrow to show it.
            value->setToolTip(row.value);
            library_detail_model->appendRow({new QStandardItem(row.number), new QStandardItem(row.name), value});
        }
    }
    details_header_manage();
    manage_add_button();
}

void LibraryTab::details_header_manage()
{
    QHeaderView* header = ui->library_details->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    // 50 pixels, or what the translated title needs.
    header->resizeSection(0, std::max(50, header->sectionSizeHint(0)));
    // The name column follows its contents and the value column takes the width that is left.
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
}

// Decides whether the selected attribute rows can be added as attributes and stores the answer in
// details_select. That flag switches the ok button between adding attributes and adding elements.
void LibraryTab::details_selected()
{
    const QModelIndexList rows = ui->library_details->selectionModel()->selectedRows(0);
    if (rows.isEmpty()) {
        details_select = false;
        manage_add_button();
        return;
    }
    const MyQstandardItem* element = current_element();
    // A folder as target accepts attribute 207 alone. One other number refuses the whole
    // selection: 207 together with 300 gives false, not a partial addition.
    const bool folder = element && element->type() == MyQstandardItem::FolderType;
    bool any = false;
    for (const QModelIndex& index : rows) {
        const QString number = index.data().toString();
        // The code row neither counts nor refuses. Selected alone it leaves the flag false;
        // selected along with 207 on a folder it does not stand in the way.
        if (number == attribute_default_base)
            continue;
        if (folder && number != QLatin1String("207")) {
            details_select = false;
            manage_add_button();
            return;
        }
        any = true;
    }
    details_select = any;
    manage_add_button();
}

// ---------------------------------------------------------------------------
// Double-click, menus and keys.

void LibraryTab::library_hierarchy_double_clicked(const QModelIndex& index)
{
    Q_UNUSED(index)
    if (!m_loading && verification_possibility()) {
        // Adding takes precedence over opening or closing the branch.
        ajouter_datas_action();
        return;
    }
    QModelIndex current = hierarchy->currentIndex();
    if (!current.isValid())
        return;
    // The double-click may have landed on another column of the row, but the element itself sits
    // in the value column.
    current = current.sibling(current.row(), col_cat_value);
    QStandardItem* item = hierarchy->get_qs_by_qm(current);
    auto* element = dynamic_cast<MyQstandardItem*>(item);
    if (!element)
        return;
    // An element that is not a folder and has no child types has nothing to open. In "Replace"
    // mode the user is told that an attribute must be chosen; otherwise the double-click has no
    // effect.
    const bool leaf = element->type() != MyQstandardItem::FolderType && element->get_children_type_list().isEmpty();
    if (leaf) {
        if (current_mode == QLatin1String("Replace")) {
            MessageOptions options;
            options.icone_avertissement = true;
            options.type_bouton = MessageButton::Ok;
            afficher_message(widget_library ? widget_library->windowTitle() : application_title,
                             QStringLiteral("%1 : '%2'<br><b>%3.")
                                 .arg(LibraryTabTr::tr("Pour la fonction"), LibraryTabTr::tr("Rechercher et Remplacer"),
                                      LibraryTabTr::tr("il est nécessaire de choisir un attribut")),
                             options);
        }
        return;
    }
    if (hierarchy->isExpanded(current)) {
        hierarchy->collapse(current);
    } else {
        hierarchy->expand(current);
        // Scrolling comes after the expansion, so the centring takes the newly opened rows into
        // account.
        hierarchy->scrollTo(current, QAbstractItemView::PositionAtCenter);
    }
}

// Builds the tree's context menu and hands it to the caller, who must delete it. The add, expand
// and collapse entries appear when the matching button of the form is enabled.
MyContextMenu* LibraryTab::hierarchy_menu_creation()
{
    // This menu concerns the tree, so a choice made earlier in the details table no longer turns
    // the addition into one of attributes.
    details_select = false;
    auto* menu = new MyContextMenu();
    if (ui->ok->isEnabled()) {
        menu->add_title(LibraryTabTr::tr("Ajouter"));
        menu->add_action(get_icon(expand_all_icon), LibraryTabTr::tr("Ajouter"), [this]() { ajouter_datas(); });
    }
    menu->add_title(LibraryTabTr::tr("Affichage"));
    if (ui->library_expand_all->isEnabled()) {
        QAction* action = menu->add_action(get_icon(expand_all_icon), LibraryTabTr::tr("Déplier"), nullptr,
                                           ui->library_expand_all->toolTip());
        MyContextMenu* sub = hierarchy->expand_menu_creation(menu);
        action->setMenu(sub);
    }
    if (ui->library_collapse_all->isEnabled()) {
        QAction* action = menu->add_action(get_icon(collapse_all_icon), LibraryTabTr::tr("Replier"), nullptr,
                                           ui->library_collapse_all->toolTip());
        MyContextMenu* sub = hierarchy->collapse_menu_creation(menu);
        action->setMenu(sub);
    }
    return menu;
}

void LibraryTab::library_hierarchy_menu_show(const QPoint& point)
{
    Q_UNUSED(point)
    MyContextMenu* menu = hierarchy_menu_creation();
    // Opens at the mouse cursor, not at the given point. exec() returns once the menu has closed,
    // so it can be deleted straight after.
    menu->exec(QCursor::pos());
    delete menu;
}

void LibraryTab::expand_menu_show()
{
    MyContextMenu* menu = hierarchy->expand_menu_creation();
    // The menu drops down from the lower left corner of the button, also when it was opened with
    // the F3 key.
    menu->exec(ui->library_expand_all->mapToGlobal(ui->library_expand_all->rect().bottomLeft()));
    delete menu;
}

void LibraryTab::collapse_menu_show()
{
    MyContextMenu* menu = hierarchy->collapse_menu_creation();
    menu->exec(ui->library_collapse_all->mapToGlobal(ui->library_collapse_all->rect().bottomLeft()));
    delete menu;
}

// Builds the details menu for the cell under the point, given in viewport coordinates. It returns
// null outside the cells, on the number column and on an empty cell; otherwise the caller owns the
// menu.
MyContextMenu* LibraryTab::details_menu_creation(const QPoint& point)
{
    const QModelIndex index = ui->library_details->indexAt(point);
    if (!index.isValid() || index.column() == 0 || index.data().toString().isEmpty())
        return nullptr;
    const QString text = index.data().toString();
    auto* menu = new MyContextMenu();
    if (details_select) {
        menu->add_title(LibraryTabTr::tr("Ajouter"));
        menu->add_action(get_icon(expand_all_icon), LibraryTabTr::tr("Ajouter"), [this]() { ajouter_datas(); });
    }
    menu->add_title(LibraryTabTr::tr("Options"));
    // The text is captured by value, so the copied value is the one that was clicked even if the
    // table is refilled before the action runs.
    menu->add_action(get_icon(text_copy_icon), LibraryTabTr::tr("Copier la valeur dans le presse-papier"),
                     [this, text]() { copier_la_valeur(text); });
    return menu;
}

void LibraryTab::details_menu_show(const QPoint& point)
{
    MyContextMenu* menu = details_menu_creation(point);
    if (!menu)
        return;
    // The signal's point is relative to the viewport, not to the view with its header, so it is
    // mapped from there. The menu then opens 35 pixels lower.
    menu->exec(ui->library_details->viewport()->mapToGlobal(point) + QPoint(0, 35));
    delete menu;
}

void LibraryTab::copier_la_valeur(const QString& text)
{
    QApplication::clipboard()->setText(text);
    MessageOptions options;
    options.icone_valide = true;
    afficher_message(widget_library ? widget_library->windowTitle() : application_title,
                     text + QLatin1Char(' ') + LibraryTabTr::tr("est désormais dans votre presse-papier!"), options);
}

// Handles the tab's own keys after the base class: Ctrl+Q and Ctrl+D move the splitter, Enter in
// the search line starts a search, and Ctrl+F searches for the selected text.
void LibraryTab::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    // An exact comparison: Ctrl together with Shift or another modifier does not match.
    const bool control = event->modifiers() == Qt::ControlModifier;
    const int key = event->key();
    if (control && (key == Qt::Key_Q || key == Qt::Key_D)) {
        QList<int> sizes = ui->bible_splitter->sizes();
        if (sizes.size() == 2) {
            // One side gains what the other loses, so the total width is kept: 500 and 500 become
            // 490 and 510 with Ctrl+Q. The panes' minimum widths still limit the move.
            const int step = key == Qt::Key_Q ? -10 : 10;
            sizes[0] += step;
            sizes[1] -= step;
            ui->bible_splitter->setSizes(sizes);
        }
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui->search_line->hasFocus()) {
        search_filter_enter_pressed();
    } else if (control && key == Qt::Key_F) {
        get_search_current_text();
    }
}

// A drag carrying exactly one URL is accepted and brings the library window's first tab to the
// front; several URLs or none are ignored.
void LibraryTab::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->urls().size() == 1) {
        if (widget_library)
            widget_library->tab_set_current(0);
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

// ---------------------------------------------------------------------------
// Search.

bool LibraryTab::search_active() const
{
    return ui->search_bt->isChecked();
}

// Answers a click on the search button, which has already toggled. Unchecked therefore means that
// the user ended a running search; checked means that the filter window should open.
void LibraryTab::search_filter_show()
{
    if (!ui->search_bt->isChecked()) {
        search_clear();
        return;
    }
    // Opening the window is not yet a search. The button is released again, and
    // search_filter_changed() checks it when the window emits modify_search_filter.
    ui->search_bt->setChecked(false);
    hierarchy->save_qm_model_expanded_list();
    search_filter_widget->search_show(ui->search_line->text().trimmed());
}

void LibraryTab::search_filter_changed()
{
    // A pattern other than pattern_filter means that a search is already filtering the tree, so
    // this one counts as an update. It has to be read before search_action() changes the filter.
    const bool update = hierarchy->cat_filter_1()->filterRegularExpression().pattern() != pattern_filter;
    // Must come before search_action(), which clears the search when the button is not checked.
    ui->search_bt->setChecked(true);
    search_action(update);
}

// Runs the search. A first search (update false) saves the expanded rows while the tree is still
// unfiltered and changes the look of the line and button; an update leaves both alone and just
// filters again.
void LibraryTab::search_action(bool update)
{
    if (!ui->search_bt->isChecked() || ui->search_line->text().isEmpty()) {
        search_clear();
        return;
    }
    if (!update) {
        hierarchy->save_qm_model_expanded_list();
        ui->search_line->setStyleSheet(searching_line_look);
        ui->search_bt->setIcon(get_icon(search_clear_icon));
        ui->search_bt->setToolTip(LibraryTabTr::tr("Supprimer la recherche"));
    }
    search_refresh();
}

// Passes the text and the options chosen in the filter window to the tree. When the text is empty
// or search_text() returns false, the tab goes back to rest instead of showing an active search.
void LibraryTab::search_refresh()
{
    const QString text = ui->search_line->text();
    const SearchFiterWidget* options = search_filter_widget;
    if (text.isEmpty()
        || !hierarchy->search_text(text, options->search_column, options->search_number, options->search_type,
                                   options->search_mode, options->search_case == Qt::CaseSensitive)) {
        search_clear();
        return;
    }
    ui->search_bt->setChecked(true);
}

// Follows the typing while a search is active. Two characters or more filter again, an emptied
// line ends the search, and a single character leaves the previous filter in place. Surrounding
// spaces do not count, so "a " is one character.
void LibraryTab::search_line_changed()
{
    if (!search_active())
        return;
    const QString text = ui->search_line->text().trimmed();
    if (text.size() >= 2)
        search_action(true);
    else if (text.isEmpty())
        search_clear();
}

void LibraryTab::search_filter_enter_pressed()
{
    if (search_active())
        return;
    // search_filter_show() takes an unchecked button for a cancelled search, so it is checked
    // first. setChecked() emits no clicked(), so the slot runs just once, through the call below.
    ui->search_bt->setChecked(true);
    search_filter_show();
}

// Finds the text for Ctrl+F: the value of the first selected details row when that table has the
// focus, otherwise the text of a single selected tree element. With neither, the text is empty and
// search_text() returns without doing anything.
void LibraryTab::get_search_current_text()
{
    if (search_active())
        return;
    QString text;
    if (ui->library_details->hasFocus()) {
        const QModelIndexList rows = ui->library_details->selectionModel()->selectedRows(2);
        if (!rows.isEmpty())
            text = rows.first().data().toString();
    }
    if (text.isEmpty()) {
        const QList<QStandardItem*> selection = hierarchy->get_qs_selection_list();
        if (selection.size() == 1)
            text = selection.first()->text();
    }
    search_text(text);
}

// Puts a given text into the search line and opens the filter window with it. The search itself
// still waits for the window's confirmation. An empty text or an already active search is left
// alone.
void LibraryTab::search_text(const QString& text)
{
    if (text.isEmpty() || search_active())
        return;
    hierarchy->save_qm_model_expanded_list();
    {
        // Keeps textChanged from going out, so search_line_changed() does not run for a text set
        // by the program.
        const QSignalBlocker blocker(ui->search_line);
        ui->search_line->setText(text);
    }
    ui->search_bt->setChecked(true);
    search_filter_show();
}

// Brings the tab back to rest from any state, also when no search is running. The text in the
// search line is kept, so it can be used for the next search; setChecked() emits no clicked(), so
// this does not call itself again through search_filter_show().
void LibraryTab::search_clear()
{
    details_clear();
    ui->search_bt->setChecked(false);
    ui->search_line->setStyleSheet(rest_line_look);
    ui->search_bt->setIcon(get_icon(search_icon));
    ui->search_bt->setToolTip(LibraryTabTr::tr("Lancer la recherche"));
    hierarchy->search_clear();
}
