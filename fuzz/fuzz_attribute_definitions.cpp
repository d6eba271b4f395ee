// A host attribute definition file on any bytes: read into the host data,
// then a row made for each definition with its default and with values of no
// list, as the catalog reader makes them, and the number editor of each
// number kind laid out with its bounds.
#include "attributes/attribute_lineedit.h"
#include "core_fuzz_env.h"

#include <QStandardItem>
#include <QStandardItemModel>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TectoraDatas* tectora = fuzzenv::host();
    const QString folder = fuzzenv::scratch(QStringLiteral("definitions"));
    const QString path = folder + QStringLiteral("AttributeDefinitionCollection_fr.xml");
    if (!fuzzenv::write(path, data, size))
        return 0;
    // Only what the file defines.
    tectora->attributes_dict.clear();
    tectora->attribute_name_list.clear();
    tectora->conversions_dict.clear();
    tectora->attribute_model->removeRows(0, tectora->attribute_model->rowCount());
    tectora->tectora_attribute_xml_to_model(path);
    Creation& factory = install_creation(*tectora);
    int rows = 0;
    for (auto it = tectora->attributes_dict.cbegin(); it != tectora->attributes_dict.cend() && rows < 64; ++it, ++rows) {
        qDeleteAll(factory.attribute_line(it->value, it.key()));
        qDeleteAll(factory.attribute_line(QStringLiteral("9223372036854775807"), it.key()));
        qDeleteAll(factory.attribute_line(QStringLiteral("valeur"), it.key()));
        if (it->option == code_attr_int || it->option == code_attr_dbl) {
            QStandardItem value(QStringLiteral("12"));
            AttributeLineedit editor(tectora->version_tectora_current, &value, &it.value(), true);
            editor.lineedit_loading();
        }
    }
    return 0;
}
