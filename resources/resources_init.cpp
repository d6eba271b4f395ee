/*
 * Pulls in the images, which the linker could otherwise drop.
 */
#include "resources/resources_init.h"

#include <QtGlobal>

void quillon_resources_init()
{
    Q_INIT_RESOURCE(images);
}
