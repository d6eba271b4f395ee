/*
 * Edits one texture path of an attribute row: a text field, a button that previews the texture and
 * a button that opens a menu or a file browser. A path typed, picked from the menu or browsed to
 * ends in surface_set_new_path, which converts it to the stored form, checks it, shows it, commits
 * it to the model and adds it to the lists held in TectoraDatas. The stored form has doubled
 * backslashes and is relative when the file lies in the catalog's or the standard texture folder;
 * get_surface_path turns it back into a file on disk. Both directions rely on the two folder
 * members, which the constructor fills before its first lookup.
 */
#include "attributes/attribute_335.h"

#include "attributes/attributes_hub.h"
#include "foundation/widgets/formatting.h"
#include "attributes/widget_apercu.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "platform/paths.h"

#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItem>

namespace {

// The C++ literal escapes each backslash, so this holds two characters and the next constant holds
// one.
const QString two_backslashes = QStringLiteral("\\\\");
const QString one_backslash = QStringLiteral("\\");

// No right border, because the preview button continues the frame of the field.
const QString field_normal = QStringLiteral(
    "QLineEdit{border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; padding-left: 5px;}");
// All four sides are drawn here: this style goes with a hidden preview button, and the browser
// button has no left border of its own to close the frame.
const QString field_warning = QStringLiteral(
    "QLineEdit{border: 2px solid orange; border-top-left-radius: 5px; border-bottom-left-radius: 5px;"
    " padding-left: 5px;}");
const QString gradients = QStringLiteral(
    "QPushButton:hover{border: 1px solid #8f8f91; background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton:pressed{border: 1px solid #8f8f91; background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #8FADCC, stop:1 #F8F8F8);}");

// A stored path with each pair of backslashes read as one, in the program's form.
QString stored_to_internal(const QString& stored)
{
    // The stored text Wood\\oak.surf becomes Wood\oak.surf here, before the platform conversion.
    QString path = stored;
    path.replace(two_backslashes, one_backslash);
    return platform::from_windows_drive(path);
}

}  // namespace

Attribute335::Attribute335(TectoraDatas* tectora, AttributesPanelHub* hub, QStandardItem* qs_value,
                           const AttributeDatas* attribute_obj, QWidget* parent)
    : AttributeEditor(parent), m_tectora(tectora), m_hub(hub), m_value(qs_value)
{
    setObjectName(QStringLiteral("Attribute335"));
    setMaximumHeight(40);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The row layout has to exist before the badge is looked up by name just below, since the
    // result of findChild is used without a test.
    QHBoxLayout* layout = make_row_layout(attribute_obj, QStringLiteral("Texte"));
    // This row keeps its form's badge.
    auto* number = findChild<QLabel*>(QStringLiteral("num_attrib"));
    number->setStyleSheet(QStringLiteral("QLabel{border: 2px solid #416596; border-radius: 5px; color: #416596}"));
    number->setToolTip(tr("Attribut Tectora"));

    auto* box = new QHBoxLayout();
    box->setSpacing(0);
    value_attrib = new QLineEdit(this);
    value_attrib->setObjectName(QStringLiteral("value_attrib"));
    value_attrib->setFixedHeight(26);
    value_attrib->setStyleSheet(field_normal);
    changer_police(value_attrib, 10);
    preview_bt = new QPushButton(this);
    preview_bt->setObjectName(QStringLiteral("preview_bt"));
    preview_bt->setFlat(true);
    preview_bt->setFixedSize(40, 26);
    preview_bt->setIconSize(QSize(20, 20));
    preview_bt->setToolTip(tr("Afficher l'aperçu de la texture"));
    preview_bt->setStyleSheet(
        QStringLiteral("QPushButton{background-color: white; border: 1px solid #8f8f91; border-left: none;"
                       " border-right: none;}")
        + gradients);
    browser_bt = new QPushButton(this);
    browser_bt->setObjectName(QStringLiteral("browser_bt"));
    browser_bt->setFlat(true);
    browser_bt->setFixedSize(40, 26);
    browser_bt->setIcon(QIcon(QStringLiteral(":/Images/surface.svg")));
    browser_bt->setIconSize(QSize(20, 20));
    browser_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    browser_bt->setToolTip(tr("Choisir texture"));
    browser_bt->setStyleSheet(
        QStringLiteral("QPushButton{background-color: white; border: 1px solid #8f8f91; border-left: none;"
                       " border-top-right-radius: 5px; border-bottom-right-radius: 5px;}")
        + gradients);
    set_appareance_button(preview_bt);
    set_appareance_button(browser_bt);
    box->addWidget(value_attrib);
    box->addWidget(preview_bt);
    box->addWidget(browser_bt);
    layout->addLayout(box);

    // A folder that isn't known stays an empty string, which the lookups and the conversion skip.
    // The trailing slash matters: relative paths are appended directly to the folder, and its
    // whole length is cut from full paths.
    if (tectora && tectora->tectora_paths && !tectora->tectora_paths->std_path.isEmpty())
        std_texture_folder = platform::with_trailing_slash(tectora->tectora_paths->std_path) + QStringLiteral("Design/");
    if (tectora && !tectora->catalog_user_path.isEmpty())
        catalog_texture_folder = platform::with_trailing_slash(tectora->catalog_user_path) + QStringLiteral("design/");

    // The text is set before the signals are connected, so loading the existing value runs none of
    // the slots.
    value_attrib->setText(qs_value ? qs_value->text() : QString());
    if (tectora) {
        // Character-code order, as the process compares texts.
        std::sort(tectora->surface_list.begin(), tectora->surface_list.end());
        // The completer takes a copy of the list as it is now, so a path added later is offered
        // only by an editor built afterwards. Matching is on any part of the path, whatever the
        // case: "OAK" finds Wood\\oak.surf.
        auto* completer = new QCompleter(tectora->surface_list, this);
        completer->setFilterMode(Qt::MatchContains);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        value_attrib->setCompleter(completer);
    }
    connect(value_attrib, &QLineEdit::textChanged, this, &Attribute335::surface_path_changed);
    connect(value_attrib, &QLineEdit::editingFinished, this, &Attribute335::surface_path_editing_finished);
    connect(browser_bt, &QPushButton::clicked, this, &Attribute335::surface_menu_show);
    connect(browser_bt, &QPushButton::customContextMenuRequested, this, &Attribute335::surface_menu_show);
    connect(preview_bt, &QPushButton::clicked, this, &Attribute335::preview_show);
    // QLineEdit has no double click signal, so eventFilter catches it.
    value_attrib->installEventFilter(this);
    // First check of the value, done without the warning box: a missing texture only changes the
    // look of the row.
    surface_load_picture();
}

