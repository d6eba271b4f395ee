// Switching the interface language in the running main window. This test runs
// from a program folder of its own whose "translation" folder holds German and
// English files built from small fixtures (tests/fixtures/translations) and
// the program's own French file, and no Russian one.
#include "app/bar_action.h"
#include "app/bar_main.h"
#include "app/main_windows_form.h"
#include "app/number_widget.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "demo_groups.h"
#include "attribute_sets/attributes_widget.h"
#include "attribute_sets/models.h"
#include "attribute_sets/order_widget.h"
#include "attributes/attribute_date.h"
#include "attributes/attribute_formula.h"
#include "attributes/widget_calendar.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/link.h"
#include "catalog/widgets/catalog_manage.h"
#include "conversion/widgets/catalog_updater_widget.h"
#include "conversion/widgets/widget_catalog_new.h"
#include "formula/formula.h"
#include "formula/finishing.h"
#include "formula/formula_favorite.h"
#include "formula/formula_tool.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_format.h"
#include "foundation/tools_registry.h"
#include "foundation/widgets/tools_widgets.h"
#include "group_editors/attribute_filling.h"
#include "group_editors/attribute_filling_form.h"
#include "group_editors/attribute_layer.h"
#include "group_editors/attribute_layer_form.h"
#include "group_editors/structure_widget.h"
#include "host/tectora_manage.h"
#include "library/library.h"
#include "library/library_modify.h"
#include "library/library_tab_manage.h"
#include "rooms/attribute_room.h"
#include "rooms/attribute_room_form.h"
#include "rooms/room_attribute_popups.h"
#include "rooms/widget_room.h"
#include "search/bar_search.h"
#include "search/bar_search_filter.h"
#include "search/replace.h"
#include "services/error_report.h"
#include "services/gestion_update.h"
#include "services/help_widget.h"
#include "services/progress_dl.h"
#include "vob/widgets/vob_widget.h"
#include "support/form_access.h"
#include "support/marking_translator.h"
#include "support/menu_entries.h"
#include "support/scripted_messages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Every text a user reads on a window: its title, labels, buttons, tooltips and placeholders.
QStringList shown_texts(const QWidget* window)
{
    // findChildren() returns descendants only, so the window's own title and tooltip are put in by
    // hand first.
    QStringList texts{window->windowTitle(), window->toolTip()};
    // The search goes through the whole widget tree, hidden widgets and windows held by this one
    // included, so a text counts whether or not it is on the screen at that moment.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        // Only the placeholder of a field is read, since its content may be the user's and has no
        // language.
        if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            texts << line->placeholderText();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts << group->title();
    }
    return texts;
}

// One text of the program and where it shows, with its French source and the
// fixtures' German and English.
struct Shown {
    // Names the entry in failure messages only.
    const char* where;
    // Called anew at each check, so it reads the window as it is after the latest change of
    // language. One element of the result has to equal the expected text in full; a longer text
    // that merely contains it does not count.
    std::function<QStringList(Mainwindow&)> texts;
    QString fr;
    QString de;
    QString en;
};

