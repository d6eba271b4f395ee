// The delimited-text converter on any bytes taken as a .csv file (the
// question of materials or components answered by its default).
#include "conversion/convert_csv.h"
#include "core_fuzz_env.h"
#include "fuzz_support.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::quiet_logs();
    fuzzsupport::write_seeds({
        {"semicolon.csv", "83;207;Unit\xC3\xA9;19999;0;;141\r\nM1;Mur;m2;x\r\nM2\r\n;;\r\n"},
        {"tab.csv", "\t83\t207\t202\t202\n\tM1\t\tm2\n\t\n"},
        {"pipe.csv", "\xEF\xBB\xBF 207 | 083 | 83 \n a | b \n"},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TectoraDatas* tectora = fuzzenv::host();
    const QString path = fuzzenv::scratch(QStringLiteral("csv")) + QStringLiteral("Liste.csv");
    if (!fuzzenv::write(path, data, size))
        return 0;
    ConvertCSV converter(tectora, path, QStringLiteral("Fuzz"));
    converter.run();
    return 0;
}
