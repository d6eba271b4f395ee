/*
 * Shows an ordered list of attribute numbers in a two-column table and lets the user rearrange,
 * import, export and save it. The table model itself holds the list. Adding, moving, deleting and
 * pasting share one path: a free function works out an OrderEdit from the current rows and
 * selection, apply_edit rebuilds the model from it, and order_buttons_manage brings the buttons in
 * line. Showing the window, importing and dropping a file instead replace the whole table through
 * order_model_init. modification_made marks unsaved changes, and closeEvent reads it to decide
 * whether to ask, so it must be right before close() is called.
 */
#include "attribute_sets/order_widget.h"

#include "attribute_sets/order_file.h"
#include "attribute_sets/order_list.h"
#include "catalog/widgets/catalog_manage.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "ui_order_widget.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QSet>
#include <QShortcutEvent>
#include <QStandardItemModel>
#include <QUrl>

#include <memory>

namespace {

void log_order(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("order"), QStringLiteral("OrderWidget"), method, text});
}

// The command bar's flat buttons: no frame at rest, the program's blue when
// hovered, grey when checked.
const QString bar_style = QStringLiteral(
    "#order_bar{border: 1px solid #B2B2B2; background-color: white;}"
    "#order_bar QPushButton{border: 1px solid transparent; border-radius: 3px; background: transparent;}"
    "#order_bar QPushButton:hover{border: 1px solid #8f8f91;"
    " background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #BAD0E7, stop:1 #FFFFFF);}"
    "#order_bar QPushButton:checked{border: 1px solid #8f8f91;"
    " background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D8D8D8, stop:1 #FFFFFF);}"
    "#order_bar QLabel{color: #4D4D4D; background-color: #BAD0E7;}");

const FileFilters& csv_filter()
{
    static const FileFilters filters{{QStringLiteral("Fichier CSV"), {QStringLiteral(".csv")}}};
    return filters;
}

// The generated form gives the buttons their texts after their shortcuts,
// and a new text drops a button's shortcut: they are set here, after it.
void form_shortcuts(Ui_Order* ui)
{
    ui->order_save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
}

// The titles of the table's two columns.
QStringList order_headers()
{
    return {OrderWidget::tr("Numéro"), OrderWidget::tr("Nom")};
}

}  // namespace

OrderWidget::OrderWidget(QWidget* main_window, TectoraDatas* tectora, CatalogDatas* catalog)
    : QWidget(main_window, Qt::Window),
      m_main_window(main_window),
      m_tectora(tectora),
      m_catalog(catalog),
      ui(new Ui_Order)
{
    ui->setupUi(this);
    form_shortcuts(ui);
    ui->order_bar->setAttribute(Qt::WA_StyledBackground, true);
    apply_dialog_look(this, ui->order_bottom, bar_style);
    get_look_tableview(ui->order_table);

    const OrderSettings settings = order_settings_read();
    resize(settings.width, settings.height);
    ismaximized_on = settings.ismaximized_on;
    setProperty("ismaximized_on", ismaximized_on);
    import_path = settings.path_import;
    export_path = settings.path_export;
    other_attributes = settings.other;
    // The stored rule is an index into rule_buttons(). An index outside the list, 7 for instance,
    // falls back to order_19, so a button is checked whatever the settings hold; 2 checks
    // order_az.
    rule_buttons().value(other_attributes, ui->order_19)->setChecked(true);

    order_model = new QStandardItemModel(this);
    order_model->setHorizontalHeaderLabels(order_headers());
    // The model has to be in place before the connections below: setModel gives the view a new
    // selection model, and selectionChanged must be connected to that one.
    ui->order_table->setModel(order_model);

    connect(ui->order_table, &QAbstractItemView::clicked, this, &OrderWidget::order_buttons_manage);
    connect(ui->order_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OrderWidget::order_buttons_manage);
    connect(ui->order_table, &QWidget::customContextMenuRequested, this, &OrderWidget::order_menu_show);
    connect(ui->order_add, &QPushButton::clicked, this, &OrderWidget::order_add);
    connect(ui->order_add_auto, &QPushButton::clicked, this, &OrderWidget::order_add_auto);
    connect(ui->order_up, &QPushButton::clicked, this, [this]() { order_move(false); });
    connect(ui->order_down, &QPushButton::clicked, this, [this]() { order_move(true); });
    // These two buttons are watched so that eventFilter can note the modifiers of their shortcuts
    // before the click reaches order_move.
    ui->order_up->installEventFilter(this);
    ui->order_down->installEventFilter(this);
    connect(ui->order_del, &QPushButton::clicked, this, &OrderWidget::order_delete);
    connect(ui->order_cut, &QPushButton::clicked, this, &OrderWidget::order_cut);
    connect(ui->order_paste, &QPushButton::clicked, this, &OrderWidget::order_paste);
    connect(ui->order_import, &QPushButton::clicked, this, &OrderWidget::order_import);
    connect(ui->order_export, &QPushButton::clicked, this, &OrderWidget::order_export);
    connect(ui->order_save, &QPushButton::clicked, this, &OrderWidget::order_save);
    connect(ui->order_quit, &QPushButton::clicked, this, &QWidget::close);
    // No row and no picker exist yet, so this first pass starts the window with the add, delete,
    // cut and paste buttons off.
    order_buttons_manage();
}

