/*
 * Runs the editor window: it loads a copy of the caller's field, refreshes the check, the
 * rendering and the count whenever the text changes, and sends the result back by a signal.
 * show_formula comes first, since it sets the caller's field, the number and the original text
 * that saving and comparing rely on. Tool windows, the attribute picker and the function and
 * operator menus insert through formula_add_text, while a favourite replaces the whole text.
 * Closing emits close_event before the text is sent, so the guarded pointer to the caller's field
 * is tested again after a close.
 */
#include "formula/formula.h"

#include "attribute_sets/attributes_widget.h"
#include "catalog/widgets/catalog_manage.h"
#include "formula/bouton_verif.h"
#include "formula/finishing.h"
#include "formula/formula_editor_rules.h"
#include "formula/formula_favorite.h"
#include "formula/formula_favorite_menu.h"
#include "formula/formula_form.h"
#include "formula/formula_function_table.h"
#include "formula/formula_tool.h"
#include "formula/text_formule.h"
#include "formula/widget_autocompletion.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_help.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

using json = nlohmann::ordered_json;

namespace {

void log_formula(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("formula"), QStringLiteral("Formula"), where, text});
}

// Gives the free functions' style of call, FormulaTr::tr, a fixed "Formula" translation context.
struct FormulaTr {
    Q_DECLARE_TR_FUNCTIONS(Formula)
};

// Border and padding add up to the same in both styles, so the text does not shift when the check
// changes: left 1 + 5 against 2 + 4, top 1 + 1 against 2 + 0, right 0 + 5 against 2 + 3 pixels.
const QString field_valid_style = QStringLiteral(
    "QPlainTextEdit{border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; padding-left: 5px; padding-right: 5px; padding-top: 1px;"
    " padding-bottom: 1px; background-color: white;}");
const QString field_invalid_style = QStringLiteral(
    "QPlainTextEdit{border: 2px solid orange; border-top-left-radius: 5px; border-bottom-left-radius: 5px;"
    " padding-left: 4px; padding-right: 3px; padding-top: 0px; padding-bottom: 0px; background-color: white;}");

}  // namespace

Formula::Formula(TectoraDatas* tectora_datas, CatalogDatas* catalog_datas, AttributesWidget* attribute_picker)
    : QWidget(nullptr), tectora(tectora_datas), catalog(catalog_datas), picker(attribute_picker), ui(new Ui_Formula)
{
    ui->setupUi(this);
    setStyleSheet(QStringLiteral("QWidget#Formula{background-color: white;}"));
    setAttribute(Qt::WA_StyledBackground, true);

    const json settings = settings_read(formula_setting_file);
    ismaximized_on = settings.value("ismaximized_on", false);
    const int width = settings.value("width", 800);
    const int height = settings.value("height", 600);
    // Width and height fall back separately: a stored 0 by 700 opens at 800 by 700.
    resize(width > 0 ? width : 800, height > 0 ? height : 600);

    widget_function = new FormulaTool(tectora, tool_mode_function, this);
    widget_objet = new FormulaTool(tectora, tool_mode_object, this);
    widget_metier = new FormulaTool(tectora, tool_mode_trade, this);
    widget_second_oeuvre = new Finishing(tectora, this);
    for (FormulaTool* tool : {widget_function, widget_objet, widget_metier})
        connect(tool, &FormulaTool::add_formula, this, &Formula::formula_add_text);
    connect(widget_second_oeuvre, &Finishing::finishing_formula_add, this, &Formula::formula_add_text);

    // On only for a caller that asks for it (a formula row of the panel).
    ui->bt_favoris->setEnabled(false);
    connect(ui->bt_favoris, &QPushButton::clicked, this, &Formula::formule_menu);
    connect(ui->bt_favoris, &QWidget::customContextMenuRequested, this, &Formula::formule_menu);

    if (picker) {
        // Passing this as the context object ends the connection when the editor is destroyed, so
        // the lambda cannot run on a dead window.
        connect(picker, &AttributesWidget::formula_creator_signal, this, [this](const QString& reference) {
            // Only the showing this window asked for.
            if (picker->opener == this)
                formula_add_text(reference);
        });
        connect_finishing_picker(widget_second_oeuvre, picker);
    } else {
        ui->attribute_add->setEnabled(false);
    }

    ui->valeur_attr->chargement(tectora);
    connect(ui->valeur_attr, &QPlainTextEdit::textChanged, this, &Formula::changement);

    if (catalog) {
        connect(ui->bt_formule_couleur, &QPushButton::clicked, catalog, &CatalogDatas::change_highlighter);
        connect_formula_field(ui->valeur_attr, catalog);
        connect(catalog, &CatalogDatas::formula_size_change_signal, this, &Formula::translate_formula_change_size);
    } else {
        ui->bt_formule_couleur->setEnabled(false);
    }

    connect(ui->attribute_add, &QPushButton::clicked, this, &Formula::attribute_show_clicked);
    connect(ui->function, &QPushButton::clicked, this, &Formula::function_menu_show);
    connect(ui->operator_bt, &QPushButton::clicked, this, &Formula::operator_menu_show);
    connect(ui->finishing, &QPushButton::clicked, this, &Formula::finish_show_clicked);
    connect(ui->object, &QPushButton::clicked, this, &Formula::object_show_clicked);
    connect(ui->trade, &QPushButton::clicked, this, &Formula::trade_show_clicked);
    connect(ui->help, &QPushButton::clicked, this, &Formula::bt_aide);
    connect(ui->help, &QWidget::customContextMenuRequested, this, &Formula::bt_aide);
    connect(ui->ok, &QPushButton::clicked, this, &Formula::formula_save);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);

    QFont rendering = ui->formule_convertie->font();
    rendering.setPointSize(10);
    ui->formule_convertie->setFont(rendering);
    // Also runs changement, so the look, the rendering and the count are set before the first
    // opening.
    retranslate();
    hide();
}

