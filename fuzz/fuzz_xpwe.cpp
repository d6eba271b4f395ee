// The XPWE converter on any bytes.
#include "conversion/convert_xpwe.h"
#include "converter_fuzz_env.h"
#include "fuzz_support.h"

// Seeds the corpus with one small list, plain and behind a DTD. The codes nest by prefix (A, A01,
// A01.01, A01.01.001); the upper ones have an empty unit, and B01.01 follows B with no B01
// between.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const auto item = [](const QByteArray& code, const QByteArray& unit) -> QByteArray {
        return "<EPItem><Tariffa>" + code + "</Tariffa><DesRidotta>d</DesRidotta><DesEstesa>e</DesEstesa><UnMisura>"
               + unit + "</UnMisura><Prezzo1>1.5</Prezzo1></EPItem>";
    };
    const QByteArray list = "<PweDocumento><PweElencoPrezzi>" + item("A", "") + item("A01", "") + item("A01.01", "m2")
                            + item("A01.01.001", "m3") + item("B", "") + item("B01.01", "m")
                            + "</PweElencoPrezzi></PweDocumento>";
    fuzzsupport::write_seeds({
        {"list.xpwe", list},
        {"dtd.xpwe", fuzzsupport::with_dtd(list, "PweDocumento")},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzenv::scratch(QStringLiteral("xpwe")) + QStringLiteral("listino.xpwe");
    // The converter is given a path, so the bytes go through a file first; when the write reports
    // failure, nothing is converted.
    if (fuzzenv::write(path, data, size))
        fuzzenv::run_converter<ConvertXpwe>(path);
    return 0;
}
