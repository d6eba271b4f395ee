#pragma once
// The row of a formula attribute in the attributes panel: number, name and
// kind, the formula in a formula field that grows with its text up to seven
// lines, the character count, and the editor, favourites, check and colour
// buttons. The formula is checked at every change (the verdict goes at once
// into the cell's check text user_formule_ok) and committed with its undo
// record when the field is left or the formula editor hands a text back.
// During the formula-error search the keystroke that makes the formula
// correct commits it and lets the controller move on to the next error.
//
// User attributes (numbers 2000 to 11999) are shown read-only: Tectora alone edits them.
#include "attributes/attribute_editor.h"
#include "attributes/attributes_hub.h"

#include <QPointer>

class BoutonVerif;
class LongValueField;
class CatalogDatas;
class Formula;
class MyContextMenu;
class QLabel;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class TectoraDatas;
class TextFormule;

class AttributeFormula : public AttributeEditor {
    Q_OBJECT
public:
    // attribute_obj may be null (empty labels, kind "Texte"); editor: the
    // shared formula editor, null to leave the editor button off.
    AttributeFormula(TectoraDatas* tectora, CatalogDatas* catalog, AttributesPanelHub* hub, Formula* editor,
                     QStandardItem* qs_value, const AttributeDatas* attribute_obj, QWidget* parent = nullptr);
    ~AttributeFormula() override;

    // Once after construction: whether the formula-error search runs.
    void chargement(bool search_error);
    // Commits the field's text into the cell, with its undo record.
    void mise_a_jour();
    void text_changed();
    void adjust_height();
    void adjust_width();
    // Opens the shared formula editor on this row's field.
    bool ouvrir_createur_formule() override;
    void fermeture_formule();
    void retour_widget_formule(QPlainTextEdit* field, const QString& formula, int position);
    void set_buttons_enable(bool enable);

    // The favourites menu: built apart from being shown (the caller deletes
    // it); a user attribute's row offers only the storing.
    MyContextMenu* formule_menu_creation();
    // A click on the favourites button: closes the shared editor first, then
    // the manager at once with exactly Ctrl or Shift held, else the menu.
    void formule_menu();
    // Replaces the row's formula by a favourite and commits it (one undo record when it changes).
    void formule_ajouter(const QString& formula);
    void afficher_widget_favoris();
    // Stores the row's formula in the family and offers to open the manager on it.
    void formule_ajouter_favoris(const QString& family);
    // Adds the formula to the family in the file; the new title, or empty.
    QString save_config_add_item(const QString& family, const QString& formula);
    // "<n> caractère(s)".
    static QString count_nb_chars(const QString& text);

    QList<QWidget*> watched_widgets() const override;
    int row_height() const override { return m_row_height; }

    TextFormule* value_attrib = nullptr;
    QPushButton* formula_editor_bt = nullptr;
    QPushButton* formula_favorite_bt = nullptr;
    BoutonVerif* formula_verification_bt = nullptr;
    QPushButton* formula_color_bt = nullptr;
    QLabel* nb_char = nullptr;
    QLabel* type_attrib = nullptr;

    QString editor_kind;
    bool user_attribute = false;
    int max_row = 7;
    bool search_error_active = false;
    bool widget_formule_visible = false;

Q_SIGNALS:
    // During the formula-error search: the formula became correct; the cell
    // still holds the old text.
    void formula_corrected(QStandardItem* value, const QString& number, const QString& formula);
    // After that formula was committed.
    void formula_changed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void set_field_look(bool valid);
    void show_count();
    // Checks a formula and marks its cell with what is wrong, empty when nothing; the mark.
    QString formula_check(const QString& text);
    // The commit of a formula edited whole: the formula stored.
    std::optional<QString> whole_commit(const QString& text);
    // The panel's list item showing this row; null once the row left the panel.
    QListWidgetItem* panel_row() const;

    TectoraDatas* m_tectora = nullptr;
    AttributesPanelHub* m_hub = nullptr;
    QPointer<Formula> m_editor;
    AttributeCellRef m_value;
    bool m_adjusting = false;
    LongValueField* m_long = nullptr;
    int m_row_height = 114;
};
