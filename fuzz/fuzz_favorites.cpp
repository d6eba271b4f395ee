// The favourites converter on any bytes, read in recovery mode.
#include "conversion/convert_favorite.h"
#include "converter_fuzz_env.h"
#include "fuzz_support.h"

// Gives the converter its input as a file on disk. Start-up writes three seed documents made of
// attribute sets; each run then saves the raw bytes under one fixed name and converts that path,
// or ends at once when the save fails.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The spelled-out return type turns the joined pieces into a QByteArray here; with Qt's string
    // builder enabled, a deduced type could be an expression that still refers to temporaries.
    const auto entry = [](const QByteArray& number, const QByteArray& value) -> QByteArray {
        return "<A><IFNR>" + number + "</IFNR><VALUE>" + value + "</VALUE></A>";
    };
    // The second seed stops inside an IFNR element with its set still open, so mutation also
    // starts from a cut document.
    fuzzsupport::write_seeds({
        {"sets.wafanfx", "<F><HLV_ATTRIB_SET>" + entry("83", "W") + entry("207", "d") + entry("141", "2")
                             + entry("118", "2") + entry("111", "5") + entry("231", "S") + entry("215", "1")
                             + "</HLV_ATTRIB_SET><HLV_ATTRIB_SET>" + entry("83", " ") + entry("508", "X")
                             + "</HLV_ATTRIB_SET></F>"},
        {"cut.wafanfx", "<HLV_ATTRIB_SET>" + entry("83", "W") + "<A><IFNR>110"},
        {"dtd.wafanfx", fuzzsupport::with_dtd("<F><HLV_ATTRIB_SET>" + entry("83", "W") + "</HLV_ATTRIB_SET></F>", "F")},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzenv::scratch(QStringLiteral("favorites")) + QStringLiteral("Murs.wafanfx");
    if (fuzzenv::write(path, data, size))
        fuzzenv::run_converter<ConvertFavorite>(path);
    return 0;
}
