#pragma once
// Lets a test start from a catalog without changes to save, as a save leaves it.
#include "catalog/widgets/catalog_manage.h"

struct CatalogChangeTestAccess {
    static void clear(CatalogDatas& catalog) { catalog.change_clear(); }
    static void clear(CatalogDatas* catalog) { catalog->change_clear(); }
};
