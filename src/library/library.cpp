/*
 * Runs a window of library tabs next to a management tab, which stays at index 0 while the
 * libraries start at index 1. show_library() is the entry point: it records the mode and the
 * target item, builds the management tab on the first showing, hands mode and item to the pages,
 * then shows the window. A library's model is loaded only when its tab becomes current in a
 * visible window. Pages are found by index and libraries by tab title, so titles have to stay
 * unique. Adding, modifying and dropping a library are passed on to the management tab, and
 * closing the window makes that tab save.
 */
#include "library/library.h"

#include "attribute_sets/models_tab_del.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/database_kinds.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/message.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/tools_files.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "library/library_config.h"
#include "library/library_tab.h"
#include "library/library_tab_bar.h"
#include "library/library_tab_manage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardItemModel>

using json = nlohmann::ordered_json;

namespace {

// Gives tr() with the translation context "Library", the same context that retranslateUi() names
// for the window title.
struct LibraryTr {
    Q_DECLARE_TR_FUNCTIONS(Library)
};

}  // namespace

// The object name has to stay "Library", because the style sheet selects the window by it; with
// another name the white background would no longer apply.
void Ui_Library::setupUi(QWidget* Library)
{
    Library->setObjectName(QStringLiteral("Library"));
    Library->resize(857, 727);
    Library->setFont(QFont(look_font_family, 9));
    Library->setWindowIcon(get_icon(QStringLiteral(":/Images/tqe.svg")));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    Library->setAttribute(Qt::WA_StyledBackground, true);
    Library->setStyleSheet(QStringLiteral("QWidget#Library{background-color: white;}"));

    layout = new QGridLayout(Library);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setVerticalSpacing(10);
    retranslateUi(Library);
}

void Ui_Library::retranslateUi(QWidget* Library)
{
    Library->setWindowTitle(QCoreApplication::translate("Library", "Bible externe"));
}

// Builds the window and its connections, but puts no tab in it: the management page is created
// here and inserted by tab_manager_creation() at the first show_library().
Library::Library(QWidget* main_window, TectoraDatas* tectora_datas, CatalogDatas* catalog_datas)
    : QWidget(main_window, Qt::Window), tqe(main_window), tectora(tectora_datas), catalog(catalog_datas),
      ui(new Ui_Library)
{
    ui->setupUi(this);
    // The bar goes in before any tab.
    tab_bar = new LibraryTabBar();
    auto* tabs = new BoundedTabWidget(tab_bar, this);
    tabs->setObjectName(QStringLiteral("librairies_tabs"));
    tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->librairies_tabs = tabs;
    ui->layout->addWidget(tabs, 0, 0);

    // The saved size, or 800 x 600 without one, replaces the size given by setupUi(), and only
    // when the window was not left maximized.
    const json settings = settings_read(library_setting_file);
    ismaximized_on = settings_bool(settings, "ismaximized_on", false);
    setProperty("ismaximized_on", ismaximized_on);
    if (!ismaximized_on)
        resize(settings_int(settings, "width", 800), settings_int(settings, "height", 600));

    widget_manage_tab = new LibraryTabManage(this);
    widget_library_del = new ModelsTabDel(ui->librairies_tabs);
    // Closing a tab takes two steps: del_signal opens the confirmation popup under the tab, and
    // only its validation reaches library_used_changed().
    connect(widget_library_del, &ModelsTabDel::validation_supprimer, widget_manage_tab,
            &LibraryTabManage::library_used_changed);
    connect(tab_bar, &BoundedTabBar::del_signal, this, &Library::tab_delete_confirm_show);
    connect(ui->librairies_tabs, &QTabWidget::currentChanged, this, &Library::tab_changed);
    connect(ui->librairies_tabs, &QTabWidget::tabBarDoubleClicked, this, &Library::tab_double_clicked);
    connect(ui->librairies_tabs, &QWidget::customContextMenuRequested, this, &Library::tab_menu_show);
    connect(tab_bar, &BoundedTabBar::move_signal, this, &Library::tab_moved);
}

// A page taken out of the tab widget is not deleted by removeTab(), hence the explicit delete. The
// test needs ui, so ui goes last; deleting it frees only the structure of pointers, while the
// widgets go with their parents.
Library::~Library()
{
    // The management tab belongs to the window, in the tab widget or not.
    if (widget_manage_tab && ui->librairies_tabs->indexOf(widget_manage_tab) < 0)
        delete widget_manage_tab;
    delete m_own_loading;
    delete ui;
}

// ---------------------------------------------------------------------------
// Showing.

