/*
 * Turns a record table, with the price table beside it, into a list of records that hang under a
 * root. The prices form a map by record id, which rekon_read_records takes as an argument. It
 * reads the rows in file order through one function that accepts or refuses a single record, then
 * has rekon_check_parents judge the accepted ones together. An unusable record is left out and
 * reading goes on; a record table that cannot be read ends it with failure set. The id set and
 * RekonRecords fill during the pass, so a check made inside it sees only earlier rows.
 */
#include "conversion/rekon_records.h"

#include "conversion/rekon_article_material.h"
#include "foundation/main_datas.h"
#include "foundation/tools_format.h"
#include "host/tectora_manage.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace {

const QString step_record = QStringLiteral("rekon_load_record_datas -- ");

// The fields every record table has; VWCTX besides where it names the records.
QStringList record_fields(const RekonReading& rules)
{
    QStringList fields = {"VWTYP", "VWCID", "VWPID", "VWSRT", "VWPNR", "VWKTX", "VWLTX", "VWGEW", "VWDIM", "VWATR"};
    if (rules.code_from_vwctx)
        fields.insert(4, QStringLiteral("VWCTX"));
    return fields;
}

// A value of another type counts as absent here instead of refusing the record; a numeric VWPNR
// thus falls through to VWKTX.
QString text_or_empty(const QVariant& value)
{
    return rekon_is_text(value) ? value.toString() : QString();
}

