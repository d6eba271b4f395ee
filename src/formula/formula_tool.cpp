/*
 * Shows one filtered, sorted list and sends the picked row's formula text out through add_formula.
 * The mode decides which loader fills tool_model; the table shows that model through tool_filter,
 * so row numbers passed between methods are those of the filter. The list is loaded before the
 * stored settings are applied, because sort column and current name are checked against it. Picks,
 * Escape and the quit button all end in close(), whose closeEvent stores size, sorting and current
 * name.
 */
#include "formula/formula_tool.h"

#include "attribute_sets/numeric_sort_proxy.h"
#include "formula/formula_function_table.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "ui_formula_tool.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QRegExp>
#include <QScreen>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Used in function mode alone: the cell has no text, its tooltip holds the example and a button
// lies over it.
constexpr int col_function_help = 2;

QStandardItem* tool_item(const QString& text)
{
    auto* item = get_look_qs(new QStandardItem(text));
    // A double click picks the row, so it must not open a cell editor.
    item->setEditable(false);
    return item;
}

// The search line: grey and thin while empty, orange and thick while it filters.
QString search_style(bool filtering)
{
    // Border and padding add up to 6 pixels either way (1 + 5 empty, 2 + 4 filtering), so the
    // typed text does not shift when the border thickens.
    return QStringLiteral("QLineEdit{border: %1px solid %2; border-right: none; border-top-left-radius: 5px;"
                          " border-bottom-left-radius: 5px; padding-left: %3px;}")
        .arg(filtering ? 2 : 1)
        .arg(filtering ? QStringLiteral("orange") : QStringLiteral("#8f8f91"))
        .arg(filtering ? 4 : 5);
}


// Set after the button texts, since a new text replaces a button's shortcut.
void bottom_shortcuts(QAbstractButton* ok, QAbstractButton* quit)
{
    ok->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    quit->setShortcut(QKeySequence(Qt::Key_Escape));
}

}  // namespace

FormulaTool::FormulaTool(TectoraDatas* tectora_datas, const QString& mode, QWidget* parent)
    : QWidget(parent, Qt::Window), tectora(tectora_datas), current_mod(mode), ui(new Ui_WidgetFormulaTool)
{
    ui->setupUi(this);
    bottom_shortcuts(ui->ok, ui->quit);
    setWindowIcon(get_icon(tqe_icon));
    apply_dialog_look(this, ui->fond);
    ui->search->setStyleSheet(search_style(false));

    tool_model = new QStandardItemModel(this);
    tool_filter = new NumericSortProxyModel(col_obj_formula, this);
    tool_filter->setSourceModel(tool_model);
    tool_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    tool_filter->setSortLocaleAware(true);
    ui->table->setModel(tool_filter);
    connect(ui->table, &QAbstractItemView::doubleClicked, this, &FormulaTool::tool_add_formula_action);
    // Connected after setModel, since that call creates the table's selection model.
    connect(ui->table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormulaTool::tool_manage_add_button);
    connect(ui->table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &FormulaTool::tool_scroll);
    get_look_tableview(ui->table);

    if (current_mod == tool_mode_function)
        tool_filter->setFilterKeyColumn(col_obj_formula);
    tool_load_list();
    setWindowTitle(tool_title());
    // A catalog of another host version brings its own object types and trades.
    if (tectora && current_mod != tool_mode_function)
        connect(tectora, &TectoraDatas::tectora_loaded_signal, this, &FormulaTool::tool_load_list);

    // Needs the loaded list: in an empty model columnCount() is 0, so a stored sort column would
    // fall back to 0 and no stored name would be found.
    tool_setting_apply();

    connect(ui->search, &QLineEdit::textChanged, this, &FormulaTool::tool_search_manage);
    connect(ui->search_clear, &QPushButton::clicked, ui->search, &QLineEdit::clear);
    connect(ui->ok, &QPushButton::clicked, this, &FormulaTool::tool_add_formula);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
}

FormulaTool::~FormulaTool()
{
    // The struct only points to the widgets; they are children of the window and are deleted with
    // it.
    delete ui;
}