void Library::show_library(QStandardItem* item, QWidget* current_parent, const QString& mode)
{
    current_mode = mode;
    current_qs = ItemRef(item);
    // In "Ajout" the main window stays usable beside this one; in the other modes the application
    // is blocked until this window is closed.
    const Qt::WindowModality modality = mode == QLatin1String("Ajout") ? Qt::NonModal : Qt::ApplicationModal;
    if (windowModality() != modality) {
        // A modality takes effect on a hidden window only.
        if (isVisible())
            hide();
        setWindowModality(modality);
    }
    // True only after the first showing; tabs_reset_all() clears the flag so that the next showing
    // inserts the tab and initializes the libraries again.
    if (!widget_manage_tab->initialize_ok) {
        tab_manager_creation();
        widget_manage_tab->library_initialize();
    }
    for (int index = 1; index < ui->librairies_tabs->count(); ++index) {
        LibraryTab* page = library_tab(index);
        if (!page)
            continue;
        // The mode is stored before mode_manage() is called, and the target item is replaced only
        // in "Ajout"; in other modes the pages keep the item they had.
        page->current_mode = current_mode;
        if (current_mode == QLatin1String("Ajout"))
            page->current_qs = current_qs;
        page->mode_manage();
    }
    // The window is shown before the tab is selected, because tab_changed() loads a model only
    // when the window is visible.
    show_tool_window(current_parent ? current_parent : tqe, this, ismaximized_on);
    if (current_tab_index >= ui->librairies_tabs->count())
        current_tab_index = 0;
    // setCurrentIndex() emits nothing when the index is already current, so tab_changed() is then
    // called directly; otherwise the tab left current would get neither focus nor its first
    // loading.
    if (ui->librairies_tabs->currentIndex() != current_tab_index)
        ui->librairies_tabs->setCurrentIndex(current_tab_index);
    else
        tab_changed(current_tab_index);
}

void Library::tab_manager_creation()
{
    // Inserting the first tab makes it current and would run tab_changed(0), overwriting the
    // remembered current_tab_index that show_library() uses just after.
    const QSignalBlocker blocker(ui->librairies_tabs);
    const QString text = LibraryTr::tr("Gestion");
    const int index = ui->librairies_tabs->insertTab(0, widget_manage_tab, get_icon(external_bdd_option_icon), text);
    ui->librairies_tabs->setTabToolTip(index, text + QStringLiteral(" (F6)"));
    ui->librairies_tabs->setCurrentIndex(0);
}

void Library::hierarchy_selection_changed(QStandardItem* item)
{
    for (int index = 1; index < ui->librairies_tabs->count(); ++index) {
        if (LibraryTab* page = library_tab(index)) {
            page->current_qs = ItemRef(item);
            page->mode_manage();
        }
    }
}

// Remembers the tab for the next showing and fills its model on first view. An empty model is the
// sign that loading is still to be done, so a library that yielded no rows is loaded again each
// time its tab is selected.
void Library::tab_changed(int index)
{
    current_tab_index = index;
    LibraryTab* page = library_tab(index);
    if (!page)
        return;
    page->hierarchy->setFocus();
    if (page->hierarchy->cat_model()->rowCount() == 0 && isVisible())
        page->loading_model();
}

// ---------------------------------------------------------------------------
// Tabs.

LibraryTab* Library::library_tab(int index) const
{
    // Index 0 is the management tab and -1 means no tab; both give null, as does a page of another
    // type, so callers test the result instead of the index.
    if (index < 1 || index >= ui->librairies_tabs->count())
        return nullptr;
    return qobject_cast<LibraryTab*>(ui->librairies_tabs->widget(index));
}

// A splash set in loading takes precedence and is not deleted here; otherwise one is created on
// first need, reused afterwards and deleted by the destructor.
LoadingSplash* Library::loading_splash()
{
    if (loading)
        return loading;
    if (!m_own_loading)
        m_own_loading = new LoadingSplash();
    return m_own_loading;
}

// Positions in the list equal tab indexes, management tab included; tab_renamed() relies on this.
QStringList Library::tab_texts() const
{
    QStringList texts;
    for (int index = 0; index < ui->librairies_tabs->count(); ++index)
        texts.append(ui->librairies_tabs->tabText(index));
    return texts;
}

int Library::tab_count() const
{
    return ui->librairies_tabs->count();
}

QString Library::tab_text(int index) const
{
    return ui->librairies_tabs->tabText(index);
}

void Library::tab_set_current(int index)
{
    if (ui->librairies_tabs->currentIndex() != index)
        ui->librairies_tabs->setCurrentIndex(index);
}

// Keys follow positions: index 1 gives F7, index 3 gives F9 and index 6 gives F12. Later tabs have
// no key and show the bare title. It must agree with keyPressEvent().
QString Library::tab_tooltip(const QString& title, int index)
{
    if (index >= 1 && index <= 6)
        return title + QStringLiteral(" (F%1)").arg(index + 6);
    return title;
}

