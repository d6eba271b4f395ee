/*
 * Builds the first row shown for folders: an icon button with its menu, and a title field taken
 * over from AttributeTitleField. Typing goes through name_loading for a live check, and the end of
 * editing goes through name_check_end to the base class, which calls back stored_title,
 * title_refusal and title_apply. All the icon actions meet in icon_changed, which records the path
 * in the shared lists, then announces and updates the folders concerned. An empty m_selection
 * means one editable folder; otherwise the title is locked and the icon goes to the folders of the
 * selection.
 */
#include "attributes/attribute_name.h"

#include "foundation/widgets/formatting.h"
#include "catalog/hierarchy_items.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItem>

namespace {

struct AttributeNameTr {
    Q_DECLARE_TR_FUNCTIONS(AttributeName)
};

// Cuts after the last separator of either kind, so mixed paths work: in "a\b/c.png" the slash at 3
// beats the backslash at 1 and "c.png" remains. Without a separator both searches give -1, and
// mid(0) returns the whole text.
QString file_name_of(const QString& path)
{
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

QStringList usable_only(const QStringList& paths)
{
    QStringList kept;
    for (const QString& path : paths) {
        if (folder_icon_usable(path))
            kept.append(path);
    }
    return kept;
}

}  // namespace

// A resource path only has to exist, whatever its extension. A path on disk must end in ".png" in
// upper or lower case and be a regular file, so a directory named "x.png" is refused, and so is an
// empty path.
bool folder_icon_usable(const QString& path)
{
    if (path.startsWith(QLatin1String(":/")))
        return QFileInfo::exists(path);
    return path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) && QFileInfo(path).isFile();
}

AttributeName::AttributeName(TectoraDatas* tectora, QStandardItem* folder, const QList<QStandardItem*>& selection,
                             QWidget* parent)
    : AttributeTitleField(parent), m_tectora(tectora), m_folder(folder)
{
    setObjectName(QStringLiteral("AttributeName"));
    for (QStandardItem* item : selection)
        m_selection.append(AttributeCellRef(item));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 2, 15, 2);
    layout->setSpacing(10);
    icon_folder = new QPushButton(this);
    icon_folder->setObjectName(QStringLiteral("icon_folder"));
    icon_folder->setFocusPolicy(Qt::NoFocus);
    icon_folder->setContextMenuPolicy(Qt::CustomContextMenu);
    icon_folder->setFixedSize(50, 26);
    icon_folder->setIconSize(QSize(18, 18));
    icon_folder->setToolTip(AttributeNameTr::tr("Choisir un icone"));
    icon_folder->setStyleSheet(QStringLiteral(
        "QPushButton{border: 2px solid #416596; border-radius: 5px; background-color: qlineargradient(x1:0, y1:0,"
        " x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7);}"
        "QPushButton:hover{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
        "QPushButton:pressed{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}"));
    // The cast gives null for a missing folder or an item of another class, and the button then
    // shows the standard folder icon.
    const auto* shown = dynamic_cast<const Folder*>(folder);
    icon_folder->setIcon(get_icon(shown ? shown->icon_path : folder_icon));
    layout->addWidget(icon_folder);
    auto* name = make_name_label(nullptr);
    name->setText(AttributeNameTr::tr("Titre "));
    layout->addWidget(name);
    layout->addWidget(make_type_label(QStringLiteral("Texte")));
    add_title_box(layout, folder ? folder->text() : QString());
    // With several folders there is no single title to edit, so the text box and its two buttons
    // are disabled. The icon button stays active, since an icon can be applied to them all.
    if (!selection.isEmpty()) {
        m_formatting_allowed = false;
        value_attrib->setEnabled(false);
        verification_bt->setEnabled(false);
        formatting_bt->setEnabled(false);
    }
    connect(icon_folder, &QPushButton::clicked, this, &AttributeName::icon_menu_show);
    connect(icon_folder, &QPushButton::customContextMenuRequested, this, &AttributeName::icon_menu_show);
    // Connected only after add_title_box has received the starting title, so filling the box does
    // not reach name_loading. The direct call at the end makes the first check instead.
    connect(value_attrib, &QLineEdit::textChanged, this, &AttributeName::name_loading);
    connect(value_attrib, &QLineEdit::editingFinished, this, &AttributeName::name_check_end);
    name_loading();
}

void AttributeName::name_loading()
{
    title_live_check(m_warning_border);
}

void AttributeName::name_check_end()
{
    name_check_before_update(value_attrib->text());
}

// The title is committed for a single folder only. This repeats the lock of the constructor for
// callers that come here directly, without the text box.
void AttributeName::name_check_before_update(const QString& new_text)
{
    if (m_selection.isEmpty())
        title_commit(new_text);
}

QString AttributeName::title_refusal(const QString&) const
{
    // Folder titles need not be unique.
    return QString();
}

// The folder is looked up again at each call, because it may have left the tree since the row was
// built; an empty title is then returned.
QString AttributeName::stored_title() const
{
    const QStandardItem* folder = m_folder.item();
    return folder ? folder->text() : QString();
}