QList<QWidget*> Attribute335::watched_widgets() const
{
    return {value_attrib, browser_bt, preview_bt};
}

void Attribute335::surface_path_changed()
{
    // Runs at each keystroke, so the look follows the text but no message is shown and nothing is
    // committed.
    verification_surface_path(value_attrib->text(), false);
}

void Attribute335::surface_path_editing_finished()
{
    surface_set_new_path(value_attrib->text());
}

void Attribute335::surface_set_new_path(const QString& path)
{
    // The warning box takes the focus, which ends the editing again.
    if (m_committing)
        return;
    // Held until the function returns, so an editingFinished raised by the warning box or by a
    // focus change meanwhile is dropped by the test above.
    const FlagGuard guard(m_committing);
    const QString stored = surface_path_convert(path);
    // A path that can't be found gives a warning but isn't refused: it is still shown and
    // committed below.
    verification_surface_path(stored, true);
    // Must come before the next two calls, which read the path from the field and not from a
    // parameter. It also triggers surface_path_changed, which checks again silently.
    value_attrib->setText(stored);
    surface_load_picture();
    surface_update();
    // An empty path clears the value but enters none of the lists.
    if (m_tectora && !stored.isEmpty()) {
        if (!m_tectora->surface_list.contains(stored))
            m_tectora->surface_list.append(stored);
        if (!m_tectora->recent_icons_list.contains(stored))
            m_tectora->recent_icons_list.append(stored);
        // Duplicates are kept on purpose here, unlike in the two lists above: surfaces_most_used
        // draws its ranking from this list, so each use has to leave its own entry.
        m_tectora->surface_all_list.append(stored);
    }
}

void Attribute335::surface_update()
{
    commit_values({{m_value, {}, row_number(), value_attrib->text(), {}, {}}});
}

