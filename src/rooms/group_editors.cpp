/*
 * Picks one of three editor blocks by the kind in the request, and puts the factory that does so
 * into the panel's loader. Each branch constructs the block, binds its rows, writes the titles and
 * loads, in that order.
 */
#include "rooms/group_editors.h"

#include "attributes/attributes_detail_loader.h"
#include "foundation/main_datas.h"
#include "group_editors/attribute_filling.h"
#include "group_editors/attribute_layer.h"
#include "rooms/attribute_room.h"

AttributeEditor* GroupEditors::make_group_editor(const GroupEditorRequest& request)
{
    if (request.kind == type_layer) {
        auto* block = new AttributeLayer(request.tectora, request.hub);
        block->bind_rows(request.element, request.rows);
        block->write_titles();
        block->chargement(request.row_index);
        return block;
    }
    if (request.kind == type_fill) {
        auto* block = new AttributeFilling(request.tectora, request.hub);
        block->bind_rows(request.element, request.rows);
        block->write_titles();
        block->chargement(request.row_index);
        return block;
    }
    if (request.kind == type_room) {
        auto* block = new AttributeRoom(request.tectora, request.hub);
        block->bind_rows(request.element, request.rows);
        block->write_titles();
        // The room block loads without a row index; the other two take request.row_index.
        block->chargement();
        return block;
    }
    return nullptr;
}

void install_group_editors(AttributesDetailLoader& loader)
{
    // A later call puts a fresh factory in place of this one.
    loader.group_editors = std::make_unique<GroupEditors>();
}
