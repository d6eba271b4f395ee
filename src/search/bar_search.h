#pragma once
// The search bar: the controller behind the search line, the search button,
// the formula-error button and the search-and-replace button of the main
// window. It runs the text search (refiltered while typing) and the
// formula-error search over the catalog tree, keeps the recent search texts
// as completions, owns the search options popup and holds the
// search-and-replace window.
//
// A running search is told by the on state of search_bt (text) or
// search_error_bt (formula errors). Any part of the program stops it by
// setting that button off and emitting its click; the bar then restores the tree.
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class AttributesWidget;
class CatalogDatas;
class Hierarchy;
class QAbstractButton;
class QCompleter;
class QLineEdit;
class QListWidget;
class QStringListModel;
class Replace;
class SearchFiterWidget;
class TectoraDatas;

// What the search bar works on, given by the main window.
struct SearchBarParts {
    QWidget* window = nullptr;  // the main window
    QLineEdit* search_line = nullptr;
    QAbstractButton* search_bt = nullptr;
    QAbstractButton* search_error_bt = nullptr;
    QAbstractButton* search_replace_bt = nullptr;
    Hierarchy* hierarchy = nullptr;
    QListWidget* attributes_detail = nullptr;
    CatalogDatas* catalog = nullptr;
    TectoraDatas* tectora = nullptr;
    AttributesWidget* attributes_widget = nullptr;
    // The main window's recent searches, newest first, stored with its settings.
    QStringList* search_recent = nullptr;
    // Closes the formula editor (asking to save a changed formula).
    std::function<void()> formula_widget_close;
    // Fits the tree's header.
    std::function<void()> bouton_expand_collapse;
    // Opens the library window in its mode "Replace" beside a window; empty
    // while no library can hand a value back.
    std::function<void(QWidget*)> library_show;
};

class SearchBar : public QObject {
    Q_OBJECT
public:
    explicit SearchBar(const SearchBarParts& parts, QObject* parent = nullptr);
    ~SearchBar() override;

    static constexpr int search_completer_max_items = 10;

    void search_line_changed();
    // Starts (update false) or refreshes (update true) the text search.
    void search_action(bool update);
    void search_refresh();
    // The search button's click: ends the running search or opens the popup.
    void search_filter_show();
    // Enter in the search line.
    void search_filter_enter_pressed();
    // The popup's options were accepted.
    void search_filter_changed();
    // Ends any search and restores the tree and the controls.
    void search_clear();
    void search_recent_add_text();
    void search_error_clicked();
    // Sets the look of the search line: searching or resting.
    void search_line_look(bool searching);
    // Retranslates the popup and reloads its options (language change).
    void retranslate();

    SearchBarParts ui;
    SearchFiterWidget* search_filter_widget = nullptr;
    Replace* replace_widget = nullptr;
    QStringListModel* search_recent_model = nullptr;
    QCompleter* search_qcompleter = nullptr;

protected:
    // The search line getting the focus has the tree read its texts for the
    // search, before the first letter is typed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void close_formula();
    void button_off_tooltips();
};
