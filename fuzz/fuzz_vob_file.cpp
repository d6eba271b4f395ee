// Feeds arbitrary bytes to the VOB rule file reader, then writes what it read
// and reads that again: the reader must neither crash nor hang, and every rule
// it hands over must survive a write.
#include "vob/vob_rule_file.h"
#include "vob/vob_value_lists.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const VobReadResult read = vob_read_bytes(bytes, QStringLiteral("fuzz"));

    static VobValueLists lists;
    VobWriteContext context;
    context.language = QStringLiteral("fra");
    const VobWriteResult written = vob_write_bytes(read.rules, lists, context);
    if (written.ok) {
        // What was written reads back as as many rules.
        const VobReadResult again = vob_read_bytes(written.bytes, QStringLiteral("fuzz (written)"));
        if (again.rules.size() != read.rules.size())
            std::abort();
    }
    return 0;
}