Formula::~Formula()
{
    delete ui;
}

// The tooltip and the count are set by code, not by the form, so they are written after
// retranslateUi has put the form's own texts back.
void Formula::retranslate()
{
    ui->retranslateUi(this);
    ui->bt_favoris->setToolTip(FormulaTr::tr("Ouvrir les favoris"));
    changement();
}

void Formula::show_formula(QObject* widget, QObject* parent_object, const QString& caller_number, bool favourites)
{
    auto* field = qobject_cast<QPlainTextEdit*>(widget);
    auto* parent_actuel = qobject_cast<QWidget*>(parent_object);
    if (!field || !parent_actuel) {
        log_formula(QStringLiteral("show_formula"), QStringLiteral("param is wrong"));
        return;
    }
    // library_close is optional, and calling an empty std::function throws, hence the test.
    if (library_close)
        library_close();

    // Assigned only once both casts have succeeded, so a refused call leaves the previous field,
    // number and original text in place.
    value_widget = field;
    // The modality of a shown window changes only at its next showing.
    if (!isVisible())
        setWindowModality(caller_number.isEmpty() ? Qt::ApplicationModal : Qt::WindowModal);
    number = caller_number;
    formule_originale = field->toPlainText();
    const int position = field->textCursor().position();
    ui->valeur_attr->setPlainText(formule_originale);
    changement();
    ui->valeur_attr->setFocus();
    QTextCursor cursor = ui->valeur_attr->textCursor();
    // Loading the text resets the cursor, so the caller's position is carried over by hand. The
    // bound keeps it inside the copy: position 12 in a text of 10 characters becomes 10.
    cursor.setPosition(qBound(0, position, int(ui->valeur_attr->toPlainText().size())));
    ui->valeur_attr->setTextCursor(cursor);
    ui->bt_favoris->setEnabled(favourites);

    // Placed before it is shown, so the window does not appear in one spot and then jump to
    // another.
    move_window_tool(parent_actuel, this);
    if (ismaximized_on)
        showMaximized();
    else
        showNormal();
    if (!isActiveWindow()) {
        raise();
        activateWindow();
    }
}

void Formula::formula_save()
{
    // Checked before close(), so that when the field is already gone the window stays open and the
    // user can still copy the text.
    if (!value_widget) {
        caller_gone_message();
        return;
    }
    // Cursor and text are read before close(), because slots connected to close_event run inside
    // that call and may change the editor.
    const int position = ui->valeur_attr->textCursor().position();
    const QString text = ui->valeur_attr->toPlainText();
    close();
    // Closing told the callers; a caller may have rebuilt its rows meanwhile.
    if (!value_widget) {
        log_formula(QStringLiteral("formula_save"), QStringLiteral("error : the caller's field went away on closing"));
        return;
    }
    Q_EMIT modif_formule(value_widget, text, position);
}

