// The commands of the management tab: add (dialog or drop), modify, delete,
// use and stop using, the help menu and the context menu of the list.
#include "conversion/bdd_type_detection.h"
#include "foundation/database_kinds.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/tools_files.h"
#include "foundation/tools_format.h"
#include "foundation/tools_help.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "library/library.h"
#include "library/library_modify.h"
#include "library/library_tab_manage.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUrl>

using json = nlohmann::ordered_json;

namespace {

// Supplies tr() with the translation context "LibraryTabManage" to code that cannot rely on a
// QObject. The French strings given to it are the lookup keys, so rewording one detaches it from
// its translations.
struct LibraryTabManageTr {
    Q_DECLARE_TR_FUNCTIONS(LibraryTabManage)
};

bool openable(const QString& path)
{
    // endsWith compares case-sensitively here, so a path matches only when its ending is written
    // exactly as one of the listed entries. An empty path matches no non-empty ending.
    for (const QString& ending : openable_file_extension) {
        if (path.endsWith(ending))
            return true;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Titles.

QStringList LibraryTabManage::library_find_all_titles() const
{
    // Works on the source model, so rows hidden by the filter count too. The titles come back in
    // upper case and without empty ones: use the list to test whether a title is taken, not as
    // text to display.
    QStringList titles;
    for (int row = 0; row < library_model->rowCount(); ++row) {
        const QStandardItem* cell = library_model->item(row, title_col);
        if (cell && !cell->text().isEmpty())
            titles.append(cell->text().toUpper());
    }
    return titles;
}

QString LibraryTabManage::library_find_title(const QString& title, const QStringList& titles)
{
    // An empty title falls back to the translated "Bible externe" followed by " 01";
    // find_new_title then gets this base with the titles already taken. library_default_title
    // relies on that fallback by passing an empty string.
    const QString base = title.isEmpty() ? LibraryTabManageTr::tr("Bible externe") + QStringLiteral(" 01") : title;
    return find_new_title(base, titles);
}

QString LibraryTabManage::library_default_title() const
{
    return library_find_title(QString(), library_find_all_titles());
}

// ---------------------------------------------------------------------------
// Add.

void LibraryTabManage::library_add_clicked()
{
    // The row of the current category selects the settings key of the start folder, so without a
    // valid category there is no folder to look up and the dialog is not opened.
    const QModelIndex category = ui->category->currentIndex();
    if (!category.isValid()) {
        log_manage(QStringLiteral("library_add_clicked"), QStringLiteral("no current category"));
        return;
    }
    // The setting may be absent or hold something other than text; calling get<QString>() on such
    // a value would throw, so anything but a string becomes an empty start folder.
    const json folder = settings_get(library_setting_file, library_config::start_folder_key(category.row()));
    const QString start = folder.is_string() ? folder.get<QString>() : QString();
    move_window_tool(tqe ? tqe : this, widget_library_modify, true);
    // An addition passes an empty path, a proposed free title, false for the used state and a last
    // argument of false. library_modify_show makes the same call with the row's own texts and true
    // at the end.
    widget_library_modify->tab_modify_show(bdd_type_xml, QString(), library_default_title(), library_find_all_titles(),
                                           false, start, false);
}

// Makes the title unique before the row is created. This matters because rows and tabs are looked
// up by title elsewhere in this class, for example in library_modify_action and
// library_used_action.
void LibraryTabManage::library_add_drop(const QString& bdd_type, const QString& bdd_path_file, const QString& title)
{
    library_add_action(library_find_title(title, library_find_all_titles()), bdd_path_file, bdd_type, false);
}

// Has three outcomes. True means the file was recognised, and added if add is set. False with a
// text in error means the detector refused it. False with error untouched means the path is
// already listed, and its row is selected instead. dropEvent tells the two refusals apart by
// testing whether error is empty, so keep the duplicate case silent.
bool LibraryTabManage::drop_check_valide_bdd(const QString& path, bool add, QString* error)
{
    for (int row = 0; row < library_model->rowCount(); ++row) {
        if (library_model->item(row, bdd_path_col)->text() == path) {
            library_select_row_by_qm(library_model->index(row, title_col));
            return false;
        }
    }
    // The duplicate test comes first because it only compares texts, while the detection has to
    // examine the file. The row is then added with the path and title the detection returns, not
    // with the path argument.
    BddTypeDetection detection;
    if (!detection.search_bdd_type(path)) {
        if (error)
            *error = detection.error_message;
        return false;
    }
    if (add)
        library_add_drop(detection.bdd_type, detection.file_path, detection.bdd_title);
    return true;
}

// Returns two facts. *single says whether exactly one URL is carried, and the result is its local
// path in internal form, or empty when the URL is not a local file. An empty result with *single
// true is therefore possible, and callers must test both. single is written without a check and
// must not be null.
QString LibraryTabManage::drag_path(const QMimeData* data, bool* single)
{
    *single = data && data->hasUrls() && data->urls().size() == 1;
    if (!*single)
        return QString();
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? platform::to_internal(url.toLocalFile()) : QString();
}

// Answers both drag events from a cached pair: m_drag_path is the path last examined and m_drag_ok
// its verdict. Move events arrive continuously, so while the same path hovers the rows are neither
// scanned nor reselected.
bool LibraryTabManage::drag_verdict(const QMimeData* data)
{
    bool single = false;
    const QString path = drag_path(data, &single);
    if (!single)
        return false;
    // One verdict per drag. The file is read only at the drop, where a file
    // the detector refuses is reported: no message box inside a drag.
    if (path != m_drag_path || path.isEmpty()) {
        // The verdict starts as accepted and turns to refused only if a row already has this path;
        // that row is selected to show the user where it is. An empty path matches no row and is
        // never served from the cache, so it stays accepted at each event.
        m_drag_path = path;
        m_drag_ok = true;
        for (int row = 0; row < library_model->rowCount(); ++row) {
            if (!path.isEmpty() && library_model->item(row, bdd_path_col)->text() == path) {
                library_select_row_by_qm(library_model->index(row, title_col));
                m_drag_ok = false;
                break;
            }
        }
    }
    return m_drag_ok;
}

void LibraryTabManage::dragEnterEvent(QDragEnterEvent* event)
{
    // Forgets the previous drag. Rows may have been added or deleted since then, so a file dragged
    // a second time needs a fresh scan.
    m_drag_path.clear();
    if (drag_verdict(event->mimeData())) {
        // The drop action must be set before accept(). Copy tells the source application that its
        // file stays in place; with a move, the source could remove the original after the drop.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void LibraryTabManage::dragMoveEvent(QDragMoveEvent* event)
{
    if (drag_verdict(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void LibraryTabManage::dropEvent(QDropEvent* event)
{
    // The path is read again from the event and the cached verdict is not consulted: the deferred
    // drop_check_valide_bdd repeats the duplicate test before reading the file.
    bool single = false;
    const QString path = drag_path(event->mimeData(), &single);
    m_drag_path.clear();
    if (!single) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Read after the drop has ended, so a refusal can be shown.
    QTimer::singleShot(0, this, [this, path]() {
        // Runs from the event loop once dropEvent has returned, so path is captured by value.
        // Having this as the timer's context cancels the call if the tab is destroyed first. An
        // empty error covers the file already listed, whose row has just been selected, so no
        // message is shown.
        QString error;
        if (drop_check_valide_bdd(path, true, &error) || error.isEmpty())
            return;
        MessageOptions options;
        options.icone_critique = true;
        afficher_message(widget_library ? widget_library->windowTitle() : application_title, error, options);
    });
}

// ---------------------------------------------------------------------------
// Modify.

void LibraryTabManage::library_modify_clicked()
{
    const QModelIndex current = current_source_index();
    if (!current.isValid()) {
        log_manage(QStringLiteral("library_modify_clicked"), QStringLiteral("no current row"));
        return;
    }
    library_modify_show(current);
}

// Entry by title for callers that do not hold an index; a title without a row does nothing.
void LibraryTabManage::library_modify_tab(const QString& title)
{
    if (QStandardItem* cell = find_qm_title(title))
        library_modify_show(cell->index());
}

void LibraryTabManage::library_modify_show(const QModelIndex& source_index)
{
    const std::optional<QString> title = find_qm_text(source_index, title_col);
    const std::optional<QString> path = find_qm_text(source_index, bdd_path_col);
    const std::optional<QString> kind = find_qm_text(source_index, bdd_type_col);
    const std::optional<QString> state = find_qm_text(source_index, used_col);
    // All four texts are needed, and the state has to be exactly "on" or "off". Any other value
    // stops here, because the dialog receives it as a boolean and would show an unknown state as
    // unused.
    if (!title || !path || !kind || !state || (*state != QLatin1String("on") && *state != QLatin1String("off"))) {
        log_manage(QStringLiteral("library_modify_show"), QStringLiteral("row without its texts"));
        return;
    }
    // An address has no parent folder, so it serves as the start itself; for a file path the
    // dialog starts in the folder containing it.
    const QString start = library_config::is_address(*path) ? *path : find_folder_path(*path);
    move_window_tool(tqe ? tqe : this, widget_library_modify, true);
    widget_library_modify->tab_modify_show(*kind, *path, *title, library_find_all_titles(),
                                           *state == QLatin1String("on"), start, true);
}

// Writes the dialog's result back into the row found by its old title. State and type are checked
// before the first cell changes, so a refusal leaves the row whole. Only cells whose text differs
// are written, and their columns are collected in changed to decide whether the list has to
// scroll.
void LibraryTabManage::library_modify_action(const QString& bdd_type, const QString& bdd_path_file,
                                             const QString& new_title, const QString& old_title)
{
    QStandardItem* title_cell = find_qm_title(old_title);
    const std::optional<QString> state = title_cell ? find_qm_text(title_cell->index(), used_col) : std::nullopt;
    if (!title_cell || !state || (*state != QLatin1String("on") && *state != QLatin1String("off"))
        || !library_config::bdd_type_list().contains(bdd_type)) {
        log_manage(QStringLiteral("library_modify_action"), QStringLiteral("nothing changed for ") + old_title);
        return;
    }
    const int row = title_cell->row();
    // Remembers the column the list is sorted by. Changing a title while sorted by title can move
    // the row, so the last step scrolls if this column is in changed. Without a header the value
    // is -1, which matches no changed column.
    const QHeaderView* header = ui->library->horizontalHeader();
    const int sort_column = header ? header->sortIndicatorSection() : -1;
    QList<int> changed;

    if (library_model->item(row, bdd_type_col)->text() != bdd_type) {
        set_kind_cells(row, bdd_type);
        changed << icon_col << bdd_type_col;
    }
    // An open library is tied to its row only by the tab's text. Renaming the row alone would
    // leave library_used_action unable to find the tab it should close, so the window is told as
    // well.
    if (old_title != new_title) {
        title_cell->setText(new_title);
        changed << title_col;
        if (*state == QLatin1String("on") && widget_library)
            widget_library->tab_renamed(old_title, new_title);
    }
    QStandardItem* path_cell = library_model->item(row, bdd_path_col);
    if (path_cell->text() != bdd_path_file) {
        path_cell->setText(bdd_path_file);
        changed << bdd_path_col;
        // The dialog has just found the new path.
        row_availability(row, true);
        // The button belongs to the view and is addressed through the filter's index, whereas row
        // counts in the source model. A row hidden by the filter has no valid proxy index and gets
        // no button here.
        const QModelIndex proxy = library_filter->mapFromSource(library_model->index(row, used_col));
        if (proxy.isValid())
            library_button_creation(proxy, *state);
    }
    if (changed.contains(sort_column))
        library_scroll();
}

// ---------------------------------------------------------------------------
// Delete.

void LibraryTabManage::library_delete_clicked()
{
    // Only an unused library can be deleted. For "on" the method returns without a message, since
    // removing the row would leave an open tab with no row behind it; the library must be stopped
    // first.
    const QModelIndex current = current_source_index();
    const std::optional<QString> state = find_qm_text(current, used_col);
    if (!state || *state == QLatin1String("on")) {
        if (!state)
            log_manage(QStringLiteral("library_delete_clicked"), QStringLiteral("no current row"));
        return;
    }
    if (*state != QLatin1String("off")) {
        log_manage(QStringLiteral("library_delete_clicked"), QStringLiteral("unknown state ") + *state);
        return;
    }
    MessageOptions options;
    options.type_bouton = MessageButton::Ok | MessageButton::No;
    options.defaut_bouton = MessageButton::Ok;
    options.icone_sauvegarde = true;
    if (afficher_message(widget_library ? widget_library->windowTitle() : application_title,
                         LibraryTabManageTr::tr("Voulez-vous supprimer la bibliothèque?"), options)
        != MessageButton::Ok)
        return;
    library_model->removeRow(current.row());
    // Removing the row changes what is current in the view, possibly to nothing, so the Delete and
    // Modify buttons are set again from the index that is current now.
    library_selection_changed(ui->library->currentIndex());
}

// ---------------------------------------------------------------------------
// Use.

void LibraryTabManage::library_used_clicked()
{
    const QModelIndex current = current_source_index();
    if (!current.isValid()) {
        log_manage(QStringLiteral("library_used_clicked"), QStringLiteral("no current row"));
        return;
    }
    library_used_action(current);
}

// Goes from a tab to its row through the tab's text, then toggles that row. Indexes outside 0 to
// tab_count() - 1, and tabs whose text is no library title, are ignored.
void LibraryTabManage::library_used_changed(int tab_index)
{
    if (!widget_library || tab_index < 0 || tab_index >= widget_library->tab_count())
        return;
    if (QStandardItem* cell = find_qm_title(widget_library->tab_text(tab_index)))
        library_used_action(cell->index());
}

// Toggles a library between "off" and "on". The tab is opened or closed first and the used cell
// written only afterwards, so each early return leaves the row's state, its button and the saved
// configuration as they were.
void LibraryTabManage::library_used_action(const QModelIndex& source_index)
{
    const std::optional<QString> title = find_qm_text(source_index, title_col);
    const std::optional<QString> state = find_qm_text(source_index, used_col);
    if (!title || !state || (*state != QLatin1String("on") && *state != QLatin1String("off"))) {
        log_manage(QStringLiteral("library_used_action"), QStringLiteral("row without its texts"));
        return;
    }
    const int row = source_index.row();
    QStandardItem* used_cell = library_model->item(row, used_col);
    bool used = false;
    // A retired format blocks only the way from "off" to "on". A row already "on" passes this test
    // and can still be stopped.
    if (*state == QLatin1String("off") && row_retired(row)) {
        log_manage(QStringLiteral("library_used_action"), QStringLiteral("format no longer read : ") + *title);
        return;
    }
    if (*state == QLatin1String("off")) {
        // tab_count() includes the management tab at index 0, so the limit does too: were
        // tab_max_count 10, the tenth library would be refused.
        if (widget_library && widget_library->tab_count() >= tab_max_count) {
            MessageOptions options;
            options.type_bouton = MessageButton::Ok;
            options.icone_avertissement = true;
            afficher_message(widget_library ? widget_library->windowTitle() : application_title,
                             LibraryTabManageTr::tr("Vous avez atteint le nombre maximun de bibliothèques externes."), options);
            return;
        }
        if (widget_library) {
            widget_library->tab_add(*title, library_model->item(row, bdd_path_col)->text(),
                                    library_model->item(row, bdd_type_col)->text());
        }
        // Index 0 is the management tab and is read here as "no tab of its own". Leaving now keeps
        // the row "off", in step with the window.
        if (get_index_tab_by_name(*title) == 0) {
            // A title the window cannot show as a tab of its own (its first tab's).
            log_manage(QStringLiteral("library_used_action"), QStringLiteral("no tab opened for ") + *title);
            return;
        }
        used = true;
    } else {
        // The search begins at index 1, so a library titled like the management tab can never
        // cause that tab to be removed. A missing tab gives -1 and ends the method with the row
        // still "on".
        const int index = widget_library ? int(widget_library->tab_texts().indexOf(*title, 1)) : -1;
        if (index < 1)
            return;
        // The management tab first, so that no other library tab becomes
        // current on the way and starts reading.
        widget_library->tab_set_current(0);
        widget_library->tab_remove(index);
        widget_library->tab_redefine_shortcut();
    }
    // The cell is written first because library_selection_changed reads its text to enable Delete.
    // With the old text still there, a library just stopped would keep Delete disabled. Saving
    // comes last, once the row holds its new state.
    set_used_cell(used_cell, used);
    const QModelIndex proxy = library_filter->mapFromSource(used_cell->index());
    if (proxy.isValid())
        library_button_creation(proxy, used ? QStringLiteral("on") : QStringLiteral("off"));
    library_selection_changed(ui->library->currentIndex());
    library_save_config();
}

// An empty state means no current library and disables both buttons. "on" leaves Modify enabled
// but disables Delete; any other text enables both.
void LibraryTabManage::library_used_manage(const QString& state)
{
    ui->library_del->setEnabled(!state.isEmpty() && state != QLatin1String("on"));
    // Without a current library there is nothing to modify.
    ui->library_modify->setEnabled(!state.isEmpty());
}

void LibraryTabManage::library_selection_changed(const QModelIndex& current)
{
    const std::optional<QString> state = find_qm_text(current, used_col);
    library_used_manage(state ? *state : QString());
}

// The used column holds the row's own button, so a double click there is left alone and does not
// toggle the library a second time. Elsewhere the current row is toggled, the double click having
// made it current.
void LibraryTabManage::library_double_clicked(const QModelIndex& index)
{
    if (!index.isValid() || index.column() == used_col)
        return;
    library_used_clicked();
}

// ---------------------------------------------------------------------------
// Menus.

MyContextMenu* LibraryTabManage::library_help_creation()
{
    // Returns null, after a warning naming both paths, when neither guide is on disk; otherwise
    // the caller owns the menu and must delete it.
    const QString xml_guide = tqe_folder_path() + QStringLiteral("help/library - xml.pdf");
    const QString excel_guide = tqe_folder_path() + QStringLiteral("help/library - excel.pdf");
    const bool xml_exists = QFileInfo(xml_guide).isFile();
    if (!xml_exists && !QFileInfo(excel_guide).isFile()) {
        MessageOptions options;
        options.icone_avertissement = true;
        afficher_message(widget_library ? widget_library->windowTitle() : application_title,
                         help_missing_text({xml_guide, excel_guide}), options);
        return nullptr;
    }
    auto* menu = new MyContextMenu();
    menu->add_title(LibraryTabManageTr::tr("Aide"));
    if (xml_exists) {
        // The path is captured by value because the action runs after this function has returned.
        menu->add_action(get_icon(pdf_icon), LibraryTabManageTr::tr("Comment créer une bible externe XML"),
                         [xml_guide]() { open_file(xml_guide); });
    }
    menu->add_action(get_icon(pdf_icon), LibraryTabManageTr::tr("Comment créer une bible externe Excel"),
                     [excel_guide]() { open_file(excel_guide); });
    return menu;
}

void LibraryTabManage::library_help_show()
{
    MyContextMenu* menu = library_help_creation();
    if (!menu)
        return;
    // exec() blocks until the menu closes, so the menu can be deleted on the next line.
    menu->exec(find_global_point(ui->library_help));
    delete menu;
}

// Builds a menu the caller has to delete. Add, Modify and Delete appear only while their buttons
// are enabled, so the rules in library_used_manage govern both. Without a current row the menu
// stops after the title and Add, but is never null.
MyContextMenu* LibraryTabManage::library_menu_creation()
{
    auto* menu = new MyContextMenu();
    menu->add_title(widget_library ? widget_library->windowTitle() : application_title);
    if (ui->library_add->isEnabled())
        menu->add_action(get_icon(add_icon), LibraryTabManageTr::tr("Ajouter"), [this]() { library_add_clicked(); });
    const QModelIndex current = current_source_index();
    const std::optional<QString> state = find_qm_text(current, used_col);
    if (!current.isValid() || !state)
        return menu;
    if (ui->library_modify->isEnabled())
        menu->add_action(get_icon(external_bdd_option_icon), LibraryTabManageTr::tr("Modifier"),
                         [this]() { library_modify_clicked(); });
    if (ui->library_del->isEnabled())
        menu->add_action(get_icon(delete_icon), LibraryTabManageTr::tr("Supprimer"), [this]() { library_delete_clicked(); });
    // Both entries call library_used_clicked, which reads the state again and toggles it; only the
    // icon and the wording depend on the state seen here.
    if (*state == QLatin1String("on"))
        menu->add_action(get_icon(on_icon), LibraryTabManageTr::tr("Ne plus utiliser"), [this]() { library_used_clicked(); });
    else
        menu->add_action(get_icon(off_icon), LibraryTabManageTr::tr("Utiliser"), [this]() { library_used_clicked(); });
    menu->addSeparator();
    const QString path = find_qm_text(current, bdd_path_col).value_or(QString());
    // An address yields no folder, which skips all the entries below. For a file path, the folder
    // entries need the folder to exist on disk, and the file entry needs the file to exist with an
    // ending accepted by openable().
    const QString folder = library_config::is_address(path) ? QString() : find_folder_path(path);
    if (!folder.isEmpty()) {
        if (QFileInfo(folder).isDir()) {
            menu->add_action(get_icon(open_icon), LibraryTabManageTr::tr("Ouvrir le dossier"), [folder]() { open_folder(folder); });
            menu->add_action(get_icon(copy_icon), LibraryTabManageTr::tr("Copier le chemin dans le presse-papier"),
                             [folder]() { copy_to_clipboard(folder, true); });
        }
        menu->addSeparator();
        if (QFileInfo::exists(path) && openable(path))
            menu->add_action(get_icon(open_text_editor_icon), LibraryTabManageTr::tr("Ouvrir le fichier"),
                             [path]() { open_file(path); });
    }
    return menu;
}

void LibraryTabManage::library_menu_show(const QPoint& position)
{
    // The position is in the coordinates of the table's viewport, not of the table itself; mapping
    // it through the table would shift the menu by the height of the header.
    MyContextMenu* menu = library_menu_creation();
    menu->exec(ui->library->viewport()->mapToGlobal(position));
    delete menu;
}
