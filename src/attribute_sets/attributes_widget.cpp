/*
 * Shows the attribute table behind two stacked filters, group then search, and turns the rows
 * picked there into a signal. A showing first records the mode and the opener's numbers, then
 * refills the group rows and filters the table. Group and search changes both end in
 * select_and_scroll, which sets one filter, keeps a row selected and refreshes the header and
 * buttons. Validation reads the choice, closes the window and emits afterwards, because closing
 * clears the search and so changes the rows. Closing also stores the settings and the favourites.
 * The same window serves again, so its group row and sort carry over to the next showing.
 */
#include "attribute_sets/attributes_widget.h"

#include "attribute_sets/attribute_add_form.h"
#include "attribute_sets/numeric_sort_proxy.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_files.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegExp>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace {

// Gives tr() the context "AttributeAdd", which the form's texts also use. The widget's own tr()
// would look in the context of its class and miss these translations.
struct AttributeAddTr {
    Q_DECLARE_TR_FUNCTIONS(AttributeAdd)
};

void log_picker(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("attribute_sets"), QStringLiteral("AttributesWidget"), method, text});
}

// The role of a group row that holds its host group key.
constexpr int role_group_key = Qt::UserRole + 20;

}  // namespace

// The proxies are children of the window, so Qt frees them with it. Host data may be null: the
// group filter then has no source and the table stays empty.
AttributesWidget::AttributesWidget(TectoraDatas* tectora_datas, QWidget* main_window)
    : QWidget(main_window, Qt::Window), tectora(tectora_datas), favorites(tectora_datas), ui(new Ui_AttributeAdd)
{
    ui->setupUi(this);
    hide();

    // The filter chain: group, then search, then the table.
    group_filter = new QSortFilterProxyModel(this);
    // The column numbers are those of the attribute list. The proxies drop and reorder rows but
    // keep the columns, so the same constants serve at each level.
    group_filter->setFilterKeyColumn(col_attr_group);
    group_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    if (tectora)
        group_filter->setSourceModel(tectora->attribute_model);
    search_filter = new NumericSortProxyModel(col_attr_number, this);
    search_filter->setSourceModel(group_filter);
    search_filter->setFilterKeyColumn(col_attr_name);
    search_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    search_filter->setSortCaseSensitivity(Qt::CaseInsensitive);
    search_filter->setSortLocaleAware(true);
    // Must come before the selectionChanged connection below, since setModel gives the view a new
    // selection model and a connection made to the earlier one would no longer fire.
    ui->attributes_list->setModel(search_filter);

    fill_group_list();

    connect(ui->group_list, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* current) { group_changed(current); });
    connect(ui->group_list, &QWidget::customContextMenuRequested, this, &AttributesWidget::group_menu_show);
    connect(ui->attributes_list, &QWidget::customContextMenuRequested, this, &AttributesWidget::attribute_menu_show);
    // The clicked index is dropped: attributes_save reads the current index and the selection
    // itself, as it does for the button and the Enter key.
    connect(ui->attributes_list, &QAbstractItemView::doubleClicked, this, [this] { attributes_save(); });
    connect(ui->attributes_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AttributesWidget::attribute_buttons_manage);
    connect(ui->material_bt, &QPushButton::clicked, this, &AttributesWidget::favorite_material_manage);
    connect(ui->component_bt, &QPushButton::clicked, this, &AttributesWidget::favorite_component_manage);
    connect(ui->formula_bt, &QPushButton::clicked, this, &AttributesWidget::favorite_formula_manage);
    connect(ui->import_bt, &QPushButton::clicked, this, &AttributesWidget::favorite_import);
    connect(ui->export_bt, &QPushButton::clicked, this, &AttributesWidget::favorite_export);
    connect(ui->search_bar, &QLineEdit::textChanged, this, &AttributesWidget::search_action);
    connect(ui->search_clear_bt, &QPushButton::clicked, ui->search_bar, &QLineEdit::clear);
    connect(ui->ok, &QPushButton::clicked, this, &AttributesWidget::attributes_save);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);

    // Runs once the group rows exist and the model is set, because it selects a row by its number
    // and sorts the table.
    apply_settings();
    // After the stored sort, so that applying it scrolls nothing.
    connect(ui->attributes_list->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &AttributesWidget::attribute_sort_indicator_changed);
    attribute_header_manage();
    attribute_buttons_manage();
}