// The text is compared with formule_originale, the text at opening or at the last successful pass
// through here. With "Non" neither of the two changes, so a later call asks again.
bool Formula::formula_save_ask(bool close_action)
{
    const QString text = ui->valeur_attr->toPlainText();
    if (text == formule_originale) {
        if (close_action)
            close();
        return true;
    }
    raise();
    MessageOptions options;
    options.icone_question = true;
    options.type_bouton = MessageButton::Ok | MessageButton::No;
    options.defaut_bouton = MessageButton::Ok;
    options.bt_ok = FormulaTr::tr("Oui");
    options.bt_no = FormulaTr::tr("Non");
    if (afficher_message(application_title, FormulaTr::tr("Voulez-vous enregistrer les modifications?"), options)
        != MessageButton::Ok)
        return false;
    // The message box runs its own event loop, so the caller's row can vanish while the question
    // is open; the pointer is therefore tested after the answer.
    if (!value_widget) {
        caller_gone_message();
        return false;
    }
    const int position = ui->valeur_attr->textCursor().position();
    if (close_action)
        close();
    if (value_widget)
        Q_EMIT modif_formule(value_widget, text, position);
    // The accepted text becomes the new reference, so calling again without further typing returns
    // true and asks nothing.
    formule_originale = text;
    return true;
}

// formula_save_ask returns false for two reasons, and value_widget tells them apart. With the
// field still there the user answered "Non" and the original text is put back; with the field gone
// the text stays, since this editor holds the only copy of it.
QString Formula::formula_selection_changed()
{
    if (!isVisible())
        return QString();
    // One question, for the item being edited: after "Non" the edit is
    // dropped here, so following the new selection asks nothing more.
    if (!formula_save_ask(false) && value_widget)
        ui->valeur_attr->setPlainText(formule_originale);
    return number;
}

// Does not close the window: both callers test for the missing field before they close, which
// keeps the promise made in the message.
void Formula::caller_gone_message()
{
    log_formula(QStringLiteral("formula_save"), QStringLiteral("error : the caller's field no longer exists, nothing sent"));
    MessageOptions options;
    options.icone_avertissement = true;
    afficher_message(application_title,
                     FormulaTr::tr("La ligne de cette formule n'existe plus : la formule n'a pas été enregistrée.")
                         + QStringLiteral("\n")
                         + FormulaTr::tr("L'éditeur reste ouvert avec votre texte."),
                     options);
}

// textCursor() returns a copy, so setTextCursor is needed to bring the visible cursor behind the
// inserted text. The insertion itself fires textChanged, which runs changement; callers need no
// refresh of their own.
void Formula::formula_add_text(const QString& text)
{
    QTextCursor cursor = ui->valeur_attr->textCursor();
    cursor.insertText(text);
    ui->valeur_attr->setTextCursor(cursor);
    ui->valeur_attr->setFocus();
}

// The order matters: verification runs first, because the style is then chosen from the isvalid
// flag of the check button. Without tectora no check runs, the flag keeps its value and the
// rendering is emptied.
void Formula::changement()
{
    TextFormule* field = ui->valeur_attr;
    const QString text = field->toPlainText();
    if (tectora)
        ui->bt_verif->verification(text, *tectora);
    field->setStyleSheet(ui->bt_verif->isvalid ? field_valid_style : field_invalid_style);
    ui->formule_convertie->setHtml(tectora ? tectora->traduction_formule_tectora(text, false) : QString());
    translate_formula_change_size(field->currentsize);
    ui->nb_char->setText(formula_count_text(int(text.size()), "Formula"));
}

// Reached from changement and from the catalog's size signal, so the rendering follows the size of
// the formula fields. The bound keeps the size between formula_min_size and formula_max_size, and
// the document's default font is set too because the HTML is laid out with it.
void Formula::translate_formula_change_size(int size)
{
    QFont rendering = ui->formule_convertie->font();
    rendering.setPointSize(qBound(formula_min_size, size, formula_max_size));
    ui->formule_convertie->setFont(rendering);
    ui->formule_convertie->document()->setDefaultFont(rendering);
}

void Formula::attribute_show_clicked()
{
    if (!picker)
        return;
    // Passes this window as the opener; the handler connected in the constructor inserts a
    // reference only when picker->opener is this editor.
    picker->attribute_show(QStringLiteral("Formula"), this);
}

