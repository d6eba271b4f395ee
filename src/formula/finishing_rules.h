#pragma once
// The rules of the finishing builder apart from its window: the finishing
// types, the states of the layer buttons after a click or a stored
// selection, and the call text, such as "Obj_Floor(@229@ ;1 ;3)".
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

#include <nlohmann/json.hpp>

// Finishing types, the entries of the type list in this order.
inline constexpr int finishing_floor = 0;
inline constexpr int finishing_baseboard = 1;
inline constexpr int finishing_vsurface = 2;
inline constexpr int finishing_ceiling = 3;
inline constexpr int finishing_material = 4;
inline constexpr int finishing_type_count = 5;
// The types whose call names no layers.
inline const QList<int> no_layer_list = {finishing_baseboard, finishing_material};

// The label (French source text, context "Finishing") and the icon of a
// type; empty texts outside 0..4.
const char* finishing_type_label(int type);
QString finishing_type_icon(int type);
// "Obj_Floor(" ... "Obj_Material("; empty outside 0..4.
QString finishing_function_word(int type);

// The checked states of the layer buttons "1" to "10", "Supérieure" and "Toutes".
struct FinishingLayers {
    std::array<bool, 10> numbers{};  // numbers[i]: layer i + 1
    bool upper = true;               // the uppermost layer, checked when the form is built
    bool all = false;

    bool operator==(const FinishingLayers& other) const
    {
        return numbers == other.numbers && upper == other.upper && all == other.all;
    }
    bool operator!=(const FinishingLayers& other) const { return !(*this == other); }
};

// Buttons as the stored selection names them: "0" the uppermost layer,
// "-1" every layer, "1" to "10" a layer.
inline constexpr int layer_button_upper = 0;
inline constexpr int layer_button_all = -1;

// The rule run after a number button toggled itself: the uppermost layer is
// cleared, "Toutes" is checked exactly when the ten numbers are.
FinishingLayers layer_number_rule(FinishingLayers layers);
// After "Supérieure" toggled itself: "Toutes" and the ten numbers are
// cleared, "Supérieure" keeps the state the click gave it.
FinishingLayers layer_upper_rule(FinishingLayers layers);
// After "Toutes" toggled itself: checked, it checks the ten numbers and
// clears "Supérieure"; cleared, it changes nothing else.
FinishingLayers layer_all_rule(FinishingLayers layers);
// A click on a button (1..10, layer_button_upper or layer_button_all): the
// button toggles, then its rule runs. Another button changes nothing.
FinishingLayers finishing_layer_click(FinishingLayers layers, int button);

// The buttons after a stored selection, applied to the states of a new form.
// Not a list counts as ["0"]. Entries are read in order: "0" or an entry that
// is not a text ends the reading with "Supérieure" alone, "-1" ends it with
// "Toutes" and the ten layers; "1" to "10" check that layer; others are
// ignored. At the end of the list the number rule runs once.
FinishingLayers finishing_layers_from_stored(const nlohmann::ordered_json& stored);
// ["-1"] with "Toutes", else ["0"] with "Supérieure", else the checked
// numbers in ascending order (possibly none).
nlohmann::ordered_json finishing_layers_to_stored(const FinishingLayers& layers);

// The call text of a type over an attribute number: the function word,
// "@number@", then ";1)" for types without layers, else " ;0)" with
// "Supérieure", else " ;n" for each checked layer and ")". Empty when the
// type is outside 0..4 or the number is empty.
QString finishing_call_text(int type, const QString& number, const FinishingLayers& layers);