AttributesWidget::~AttributesWidget()
{
    // The form is a plain class, not a QObject, so no Qt parent frees it. This releases only the
    // holder of the pointers, not the widgets they point to.
    delete ui;
}

// ---------------------------------------------------------------------------
// Construction helpers.

void AttributesWidget::fill_group_list()
{
    // Clearing and refilling would otherwise emit currentItemChanged and refilter the table
    // midway. The filter is therefore left as it was, and a caller that needs it renewed must call
    // group_changed itself.
    const QSignalBlocker blocker(ui->group_list);
    const int current = ui->group_list->currentRow();
    ui->group_list->clear();
    for (const PickerGroupRow& row : picker_group_rows()) {
        auto* item = new QListWidgetItem(ui->group_list);
        QFont font = item->font();
        font.setPointSize(10);
        switch (row.kind) {
        case PickerGroupRow::All:
            item->setText(all_attributes_label());
            // This row and the favourites rows store no group key, so group_changed has to work
            // out their pattern from the text shown.
            font.setBold(true);
            break;
        case PickerGroupRow::Separator:
            item->setText(picker_separator_text());
            // Without flags the row cannot be selected, which is also how apply_settings
            // recognises a separator.
            item->setFlags(Qt::NoItemFlags);
            break;
        case PickerGroupRow::Favorite:
            item->setText(favorite_label(row.favorite));
            font.setUnderline(true);
            break;
        case PickerGroupRow::Italic:
        case PickerGroupRow::Group:
            // A key missing from the host's group table is shown as it is, so the row never ends
            // up without a name for lack of a translation.
            item->setText(tectora && tectora->group_list.contains(row.key) ? tectora->group_list.value(row.key)
                                                                            : row.key);
            item->setData(role_group_key, row.key);
            font.setItalic(row.kind == PickerGroupRow::Italic);
            break;
        }
        item->setFont(font);
    }
    // The row is kept by position, not by text, so the choice survives a language change. It is
    // dropped when the new list is too short: row 9 of a list that now has 8 rows is not restored.
    if (current >= 0 && current < ui->group_list->count())
        ui->group_list->setCurrentRow(current);
    // As wide as the longest group name needs, the table takes the rest.
    QListWidget* list = ui->group_list;
    // A name 150 pixels wide with a frame of 1 and a scroll bar of 16 gives 150 + 2 + 16 + 8 =
    // 176. Room for the scroll bar is reserved even when none shows, so that its appearance hides
    // no text.
    list->setFixedWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
                        + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
}