// The table is built on the first call and shared by the tests after it. That works because no
// entry keeps a window: each lambda gets the one under test as its argument.
const QList<Shown>& shown()
{
    static const QList<Shown> table = {
        {"main window, title bar", [](Mainwindow& w) { return QStringList{ui_of(w)->open_bt->toolTip()}; },
         "Ouvrir un catalogue (CTRL+O)", "Katalog öffnen (STRG+O)", "Open a catalog (CTRL+O)"},
        {"main menu",
         [](Mainwindow& w) {
             // The menu is built for this one reading and the unique_ptr deletes it on return, so
             // no menu in an earlier language can be read by mistake.
             std::unique_ptr<MyContextMenu> menu(w.main_menu_creation());
             return testsupport::menu_entries(menu.get());
         },
         "Changer de langue", "Sprache ändern", "Change language"},
        {"action bar, buttons", [](Mainwindow& w) { return QStringList{ui_of(w)->expand_all_bt->toolTip()}; },
         "Déplier l'ensemble des dossiers et des ouvrages", "Alle Ordner und Positionen aufklappen",
         "Expand all folders and items"},
        {"action bar, tree menu",
         [](Mainwindow& w) { return testsupport::menu_entries(w.action_bar->hierarchie_menu_creation()); },
         "# Affichage", "# Ansicht", "# View"},
        {"catalog tree, header",
         [](Mainwindow& w) {
             // Section 1 is the second column; headerData() is asked for its display text, the
             // default role.
             return QStringList{ui_of(w)->hierarchy->cat_model()->headerData(1, Qt::Horizontal).toString()};
         },
         "Description", "Beschreibung", "Details"},
        {"attributes panel, title row",
         [](Mainwindow& w) {
             // The rows of the panel before the reload go with the next turn of the event loop.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             QStringList texts;
             // The search by object name covers the whole panel. A row left from before a reload
             // would still be found here with its old tooltip, and check_texts would then report
             // the earlier language as still shown.
             for (const auto* button : ui_of(w)->attributes_detail->findChildren<QPushButton*>(QStringLiteral("order_19")))
                 texts << button->toolTip();
             return texts;
         },
         "Par numéro croissant", "Nach Nummer aufsteigend", "By number, ascending"},
        {"host data, attribute groups",
         [](Mainwindow& w) {
             // value() gives an empty string for a key that is not in the list, so a lost group
             // makes the check fail instead of passing unseen.
             return QStringList{w.tectora->group_list.value(QStringLiteral("ATTR_PRG_BEREICH_BENUTZER"))};
         },
         "Attribut utilisateur", "Benutzerattribut", "User attribute"},
        {"message of a shared helper",
         [](Mainwindow&) {
             // The answer is queued before date_formatting runs, as the message comes up during
             // that call. "1/2" holds one slash, which brings up the complaint about the number of
             // slashes; the recorded message is then the text to compare.
             testsupport::ScriptedMessages messages;
             messages.answer(MessageButton::Ok);
             date_formatting(QStringLiteral("1/2"), QStringLiteral("FR"));
             QStringList texts;
             for (const auto& call : messages.calls())
                 texts << call.message;
             return texts;
         },
         "Le nombre de ' / ' n'est pas correct, désolé!", "Die Anzahl der ' / ' ist nicht korrekt, leider!",
         "The number of ' / ' is not correct, sorry!"},
        {"attribute picker", [](Mainwindow& w) { return shown_texts(w.attributes_widget); }, "Recherche", "Suche",
         "Search"},
        {"attribute models", [](Mainwindow& w) { return shown_texts(w.models_widget); }, "Modèles", "Modelle",
         "Models"},
        {"formula editor", [](Mainwindow& w) { return shown_texts(w.formula_editor_widget); },
         "Créer votre formule", "Formel erstellen", "Create your formula"},
        {"new catalog window", [](Mainwindow& w) { return shown_texts(w.new_catalog_widget); }, "Nom du catalogue",
         "Katalogname", "Catalog name"},
        {"library window", [](Mainwindow& w) { return shown_texts(w.library_widget); }, "Bible externe",
         "Externe Bibliothek", "External library"},
        {"search options",
         [](Mainwindow& w) { return shown_texts(w.search_bar->search_filter_widget); }, "Mode de recherche",
         "Suchmodus", "Search mode"},
        {"help window", [](Mainwindow& w) { return shown_texts(w.help_widget); }, "Aide et Support",
         "Hilfe und Support", "Help and support"},
        {"validation log", [](Mainwindow& w) { return shown_texts(w.report_error_widget); },
         "Rapport d'erreurs Tectora", "Tectora-Fehlerbericht", "Tectora error report"},
    };
    return table;
}


// A text a window shows, with the widget that shows it.
struct ShownText {
    // The object name of the widget, or its class name when it has none; it serves to find the
    // widget again from a failure message.
    QString where;
    QString text;
};

// The texts of a model a view shows: its headers and its cells (display and
// tooltip), the first rows of each level.
void model_texts(const QAbstractItemModel* model, const QModelIndex& parent, const QString& where,
                 QList<ShownText>& texts)
{
    // A view that was given no model returns null from model().
    if (!model)
        return;
    // Headers belong to the model as a whole, so they are read in the outermost call only, where
    // the parent is the invalid root index. The recursive calls below pass a valid cell and skip
    // this.
    if (!parent.isValid()) {
        for (int column = 0; column < model->columnCount(); ++column) {
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                texts.append({where + QStringLiteral(" header"), model->headerData(column, Qt::Horizontal, role).toString()});
        }
    }
    // The limit holds for each parent separately: rows 0 to 199 of the top level, then up to 200
    // children under each of those. It keeps the walk through a large catalog short, at the price
    // that a text further down is not seen.
    const int rows = std::min(model->rowCount(parent), 200);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex cell = model->index(row, column, parent);
            // A role without data gives an empty string, which is harmless: it can never contain a
            // mark.
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                texts.append({where, cell.data(role).toString()});
            // Qt's item models hang children on column 0 by convention, so looking there is enough
            // and no branch is walked once per column.
            if (column == 0 && model->hasChildren(cell))
                model_texts(model, cell, where, texts);
        }
    }
}

