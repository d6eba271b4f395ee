// The Lomat converter on a folder of .KAT files from any bytes: the input is
// the entry file, then files each introduced by a line "\x01<name>"; names
// are cut to letters, digits, "_" and "-".
#include "conversion/convert_lomat.h"
#include "converter_fuzz_env.h"
#include "fuzz_support.h"

#include <QStandardItemModel>

#include <cstdint>

namespace {

QString safe_name(const QByteArray& raw)
{
    QString name;
    for (const char c : raw) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
            name.append(QLatin1Char(c));
    }
    return name.left(40);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::quiet_logs();
    const QByteArray header = "Lomat\r\nversion 3\r\n----\r\n";
    fuzzsupport::write_seeds(
        {{"catalogue.bin", header + "01  Gros oeuvre\r\n02 Second\toeuvre\r\n"
                               "\x01" "01\n" + header + "011 Ma\xe7onnerie\r\n012 Loop back\r\n01 Self\r\n"
                               "\x01" "011\n" + header + "M001 m2 Mur en blocs\r\nM002 u Linteau\r\nM003 m2\r\n"
                               "M001 m3 Again\r\n"
                               "\x01" "012\n" + header + "M001 u Repeated code\r\n"
                               "\x01" "02\n" + header + "01 Back to the first\r\n"}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TectoraDatas* tectora = fuzzenv::host();
    const QString folder = fuzzenv::scratch(QStringLiteral("lomat"));
    const QList<QByteArray> parts = fuzzsupport::bytes_of(data, size).split('\x01');
    for (int i = 0; i < parts.size(); ++i) {
        QByteArray content = parts.at(i);
        QString name = QStringLiteral("chapters");
        if (i > 0) {
            const int end = content.indexOf('\n');
            name = safe_name(content.left(end < 0 ? content.size() : end));
            content = end < 0 ? QByteArray() : content.mid(end + 1);
        }
        if (name.isEmpty())
            continue;
        fuzzenv::write(folder + name + QStringLiteral(".KAT"), reinterpret_cast<const uint8_t*>(content.constData()),
                       size_t(content.size()));
    }
    // Each run may add the units it meets to the host list: brought back after.
    const fuzzenv::UnitsKept kept(tectora);
    material_list.clear();
    material_upper_list.clear();
    link_list.clear();
    material_with_link_list.clear();
    ConvertLomat converter(tectora, folder + QStringLiteral("chapters.KAT"), QStringLiteral("Fuzz"), true);
    converter.use_shared_name_lists();
    converter.run();
    return 0;
}