OrderWidget::~OrderWidget()
{
    // The form object has no parent to delete it, unlike the widgets it created, which belong to
    // the window.
    delete ui;
}

QStringList OrderWidget::order_read_config()
{
    // The leading :: picks the free function. Inside the class the member of the same name hides
    // it, and a plain call would recurse without end. The same holds for ::order_add,
    // ::order_move, ::order_delete and ::order_paste below.
    return ::order_read_config();
}

QStringList OrderWidget::order_read_config_action(const QString& path)
{
    return ::order_read_config_action(path);
}

void OrderWidget::set_attribute_picker(std::function<void(QWidget*)> open)
{
    m_picker = std::move(open);
    // The add button is enabled by the presence of a picker, so it has to be judged again as soon
    // as one is set or removed.
    order_buttons_manage();
}

void OrderWidget::set_modifiers_provider(std::function<Qt::KeyboardModifiers()> provider)
{
    m_modifiers = std::move(provider);
}

// ---------------------------------------------------------------------------
// The table.

void OrderWidget::order_show()
{
    order_model_init(order_read_config());
    // order_model_init leaves this flag alone because import and drop use it too and raise the
    // flag afterwards. Here the rows have just come from the saved list, so nothing is unsaved.
    modification_made = false;
    move_window_tool(m_main_window ? m_main_window : this, this);
    if (ismaximized_on)
        showMaximized();
    else
        showNormal();
    ui->order_table->setFocus();
}

bool OrderWidget::order_model_init(const QStringList& list)
{
    // The selection is kept as numbers and not as row positions, since a number may stand on
    // another row, or on none, once the new list is in.
    QStringList remembered;
    const QStringList before = order_rows();
    for (int row : order_selected_rows()) {
        if (!remembered.contains(before.value(row)))
            remembered.append(before.value(row));
    }

    // clear() removes the header labels along with the rows, which is why they are set again at
    // once.
    order_model->clear();
    order_model->setHorizontalHeaderLabels(order_headers());
    const QStringList rows = order_rows_from_list(list);
    for (const QString& number : rows)
        order_model->appendRow(new_row(number));

    QVector<int> selection;
    for (const QString& number : qAsConst(remembered)) {
        // indexOf gives -1 for a number that is no longer listed, and row 0 is never selected; the
        // test drops both. With "10" and "20" selected before, "10" now gone and "20" on row 5,
        // the selection becomes {5}.
        const int row = rows.indexOf(number);
        if (row > 0)
            selection.append(row);
    }
    // The numbers were remembered in the old table's order, which may differ from the new one.
    // select_rows takes the last entry as the current row, so the rows are put in ascending order
    // first.
    std::sort(selection.begin(), selection.end());
    select_rows(selection);
    // Export depends on the row count, which can change without any change of selection, so the
    // buttons are refreshed explicitly.
    order_buttons_manage();
    return true;
}