// Every text a window shows, or shows on a hover or in a list: titles,
// tooltips, labels, buttons, lists, tabs, menus. What a user types (the text
// of a field he may edit) is his, whatever it started as. The windows it
// holds are windows of their own.
QList<ShownText> every_text(QWidget* window)
{
    QList<ShownText> texts;
    // findChildren() leaves out the window itself, so it is put at the front and goes through the
    // same steps as its children.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    // The models already read. Several views may show one model, and the header views of a table
    // or tree are item views on that same model, so without this set its cells would be read
    // several times over.
    QSet<const QAbstractItemModel*> models;
    for (QWidget* widget : qAsConst(widgets)) {
        // window() gives the nearest ancestor that is a window, so widgets of a dialog or pop-up
        // held by this window are left out here. They are read when that window is passed in
        // itself.
        if (widget->window() != window)
            continue;
        const QString where = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                             : widget->objectName();
        QStringList own{widget->windowTitle(), widget->toolTip(), widget->statusTip()};
        // The entries of a QMenu are its actions, so they are collected here; the menu branch
        // below only has to add the title.
        for (const QAction* action : widget->actions())
            own << action->text() << action->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            own << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            own << button->text();
        else if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            own << line->placeholderText() << (line->isReadOnly() ? line->text() : QString());
        else if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
            own << edit->placeholderText() << (edit->isReadOnly() ? edit->toPlainText() : QString());
        else if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
            own << rich->placeholderText() << (rich->isReadOnly() ? rich->toPlainText() : QString());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            own << group->title();
        else if (const auto* menu = qobject_cast<const QMenu*>(widget))
            own << menu->title();
        // The drop-down list of a combo box lives in a pop-up window of its own, which the
        // window() test above leaves out, so its entries are read from the combo box itself.
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int row = 0; row < combo->count(); ++row)
                own << combo->itemText(row);
        }
        // A QTabWidget keeps its tabs in a QTabBar child, so this covers tab widgets as well as
        // bare tab bars.
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                own << tabs->tabText(tab) << tabs->tabToolTip(tab);
        }
        for (const QString& text : qAsConst(own))
            texts.append({where, text});
        // A parent comes before its children in the list, so a table or tree is met before its own
        // header views and the texts are reported under the name of the view.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            if (!models.contains(view->model())) {
                models.insert(view->model());
                model_texts(view->model(), QModelIndex(), where, texts);
            }
        }
    }
    return texts;
}

// The texts of the window that carry the mark, each with its widget.
QStringList texts_marked(QWidget* window, const QString& mark)
{
    QStringList found;
    // The form the translator gives the mark inside a text, so that a plain "de" or "fr" occurring
    // in a word is not what is searched for.
    const QString marked = testsupport::MarkingTranslator::marked(mark);
    for (const ShownText& shown : every_text(window)) {
        // The mark is looked for anywhere in the text, because a translated piece may be built
        // into a longer one, such as a label with a number or a name added. The text is cut to 200
        // characters for the report only, after the search.
        if (shown.text.contains(marked))
            found << QStringLiteral("%1: \"%2\"").arg(shown.where, shown.text.left(200));
    }
    // One widget can give the same text more than once, for example as an action's text and as its
    // tooltip.
    found.removeDuplicates();
    return found;
}

// A window of the program that shows translated texts: how it is opened,
// and how it is found (null while it does not exist).
struct LanguageWindow {
    // Names the window in failure messages.
    const char* name;
    // Answers the questions the opening asks; null for a window the program
    // never shows but through another one.
    std::function<void(Mainwindow&, testsupport::ScriptedMessages&)> open;
    // Asked again after each opening instead of being kept: the windows of a panel block are
    // reached through the selected item's rows, and those are replaced when the catalog reloads.
    std::function<QWidget*(Mainwindow&)> window;
};

// Whether a window may stay open while the user changes the language in the
// main window's menu: the main window itself, or one that is neither modal
// nor a pop-up.
bool stays_open(const QWidget* window, const Mainwindow& main_window)
{
    // The main window counts whatever its state. Any other window must be visible, so one that is
    // hidden counts as closed and the test opens it again after the change.
    return window == &main_window
           || (window->isVisible() && !window->isModal() && window->windowType() != Qt::Popup);
}

// The panel's block of a kind for the selected item; null when none shows.
template <class Block>
Block* panel_block(Mainwindow& window)
{
    // The blocks are the widgets set on the rows of the list. The rows are tried from the top and
    // the first block of the wanted class is returned; a row without a widget gives null, which
    // qobject_cast passes through as null.
    QListWidget* panel = ui_of(window)->attributes_detail;
    for (int row = 0; row < panel->count(); ++row) {
        if (auto* found = qobject_cast<Block*>(panel->itemWidget(panel->item(row))))
            return found;
    }
    return nullptr;
}

// The wall with every group, selected; the panel shows its rows.
bool select_wall(Mainwindow& window)
{
    // Looked up at each call, since the items found before a change of language may no longer be
    // those of the model after it.
    QStandardItem* wall =
        apptest::find_item(ui_of(window)->hierarchy->cat_model()->invisibleRootItem(), QStringLiteral("GO-008"));
    // The && keeps a missing wall from reaching select_list as a null item; the caller then gets
    // false and its QVERIFY stops the test.
    return wall && ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{wall});
}

