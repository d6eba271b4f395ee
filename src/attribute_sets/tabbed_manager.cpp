/*
 * Runs a window whose tabs are entries, with the fixed ones first and a "+" tab last. Clicks,
 * drags, menu choices and keys lead to the same few add, rename, delete and move steps, which call
 * hooks of the derived window for its own data. tab_titles has to follow the order of the entry
 * tabs, because titles and tab indexes are looked up through one another. Unsaved work is marked
 * in two places, change_made for the tabs and modification_en_cours in each page; closing looks at
 * both. manager_setup has to run before the rest, as it stores the parts they use.
 */
#include "attribute_sets/tabbed_manager.h"

#include "attribute_sets/models_tab_bar.h"
#include "attribute_sets/models_tab_del.h"
#include "attribute_sets/tab_title_popup.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"
#include "foundation/widgets/unsaved_changes.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QSignalBlocker>
#include <QTabWidget>

#include <nlohmann/json.hpp>

#include <algorithm>

using json = nlohmann::ordered_json;

TabbedManager::TabbedManager(QWidget* main_window, int fixed, bool menu_tooltips)
    : QWidget(main_window, Qt::Window), tqe(main_window), fixed_tabs(fixed), m_menu_tooltips(menu_tooltips)
{
}

TabbedManager::~TabbedManager() = default;

void TabbedManager::manager_setup(BoundedTabWidget* tabs, QAbstractButton* save, QAbstractButton* quit,
                                  TabTitlePopup* title_popup, ModelsTabDel* del_popup, const QString& entries_file,
                                  const QString& settings_file)
{
    m_tabs = tabs;
    tab_bar = tabs->bounded_bar();
    m_title_popup = title_popup;
    m_del_popup = del_popup;
    m_entries_file = entries_file;
    m_settings_file = settings_file;

    // The size falls back to 800 x 600. The maximized state is only noted here; show_placed hands
    // it on when the window is shown.
    const json settings = settings_read(m_settings_file);
    resize(settings_int(settings, "width", 800), settings_int(settings, "height", 600));
    ismaximized_on = settings_bool(settings, "ismaximized_on", false);

    connect(m_del_popup, &ModelsTabDel::validation_supprimer, this, &TabbedManager::onglet_suppression_action);
    connect(m_tabs, &QTabWidget::tabBarClicked, this, &TabbedManager::onglet_clic);
    connect(m_tabs, &QTabWidget::tabBarDoubleClicked, this, &TabbedManager::onglet_double_clic);
    connect(m_tabs, &QWidget::customContextMenuRequested, this, &TabbedManager::onglet_afficher_menu);
    connect(tab_bar, &BoundedTabBar::del_signal, this, &TabbedManager::onglet_suppression);
    connect(tab_bar, &BoundedTabBar::move_signal, this, &TabbedManager::onglet_deplacement);
    connect(save, &QAbstractButton::clicked, this, &TabbedManager::save_and_close);
    connect(quit, &QAbstractButton::clicked, this, &QWidget::close);
}

// Null for a negative index, for the "+" tab and beyond, and for a page of another type. With four
// tabs the entries are 0 to 2. Callers rely on this null to leave "+" alone.
TabbedPage* TabbedManager::entry_page(int index) const
{
    if (index < 0 || index >= m_tabs->count() - 1)
        return nullptr;
    return qobject_cast<TabbedPage*>(m_tabs->widget(index));
}

QString TabbedManager::tab_tooltip(const QString& title, int index)
{
    // Index 0 gives F6 and index 6 gives F12, the keys that keyPressEvent answers; later tabs have
    // no key.
    if (index >= 0 && index <= 6)
        return title + QStringLiteral(" (F%1)").arg(index + 6);
    return title;
}

void TabbedManager::clear_tabs()
{
    // Keeps currentChanged from reaching slots while the tabs are half removed.
    const QSignalBlocker blocker(m_tabs);
    // The last tab current first: taking out the others then shows, and so builds, no page.
    m_tabs->setCurrentIndex(m_tabs->count() - 1);
    while (m_tabs->count() > 0) {
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        // At once: the formula editor may hold a field of the page, and must see it gone.
        delete page;
    }
    tab_titles.clear();
}