MyContextMenu* Formula::function_menu_creation()
{
    auto* menu = new MyContextMenu();
    menu->add_title(FormulaTr::tr("Fonctions"));
    menu->add_action(get_icon(function_icon), FormulaTr::tr("Ouvrir l'aide"), [this] {
        move_window_tool(this, widget_function);
        widget_function->tool_show();
    });
    menu->addSeparator();
    const QList<QStringList> table = widget_function->tool_get_function_list();
    // The submenus are made first, in the order of the category list, and looked up by name
    // afterwards. The map only serves the lookup; its sorting does not affect the menu.
    QMap<QString, MyContextMenu*> submenus;
    for (const QString& category : formula_function_categories(table)) {
        auto* submenu = new MyContextMenu(category, get_icon(help_icon), true, QString(), QString(), menu);
        menu->addMenu(submenu);
        submenus.insert(category, submenu);
    }
    for (const QStringList& row : table) {
        // The columns are read with at(), which requires a valid index, so a row without exactly
        // four cells is skipped.
        if (row.size() != 4)
            continue;
        MyContextMenu* submenu = submenus.value(row.at(col_function_category));
        // value() returns null for a category that has no submenu, and such a row is left out.
        if (!submenu)
            continue;
        const QString word = row.at(col_function_word);
        // The word is captured by copy, because the action fires long after the loop variable is
        // gone.
        submenu->add_action(QIcon(), word, [this, word] { formula_add_text(word); },
                            row.at(col_function_description) + QLatin1Char('\n') + row.at(col_function_example));
    }
    return menu;
}

MyContextMenu* Formula::operator_menu_creation()
{
    auto* menu = new MyContextMenu();
    menu->add_title(FormulaTr::tr("Opérateur"));
    for (const QString& title : formula_operator_titles()) {
        // The title is what the menu shows, and the text derived from it is what gets inserted;
        // the lambda keeps its own copy of the latter.
        const QString inserted = formula_operator_text(title);
        menu->add_action(get_icon(help_icon), title, [this, inserted] { formula_add_text(inserted); });
    }
    return menu;
}

MyContextMenu* Formula::help_menu_creation()
{
    auto* menu = new MyContextMenu();
    menu->add_title(FormulaTr::tr("Aide"));
    for (const FormulaHelpArticle& article : formula_help_articles) {
        const QString fragment = QString::fromUtf8(article.fragment);
        menu->add_action(get_icon(help_icon), FormulaTr::tr(article.title), [this, fragment] { help_open(fragment); });
    }
    return menu;
}

// A setting that is not a text falls back to the default address. Without tectora the version is
// empty and the language code is derived from an empty text, so a link can still be built.
QUrl Formula::help_link(const QString& fragment) const
{
    const json site = settings_get(formula_setting_file, formula_manual_key);
    const QString address =
        site.is_string() ? QString::fromStdString(site.get<std::string>()) : formula_manual_default_address;
    const QString version = tectora ? tectora->version_tectora_current : QString();
    const QString language = get_code_langue(tectora ? tectora->langue : QString());
    return formula_help_url(address, version, language, fragment);
}

void Formula::help_open(const QString& fragment)
{
    const QUrl url = help_link(fragment);
    if (!url.isValid()) {
        log_formula(QStringLiteral("help_open"),
                    QStringLiteral("error : the manual address is no web address with a host, nothing opened"));
        return;
    }
    Notice problem;
    // Two failures are told apart: an invalid address was only logged above, while a link that
    // could not be opened is shown to the user through the notice.
    if (!help_open_link(url.toString(), &problem))
        show_notice(problem);
}

namespace {

// exec blocks until the menu closes, and the chosen action runs meanwhile. deleteLater postpones
// the deletion until control is back in the event loop, so the menu is not destroyed under a
// handler that is still finishing.
void pop_menu(MyContextMenu* menu, QWidget* button)
{
    menu->exec(find_global_point(button));
    menu->deleteLater();
}

}  // namespace

void Formula::function_menu_show()
{
    pop_menu(function_menu_creation(), ui->function);
}

void Formula::operator_menu_show()
{
    pop_menu(operator_menu_creation(), ui->operator_bt);
}

void Formula::bt_aide()
{
    pop_menu(help_menu_creation(), ui->help);
}

// The callbacks capture this, so the menu must not outlive the editor. open_manager stays empty
// when no manager is set.
MyContextMenu* Formula::formule_menu_creation()
{
    formula_favorite_menu::MenuActions actions;
    if (favorites)
        actions.open_manager = [this]() { afficher_widget_favoris(); };
    actions.save_in = [this](const QString& family) { formule_ajouter_favoris(family); };
    actions.insert = [this](const QString& formula) { formule_ajouter(formula); };
    return formula_favorite_menu::creation(tectora, favorites, actions, true);
}