// everyWindowFollowsTheLanguage goes through this table in order, on one main window, once in
// French and once after each change. In the French pass nothing is closed between entries, so what
// one entry opens is still there for the next. An entry whose opening function is null needs its
// window to exist already.
const QList<LanguageWindow>& language_windows()
{
    static const QList<LanguageWindow> table = {
        {"main window", nullptr, [](Mainwindow& w) -> QWidget* { return &w; }},
        {"attribute picker", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.attributes_widget->attribute_show(QString(), &w); },
         [](Mainwindow& w) -> QWidget* { return w.attributes_widget; }},
        {"attribute models", [](Mainwindow& w, testsupport::ScriptedMessages&) { ui_of(w)->model_bt->click(); },
         [](Mainwindow& w) -> QWidget* { return w.models_widget; }},
        {"attribute order", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.order_show(); },
         [](Mainwindow& w) -> QWidget* { return w.action_bar->order_widget; }},
        {"formula editor",
         [](Mainwindow& w, testsupport::ScriptedMessages&) {
             // The editor is opened from the formula row of the panel, so the wall has to be
             // selected first; without such a row nothing is clicked.
             if (auto* row = panel_block<AttributeFormula>(w))
                 row->formula_editor_bt->click();
         },
         [](Mainwindow& w) -> QWidget* { return w.formula_editor_widget; }},
        {"formula functions", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.formula_editor_widget->widget_function->tool_show(); },
         [](Mainwindow& w) -> QWidget* { return w.formula_editor_widget->widget_function; }},
        {"formula objects", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.formula_editor_widget->widget_objet->tool_show(); },
         [](Mainwindow& w) -> QWidget* { return w.formula_editor_widget->widget_objet; }},
        {"formula trades", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.formula_editor_widget->widget_metier->tool_show(); },
         [](Mainwindow& w) -> QWidget* { return w.formula_editor_widget->widget_metier; }},
        {"finishing builder", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.formula_editor_widget->widget_second_oeuvre->show_finish(); },
         [](Mainwindow& w) -> QWidget* { return w.formula_editor_widget->widget_second_oeuvre; }},
        {"formula favourites", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.formula_fav_widget->formula_fav_personnaliser(&w); },
         [](Mainwindow& w) -> QWidget* { return w.formula_fav_widget; }},
        {"library window", [](Mainwindow& w, testsupport::ScriptedMessages&) { ui_of(w)->library_bt->click(); },
         [](Mainwindow& w) -> QWidget* { return w.library_widget; }},
        {"library add dialog", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.library_widget->widget_manage_tab->library_add_clicked(); },
         [](Mainwindow& w) -> QWidget* { return w.library_widget->widget_manage_tab->widget_library_modify; }},
        {"new catalog window",
         [](Mainwindow& w, testsupport::ScriptedMessages& messages) {
             // With unsaved changes in the catalog a question comes up, and No answers it. It is
             // queued before the click because click() runs the connected code before it returns,
             // and only when there are changes, so that no spare answer is left over for a later
             // question.
             if (w.catalog->change_made())
                 messages.answer(MessageButton::No);
             ui_of(w)->new_bt->click();
         },
         [](Mainwindow& w) -> QWidget* { return w.new_catalog_widget; }},
        {"project catalogs", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.catalog_updater_widget->update_show(); },
         [](Mainwindow& w) -> QWidget* { return w.catalog_updater_widget; }},
        {"search options", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.search_bar->search_filter_widget->search_show(QString()); },
         [](Mainwindow& w) -> QWidget* { return w.search_bar->search_filter_widget; }},
        {"search and replace", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.search_bar->replace_widget->replace_show(); },
         [](Mainwindow& w) -> QWidget* { return w.search_bar->replace_widget; }},
        {"search and replace, calendar", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.search_bar->replace_widget->calendar_show(); },
         [](Mainwindow& w) -> QWidget* { return w.search_bar->replace_widget->calendar_widget; }},
        {"VOB editor", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.vob_editor_show(); },
         [](Mainwindow& w) -> QWidget* { return w.vob_widget; }},
        {"validation log", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.report_error(); },
         [](Mainwindow& w) -> QWidget* { return w.report_error_widget; }},
        {"download progress",
         [](Mainwindow& w, testsupport::ScriptedMessages&) {
             // The progress window is filled directly, with the figures 1 and 2, instead of
             // through a download.
             w.gestion_update->widget_download->afficher_progresion_bytes(QString(), 1, 2);
         },
         [](Mainwindow& w) -> QWidget* { return w.gestion_update->widget_download; }},
        {"help window", nullptr,
         [](Mainwindow& w) -> QWidget* { return w.help_widget; }},
        {"new link", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.action_bar->link_creation_widget->link_creation_show(QStringLiteral("GO-008")); },
         [](Mainwindow& w) -> QWidget* { return w.action_bar->link_creation_widget; }},
        {"links again", nullptr, [](Mainwindow& w) -> QWidget* { return w.action_bar->link_add_widget; }},
        {"numbered items", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.action_bar->number_widget->personnaliser(material_code); },
         [](Mainwindow& w) -> QWidget* { return w.action_bar->number_widget; }},
        {"recent catalogs", [](Mainwindow& w, testsupport::ScriptedMessages&) { w.main_bar->menu_cat_recent_show(); },
         [](Mainwindow& w) -> QWidget* { return w.main_bar->recent_widget; }},
        {"room dialog",
         [](Mainwindow& w, testsupport::ScriptedMessages&) {
             // The block is looked up again at each use, never stored: the panel's rows are
             // replaced when the catalog reloads, and a kept pointer would then refer to a deleted
             // block.
             if (auto* room = panel_block<AttributeRoom>(w))
                 ui_of(room)->formatting_bt->click();
         },
         [](Mainwindow& w) -> QWidget* {
             auto* room = panel_block<AttributeRoom>(w);
             // Null while the panel shows no room row. The French pass of the test fails on a null
             // window, whereas the passes after a change of language skip it.
             return room ? room->widget_room : nullptr;
         }},
        {"room enclosure pop-up",
         [](Mainwindow& w, testsupport::ScriptedMessages&) {
             // The pop-up belongs to the room block too, so it needs the same selected wall as the
             // room dialog.
             if (auto* room = panel_block<AttributeRoom>(w))
                 ui_of(room)->bt_231->click();
         },
         [](Mainwindow& w) -> QWidget* {
             auto* room = panel_block<AttributeRoom>(w);
             return room ? room->ui_231 : nullptr;
         }},
        {"layer picker",
         [](Mainwindow& w, testsupport::ScriptedMessages&) {
             // Opened by the click a user would make in the layer row of the panel.
             if (auto* layer = panel_block<AttributeLayer>(w))
                 ui_of(layer)->lock_141->click();
         },
         [](Mainwindow& w) -> QWidget* {
             auto* layer = panel_block<AttributeLayer>(w);
             return layer ? layer->widget_popup : nullptr;
         }},
        {"surface-style picker",
         [](Mainwindow& w, testsupport::ScriptedMessages&) {
             // Same path as for the layer picker, from the surface-style row.
             if (auto* filling = panel_block<AttributeFilling>(w))
                 ui_of(filling)->bt_option->click();
         },
         [](Mainwindow& w) -> QWidget* {
             auto* filling = panel_block<AttributeFilling>(w);
             return filling ? filling->widget_popup : nullptr;
         }},
        {"date row, calendar",
         [](Mainwindow& w, testsupport::ScriptedMessages&) {
             // The calendar gets a fixed date, so that what it shows does not depend on the day
             // the test runs.
             if (auto* date = panel_block<AttributeDate>(w))
                 date->calendar->calendar_loading(QStringLiteral("05/03/2025"));
         },
         [](Mainwindow& w) -> QWidget* {
             auto* date = panel_block<AttributeDate>(w);
             return date ? date->calendar : nullptr;
         }},
    };
    return table;
}
}  // namespace