void TabbedManager::show_placed(QWidget* parent)
{
    show_tool_window(parent ? parent : this, this, ismaximized_on);
    // Crowded tabs shorten their titles: while the screen has room, the
    // window widens instead, so that every title shows whole.
    const auto* bar = qobject_cast<const BoundedTabBar*>(m_tabs->tabBar());
    if (ismaximized_on || !bar)
        return;
    // Lays the form out now, so that the bar is measured at its real width.
    if (QLayout* form = layout())
        form->activate();
    const int short_of = bar->room_short();
    if (short_of <= 0)
        return;
    const QRect area = available_screen_geometry(this);
    const int frame = frameGeometry().width() - width();
    // With a width of 800, 150 short, a frame of 16 and a screen of 900, the result is min(950,
    // 884) = 884. Without room to grow, the window is left as it is.
    const int wanted = std::min(width() + short_of, area.width() - frame);
    if (wanted > width()) {
        resize(wanted, height());
        keep_frame_on_screen(this);
    }
}

// ---------------------------------------------------------------------------
// Tabs.

void TabbedManager::onglet_ajouter_button_add()
{
    // A plain QWidget, to be added after the entries: entry_page takes whichever tab is last for
    // "+".
    const int index = m_tabs->addTab(new QWidget(), get_icon(add_icon), QString());
    m_tabs->setTabToolTip(index, QString());
}

void TabbedManager::onglet_ajouter()
{
    const QString title = entry_add();
    // The place in tab_titles serves as the tab index. A title that is not found gives -1,
    // entry_page then gives null, and no popup opens.
    const int index = tab_titles.indexOf(title);
    TabbedPage* page = entry_page(index);
    if (!page)
        return;
    onglet_placement_widget(index, m_title_popup);
    title_popup_open(page);
}

void TabbedManager::onglet_renommer_afficher(int index)
{
    TabbedPage* page = entry_page(index);
    if (!page || index < fixed_tabs)
        return;
    // title_icon_apply works on the current tab, so the tab to rename has to be current before the
    // popup opens.
    m_tabs->setCurrentIndex(index);
    onglet_placement_widget(index, m_title_popup);
    title_popup_open(page);
}

// Applies only what differs: change_made is set for a new title or a new icon, and an edit without
// either still returns true. False means that the current tab is no user entry or that old_title
// is unknown.
bool TabbedManager::title_icon_apply(const QString& old_title, const QString& new_title, const QString& icon)
{
    const int index = m_tabs->currentIndex();
    TabbedPage* page = entry_page(index);
    if (!page || index < fixed_tabs || !tab_titles.contains(old_title)) {
        log(QStringLiteral("onglet_renommer_action"), QStringLiteral("edit ignored for ") + old_title);
        return false;
    }
    if (new_title != old_title) {
        // entry_renaming runs while the list, the tab and the page bear the old title,
        // entry_renamed once all three bear the new one.
        entry_renaming(page, old_title, new_title);
        tab_titles[tab_titles.indexOf(old_title)] = new_title;
        m_tabs->setTabText(index, new_title);
        m_tabs->setTabToolTip(index, tab_tooltip(new_title, index));
        page->nom_onglet = new_title;
        entry_renamed(page, old_title, new_title);
        change_made = true;
    }
    if (icon != page->icone_onglet) {
        page->icone_onglet = icon;
        m_tabs->setTabIcon(index, icon.isEmpty() ? QIcon() : get_icon(icon));
        change_made = true;
    }
    return true;
}

void TabbedManager::entry_renaming(TabbedPage* page, const QString& old_title, const QString& new_title)
{
    Q_UNUSED(page)
    Q_UNUSED(old_title)
    Q_UNUSED(new_title)
}

void TabbedManager::entry_renamed(TabbedPage* page, const QString& old_title, const QString& new_title)
{
    Q_UNUSED(page)
    Q_UNUSED(old_title)
    Q_UNUSED(new_title)
}

void TabbedManager::onglet_suppression(int index)
{
    if (m_tabs->count() <= fixed_tabs + 1)
        return;
    if (!tab_titles.contains(m_tabs->tabText(index))) {
        log(QStringLiteral("onglet_suppression"), QStringLiteral("no user tab at %1").arg(index));
        return;
    }
    onglet_placement_widget(index, m_del_popup);
    m_del_popup->del_ask_show(index);
}

