/*
 * Runs the title-bar commands that create, open, save and copy catalogs, together with the popup
 * of recent catalogs. The popup rebuilds a three-column model from the saved list and the
 * installations, and a proxy filters it by a key kept in column 0, which the folder and year
 * buttons turn into a pattern. A row's path lives in the tooltip of its title cell, and both
 * clicks and saving read it from there. A chosen path leaves by signal; MainBar closes the popup,
 * asks about the open catalog through guard, then checks and loads the file. Closing the popup
 * writes back what changed.
 */
#include "app/bar_main.h"

#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_load.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/catalog_save.h"
#include "catalog/widgets/hierarchy.h"
#include "conversion/widgets/widget_catalog_new.h"
#include "foundation/database_kinds.h"
#include "foundation/host_versions.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_project.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/help_tooltips.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/widgets/tools_look.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

void log_bar(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("quillon"), QStringLiteral("MainBar"), where, text});
}

// Two translation contexts are used here: the popup's texts are looked up under CatalogRecent and
// those of the commands under MainBar.
struct CatalogRecentTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogRecent)
};

struct MainBarTr {
    Q_DECLARE_TR_FUNCTIONS(MainBar)
};

// The keys of the filter buttons, in their order on the form: four for
// folders, then one per year.
const QStringList& button_keys()
{
    // Built on the first call and fixed from then on. The constructor relies on the first four
    // keys being folders, and button() finds a year only if it was in the list at that moment.
    static const QStringList keys = QStringList{"etc", "std", "demo", "other"} + host_recent_years();
    return keys;
}

}  // namespace

// ---------------------------------------------------------------------------
// Category.

CatalogRecentCategory::CatalogRecentCategory(const QString& title, const QString& filter_key, const QString& icon)
    : categorie_data(filter_key)
{
    // The heading carries its filter key in column 0, as the catalog rows do, because the proxy
    // tests headings by the same rule.
    auto* type_cell = new QStandardItem(QIcon(icon), QString());
    type_cell->setData(filter_key, user_data_type);
    auto* title_cell = new QStandardItem(title);
    QFont font = title_cell->font();
    font.setBold(true);
    title_cell->setFont(font);
    title_cell->setTextAlignment(Qt::AlignCenter);
    title_cell->setForeground(QColor(QStringLiteral("#4D4D4D")));
    auto* empty_cell = new QStandardItem();
    cells = {type_cell, title_cell, empty_cell};
    for (QStandardItem* cell : qAsConst(cells)) {
        cell->setBackground(QColor(QStringLiteral("#BAD0E7")));
        // Enabled only: a heading can be neither selected nor edited.
        cell->setFlags(Qt::ItemIsEnabled);
    }
}

// Several rows may share a title; each is kept, and sort_and_add brings them out together.
void CatalogRecentCategory::add_child(const QString& title, const QList<QStandardItem*>& row)
{
    titles.append(title);
    child.insert(title, row);
}

// Hangs the rows under the first heading cell in title order and returns the heading for the
// model. Call it once per category: appendRow passes the items to their new parent, so the
// category object itself may be destroyed afterwards. The sort compares character codes, so "Z"
// comes before "a".
QList<QStandardItem*> CatalogRecentCategory::sort_and_add()
{
    QStringList sorted = titles;
    std::sort(sorted.begin(), sorted.end());
    // values() below returns every row of a title, so a repeated title would append the same rows
    // twice. With B, A, A the loop sees A and B once each.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (const QString& title : qAsConst(sorted)) {
        QList<QList<QStandardItem*>> rows = child.values(title);
        // A multi-map returns the values of one key with the latest inserted first.
        std::reverse(rows.begin(), rows.end());  // in the order they were added
        for (const QList<QStandardItem*>& row : qAsConst(rows))
            cells.first()->appendRow(row);
    }
    return cells;
}

// ---------------------------------------------------------------------------
// Recent popup.

