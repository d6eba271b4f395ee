#pragma once
// The pick-list window of the formula editor: a searchable, sortable list of
// the formula functions, the host's object types or the trades, from which
// the user takes one piece of formula text ("ABS(", "@OBJ@=12", "@209@=7").
//
// The formula editor makes one window per mode for the whole run and uses it so:
//   auto* objects = new FormulaTool(tectora, tool_mode_object, editor);
//   connect(objects, &FormulaTool::add_formula, editor, &Formula::formula_add_text);
//   ...
//   move_window_tool(editor, objects);   // on the object button
//   objects->tool_show();
// The main window, which makes the editor, connects its langue_change to
// each list's langue_change_action.
// The window closes itself after a pick, stores its settings, then emits
// add_formula with the text to insert at the cursor.
#include "formula/formula_tool_rows.h"
#include "foundation/widgets/form_access.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class NumericSortProxyModel;
class QModelIndex;
class QStandardItemModel;
class TectoraDatas;
class Ui_WidgetFormulaTool;

class FormulaTool : public QWidget {
    Q_OBJECT
    // Read by move_window_tool: a maximised window goes to the screen's top left.
    Q_PROPERTY(bool ismaximized_on MEMBER ismaximized_on)
public:
    // mode: tool_mode_function, tool_mode_object or tool_mode_trade, fixed
    // for the window's life. The window is a top-level window of parent.
    // Object and trade lists are read now and again at every reload of the
    // host data and every language change.
    FormulaTool(TectoraDatas* tectora, const QString& mode, QWidget* parent = nullptr);
    ~FormulaTool() override;

    // Makes the first row current when none is, and shows the window
    // (maximised when it was left so).
    void tool_show();
    // The host function table, in the current language.
    QList<QStringList> tool_get_function_list() const;
    // The window title of the mode, in the current language.
    QString tool_title() const;

    // The column-0 text of the current row; empty when there is none.
    QString tool_find_current_name() const;

    TectoraDatas* tectora = nullptr;
    const QString current_mod;
    QStandardItemModel* tool_model = nullptr;
    NumericSortProxyModel* tool_filter = nullptr;  // the table's model
    bool ismaximized_on = false;

public Q_SLOTS:
    // Retranslates the form, reloads the mode's list and sets the title again.
    void langue_change_action();
    // Reads the mode's list again (the current row is lost).
    void tool_load_list();
    // Filters the list on the text, keeps a current row and the focus in the search line.
    void tool_search_manage(const QString& text);
    // "Ajouter": the first selected row, if any.
    void tool_add_formula();
    // A double click: the row of the cell.
    void tool_add_formula_action(const QModelIndex& index);
    // "Ajouter" is enabled exactly while a row is selected.
    void tool_manage_add_button();
    // Shows the example of the current row (function list).
    void tool_show_help();

Q_SIGNALS:
    // The text to insert at the cursor of the formula field.
    void add_formula(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tool_load_function_model();
    void tool_load_object_model();
    void tool_load_trade_model();
    void tool_fill(const QVector<ToolRow>& rows);
    void tool_header_manage();
    void tool_scroll();
    // A help button in column 2 of every row shown (function list only).
    void tool_buttons_refresh();
    void tool_button_creation(int row);
    void tool_setting_apply();
    void tool_setting_save();
    // Closes the window, then hands the row's text over.
    void tool_hand_over(int proxy_row);

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_WidgetFormulaTool* ui = nullptr;
    template <class> friend struct FormAccess;
};
