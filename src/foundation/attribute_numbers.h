#pragma once
// The host attribute numbers the program treats in a particular way, by
// name. Rows and files hold numbers as texts, so the names are texts too.
#include <QString>

namespace attribute_number {

// The element's own code: its name, the text of its cell.
inline const QString code = QStringLiteral("83");
// The dynamic material of a component.
inline const QString dynamic_material = QStringLiteral("96");
// The filling group: kind of filling, then its choice, colour and image.
inline const QString filling_kind = QStringLiteral("118");
inline const QString filling_choice = QStringLiteral("111");
inline const QString filling_colour = QStringLiteral("252");
inline const QString filling_image = QStringLiteral("336");
// The tick row a filling of an unknown kind gets at the end of its group.
inline const QString filling_other_tick = QStringLiteral("600");
// The unit.
inline const QString unit = QStringLiteral("202");
// The price text and the long description of converted items.
inline const QString price = QStringLiteral("203");
inline const QString description = QStringLiteral("207");
inline const QString long_description = QStringLiteral("208");
// The trade.
inline const QString trade = QStringLiteral("209");
// The quantity formula.
inline const QString quantity_formula = QStringLiteral("267");
// The texture (an image path).
inline const QString texture = QStringLiteral("335");
// The layer group: layer, what is taken from the layer, pen, line type, colour.
inline const QString layer = QStringLiteral("141");
inline const QString layer_takes = QStringLiteral("349");
inline const QString pen = QStringLiteral("346");
inline const QString line_type = QStringLiteral("345");
inline const QString colour = QStringLiteral("347");
// The room group.
inline const QString room_enclosure = QStringLiteral("231");
inline const QString surface_type = QStringLiteral("232");
inline const QString living_area_type = QStringLiteral("233");
inline const QString use_category = QStringLiteral("235");
inline const QString living_area_factor = QStringLiteral("264");
inline const QString din_factor = QStringLiteral("266");
// The IFC type.
inline const QString ifc_type = QStringLiteral("684");

}  // namespace attribute_number