// Builds the two cells of one row, number first, because order_rows reads the list back from
// column 0. The cells have no owner until the caller appends them to the model. A number without a
// definition still gets a row, so saving the table does not lose it.
QList<QStandardItem*> OrderWidget::new_row(const QString& number) const
{
    QString name;
    if (m_tectora && m_tectora->attributes_dict.contains(number)) {
        name = m_tectora->attributes_dict.value(number).name;
    } else {
        // Kept in the list for another host version that defines it.
        name = tr("Attribut inconnu");
        log_order(QStringLiteral("order_model_init"), QStringLiteral("no definition of ") + number);
    }
    auto* number_cell = new QStandardItem(number);
    auto* name_cell = new QStandardItem(name);
    for (QStandardItem* cell : {number_cell, name_cell}) {
        cell->setEditable(false);
        // The code row cannot be selected.
        if (number == attribute_default_base)
            cell->setFlags(Qt::ItemIsEnabled);
    }
    return {number_cell, name_cell};
}

QStringList OrderWidget::order_rows() const
{
    QStringList rows;
    // Relies on a cell being present in column 0 of each row, which new_row provides; item() would
    // return null for an empty cell.
    for (int row = 0; row < order_model->rowCount(); ++row)
        rows.append(order_model->item(row, 0)->text());
    return rows;
}

