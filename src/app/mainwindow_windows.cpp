// The long-lived windows the main window builds for the whole run.
#include "app/mainwindow.h"

#include "app/bar_action.h"
#include "attribute_sets/attributes_widget.h"
#include "attribute_sets/models.h"
#include "catalog/widgets/catalog_manage.h"
#include "formula/finishing.h"
#include "formula/formula.h"
#include "formula/formula_tool.h"
#include "formula/formula_favorite.h"
#include "library/library.h"

void Mainwindow::attributes_widget_creation()
{
    attributes_widget = new AttributesWidget(tectora, this);
    connect(this, &Mainwindow::langue_change, attributes_widget, &AttributesWidget::retranslate);
    connect(attributes_widget, &AttributesWidget::help_request, this, &Mainwindow::help_request);
}

// Models receives the current value of attributes_widget, so attributes_widget_creation() has to
// run first; otherwise it would be built with whatever the member held before.
void Mainwindow::models_widget_creation()
{
    models_widget = new Models(tectora, attributes_widget, this);
    connect(this, &Mainwindow::langue_change, models_widget, &Models::retranslate);
    connect(models_widget, &Models::help_request, this, &Mainwindow::help_request);
}

void Mainwindow::attributs_ajouter()
{
    if (action_bar)
        action_bar->attributs_ajouter();
}

void Mainwindow::formula_editor_creation()
{
    // The editor and the favourites manager refer to each other. The editor is built first, the
    // manager takes it in its constructor, and the link back is set at the end through the
    // favorites field.
    formula_editor_widget = new Formula(tectora, catalog, attributes_widget);
    connect(this, &Mainwindow::langue_change, formula_editor_widget, &Formula::retranslate);
    // Its pick lists and finishing builder live as long as it, shown or not.
    for (FormulaTool* list : {formula_editor_widget->widget_function, formula_editor_widget->widget_objet,
                              formula_editor_widget->widget_metier})
        connect(this, &Mainwindow::langue_change, list, &FormulaTool::langue_change_action);
    connect(this, &Mainwindow::langue_change, formula_editor_widget->widget_second_oeuvre,
            &Finishing::langue_change_action);
    // The manager's pages open their formulas in the editor, whose favourites menu opens the manager.
    formula_fav_widget = new FormulaFavorite(tectora, catalog, formula_editor_widget, this);
    connect(this, &Mainwindow::langue_change, formula_fav_widget, &FormulaFavorite::retranslate);
    connect(formula_fav_widget, &FormulaFavorite::help_request, this, &Mainwindow::help_request);
    formula_editor_widget->favorites = formula_fav_widget;
    formula_editor_widget->main_window = this;
}

QString Mainwindow::formula_selection_changed()
{
    // Before the editor exists, the answer is a null string, which callers see as empty.
    return formula_editor_widget ? formula_editor_widget->formula_selection_changed() : QString();
}

void Mainwindow::formula_editor_close()
{
    if (formula_editor_widget && formula_editor_widget->isVisible())
        formula_editor_widget->close();
}

// Call this after formula_editor_creation(): the library_close callback is installed only on an
// editor that already exists, and nothing here adds it later. The attribute picker is likewise
// copied from the member as it is now.
void Mainwindow::library_widget_creation()
{
    library_widget = new Library(this, tectora, catalog);
    library_widget->loading = loading;
    library_widget->attributes_widget = attributes_widget;
    // Opening the formula editor closes the library window.
    if (formula_editor_widget) {
        formula_editor_widget->library_close = [this]() {
            if (library_widget && library_widget->isVisible())
                library_widget->close();
        };
    }
    connect(catalog, &CatalogDatas::close_library_signal, library_widget, &Library::tabs_reset_all);
    // library_widget is the context object of this connection, so Qt drops the connection when the
    // window is destroyed. That is why the lambda uses the pointer without testing it.
    connect(this, &Mainwindow::langue_change, library_widget, [this]() {
        library_widget->retranslate();
        library_widget->tabs_reset_all();
    });
}

void Mainwindow::library_bring_forward()
{
    // Qt counts a minimized window as visible, so it passes this test and is restored below. A
    // closed or hidden window is left alone: this method does not open the library.
    if (!library_widget || !library_widget->isVisible())
        return;
    if (library_widget->isMinimized())
        library_widget->showNormal();
    else if (!library_widget->isActiveWindow())
        library_widget->raise();
}

bool Mainwindow::library_visible()
{
    // This is also true while the library window is minimized, since isVisible() does not tell the
    // two states apart.
    return library_widget && library_widget->isVisible();
}

void Mainwindow::library_keep_pending()
{
    if (library_widget)
        library_widget->ne_pas_fermer_ui();
}
