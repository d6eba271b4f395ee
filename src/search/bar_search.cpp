// The search bar: text search, formula-error search, recent searches.
#include "search/bar_search.h"

#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_message.h"
#include "search/bar_search_filter.h"
#include "search/replace.h"

#include <QAbstractButton>
#include <QCompleter>
#include <QCoreApplication>
#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStringListModel>

namespace {

struct SearchBarTr {
    Q_DECLARE_TR_FUNCTIONS(SearchBar)
};

// Padding and border add up to 6 px in both looks (5 + 1 and 4 + 2), so the text does not shift
// when a search starts or ends.
const QString rest_look = QStringLiteral("QLineEdit{padding-left:5px; border: 1px solid #8f8f91;border-radius:5px; }");
const QString searching_look = QStringLiteral("QLineEdit{padding-left:4px; border: 2px solid orange;border-radius:5px; }");

}  // namespace

SearchBar::SearchBar(const SearchBarParts& parts, QObject* parent) : QObject(parent), ui(parts)
{
    search_filter_widget = new SearchFiterWidget(ui.window, ui.tectora, ui.attributes_widget, ui.search_bt);
    connect(search_filter_widget, &SearchFiterWidget::modify_search_filter, this, &SearchBar::search_filter_changed);
    connect(search_filter_widget, &SearchFiterWidget::cancel_search_filter, this, &SearchBar::search_clear);

    // The list of recent searches is optional, and the model works on its own copy: later changes
    // to the list show only once they are set into the model again.
    search_recent_model = new QStringListModel(ui.search_recent ? *ui.search_recent : QStringList(), this);
    search_qcompleter = new QCompleter(search_recent_model, this);
    search_qcompleter->setCaseSensitivity(Qt::CaseInsensitive);
    // Typed text is found anywhere in a recent search, not only at its start.
    search_qcompleter->setFilterMode(Qt::MatchContains);
    ui.search_line->setCompleter(search_qcompleter);
    // Filters installed later run first: Enter on the list of recent
    // searches opens the options like Enter in the line, instead of only
    // closing the list.
    search_qcompleter->popup()->installEventFilter(this);

    connect(ui.search_line, &QLineEdit::textChanged, this, &SearchBar::search_line_changed);
    ui.search_line->installEventFilter(this);
    // The clicked signal comes after the button has toggled, so the handlers read the new state.
    // It is not sent by setChecked, which lets the methods below set the buttons without calling
    // themselves again.
    connect(ui.search_bt, &QAbstractButton::clicked, this, &SearchBar::search_filter_show);
    connect(ui.search_error_bt, &QAbstractButton::clicked, this, &SearchBar::search_error_clicked);

    ReplaceParts replace_parts;
    replace_parts.tqe = ui.window;
    replace_parts.hierarchy = ui.hierarchy;
    replace_parts.tectora = ui.tectora;
    replace_parts.catalog = ui.catalog;
    replace_parts.attributes_widget = ui.attributes_widget;
    replace_parts.library_show = ui.library_show;
    replace_widget = new Replace(replace_parts, ui.window);
    connect(ui.search_replace_bt, &QAbstractButton::clicked, this, [this] {
        close_formula();
        replace_widget->replace_show();
    });
}

SearchBar::~SearchBar()
{
    // The popup and the window sit on the main window, which outlives the bar.
    delete search_filter_widget;
    delete replace_widget;
}