QString Attribute335::surface_path_convert(const QString& path) const
{
    // A file outside both texture folders keeps its full path, in the drive
    // form: a leading backslash would be lost when the catalog is read again.
    QString converted = platform::to_windows_drive(platform::to_internal(path));
    // Text already in the stored form also arrives here, from the field and from the menus.
    // Halving the pairs first keeps the doubling at the end from turning two backslashes into
    // four.
    converted.replace(two_backslashes, one_backslash);
    const QString catalog_folder = platform::to_windows_drive(catalog_texture_folder);
    const QString std_folder = platform::to_windows_drive(std_texture_folder);
    if (!catalog_folder.isEmpty() && converted.startsWith(catalog_folder, Qt::CaseInsensitive))
        converted = converted.mid(catalog_folder.size());
    else if (!std_folder.isEmpty() && converted.startsWith(std_folder, Qt::CaseInsensitive))
        converted = converted.mid(std_folder.size());
    converted.replace(one_backslash, two_backslashes);
    return converted;
}

QString Attribute335::get_surface_path(const QString& stored) const
{
    // The extension test is case sensitive, unlike the search on disk below. An empty result means
    // that no usable file was found.
    if (stored.isEmpty() || !stored.endsWith(QLatin1String(".surf")))
        return QString();
    const QString path = stored_to_internal(stored);
    QStringList candidates;
    // A relative path means nothing in the program's own folder.
    if (QDir::isAbsolutePath(path))
        candidates.append(path);
    // The order of the candidates decides: when both folders hold the same relative path, the
    // catalog's file is the one returned.
    if (!catalog_texture_folder.isEmpty())
        candidates.append(catalog_texture_folder + path);
    if (!std_texture_folder.isEmpty())
        candidates.append(std_texture_folder + path);
    for (const QString& candidate : qAsConst(candidates)) {
        // Folder and file names may differ in case from the disk, as in design and Design, so the
        // real spelling is looked for before the test. isFile also rejects a folder whose name
        // ends in .surf.
        const QString found = platform::resolve_case_insensitive(QDir::cleanPath(candidate));
        if (QFileInfo(found).isFile())
            return found;
    }
    return QString();
}

QString Attribute335::get_current_surface_path() const
{
    return get_surface_path(value_attrib->text());
}

bool Attribute335::verification_surface_path(const QString& path, bool message)
{
    // An empty field counts as valid: having no texture is allowed and gives no warning.
    const bool valid = path.isEmpty() || !get_surface_path(path).isEmpty();
    verification_define_appareance(valid, message);
    return valid;
}

void Attribute335::verification_define_appareance(bool valid, bool message)
{
    // Without a file there is nothing to preview, so the button goes away until the path is valid
    // again.
    preview_bt->setVisible(valid);
    value_attrib->setStyleSheet(valid ? field_normal : field_warning);
    if (!valid && message)
        verification_show_msg();
}

void Attribute335::verification_show_msg()
{
    MessageOptions options;
    options.icone_avertissement = true;
    afficher_message(application_title, tr("La texture choisie ne semble pas exister"), options);
}

void Attribute335::surface_load_picture()
{
    // The icon is replaced only when a file is found. For a non-empty path without a file, the
    // check below hides the button, so its former icon isn't seen.
    const QString file = get_current_surface_path();
    verification_surface_path(value_attrib->text(), false);
    if (!file.isEmpty())
        preview_bt->setIcon(QIcon(picture_loading(file)));
}

QStringList Attribute335::surfaces_recent() const
{
    QStringList kept;
    if (!m_tectora)
        return kept;
    // The lists can hold paths that were committed with a warning or whose file has gone since;
    // only those that lead to a file now are offered.
    for (const QString& path : get_lastest_used(m_tectora->recent_icons_list)) {
        if (!get_surface_path(path).isEmpty())
            kept.append(path);
    }
    return kept;
}

QStringList Attribute335::surfaces_most_used() const
{
    QStringList kept;
    if (!m_tectora)
        return kept;
    // Same filter as for the recent paths, applied to the list that keeps one entry per use.
    for (const QString& path : get_most_used(m_tectora->surface_all_list)) {
        if (!get_surface_path(path).isEmpty())
            kept.append(path);
    }
    return kept;
}

