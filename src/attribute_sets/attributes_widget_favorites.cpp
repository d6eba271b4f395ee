// The favourites groups of the attribute picker: the three buttons and menu
// entries, the import and export of favourites files, the drop of such a
// file, and storing the groups in attribute_config.
#include "attribute_sets/attribute_add_form.h"
#include "attribute_sets/attributes_widget.h"
#include "attribute_sets/favorites_drop.h"
#include "attribute_sets/numeric_sort_proxy.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/tools_files.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QUrl>

#include <algorithm>

namespace {

// Texts translated through this struct are looked up under the context AttributeAdd, whichever
// class asks for them. Changing the name would detach them from their translations.
struct AttributeAddTr {
    Q_DECLARE_TR_FUNCTIONS(AttributeAdd)
};

void log_picker(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("attribute_sets"), QStringLiteral("AttributesWidget"), method, text});
}

}  // namespace

// Formula leaves the switch by break and shares the last return, so a value outside the three
// cases also gets the formula button and the result is not left undefined.
QPushButton* AttributesWidget::favorite_button(FavoriteKind kind) const
{
    switch (kind) {
    case FavoriteKind::Material:
        return ui->material_bt;
    case FavoriteKind::Component:
        return ui->component_bt;
    case FavoriteKind::Formula:
        break;
    }
    return ui->formula_bt;
}

// ---------------------------------------------------------------------------
// Buttons and menu entries.

void AttributesWidget::favorite_kind_clicked(FavoriteKind kind)
{
    // The click has already flipped the button: checked asks for adding.
    favorite_manage(kind, !favorite_button(kind)->isChecked());
}

void AttributesWidget::favorite_material_manage()
{
    favorite_kind_clicked(FavoriteKind::Material);
}

void AttributesWidget::favorite_component_manage()
{
    favorite_kind_clicked(FavoriteKind::Component);
}

void AttributesWidget::favorite_formula_manage()
{
    favorite_kind_clicked(FavoriteKind::Formula);
}

// The way in for the menu entries: it puts the button in the state a click would have left and
// then follows the path of a click. An unchecked button becomes checked, favorite_kind_clicked()
// reads that as a wish to add, and favorite_manage() gets remove = false.
void AttributesWidget::favorite_change_status(FavoriteKind kind)
{
    QPushButton* button = favorite_button(kind);
    // Leaving before the flip keeps the checked state of a disabled button as it was, and no
    // favourite changes.
    if (!button->isEnabled())
        return;
    // setChecked() does not emit clicked(), so the handler is called by hand afterwards. The flip
    // has to come first because the handler reads the new state.
    button->setChecked(!button->isChecked());
    favorite_kind_clicked(kind);
}

void AttributesWidget::favorite_material_change_status()
{
    favorite_change_status(FavoriteKind::Material);
}

void AttributesWidget::favorite_component_change_status()
{
    favorite_change_status(FavoriteKind::Component);
}

void AttributesWidget::favorite_formula_change_status()
{
    favorite_change_status(FavoriteKind::Formula);
}

FavoritePossibilities AttributesWidget::get_favorite_possibilities() const
{
    QStringList group_texts;
    for (const QModelIndex& index : selected_rows()) {
        // The group text is read from the source model, so each selected index is mapped first;
        // one that maps to nothing adds no text.
        const QModelIndex source = attribute_map_to_model(index);
        if (source.isValid())
            group_texts.append(source.siblingAtColumn(col_attr_group).data().toString());
    }
    return favorite_possibilities(group_texts);
}