QVector<int> OrderWidget::order_selected_rows() const
{
    QVector<int> rows;
    const QItemSelectionModel* selection = ui->order_table->selectionModel();
    if (!selection)
        return rows;
    // selectedRows reports a row when all its columns are selected, which is why select_rows
    // selects both cells. The indexes come in no promised order, hence the sort: callers use the
    // result as ascending rows.
    for (const QModelIndex& index : selection->selectedRows(0))
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Replaces the selection with the given rows. Row 0 and rows beyond the table are passed over, so
// a caller may hand in positions that no longer exist. An empty list clears the selection, and the
// default scroll_to of -1 leaves the view where it is.
void OrderWidget::select_rows(const QVector<int>& rows, int scroll_to)
{
    QItemSelection selection;
    for (int row : rows) {
        if (row > 0 && row < order_model->rowCount())
            selection.select(order_model->index(row, 0), order_model->index(row, 1));
    }
    QItemSelectionModel* model = ui->order_table->selectionModel();
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    // The last row becomes the current one, from which keyboard navigation goes on. NoUpdate keeps
    // this call from altering the selection just made.
    if (!rows.isEmpty() && rows.last() > 0 && rows.last() < order_model->rowCount())
        model->setCurrentIndex(order_model->index(rows.last(), 0), QItemSelectionModel::NoUpdate);
    if (scroll_to >= 0 && scroll_to < order_model->rowCount())
        ui->order_table->scrollTo(order_model->index(scroll_to, 0), QAbstractItemView::PositionAtCenter);
}

// Rebuilds the table from edit.rows, which gives the source of each new row: an old row index, or
// a negative value for an entry of edit.added. With rows {0, 1, -1, 2} and added {"50"}, old rows
// 0 and 1 come first, then a new row for "50", then old row 2. An old row left out of edit.rows is
// deleted, and one old row must not be named twice, as its cells can stand in the model once.
void OrderWidget::apply_edit(const OrderEdit& edit)
{
    QVector<QList<QStandardItem*>> taken(order_model->rowCount());
    // Rows are taken from the bottom up so that the indexes of those still in the model do not
    // shift, and taken[row] is the old row of that number.
    for (int row = order_model->rowCount() - 1; row >= 0; --row)
        taken[row] = order_model->takeRow(row);
    QVector<bool> used(taken.size(), false);
    for (int source : edit.rows) {
        if (source < 0) {
            // -1 - source turns the negative marker into an index: -1 gives added[0], -2 gives
            // added[1].
            order_model->appendRow(new_row(edit.added.value(-1 - source)));
        } else if (source < taken.size()) {
            // The existing cells go back into the model instead of new ones, so they keep their
            // text, flags and colour, including the red of a cut.
            order_model->appendRow(taken.at(source));
            used[source] = true;
        }
    }
    for (int row = 0; row < taken.size(); ++row) {
        // takeRow handed these cells over to this function. Those not put back belong to nobody
        // and would leak.
        if (!used.at(row))
            qDeleteAll(taken.at(row));
    }
    select_rows(edit.selected, edit.scroll_to);
    // The flag is raised here but not cleared: an edit that changes nothing must not hide an
    // earlier unsaved one.
    if (edit.changed)
        modification_made = true;
}

void OrderWidget::colour_rows(const QVector<int>& cut_rows)
{
    for (int row = 0; row < order_model->rowCount(); ++row) {
        // Rows outside cut_rows are painted black, so a call also wipes the marks of an earlier
        // cut, and a call without argument wipes them all.
        const QColor colour = cut_rows.contains(row) ? QColor(Qt::red) : QColor(Qt::black);
        for (int column = 0; column < order_model->columnCount(); ++column) {
            if (QStandardItem* cell = order_model->item(row, column))
                cell->setForeground(colour);
        }
    }
}

// ---------------------------------------------------------------------------
// Commands.

void OrderWidget::order_add()
{
    if (!m_picker) {
        log_order(QStringLiteral("order_add"), QStringLiteral("no attribute picker"));
        return;
    }
    m_picker(this);
}

void OrderWidget::order_add_action(const QStringList& numbers, bool insert)
{
    // The picker serves the model window too: a hidden window ignores its results.
    if (!isVisible())
        return;
    const auto defined = [this](const QString& number) {
        return m_tectora && m_tectora->attributes_dict.contains(number);
    };
    // The predicate tells ::order_add which numbers the host defines. Without host data it answers
    // false for every number.
    apply_edit(::order_add(order_rows(), order_selected_rows(), insert, numbers, defined));
    ui->order_table->setFocus();
    order_buttons_manage();
}

void OrderWidget::order_add_auto()
{
    if (!m_catalog)
        return;
    const QStringList rows = order_rows();
    QStringList missing;
    for (const QString& number : m_catalog->get_attributes_list()) {
        // A group takes one row under its head number, so the table is searched for the head and
        // not for the number itself. A member whose head is already listed does not count as
        // missing.
        if (!rows.contains(order_group_head(number)) && !missing.contains(number))
            missing.append(number);
    }
    order_add_action(missing, false);
}

void OrderWidget::order_move(bool down)
{
    // A shortcut clicks its button a moment after the key: the Ctrl of a
    // quick Ctrl+Up chord counts even when it is let go by then. A click
    // with the mouse reads the keyboard as it is.
    QObject* button = down ? ui->order_down : ui->order_up;
    const auto shortcut = m_shortcut_modifiers.find(button);
    Qt::KeyboardModifiers modifiers;
    // eventFilter leaves an entry here when a shortcut set off the click. It is copied and then
    // erased, so it serves one move, and a later mouse click is not taken for a Ctrl move.
    if (shortcut != m_shortcut_modifiers.end()) {
        modifiers = shortcut.value();
        m_shortcut_modifiers.erase(shortcut);
    } else {
        modifiers = m_modifiers ? m_modifiers() : QGuiApplication::keyboardModifiers();
    }
    // Equality, not a bit test: Ctrl and Shift held together match neither value and move by one
    // row.
    const bool gather = modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier;
    apply_edit(::order_move(order_model->rowCount(), order_selected_rows(), down, gather));
    order_buttons_manage();
}

void OrderWidget::order_delete()
{
    apply_edit(::order_delete(order_model->rowCount(), order_selected_rows()));
    order_buttons_manage();
}

// Cutting remembers the numbers and paints their rows red, but leaves the rows in the table until
// order_paste. A second cut replaces the first.
void OrderWidget::order_cut()
{
    const QVector<int> selected = order_selected_rows();
    const QStringList cut = order_cut_list(order_rows(), selected);
    // With nothing to cut in the selection, an earlier cut stays in force with its red rows.
    if (cut.isEmpty())
        return;
    number_selected_list = cut;
    colour_rows(order_movable(order_model->rowCount(), selected));
    order_buttons_manage();
}

void OrderWidget::order_paste()
{
    const QVector<int> selected = order_selected_rows();
    // The paste needs one single target row; with none or several the cut list is kept for another
    // try.
    if (selected.size() != 1 || number_selected_list.isEmpty())
        return;
    apply_edit(::order_paste(order_rows(), number_selected_list, selected.first()));
    // Cells moved by the edit keep their red foreground, so the colours are reset after it.
    colour_rows();
    // Emptied after ::order_paste has used it and before the buttons are refreshed, since the
    // paste button looks at this list.
    number_selected_list.clear();
    order_buttons_manage();
}

QStringList OrderWidget::shortcut_folders() const
{
    QStringList folders{tqe_export_path()};
    if (m_tectora && m_tectora->tectora_paths) {
        const TectoraPaths& paths = *m_tectora->tectora_paths;
        folders << paths.std_path << paths.prj_path << paths.usr_path;
    }
    // Paths that are not set come out as empty strings and would be useless entries in the file
    // dialog.
    folders.removeAll(QString());
    return folders;
}

void OrderWidget::order_import()
{
    const QString path = browser_file(this, application_title, csv_filter(),
                                      {order_setting_file, QStringLiteral("path_import")}, shortcut_folders(),
                                      import_path, tqe_export_path(), QString(), false);
    if (path.isEmpty())
        return;
    const QStringList list = order_read_config_action(path);
    // Tested before the table is touched, so a file without a list leaves the current rows as they
    // are.
    if (list.isEmpty()) {
        log_order(QStringLiteral("order_import"), QStringLiteral("no list in ") + path);
        MessageOptions options;
        options.icone_avertissement = true;
        afficher_message(windowTitle(), tr("Aucun élément n'a été trouvé"), options);
        return;
    }
    order_model_init(list);
    // The imported rows are in the table but not yet in the order file, so closing has to ask
    // about them.
    modification_made = true;
}

void OrderWidget::order_export()
{
    const QString path = browser_file(this, application_title, csv_filter(),
                                      {order_setting_file, QStringLiteral("path_export")}, shortcut_folders(),
                                      export_path, tqe_export_path(), QString(), false, true);
    if (path.isEmpty())
        return;
    QString error;
    // modification_made is left as it is: an export writes a separate file, and the order file
    // still lacks the edits.
    if (order_write_list(path, order_get_attributes_list(order_rows()), &error))
        return;
    MessageOptions failed;
    failed.icone_critique = true;
    failed.details = error;
    afficher_message(windowTitle(), tr("Une erreur est survenue."), failed);
}

bool OrderWidget::order_save_config()
{
    if (order_config_path().isEmpty()) {
        log_order(QStringLiteral("order_save_config"), QStringLiteral("no settings folder : nothing written"));
        // Counts as success so that the save goes on: order_edit_signal is still emitted and the
        // window can close.
        return true;
    }
    QString error;
    if (order_save_config_list(order_get_attributes_list(order_rows()), &error))
        return true;
    MessageOptions failed;
    failed.icone_critique = true;
    failed.details = error;
    afficher_message(windowTitle(), tr("Une erreur est survenue."), failed);
    return false;
}

void OrderWidget::order_save_setting()
{
    OrderSettings settings;
    settings.path_import = import_path;
    settings.path_export = export_path;
    settings.other = order_rule();
    if (isMaximized()) {
        // A maximized window stores the size of its whole screen, or its own size when it has no
        // screen. The constructor resizes to these values at the next start.
        const QRect full = screen() ? screen()->geometry() : QRect(QPoint(), size());
        settings.width = full.width();
        settings.height = full.height();
        settings.ismaximized_on = true;
    } else {
        settings.width = width();
        settings.height = height();
        settings.ismaximized_on = false;
    }
    other_attributes = settings.other;
    order_settings_save(settings);
}

// The order matters: the list is written first, and the signal goes out last, so a receiver that
// reads the files finds the new state. closeEvent passes false because it has stored the settings
// by then.
bool OrderWidget::save_and_signal(bool store_setting)
{
    // The edits stay in the window when the list could not be written.
    if (!order_save_config())
        return false;
    // The receiver reads the rule back from "order_setting".
    if (store_setting)
        order_save_setting();
    const QPair<int, int> sort = order_rule_sort(order_rule());
    emit order_edit_signal(sort.first, sort.second, true);
    return true;
}

bool OrderWidget::order_save()
{
    if (!save_and_signal(true))
        return false;
    // Both flags must be set before close(), which runs closeEvent at once: otherwise the user
    // would be asked about changes already saved, and the settings would be stored a second time.
    modification_made = false;
    m_setting_stored = true;
    close();
    return true;
}

int OrderWidget::order_rule() const
{
    const QList<QPushButton*> buttons = rule_buttons();
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked())
            return i;
    }
    // With no rule button checked, the first rule applies.
    return 0;
}

