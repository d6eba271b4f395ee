#pragma once
// The layer and surface-style picker: a searchable tree window in which the
// user picks one Tectora layer (mode "layer") or one surface style (mode
// "remp"). It opens on the number of the current value and reports a choice
// (number and name) only when it closes after its selection changed;
// "Annuler" and Esc report nothing. It writes nothing into the catalog and
// keeps its size in the settings file "structure_setting".
//
// The block that opens it owns it (a window child of the block, modal to
// the main window), so it goes with its block.
#include "foundation/widgets/form_access.h"

#include <QPersistentModelIndex>
#include <QWidget>

#include <memory>

class QCompleter;
class QSortFilterProxyModel;
class QStandardItemModel;
class Ui_Structure;

class WidgetStructure : public QWidget {
    Q_OBJECT
public:
    // tqe: the window the picker is centred on; owner: the block that owns it.
    WidgetStructure(QWidget* tqe, QWidget* owner);
    ~WidgetStructure() override;

    // Opens the picker: mode "layer" or "remp", the tree to show, the list
    // the search completes from, and the number of the current value.
    // Shows nothing for another mode or a tree without rows.
    void widget_structure_show(const QString& current_mode, QStandardItemModel* current_model,
                               QStandardItemModel* current_combo_model, const QString& curennt_index);

    void change_event();
    void search_text_changed(const QString& text);
    void save_before_search();
    void save_expanded_indexes();
    void search_clear();
    void restore_expanded_after_search();
    void restore_current_after_search();
    void none_selected();
    void expand_all();
    void collapse_all();
    void doubleclicks(const QModelIndex& index);
    void structure_quit();
    void structure_save();
    void structure_save_setting();

    QWidget* tqe = nullptr;
    QString current_mode;
    QString numero_actuel;
    QStandardItemModel* model_tree = nullptr;
    QSortFilterProxyModel* filter_tree = nullptr;
    QStandardItemModel* model_combo = nullptr;
    QCompleter* qcompleter_style = nullptr;
    bool change_made = false;
    QList<QPersistentModelIndex> expanded_indexes;  // rows of model_tree, column 0
    QPersistentModelIndex selected_index;           // a row of model_tree, column 0
    bool search_clear_active = false;
    bool ismaximized_on = false;

Q_SIGNALS:
    void layer_modif(const QString& number, const QString& name);
    void remp_modif(const QString& number, const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The first cell of column 0 at any depth whose number (column 1) is the number.
    QModelIndex find_number(const QModelIndex& parent, const QString& number) const;
    // Makes a view row current and selected and scrolls it to the centre.
    void select_view_row(const QModelIndex& view_index);
    void scroll_current();
    // Valider takes only a selected row, one the user chose or the current value.
    void choose_button_manage();

    bool m_reporting_expansion = true;
    bool m_filtering = false;

    // The form, kept to this window (the tests reach it through FormAccess).
    std::unique_ptr<Ui_Structure> ui;
    template <class> friend struct FormAccess;
};