// QtTest runs each private slot as a test of its own, in the order of declaration, and feeds a
// test from the slot of the same name ending in _data. Each test builds its own AppEnv and writes
// the settings before it creates its Mainwindow, because the window takes its language and catalog
// from them at start. check_texts is an ordinary private function so that it is not run as a test.
class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests; when it fails, QtTest skips them all, so a badly prepared folder
    // gives one clear failure instead of many odd ones.
    void initTestCase();
    void languageSwitch_data();
    void languageSwitch();
    void startsInStoredLanguage();
    void buttonShortcutsLast();
    void qtTextsFollowTheLanguage();
    void qtTextsAndCalendarsFollowTheLanguage_data();
    void qtTextsAndCalendarsFollowTheLanguage();
    void everyWindowFollowsTheLanguage();

private:
    // Every shown text in the language of the given column, and none in the others.
    static void check_texts(Mainwindow& window, const QString& language);
};

void TestTranslations::initTestCase()
{
    // The folder path is joined as it is, so tqe_folder_path() has to end with a separator.
    const QString folder = tqe_folder_path() + QStringLiteral("translation/");
    QVERIFY2(QFileInfo(folder + "de.qm").isFile(), qPrintable(folder));
    QVERIFY(QFileInfo(folder + "en.qm").isFile());
    QVERIFY(QFileInfo(folder + "fr.qm").isFile());
    // The rows that pick Russian rely on this file being absent: with a ru.qm in place, the
    // English they expect would no longer be the right answer.
    QVERIFY(!QFileInfo(folder + "ru.qm").exists());
}

// A failed QVERIFY2 leaves this function only, not the test that called it. A caller with more
// steps to run has to ask QTest::currentTestFailed() afterwards and return by itself.
void TestTranslations::check_texts(Mainwindow& window, const QString& language)
{
    for (const Shown& entry : shown()) {
        const QStringList texts = entry.texts(window);
        // Any code but "de" and "en" selects the French text.
        const QString expected = language == "de" ? entry.de : language == "en" ? entry.en : entry.fr;
        QVERIFY2(texts.contains(expected), qPrintable(QStringLiteral("%1: \"%2\" not in [%3]")
                                                          .arg(QLatin1String(entry.where), expected,
                                                               texts.join(QStringLiteral(" | ")))));
        // For "de" the main menu has to hold "Sprache ändern", and neither "Changer de langue" nor
        // "Change language". Looking for the other two catches a window that adds the new text but
        // keeps the old one beside it.
        for (const QString& other : {entry.fr, entry.de, entry.en}) {
            if (other != expected)
                QVERIFY2(!texts.contains(other),
                         qPrintable(QStringLiteral("%1: \"%2\" still shown").arg(QLatin1String(entry.where), other)));
        }
    }
}