void Library::tab_add(const QString& title, const QString& bdd_path_file, const QString& bdd_type)
{
    // The title identifies a library in renaming, modifying and the context menu, so a second tab
    // with the same title is refused.
    if (tab_texts().contains(title))
        return;
    auto* page = new LibraryTab(this, bdd_type, bdd_path_file, title);
    page->current_qs = current_qs;
    const QSignalBlocker blocker(ui->librairies_tabs);
    const int index = ui->librairies_tabs->addTab(page, get_icon(library_config::kind_icon(bdd_type)), title);
    ui->librairies_tabs->setTabToolTip(index, tab_tooltip(title, index));
    if (catalog) {
        // With catalog as the context object, the connection ends when either the page or the
        // catalog is destroyed.
        connect(page, &LibraryTab::ajouter_signal, catalog,
                [this](ClipboardDatas* copy, ClipboardDatas* cut) { catalog->hierarchie_coller_datas(copy, cut); });
    }
    page->current_mode = current_mode;
    page->mode_manage();
}

// Ignores the management tab and indexes out of range. removeTab() only detaches the page;
// deleteLater() leaves it alive until control returns to the event loop, so a page handler still
// running can finish.
void Library::tab_remove(int index)
{
    LibraryTab* page = library_tab(index);
    if (!page)
        return;
    ui->librairies_tabs->removeTab(index);
    page->deleteLater();
}

// To be run after positions change: a library moved from index 3 to index 1 goes from F9 to F7,
// and its neighbours shift too.
void Library::tab_redefine_shortcut()
{
    for (int index = 1; index < ui->librairies_tabs->count(); ++index)
        ui->librairies_tabs->setTabToolTip(index, tab_tooltip(ui->librairies_tabs->tabText(index), index));
}

void Library::tab_renamed(const QString& old_title, const QString& new_title)
{
    const int index = tab_texts().indexOf(old_title);
    if (index < 0)
        return;
    ui->librairies_tabs->setTabText(index, new_title);
    ui->librairies_tabs->setTabToolTip(index, tab_tooltip(new_title, index));
    if (LibraryTab* page = library_tab(index)) {
        page->title = new_title;
        // The model takes ownership of the new header item and deletes the one it replaces.
        page->hierarchy->cat_model()->setHorizontalHeaderItem(0, new QStandardItem(new_title));
    }
}

void Library::tab_delete_confirm_show(int index)
{
    if (index <= 0 || index >= ui->librairies_tabs->count())
        return;
    move_widget_under_tab(index, widget_library_del);
    widget_library_del->del_ask_show(index);
}

void Library::tab_moved(int from, int to)
{
    Q_UNUSED(from)
    Q_UNUSED(to)
    tab_redefine_shortcut();
}

void Library::tab_double_clicked(int index)
{
    // Qt reports -1 for a double click on the bar outside the tabs, which here means adding a
    // library.
    if (index < 0) {
        widget_manage_tab->library_add_clicked();
        return;
    }
    widget_manage_tab->library_modify_tab(ui->librairies_tabs->tabText(index));
}

// Builds the menu for a point given in the tab widget's coordinates, and makes the tab under it
// current. The caller owns the result. Null is returned when there is nothing to offer, which
// happens on the management tab or beside the tabs once tab_max_count is reached; the title alone
// does not count as an offer.
MyContextMenu* Library::tab_menu_creation(const QPoint& point)
{
    const int index = tab_bar->tabAt(tab_bar->mapFrom(ui->librairies_tabs, point));
    if (index >= 0)
        ui->librairies_tabs->setCurrentIndex(index);
    const QString title = index >= 0 ? ui->librairies_tabs->tabText(index) : QString();

    auto* menu = new MyContextMenu();
    menu->add_title(windowTitle());
    bool offered = false;
    // The count includes the management tab, so at most tab_max_count - 1 libraries can be reached
    // through this entry.
    if (ui->librairies_tabs->count() < tab_max_count) {
        menu->add_action(get_icon(add_icon), LibraryTr::tr("Ajouter"), [this]() { widget_manage_tab->library_add_clicked(); });
        offered = true;
    }
    if (index > 0) {
        menu->add_action(get_icon(external_bdd_option_icon), LibraryTr::tr("Modifier"),
                         [this, title]() { widget_manage_tab->library_modify_tab(title); });
        menu->add_action(get_icon(on_icon), LibraryTr::tr("Ne plus utiliser"),
                         [this, index]() { widget_manage_tab->library_used_changed(index); });
        menu->addSeparator();
        offered = true;
        const std::optional<QString> path = widget_manage_tab->find_bdd_path_file(title);
        const QString folder = path ? find_folder_path(*path) : QString();
        if (path && !folder.isEmpty()) {
            if (QFileInfo(folder).isDir()) {
                menu->add_action(get_icon(open_icon), LibraryTr::tr("Ouvrir le dossier"),
                                 [folder]() { tab_open_folder(folder); });
            }
            menu->addSeparator();
            bool openable = false;
            for (const QString& ending : openable_file_extension)
                openable = openable || path->endsWith(ending);
            // The ending alone is not enough: the entry appears only if the file exists on disk at
            // the moment the menu is built.
            if (openable && QFileInfo(*path).isFile()) {
                const QString file = *path;
                menu->add_action(get_icon(open_text_editor_icon), LibraryTr::tr("Ouvrir le fichier"),
                                 [file]() { open_file(file); });
            }
        }
    }
    if (!offered) {
        delete menu;
        return nullptr;
    }
    return menu;
}