CatalogRecent::CatalogRecent(TectoraDatas* tectora_datas, QWidget* parent)
    : QWidget(parent, Qt::Popup), tectora(tectora_datas)
{
    // A Qt::Popup window closes on a click outside it, which leads to closeEvent and its saving.
    // The style sheet below selects by this name, so the white background stays off the child
    // widgets.
    setObjectName(QStringLiteral("CatalogRecent"));
    resize(350, 500);
    setStyleSheet(QStringLiteral("QWidget#CatalogRecent {background:#FFFFFF}"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("widget"));
    frame->setStyleSheet(QStringLiteral("QWidget#widget{border: 1px solid #8f8f91; border-top-left-radius: 5px;"
                                        " border-top-right-radius: 5px; border-bottom: none;}"));
    auto* frame_layout = new QVBoxLayout(frame);
    auto* folder_layer = new QHBoxLayout();
    auto* year_layer = new QHBoxLayout();
    frame_layout->addLayout(folder_layer);
    frame_layout->addLayout(year_layer);
    for (int i = 0; i < button_keys().size(); ++i) {
        auto* bt = new QPushButton(frame);
        // "etc" gives etc_bt, while a year gets a letter in front: 2024 gives a2024_bt.
        bt->setObjectName(i < 4 ? button_keys().at(i) + QStringLiteral("_bt")
                                : QLatin1Char('a') + button_keys().at(i) + QStringLiteral("_bt"));
        bt->setMinimumSize(40, 24);
        bt->setFont(QFont(QStringLiteral("Segoe UI"), 8));
        bt->setCheckable(true);
        // On is the default; recent_load_settings at the end of the constructor replaces it where
        // a setting exists.
        bt->setChecked(true);
        bt->setStyleSheet(QStringLiteral(
            "QPushButton{border: 1px solid #8f8f91; border-radius: 5px;}"
            "QPushButton:checked{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #BAD0E7, stop:1 #FFFFFF);}"
            "QPushButton:hover{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D8D8D8, stop:1 #FFFFFF);}"));
        (i < 4 ? folder_layer : year_layer)->addWidget(bt);
        m_buttons.append({button_keys().at(i), bt});
        // clicked comes from the user alone. The setChecked calls in recent_load_settings and
        // recent_fill do not emit it, so they do not run the filter again.
        connect(bt, &QPushButton::clicked, this, &CatalogRecent::recent_button_clicked);
    }
    button(QStringLiteral("etc"))->setText(QStringLiteral("ETC"));
    button(QStringLiteral("std"))->setText(QStringLiteral("STD"));
    button(QStringLiteral("demo"))->setText(QStringLiteral("Démo"));
    for (const QString& year : host_recent_years())
        button(year)->setText(year);
    layout->addWidget(frame);

    hierarchy_recent = new QTreeView(this);
    hierarchy_recent->setObjectName(QStringLiteral("hierarchy_recent"));
    get_look_treeview(hierarchy_recent);
    hierarchy_recent->setFont(QFont(hierarchy_recent->font().family(), 10));
    hierarchy_recent->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hierarchy_recent->setAlternatingRowColors(true);
    hierarchy_recent->setSelectionMode(QAbstractItemView::SingleSelection);
    // Single cells are selected, not rows, because recent_item_clicked chooses its action by the
    // column of the selected cell.
    hierarchy_recent->setSelectionBehavior(QAbstractItemView::SelectItems);
    hierarchy_recent->setIconSize(QSize(20, 20));
    hierarchy_recent->setHeaderHidden(true);
    hierarchy_recent->header()->setStretchLastSection(false);
    layout->addWidget(hierarchy_recent);

    recent_model = new QStandardItemModel(0, 3, this);
    recent_filter = new QSortFilterProxyModel(this);
    recent_filter->setSourceModel(recent_model);
    recent_filter->setFilterKeyColumn(0);
    // The key is tested, not the display text, which is empty in column 0.
    recent_filter->setFilterRole(user_data_type);
    // Without recursion a heading must match the pattern itself, or all its rows disappear with
    // it. This is why headings carry keys of their own.
    recent_filter->setRecursiveFilteringEnabled(false);
    hierarchy_recent->setModel(recent_filter);
    // Must come after the buttons exist, as it looks some of them up, and before the first fill,
    // which uses the titles it sets.
    retranslateUi();
    connect(hierarchy_recent, &QTreeView::clicked, this, &CatalogRecent::recent_item_clicked);
    recent_load_settings();
}

// The two titles are more than headings: recent_fill builds filter keys from them and
// recent_filter_pattern searches for them, so both must use the same text.
void CatalogRecent::retranslateUi()
{
    // The categories take them at the next showing, which rebuilds the list.
    other_title = CatalogRecentTr::tr("Autre").toUpper();
    demo_title = CatalogRecentTr::tr("Catalogue de démo").toUpper();
    button(QStringLiteral("other"))->setText(CatalogRecentTr::tr("Autre"));
    button(QStringLiteral("std"))->setToolTip(CatalogRecentTr::tr("Supprimer la recherche"));
}

// Gives null for an unknown key. Most callers use the result directly, so they must ask for keys
// listed in button_keys.
QPushButton* CatalogRecent::button(const QString& key) const
{
    for (const auto& entry : m_buttons) {
        if (entry.first == key)
            return entry.second;
    }
    return nullptr;
}

QMap<QString, bool> CatalogRecent::button_states() const
{
    QMap<QString, bool> states;
    for (const auto& entry : m_buttons)
        states.insert(entry.first, entry.second->isChecked());
    return states;
}

// Base name of the demo catalog for a language, without its ending. FR and DE have fixed names;
// others get a lower-case suffix, so "IT" gives Tectora_it. The comparison is case-sensitive.
QString CatalogRecent::demo_name(const QString& langue)
{
    if (langue == QLatin1String("FR"))
        return QStringLiteral("QVD");
    if (langue == QLatin1String("DE"))
        return QStringLiteral("Tectora");
    return QStringLiteral("Tectora_") + langue.toLower();
}

// A key that is missing or not a boolean leaves its button as it was, so a damaged or older
// settings file does no more than keep the defaults.
void CatalogRecent::recent_load_settings()
{
    const nlohmann::ordered_json settings = settings_read(recent_config_file);
    for (const auto& entry : m_buttons) {
        const auto it = settings.find(entry.first.toStdString());
        if (it != settings.end() && it->is_boolean())
            entry.second->setChecked(it->get<bool>());
    }
}

void CatalogRecent::recent_save_setting()
{
    nlohmann::ordered_json datas = nlohmann::ordered_json::object();
    for (const auto& entry : m_buttons)
        datas[entry.first.toStdString()] = entry.second->isChecked();
    settings_save(recent_config_file, datas);
}

// Returns one title per path, in the same order. A file name that occurs once stays bare; equal
// names get their folder in brackets, cut to the part that tells them apart. For /p/a/ and /p/b/
// the last folder is enough, giving "…/a" and "…/b".
QStringList CatalogRecent::recent_titles(const QStringList& paths)
{
    QStringList titles;
    for (const QString& path : paths)
        titles.append(find_filename(path));
    // Positions are grouped rather than names, so the suffix can be written back to the right
    // title.
    QMap<QString, QList<int>> same;
    for (int i = 0; i < titles.size(); ++i)
        same[titles.at(i)].append(i);
    for (const QList<int>& group : qAsConst(same)) {
        if (group.size() < 2)
            continue;
        QList<QStringList> folders;
        int deepest = 0;
        for (int i : group) {
            // Skipping empty parts drops those made by leading and trailing slashes, so the last
            // part is a real folder name.
            folders.append(find_folder_path(paths.at(i)).split(QLatin1Char('/'), Qt::SkipEmptyParts));
            deepest = std::max(deepest, int(folders.last().size()));
        }
        // The fewest last folders that differ between all of them.
        const auto tail = [](const QStringList& parts, int count) {
            // The clamp at 0 returns the whole path when it has fewer folders than asked for.
            return parts.mid(std::max(0, int(parts.size()) - count)).join(QLatin1Char('/'));
        };
        // Tries one more folder each round until all tails differ, and stops at the deepest path.
        // /a/x/ and /b/x/ share "x" at 1, so count ends at 2. The same path listed twice never
        // differs and also ends at the full depth.
        int count = 1;
        for (; count < deepest; ++count) {
            QSet<QString> seen;
            for (const QStringList& parts : qAsConst(folders))
                seen.insert(tail(parts, count));
            if (seen.size() == folders.size())
                break;
        }
        for (int member = 0; member < group.size(); ++member) {
            const QStringList& parts = folders.at(member);
            QString shown = find_folder_path(paths.at(group.at(member)));
            // The ellipsis appears only if folders were really cut off. Otherwise the full path is
            // shown without its final slash, and the size test keeps a bare "/" whole.
            if (count < parts.size())
                shown = QStringLiteral("…/") + tail(parts, count);
            else if (shown.size() > 1 && shown.endsWith(QLatin1Char('/')))
                shown.chop(1);
            titles[group.at(member)] += QStringLiteral(" (") + shown + QLatin1Char(')');
        }
    }
    return titles;
}

// Builds one catalog row and stores it in the category; nothing reaches the model until
// sort_and_add. The filter key goes in column 0. A locked row is one the user may not remove from
// the list, either a demo or the open catalog.
void CatalogRecent::recent_add_path(const QString& title, const QString& path, const QString& filter_key,
                                    CatalogRecentCategory& category, bool locked)
{
    auto* folder_cell = new QStandardItem(QIcon(QStringLiteral(":/Images/catalog.svg")), QString());
    folder_cell->setData(filter_key, user_data_type);
    folder_cell->setToolTip(CatalogRecentTr::tr("Afficher ce catalogue dans votre explorateur de fichier"));
    auto* title_cell = new QStandardItem(title);
    // This tooltip is the only place the row keeps its path. Opening, showing the folder and
    // saving the list all read it back, so it must stay the plain path.
    title_cell->setToolTip(path);
    auto* delete_cell = new QStandardItem(QIcon(QStringLiteral(":/Images/delete.svg")), QString());
    delete_cell->setToolTip(CatalogRecentTr::tr("Supprimer ce catalogue de la liste"));
    for (QStandardItem* cell : {folder_cell, title_cell, delete_cell})
        cell->setEditable(false);
    if (locked) {
        // A disabled cell cannot be selected, and removal acts on the selected cell.
        delete_cell->setEnabled(false);
        QFont font = title_cell->font();
        // The key tells which kind of lock this is, since demo keys begin with demo_title.
        if (filter_key.contains(demo_title)) {
            font.setItalic(true);
            delete_cell->setToolTip(CatalogRecentTr::tr("Suppression impossible : Catalogue de démo"));
        } else {
            font.setBold(true);
            delete_cell->setToolTip(CatalogRecentTr::tr("Suppression impossible : Catalogue actif"));
        }
        title_cell->setFont(font);
    }
    category.add_child(title, {folder_cell, title_cell, delete_cell});
}

// Rebuilds the list in stages: demo catalogs found in the installations, then the saved paths
// sorted into categories, then titles, which need the full set of each category, and last the
// rows, filter and buttons. The given path is the open catalog, whose row gets locked.
void CatalogRecent::recent_fill(const QString& path)
{
    const QString where = QStringLiteral("recent_show");
    // Reset before reading the list, because the loop below sets change again when it drops an
    // entry, so that closing saves the shortened list.
    change = false;
    change_settings = false;
    recent_model->removeRows(0, recent_model->rowCount());
    catalog_path = path;
    m_years_shown.clear();

    const nlohmann::ordered_json list = settings_list(cat_list_file);
    const QString demo = demo_name(tectora ? tectora->langue : QStringLiteral("EN"));

    std::unique_ptr<CatalogRecentCategory> demo_category;
    std::unique_ptr<CatalogRecentCategory> other_category;
    // The map keeps its keys sorted, and the reverse walk below depends on it: ETC 2023, ETC 2024,
    // STD 2023 are shown as STD 2023, ETC 2024, ETC 2023.
    std::map<QString, std::unique_ptr<CatalogRecentCategory>> host_categories;
    QMap<QString, QString> etc_folders;
    QMap<QString, QString> std_folders;
    QSet<QString> demo_paths;
    if (tectora) {
        for (const auto& installation : tectora->version_datas) {
            if (!installation.second) {
                log_bar(where, QStringLiteral("error : not an installation : ") + installation.first);
                continue;
            }
            const QString name = installation.first;
            const QString etc = installation.second->etc_cat_path;
            if (!etc.isEmpty() && QFileInfo(etc).isDir()) {
                // Folders are keyed in lower case, and listed catalogs are looked up the same way,
                // so a difference in case does not send a catalog to the "other" category.
                etc_folders.insert(etc.toLower(), name);
                // The file name is joined straight onto the folder, so etc_cat_path must end with
                // a separator.
                const QString demo_path =
                    platform::resolve_case_insensitive(etc + demo + QStringLiteral(".xml"));
                if (QFileInfo(demo_path).isFile()) {
                    demo_year_set.insert(name);
                    m_years_shown.insert(name);
                    demo_paths.insert(demo_path.toLower());
                    // A category is created with its first row, so no empty heading is shown. Its
                    // key ends in 202X instead of a year, as one heading covers the demos of all
                    // installations; recent_filter_pattern adds that ending when needed.
                    if (!demo_category)
                        demo_category = std::make_unique<CatalogRecentCategory>(
                            demo_title, demo_title + QStringLiteral(" 202X"), QStringLiteral(":/Images/demo.png"));
                    recent_add_path(demo + QLatin1Char(' ') + name, demo_path,
                                    demo_title + QLatin1Char(' ') + name, *demo_category, true);
                }
            }
            const QString std_folder = installation.second->std_cat_path;
            if (!std_folder.isEmpty() && QFileInfo(std_folder).isDir())
                std_folders.insert(std_folder.toLower(), name);
        }
    }

    // The catalogs of each category, titled once all are known.
    struct Listed {
        QString path;
        QString key;
        CatalogRecentCategory* category;
    };
    QList<Listed> listed;
    if (list.is_array()) {
        for (const auto& entry : list) {
            if (!entry.is_string()) {
                log_bar(where, QStringLiteral("error : not a path : ") + QString::fromStdString(entry.dump()));
                change = true;
                continue;
            }
            const QString catalog = entry.get<QString>();
            // Already shown in the demo category. Saving walks that category too, so demo paths
            // can come back in the list and are passed over here without marking it changed.
            if (demo_paths.contains(catalog.toLower()))
                continue;
            // A file that is gone is left out now and disappears from the saved list at closing.
            if (!QFileInfo(catalog).isFile()) {
                log_bar(where, QStringLiteral("dropped, missing : ") + catalog);
                change = true;
                continue;
            }
            const QString folder = find_folder_path(catalog).toLower();
            CatalogRecentCategory* category = nullptr;
            QString key;
            if (etc_folders.contains(folder) || std_folders.contains(folder)) {
                // A folder known as both kinds counts as ETC.
                const bool etc = etc_folders.contains(folder);
                const QString name = etc ? etc_folders.value(folder) : std_folders.value(folder);
                key = (etc ? QStringLiteral("ETC ") : QStringLiteral("STD ")) + name;
                m_years_shown.insert(name);
                auto& slot = host_categories[key];
                if (!slot)
                    slot = std::make_unique<CatalogRecentCategory>(
                        key, key, etc ? QStringLiteral(":/Images/etc.png") : QStringLiteral(":/Images/std.png"));
                category = slot.get();
            } else {
                // These catalogs belong to no installation, so heading and rows share one key
                // without a real year.
                key = other_title + QStringLiteral(" 20XX");
                if (!other_category)
                    other_category =
                        std::make_unique<CatalogRecentCategory>(other_title, key, QStringLiteral(":/Images/usr.png"));
                category = other_category.get();
            }
            listed.append({catalog, key, category});
        }
    }
    // The categories in use, each once, in the order the list first mentions them.
    QList<CatalogRecentCategory*> categories;
    for (const Listed& entry : qAsConst(listed)) {
        if (!categories.contains(entry.category))
            categories.append(entry.category);
    }
    for (CatalogRecentCategory* category : qAsConst(categories)) {
        // Titles are compared within one category only. The same file name under two headings
        // needs no folder suffix, as the headings tell them apart.
        QList<Listed> members;
        QStringList paths;
        for (const Listed& entry : qAsConst(listed)) {
            if (entry.category == category) {
                members.append(entry);
                paths.append(entry.path);
            }
        }
        const QStringList titles = recent_titles(paths);
        // The open catalog is recognised by an exact comparison of paths and its row is locked.
        for (int i = 0; i < members.size(); ++i)
            recent_add_path(titles.at(i), members.at(i).path, members.at(i).key, *category,
                            members.at(i).path == catalog_path);
    }

    // The model takes over the items here, so they outlive the category objects, which end with
    // this method.
    if (demo_category)
        recent_model->appendRow(demo_category->sort_and_add());
    if (other_category)
        recent_model->appendRow(other_category->sort_and_add());
    // Descending titles: every STD before every ETC, newest first.
    for (auto it = host_categories.rbegin(); it != host_categories.rend(); ++it)
        recent_model->appendRow(it->second->sort_and_add());

    // Called directly to put the current button states to work on the new rows.
    recent_button_clicked();
    hierarchy_recent->expandAll();
    recent_header_manage();

    // Takes away a button whose kind or year has nothing in the list. setChecked emits no clicked,
    // so the filter set above stays in force.
    auto hide_off = [this](const QString& key, bool present) {
        if (present)
            return;
        button(key)->setChecked(false);
        button(key)->hide();
    };
    hide_off(QStringLiteral("etc"), !etc_folders.isEmpty() && std::any_of(host_categories.begin(), host_categories.end(),
                                                                         [](const auto& c) { return c.first.startsWith(QLatin1String("ETC ")); }));
    hide_off(QStringLiteral("std"), std::any_of(host_categories.begin(), host_categories.end(),
                                                [](const auto& c) { return c.first.startsWith(QLatin1String("STD ")); }));
    hide_off(QStringLiteral("demo"), demo_category != nullptr);
    hide_off(QStringLiteral("other"), other_category != nullptr);
    for (const QString& year : host_recent_years())
        hide_off(year, m_years_shown.contains(year));
}

void CatalogRecent::recent_show(const QString& path)
{
    recent_fill(path);
    show();
}

// The sizes need the sections to exist, so the model must be set first. The icon columns are fixed
// and the title takes the rest; column 0 is wider because the tree's indentation is drawn inside
// it.
void CatalogRecent::recent_header_manage()
{
    QHeaderView* header = hierarchy_recent->header();
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    header->resizeSection(0, 70);
    header->resizeSection(2, 20);
    header->hide();
}

// Builds the pattern for the keys in column 0. With ETC, STD and 2024 on it is
// ^(ETC|STD).*(2024)$, which accepts "ETC 2024" and rejects "ETC 2023". With no folder button on
// it is empty, and the proxy then accepts every row, whatever years are on.
QString CatalogRecent::recent_filter_pattern(const QMap<QString, bool>& on, const QSet<QString>& demo_years,
                                             const QString& demo, const QString& other)
{
    QStringList words;
    if (on.value(QStringLiteral("etc")))
        words.append(QStringLiteral("ETC"));
    if (on.value(QStringLiteral("std")))
        words.append(QStringLiteral("STD"));
    // The titles are translated text and may hold characters with a meaning in a pattern, hence
    // the escape.
    if (on.value(QStringLiteral("demo")))
        words.append(QRegularExpression::escape(demo));
    if (on.value(QStringLiteral("other")))
        words.append(QRegularExpression::escape(other));
    if (words.isEmpty())
        return QString();
    QString pattern = QStringLiteral("^(") + words.join(QLatin1Char('|')) + QLatin1Char(')');
    QStringList years;
    // Set when a year that is on has a demo catalog. The demo heading must then pass as well: with
    // 2024 on, 202X joins the years, so the heading and the 2024 demo show while a 2023 demo does
    // not.
    bool demo_year = false;
    for (const QString& text : host_recent_years()) {
        if (!on.value(text))
            continue;
        years.append(text);
        demo_year = demo_year || (on.value(QStringLiteral("demo")) && demo_years.contains(text));
    }
    if (demo_year)
        years.append(QStringLiteral("202X"));
    // With no year on, the pattern ends after the folder words and rows of all years pass.
    if (!years.isEmpty()) {
        // Catalogs outside the installations have no year, so their common ending is let through
        // whichever years are chosen.
        if (on.value(QStringLiteral("other")))
            years.append(QStringLiteral("20XX"));
        pattern += QStringLiteral(".*(") + years.join(QLatin1Char('|')) + QStringLiteral(")$");
    }
    return pattern;
}

void CatalogRecent::recent_button_clicked()
{
    change_settings = true;
    const QString pattern = recent_filter_pattern(button_states(), demo_year_set, demo_title, other_title);
    recent_filter->setFilterRegularExpression(QRegularExpression(pattern));
    // Rows that return through the filter are new to the view and would appear collapsed.
    hierarchy_recent->expandAll();
}

// Acts on the selected cell: column 0 opens the folder, 1 opens the catalog, 2 removes the row.
// Headings have no parent and are ignored.
void CatalogRecent::recent_item_clicked()
{
    const QModelIndexList selected = hierarchy_recent->selectionModel()->selectedIndexes();
    if (selected.isEmpty() || !selected.first().parent().isValid()) {
        log_bar(QStringLiteral("recent_item_clicked"), QStringLiteral("nothing to do"));
        return;
    }
    // The view's indexes belong to the proxy and must be mapped before the source model can use
    // them.
    const QModelIndex index = recent_filter->mapToSource(selected.first());
    QStandardItem* title_cell = recent_model->itemFromIndex(index.siblingAtColumn(1));
    if (!title_cell)
        return;
    // Copied, because removing the row deletes the cell it comes from.
    const QString path = title_cell->toolTip();
    if (index.column() == 0) {
        open_folder(find_folder_path(path));
    } else if (index.column() == 1) {
        Q_EMIT recent_open_cat(path);
    } else if (index.column() == 2) {
        // Only the entry goes; the file on disk is untouched, and the list is written when the
        // popup closes.
        recent_model->removeRow(index.row(), index.parent());
        change = true;
    }
}

// Walks the source model rather than the proxy, so rows hidden by the buttons are kept. The list
// is written in display order, each path once, without files that no longer exist.
void CatalogRecent::recent_save_list()
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    QStringList taken;
    for (int row = 0; row < recent_model->rowCount(); ++row) {
        QStandardItem* category = recent_model->item(row, 0);
        for (int child = 0; category && child < category->rowCount(); ++child) {
            const QStandardItem* title_cell = category->child(child, 1);
            const QString path = title_cell ? title_cell->toolTip() : QString();
            if (path.isEmpty() || taken.contains(path) || !QFileInfo(path).isFile())
                continue;
            taken.append(path);
            list.push_back(path);
        }
    }
    settings_save(cat_list_file, list);
    log_bar(QStringLiteral("recent_save_list"), taken.join(QStringLiteral(", ")));
}

