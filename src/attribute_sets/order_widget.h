#pragma once
// The attribute order window ("Classement"): edits the custom order of the
// attributes panel, the ordered list of attribute numbers (rows "83" and
// "207" fixed, a group as one row) and the rule for the other attributes,
// stores them in the order file and "order_setting" and emits
// order_edit_signal. One window lives for the whole run, hidden between
// uses; it is application-modal. The list operations are those of
// order_list.h; this class applies them to its table.
#include <QString>
#include <QStringList>
#include <QVector>
#include <QHash>
#include <QWidget>

#include <functional>

class CatalogDatas;
class MyContextMenu;
class QMimeData;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class TectoraDatas;
class Ui_Order;
struct OrderEdit;

class OrderWidget : public QWidget {
    Q_OBJECT
public:
    // main_window: where the window is placed (null: itself); tectora: the
    // attribute definitions that name the rows; catalog: the open catalog,
    // whose attributes "add all" takes. Reads "order_setting".
    OrderWidget(QWidget* main_window, TectoraDatas* tectora, CatalogDatas* catalog);
    ~OrderWidget() override;

    // The saved custom order (order_read_config of order_file.h).
    static QStringList order_read_config();
    // The list of an order or attribute list file; empty when it holds none.
    static QStringList order_read_config_action(const QString& path);

    // Rebuilds the table from the saved list, clears modification_made,
    // places the window against the main window and shows it.
    void order_show();
    // Rebuilds the table from a list (order_rows_from_list), keeping the
    // selection of the numbers selected before. Always true: rows without a
    // definition show with the unknown-attribute name.
    bool order_model_init(const QStringList& list);

    // The picker: opens it in the order mode against this window; its result
    // comes back through order_add_action. Unset, "Ajouter attribut" is off.
    void set_attribute_picker(std::function<void(QWidget* opener)> open);
    // Where the keyboard state is read at each move (tests); empty: the keyboard.
    void set_modifiers_provider(std::function<Qt::KeyboardModifiers()> provider);

    // The numbers of the table's rows, in order.
    QStringList order_rows() const;
    // The selected rows, ascending.
    QVector<int> order_selected_rows() const;
    // The rule button checked: 0 to 3 as stored under "other".
    int order_rule() const;

    // Commands of the window's buttons.
    void order_add();
    // Adds picked numbers (the picker's result); nothing while the window is hidden.
    void order_add_action(const QStringList& numbers, bool insert = true);
    void order_add_auto();
    // Moves up or down by one row, or gathers with exactly Ctrl or exactly Shift held.
    void order_move(bool down);
    void order_delete();
    void order_cut();
    void order_paste();
    void order_import();
    void order_export();
    // Writes the order file and "order_setting", emits order_edit_signal and
    // closes. On a failed write the user is told and the window stays open
    // with its changes; false then.
    bool order_save();
    // Writes the table's list to the order file (nothing without a settings
    // folder). False, after telling the user, when the write failed.
    bool order_save_config();
    // Stores "order_setting": folders, rule and size.
    void order_save_setting();

    // The availability of delete, up, down, cut, paste, export and add.
    void order_buttons_manage();
    // The table's context menu (the caller shows and deletes it).
    MyContextMenu* order_menu_creation();
    void order_menu_show(const QPoint& point);
    // The form's texts in the current language.
    void retranslate();

    QStandardItemModel* order_model = nullptr;
    bool modification_made = false;
    // The cut list, in table order; empty when nothing is cut.
    QStringList number_selected_list;
    QString import_path;
    QString export_path;
    int other_attributes = 0;
    bool ismaximized_on = false;

Q_SIGNALS:
    // After every save: the panel's order (0 ascending, 1 descending) and
    // column (0 number, 1 name) for the other attributes, and custom true.
    void order_edit_signal(int order, int column, bool custom);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Writes the order file, then (with store_setting) "order_setting", then
    // emits order_edit_signal. False when the order file was not written.
    bool save_and_signal(bool store_setting);
    // The list a drag carries: exactly one local file whose text holds a list.
    static QStringList dragged_list(const QMimeData* data);
    // Applies an edit computed on the current rows to the model and selects its rows.
    void apply_edit(const OrderEdit& edit);
    QList<QStandardItem*> new_row(const QString& number) const;
    void select_rows(const QVector<int>& rows, int scroll_to = -1);
    // Every row in black, and the cut rows in red when given.
    void colour_rows(const QVector<int>& cut_rows = {});
    QList<QPushButton*> rule_buttons() const;
    QStringList shortcut_folders() const;

    QWidget* m_main_window = nullptr;
    TectoraDatas* m_tectora = nullptr;
    CatalogDatas* m_catalog = nullptr;
    std::function<void(QWidget*)> m_picker;
    std::function<Qt::KeyboardModifiers()> m_modifiers;
    // The modifiers of the shortcut whose delayed click is under way, per
    // button: the key may be let go before the click runs.
    QHash<QObject*, Qt::KeyboardModifiers> m_shortcut_modifiers;
    // "order_setting" was stored by the save that closes the window.
    bool m_setting_stored = false;
    // The verdict of the drag under way.
    bool m_drag_accepted = false;

    // The form, the window's own.
    Ui_Order* ui = nullptr;
};
