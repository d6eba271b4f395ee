#include "conversion/rekon_records.h"

#include "conversion/dbase_table.h"
#include "foundation/tools_format.h"
#include "platform/paths.h"

#include <QFileInfo>

QString rekon_price_table_path(const QString& record_table_path)
{
    const QFileInfo info(record_table_path);
    const QString own = info.completeBaseName().toLower();
    if (!own.contains(QLatin1String("vw")))
        return QString();
    const QString name = QString(own).replace(QLatin1String("vw"), QLatin1String("pr"));
    return platform::resolve_case_insensitive(info.path() + QLatin1Char('/') + name + QStringLiteral(".dbf"));
}

QHash<QString, QString> rekon_read_prices(const QString& record_table_path, ErrorLines* errors)
{
    QHash<QString, QString> prices;
    const QString path = rekon_price_table_path(record_table_path);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return prices;
    const auto fail = [&](const QString& text) { errors->append(QStringLiteral("get_all_prices -- ") + text); };

    DbaseTable table;
    if (!table.open(path, DbaseDecoding::Lenient)) {
        fail(table.error_text());
        return prices;
    }
    if (!table.shortfall_text().isEmpty())
        fail(table.shortfall_text());
    const QStringList missing = table.missing_fields({QStringLiteral("PRIDPOS"), QStringLiteral("PREPB")});
    if (!missing.isEmpty()) {
        fail(path + QStringLiteral(": missing field ") + missing.join(QStringLiteral(", ")));
        return prices;
    }
    for (int i = 0; i < table.record_count(); ++i) {
        if (table.is_deleted(i))
            continue;
        DbaseRecord record;
        if (!table.read_record(i, &record)) {
            fail(table.error_text());
            return prices;
        }
        const QVariant price = rekon_value(record.value(QStringLiteral("PREPB")));
        if (price.userType() != QMetaType::Double || price.toDouble() == 0)
            continue;
        const QVariant id = rekon_value(record.value(QStringLiteral("PRIDPOS")));
        if (!rekon_is_text(id))
            continue;
        const QString key = id.toString();
        if (!prices.contains(key))
            prices.insert(key, round_decimal_value(price.toDouble(), 2));
    }
    return prices;
}

QVariant rekon_value(const QVariant& stored)
{
    return convertir_bytes(stored);
}

bool rekon_whole_number(const QVariant& value, qlonglong* number)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        *number = value.toLongLong();
        return true;
    default:
        return false;
    }
}

QStringList rekon_malformed_pieces(const QString& attribute_text)
{
    QStringList malformed;
    if (!attribute_text.contains(QLatin1String("CAD.")))
        return malformed;
    const QStringList pieces = QString(attribute_text).remove(QLatin1String("\r\n")).split(QStringLiteral("CAD."));
    for (int i = 1; i < pieces.size(); ++i) {
        if (!pieces.at(i).contains(QLatin1Char(':')))
            malformed.append(QStringLiteral("CAD.") + pieces.at(i).trimmed());
    }
    return malformed;
}

QVector<bool> rekon_check_parents(const QVector<RekonParentLink>& records, const QSet<QString>& root_ids,
                                  const QString& step, ErrorLines* errors, QVector<int>* depths)
{
    enum State : char { Unknown, Visiting, Ok, Bad };
    const int count = records.size();
    QHash<QString, int> index;
    index.reserve(count);
    for (int i = 0; i < count; ++i)
        index.insert(records.at(i).cid, i);
    QVector<State> state(count, Unknown);
    QVector<int> depth(count, 0);
    const QString head = step + QStringLiteral(" -- ");

    // Each record's chain of parents is walked up once, with a stack of our
    // own (a chain may be as long as the table), to the root, a record
    // already settled, a missing parent or a loop; then settled top down.
    QVector<int> chain;
    for (int start = 0; start < count; ++start) {
        if (state.at(start) != Unknown)
            continue;
        chain.clear();
        bool top_ok = false;
        int top_depth = 0;
        int current = start;
        while (true) {
            state[current] = Visiting;
            chain.append(current);
            const RekonParentLink& record = records.at(current);
            if (record.pid.isEmpty() || root_ids.contains(record.pid)) {
                top_ok = true;
                break;
            }
            const auto found = index.constFind(record.pid);
            if (found == index.constEnd()) {
                errors->append(head + QStringLiteral("the parent %1 of %2 is no record; %2 and the records under it are left out")
                                          .arg(record.pid, record.cid));
                state[current] = Bad;
                chain.removeLast();
                break;
            }
            const int parent = found.value();
            if (state.at(parent) == Ok) {
                top_ok = true;
                top_depth = depth.at(parent);
                break;
            }
            if (state.at(parent) == Bad)
                break;
            if (state.at(parent) == Visiting) {
                const int at = chain.indexOf(parent);
                QStringList ids;
                for (int k = at; k < chain.size(); ++k) {
                    ids.append(records.at(chain.at(k)).cid);
                    state[chain.at(k)] = Bad;
                }
                ids.append(records.at(parent).cid);
                errors->append(head + QStringLiteral("loop of parents %1 (each record filed under the next); "
                                                     "they and the records under them are left out")
                                          .arg(ids.join(QStringLiteral(" -> "))));
                chain.resize(at);
                break;
            }
            current = parent;
        }
        for (int k = chain.size() - 1; k >= 0; --k) {
            const int record = chain.at(k);
            if (top_ok && top_depth < converter_max_depth) {
                state[record] = Ok;
                depth[record] = ++top_depth;
            } else {
                if (top_ok)
                    errors->append(head + QStringLiteral("%1 lies more than %2 levels below the root; it and the records "
                                                         "under it are left out")
                                              .arg(records.at(record).cid)
                                              .arg(converter_max_depth));
                top_ok = false;
                state[record] = Bad;
            }
        }
    }

    QVector<bool> kept(count);
    for (int i = 0; i < count; ++i)
        kept[i] = state.at(i) == Ok;
    if (depths)
        *depths = depth;
    return kept;
}