// Reads one record into read; false when it is left out, with a line when
// it is refused. ids: the ids of the records accepted so far.
bool rekon_load_record_datas(const DbaseRecord& record, const RekonReading& rules, TectoraDatas& tectora,
                             const QHash<QString, QString>& prices, ErrorLines* errors, RekonRecords& read,
                             QSet<QString>& ids)
{
    const QString place = QStringLiteral(" (record %1)").arg(record.number + 1);
    const auto refuse = [&](const QString& text) {
        errors->append(step_record + text + place);
        return false;
    };
    // The lines whose text is fixed name no record.
    const auto refuse_exact = [&](const QString& text) {
        errors->append(step_record + text);
        return false;
    };
    // step_record already ends in one blank, so this adds the second one after the "--".
    const QString gap = rules.two_blank_lines ? QStringLiteral(" ") : QString();

    const QVariant kind = rekon_value(record.value(QStringLiteral("VWTYP")));
    if (!rekon_is_text(kind))
        return refuse(QStringLiteral("VWTYP is not a text"));
    const auto type = rules.kinds.constFind(kind.toString());
    if (type == rules.kinds.constEnd())
        return false;

    const QVariant cid_value = rekon_value(record.value(QStringLiteral("VWCID")));
    if (!rekon_is_text(cid_value))
        return refuse(QStringLiteral("VWCID is not a text"));
    const QString cid = cid_value.toString();
    if (cid.isEmpty())
        return refuse_exact(QStringLiteral("cid_index is empty"));
    // A root record gives only its id; its parent, sort index and texts are not read. It goes into
    // root_ids and not into the records, and with several roots the last one sets root_id.
    if (type.value() == rekon_type_root) {
        // An id in root_ids counts as the root when parents are looked up, so a root sharing an
        // accepted record's id would lift that record's children to the top level.
        if (ids.contains(cid))
            return refuse(QStringLiteral("the id %1 of a root record is already a record's").arg(cid));
        read.root_id = cid;
        read.root_ids.insert(cid);
        return true;
    }

    const QVariant pid_value = rekon_value(record.value(QStringLiteral("VWPID")));
    if (!rekon_is_text(pid_value))
        return refuse(QStringLiteral("VWPID is not a text"));
    const QString pid = pid_value.toString();
    const bool component = type.value() == component_code;
    // Catches a component whose parent id is empty or names a root already read;
    // rekon_read_records repeats the test once the root ids are complete.
    if (rules.no_component_under_root && component && (pid.isEmpty() || read.root_ids.contains(pid)))
        return refuse_exact(QStringLiteral("component can't be a child of root"));

    qlonglong srt = 0;
    if (!rekon_whole_number(rekon_value(record.value(QStringLiteral("VWSRT"))), &srt))
        return refuse(QStringLiteral("VWSRT is not a whole number"));
    if (srt == -1)
        return refuse_exact(gap + QStringLiteral("srt_index == -1"));

    QString code;
    if (rules.code_from_vwctx)
        code = text_or_empty(rekon_value(record.value(QStringLiteral("VWCTX"))));
    if (code.isEmpty())
        code = text_or_empty(rekon_value(record.value(QStringLiteral("VWPNR"))));
    const QVariant ktx = rekon_value(record.value(QStringLiteral("VWKTX")));
    if (!rekon_is_text(ktx))
        return refuse(gap + QStringLiteral("VWKTX (short text) is not a text"));
    if (code.isEmpty())
        code = ktx.toString();

    // A second record of an id would file the records under it twice.
    if (ids.contains(cid) || read.root_ids.contains(cid))
        return refuse(QStringLiteral("the id %1 is repeated; the later record is left out").arg(cid));

    RekonRecord accepted;
    accepted.type_ele = type.value();
    accepted.cid_index = cid;
    accepted.pid_index = pid;
    accepted.srt_index = srt;
    accepted.code = code;
    accepted.desc = ktx.toString();
    if (rules.values_of_every_record || component) {
        const QVariant ltx = rekon_value(record.value(QStringLiteral("VWLTX")));
        if (!rekon_is_text(ltx))
            return refuse(gap + QStringLiteral("VWLTX (long text) is not a text"));
        accepted.full_text = ltx.toString();
        accepted.trade_value = text_or_empty(rekon_value(record.value(QStringLiteral("VWGEW"))));
        accepted.unit_value = text_or_empty(rekon_value(record.value(QStringLiteral("VWDIM"))));
        accepted.price = prices.value(cid);
        const QVariant atr = rekon_value(record.value(QStringLiteral("VWATR")));
        if (rekon_is_text(atr)) {
            const QString text = atr.toString();
            // A piece the split cannot read costs its own value, not the record.
            for (const QString& piece : rekon_malformed_pieces(text))
                errors->append(step_record + QStringLiteral("%1: attribute text without ':' passed over: %2")
                                                 .arg(cid, piece));
            const QStringList formulas = tectora.convertir_formule_bdd(text);
            accepted.formula = formulas.value(0);
            accepted.materiaux_dyn = formulas.value(1);
            accepted.formula_obj = formulas.value(2);
            accepted.quantity = formulas.value(3);
        }
    }
    // Only an accepted record takes its id. One refused above, say for its long text, leaves the
    // id free for a later record.
    ids.insert(cid);
    read.records.append(accepted);
    return true;
}

}  // namespace

// Lower-casing first lets one test and one replacement cover VW, Vw and vw. Only the last
// extension is cut off, so "Kat_VW3.v2.DBF" looks for "kat_pr3.v2.dbf".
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
        // A skipped row does not claim its id: a price of 0 followed by 12.5 for the same id gives
        // "12.50". A value of an integer type is passed over as well, as only Double counts.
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

// The readers here pass each stored field through this before testing its type, so rekon_is_text
// and rekon_whole_number judge the converted value.
QVariant rekon_value(const QVariant& stored)
{
    return convertir_bytes(stored);
}

// The type decides, not the content: a Double of 5.0 or a text "5" is no whole number here.
// *number is written only on success, so the caller's starting value stays otherwise.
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