// Passes on just the selected numbers whose membership has to change, then repairs the selection
// if rows may have gone. With 12, 15 and 20 selected and 15 already in the group, adding hands
// over 12 and 20, while removing hands over 15 alone.
void AttributesWidget::favorite_manage(FavoriteKind kind, bool remove)
{
    const QModelIndexList rows = selected_rows();
    // The click has flipped the button although there is nothing to act on, so the buttons are
    // refreshed before leaving.
    if (rows.isEmpty()) {
        attribute_buttons_manage();
        return;
    }
    // Raised before the numbers are filtered, so it is set even when none of them turns out to
    // need a change.
    if (kind == FavoriteKind::Formula)
        favorites.reload_autocompletion = true;
    const QStringList* list = favorites.list(kind);
    QStringList numbers;
    for (const QString& number : selected_numbers()) {
        // A missing list counts as an empty one: adding then takes every selected number and
        // removing takes none.
        const bool member = list && list->contains(number);
        if (member == remove)
            numbers.append(number);
    }
    // Read before the change, because removal can take rows out of the view and the indexes held
    // in rows may then be stale.
    const int first_row = rows.first().row();
    favorite_modify_action(numbers, favorite_label(kind), remove);

    if (remove) {
        // Rows that left the group being shown have vanished: the row now in
        // the place of the first one taken out becomes current.
        QTableView* table = ui->attributes_list;
        // Counted after the removal. If the first selected row was 4 and three rows are left,
        // min(4, 2) makes the last row current.
        const int count = search_filter->rowCount();
        if (count > 0) {
            const QModelIndex next = search_filter->index(std::min(first_row, count - 1), col_attr_number);
            table->selectionModel()->setCurrentIndex(next,
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            table->scrollTo(next, QAbstractItemView::PositionAtTop);
        } else {
            // With no row left there is nothing to make current, so both the selection and the
            // current index are dropped.
            table->selectionModel()->clear();
        }
        attribute_header_manage();
    }
    attribute_buttons_manage();
}

bool AttributesWidget::favorite_modify_action(const QStringList& numbers, const QString& label, bool remove)
{
    return favorites.modify(numbers, label, remove);
}

QStringList AttributesWidget::get_model_to_list(const QString& label) const
{
    return favorites.members(label);
}

// Adds the section only while a favourites group is selected. Without rows it offers the import
// alone, in line with favorite_export(), which gives up on an empty group.
void AttributesWidget::menu_add_import_section(MyContextMenu* menu, int rows_shown)
{
    const QString label = get_group_name_selected_if_favorite();
    if (!menu || label.isEmpty())
        return;
    const QString import_text = AttributeAddTr::tr("Importer favoris") + QStringLiteral(" : ") + label;
    if (rows_shown <= 0) {
        menu->add_title(AttributeAddTr::tr("Import"));
        // The action keeps no copy of label, which serves the text alone: favorite_import() asks
        // for the selected group again when it is triggered.
        menu->add_action(QIcon(material_icon), import_text, [this] { favorite_import(); }, QString(), QString(),
                         help_attribute_fav);
        return;
    }
    menu->add_title(AttributeAddTr::tr("Import / Export"));
    menu->add_action(QIcon(material_icon), import_text, [this] { favorite_import(); }, QString(), QString(),
                     help_attribute_fav);
    menu->add_action(QIcon(favorite_save_icon), AttributeAddTr::tr("Exporter favoris") + QStringLiteral(" :  ") + label,
                     [this] { favorite_export(); }, QString(), QString(), help_attribute_fav);
}

// ---------------------------------------------------------------------------
// Import and export.

namespace {

// The export folder comes first, followed by those Tectora folders that are set. Without tectora
// or its paths the export folder is the single entry; with one of the three paths empty the list
// has three entries.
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

}  // namespace

void AttributesWidget::favorite_import()
{
    const QString label = get_group_name_selected_if_favorite();
    if (label.isEmpty())
        return;
    const FileFilters filters = {{AttributeAddTr::tr("Fichier CSV"), QStringList{QStringLiteral(".csv")}}};
    // The setting key differs from the path_export used by favorite_export(), so the two dialogs
    // do not share one entry.
    const QString path = browser_file(this, application_title, filters,
                                      {attribute_setting_file, QStringLiteral("path_import")},
                                      dialog_shortcuts(tectora), QString(), tqe_export_path());
    if (path.isEmpty())
        return;
    favorite_import_file_loading(path, label);
}

// Shared end of the menu import and of the drop. The caller has already settled the file and the
// group, so label must name a favourites group here.
void AttributesWidget::favorite_import_file_loading(const QString& path, const QString& label)
{
    const PickerFavorites::ImportResult result = favorites.import_file(path, label);
    MessageOptions options;
    // Nothing usable in the file: the warning is shown and the header, the buttons and the
    // autocompletion flag are left alone.
    if (!result.found) {
        options.icone_avertissement = true;
        afficher_message(windowTitle(), AttributeAddTr::tr("Aucun élément n'a été trouvé"), options);
        return;
    }
    // Removals count as well as additions, since an import can also take numbers out of the group.
    // An import that changes nothing leaves the flag as it is.
    if (label == favorite_label(FavoriteKind::Formula) && (result.added > 0 || result.removed > 0))
        favorites.reload_autocompletion = true;
    // Done before the message, so that the picker already shows the new state when the user reads
    // it.
    attribute_header_manage();
    attribute_buttons_manage();
    QString message = AttributeAddTr::tr("L'import s'est correctement déroulé!");
    if (result.undefined > 0) {
        // Numbers of another Tectora version are skipped, not silently dropped.
        message += QStringLiteral("\n")
                   + AttributeAddTr::tr("Numéros d'attribut non définis dans cette version de Tectora, non importés : ")
                   + QString::number(result.undefined);
        // Exactly one icon is chosen: an undefined count of 2 gives the warning icon and a second
        // line ending in 2, a count of 0 gives the plain success.
        options.icone_avertissement = true;
    } else {
        options.icone_valide = true;
    }
    afficher_message(windowTitle(), message, options);
}

// An empty group ends the export before a file is asked for, and a cancelled dialog ends it
// without a message.
void AttributesWidget::favorite_export()
{
    const QString label = get_group_name_selected_if_favorite();
    if (label.isEmpty())
        return;
    const QStringList numbers = get_model_to_list(label);
    if (numbers.isEmpty())
        return;
    const FileFilters filters = {{AttributeAddTr::tr("Fichier") + QStringLiteral(" CSV"), QStringList{QStringLiteral(".csv")}}};
    const QString path = browser_file(this, application_title, filters,
                                      {attribute_setting_file, QStringLiteral("path_export")},
                                      dialog_shortcuts(tectora), QString(), tqe_export_path(),
                                      label + QStringLiteral(".csv"), true, true);
    if (path.isEmpty())
        return;
    // The failure has already been reported by favorite_export_action(), so a second message would
    // be redundant.
    if (!favorite_export_action(numbers, path))
        return;
    MessageOptions options;
    options.icone_valide = true;
    afficher_message(windowTitle(), AttributeAddTr::tr("L'export s'est correctement déroulé!"), options);
}

bool AttributesWidget::favorite_export_action(const QStringList& numbers, const QString& path)
{
    // Whatever text export_file() leaves here becomes the details of the error message.
    QString error;
    if (PickerFavorites::export_file(numbers, path, &error))
        return true;
    MessageOptions options;
    options.icone_critique = true;
    options.details = error;
    afficher_message(windowTitle(), AttributeAddTr::tr("Une erreur est survenue."), options);
    return false;
}

bool AttributesWidget::favorites_store()
{
    // Failed is the one result that counts as a failure; any other outcome of store() is reported
    // to the caller as true, with no message.
    const PickerFavorites::StoreResult result = favorites.store();
    if (result != PickerFavorites::StoreResult::Failed)
        return true;
    MessageOptions options;
    options.icone_critique = true;
    options.details = AttributeAddTr::tr("Les favoris n'ont pas pu être enregistrés dans attribute_config ; ils le seront à la "
                                "prochaine fermeture de cette fenêtre.");
    afficher_message(windowTitle(), AttributeAddTr::tr("Une erreur est survenue."), options);
    return false;
}

// ---------------------------------------------------------------------------
// Drop of a favourites file.

QString AttributesWidget::dropped_favorites_file(const QMimeData* mime) const
{
    // Tested before the file, so that without a favourites group to receive it a dragged file is
    // not even read.
    if (get_group_name_selected_if_favorite().isEmpty())
        return QString();
    return dragged_favorites_file(mime);
}

// The answer given on entry matters for the rest of the drag: Qt sends no move or drop events to a
// widget that refused the entry.
void AttributesWidget::dragEnterEvent(QDragEnterEvent* event)
{
    accept_favorites_drop(event, dropped_favorites_file(event->mimeData()));
}

void AttributesWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // Asked again at each move, which stays cheap because the verdict on an unchanged file is
    // remembered.
    accept_favorites_drop(event, dropped_favorites_file(event->mimeData()));
}

void AttributesWidget::dropEvent(QDropEvent* event)
{
    // The file and the selected group are checked once more at the drop itself. A path that is not
    // empty implies a favourites group, so the import below gets a label.
    const QString path = dropped_favorites_file(event->mimeData());
    if (!accept_favorites_drop(event, path)) {
        log_picker(QStringLiteral("dropEvent"), QStringLiteral("drop refused"));
        return;
    }
    favorite_import_file_loading(path, get_group_name_selected_if_favorite());
}