QList<QPushButton*> OrderWidget::rule_buttons() const
{
    // The position in this list is the value stored in the settings, so order_az is 2. A change of
    // order here would give saved values another meaning.
    return {ui->order_19, ui->order_91, ui->order_az, ui->order_za};
}

// ---------------------------------------------------------------------------
// Availability and menu.

void OrderWidget::order_buttons_manage()
{
    const int count = order_model->rowCount();
    const QVector<int> selected = order_selected_rows();
    // Row 1 is fixed, so it gives nothing to delete or cut when selected alone. Selection {1}
    // switches these buttons off, while {4} and {1, 4} switch them on.
    const bool edit_on = (selected.size() == 1 && selected.first() != 1) || selected.size() > 1;
    ui->order_add->setEnabled(bool(m_picker));
    ui->order_up->setEnabled(order_can_move(count, selected, false));
    ui->order_down->setEnabled(order_can_move(count, selected, true));
    ui->order_del->setEnabled(edit_on);
    ui->order_cut->setEnabled(edit_on);
    ui->order_paste->setEnabled(selected.size() == 1 && !number_selected_list.isEmpty());
    ui->order_export->setEnabled(count > order_first_movable);
}

MyContextMenu* OrderWidget::order_menu_creation()
{
    // The entries below depend on which buttons are enabled, so their state is brought up to date
    // first.
    order_buttons_manage();
    auto* menu = new MyContextMenu(QString(), QIcon(), true, QString(), QString(), this);
    menu->setObjectName(QStringLiteral("order_menu"));
    const auto entry = [menu](QPushButton* button) {
        if (button->isEnabled())
            menu->add_action(button->icon(), button->toolTip(), [button]() { button->click(); }, QString(),
                             button->objectName());
    };
    const auto section = [&](QLabel* title, const QList<QPushButton*>& buttons) {
        // A section in which no button is enabled is left out with its title, so the menu has no
        // title standing alone.
        const bool any = std::any_of(buttons.cbegin(), buttons.cend(), [](QPushButton* b) { return b->isEnabled(); });
        if (!any)
            return;
        menu->add_title(title->text());
        for (QPushButton* button : buttons)
            entry(button);
    };
    section(ui->order_add_title, {ui->order_add, ui->order_add_auto});
    section(ui->order_move_title, {ui->order_up, ui->order_down});
    section(ui->order_edit_title, {ui->order_del, ui->order_cut, ui->order_paste});
    section(ui->order_fav_title, {ui->order_import, ui->order_export});
    return menu;
}

