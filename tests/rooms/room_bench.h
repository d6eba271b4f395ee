#pragma once
// One material with the room group in the attributes panel: the host's room
// code lists of the interface language, the six definitions, and helpers to
// store, read and compare the six members.
#include "group_editors/group_bench.h"
#include "support/form_access.h"

#include "rooms/attribute_room.h"
#include "rooms/attribute_room_form.h"
#include "rooms/widget_room.h"
#include "rooms/widget_room_form.h"

namespace roomstest {

// The members in group order.
inline const QStringList room_members{"231", "235", "232", "266", "233", "264"};

// Fills the host's room code lists of its language, as a load does.
inline void fill_room_lists(TectoraDatas& tectora, const QString& version)
{
    tectora.version_tectora_current = version;
    tectora.tectora_231_loading();
    tectora.tectora_232_loading();
    tectora.tectora_233_loading();
    tectora.tectora_235_loading();
}

struct RoomBench : groupstest::GroupBench {
    explicit RoomBench(const QString& version = QStringLiteral("2025"))
    {
        fill_room_lists(tectora, version);
        define("231", "Pourtour", code_attr_combo_str_edit);
        define("235", "Utilisation", code_attr_combo_str_edit);
        define("232", "Type de surface", code_attr_combo_str_edit);
        define("266", "Facteur DIN277", code_attr_dbl);
        define("233", "Surface de base", code_attr_combo_int);
        define("264", "Facteur surface habitable", code_attr_dbl);
    }

    // The six members from "231value|index ; 235 ... ; 266value ; ..." (a
    // member without "|" has index "-1").
    void add_room(const QString& stored)
    {
        const QStringList values = stored.split(" ; ");
        for (int i = 0; i < room_members.size(); ++i) {
            const QString value = values.value(i);
            add(room_members.at(i), value.section('|', 0, 0),
                value.contains('|') ? value.section('|', 1) : QStringLiteral("-1"));
        }
    }
    // The six members as add_room takes them.
    QString room_stored() const
    {
        QStringList parts;
        for (const QString& number : room_members) {
            const QString value = cell(number, 0)->text();
            const QString index = cell(number, 1)->text();
            parts.append(number == "266" || number == "264" ? value : value + '|' + index);
        }
        return parts.join(" ; ");
    }

    AttributeRoom* room() const { return row<AttributeRoom>("231"); }
};

// What the block shows, in the form of room_stored (factors without index).
inline QString room_shown(const AttributeRoom* block)
{
    const Ui_AttributeRoom& ui = *ui_of(block);
    return QStringList{groupstest::shown(ui.valeur_231, ui.numero_231), groupstest::shown(ui.valeur_235, ui.numero_235),
                       groupstest::shown(ui.valeur_232, ui.numero_232), ui.valeur_266->text(),
                       groupstest::shown(ui.valeur_233, ui.numero_233), ui.valeur_264->text()}
        .join(" ; ");
}

// Types into a field of the room dialog and leaves it, as a user would.
inline void dialog_type(WidgetRoom* dialog, QWidget* field, const QString& text)
{
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(dialog);
    field->setFocus();
    QVERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(dialog);
    ui_of(dialog)->bt_enregistrer->setFocus();
    QCoreApplication::processEvents();
}

}  // namespace roomstest
