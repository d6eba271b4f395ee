/*
 * Builds a tree of folders and components from a flat table of Rekon records. run() reads the
 * prices, then the records that use them, and groups the records by parent id in pid_dict. Only
 * when all are grouped does rekon_load_hierarchy start from the root's group and descend, looking
 * up each folder's id in pid_dict to find its children. Problems are gathered in errors_list, and
 * those that prevent any tree from being built leave run() through one shared exit.
 */
#include "conversion/convert_rekon_composants.h"

#include "catalog/creation.h"
#include "conversion/rekon_article_material.h"
#include "conversion/rekon_records.h"
#include "foundation/main_datas.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Takes ownership of the cells: they go to the parent when there are exactly three, and are
// deleted otherwise.
void append_row(QStandardItem* parent, const QList<QStandardItem*>& cells)
{
    if (cells.size() == 3) {
        parent->appendRow(cells);
        return;
    }
    qDeleteAll(cells);
}

// The record as this converter keeps it.
RekonArticleComponent rekon_article(const RekonRecord& record)
{
    RekonArticleComponent article;
    // Copies the whole RekonValues part in one assignment; the fields outside it follow one by
    // one, so a field added outside that part needs its own line here.
    static_cast<RekonValues&>(article) = record;
    article.type_ele = record.type_ele;
    article.cid_index = record.cid_index;
    article.pid_index = record.pid_index;
    article.srt_index = rekon_sort_text(record.srt_index);
    article.code = record.code;
    article.desc = record.desc;
    return article;
}

}  // namespace

// Pads the number to ten characters, sign included: 42 gives "0000000042" and -2 gives
// "-000000002". A longer number keeps all its digits.
QString rekon_sort_text(qlonglong number)
{
    QString digits = QString::number(number);
    if (number >= 0)
        return digits.rightJustified(10, QLatin1Char('0'));
    // The sign is cut from the text instead of negating the number, because the lowest qlonglong
    // has no positive counterpart.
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
    static const QHash<QString, QString> keys = {{"X", rekon_type_root},       {"E", folder_code},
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
    // The exit for a run that cannot go on: it logs the line, shows it in errors_list, drops the
    // grouped records and closes the loading. Callers return at once, so end_loading is not called
    // twice.
    const auto stop = [&](const QString& line) {
        platform::log_line({QStringLiteral("convert_rekon"), QStringLiteral("ConvertRekonComposants"),
                            QStringLiteral("run"), line});
        errors_list.append(line);
        pid_dict.clear();
        end_loading();
    };
    if (!tectora || !creation)
        return stop(QStringLiteral("run -- no host data"));

    // Must precede the reading of the records, which receives prices_dict.
    get_all_prices();

    const RekonRecords read = rekon_read_records(file_path, reading(), *tectora, prices_dict, &errors_list,
                                                 [this](qint64 done, qint64 total) { return keep_going(done, total); });
    if (!read.failure.isEmpty())
        return stop(QStringLiteral("run -- ") + read.failure);
    cid_root = read.root_id;
    if (cid_root.isEmpty())
        return stop(QStringLiteral("run -- cid_root is empty"));
    // A record marked under_root is filed under the root's id whatever its own parent id says, so
    // the tree can start from that single key.
    for (const RekonRecord& record : read.records)
        rekon_add_article_to_dict(record.under_root ? cid_root : record.pid_index, rekon_article(record));

    // Without this group there is nothing to start from, even if other records were read.
    if (!pid_dict.contains(cid_root))
        return stop(QStringLiteral("run -- no record hangs under the root %1").arg(cid_root));

    rekon_load_hierarchy(pid_dict.value(cid_root), cat_model->invisibleRootItem());
    // Records may exist and still give no row, for instance when the root holds only folders
    // without children.
    run_ok = cat_model->invisibleRootItem()->rowCount() > 0;
    if (!run_ok)
        errors_list.append(QStringLiteral("run -- no record of %1 could be converted").arg(file_path));
    end_loading();
}

const RekonReading& ConvertRekonComposants::reading()
{
    // Built on the first call and shared by later ones.
    static const RekonReading rules = [] {
        RekonReading made;
        made.kinds = keys_convert();
        made.decoding = DbaseDecoding::Strict;
        return made;
    }();
    return rules;
}

void ConvertRekonComposants::get_all_prices()
{
    prices_dict = rekon_read_prices(file_path, &errors_list);
}

void ConvertRekonComposants::rekon_add_article_to_dict(const QString& pid, const RekonArticleComponent& article)
{
    pid_dict[pid].append(article);
}

// Calls itself for each folder. The list comes by value because it is sorted here, which leaves
// the group in pid_dict in file order.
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
        // A folder that no record names as parent is left out. One whose children all turn out
        // unusable is still added, but empty.
        if (children == pid_dict.constEnd()) {
            errors_list.append(QStringLiteral("rekon_load_hierarchy -- the folder %1 (%2) has no children; left out")
                                   .arg(article.code, article.cid_index));
            continue;
        }
        const QList<QStandardItem*> row = creation->folder_line(article.code, article.desc, QString(), false);
        // The folder's subtree is filled first, then the finished row is attached to its parent.
        rekon_load_hierarchy(children.value(), row.first());
        append_row(item, row);
    }
}

void ConvertRekonComposants::attributes_add(QStandardItem* item, const RekonArticleComponent& article)
{
    // An empty value adds no row, so a component carries only the attributes its record provides.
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
    // Unlike the values above, this attribute is added in every case: the record's own formula if
    // it has one, else the default for its unit.
    const QString formula =
        article.formula.isEmpty() ? TectoraDatas::recherche_formule_defaut(article.unit_value) : article.formula;
    append_row(item, creation->attribute_line(formula, QStringLiteral("267")));
}