// Deletes without asking: the context menu calls it directly, while the bar's delete signal leads
// here only through the popup's question.
void TabbedManager::onglet_suppression_action(int index)
{
    TabbedPage* page = entry_page(index);
    if (!page || index < fixed_tabs) {
        log(QStringLiteral("onglet_suppression_action"), QStringLiteral("no user tab at %1").arg(index));
        return;
    }
    // The hook is given the page, so it runs before the removal deletes it.
    entry_removing(page);
    tab_titles.removeOne(page->nom_onglet);
    {
        // No currentChanged while the tab goes. The block ends before entry_removed, whose change
        // of tab is signalled again.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->removeTab(index);
        delete page;
    }
    entry_removed(index);
    tab_redefine_shortcut();
    change_made = true;
}

void TabbedManager::entry_removed(int index)
{
    Q_UNUSED(index)
    // Never "+": the last entry instead.
    if (m_tabs->count() >= 2 && m_tabs->currentIndex() == m_tabs->count() - 1)
        m_tabs->setCurrentIndex(m_tabs->count() - 2);
}

void TabbedManager::onglet_deplacement(int from, int to)
{
    Q_UNUSED(from)
    Q_UNUSED(to)
    // The titles follow the tabs as they now stand: a drag released outside
    // every tab still moved its tab.
    QStringList titles;
    for (int index = 0; index < m_tabs->count(); ++index) {
        if (const TabbedPage* page = entry_page(index))
            titles.append(page->nom_onglet);
    }
    // A tab dropped back in its old place changes nothing and leaves change_made alone.
    if (titles == tab_titles)
        return;
    tab_titles = titles;
    entries_moved();
    tab_redefine_shortcut();
    change_made = true;
}

void TabbedManager::tab_redefine_shortcut()
{
    for (int index = 0; index < m_tabs->count(); ++index) {
        if (const TabbedPage* page = entry_page(index))
            m_tabs->setTabToolTip(index, tab_tooltip(page->nom_onglet, index));
        else
            m_tabs->setTabToolTip(index, QString());
    }
}

void TabbedManager::onglet_placement_widget(int index, QWidget* popup)
{
    place_under_tab(tab_bar, this, index, popup);
}

void TabbedManager::onglet_clic(int index)
{
    if (index < 0)
        return;
    if (index == m_tabs->count() - 1) {
        onglet_ajouter();
        return;
    }
    entry_tab_clicked(index);
}

void TabbedManager::onglet_double_clic(int index)
{
    // Negative for a double click beside the tabs, which adds an entry.
    if (index < 0) {
        onglet_ajouter();
        return;
    }
    if (index < fixed_tabs)
        return;
    // The current tab is renamed, not the one at index; entry_page keeps "+" out.
    const int current = m_tabs->currentIndex();
    if (entry_page(current))
        onglet_renommer_afficher(current);
}

// The caller owns the menu. On "+" there is none; beside the tabs and on a fixed tab it offers
// only the adding; on a user tab, renaming and deleting too.
MyContextMenu* TabbedManager::onglet_menu_creation(const QPoint& position)
{
    // position is in the tab widget's coordinates, while tabAt wants the bar's.
    const int index = tab_bar->tabAt(tab_bar->mapFrom(m_tabs, position));
    if (index >= 0 && !entry_page(index))
        return nullptr;
    auto* menu = new MyContextMenu(QString(), QIcon(), m_menu_tooltips);
    connect(menu, &MyContextMenu::help_request, this, &TabbedManager::help_request);
    menu->add_title(windowTitle());
    menu->add_action(get_icon(add_icon), menu_text(MenuEntry::add), [this]() { onglet_ajouter(); });
    if (index >= fixed_tabs) {
        m_tabs->setCurrentIndex(index);
        menu->add_action(get_icon(options_icon), menu_text(MenuEntry::edit),
                         [this, index]() { onglet_renommer_afficher(index); });
        menu->add_action(get_icon(delete_icon), menu_text(MenuEntry::remove),
                         [this, index]() { onglet_suppression_action(index); });
    }
    return menu;
}

void TabbedManager::onglet_afficher_menu(const QPoint& position)
{
    MyContextMenu* menu = onglet_menu_creation(position);
    if (!menu)
        return;
    // exec returns once the menu is closed, so the index held by the actions stays right meanwhile
    // and the menu can be deleted after.
    menu->exec(m_tabs->mapToGlobal(position));
    delete menu;
}

