/*
 * Builds the text of one finishing call and converts layer button states to and from their stored
 * JSON list. The functions keep no state between calls: each takes its input as arguments and
 * returns a new value. A click flips one button and then runs that button's rule; reading a stored
 * list ends in one of the same three rules, so both routes settle the buttons by the same logic.
 */
#include "formula/finishing_rules.h"

#include "foundation/tools_settings.h"

#include <QCoreApplication>

using json = nlohmann::ordered_json;

namespace {

struct FinishingType {
    const char* label;
    const char* icon;
    const char* word;
};

// Indexed by the type number, so the rows must stay in the order of the finishing_* constants.
// Each word already carries its opening parenthesis; finishing_call_text adds the closing one.
const FinishingType finishing_types[finishing_type_count] = {
    {QT_TRANSLATE_NOOP("Finishing", "Sol"), ":/Images/room_floor.png", "Obj_Floor("},
    {QT_TRANSLATE_NOOP("Finishing", "Plinthe"), ":/Images/room_baseboard.png", "Obj_Baseboard("},
    {QT_TRANSLATE_NOOP("Finishing", "Paroi verticale (mur)"), ":/Images/room_wall.png", "Obj_VSurface("},
    {QT_TRANSLATE_NOOP("Finishing", "Plafond"), ":/Images/room_ceilling.png", "Obj_Ceiling("},
    {QT_TRANSLATE_NOOP("Finishing", "Matériaux supplémentaires"), ":/Images/room_other.png", "Obj_Material("},
};

bool valid_type(int type)
{
    return type >= 0 && type < finishing_type_count;
}

}  // namespace

const char* finishing_type_label(int type)
{
    return valid_type(type) ? finishing_types[type].label : "";
}

QString finishing_type_icon(int type)
{
    return valid_type(type) ? QString::fromLatin1(finishing_types[type].icon) : QString();
}

QString finishing_function_word(int type)
{
    return valid_type(type) ? QString::fromLatin1(finishing_types[type].word) : QString();
}

FinishingLayers layer_number_rule(FinishingLayers layers)
{
    layers.upper = false;
    layers.all = true;
    for (bool checked : layers.numbers)
        layers.all = layers.all && checked;
    return layers;
}

FinishingLayers layer_upper_rule(FinishingLayers layers)
{
    layers.all = false;
    layers.numbers.fill(false);
    return layers;
}

FinishingLayers layer_all_rule(FinishingLayers layers)
{
    // Clearing "Toutes" keeps the ten layers: the user unticks them one by one.
    if (layers.all) {
        layers.numbers.fill(true);
        layers.upper = false;
    }
    return layers;
}

FinishingLayers finishing_layer_click(FinishingLayers layers, int button)
{
    if (button >= 1 && button <= 10) {
        // Button 3 flips numbers[2]; the rule then recomputes "Toutes" from the new states.
        layers.numbers[button - 1] = !layers.numbers[button - 1];
        return layer_number_rule(layers);
    }
    if (button == layer_button_upper) {
        layers.upper = !layers.upper;
        return layer_upper_rule(layers);
    }
    if (button == layer_button_all) {
        layers.all = !layers.all;
        return layer_all_rule(layers);
    }
    return layers;
}

FinishingLayers finishing_layers_from_stored(const json& stored)
{
    const json list = stored.is_array() ? stored : json::array({"0"});
    // A new value starts with upper set, which the number rule at the end clears: ["1", "3"] gives
    // layers 1 and 3, and an empty list gives no button at all.
    FinishingLayers layers;
    for (const json& entry : list) {
        // The type test comes first, so the conversion to QString runs only on a text. Layers
        // gathered before a "0" are lost: ["3", "0"] gives upper alone.
        if (!entry.is_string() || entry.get<QString>() == QLatin1String("0")) {
            layers.upper = true;
            return layer_upper_rule(layers);
        }
        const QString text = entry.get<QString>();
        if (text == QLatin1String("-1")) {
            layers.all = true;
            return layer_all_rule(layers);
        }
        for (int n = 1; n <= 10; ++n) {
            if (text == QString::number(n))
                layers.numbers[n - 1] = true;
        }
    }
    return layer_number_rule(layers);
}

json finishing_layers_to_stored(const FinishingLayers& layers)
{
    // Tested first, because the ten numbers are set along with all and would otherwise be written
    // one by one.
    if (layers.all)
        return json::array({"-1"});
    if (layers.upper)
        return json::array({"0"});
    json numbers = json::array();
    for (int n = 1; n <= 10; ++n) {
        if (layers.numbers[n - 1])
            numbers.push_back(QString::number(n).toStdString());
    }
    return numbers;
}

// Type 0 with "229" and layers 1 and 3 gives "Obj_Floor(@229@ ;1 ;3)"; type 1 gives
// "Obj_Baseboard(@229@;1)" whatever the layers. With no layer checked, type 0 gives
// "Obj_Floor(@229@)".
QString finishing_call_text(int type, const QString& number, const FinishingLayers& layers)
{
    const QString word = finishing_function_word(type);
    if (word.isEmpty() || number.isEmpty())
        return QString();
    QString text = word + QLatin1Char('@') + number + QLatin1Char('@');
    // As the calls of existing catalogs are written: no blank before ";1" here,
    // one before each layer's semicolon.
    if (no_layer_list.contains(type))
        return text + QStringLiteral(";1)");
    if (layers.upper)
        return text + QStringLiteral(" ;0)");
    for (int n = 1; n <= 10; ++n) {
        if (layers.numbers[n - 1])
            text += QStringLiteral(" ;") + QString::number(n);
    }
    return text + QLatin1Char(')');
}