void Library::tab_menu_show(const QPoint& point)
{
    MyContextMenu* menu = tab_menu_creation(point);
    if (!menu)
        return;
    // exec() returns once the menu is closed and the chosen action has run, so the menu can be
    // deleted right after.
    menu->exec(ui->librairies_tabs->mapToGlobal(point));
    delete menu;
}

void Library::tab_open_folder(const QString& folder_path)
{
    // Ctrl must be the only modifier held for the path to be copied; Ctrl+Shift opens the folder.
    if (QGuiApplication::keyboardModifiers() == Qt::ControlModifier)
        copy_to_clipboard(folder_path, true);
    else
        open_folder(folder_path);
}

void Library::tabs_reset_all()
{
    // Closing comes first because closeEvent() makes the management tab save, which has to happen
    // before library_reset() below.
    close();
    current_tab_index = 0;
    if (!widget_manage_tab->initialize_ok)
        return;
    {
        // Without the blocker each removal would run tab_changed(), giving focus to and possibly
        // loading pages about to be deleted, and changing the index just set to 0.
        const QSignalBlocker blocker(ui->librairies_tabs);
        while (ui->librairies_tabs->count() > 0) {
            QWidget* page = ui->librairies_tabs->widget(0);
            ui->librairies_tabs->removeTab(0);
            // The management page is only detached, since it is inserted again at the next
            // showing; the library pages are destroyed.
            if (page != widget_manage_tab)
                page->deleteLater();
        }
        widget_manage_tab->library_reset();
        widget_manage_tab->initialize_ok = false;
    }
}

void Library::move_widget_under_tab(int index, QWidget* popup)
{
    place_under_tab(tab_bar, this, index, popup);
}

void Library::librairie_reception_valeur(const QString& number, const QString& value)
{
    Q_EMIT choisir_attribut_signal(number, value);
}

// Acts on the current library page only; nothing happens when the management tab is current.
void Library::ne_pas_fermer_ui()
{
    if (LibraryTab* page = library_tab(ui->librairies_tabs->currentIndex()))
        page->close_ui = false;
}

void Library::retranslate()
{
    ui->retranslateUi(this);
    widget_library_del->retranslate();
    widget_manage_tab->retranslate();
}

// ---------------------------------------------------------------------------
// Events.

void Library::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    const int key = event->key();
    // The modifiers must be exactly Ctrl here, while the keys below are accepted with any
    // modifier.
    if (event->modifiers() == Qt::ControlModifier && key == Qt::Key_N) {
        widget_manage_tab->library_add_clicked();
    } else if (key == Qt::Key_F2) {
        const int current = ui->librairies_tabs->currentIndex();
        if (current == 0)
            widget_manage_tab->library_modify_clicked();
        else if (current > 0)
            widget_manage_tab->library_modify_tab(ui->librairies_tabs->tabText(current));
    } else if (key == Qt::Key_Escape) {
        close();
    } else if (key >= Qt::Key_F6 && key <= Qt::Key_F12) {
        // The position is the distance from F6: F6 gives the management tab, F9 gives index 3. A
        // key beyond the last tab does nothing.
        const int index = key - Qt::Key_F6;
        if (index < ui->librairies_tabs->count())
            ui->librairies_tabs->setCurrentIndex(index);
    }
}

// Keeps ismaximized_on in step with the window state, for show_tool_window() to use at the next
// showing.
void Library::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    window_state_follow(this, event, ismaximized_on);
}

void Library::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A tab put in use may widen the window past the screen's edge.
    if (isVisible())
        keep_frame_on_screen(this);
}

// The popup is hidden along with the window, so that a pending confirmation does not reappear at
// the next showing for a tab that may have changed.
void Library::closeEvent(QCloseEvent* event)
{
    widget_manage_tab->library_save_action();
    widget_library_del->hide();
    event->accept();
}
