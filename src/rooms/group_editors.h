#pragma once
// The factory of the group blocks of the attributes panel: the layer block
// for the layer group, the filling block for the filling group and the room
// block (made in the rooms library) for the room group.
#include "attributes/group_editor_factory.h"

class AttributesDetailLoader;

class GroupEditors : public GroupEditorFactory {
public:
    // The block bound to the element's member rows, with its titles, loaded;
    // null for another kind.
    AttributeEditor* make_group_editor(const GroupEditorRequest& request) override;
};

// Gives the panel's loader the group blocks (the main window does at start).
void install_group_editors(AttributesDetailLoader& loader);