QString FormulaTool::tool_title() const
{
    if (current_mod == tool_mode_object)
        return tr("Objet");
    if (current_mod == tool_mode_trade)
        return tr("Métier");
    return tr("Fonctions");
}

QList<QStringList> FormulaTool::tool_get_function_list() const
{
    return formula_function_table();
}

void FormulaTool::langue_change_action()
{
    ui->retranslateUi(this);
    bottom_shortcuts(ui->ok, ui->quit);
    tool_load_list();
    setWindowTitle(tool_title());
}

void FormulaTool::tool_load_list()
{
    if (current_mod == tool_mode_object)
        tool_load_object_model();
    else if (current_mod == tool_mode_trade)
        tool_load_trade_model();
    else
        tool_load_function_model();
}

void FormulaTool::tool_load_function_model()
{
    // removeRows keeps the columns, so the header's sections survive a reload, which clear() would
    // not allow. Help buttons over the rows go with them; tool_buttons_refresh makes new ones.
    tool_model->removeRows(0, tool_model->rowCount());
    tool_model->setColumnCount(3);
    tool_model->setHorizontalHeaderLabels({tr("Fonctions"), tr("Usage"), QString()});
    for (const QStringList& row : tool_get_function_list()) {
        // The example is kept as the tooltip of an otherwise empty cell, where tool_show_help
        // reads it back.
        auto* help = tool_item(QString());
        help->setToolTip(row.at(col_function_example));
        tool_model->appendRow({tool_item(row.at(col_function_word)), tool_item(row.at(col_function_description)), help});
    }
    tool_header_manage();
}

void FormulaTool::tool_load_object_model()
{
    const QList<QPair<QString, int>> objects = tectora ? tectora->get_object_datas() : QList<QPair<QString, int>>();
    if (objects.isEmpty()) {
        // The rows of the last list stay.
        platform::log_line({QStringLiteral("formula"), QStringLiteral("tool_load_object_model"),
                            QStringLiteral("len(objects_list) == 0")});
    } else {
        tool_fill(object_tool_rows(objects));
    }
    // Two labels also raise the column count to 2, so tool_header_manage finds both sections even
    // when no list has been filled in yet.
    tool_model->setHorizontalHeaderLabels({tr("Nom objet"), tr("Formule")});
    tool_header_manage();
}

void FormulaTool::tool_load_trade_model()
{
    // Stays null without host data or without a definition 209; trade_tool_rows then gives no rows
    // and tool_fill empties the table, whereas the object list keeps its old rows.
    const QStandardItemModel* enumeration = nullptr;
    if (tectora) {
        const auto definition = tectora->attributes_dict.constFind(QStringLiteral("209"));
        if (definition != tectora->attributes_dict.constEnd())
            enumeration = definition->enumeration.get();
    }
    QStringList skipped;
    tool_fill(trade_tool_rows(enumeration, &skipped));
    for (const QString& index : skipped) {
        Q_UNUSED(index)
        platform::log_line({QStringLiteral("formula"), QStringLiteral("FormulaTool"),
                            QStringLiteral("tool_load_trade_model"), QStringLiteral("bad number")});
    }
    tool_model->setHorizontalHeaderLabels({tr("Code"), tr("Formule")});
    tool_header_manage();
}

void FormulaTool::tool_fill(const QVector<ToolRow>& rows)
{
    tool_model->removeRows(0, tool_model->rowCount());
    tool_model->setColumnCount(2);
    for (const ToolRow& row : rows) {
        auto* formula = tool_item(row.formula);
        // The number goes along for sorting: as plain text "@209@=12" would come before "@209@=7".
        formula->setData(row.number, user_data_type);
        tool_model->appendRow({tool_item(row.code), formula});
    }
}