void AttributeName::title_apply(const QString&, const QString& after)
{
    commit_title(m_folder, after);
}

QStringList AttributeName::icons_most_used() const
{
    // Filtered before the ranking so that unusable paths take no part in it, and again on its
    // result.
    return m_tectora ? usable_only(get_most_used(usable_only(m_tectora->icon_list))) : QStringList();
}

QStringList AttributeName::icons_recent() const
{
    // The recent list also holds the textures applied: only images that can
    // be folder icons are offered.
    return m_tectora ? get_lastest_used(usable_only(m_tectora->recent_icons_list)) : QStringList();
}

void AttributeName::icon_menu_show()
{
    // The menu is a local object, destroyed when this method returns, so the choice has to be made
    // while run_menu is running.
    MyContextMenu menu;
    menu.add_title(AttributeNameTr::tr("Gestion Icône"));
    menu.add_action(QIcon(folder_icon), AttributeNameTr::tr("Remettre icône Dossier"), [this] { icon_reset(); });
    menu.add_action(QIcon(QStringLiteral(":/Images/none.svg")), AttributeNameTr::tr("Aucun icône"), [this] { icon_none(); });
    menu.addSeparator();
    menu.add_action(QIcon(QStringLiteral(":/Images/browse.svg")), AttributeNameTr::tr("Parcourir icône"), [this] { icon_browse(); });
    if (m_tectora && !m_tectora->icon_list.isEmpty()) {
        const QStringList most = icons_most_used();
        const QStringList recent = icons_recent();
        if (!most.isEmpty() || !recent.isEmpty())
            menu.addSeparator();
        const auto add_list = [this, &menu](const QStringList& paths, const QString& icon, const QString& title) {
            if (paths.isEmpty())
                return;
            auto* sub = new MyContextMenu(title, QIcon(icon), true, QString(), QString(), &menu);
            // The path is captured by value, because the loop variable is gone by the time an
            // entry is clicked. The entry shows just the file name, and the full path is passed
            // along as the last argument.
            for (const QString& path : paths)
                sub->add_action(get_icon(path), file_name_of(path), [this, path] { icon_changed(path); }, path);
            menu.addMenu(sub);
        };
        add_list(most, QStringLiteral(":/Images/attribute_model_show.svg"), AttributeNameTr::tr("Les plus utilisés"));
        add_list(recent, QStringLiteral(":/Images/recent.svg"), AttributeNameTr::tr("Les plus récents"));
    }
    Formatting::run_menu(&menu, find_global_point(icon_folder));
}

void AttributeName::icon_reset()
{
    icon_changed(folder_icon);
}

void AttributeName::icon_none()
{
    icon_changed(empty_icon);
}

void AttributeName::icon_browse()
{
    const auto* folder = dynamic_cast<const Folder*>(m_folder.item());
    const QString current = folder ? folder->icon_path : QString();
    QStringList shortcuts{icons_path()};
    if (m_tectora && m_tectora->tectora_paths)
        shortcuts << m_tectora->tectora_paths->std_cat_path << m_tectora->tectora_paths->prj_path;
    const FileFilters filters{{QStringLiteral("Image"), {QStringLiteral(".png")}}};
    // A resource icon has no folder on disk, so the dialog gets an empty current folder for it.
    const QString current_folder = current.startsWith(QLatin1String(":/")) ? QString() : find_folder_path(current);
    const QString chosen = browser_file(this, application_title, filters, {app_setting_file, QStringLiteral("path_icons")},
                                        shortcuts, current_folder, icons_path(), find_filename(current, true), false);
    // An empty choice, or a file whose image dimensions cannot be obtained, leaves the icon and
    // both lists as they were.
    if (chosen.isEmpty() || !get_image_dimensions(chosen))
        return;
    icon_changed(chosen);
}

void AttributeName::icon_changed(const QString& path)
{
    QStandardItem* first = m_folder.item();
    if (!first || first->type() != MyQstandardItem::FolderType)
        return;
    if (m_tectora) {
        // Added once per choice, not once per folder, and even when already listed: one icon given
        // to five folders adds one entry to each list.
        m_tectora->recent_icons_list.append(path);
        m_tectora->icon_list.append(path);
    }
    const QIcon icon = get_icon(path);
    icon_folder->setIcon(icon);
    QList<QStandardItem*> folders;
    if (m_selection.isEmpty()) {
        folders.append(first);
    } else {
        for (const AttributeCellRef& ref : qAsConst(m_selection)) {
            // Items that have gone since the row was built, and selected items that are not
            // folders, are passed over.
            QStandardItem* item = ref.item();
            if (item && item->type() == MyQstandardItem::FolderType)
                folders.append(item);
        }
    }
    for (QStandardItem* item : qAsConst(folders)) {
        // The signal has to come before the assignment, while the folder still holds the old icon
        // path that the undo record needs. The cast below relies on the FolderType test already
        // made for each item in the list.
        emit icon_changed_signal(item);
        static_cast<Folder*>(item)->icon_path = path;
        item->setIcon(icon);
    }
}