void Attribute335::surface_menu_show()
{
    if (m_hub)
        m_hub->formula_widget_close();
    MyContextMenu menu;
    menu.add_title(tr("Choisir texture"));
    menu.add_action(QIcon(QStringLiteral(":/Images/browse.svg")), tr("Parcourir texture"), [this] { surface_browser(); });
    if (m_tectora && !m_tectora->surface_list.isEmpty()) {
        const QStringList most = surfaces_most_used();
        const QStringList recent = surfaces_recent();
        if (!most.isEmpty() || !recent.isEmpty())
            menu.addSeparator();
        // Adds one submenu, or nothing when its list is empty. The submenu is a child of the local
        // menu and is destroyed with it; each action captures its own copy of the path, as the
        // loop variable doesn't outlive the loop.
        const auto add_list = [this, &menu](const QStringList& paths, const QString& icon, const QString& title) {
            if (paths.isEmpty())
                return;
            auto* sub = new MyContextMenu(title, QIcon(icon), true, QString(), QString(), &menu);
            for (const QString& path : paths) {
                sub->add_action(QIcon(picture_loading(get_surface_path(path))), path,
                                [this, path] { surface_set_new_path(path); }, path);
            }
            menu.addMenu(sub);
        };
        add_list(most, QStringLiteral(":/Images/attribute_model_show.svg"), tr("Les plus utilisés"));
        add_list(recent, QStringLiteral(":/Images/recent.svg"), tr("Les plus récents"));
    }
    Formatting::run_menu(&menu, find_global_point(browser_bt));
}

void Attribute335::surface_browser()
{
    if (m_hub)
        m_hub->formula_widget_close();
    // The browser opens in the catalog's texture folder unless the folder of the current texture
    // is found below.
    QString start = catalog_texture_folder;
    QString file_name;
    const QString current = stored_to_internal(value_attrib->text());
    if (!current.isEmpty()) {
        // Wood/oak.surf has its last slash at 4, which gives the folder Wood/ and the name
        // oak.surf. Without a slash the result is -1, so the folder part is empty and the whole
        // text is the name.
        const int cut = current.lastIndexOf(QLatin1Char('/'));
        const QString folder_part = current.left(cut + 1);
        file_name = current.mid(cut + 1);
        QStringList folders;
        if (QDir::isAbsolutePath(folder_part))
            folders.append(folder_part);
        folders << catalog_texture_folder + folder_part << std_texture_folder + folder_part;
        for (const QString& folder : qAsConst(folders)) {
            const QString found = platform::resolve_case_insensitive(folder);
            // The first existing folder wins, in the order get_surface_path uses: absolute,
            // catalog, standard. The emptiness test drops a candidate made of an unknown texture
            // folder and no subfolder.
            if (!folder.isEmpty() && QFileInfo(found).isDir()) {
                start = platform::with_trailing_slash(found);
                break;
            }
        }
    }
    QStringList shortcuts;
    if (m_tectora && m_tectora->tectora_paths) {
        shortcuts << m_tectora->tectora_paths->std_design_path << m_tectora->tectora_paths->prj_path
                  << m_tectora->tectora_paths->tmp_path;
        const QString design = platform::resolve_case_insensitive(
            platform::with_trailing_slash(m_tectora->catalog_user_path) + QStringLiteral("Design/"));
        // This shortcut is offered only when the folder exists; the three above are passed on
        // untested.
        if (QFileInfo(design).isDir())
            shortcuts << design;
    }
    const FileFilters filters{{tr("Fichier") + QStringLiteral(" SURF"), {QStringLiteral(".surf")}}};
    const QString chosen = browser_file(this, application_title, filters,
                                        {attribute_setting_file, QStringLiteral("path_surface")}, shortcuts, start,
                                        QString(), file_name, false);
    // An empty answer leaves the current texture as it was. A chosen file arrives as a full path
    // and is shortened by surface_set_new_path.
    if (!chosen.isEmpty())
        surface_set_new_path(chosen);
}

void Attribute335::preview_show()
{
    if (m_hub)
        m_hub->formula_widget_close();
    const QString file = get_current_surface_path();
    // The button stays visible for an empty field, so a click can come with no file to show.
    if (file.isEmpty())
        return;
    auto* preview = new WidgetApercu(this, file);
    preview->show();
    move_widget_ss_bouton(preview_bt, preview);
}

bool Attribute335::eventFilter(QObject* watched, QEvent* event)
{
    // The event still goes on to the base class once the browser has closed, and the base class
    // decides whether it is consumed.
    if (watched == value_attrib && event->type() == QEvent::MouseButtonDblClick)
        surface_browser();
    return AttributeEditor::eventFilter(watched, event);
}

Attribute335::~Attribute335()
{
    // Done here because the child widgets are deleted later, by the QWidget destructor, when this
    // class's members no longer exist; a late signal from the field must not reach the slots then.
    disconnect_children();
}
