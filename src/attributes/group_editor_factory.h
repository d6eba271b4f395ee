#pragma once
// The editors of the attribute groups (layer, filling, room) live in a
// library built after the attributes panel. The panel reaches them through
// this interface: the program installs one factory on the panel's loader,
// and a group the factory makes nothing for shows its stored values
// read-only.
#include <QMap>
#include <QString>

class AttributeEditor;
class AttributesPanelHub;
class QStandardItem;
class TectoraDatas;

// What a group editor is made from.
struct GroupEditorRequest {
    QString kind;                      // type_layer, type_fill or type_room
    QStandardItem* element = nullptr;  // the material or component holding the group
    QMap<QString, int> rows;           // member number -> the member's row under the element
    int row_index = 0;                 // the panel's rows, the group's own included
    TectoraDatas* tectora = nullptr;
    AttributesPanelHub* hub = nullptr;
};

class GroupEditorFactory {
public:
    virtual ~GroupEditorFactory() = default;
    // The group's editor, bound to the member rows and loaded (it has written
    // nothing); null when the factory has no editor for that kind.
    virtual AttributeEditor* make_group_editor(const GroupEditorRequest& request) = 0;
};