void FormulaTool::tool_header_manage()
{
    QHeaderView* header = ui->table->horizontalHeader();
    header->setFixedHeight(24);
    // A stretched last section would override the fixed width of 40 given to the help column
    // below.
    header->setStretchLastSection(false);
    if (current_mod == tool_mode_function) {
        header->setSectionResizeMode(col_obj_code, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(col_obj_formula, QHeaderView::Stretch);
        header->setSectionResizeMode(col_function_help, QHeaderView::Fixed);
        header->resizeSection(col_function_help, 40);
    } else {
        header->setSectionResizeMode(col_obj_code, QHeaderView::Stretch);
        header->setSectionResizeMode(col_obj_formula, QHeaderView::Stretch);
    }
}

// Centres the current row, which sorting or filtering may have moved out of view.
void FormulaTool::tool_scroll()
{
    const QModelIndex current = ui->table->currentIndex();
    if (current.isValid())
        ui->table->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void FormulaTool::tool_show()
{
    // A row restored from the settings or left from the last use stays current; an empty list
    // keeps none.
    if (!ui->table->currentIndex().isValid() && tool_filter->rowCount() > 0)
        ui->table->setCurrentIndex(tool_filter->index(0, 0));
    // Made at each show, since a reload of the list removes the buttons with their rows.
    if (current_mod == tool_mode_function)
        tool_buttons_refresh();
    if (ismaximized_on)
        showMaximized();
    else
        show();
    tool_scroll();
}

QString FormulaTool::tool_find_current_name() const
{
    const QModelIndex current = ui->table->currentIndex();
    if (!current.isValid())
        return QString();
    return tool_filter->index(current.row(), col_obj_code).data().toString();
}

void FormulaTool::tool_search_manage(const QString& text)
{
    ui->search->setStyleSheet(search_style(!text.isEmpty()));
    // Read before the filter changes, as setFilterKeyColumn already filters again with the old
    // expression. Replacing "wall" by "12" in the object list moves the search to the formula
    // column, where "wall" fits no row; the current row is lost for a moment and found again below
    // by this name, if "12" lets it through.
    const QString remembered = tool_find_current_name();

    tool_filter->setFilterKeyColumn(tool_search_column(current_mod, text));
    // An expression that does not compile matches nothing: no row is shown.
    tool_filter->setFilterRegExp(QRegExp(text, Qt::CaseInsensitive, QRegExp::RegExp));
    // With no match there is no row to make current; the next search then has no remembered name
    // and starts at the first row.
    if (tool_filter->rowCount() == 0)
        return;

    if (!ui->table->currentIndex().isValid()) {
        int row = 0;
        for (int r = 0; r < tool_filter->rowCount(); ++r) {
            if (tool_filter->index(r, col_obj_code).data().toString() == remembered) {
                row = r;
                break;
            }
        }
        ui->table->setCurrentIndex(tool_filter->index(row, 0));
    }
    // Rows that come back after being filtered out have lost their button, so the shown rows get
    // theirs again.
    if (current_mod == tool_mode_function)
        tool_buttons_refresh();
    tool_scroll();
    ui->search->setFocus();
}

void FormulaTool::tool_manage_add_button()
{
    ui->ok->setEnabled(ui->table->selectionModel()->hasSelection());
}

void FormulaTool::tool_add_formula()
{
    // selectedRows gives only rows selected over all columns; its indexes belong to the filter, as
    // tool_hand_over expects.
    const QModelIndexList rows = ui->table->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return;
    tool_hand_over(rows.first().row());
}

void FormulaTool::tool_add_formula_action(const QModelIndex& index)
{
    if (index.isValid())
        tool_hand_over(index.row());
}

// Functions hand over column 0 with an opening bracket ("ABS" becomes "ABS("), since their column
// 1 is the description; objects and trades hand over column 1 as it stands. An empty word leaves
// the window open and emits nothing.
void FormulaTool::tool_hand_over(int proxy_row)
{
    QString text;
    if (current_mod == tool_mode_function) {
        const QString word = tool_filter->index(proxy_row, col_obj_code).data().toString();
        if (word.isEmpty())
            return;
        text = word + QLatin1Char('(');
    } else {
        text = tool_filter->index(proxy_row, col_obj_formula).data().toString();
    }
    // The settings are stored before the editor receives the text.
    close();
    Q_EMIT add_formula(text);
}

void FormulaTool::tool_buttons_refresh()
{
    for (int r = 0; r < tool_filter->rowCount(); ++r)
        tool_button_creation(r);
}

void FormulaTool::tool_button_creation(int row)
{
    auto* button = new QPushButton(ui->table);
    button->setFlat(true);
    button->setIcon(get_icon(help_icon));
    button->setIconSize(QSize(20, 20));
    // Its own look: the window's button frame would cover the cell.
    button->setStyleSheet(QStringLiteral("QPushButton{border: none; background: transparent;}"));
    connect(button, &QPushButton::clicked, this, &FormulaTool::tool_show_help);
    // The view owns the button and deletes the one that lay on the cell before, so repeated
    // refreshes do not pile them up.
    ui->table->setIndexWidget(tool_filter->index(row, col_function_help), button);
}

void FormulaTool::tool_show_help()
{
    // The pressed button's row becomes the current and selected row.
    if (auto* button = qobject_cast<QWidget*>(sender())) {
        // The row is searched by its button, because sorting and filtering can move rows after the
        // button was made and a stored row number would go stale.
        for (int r = 0; r < tool_filter->rowCount(); ++r) {
            const QModelIndex cell = tool_filter->index(r, col_function_help);
            if (ui->table->indexWidget(cell) == button) {
                ui->table->setCurrentIndex(cell);
                break;
            }
        }
    }
    const QModelIndex current = ui->table->currentIndex();
    if (!current.isValid())
        return;
    // Object and trade lists have no column 2, so there the index is invalid, the text empty and
    // no message appears.
    const QString example = tool_filter->index(current.row(), col_function_help).data(Qt::ToolTipRole).toString();
    if (example.isEmpty())
        return;
    afficher_message(windowTitle(), example);
}

void FormulaTool::tool_setting_apply()
{
    const ToolSettings settings = tool_settings_read(settings_read(formula_setting_file), current_mod);
    resize(settings.width, settings.height);
    ismaximized_on = settings.ismaximized_on;

    // The stored column may not exist in this list: 2 is valid for functions but gives 0 in a list
    // of two columns, as does a negative number.
    const int column = settings.order_col >= 0 && settings.order_col < tool_model->columnCount() ? settings.order_col : 0;
    const Qt::SortOrder order = settings.order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
    ui->table->horizontalHeader()->setSortIndicator(column, order);
    ui->table->sortByColumn(column, order);

    if (settings.select.isEmpty())
        return;
    // Searches the rows as sorted just above, so among equal names the first shown wins. If the
    // name is gone, no row is set here and tool_show falls back to the first.
    for (int r = 0; r < tool_filter->rowCount(); ++r) {
        if (tool_filter->index(r, col_obj_code).data().toString() == settings.select) {
            ui->table->setCurrentIndex(tool_filter->index(r, 0));
            tool_scroll();
            return;
        }
    }
}

void FormulaTool::tool_setting_save()
{
    // The modes share this settings file, so it is read afresh and only this mode's keys are
    // replaced; writing from an older copy would undo what another list stored.
    nlohmann::ordered_json datas = settings_read(formula_setting_file);
    ToolSettings settings;
    settings.ismaximized_on = isMaximized();
    QSize size = this->size();
    if (settings.ismaximized_on) {
        // A maximised window stores the whole screen's size; without a screen its own size is
        // kept.
        if (QScreen* shown_on = screen())
            size = shown_on->geometry().size();
    }
    settings.width = size.width();
    settings.height = size.height();
    const QHeaderView* header = ui->table->horizontalHeader();
    settings.order = header->sortIndicatorOrder() == Qt::DescendingOrder ? 1 : 0;
    settings.order_col = std::max(0, header->sortIndicatorSection());
    settings.select = tool_find_current_name();
    tool_settings_write(datas, current_mod, settings);
    settings_save(formula_setting_file, datas);
}

void FormulaTool::closeEvent(QCloseEvent* event)
{
    tool_setting_save();
    QWidget::closeEvent(event);
}

void FormulaTool::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    window_state_follow(this, event, ismaximized_on);
}

void FormulaTool::keyPressEvent(QKeyEvent* event)
{
    // Closing rather than hiding lets closeEvent store the settings; other keys go to the base
    // class.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
