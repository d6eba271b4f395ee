#pragma once
// The formula editor "Créer votre formule", the program's one formula editor
// window. It edits a copy of a caller's formula field in a larger field with
// the live check, the readable rendering and its tools (attribute picker,
// functions, operators, finishing builder, object and trade pick lists, help
// menu), and hands the text back by modif_formule; it never writes into the
// catalog. The main window makes one for the whole run.
//
// The caller's field is held through a guarded pointer: a row destroyed while
// the editor stays open (panel rebuilt by a selection change, a reload, an
// undo) is never touched; Valider then says that the row no longer exists.
#include "foundation/widgets/form_access.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class AttributesWidget;
class CatalogDatas;
class Finishing;
class FormulaFavorite;
class FormulaTool;
class MyContextMenu;
class TectoraDatas;
class Ui_Formula;

class Formula : public QWidget {
    Q_OBJECT
    // Read by move_window_tool: a maximised window goes to the screen's top left.
    Q_PROPERTY(bool ismaximized_on MEMBER ismaximized_on)
public:
    // A hidden window without parent. Reads its size from formula_setting,
    // makes its finishing builder and pick lists, borrows the picker (may be
    // null: the attribute button is then off) and shares the formula fields'
    // size and colour switch through the catalog controller (may be null).
    Formula(TectoraDatas* tectora, CatalogDatas* catalog, AttributesWidget* picker);
    ~Formula() override;

    // Opens the editor on a caller's field: value_widget must be a
    // QPlainTextEdit and parent_actuel a widget, else a log line and nothing.
    // number: the attribute number of a panel row (window-modal), "-1" for the
    // quantity-rule editor, empty for a favourites tab (application-modal).
    void show_formula(QObject* value_widget, QObject* parent_actuel, const QString& number = QString(),
                      bool bt_favoris = false);
    // Valider: closes the window, then sends the text to the caller's field.
    void formula_save();
    // Settles unsaved changes: an unchanged text only closes (with
    // close_action); a changed one asks "Oui"/"Non". False when the editor
    // keeps unsaved changes (answered "Non", or the caller's field is gone).
    bool formula_save_ask(bool close_action = false);
    // Empty when hidden; otherwise offers to save (without closing), drops
    // an edit the user chose not to save, and returns the number the editor
    // was opened with.
    QString formula_selection_changed();
    // Inserts a text at the cursor (replacing a selection) and gives the field the focus.
    void formula_add_text(const QString& text);

    // The caller's field; null before the first opening and once it is destroyed.
    QPlainTextEdit* caller_field() const { return value_widget; }
    // The number given by the caller.
    QString caller_number() const { return number; }

    // The menus, built apart from being shown (the caller deletes them).
    MyContextMenu* function_menu_creation();
    MyContextMenu* operator_menu_creation();
    MyContextMenu* help_menu_creation();
    // The address of a help article ("#<fragment>" of the manual page); invalid
    // when the manual site's setting is no http or https address with a host.
    QUrl help_link(const QString& fragment) const;
    // Opens a help article in the browser; a refused address is logged.
    void help_open(const QString& fragment);

    // The favourites menu of the field (its button is on only when the
    // caller asked for it): built apart from being shown (the caller deletes it).
    MyContextMenu* formule_menu_creation();
    // A click on the favourites button: the manager at once with exactly Ctrl
    // or Shift held, else the menu.
    void formule_menu();
    // Replaces the field's text by a favourite; nothing reaches the caller before Valider.
    void formule_ajouter(const QString& formula);
    // Settles the unsaved text (Oui, Non, Annuler), closes and opens the manager.
    void afficher_widget_favoris();
    // Stores the field's current text in the family and offers to open the manager on it.
    void formule_ajouter_favoris(const QString& family);
    // Adds the formula to the family in the file; the new title, or empty.
    QString save_config_add_item(const QString& family, const QString& formula);

    // Closes the external library window when it is shown (set by the main window).
    std::function<void()> library_close;
    // The favourites manager and the window it is placed against (set by the
    // main window; without a manager its menu entry is off).
    FormulaFavorite* favorites = nullptr;
    QWidget* main_window = nullptr;

    TectoraDatas* tectora = nullptr;
    CatalogDatas* catalog = nullptr;
    AttributesWidget* picker = nullptr;
    FormulaTool* widget_function = nullptr;
    FormulaTool* widget_objet = nullptr;
    FormulaTool* widget_metier = nullptr;
    Finishing* widget_second_oeuvre = nullptr;
    bool ismaximized_on = false;

public Q_SLOTS:
    // The form's texts again, after a language switch.
    void retranslate();
    // The live check, the look, the readable rendering and the count.
    void changement();
    void translate_formula_change_size(int size);
    void attribute_show_clicked();
    void function_menu_show();
    void operator_menu_show();
    void finish_show_clicked();
    void object_show_clicked();
    void trade_show_clicked();
    void bt_aide();

Q_SIGNALS:
    // The text to put back into that field and where to put the cursor.
    void modif_formule(QPlainTextEdit* field, const QString& text, int position);
    // The window closed, after its size was stored.
    void close_event();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tells the user that the caller's field is gone and nothing was sent.
    void caller_gone_message();
    void settings_store();

    QPointer<QPlainTextEdit> value_widget;
    QString number;
    QString formule_originale;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Formula* ui = nullptr;
    template <class> friend struct FormAccess;
};