void TestTranslations::languageSwitch_data()
{
    // The names and types of the columns have to match the QFETCH lines of languageSwitch. The two
    // lists of a row go together by position, so they need the same length: shown_in holds the
    // language expected after each step.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown_in");
    // A step is what the user picks in the language menu (a code or a title).
    QTest::newRow("German") << QStringList{"DE"} << QStringList{"de"};
    // The menu may pass a title in place of a code, so this row also takes the way through
    // convertir_langue, and it checks that French comes back after another language.
    QTest::newRow("German by its title, then back to French")
        << QStringList{"Deutsch", "Français"} << QStringList{"de", "fr"};
    // No Russian file: English is loaded instead.
    QTest::newRow("Russian falls back to English") << QStringList{"RU"} << QStringList{"en"};
    // The texts go from German to English and back to German. The last step shows that the
    // fallback to English leaves nothing behind that would keep German from loading again.
    QTest::newRow("German, Russian, German") << QStringList{"DE", "RU", "DE"} << QStringList{"de", "en", "de"};
}

void TestTranslations::languageSwitch()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown_in);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // Written before the window is built, which reads its language and its catalog from here.
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    check_texts(window, QStringLiteral("fr"));
    // check_texts can only leave itself on a failure, so the test stops here; going on would bury
    // the first fault under others that follow from it.
    if (QTest::currentTestFailed())
        return;

    for (int i = 0; i < steps.size(); ++i) {
        window.langue_changer(steps.at(i));
        // The language picked is kept even when its texts are not there: after "RU" the window and
        // the stored setting both hold the code of Russian, while check_texts looks for English.
        QCOMPARE(window.langue, convertir_langue(steps.at(i)));
        QCOMPARE(apptest::AppEnv::stored("language").get<QString>(), window.langue);
        check_texts(window, shown_in.at(i));
        if (QTest::currentTestFailed())
            return;
    }
}

// The buttons are listed once and their shortcuts compared at three moments: after the start,
// after a change to German, and after the new catalog window has changed its mode.
void TestTranslations::buttonShortcutsLast()
{
    // A button given a new text after its shortcut loses the shortcut in Qt 5:
    // every shortcut stays through the start, a change of language and a
    // change of mode that renames its button.
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    // One button, found by its object name in a given window, and the shortcut it has to carry.
    // The window pointers are taken once after the start and used until the end, so the windows
    // have to remain the same objects through the change of language.
    struct Key {
        const char* where;
        QWidget* window;
        const char* button;
        QKeySequence key;
    };
    const QKeySequence save(QStringLiteral("Ctrl+S"));
    const QKeySequence escape(Qt::Key_Escape);
    const QList<Key> keys = {
        {"attribute picker", window.attributes_widget, "ok", save},
        {"attribute order", window.action_bar->order_widget, "order_save", save},
        {"search options", window.search_bar->search_filter_widget, "ok", save},
        {"search options", window.search_bar->search_filter_widget, "quit", escape},
        {"search and replace", window.search_bar->replace_widget, "quit", escape},
        {"new catalog", window.new_catalog_widget, "bt_creation", save},
        {"new catalog", window.new_catalog_widget, "bt_quitter", escape},
        {"project catalogs", window.catalog_updater_widget, "update_launch", save},
        {"project catalogs", window.catalog_updater_widget, "update_quit", escape},
        {"new link", window.action_bar->link_creation_widget, "ok", save},
        {"new link", window.action_bar->link_creation_widget, "quit", escape},
        {"validation log", window.report_error_widget, "quit", escape},
        {"formula favourites", window.formula_fav_widget, "bt_enregistrer", save},
        {"attribute models", window.models_widget, "bt_enregistrer", save},
        {"formula editor", window.formula_editor_widget, "ok", save},
    };
    const auto check = [&keys](const char* when) {
        for (const Key& key : keys) {
            QVERIFY2(key.window, key.where);
            // The window's own button, not one of its pop-ups'.
            const QAbstractButton* button = nullptr;
            // Names such as "ok" and "quit" occur in several windows, and findChildren() also goes
            // into the pop-ups a window holds. Comparing window() picks the button that sits
            // directly in the window meant.
            for (const auto* found : key.window->findChildren<QAbstractButton*>(QLatin1String(key.button))) {
                if (found->window() == key.window)
                    button = found;
            }
            QVERIFY2(button, key.where);
            // A lost shortcut is an empty QKeySequence, which equals none of the expected ones;
            // the message then shows it as an empty string after the moment, the window and the
            // button.
            QVERIFY2(button->shortcut() == key.key,
                     qPrintable(QStringLiteral("%1, %2, %3: \"%4\"")
                                    .arg(QLatin1String(when), QLatin1String(key.where), QLatin1String(key.button),
                                         button->shortcut().toString())));
        }
    };
    check("at start");
    // The change gives the buttons their German texts, the point at which a shortcut set earlier
    // could be lost.
    window.langue_changer(QStringLiteral("DE"));
    check("in German");
    // Puts the window in the mode that renames its creation button. The result is checked first,
    // since a refused change of mode would leave the old text in place and make the last check
    // prove nothing.
    QVERIFY(window.new_catalog_widget->personnalisation(false, true, false));
    check("new catalog window for a change of settings");
}

