// The display file on any bytes, read with a small catalog that has folders,
// materials, components and links for its entries to match.
#include "catalog/catalog_load.h"
#include "core_fuzz_env.h"


namespace {

const char catalog[] = R"(<?xml version='1.0' encoding='UTF-8'?>
<TectoraCatalog Region="FR" version="1.0">
  <Node name="Murs">
    <Group name="M1"><GroupDef><Attribute id="83" value="M1"/><Attribute id="207" value="Mur"/></GroupDef>
      <Position name="C1"><PositionDef><Attribute id="83" value="C1"/></PositionDef></Position>
      <Link name="M2"/>
    </Group>
    <Node name="Sous"><Group name="M2"><GroupDef><Attribute id="83" value="M2"/></GroupDef>
      <Position name="C1"><PositionDef><Attribute id="83" value="C1"/></PositionDef></Position></Group></Node>
  </Node>
  <Node name="Murs"/>
</TectoraCatalog>
)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TectoraDatas* tectora = fuzzenv::host();
    const QString folder = fuzzenv::scratch(QStringLiteral("display"));
    const QString path = folder + QStringLiteral("Cat.xml");
    QDir().mkpath(folder + QStringLiteral("TQE_settings"));
    if (!fuzzenv::write(path, reinterpret_cast<const uint8_t*>(catalog), sizeof(catalog) - 1)
        || !fuzzenv::write(folder + QStringLiteral("TQE_settings/Cat_display.xml"), data, size))
        return 0;
    material_list.clear();
    material_upper_list.clear();
    link_list.clear();
    material_with_link_list.clear();
    // The model goes with its loader.
    CatalogLoad loader(tectora, path, QStringLiteral("Cat"));
    loader.use_shared_name_lists();
    loader.run();
    return 0;
}
