#pragma once

// Registers the compiled-in images (":/Images/...") of the static library.
void quillon_resources_init();