void Formula::formule_menu()
{
    // A disabled button emits no click, but this method is public and also bound to the context
    // menu request, so the state is tested here as well.
    if (!ui->bt_favoris->isEnabled())
        return;
    if (formula_favorite_menu::opens_manager_directly()) {
        afficher_widget_favoris();
        return;
    }
    MyContextMenu* menu = formule_menu_creation();
    formula_favorite_menu::run(menu, find_global_point(ui->bt_favoris));
    menu->deleteLater();
}

// formule_originale is left alone, so a favourite that differs from it counts as an unsaved change
// and brings up the question later. setPlainText also resets the field's undo history.
void Formula::formule_ajouter(const QString& formula)
{
    ui->valeur_attr->setPlainText(formula);
    ui->valeur_attr->setFocus();
}

void Formula::afficher_widget_favoris()
{
    if (!favorites)
        return;
    // Without a main window the editor itself serves as the reference for placing the manager.
    QWidget* place = main_window ? main_window : this;
    if (ui->valeur_attr->toPlainText() == formule_originale) {
        close();
        favorites->formula_fav_personnaliser(place);
        return;
    }
    MessageOptions options;
    options.icone_sauvegarde = true;
    options.type_bouton = MessageButton::Ok | MessageButton::No | MessageButton::Cancel;
    options.defaut_bouton = MessageButton::Ok;
    options.bt_ok = FormulaTr::tr("Oui");
    options.bt_no = FormulaTr::tr("Non");
    const MessageButton answer =
        afficher_message(windowTitle(), FormulaTr::tr("Voulez-vous enregistrer les modifications?"), options);
    // The two answers differ in order: "Oui" opens the manager and then saves, which closes the
    // editor, whereas "Non" closes first. "Annuler" matches neither branch and leaves the editor
    // open with its text.
    if (answer == MessageButton::Ok) {
        favorites->formula_fav_personnaliser(place);
        formula_save();
    } else if (answer == MessageButton::No) {
        close();
        favorites->formula_fav_personnaliser(place);
    }
}

void Formula::formule_ajouter_favoris(const QString& family)
{
    const QString title = save_config_add_item(family, ui->valeur_attr->toPlainText());
    // An empty title means nothing was added, so there is no entry to offer. Otherwise family and
    // title let the manager open on the new one.
    if (title.isEmpty())
        return;
    if (formula_favorite_menu::added_ask_open() && favorites)
        favorites->formula_fav_personnaliser(main_window ? main_window : this, family, title);
}

QString Formula::save_config_add_item(const QString& family, const QString& formula)
{
    return formula_favorite_menu::save_config_add_item(family, formula);
}

// The builder is placed beside the editor at each opening, then rebuilds its list. Its result
// comes back through finishing_formula_add, connected in the constructor to formula_add_text.
void Formula::finish_show_clicked()
{
    move_window_tool(this, widget_second_oeuvre);
    widget_second_oeuvre->show_finish();
}

void Formula::object_show_clicked()
{
    move_window_tool(this, widget_objet);
    widget_objet->tool_show();
}

void Formula::trade_show_clicked()
{
    move_window_tool(this, widget_metier);
    widget_metier->tool_show();
}

// The file is read again, changed and written back whole, so settings that this window does not
// touch are kept. A failed write is logged and does not stop the closing.
void Formula::settings_store()
{
    json settings = settings_read(formula_setting_file);
    window_size_store(settings, this, isMaximized());
    if (!settings_save(formula_setting_file, settings))
        log_formula(QStringLiteral("closeEvent"), QStringLiteral("error : formula_setting not written"));
}

// Qt hides the window only after this handler returns, so slots of close_event still find it
// visible. The size is stored first, and the completion list, which may be null, is hidden so that
// it does not outlast the editor on screen.
void Formula::closeEvent(QCloseEvent* event)
{
    settings_store();
    if (ui->valeur_attr->autocompletion)
        ui->valeur_attr->autocompletion->hide();
    Q_EMIT close_event();
    QWidget::closeEvent(event);
}

void Formula::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Keeps ismaximized_on in step with the window's state; show_formula reads it to choose
    // between a maximised and a normal showing.
    window_state_follow(this, event, ismaximized_on);
}

void Formula::keyPressEvent(QKeyEvent* event)
{
    // Escape closes without asking and sends nothing, as the quit button does. The unsent text
    // stays in the hidden field until the next show_formula replaces it.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
