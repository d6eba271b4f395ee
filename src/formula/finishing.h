#pragma once
// The finishing builder "Second-Œuvre": composes one call of a host
// finishing function, such as "Obj_Floor(@229@ ;1 ;3)", from a finishing
// type, an attribute among the formula favourites and the layers to
// evaluate, and hands it to the formula editor.
//
// The formula editor makes the one builder for the whole run and uses it so:
//   auto* finishing = new Finishing(tectora, editor);
//   connect(finishing, &Finishing::finishing_formula_add, editor, &Formula::formula_add_text);
//   connect_finishing_picker(finishing, main_window->attributes_widget);
//   ...
//   move_window_tool(editor, finishing);   // on the finishing button
//   finishing->show_finish();
// The main window, which makes the editor, connects its langue_change to
// the builder's langue_change_action.
#include "formula/finishing_rules.h"
#include "foundation/widgets/form_access.h"
#include "foundation/widgets/tools_look.h"

#include <QObject>
#include <QString>
#include <QWidget>

class NumericSortProxyModel;
class QAbstractButton;
class QStandardItemModel;
class TectoraDatas;
class Ui_Finishing;

class Finishing : public QWidget {
    Q_OBJECT
public:
    // Reads its settings at once: type, remembered attribute, layers. The
    // window is a top-level window of parent.
    explicit Finishing(TectoraDatas* tectora, QWidget* parent = nullptr);
    ~Finishing() override;

    // Rebuilds the attribute list on the remembered attribute, fits the
    // window to its contents and shows it.
    void show_finish();

    // The checked states of the twelve layer buttons, and setting them
    // (signals blocked, no rule run).
    FinishingLayers layer_states() const;
    void set_layer_states(const FinishingLayers& layers);
    // The number of the attribute list's current entry; empty when none.
    QString attribute_current_number() const;

    TectoraDatas* tectora = nullptr;
    // The attribute to select at the next opening, kept from the last closing.
    QString attribute_number;
    QStandardItemModel* finishing_model = nullptr;     // [name, number] per attribute
    NumericSortProxyModel* finishing_filter = nullptr;  // the attribute list's model, by name

public Q_SLOTS:
    // The attribute chosen in the picker: the list is rebuilt with it current.
    void finishing_attribute_added(const QString& number);
    // Retranslates the labels, the type names and the title.
    void langue_change_action();
    // The layer buttons are enabled unless the type's call names no layers.
    void finishing_type_changed();
    // The formula favourites with a named definition, sorted by name; the
    // entry of number (if any) becomes current, else none is.
    void finishing_load_model(const QString& number);
    // "Ajouter": hands the call text over and closes; nothing without a type
    // or an attribute.
    void finishing_save();
    void finishing_help_show();
    // "attribute_add": asks for the attribute picker.
    void finishing_attribute_show();

Q_SIGNALS:
    // The call text to insert at the cursor of the formula field.
    void finishing_formula_add(const QString& text);
    // The attribute picker is wanted in mode (always "Finishing"), beside
    // this window; its choice comes back through finishing_attribute_added.
    void attribute_pick_requested(const QString& mode);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // After a layer button toggled itself (1..10, layer_button_upper, layer_button_all).
    void layer_clicked(int button);
    QAbstractButton* layer_button(int button) const;
    void finishing_types_fill();

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Finishing* ui = nullptr;
    template <class> friend struct FormAccess;
};

// Wires the attribute picker to a builder: the builder's request opens the
// picker beside it in mode "Finishing", and the picker's finishing_signal
// rebuilds the builder's list on the chosen number. Picker: a window with
// attribute_show(mode, opener) and a signal finishing_signal(QString).
template <class Picker>
void connect_finishing_picker(Finishing* finishing, Picker* picker)
{
    QObject::connect(finishing, &Finishing::attribute_pick_requested, picker,
                     [finishing, picker](const QString& mode) {
                         move_window_tool(finishing, picker);
                         picker->attribute_show(mode, finishing);
                     });
    QObject::connect(picker, &Picker::finishing_signal, finishing, &Finishing::finishing_attribute_added);
}