void TestTranslations::startsInStoredLanguage()
{
    // A stored language is loaded at start, before any window is built.
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // langue_changer is never called in this test, so the German texts can only come from this
    // setting.
    env.settings({{"language", "DE"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    check_texts(window, QStringLiteral("de"));
}

void TestTranslations::qtTextsFollowTheLanguage()
{
    // Qt's own dialogs speak the interface language where the system has
    // Qt's translation of it (Debian's qttranslations5-l10n), else English.
    const char* replace = "%1 already exists.\nDo you want to replace it?";
    // Looked up at each call, because translate() asks the translators installed at that moment.
    // Nothing fills in the %1, which is why it still stands in the expected texts.
    const auto shown = [replace]() { return QCoreApplication::translate("QFileDialog", replace); };
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    // Only the beginning is compared, so the wording of the question that follows does not matter.
    // The system has to have Qt's French and German translations for this test to pass.
    QVERIFY2(shown().startsWith(QStringLiteral("Le fichier %1 existe déjà")), qPrintable(shown()));
    window.langue_changer(QStringLiteral("DE"));
    QVERIFY2(shown().startsWith(QStringLiteral("Die Datei %1 existiert bereits.")), qPrintable(shown()));
    // Checks the condition for the last step: without a Qt file for Romanian, translate() has to
    // give back the English source. A German translator left installed would show here as German
    // text.
    QVERIFY(Mainwindow::qt_translation_file_path(QStringLiteral("RO")).isEmpty());
    window.langue_changer(QStringLiteral("RO"));
    QCOMPARE(shown(), QString::fromLatin1(replace));
}

// Qt's buttons and file dialogs, and the calendars' month names and date
// order, follow a change of language, in the calendars made before it too;
// the Qt texts the system's translation lacks come from the program's own.
void TestTranslations::qtTextsAndCalendarsFollowTheLanguage_data()
{
    // Each row gives the language picked and what is expected after it: Qt's Cancel button, the
    // file kind of Qt's file dialog, the name of December, and the calendar's date format. All the
    // rows expect MM/dd/yyyy, where French has dd/MM/yyyy at the start.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("file_kind");
    QTest::addColumn<QString>("december");
    QTest::addColumn<QString>("dates");
    QTest::newRow("German") << "DE" << "Abbrechen" << "%1-Datei" << "Dezember" << "MM/dd/yyyy";
    // Qt's month names come from its locale data and not from its translation files, so they are
    // there even where the Qt texts are missing, as in the Romanian row below. The comparison
    // minds the case: "december" is Slovak, "December" would be English.
    QTest::newRow("Slovak, Qt's gaps filled") << "SK" << "Zrušiť" << "Súbor %1" << "december" << "MM/dd/yyyy";
    // This program folder has no Romanian complement, and the system no Romanian Qt file.
    QTest::newRow("Romanian without any Qt translation") << "RO" << "Cancel" << "%1 File" << "decembrie"
                                                         << "MM/dd/yyyy";
}

void TestTranslations::qtTextsAndCalendarsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, file_kind);
    QFETCH(QString, december);
    QFETCH(QString, dates);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    // Made at start, in French, and kept for the run.
    WidgetCalendar* calendar = window.search_bar->replace_widget->calendar_widget;
    // Fixes the French starting point, so that the checks after the change show that this very
    // calendar has changed. Months count from 1, so 12 is December.
    QCOMPARE(calendar->calendar_widget->locale().standaloneMonthName(12), QStringLiteral("décembre"));
    QCOMPARE(calendar->date_format, QStringLiteral("dd/MM/yyyy"));

    window.langue_changer(language);
    // QApplication posts the change of language to its windows as an event, so it reaches them
    // only when events are processed.
    QCoreApplication::processEvents();
    // Made after the change and never shown: a button box fetches its standard texts when it
    // creates its buttons, so this shows the language in force now.
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "%1 File"), file_kind);
    // QLocale() is the default locale of the program. A widget that already exists keeps a locale
    // of its own, which a new default does not touch, so the calendar is checked separately on the
    // next line.
    QCOMPARE(QLocale().standaloneMonthName(12), december);
    QCOMPARE(calendar->calendar_widget->locale().standaloneMonthName(12), december);
    QCOMPARE(calendar->date_format, dates);
}