void OrderWidget::order_menu_show(const QPoint& point)
{
    // exec returns when the menu is closed, and the pointer then deletes it. The window is its
    // parent and would otherwise keep one menu for each right click.
    std::unique_ptr<MyContextMenu> menu(order_menu_creation());
    // The view reports the point in the coordinates of its viewport, so it is mapped from there
    // and not from the table.
    menu->exec(ui->order_table->viewport()->mapToGlobal(point));
}

void OrderWidget::retranslate()
{
    ui->retranslateUi(this);
    form_shortcuts(ui);
    // The column titles belong to the model and not to the form, so retranslateUi does not reach
    // them.
    order_model->setHorizontalHeaderLabels(order_headers());
}

// ---------------------------------------------------------------------------
// Events.

void OrderWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape goes through close(), so closeEvent still stores the settings and asks about
        // unsaved changes.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool OrderWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The shortcut matched the key event: its modifiers are the key's.
    if (event->type() == QEvent::Shortcut && (watched == ui->order_up || watched == ui->order_down)) {
        const QKeySequence& key = static_cast<QShortcutEvent*>(event)->key();
        // The first key of the sequence carries key and modifiers in one value, and the mask keeps
        // the modifiers: Ctrl+Up gives ControlModifier.
        if (!key.isEmpty())
            m_shortcut_modifiers.insert(watched, Qt::KeyboardModifiers(key[0] & Qt::KeyboardModifierMask));
    }
    // The event is passed on and not consumed, as the button still has to turn the shortcut into
    // its click.
    return QWidget::eventFilter(watched, event);
}

void OrderWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    window_state_follow(this, event, ismaximized_on);
}

// Opens and parses the file to judge the drag, so an empty result stands for several files, a
// remote address or a file without a list alike.
QStringList OrderWidget::dragged_list(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    return order_read_config_action(urls.first().toLocalFile());
}

void OrderWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Judged once per drag: the moves repeat the verdict.
    m_drag_accepted = !dragged_list(event->mimeData()).isEmpty();
    if (!m_drag_accepted) {
        event->ignore();
        return;
    }
    // Copy is set whatever the source proposes, since a source told of a move may delete its file
    // after the drop.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void OrderWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_drag_accepted) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void OrderWidget::dropEvent(QDropEvent* event)
{
    // The drag kept only its verdict and not the list, so the file is read again. If it no longer
    // holds a list, the drop is refused and the table stays unchanged.
    const QStringList list = dragged_list(event->mimeData());
    if (list.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    order_model_init(list);
    modification_made = true;
}

void OrderWidget::closeEvent(QCloseEvent* event)
{
    // The settings are stored before the question, so size and rule are kept even when the user
    // declines to save the list or the window stays open.
    if (!m_setting_stored)
        order_save_setting();
    // Reset for the next use: the window is shown again later, and that close has to store its own
    // settings.
    m_setting_stored = false;
    if (modification_made) {
        MessageOptions question;
        question.type_bouton = MessageButton::Ok | MessageButton::No;
        question.defaut_bouton = MessageButton::Ok;
        question.icone_sauvegarde = true;
        // The save is tried only after Ok. With No the condition ends there, and the close goes on
        // without the changes.
        if (afficher_message(windowTitle(), tr("Voulez-vous enregistrer les modifications?"), question) ==
                MessageButton::Ok &&
            !save_and_signal(false)) {
            // Not written: the window stays open with its changes.
            event->ignore();
            return;
        }
    }
    // The changes are by now saved or given up, so the flag must not survive into the next
    // closing.
    modification_made = false;
    event->accept();
    QWidget::closeEvent(event);
}