// Restores what settings_store wrote; a missing entry falls back to the default given with it,
// such as 800 by 600 for the size.
void AttributesWidget::apply_settings()
{
    const nlohmann::ordered_json datas = settings_read(attribute_setting_file);
    resize(settings_int(datas, "width", 800), settings_int(datas, "height", 600));
    ismaximized_on = settings_bool(datas, "ismaximized_on", false);
    setProperty("ismaximized_on", ismaximized_on);

    // A stored row outside the list, or on a separator, leaves no current
    // row: the next showing takes the first.
    const int group_index = settings_int(datas, "group_index", 0);
    if (group_index >= 0 && group_index < ui->group_list->count()
        && (ui->group_list->item(group_index)->flags() & Qt::ItemIsSelectable)) {
        // No filtering is needed yet: attribute_show calls group_changed for the current row at
        // each showing.
        const QSignalBlocker blocker(ui->group_list);
        ui->group_list->setCurrentRow(group_index);
    }

    const int order = settings_int(datas, "order", 0);
    const int order_col = settings_int(datas, "order_col", 0);
    // Two small codes are stored rather than Qt's values: order_col 1 is the name and anything
    // else the number, order 1 is descending and anything else ascending. So order 1 with
    // order_col 0 lists the highest numbers first.
    ui->attributes_list->sortByColumn(order_col == 1 ? col_attr_name : col_attr_number,
                                      order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void AttributesWidget::settings_store()
{
    // Starts from the stored content, so that entries not set here survive the rewrite.
    nlohmann::ordered_json datas = settings_read(attribute_setting_file);
    const int group_index = ui->group_list->currentRow();
    // currentRow is -1 when no row is current; 0 is stored instead, which names the first row.
    datas["group_index"] = group_index < 0 ? 0 : group_index;
    const QHeaderView* header = ui->attributes_list->horizontalHeader();
    datas["order"] = header->sortIndicatorOrder() == Qt::DescendingOrder ? 1 : 0;
    datas["order_col"] = header->sortIndicatorSection() == col_attr_name ? 1 : 0;
    window_size_store(datas, this, isMaximized());
    settings_save(attribute_setting_file, datas);
}

// The buttons come last because their tooltips contain the favourites label, which is read from
// the freshly filled group row.
void AttributesWidget::retranslate()
{
    ui->retranslateUi(this);
    fill_group_list();
    attribute_buttons_manage();
}

// ---------------------------------------------------------------------------
// Showing.

void AttributesWidget::attribute_show(const QString& mode, QWidget* opener_widget, const QStringList& numbers)
{
    // Kept for attributes_save, which runs long after this method has returned and chooses its
    // signal by the mode.
    current_mod = mode;
    numbers_current_list = numbers;
    opener = opener_widget;
    // The host data may have been reloaded in another language since.
    fill_group_list();
    attribute_header_manage();
    const PickerMode kind = picker_mode(mode);
    setWindowTitle(picker_mode_title(kind));
    ui->attributes_list->setSelectionMode(picker_mode_single(kind) ? QAbstractItemView::SingleSelection
                                                                   : QAbstractItemView::ExtendedSelection);
    attribute_buttons_manage();
    // The blocker keeps this fallback from filtering by itself, as group_changed is called just
    // below for whichever row is current.
    if (!ui->group_list->currentItem()) {
        const QSignalBlocker blocker(ui->group_list);
        ui->group_list->setCurrentRow(0);
    }
    // Called even when the row is the same as last time: the refill above was silent, and the
    // group's content may have changed since the last showing.
    group_changed(ui->group_list->currentItem());
    // The modes that pick one attribute read the current index, so a selection alone is not enough
    // for them.
    if (!ui->attributes_list->currentIndex().isValid() && search_filter->rowCount() > 0)
        ui->attributes_list->setCurrentIndex(search_filter->index(0, 0));
    // Without an opener the main window takes its place. The remembered flag decides whether the
    // window comes back maximised.
    show_tool_window(opener_widget ? opener_widget : parentWidget(), this, ismaximized_on);
    ui->search_bar->setFocus();
}

// ---------------------------------------------------------------------------
// Filters.

QString AttributesWidget::get_group_name_selected_if_favorite() const
{
    const QListWidgetItem* item = ui->group_list->currentItem();
    // A favourites row is known by its visible text alone, so the rows and the labels must be in
    // the same language.
    if (!item || !favorite_kind_of_label(item->text(), nullptr))
        return QString();
    return item->text();
}

// Filters by the row's stored key if it has one, otherwise by the pattern found for its text. The
// result is a regular expression matched anywhere in the group cell, whatever the case. An empty
// one lets every row through.
void AttributesWidget::group_changed(QListWidgetItem* item)
{
    if (!item) {
        log_picker(QStringLiteral("group_changed"), QStringLiteral("no group row"));
        return;
    }
    const QString text = item->text();
    // A host group row keeps its key, so a name that changed since the row
    // was filled still finds its group.
    const QString key = item->data(role_group_key).toString();
    const QString pattern =
        key.isEmpty() ? picker_group_pattern(text, tectora ? tectora->group_list : TextTable()) : key;
    if (pattern.isEmpty())
        log_picker(QStringLiteral("group_changed"), QStringLiteral("no group named ") + text + QStringLiteral(", every attribute listed"));
    select_and_scroll(group_filter, pattern);
}

// Runs at each change of the text, including the clearing done by the button and by closeEvent.
void AttributesWidget::search_action()
{
    const QString text = ui->search_bar->text();
    QFont font = ui->search_bar->font();
    font.setBold(!text.isEmpty());
    ui->search_bar->setFont(font);
    ui->search_bar->setStyleSheet(picker_search_style(!text.isEmpty()));
    // The column is set before the pattern, so that the new text is matched in the right one. An
    // empty text may leave it alone, since an empty pattern accepts all rows in either column.
    if (!text.isEmpty())
        search_filter->setFilterKeyColumn(picker_search_is_number(text) ? col_attr_number : col_attr_name);
    // The text is used as a regular expression: "a.c" also finds "abc", because the point stands
    // for one character of any kind.
    select_and_scroll(search_filter, text);
}

// With a null proxy no filter changes, and only the selection, the scrolling, the header and the
// buttons are brought up to date.
void AttributesWidget::select_and_scroll(QSortFilterProxyModel* proxy, const QString& pattern)
{
    if (proxy)
        proxy->setFilterRegExp(QRegExp(pattern, Qt::CaseInsensitive, QRegExp::RegExp));
    QTableView* table = ui->attributes_list;
    // Lays the rows out at once, so that scrollTo below works on the filtered rows rather than on
    // a layout still waiting to be redone.
    table->doItemsLayout();
    // Rows that still pass the filters stay selected and those filtered out leave the selection.
    // The first row is taken only when none is left.
    const QModelIndexList rows = selected_rows();
    if (rows.isEmpty() || !rows.first().isValid()) {
        const QModelIndex first = search_filter->index(0, 0);
        if (first.isValid()) {
            // The Rows flag selects the whole row, which selected_rows depends on. Moving the
            // current index along with it keeps the single pick and the selection on the same
            // attribute.
            table->selectionModel()->setCurrentIndex(
                first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            table->scrollTo(first, QAbstractItemView::PositionAtTop);
        }
    } else {
        table->scrollTo(rows.first(), QAbstractItemView::PositionAtTop);
    }
    attribute_header_manage();
    // Needed even when the table came out empty: nothing is selected then, and the buttons must be
    // disabled.
    attribute_buttons_manage();
}

void AttributesWidget::attribute_header_manage()
{
    QTableView* table = ui->attributes_list;
    // Hiding concerns the view alone: the group filter still reads its column from the model.
    table->setColumnHidden(col_attr_datatype, true);
    table->setColumnHidden(col_attr_group, true);
    QHeaderView* header = table->horizontalHeader();
    header->setFixedHeight(24);
    // The name section must exist before its resize mode is set, which holds only if the count is
    // greater than its index.
    if (search_filter->rowCount() > 0 && header->count() > col_attr_name) {
        header->setDefaultAlignment(Qt::AlignCenter);
        header->setSectionResizeMode(col_attr_number, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(col_attr_name, QHeaderView::Stretch);
    }
}

QModelIndexList AttributesWidget::selected_rows() const
{
    // selectedRows returns only rows whose columns are all selected, so a selection of single
    // cells would give nothing here.
    QModelIndexList rows = ui->attributes_list->selectionModel()->selectedRows(col_attr_number);
    // The selection model promises no order. Rows picked as 7, 2, 5 come out as 2, 5, 7, so
    // callers get them from top to bottom and the first is the highest on screen.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return rows;
}

// A row that cannot be read is logged and left out, so the list can be shorter than the selection.
QStringList AttributesWidget::selected_numbers() const
{
    QStringList numbers;
    for (const QModelIndex& index : selected_rows()) {
        const auto number_name = get_number_and_name_by_qm(index);
        if (!number_name) {
            log_picker(QStringLiteral("selected_numbers"), QStringLiteral("error : a row could not be read"));
            continue;
        }
        numbers.append(number_name->first);
    }
    return numbers;
}

// Goes back through the filters in reverse, the search first and then the group. Row 0 of the
// table may be row 3 of the group filter and row 12 of the attribute list. The model is checked
// first because a proxy can map only its own indexes.
QModelIndex AttributesWidget::attribute_map_to_model(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    if (index.model() == search_filter)
        return group_filter->mapToSource(search_filter->mapToSource(index));
    if (index.model() == group_filter)
        return group_filter->mapToSource(index);
    if (tectora && index.model() == tectora->attribute_model)
        return index;
    return QModelIndex();
}

// Any column of the row will do, since the number and the name are looked up as siblings in the
// attribute list.
std::optional<std::pair<QString, QString>> AttributesWidget::get_number_and_name_by_qm(const QModelIndex& index) const
{
    const QModelIndex source = attribute_map_to_model(index);
    if (!source.isValid())
        return std::nullopt;
    const QModelIndex number = source.siblingAtColumn(col_attr_number);
    const QModelIndex name = source.siblingAtColumn(col_attr_name);
    if (!number.isValid() || !name.isValid())
        return std::nullopt;
    return std::make_pair(number.data().toString(), name.data().toString());
}

// The current index follows its attribute to the new place after a sort, so scrolling to it keeps
// that attribute in sight.
void AttributesWidget::attribute_sort_indicator_changed()
{
    const QModelIndex current = ui->attributes_list->currentIndex();
    if (current.isValid())
        ui->attributes_list->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

// ---------------------------------------------------------------------------
// Validation.

void AttributesWidget::attributes_save()
{
    const PickerMode kind = picker_mode(current_mod);
    // Read before closing: the closing empties the search, which refilters.
    const auto current = get_number_and_name_by_qm(ui->attributes_list->currentIndex());
    const QStringList chosen = selected_numbers();
    // closeEvent runs inside this call, so the settings and favourites are already stored when a
    // receiver gets its signal.
    close();

    if (picker_mode_single(kind)) {
        // The window is closed by now all the same: the opener simply receives no signal.
        if (!current) {
            log_picker(QStringLiteral("attributes_save"), QStringLiteral("no current attribute, nothing chosen"));
            return;
        }
        const QString number = current->first;
        switch (kind) {
        case PickerMode::Formula:
            // A formula refers to an attribute by its number between two at signs, so attribute 12
            // is sent as "@12@".
            emit formula_creator_signal(QLatin1Char('@') + number + QLatin1Char('@'));
            break;
        case PickerMode::Finishing:
            // The builder offers the formula favourites: the pick joins them,
            // stored at once so that it is not lost when the program ends.
            favorite_modify_action(chosen.isEmpty() ? QStringList{number} : chosen,
                                   favorite_label(FavoriteKind::Formula), false);
            // closeEvent has already done its own reload and storing above, so this later change
            // to the favourites needs both again.
            if (tectora)
                tectora->autocompletion_loading();
            favorites_store();
            emit finishing_signal(number);
            break;
        case PickerMode::Replace:
            emit replace_signal(number);
            break;
        case PickerMode::Search:
            emit search_signal(number);
            break;
        default:
            break;
        }
        return;
    }

    const QStringList list = picker_completed_list(chosen, numbers_current_list);
    if (kind == PickerMode::Options)
        emit add_options(list);
    else
        emit add_attributs(list);
}

// Sets every button from the current selection and group row, so it has to run after each change
// to either. Import needs only a favourites row, as it can fill an empty group; export also needs
// rows in the table.
void AttributesWidget::attribute_buttons_manage()
{
    const bool selected = !selected_rows().isEmpty();
    ui->ok->setEnabled(selected);

    const QString label = get_group_name_selected_if_favorite();
    if (label.isEmpty()) {
        ui->import_bt->setEnabled(false);
        ui->import_bt->setToolTip(AttributeAddTr::tr("Sélectionner un favori"));
        ui->export_bt->setEnabled(false);
        ui->export_bt->setToolTip(AttributeAddTr::tr("Sélectionner un favori"));
    } else {
        ui->import_bt->setEnabled(true);
        ui->import_bt->setToolTip(AttributeAddTr::tr("Importer favoris") + QStringLiteral(" : ") + label);
        const bool rows = search_filter->rowCount() > 0;
        ui->export_bt->setEnabled(rows);
        ui->export_bt->setToolTip(rows ? AttributeAddTr::tr("Exporter favoris") + QStringLiteral(" :  ") + label : QString());
    }

    // With nothing selected no favourite is looked up, and the three buttons below are unchecked
    // as well as disabled.
    const FavoritePossibilities in_use = selected ? get_favorite_possibilities() : FavoritePossibilities();
    // The texts are only marked for translation here and translated at each use, so a language
    // switch takes effect although the arrays are static. Their order must follow the numeric
    // values of FavoriteKind, which index them below.
    static const char* const remove_texts[] = {QT_TRANSLATE_NOOP("AttributeAdd", "Supprimer des favoris Ouvrage"),
                                               QT_TRANSLATE_NOOP("AttributeAdd", "Supprimer des favoris Composant"),
                                               QT_TRANSLATE_NOOP("AttributeAdd", "Supprimer des favoris Formule")};
    static const char* const add_texts[] = {QT_TRANSLATE_NOOP("AttributeAdd", "Ajouter aux favoris Ouvrage"),
                                            QT_TRANSLATE_NOOP("AttributeAdd", "Ajouter aux favoris Composant"),
                                            QT_TRANSLATE_NOOP("AttributeAdd", "Ajouter aux favoris Formule")};
    for (const FavoriteKind kind : favorite_kinds) {
        QPushButton* button = favorite_button(kind);
        const bool checked = selected && in_use.of(kind);
        button->setEnabled(selected);
        // setChecked emits no clicked signal, so this refresh does not set off the favourites
        // handlers. It also corrects the state that a click has just toggled.
        button->setChecked(checked);
        const int i = static_cast<int>(kind);
        button->setToolTip(AttributeAddTr::tr(checked ? remove_texts[i] : add_texts[i]));
    }
}

// ---------------------------------------------------------------------------
// Menus.

MyContextMenu* AttributesWidget::attribute_menu_creation()
{
    // Created without a parent here; attribute_menu_show disposes of it after use.
    auto* menu = new MyContextMenu(QString(), QIcon(), true, QString(), help_attribute_new);
    connect(menu, &MyContextMenu::help_request, this, &AttributesWidget::help_request);
    const QModelIndexList rows = selected_rows();
    if (!rows.isEmpty()) {
        menu->add_title(AttributeAddTr::tr("Attribut"));
        menu->add_action(QIcon(attribute_add_icon), AttributeAddTr::tr("Ajouter attribut"), [this] { attributes_save(); },
                         QString(), QString(), help_attribute_new);
        if (rows.size() == 1) {
            // An unreadable row gives two empty texts, so the copy entries still appear but have
            // nothing to copy.
            const auto number_name = get_number_and_name_by_qm(rows.first()).value_or(std::pair<QString, QString>());
            menu->addSeparator();
            menu->add_action(QIcon(text_copy_icon), AttributeAddTr::tr("Copier le numéro dans le presse-papier"),
                             [number = number_name.first] { copy_to_clipboard(number); });
            menu->add_action(QIcon(text_copy_icon), AttributeAddTr::tr("Copier le nom dans le presse-papier"),
                             [name = number_name.second] { copy_to_clipboard(name); });
        }
        const FavoritePossibilities in_use = get_favorite_possibilities();
        menu->add_title(AttributeAddTr::tr("Favoris"));
        const struct {
            FavoriteKind kind;
            const char* add;
            const char* remove;
            QString icon;
            void (AttributesWidget::*run)();
        } entries[] = {
            {FavoriteKind::Material, QT_TRANSLATE_NOOP("AttributeAdd", "Ajouter aux favoris Ouvrage"),
             QT_TRANSLATE_NOOP("AttributeAdd", "Supprimer des favoris Ouvrage"), material_icon,
             &AttributesWidget::favorite_material_change_status},
            {FavoriteKind::Component, QT_TRANSLATE_NOOP("AttributeAdd", "Ajouter aux favoris Composant"),
             QT_TRANSLATE_NOOP("AttributeAdd", "Supprimer des favoris Composant"), component_icon,
             &AttributesWidget::favorite_component_change_status},
            {FavoriteKind::Formula, QT_TRANSLATE_NOOP("AttributeAdd", "Ajouter aux favoris Formule"),
             QT_TRANSLATE_NOOP("AttributeAdd", "Supprimer des favoris Formule"), formula_icon,
             &AttributesWidget::favorite_formula_change_status},
        };
        // Each kind gets one entry, either add or remove, according to what
        // get_favorite_possibilities reports for the selection.
        for (const auto& entry : entries) {
            const bool remove = in_use.of(entry.kind);
            // Copied out of the entry because the table is local and is gone by the time the user
            // clicks.
            const auto run = entry.run;
            menu->add_action(QIcon(remove ? delete_icon : entry.icon), AttributeAddTr::tr(remove ? entry.remove : entry.add),
                             [this, run] { (this->*run)(); }, QString(), QString(), help_attribute_fav);
        }
    }
    // Outside the test on the selection, so that an empty favourites group can still be filled by
    // an import.
    menu_add_import_section(menu, search_filter->rowCount());
    return menu;
}

MyContextMenu* AttributesWidget::group_menu_creation()
{
    if (get_group_name_selected_if_favorite().isEmpty())
        return nullptr;
    auto* menu = new MyContextMenu(QString(), QIcon(), true, QString(), help_attribute_fav);
    connect(menu, &MyContextMenu::help_request, this, &AttributesWidget::help_request);
    menu_add_import_section(menu, search_filter->rowCount());
    return menu;
}

// Qt gives the position in the coordinates of the viewport, not of the table with its header, so
// the viewport does the mapping.
void AttributesWidget::attribute_menu_show(const QPoint& position)
{
    MyContextMenu* menu = attribute_menu_creation();
    if (!menu->actions().isEmpty())
        menu->exec(ui->attributes_list->viewport()->mapToGlobal(position));
    // Deleted from the event loop rather than at once, as the chosen action may still be
    // finishing.
    menu->deleteLater();
}

// The menu depends on the current group row, not on the position, which only says where to open
// it.
void AttributesWidget::group_menu_show(const QPoint& position)
{
    MyContextMenu* menu = group_menu_creation();
    if (!menu)
        return;
    menu->exec(ui->group_list->viewport()->mapToGlobal(position));
    menu->deleteLater();
}

// ---------------------------------------------------------------------------
// Events.

void AttributesWidget::keyPressEvent(QKeyEvent* event)
{
    // Escape goes through close, so the settings and favourites are stored as with Quitter and no
    // choice is sent.
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        attributes_save();
    QWidget::keyPressEvent(event);
}

// Common end of every way out: validation, Quitter, Escape and the window's own close button.
void AttributesWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Clearing a text that is not empty runs search_action at once, which refilters the table and
    // may move the selection. Whatever is to be read from the table must be read before closing.
    ui->search_bar->clear();
    // Favourites changes only raise this flag, so several of them cost one reload. It is lowered
    // even without host data, so that it does not linger until the next closing.
    if (favorites.reload_autocompletion) {
        if (tectora)
            tectora->autocompletion_loading();
        favorites.reload_autocompletion = false;
    }
    settings_store();
    favorites_store();
}

void AttributesWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Keeps ismaximized_on in step with the window, for attribute_show to use at the next showing.
    window_state_follow(this, event, ismaximized_on);
}