// For "CAD.a: 1", "CAD.b" and "CAD.c: 2" on three lines, the joined text splits into an empty
// piece, "a: 1", "b" and "c: 2", and the result is "CAD.b". The loop starts at 1 because piece 0
// is what stands before the first "CAD.".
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
    // Visiting marks the records of the chain now being walked. A chain is settled in full before
    // the next start, so meeting Visiting again means a loop; Ok and Bad do not change once set.
    enum State : char { Unknown, Visiting, Ok, Bad };
    const int count = records.size();
    QHash<QString, int> index;
    index.reserve(count);
    // Depends on unique ids: a repeated one would leave only its last position in the index.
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
                // The record without a parent is settled here, so it leaves the chain. top_ok
                // stays false, and the loop below marks the records under it Bad without a line of
                // their own.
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
                // The loop starts where the parent stands in the chain, and what comes before only
                // hangs below it. With A under B, B under C and C under B, the chain is A, B, C
                // and at is 1: the line shows "B -> C -> B", both become Bad, and A alone is left
                // in the chain, to be marked Bad without a line.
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
        // The end of the chain lies nearest the root, so levels are counted from there: below a
        // parent at level 3, a chain of x, y gives y level 4 and x level 5.
        for (int k = chain.size() - 1; k >= 0; --k) {
            const int record = chain.at(k);
            // A record at level converter_max_depth still passes. The first one beyond it is
            // reported and clears top_ok, so those under it in the chain are marked Bad silently.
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
    // The level of a record left out stays 0.
    if (depths)
        *depths = depth;
    return kept;
}

RekonRecords rekon_read_records(const QString& path, const RekonReading& rules, TectoraDatas& tectora,
                                const QHash<QString, QString>& prices, ErrorLines* errors,
                                const std::function<bool(qint64, qint64)>& keep_going)
{
    RekonRecords read;
    DbaseTable table;
    if (!table.open(path, rules.decoding)) {
        read.failure = table.error_text();
        return read;
    }
    if (!table.shortfall_text().isEmpty())
        errors->append(QStringLiteral("run -- ") + table.shortfall_text());
    const QStringList missing = table.missing_fields(record_fields(rules));
    if (!missing.isEmpty()) {
        read.failure = path + QStringLiteral(": missing field ") + missing.join(QStringLiteral(", "));
        return read;
    }
    QSet<QString> ids;
    // Records read, then rows built: about twice the records in all.
    const qint64 steps = 2 * qint64(table.record_count());
    // Stopping here sets no failure: the records read so far still go through the parent check and
    // those that pass are returned, so the caller must know itself that it ended the run.
    for (int i = 0; i < table.record_count() && keep_going(i, steps); ++i) {
        if (table.is_deleted(i))
            continue;
        DbaseRecord record;
        if (!table.read_record(i, &record)) {
            read.failure = table.error_text();
            // A failure comes with no records, so those read so far are dropped; the root ids stay
            // filled.
            read.records.clear();
            return read;
        }
        // The result is not needed: an accepted record is already in read, and a refused one has
        // its line unless its kind is not in the rules.
        rekon_load_record_datas(record, rules, tectora, prices, errors, read, ids);
    }

    // Every record is read: records whose parent is no record, loops and
    // chains too deep are reported before any is filed under its parent.
    QVector<RekonParentLink> links;
    // links keeps the order of read.records, so kept can be matched to the records by index below.
    links.reserve(read.records.size());
    for (const RekonRecord& record : qAsConst(read.records))
        links.append({record.cid_index, record.pid_index});
    const QVector<bool> kept =
        rekon_check_parents(links, read.root_ids, QStringLiteral("rekon_load_record_datas"), errors);
    QVector<RekonRecord> hanging;
    hanging.reserve(read.records.size());
    for (int i = 0; i < read.records.size(); ++i) {
        if (!kept.at(i))
            continue;
        RekonRecord& record = read.records[i];
        // The root ids are complete only now, so this also covers a record filed under a root that
        // came later in the table.
        record.under_root = record.pid_index.isEmpty() || read.root_ids.contains(record.pid_index);
        // The root record may come after the component.
        if (rules.no_component_under_root && record.under_root && record.type_ele == component_code) {
            errors->append(step_record + QStringLiteral("component can't be a child of root"));
            continue;
        }
        // Moving leaves a spent element in read.records; nothing reads it again before the whole
        // vector is replaced.
        hanging.append(std::move(record));
    }
    read.records = std::move(hanging);
    return read;
}