// French, then Slovak, then German, with every window and pop-up opened
// once before: after each change no window shows a text of the language
// before, whether it stayed open through the change or is opened again.
void TestTranslations::everyWindowFollowsTheLanguage()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // Done before the catalog is opened, so that the wall has each kind of row the table of
    // windows opens something from: formula, room, layer, surface style and date.
    QVERIFY(apptest::add_every_group(env.demo()));
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    // A family of formula favourites of the user's (a new one would take a
    // name in the language of the day, which is then the user's).
    settings_save(formula_fav_config_file,
                  nlohmann::ordered_json::parse(R"({"Murs": {"icon": "", "formulas": {"Surface": "@99@"}}})"));
    // Every text of the program marked with the language it was made in.
    testsupport::MarkingTranslator marks(QStringLiteral("fr"));
    // Answers the questions of the whole test, so that no message box waits for a user.
    testsupport::ScriptedMessages messages;
    Mainwindow window;
    QVERIFY(window.started());
    QVERIFY(select_wall(window));

    for (const LanguageWindow& entry : language_windows()) {
        if (entry.open)
            entry.open(window, messages);
        // Lets the opening finish before the window is asked for, since part of the work may be
        // queued as events.
        QCoreApplication::processEvents();
        QWidget* shown = entry.window(window);
        QVERIFY2(shown, entry.name);
        // A French mark must be found in each window at the start. Without this, an empty result
        // after a change could mean that the window is never read properly, and not that it was
        // translated.
        QVERIFY2(!texts_marked(shown, QStringLiteral("fr")).isEmpty(), entry.name);
    }
    // The windows the user cannot leave open to reach the main window's menu close.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Only visible windows are closed; topLevelWidgets() also lists the hidden ones. Those
        // left open are there to test a window that lives through the change.
        if (top->isVisible() && !stays_open(top, window))
            top->close();
    }
    QCoreApplication::processEvents();

    // The mark no window may show any more. In the first round it is "fr" while the new mark is
    // "sk"; in the second it is "sk" while the new one is "de".
    QString before = QStringLiteral("fr");
    for (const QString& language : {QStringLiteral("SK"), QStringLiteral("DE")}) {
        const QString mark = language.toLower();
        // Set before the change, so that the texts made during langue_changer already carry the
        // new mark.
        marks.set_mark(mark);
        // Unsaved changes raise a question during the change of language, so its answer has to be
        // waiting before the call.
        if (window.catalog->change_made())
            messages.answer(MessageButton::No);
        window.langue_changer(language);
        QCOMPARE(window.langue, language);
        // The application tells every window once the call is over; the
        // panel's rows before the reload go with the next turn of the loop.
        QCoreApplication::processEvents();
        // processEvents() can leave objects given to deleteLater() alive when no event loop is
        // running, as here, so their deletion is asked for by name. Otherwise old rows would still
        // be found with the previous mark.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The reload replaces the panel's rows, so the wall is selected again to have the blocks
        // the table looks for.
        QVERIFY(select_wall(window));
        // Faults are gathered and reported together at the end of the round, so that one run shows
        // every window with an old text and not just the first.
        QStringList faults;
        QList<QWidget*> checked;
        for (const LanguageWindow& entry : language_windows()) {
            QWidget* shown = entry.window(window);
            // Decided before anything is reopened: a window that stayed open has to have changed
            // its texts in place, while a closed one may also renew them when it opens.
            const bool stayed = shown && stays_open(shown, window);
            if (!stayed && entry.open) {
                entry.open(window, messages);
                QCoreApplication::processEvents();
                shown = entry.window(window);
            }
            // Skips a window that does not exist and one that is still hidden and has no opening
            // of its own. The help window, for example, is checked here only if it is on the
            // screen.
            if (!shown || (!stayed && !shown->isVisible()))
                continue;
            checked << shown;
            for (const QString& left : texts_marked(shown, before))
                faults << QStringLiteral("%1%2, %3").arg(QLatin1String(entry.name), stayed ? " (open)" : "", left);
            // The absence of old marks is not enough: a window that lost its texts, or took them
            // from outside the translation, would pass. It must show at least one text with the
            // new mark.
            if (texts_marked(shown, mark).isEmpty())
                faults << QStringLiteral("%1: no text in %2").arg(QLatin1String(entry.name), language);
            // Closed again so that it does not stand in the way of the entries after it. A window
            // that stayed open is kept open for the next language.
            if (!stayed)
                shown->close();
        }
        // Nor any other window or pop-up on the screen.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The windows of the table have been examined already, so this leaves those that came
            // up beside them. They are searched for the old mark only, as such a window need not
            // show a translated text.
            if (!top->isVisible() || checked.contains(top))
                continue;
            for (const QString& left : texts_marked(top, before))
                faults << QStringLiteral("%1 (%2), %3")
                              .arg(top->objectName(), QLatin1String(top->metaObject()->className()), left);
        }
        faults.removeDuplicates();
        // The final check gives only the number of faults, so each is written out here first, cut
        // to 300 characters.
        for (const QString& fault : qAsConst(faults))
            qInfo().noquote() << QStringLiteral("after %1: %2").arg(language, fault.left(300));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts left from before %2").arg(faults.size()).arg(language)));
        // The next round has to find nothing of the language just tested.
        before = mark;
    }
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
