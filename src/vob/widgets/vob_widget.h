#pragma once
// The VOB rule file editor window: the rule table of one rule file with its
// sort and searches, the edit pane of the selected rule, the edit commands
// and the file commands. The file, the value lists and the rule check are
// VobDocument's; the window shows them and routes the user's edits to them.
#include "vob/vob_document.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QWidget>

#include <functional>

class BoutonVerif;
class QComboBox;
class QCompleter;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableView;
class TextFormule;

// The table's view over the rules: the text search is a QRegExp looked for in
// one column (case ignored); an expression that is not valid shows no rule.
class VobFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit VobFilterProxy(QObject* parent = nullptr);
    void set_expression(const QString& text);
    // The titles the header shows, some of them on two lines; empty: the rules' own.
    void set_shown_titles(const QStringList& titles);
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    QStringList m_shown_titles;
};

class VobWidget : public QWidget {
    Q_OBJECT
public:
    // tectora: the host data (may be null). parent: the window it is centred
    // on; the editor is a window of its own all the same.
    explicit VobWidget(TectoraDatas* tectora, QWidget* parent = nullptr);
    ~VobWidget() override;

    // Opens the shared formula editor on the formula field; the window then
    // hands its own field and itself. Unset, the editor button stays off.
    using FormulaEditorOpener = std::function<void(TextFormule* field, QWidget* beside)>;
    void set_formula_editor(FormulaEditorOpener opener);

    // ---- Window ----
    // Shows the window on a rule file; when the file is not usable the browse
    // dialog comes first. False (the window stays hidden) when nothing usable
    // was read.
    bool vob_show(const QString& file_path);
    void vob_buttons_manage();
    void vob_buttons_info_manage(bool enable);
    void vob_load_window_title();
    void vob_tools_clicked();
    void vob_tools_refresh_data();
    void vob_tools_open_folder();
    void vob_tools_open_file();
    void vob_table_menu_show(const QPoint& point);
    void vob_save_settings();
    // The table pane's share of the splitter in percent; 75 without two panes.
    int vob_save_splitter() const;
    void retranslate();

    // ---- File commands ----
    void vob_open_file_clicked();
    void vob_save_file_clicked();
    void vob_save_as_file_clicked();
    void vob_restore_original();
    // Writes the table to the open file after the pane's value is handed over.
    void save_open_file();

    // ---- Formula ----
    void vob_translation();
    // The rule check; with update_icon the button and field show the verdict.
    bool vob_formula_check(const QString& formula_current, bool update_icon = true);
    void vob_formula_valid(const QString& error);
    void vob_formula_changed();
    bool vob_formula_finished();
    void vob_formula_selection_changed();
    void vob_formula_editor_show();
    // Listener of the shared formula editor's result; acts only on its own field.
    void vob_formula_editor_changed(QWidget* value_widget, const QString& formule, int position_cursor);
    void vob_formula_editor_closed();

    // ---- Table and pane ----
    void vob_table_selection_changed();
    bool vob_information_load(const QModelIndex& index);
    void vob_information_clear();
    // Selects the rule of a model or view index; false when the view does not show it.
    bool vob_table_select(const QModelIndex& index);
    // Writes a pane value into the selected rule; false without one.
    bool vob_item_changed(const QString& current_value, int column_index);
    bool vob_trade_changed();
    bool vob_object_changed();
    bool vob_unit_changed();
    bool vob_method_changed();
    bool vob_combo_changed(int column);
    bool vob_comment_changed();
    void vob_comment_clear_clicked();
    void vob_sort_indicator_changed();
    void vob_table_header_manage();
    void vob_add();
    bool vob_delete();
    bool vob_delete_all_clicked();
    void vob_copy();
    void vob_paste();
    void vob_search_filter_changed();
    void vob_search_changed();
    void vob_search_clear();
    void vob_search_formula_clicked();
    void vob_search_reset_filter();
    bool vob_search_restore_current();


    VobDocument* document = nullptr;
    TectoraDatas* tectora = nullptr;
    QStandardItemModel* vob_model = nullptr;
    VobFilterProxy* vob_filter = nullptr;
    // The rule being edited, followed through sorting and filtering.
    QPersistentModelIndex current_rule;
    // The restore point: the rule whose formula the field last received.
    QPersistentModelIndex qm_current;
    bool ismaximized_on = false;
    int splitter_ratio = 75;
    QStringList clipboard;  // six texts; holds a rule when its first is not empty

    // The form.
    QPushButton* open_file_bt = nullptr;
    QPushButton* save_file_bt = nullptr;
    QPushButton* save_as_file_bt = nullptr;
    QPushButton* add_bt = nullptr;
    QPushButton* delete_bt = nullptr;
    QPushButton* copy_bt = nullptr;
    QPushButton* paste_bt = nullptr;
    QPushButton* tools_reset_bt = nullptr;
    QPushButton* tools_bt = nullptr;
    QComboBox* search_filter_combo = nullptr;
    QLineEdit* search = nullptr;
    QPushButton* search_clear = nullptr;
    QPushButton* search_formula = nullptr;
    QSplitter* splitter = nullptr;
    QTableView* vob_table = nullptr;
    QWidget* datas_widget = nullptr;
    QLabel* info_title = nullptr;
    QLabel* trade_title = nullptr;
    QLabel* object_title = nullptr;
    QLabel* unit_title = nullptr;
    QLabel* method_title = nullptr;
    QLabel* formula_title = nullptr;
    QLabel* comment_title = nullptr;
    QLabel* translation_title = nullptr;
    QComboBox* trade_combo = nullptr;
    QComboBox* object_combo = nullptr;
    QComboBox* unit_combo = nullptr;
    QComboBox* method_combo = nullptr;
    TextFormule* value_attrib = nullptr;
    QPushButton* formula_editor_bt = nullptr;
    BoutonVerif* formula_verification_bt = nullptr;
    QLineEdit* comment_line = nullptr;
    QPushButton* comment_clear_bt = nullptr;
    QPlainTextEdit* translation = nullptr;
    QPushButton* delete_all_bt = nullptr;
    QPushButton* save_bt = nullptr;
    QPushButton* quit_bt = nullptr;
    QList<QLabel*> group_titles;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_form();
    void build_shortcuts();
    void connect_form();
    void read_settings();
    QComboBox* combo_of(int column) const;
    QStringList display_list(int column) const;
    // Refills the value lists with the combos' signals blocked.
    void translate_datas();
    // Hands the value of the field holding the focus to the table.
    void commit_focused_field();
    void move_splitter(int delta);
    void scroll_to(const QModelIndex& view_index);
    // After an edit: a rule that left the view takes the selection and the
    // pane with it (the view would select its neighbour instead).
    void leave_if_hidden(const QPersistentModelIndex& rule);
    bool text_search_on() const;
    bool error_search_on() const;
    void log(const QString& routine, const QString& text) const;

    FormulaEditorOpener m_formula_editor;
    // A combo showing a rule's own code that its list lacks: the text shown,
    // kept until the user chooses an entry.
    QString m_foreign[4];
    bool m_loading_pane = false;
    bool m_cleaning_formula = false;
    QCompleter* m_completers[4] = {};
    QSortFilterProxyModel* m_combo_filters[4] = {};
};
