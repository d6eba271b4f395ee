#pragma once
// The attribute picker: the one application-modal window that lists the
// attributes of the current Tectora version, narrowed by a group and a
// search text, and hands the chosen numbers to the window that opened it by
// the signal of the opener's mode. Its favourites groups (material,
// component, formula) are kept with it; their rules live in PickerFavorites.
//
// The main window builds one at start and keeps it for the whole run; every
// caller borrows it with attribute_show. The methods are kept by topic:
//   attributes_widget.cpp            showing, filters, validation, menus, events
//   attributes_widget_favorites.cpp  favourites buttons, import, export, drop, storing
#include "attribute_sets/picker_favorites.h"
#include "attribute_sets/picker_rules.h"

#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>

class MyContextMenu;
class NumericSortProxyModel;
class QListWidgetItem;
class QMimeData;
class QPushButton;
class QSortFilterProxyModel;
class TectoraDatas;
class Ui_AttributeAdd;

class AttributesWidget : public QWidget {
    Q_OBJECT
public:
    // Builds the hidden window over the host data's attribute list and
    // applies attribute_setting (size, maximised, group row, sort). The main
    // window is the parent it stays above.
    explicit AttributesWidget(TectoraDatas* tectora, QWidget* main_window = nullptr);
    ~AttributesWidget() override;

    // Prepares and shows the window for one choice and returns at once:
    // mode "" (or any text not named below) adds attributes, "Model" and
    // "Order" give options, "Formula", "Finishing", "Replace" and "Search"
    // pick one attribute. numbers: those the opener already holds.
    void attribute_show(const QString& mode, QWidget* opener, const QStringList& numbers = QStringList());
    // Validation: closes the window, then emits the mode's signal.
    void attributes_save();
    void group_changed(QListWidgetItem* item);
    // The current group row's text when it is a favourites label, else empty.
    QString get_group_name_selected_if_favorite() const;
    void search_action();
    // Sets the proxy's pattern, keeps a row selected and in view, refreshes
    // the header and the buttons.
    void select_and_scroll(QSortFilterProxyModel* proxy, const QString& pattern);
    void attribute_header_manage();
    void attribute_buttons_manage();
    void attribute_menu_show(const QPoint& position);
    void group_menu_show(const QPoint& position);
    // The table menu and the group list menu, built apart from being shown
    // (the caller deletes them); the group list menu is null while no
    // favourites row is current.
    MyContextMenu* attribute_menu_creation();
    MyContextMenu* group_menu_creation();
    // An index of either proxy or of the attribute list mapped to the
    // attribute list; invalid when it cannot be.
    QModelIndex attribute_map_to_model(const QModelIndex& index) const;
    // (number, name) of the attribute list row behind a table index; none
    // when it cannot be read.
    std::optional<std::pair<QString, QString>> get_number_and_name_by_qm(const QModelIndex& index) const;
    void attribute_sort_indicator_changed();
    // The form's texts and group rows again, after a language switch.
    void retranslate();

    // ---------------------------------------------------------------------
    // Favourites.

    void favorite_material_manage();
    void favorite_component_manage();
    void favorite_formula_manage();
    void favorite_material_change_status();
    void favorite_component_change_status();
    void favorite_formula_change_status();
    // Adds the selected rows to a group or takes them out of it.
    void favorite_manage(FavoriteKind kind, bool remove);
    bool favorite_modify_action(const QStringList& numbers, const QString& label, bool remove);
    FavoritePossibilities get_favorite_possibilities() const;
    // Appends the import (and, with rows shown, export) entries while a
    // favourites row is current.
    void menu_add_import_section(MyContextMenu* menu, int rows_shown);
    void favorite_import();
    // Replaces the group of the label by the file's numbers and tells the user.
    void favorite_import_file_loading(const QString& path, const QString& label);
    void favorite_export();
    QStringList get_model_to_list(const QString& label) const;
    bool favorite_export_action(const QStringList& numbers, const QString& path);
    // Stores the changed groups in attribute_config; a failed write is shown
    // and the changes stay to be stored at the next closing. False then.
    bool favorites_store();

    // ---------------------------------------------------------------------
    // State.

    TectoraDatas* tectora = nullptr;
    QSortFilterProxyModel* group_filter = nullptr;
    NumericSortProxyModel* search_filter = nullptr;
    // The mode of the current showing; kept until the next showing.
    QString current_mod;
    // The numbers the opener gave as present.
    QStringList numbers_current_list;
    // The window that opened the current showing, so a connected window can
    // tell whether the result is meant for it.
    QPointer<QWidget> opener;
    bool ismaximized_on = false;
    PickerFavorites favorites;

Q_SIGNALS:
    void add_attributs(const QStringList& numbers);
    void add_options(const QStringList& numbers);
    void formula_creator_signal(const QString& reference);
    void finishing_signal(const QString& number);
    void replace_signal(const QString& number);
    void search_signal(const QString& number);
    // A help article asked for from one of the window's menus.
    void help_request(const QString& short_link);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void fill_group_list();
    void apply_settings();
    void settings_store();
    // Numbers of the selected rows, in view order.
    QStringList selected_numbers() const;
    QModelIndexList selected_rows() const;
    // The favourites file a drag carries, or an empty text when it is refused.
    QString dropped_favorites_file(const QMimeData* mime) const;
    void favorite_kind_clicked(FavoriteKind kind);
    void favorite_change_status(FavoriteKind kind);
    QPushButton* favorite_button(FavoriteKind kind) const;

    // The form, the window's own.
    Ui_AttributeAdd* ui = nullptr;
};
