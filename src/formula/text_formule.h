#pragma once
// The formula text field: every formula of the program is typed in it. While
// the user types it keeps the function words in their canonical case, shows
// the formula's meaning in its tooltip, opens the completion popup, colours
// the bracket pairs and marks the partner of a selected bracket; leaving it
// writes references by name as references by number and sends editingFinished.
//
// Use in a form:
//   auto* field = new TextFormule(parent);
//   field->chargement(tectora);               // once; nothing runs before it
//   connect_formula_field(field, catalog);    // shared size and colour switch
//   connect(field, &TextFormule::editingFinished, ...);   // commit the text
//   connect(field, &QPlainTextEdit::textChanged, ...);    // check with BoutonVerif
// Owners hide field->autocompletion when their window closes or changes item.
#include <QObject>
#include <QPlainTextEdit>

#include "formula/formula_rules.h"

class ParenthesesHighlighter;
class TectoraDatas;
class WidgetAutocompletion;

class TextFormule : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextFormule(QWidget* parent = nullptr);

    // Keeps the host-data object, makes the completion popup, connects the
    // text and selection handling and applies the stored size. Once per field.
    void chargement(TectoraDatas* tectora);

    TectoraDatas* tectora = nullptr;
    WidgetAutocompletion* autocompletion = nullptr;  // made by chargement, owned by the field
    ParenthesesHighlighter* highlighter = nullptr;   // present only while bracket colouring is on
    int currentsize = formula_min_size;

public Q_SLOTS:
    // Applies a point size (clamped to 10..25) and, when bracket colouring is
    // on, a highlighter at that size; without colouring the field holds none.
    void setsize(int size);
    // Follows the bracket colouring switch of the host-data object.
    void change_highlighter_action();
    // One step up or down, or back to 10 points; each emits size_change and stores the size.
    void zoom_in();
    void zoom_out();
    void reset_font_size();
    // The function words in their canonical case, unless a quoted text is open.
    void formula_format_check();
    // References by attribute name written with the attribute's number.
    void formula_convert_name_to_number();
    // Replaces the whole text (its undo history starts afresh), the cursor
    // staying at the same position, or at the end of a shorter text.
    void formula_change_text(const QString& text);

Q_SIGNALS:
    // The new point size after a zoom step or a reset.
    void size_change(int size);
    // The field lost the keyboard focus while its completion popup was closed.
    void editingFinished();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void changement();
    void selection_change();
    // Stores the size, tells the owners, after a step or a reset.
    void size_step(int size);
    // Builds or removes the highlighter by the colouring switch.
    void highlighter_follow();
};

// Connects a field to the relay that shares the formula fields' size and
// colouring (the catalog controller): a zoom step in any field resizes every
// connected one, and the colour buttons' switch reaches them all.
template <class Relay>
void connect_formula_field(TextFormule* field, Relay* relay)
{
    QObject::connect(field, &TextFormule::size_change, relay, &Relay::formula_size_change_signal);
    QObject::connect(relay, &Relay::formula_size_change_signal, field, &TextFormule::setsize);
    QObject::connect(relay, &Relay::formula_color_change_signal, field, &TextFormule::change_highlighter_action);
}
