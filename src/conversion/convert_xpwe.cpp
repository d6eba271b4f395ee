#include "conversion/convert_xpwe.h"

#include "conversion/level_builder.h"
#include "conversion/outside_xml.h"
#include "foundation/tools_xml.h"

#include <QStandardItemModel>

#include <exception>

ConvertXpwe::ConvertXpwe(TectoraDatas* tectora_datas, const QString& path, const QString& title, bool conversion_flag,
                         QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

QString ConvertXpwe::convert_data(const xmlNode* entry, const char* child, const QString& code)
{
    const xmlNodePtr node = xml_child(entry, child);
    if (!node) {
        QString line = QStringLiteral("convert_data -- no %1 element").arg(QString::fromLatin1(child));
        if (!code.isEmpty())
            line += QStringLiteral(" for the code ") + code;
        errors_list.append(line);
        return QString();
    }
    return xml_text(node).trimmed();
}

void ConvertXpwe::run()
{
    start_loading();
    run_ok = false;
    const XmlDocument document = xml_load_root(file_path);
    if (!document.root()) {
        errors_list.append(QStringLiteral("run -- the document has no root element: ") + document.error_text());
        end_loading();
        return;
    }
    try {
        LevelBuilder builder(creation, tectora, cat_model->invisibleRootItem(), xpwe_level_bounds, &errors_list);
        const QVector<xmlNodePtr> entries = xml_named_descendants(document.root(), "EPItem");
        for (int i = 0; i < entries.size() && keep_going(i, entries.size()); ++i) {
            const xmlNode* entry = entries.at(i);
            const QString code = convert_data(entry, "Tariffa", QString());
            if (code.isEmpty()) {
                errors_list.append(QStringLiteral("run -- code_val is empty"));
                continue;
            }
            const QString short_description = convert_data(entry, "DesRidotta", code);
            const int length = code_length(code);
            QString long_description;
            QString unit;
            QString price;
            if (length >= 5) {
                long_description = convert_data(entry, "DesEstesa", code);
                unit = convert_data(entry, "UnMisura", code);
            }
            if (length >= 8)
                price = convert_data(entry, "Prezzo1", code);
            builder.creation_add_item(code, short_description, long_description, unit, price);
        }
        run_ok = true;
    } catch (const std::exception& error) {
        errors_list.append(QStringLiteral("run -- ") + QString::fromLocal8Bit(error.what()));
    }
    end_loading();
}