void TabbedManager::retranslate()
{
    form_retranslate();
    // The fixed entries are named in the interface's language, and known by
    // that name when the entries are written.
    for (int index = 0; index < fixed_tabs; ++index) {
        TabbedPage* page = entry_page(index);
        // An empty title from fixed_entry_title leaves the entry's name as it is.
        const QString title = fixed_entry_title(index);
        if (!page || title.isEmpty() || title == page->nom_onglet)
            continue;
        const int at = tab_titles.indexOf(page->nom_onglet);
        if (at >= 0)
            tab_titles[at] = title;
        page->nom_onglet = title;
        m_tabs->setTabText(index, title);
    }
    tab_redefine_shortcut();
    m_title_popup->retranslate();
    m_del_popup->retranslate();
    for (int index = 0; index < m_tabs->count(); ++index) {
        if (TabbedPage* page = entry_page(index))
            page->retranslate();
    }
}

// ---------------------------------------------------------------------------
// Files.

bool TabbedManager::save_entries()
{
    // Told once, before the first save that leaves them out.
    settings_tell_dropped(m_entries_file, dropped_entries);
    // Cleared even if the write below fails, so the next try does not tell them again.
    dropped_entries.clear();
    QString reason;
    // On failure the pages keep their flags, so the changes still count as unsaved.
    if (!entries_write(&reason)) {
        show_changes_not_saved(this, reason);
        return false;
    }
    for (int index = 0; index < m_tabs->count(); ++index) {
        if (TabbedPage* page = entry_page(index))
            page->modification_en_cours = false;
    }
    return true;
}

void TabbedManager::save_settings(bool saved)
{
    // Starts from the stored settings so that keys not touched here are kept.
    json datas = settings_read(m_settings_file);
    settings_before_size(datas, saved);
    window_size_store(datas, this, ismaximized_on);
    settings_after_size(datas);
    if (!settings_save(m_settings_file, datas))
        log(QStringLiteral("save_settings"), m_settings_file + QStringLiteral(" not written"));
}

void TabbedManager::save_and_close()
{
    // A title typed but not yet stored counts, Ctrl+S leaving the focus in its field.
    edits_commit();
    // Written before the entries, so the window settings are stored even if the entries cannot be.
    save_settings(true);
    if (!save_entries())
        return;  // the window stays open with its changes
    // save_entries has cleared the pages' flags; with this one cleared too, closeEvent finds no
    // change to ask about.
    change_made = false;
    close();
}

bool TabbedManager::has_changes()
{
    // Committing may itself raise a flag, so it comes before the tests.
    edits_commit();
    if (change_made)
        return true;
    for (int index = 0; index < m_tabs->count(); ++index) {
        const TabbedPage* page = entry_page(index);
        if (page && page->modification_en_cours)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Events.

void TabbedManager::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    const int key = event->key();
    if (ctrl && key == Qt::Key_N) {
        onglet_ajouter();
    } else if (ctrl && key == Qt::Key_S) {
        save_and_close();
    } else if (key == Qt::Key_F2) {
        const int current = m_tabs->currentIndex();
        if (current >= fixed_tabs && entry_page(current))
            onglet_renommer_afficher(current);
    } else if (key == Qt::Key_Escape) {
        close();
    } else if (key >= Qt::Key_F6 && key <= Qt::Key_F12) {
        // F8 gives index 2, the third tab; entry_page refuses an index without an entry.
        const int index = key - Qt::Key_F6;
        if (entry_page(index))
            m_tabs->setCurrentIndex(index);
    }
}

void TabbedManager::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    window_state_follow(this, event, ismaximized_on);
}

void TabbedManager::closeEvent(QCloseEvent* event)
{
    bool saved = true;
    if (has_changes()) {
        const CloseChoice choice = ask_save_on_close(this, [this] { return save_entries(); });
        if (choice == CloseChoice::stay) {
            // The window stays open, and neither the settings nor the popups are touched.
            event->ignore();
            return;
        }
        saved = choice == CloseChoice::saved;
    }
    // Also after a refusal to save: the window size is stored, and saved tells
    // settings_before_size how the changes ended.
    save_settings(saved);
    m_title_popup->hide();
    m_del_popup->hide();
    event->accept();
}
