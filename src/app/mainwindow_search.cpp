// The search bar of the title bar: made once the catalog, the attribute
// picker and the command bars exist; Ctrl+F.
#include "app/mainwindow.h"

#include "app/main_windows_form.h"
#include "catalog/widgets/catalog_manage.h"
#include "library/library.h"
#include "search/bar_search.h"
#include "search/replace.h"

#include <QLineEdit>
#include <QPushButton>

// Every pointer in the parts is copied as it stands at this moment, so a window created after this
// call stays unknown to the bar. The exception is search_recent, which is handed over by address:
// the bar and the main window then work on the same object.
void Mainwindow::search_bar_creation()
{
    SearchBarParts parts;
    parts.window = this;
    parts.search_line = ui->search_line;
    parts.search_bt = ui->search_bt;
    parts.search_error_bt = ui->search_error_bt;
    parts.search_replace_bt = ui->search_replace_bt;
    parts.hierarchy = ui->hierarchy;
    parts.attributes_detail = ui->attributes_detail;
    parts.catalog = catalog;
    parts.tectora = tectora;
    parts.attributes_widget = attributes_widget;
    parts.search_recent = &search_recent;
    parts.formula_widget_close = [this] { formula_widget_close(); };
    parts.bouton_expand_collapse = [this] { bouton_expand_collapse(); };
    // The library window hands one attribute value back in its mode
    // "Replace"; without it the search-and-replace window keeps its button off.
    if (library_widget) {
        parts.library_show = [this](QWidget* beside) {
            // The member is tested again when the callback runs, because the lambda captures the
            // main window and not the pointer value seen during creation.
            if (library_widget)
                library_widget->show_library(nullptr, beside, QStringLiteral("Replace"));
        };
    }
    search_bar = new SearchBar(parts, this);
    if (library_widget)
        connect(library_widget, &Library::choisir_attribut_signal, search_bar->replace_widget, &Replace::library_changed);
    connect(this, &Mainwindow::langue_change, search_bar, &SearchBar::retranslate);
    // These three widgets leave commands_waiting as soon as the bar exists. The replace button
    // below leaves only when the bar has a replace_widget; otherwise it stays listed there.
    for (QWidget* widget : {static_cast<QWidget*>(ui->search_line), static_cast<QWidget*>(ui->search_bt),
                            static_cast<QWidget*>(ui->search_error_bt)})
        commands_waiting.remove(widget);
    if (search_bar->replace_widget)
        commands_waiting.remove(ui->search_replace_bt);
}

void Mainwindow::search_shortcut()
{
    if (!search_bar || ui->search_error_bt->isChecked())
        return;
    // Without a catalog, or with nothing selected, the text is empty: the field keeps its content
    // and only receives the focus.
    const QString text = catalog ? catalog->search_current_selection_text() : QString();
    if (!text.isEmpty()) {
        ui->search_line->setText(text);
        ui->search_bt->setChecked(true);
        // setChecked() does not emit clicked(), so the signal is emitted by hand to reach the
        // slots connected to it, as a real click would.
        emit ui->search_bt->clicked(true);
    }
    ui->search_line->setFocus();
}
