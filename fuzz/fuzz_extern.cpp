// The external-library XML converter on any bytes, current and old form.
#include "conversion/convert_extern.h"
#include "converter_fuzz_env.h"
#include "fuzz_support.h"

// Seeds the converter with a current-form library, an old-form one with accented element names in
// UTF-8, and the current one again with a DTD. Each input is then written as bible.xml and passed
// to the shared converter run.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QByteArray current =
        "<Synermi><Folder name=\"F\" description=\"D\"><Material name=\"M\" unit=\"m2\"><Attribute id=\"110\" "
        "value=\"9\"/><Attribute id=\"118\" value=\"4\"/><Attribute id=\"232\" value=\"1\"/><Attribute id=\"267\" "
        "value=\"MT_Wand(1)\"/><Component name=\"C\" unit=\"u\"><Attribute id=\"349\" value=\"2\"/></Component>"
        "</Material></Folder><Material name=\"X\"/></Synermi>";
    fuzzsupport::write_seeds({
        {"current.xml", current},
        {"old.xml", "<GIMI><Dossier name=\"D - d\"><Composant name=\"A\"><description>x</description>"
                    "<Unit\xc3\xa9>m</Unit\xc3\xa9></Composant></Dossier><Composant name=\"B\"><Unit\xc3\xa9>m2"
                    "</Unit\xc3\xa9></Composant></GIMI>"},
        {"dtd.xml", fuzzsupport::with_dtd(current, "Synermi")},
    });
    return 0;
}

// A failed write skips the run. Otherwise run_converter traps if ConvertExtern ends without a
// model, and trims the units it added once the loader is destroyed, so inputs do not build on each
// other's units.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzenv::scratch(QStringLiteral("extern")) + QStringLiteral("bible.xml");
    if (fuzzenv::write(path, data, size))
        fuzzenv::run_converter<ConvertExtern>(path);
    return 0;
}
