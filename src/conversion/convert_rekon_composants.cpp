#include "conversion/convert_rekon_composants.h"

#include "catalog/creation.h"
#include "conversion/dbase_table.h"
#include "conversion/rekon_records.h"
#include "foundation/main_datas.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>

namespace {

const QString step_record = QStringLiteral("rekon_load_record_datas -- ");

const QStringList& record_fields()
{
    static const QStringList fields = {"VWTYP", "VWCID", "VWPID", "VWSRT", "VWPNR",
                                       "VWKTX", "VWLTX", "VWGEW", "VWDIM", "VWATR"};
    return fields;
}

void append_row(QStandardItem* parent, const QList<QStandardItem*>& cells)
{
    if (cells.size() == 3) {
        parent->appendRow(cells);
        return;
    }
    qDeleteAll(cells);
}

QString text_or_empty(const QVariant& value)
{
    return rekon_is_text(value) ? value.toString() : QString();
}

}  // namespace

QString rekon_sort_text(qlonglong number)
{
    QString digits = QString::number(number);
    if (number >= 0)
        return digits.rightJustified(10, QLatin1Char('0'));
    digits.remove(0, 1);
    return QLatin1Char('-') + digits.rightJustified(9, QLatin1Char('0'));
}

ConvertRekonComposants::ConvertRekonComposants(TectoraDatas* tectora_datas, const QString& path,
                                               const QString& title, bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

const QHash<QString, QString>& ConvertRekonComposants::keys_convert()
{
    static const QHash<QString, QString> keys = {{"X", QStringLiteral("Root")}, {"E", folder_code},
                                                 {"T", folder_code},            {"O", folder_code},
                                                 {"L", folder_code},            {"P", component_code}};
    return keys;
}

void ConvertRekonComposants::run()
{
    start_loading();
    run_ok = false;
    pid_dict.clear();
    cid_root.clear();
    m_root_ids.clear();
    m_ids.clear();
    m_records.clear();
    const auto stop = [&](const QString& line) {
        platform::log_line({QStringLiteral("convert_rekon"), QStringLiteral("ConvertRekonComposants"),
                            QStringLiteral("run"), line});
        errors_list.append(line);
        pid_dict.clear();
        m_records.clear();
        end_loading();
    };
    if (!tectora || !creation)
        return stop(QStringLiteral("run -- no host data"));

    get_all_prices();

    DbaseTable table;
    if (!table.open(file_path, DbaseDecoding::Strict))
        return stop(QStringLiteral("run -- ") + table.error_text());
    if (!table.shortfall_text().isEmpty())
        errors_list.append(QStringLiteral("run -- ") + table.shortfall_text());
    const QStringList missing = table.missing_fields(record_fields());
    if (!missing.isEmpty())
        return stop(QStringLiteral("run -- %1: missing field %2").arg(file_path, missing.join(QStringLiteral(", "))));
    // Records read, then rows built: about twice the records in all.
    const qint64 steps = 2 * qint64(table.record_count());
    for (int i = 0; i < table.record_count() && keep_going(i, steps); ++i) {
        if (table.is_deleted(i))
            continue;
        DbaseRecord record;
        if (!table.read_record(i, &record))
            return stop(QStringLiteral("run -- ") + table.error_text());
        rekon_load_record_datas(record);
    }
    if (cid_root.isEmpty())
        return stop(QStringLiteral("run -- cid_root is empty"));

    // Every record is read: records whose parent is no record, loops and
    // chains too deep are reported before the records are grouped.
    QVector<RekonParentLink> links;
    links.reserve(m_records.size());
    for (const RekonArticleComponent& record : qAsConst(m_records))
        links.append({record.cid_index, record.pid_index});
    const QVector<bool> kept =
        rekon_check_parents(links, m_root_ids, QStringLiteral("rekon_load_record_datas"), &errors_list);
    for (int i = 0; i < m_records.size(); ++i) {
        if (!kept.at(i))
            continue;
        const RekonArticleComponent& record = m_records.at(i);
        const bool under_root = record.pid_index.isEmpty() || m_root_ids.contains(record.pid_index);
        rekon_add_article_to_dict(under_root ? cid_root : record.pid_index, record);
    }
    m_records.clear();

    if (!pid_dict.contains(cid_root))
        return stop(QStringLiteral("run -- no record hangs under the root %1").arg(cid_root));

    rekon_load_hierarchy(pid_dict.value(cid_root), cat_model->invisibleRootItem());
    run_ok = cat_model->invisibleRootItem()->rowCount() > 0;
    if (!run_ok)
        errors_list.append(QStringLiteral("run -- no record of %1 could be converted").arg(file_path));
    end_loading();
}

void ConvertRekonComposants::get_all_prices()
{
    prices_dict = rekon_read_prices(file_path, &errors_list);
}

bool ConvertRekonComposants::rekon_load_record_datas(const DbaseRecord& record)
{
    const QString place = QStringLiteral(" (record %1)").arg(record.number + 1);
    const auto refuse = [&](const QString& text) {
        errors_list.append(text + place);
        return false;
    };

    const QVariant kind = rekon_value(record.value(QStringLiteral("VWTYP")));
    if (!rekon_is_text(kind))
        return refuse(step_record + QStringLiteral("VWTYP is not a text"));
    const auto type = keys_convert().constFind(kind.toString());
    if (type == keys_convert().constEnd())
        return false;

    const QVariant cid_value = rekon_value(record.value(QStringLiteral("VWCID")));
    if (!rekon_is_text(cid_value))
        return refuse(step_record + QStringLiteral("VWCID is not a text"));
    const QString cid = cid_value.toString();
    if (cid.isEmpty()) {
        errors_list.append(step_record + QStringLiteral("cid_index is empty"));
        return false;
    }
    if (type.value() == QLatin1String("Root")) {
        if (m_ids.contains(cid))
            return refuse(step_record + QStringLiteral("the id %1 of a root record is already a record's").arg(cid));
        cid_root = cid;
        m_root_ids.insert(cid);
        return true;
    }

    const QVariant pid = rekon_value(record.value(QStringLiteral("VWPID")));
    if (!rekon_is_text(pid))
        return refuse(step_record + QStringLiteral("VWPID is not a text"));

    qlonglong srt = 0;
    if (!rekon_whole_number(rekon_value(record.value(QStringLiteral("VWSRT"))), &srt))
        return refuse(step_record + QStringLiteral("VWSRT is not a whole number"));
    if (srt == -1) {
        errors_list.append(step_record + QStringLiteral("srt_index == -1"));
        return false;
    }

    RekonArticleComponent article;
    article.type_ele = type.value();
    article.cid_index = cid;
    article.pid_index = pid.toString();
    article.srt_index = rekon_sort_text(srt);
    article.code = text_or_empty(rekon_value(record.value(QStringLiteral("VWPNR"))));
    const QVariant ktx = rekon_value(record.value(QStringLiteral("VWKTX")));
    if (!rekon_is_text(ktx))
        return refuse(step_record + QStringLiteral("VWKTX (short text) is not a text"));
    article.desc = ktx.toString();
    if (article.code.isEmpty())
        article.code = article.desc;

    // A second record of an id would file the records under it twice.
    if (m_ids.contains(cid) || m_root_ids.contains(cid))
        return refuse(step_record + QStringLiteral("the id %1 is repeated; the later record is left out").arg(cid));

    if (article.type_ele == component_code) {
        const QVariant ltx = rekon_value(record.value(QStringLiteral("VWLTX")));
        if (!rekon_is_text(ltx))
            return refuse(step_record + QStringLiteral("VWLTX (long text) is not a text"));
        article.full_text = ltx.toString();
        article.trade_value = text_or_empty(rekon_value(record.value(QStringLiteral("VWGEW"))));
        article.unit_value = text_or_empty(rekon_value(record.value(QStringLiteral("VWDIM"))));
        article.price = prices_dict.value(cid);
        const QVariant atr = rekon_value(record.value(QStringLiteral("VWATR")));
        if (rekon_is_text(atr)) {
            for (const QString& piece : rekon_malformed_pieces(atr.toString()))
                errors_list.append(step_record + QStringLiteral("%1: attribute text without ':' passed over: %2")
                                                     .arg(cid, piece));
            const QStringList formulas = tectora->convertir_formule_bdd(atr.toString());
            article.formula = formulas.value(0);
            article.materiaux_dyn = formulas.value(1);
            article.formula_obj = formulas.value(2);
            article.quantity = formulas.value(3);
        }
    }
    m_ids.insert(cid);
    m_records.append(article);
    return true;
}

void ConvertRekonComposants::rekon_add_article_to_dict(const QString& pid, const RekonArticleComponent& article)
{
    pid_dict[pid].append(article);
}

void ConvertRekonComposants::rekon_load_hierarchy(QList<RekonArticleComponent> articles, QStandardItem* item)
{
    // By the number the sort text holds: in character order "-000000002"
    // would come before "-000000010".
    std::stable_sort(articles.begin(), articles.end(),
                     [](const RekonArticleComponent& a, const RekonArticleComponent& b) {
                         return a.srt_index.toLongLong() < b.srt_index.toLongLong();
                     });
    for (const RekonArticleComponent& article : qAsConst(articles)) {
        if (!keep_going())
            return;
        if (article.type_ele == component_code) {
            const QList<QStandardItem*> row = creation->component_line(article.code, article.desc, false);
            attributes_add(row.first(), article);
            append_row(item, row);
            continue;
        }
        const auto children = pid_dict.constFind(article.cid_index);
        if (children == pid_dict.constEnd()) {
            errors_list.append(QStringLiteral("rekon_load_hierarchy -- the folder %1 (%2) has no children; left out")
                                   .arg(article.code, article.cid_index));
            continue;
        }
        const QList<QStandardItem*> row = creation->folder_line(article.code, article.desc, QString(), false);
        rekon_load_hierarchy(children.value(), row.first());
        append_row(item, row);
    }
}

void ConvertRekonComposants::attributes_add(QStandardItem* item, const RekonArticleComponent& article)
{
    const auto add = [&](const QString& value, const char* number) {
        if (!value.isEmpty())
            append_row(item, creation->attribute_line(value, QString::fromLatin1(number)));
    };
    add(article.unit_value, "202");
    add(article.price, "203");
    add(article.full_text, "208");
    add(article.trade_value, "209");
    add(article.formula_obj, "76");
    add(article.materiaux_dyn, "96");
    add(article.quantity, "215");
    const QString formula =
        article.formula.isEmpty() ? TectoraDatas::recherche_formule_defaut(article.unit_value) : article.formula;
    append_row(item, creation->attribute_line(formula, QStringLiteral("267")));
}