// Prepares the tree when the search line gets the focus, letting that event go on, and takes over
// Enter on the list of recent searches.
bool SearchBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.search_line && event->type() == QEvent::FocusIn && ui.hierarchy)
        ui.hierarchy->search_prepare();
    if (watched == search_qcompleter->popup() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The highlighted recent search, when there is one, is the text searched.
            const QModelIndex current = search_qcompleter->popup()->currentIndex();
            if (current.isValid())
                ui.search_line->setText(current.data().toString());
            // The list is closed by hand because returning true keeps the key from the completer's
            // own handling.
            search_qcompleter->popup()->hide();
            search_filter_enter_pressed();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SearchBar::close_formula()
{
    if (ui.formula_widget_close)
        ui.formula_widget_close();
}

void SearchBar::retranslate()
{
    search_filter_widget->retranslate();
    search_filter_widget->search_reset();
    replace_widget->retranslate();
}

void SearchBar::search_line_look(bool searching)
{
    ui.search_line->setStyleSheet(searching ? searching_look : rest_look);
}

// Searches again at each change of the text, but only while a search is in effect; before that,
// typing does nothing here. A text of blanks only ends the search.
void SearchBar::search_line_changed()
{
    if (!ui.search_bt->isChecked())
        return;
    close_formula();
    if (!ui.search_line->text().trimmed().isEmpty())
        search_action(true);
    else
        search_clear();
}

// With update false a new search starts: the expanded rows are saved before the filter changes the
// tree, and the button turns into the one that ends the search. With update true only the result
// is renewed.
void SearchBar::search_action(bool update)
{
    if (!ui.search_bt->isChecked() || ui.search_line->text().isEmpty()) {
        search_clear();
        return;
    }
    if (!update) {
        ui.hierarchy->save_qm_model_expanded_list();
        search_line_look(true);
        ui.search_bt->setIcon(get_icon(search_clear_icon));
        ui.search_bt->setToolTip(SearchBarTr::tr("Supprimer la recherche"));
    }
    // Both stay off for as long as the text search lasts; search_clear turns them on again.
    ui.search_error_bt->setEnabled(false);
    ui.search_replace_bt->setEnabled(false);
    search_refresh();
}

void SearchBar::search_refresh()
{
    const QString text = ui.search_line->text();
    const SearchFiterWidget* options = search_filter_widget;
    // An empty text never reaches the tree, and a search the tree answers with false ends at once
    // through search_clear.
    if (text.isEmpty()
        || !ui.hierarchy->search_text(text, options->search_column, options->search_number, options->search_type,
                                      options->search_mode, options->search_case == Qt::CaseSensitive)) {
        search_clear();
        return;
    }
    ui.search_bt->setChecked(true);
    if (ui.bouton_expand_collapse)
        ui.bouton_expand_collapse();
}

// A click that leaves the button unchecked ends the running search. One that checks it only opens
// the options, so the check is taken back until search_filter_changed confirms the search.
void SearchBar::search_filter_show()
{
    close_formula();
    if (!ui.search_bt->isChecked()) {
        search_clear();
        return;
    }
    ui.search_bt->setChecked(false);
    ui.hierarchy->save_qm_model_expanded_list();
    // Recorded before the options are confirmed, so a search that is then cancelled is still
    // listed.
    search_recent_add_text();
    search_filter_widget->search_show(ui.search_line->text().trimmed());
}

void SearchBar::search_filter_enter_pressed()
{
    if (ui.search_bt->isChecked())
        return;
    // Imitates the click, since search_filter_show takes an unchecked button as the wish to end
    // the search.
    ui.search_bt->setChecked(true);
    search_filter_show();
}

void SearchBar::search_filter_changed()
{
    // A text search still in effect in the tree is refreshed in place.
    const bool update = ui.hierarchy->cat_filter_1()->filterRegularExpression().pattern() != pattern_filter;
    // Must come before search_action, which clears the search when the button is unchecked.
    ui.search_bt->setChecked(true);
    search_action(update);
}

void SearchBar::button_off_tooltips()
{
    ui.search_bt->setChecked(false);
    search_line_look(false);
    ui.search_bt->setIcon(get_icon(search_icon));
    ui.search_bt->setToolTip(SearchBarTr::tr("Lancer la recherche"));
    ui.search_error_bt->setChecked(false);
    ui.search_error_bt->setText(QString());
    ui.search_error_bt->setToolTip(SearchBarTr::tr("Lancer la recherche des Formules contenant des erreurs"));
}

// The common way back to rest for the text search and the error search, whether cancelled, emptied
// or without result. It can also run when no search is on.
void SearchBar::search_clear()
{
    close_formula();
    if (ui.attributes_detail)
        ui.attributes_detail->clear();
    button_off_tooltips();
    // Undoes what search_error_clicked turned off. The casts give the list one common type.
    for (QWidget* widget : {static_cast<QWidget*>(ui.search_line), static_cast<QWidget*>(ui.search_bt),
                            static_cast<QWidget*>(ui.search_error_bt)})
        widget->setEnabled(true);
    // The search-and-replace button works only once its window exists.
    ui.search_replace_bt->setEnabled(replace_widget != nullptr);
    ui.hierarchy->search_clear();
}

// Puts the text in front, so the last entry is the oldest. A text already listed keeps its place,
// and the comparison minds the case.
void SearchBar::search_recent_add_text()
{
    if (!ui.search_recent)
        return;
    const QString text = ui.search_line->text().trimmed();
    if (text.isEmpty() || ui.search_recent->contains(text))
        return;
    if (ui.search_recent->size() > search_completer_max_items)
        ui.search_recent->removeLast();
    ui.search_recent->prepend(text);
    search_recent_model->setStringList(*ui.search_recent);
}

// Switches the error search on and off. It can find nothing at two points, before any filter is
// touched and after filtering, and both restore the bar through search_clear.
void SearchBar::search_error_clicked()
{
    close_formula();
    if (!ui.search_error_bt->isChecked()) {
        search_clear();
        return;
    }
    MessageOptions found_none;
    found_none.icone_valide = true;
    if (!ui.hierarchy->search_formula_with_error()) {
        afficher_message(application_title, SearchBarTr::tr("Aucune formule avec erreur trouvée!"), found_none);
        search_clear();
        return;
    }
    Hierarchy* tree = ui.hierarchy;
    tree->save_qm_model_expanded_list();
    // Holds back repainting while several filter settings change in turn; it has to be on again
    // before the early return below.
    tree->setUpdatesEnabled(false);
    tree->cat_filter_1()->clear_custom_filter();
    tree->cat_filter_1()->setFilterKeyColumn(col_cat_value);
    tree->cat_filter_1()->setFilterRole(user_formule_ok);
    // Keeps rows whose value under this role has at least one character that is not blank: an
    // empty value or one of spaces fails.
    tree->cat_filter_1()->setFilterRegularExpression(QRegularExpression(QStringLiteral("^.*\\S+.*$")));
    // Setting a pattern filters the whole tree again, so it is done only when the pattern differs.
    if (tree->cat_filter_2()->filterRegularExpression().pattern() != pattern_filter)
        tree->cat_filter_2()->setFilterRegularExpression(
            QRegularExpression(pattern_filter, QRegularExpression::CaseInsensitiveOption));
    tree->setUpdatesEnabled(true);
    if (tree->cat_filter_2()->rowCount() == 0) {
        search_clear();
        afficher_message(application_title, SearchBarTr::tr("Aucune formule avec erreur trouvée!"), found_none);
        return;
    }
    {
        // The tree sends no signals while it expands. The braces end this before the first error
        // is selected below.
        const QSignalBlocker blocker(tree);
        tree->expandAll();
    }
    // Only the error button stays usable, so this search has to be ended before another can start.
    ui.search_line->setEnabled(false);
    ui.search_bt->setEnabled(false);
    ui.search_replace_bt->setEnabled(false);
    ui.search_error_bt->setToolTip(SearchBarTr::tr("Arrêter la recherche des Formules contenant des erreurs"));
    ui.search_error_bt->setText(SearchBarTr::tr("Arrêter"));
    if (ui.catalog)
        ui.catalog->select_first_formula_error();
    tree->header_manage();
}