// Writes only what is marked as changed, then clears the marks so that a second close does not
// write again.
void CatalogRecent::closeEvent(QCloseEvent* event)
{
    if (change)
        recent_save_list();
    if (change_settings)
        recent_save_setting();
    change = false;
    change_settings = false;
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------------------
// Title-bar commands.

MainBar::MainBar(Mainwindow* main_window, Ui_MainWindow* main_form)
    : QObject(main_window), tqe(main_window), catalog(main_window->catalog), tectora(main_window->tectora),
      ui(main_form)
{
    // The main window is the parent and deletes the popup with itself.
    recent_widget = new CatalogRecent(tectora, tqe);
    connect(tqe, &Mainwindow::langue_change, recent_widget, &CatalogRecent::retranslateUi);
    // close() runs closeEvent at once, so the popup has saved its list before the load begins.
    connect(recent_widget, &CatalogRecent::recent_open_cat, this, [this](const QString& path) {
        recent_widget->close();
        catalog_open_file(path);
    });
    connect(ui->new_bt, &QPushButton::clicked, this, &MainBar::catalogue_nouveau);
    connect(ui->open_bt, &QPushButton::clicked, this, &MainBar::catalog_open_browse);
    connect(ui->open_list_bt, &QPushButton::clicked, this, &MainBar::menu_cat_recent_show);
    connect(ui->open_list_bt, &QWidget::customContextMenuRequested, this, &MainBar::menu_cat_recent_show);
    connect(ui->parameters_bt, &QPushButton::clicked, this, &MainBar::catalogue_modifier_parametres);
    // Saving keeps the same catalog open, so it goes straight to the catalog without passing
    // guard.
    connect(ui->save_bt, &QPushButton::clicked, catalog, &CatalogDatas::catalog_save);
    connect(ui->update_cat_bt, &QPushButton::clicked, tqe, &Mainwindow::catalogue_update);
    connect(ui->save_as_bt, &QPushButton::clicked, this, &MainBar::catalog_save_as);
    const QList<QPair<QWidget*, QString>> help_ids = {
        {ui->new_bt, help_cat_new_cat}, {ui->open_bt, help_cat_open_cat}, {ui->parameters_bt, help_cat_settings},
        {ui->save_bt, help_cat_save},   {ui->update_cat_bt, help_cat_update}, {ui->save_as_bt, help_cat_save_as}};
    for (const auto& entry : help_ids)
        help_modify_tooltips(entry.first, entry.second, tqe->help_tooltip);
    // New and the data path wait for their windows.
    for (QWidget* button : {static_cast<QWidget*>(ui->open_bt), static_cast<QWidget*>(ui->open_list_bt),
                            static_cast<QWidget*>(ui->save_bt), static_cast<QWidget*>(ui->save_as_bt)})
        tqe->commands_waiting.remove(button);
    // Opening does not depend on a catalog being loaded, so its button is turned on at once.
    ui->open_bt->setEnabled(true);
    // The first load, before this bar, could not turn the recent list on.
    QStringList recent;
    for (const auto& entry : settings_list(cat_list_file)) {
        if (entry.is_string())
            recent.append(entry.get<QString>());
    }
    tqe->open_list_manage(recent);
}

// Gate for commands that may replace the open catalog. Null means the command must stop. Otherwise
// callers hold the returned question in a local until their work is done, so it must not be
// dropped early.
std::unique_ptr<CatalogSaveQuestion> MainBar::guard()
{
    tqe->formula_widget_close();
    auto question = std::make_unique<CatalogSaveQuestion>(catalog);
    if (!question->go_on())
        return nullptr;
    return question;
}

void MainBar::catalogue_nouveau()
{
    new_catalog_open(true, false, false);
}

void MainBar::catalogue_importer()
{
    new_catalog_open(false, false, true);
}

void MainBar::catalogue_modifier_parametres()
{
    new_catalog_open(false, true, false);
}

// The callers set exactly one of the three flags. Returns false if there is no window or the
// question was declined, else the window's own answer.
bool MainBar::new_catalog_open(bool new_catalog, bool modify, bool convert)
{
    // Tested before guard, so nobody is asked about saving for a window that cannot open.
    if (!tqe->new_catalog_widget)
        return false;
    // The open catalog stays until the window replaces it.
    const auto question = guard();
    if (!question)
        return false;
    return tqe->new_catalog_widget->personnalisation(new_catalog, modify, convert);
}

// The folders offered as shortcuts in the file dialogs; the list is empty when no installation
// paths are known.
QStringList MainBar::shortcut_places() const
{
    if (!tectora || !tectora->tectora_paths)
        return {};
    const TectoraPaths& paths = *tectora->tectora_paths;
    return {paths.etc_cat_path, paths.std_cat_path, paths.prj_path, paths.tmp_path};
}

// An empty result from the check means the file is refused: the reason is shown and the open
// catalog stays as it is.
bool MainBar::load_checked(const QString& path)
{
    Notice problem;
    if (verification_catalogue_correct(path, &problem).isEmpty()) {
        show_notice(problem);
        return false;
    }
    return catalog->catalog_load_start(path);
}

void MainBar::catalog_open_browse()
{
    // Asked before the file dialog, so the question about the open catalog is settled even if no
    // file is chosen afterwards.
    const auto question = guard();
    if (!question)
        return;
    const QString std_folder = tectora && tectora->tectora_paths ? tectora->tectora_paths->std_cat_path : QString();
    QString path = browser_file(tqe, application_title,
                                FileFilters{{MainBarTr::tr("Fichier Catalogue"),
                                             database_kind(bdd_type_xml)->file_endings}},
                                {app_setting_file, QStringLiteral("path_catalog_open")}, shortcut_places(),
                                catalog->catalog_folder, std_folder);
    if (path.isEmpty())
        return;
    // A project path is first turned into a real file path by means of the installation's project
    // folder. If that folder is unknown or nothing is found, the command ends without a message.
    if (is_project_path(path)) {
        const auto paths = tectora ? tectora->project_installation() : nullptr;
        const QString prj_folder = paths ? paths->prj_path : QString();
        path = prj_folder.isEmpty() ? QString() : get_real_path_of_tpx_file(path, prj_folder, true);
        if (path.isEmpty())
            return;
    }
    load_checked(path);
}

bool MainBar::catalog_open_file(const QString& path)
{
    const auto question = guard();
    if (!question)
        return false;
    // A listed catalog may have changed or gone since it was listed.
    return load_checked(path);
}

void MainBar::menu_cat_recent_show()
{
    // The popup is placed under its button first, then filled with the open catalog's path, so
    // that its row is locked.
    move_widget_ss_bouton(ui->open_list_bt, recent_widget);
    recent_widget->recent_show(catalog->catalog_path);
}

// Writes a copy of the open catalog, then offers to open it. Returns true once the copy is
// written, even if the user does not open it, and false for anything that stops it earlier.
bool MainBar::catalog_save_as()
{
    tqe->formula_widget_close();
    if (catalog->catalog_path.isEmpty())
        return false;
    const QString std_folder = tectora && tectora->tectora_paths ? tectora->tectora_paths->std_cat_path : QString();
    QString target = browser_file(tqe, application_title,
                                  FileFilters{{MainBarTr::tr("Fichier Catalogue"), {QStringLiteral(".xml")}}},
                                  {app_setting_file, QStringLiteral("path_catalog_save")}, shortcut_places(),
                                  catalog->catalog_folder, std_folder, catalog->catalog_name, true, true);
    // Covers both a cancelled dialog and the choice of the open catalog's own file.
    if (target.isEmpty() || target == catalog->catalog_path)
        return false;
    // The name may come back changed, so from here on only this target is used for the checks, the
    // writing and the settings.
    target = verification_nom_catalogue(target);
    Notice problem = catalog->catalog_save_as_problem(target);
    if (!problem.text.isEmpty()) {
        show_notice(problem);
        return false;
    }
    // A catalog somebody else has open is asked about as a save is.
    if (CatalogDatas::catalog_is_locked(target)) {
        MessageOptions options;
        options.icone_critique = true;
        options.type_bouton = MessageButton::Ok | MessageButton::Cancel;
        // Cancel is the default, so pressing Enter by habit does not write over a catalog in use.
        options.defaut_bouton = MessageButton::Cancel;
        options.bt_ok = MainBarTr::tr("Enregistrer");
        if (afficher_message(application_title,
                             MainBarTr::tr("Attention, ce catalogue est déjà utilisé par un autre Quillon Editor"),
                             options) != MessageButton::Ok)
            return false;
    }
    if (!catalog->catalog_save_as_write(target, &problem)) {
        // A failure without a text ends quietly, with no empty message box.
        if (!problem.text.isEmpty())
            show_notice(problem);
        return false;
    }

    MessageOptions options;
    options.icone_ouvrir = true;
    options.type_bouton = MessageButton::Ok | MessageButton::No;
    options.defaut_bouton = MessageButton::No;
    if (afficher_message(application_title, MainBarTr::tr("Voulez-vous ouvrir ce nouveau catalogue?"), options)
        == MessageButton::Ok) {
        // The question lives for the whole if statement and so covers the load. If it is declined,
        // the copy still exists and the result stays true.
        if (const auto question = guard())
            catalog->catalog_load_start(target);
        return true;
    }
    // The copy is not opened, so no load runs here. The new path is stored and passed on with the
    // list settings directly, and the resulting strings refresh the open-list button.
    settings_save_value(app_setting_file, QStringLiteral("path_catalog"), nlohmann::ordered_json(target));
    QStringList recent;
    for (const auto& entry : settings_list(cat_list_file, nlohmann::ordered_json(target))) {
        if (entry.is_string())
            recent.append(entry.get<QString>());
    }
    tqe->open_list_manage(recent);
    return true;
}
