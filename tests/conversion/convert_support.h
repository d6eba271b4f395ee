#pragma once
// What the converter tests share: the sample host they convert for, Rekon
// record and price tables written by the test, a converter run with what it
// emitted, and a catalog tree as lines or as text.
#include "catalog/catalog_host.h"
#include "catalog/convert_template.h"
#include "catalog/creation.h"
#include "foundation/main_datas.h"
#include "platform/log.h"
#include "support/dbase_files.h"
#include "support/test_env.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

namespace converttest {

// The sample's host data of 2025 in a private home, with its row factory
// installed, for the whole test case.
struct ConverterHost {
    std::unique_ptr<catalogtest::SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;
    Creation* m_creation = nullptr;

    // False when the sample's host data cannot be read.
    bool open_host()
    {
        m_home = std::make_unique<catalogtest::SampleHome>();
        m_tectora = catalogtest::sample_host("2025");
        if (!m_tectora)
            return false;
        m_creation = &install_creation(*m_tectora);
        return true;
    }
    void close_host()
    {
        m_tectora.reset();
        m_home.reset();
    }
};

// The sample's host data of 2025 in a private home without settings for the
// whole test case, and a new folder for each test function.
struct ConverterFolder {
    std::unique_ptr<catalogtest::SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_2025;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;  // with a trailing "/"

    // False when the sample's host data cannot be read.
    bool open_host()
    {
        m_home = std::make_unique<catalogtest::SampleHome>(false);
        m_2025 = catalogtest::sample_host("2025");
        return m_2025 != nullptr;
    }
    void close_host()
    {
        m_2025.reset();
        m_home.reset();
    }
    // False when the folder cannot be made.
    bool new_folder()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_dir->isValid())
            return false;
        m_folder = m_dir->path() + "/";
        return true;
    }
    void drop_folder() { m_dir.reset(); }
};

// One line per row, children indented by two blanks: an element row as
// "<type> <text> | <description>", an attribute row as "#<number> = <value> [<index>]".
inline void dump_rows(const QStandardItem* item, int depth, QStringList& lines)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* first = item->child(row, 0);
        const QStandardItem* second = item->child(row, 1);
        const QStandardItem* third = item->child(row, 2);
        if (!first || !second || !third) {
            lines.append(QStringLiteral("<incomplete row>"));
            continue;
        }
        const QString indent(depth * 2, QLatin1Char(' '));
        const QString type = first->data(user_data_type).toString();
        if (type == attribute_code)
            lines.append(indent + QStringLiteral("#%1 = %2 [%3]").arg(third->text(), first->text(), second->text()));
        else
            lines.append(indent + type + QLatin1Char(' ') + first->text() + QStringLiteral(" | ") + second->text());
        dump_rows(first, depth + 1, lines);
    }
}

inline QStringList dump(const QStandardItem* item)
{
    QStringList lines;
    dump_rows(item, 0, lines);
    return lines;
}

// One record of a Rekon table; the sort index as stored (right-aligned digits).
struct VwRecord {
    QByteArray typ{};
    QByteArray cid{};
    QByteArray pid{};
    QByteArray srt = "1";
    QByteArray ctx{};
    QByteArray ktx{};
    QByteArray dim{};
    QByteArray atr{};
    QByteArray ltx{};
    QByteArray pnr{};
    QByteArray gew{};
    bool deleted = false;
};

inline QVector<testsupport::DbfField> vw_fields()
{
    return {{"VWTYP", 'C', 1},   {"VWCID", 'C', 12},  {"VWPID", 'C', 12},  {"VWSRT", 'N', 6, 0},
            {"VWCTX", 'C', 24},  {"VWPNR", 'C', 12},  {"VWKTX", 'C', 60},  {"VWLTX", 'C', 80},
            {"VWGEW", 'C', 4},   {"VWDIM", 'C', 6},   {"VWATR", 'C', 200}, {"VWTPU", 'C', 10}};
}

// A record table; without is a field left out of the table.
inline QByteArray vw_table(const QVector<VwRecord>& rows, const QByteArray& without = QByteArray())
{
    QVector<testsupport::DbfField> fields;
    QVector<int> kept;
    const QVector<testsupport::DbfField> all = vw_fields();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).name != without) {
            fields.append(all.at(i));
            kept.append(i);
        }
    }
    QVector<testsupport::DbfRecord> records;
    for (const VwRecord& row : rows) {
        const QList<QByteArray> values = {row.typ, row.cid, row.pid, row.srt, row.ctx, row.pnr,
                                          row.ktx, row.ltx, row.gew, row.dim, row.atr, QByteArray()};
        testsupport::DbfRecord record;
        record.deleted = row.deleted;
        for (const int i : kept)
            record.values.append(values.at(i));
        records.append(record);
    }
    return testsupport::make_dbf(fields, records);
}

// A price table: (PRIDPOS, PREPB as stored); decimals of PREPB as given.
inline QByteArray price_table(const QVector<QPair<QByteArray, QByteArray>>& prices, int decimals = 2)
{
    QVector<testsupport::DbfRecord> records;
    for (const auto& price : prices)
        records.append({{price.first, price.second}});
    return testsupport::make_dbf({{"PRIDPOS", 'C', 12}, {"PREPB", 'N', 10, decimals}}, records);
}

// What one run handed over.
struct Outcome {
    QStringList tree;      // the model's rows, dumped
    QStringList errors;    // the reading errors left (empty when there were none)
    int completed = 0;     // times the run ended its model's reset
    bool errors_after_completion = true;
};

// Runs the converter and passes on what its caller takes after the run, as
// the catalog controller and the library take it: the model, once for each
// time the run ended its reset, then the reading errors when there are any.
inline void run_watched(ConvertTemplate& converter, const std::function<void(QStandardItemModel*)>& on_completed,
                        const std::function<void(const QStringList&)>& on_errors)
{
    QSignalSpy reset(converter.cat_model.data(), &QAbstractItemModel::modelReset);
    converter.run();
    for (int i = 0; i < reset.count() && converter.cat_model; ++i)
        on_completed(converter.cat_model);
    if (!converter.errors_list.isEmpty())
        on_errors(converter.errors_list);
}

// Runs the loader and checks the contract every loader keeps: its model's
// reset ended once, then the error lines, only when there are any.
inline Outcome run_loader(ConvertTemplate& loader)
{
    Outcome outcome;
    run_watched(
        loader,
        [&outcome](QStandardItemModel* model) {
            ++outcome.completed;
            outcome.tree = dump(model->invisibleRootItem());
        },
        [&outcome](const QStringList& errors) {
            if (outcome.completed == 0)
                outcome.errors_after_completion = false;
            outcome.errors = errors;
        });
    return outcome;
}

// A loader run: the model it handed over and what it reported, in order
// ("model" for the model, "errors" for reading errors).
struct Converted {
    // Owns the model, as a receiver that installs it would.
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    QStandardItemModel* model = nullptr;
    QStringList errors;
    QStringList order;
};

inline Converted run_converter(ConvertTemplate& converter)
{
    Converted result;
    run_watched(
        converter,
        [&result](QStandardItemModel* model) {
            result.order.append("model");
            model->setParent(result.owner.get());
            result.model = model;
        },
        [&result](const QStringList& lines) {
            result.order.append("errors");
            result.errors = lines;
        });
    return result;
}

inline QString letter_of(const QString& type)
{
    if (type == folder_code)
        return "F";
    if (type == material_code)
        return "M";
    if (type == component_code)
        return "C";
    if (type == link_code)
        return "L";
    return "?" + type;
}

// The rows below item as "F:code{...}", attribute rows (all but 207) as
// "[number=value, ...]" after the element, sorted by number when asked.
inline QString tree_text(const QStandardItem* item, bool attributes = true, bool sort_attributes = false)
{
    QStringList parts;
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* child = item->child(row, 0);
        if (child->data(user_data_type).toString() == attribute_code)
            continue;
        QString text = letter_of(child->data(user_data_type).toString()) + ':' + child->text();
        QStringList rows;
        for (int a = 0; attributes && a < child->rowCount(); ++a) {
            const QStandardItem* cell = child->child(a, 0);
            const QStandardItem* number = child->child(a, 2);
            if (cell->data(user_data_type).toString() == attribute_code && number && number->text() != "207")
                rows.append(number->text() + '=' + cell->text());
        }
        if (sort_attributes)
            std::sort(rows.begin(), rows.end(), [](const QString& a, const QString& b) {
                return a.section('=', 0, 0).toInt() < b.section('=', 0, 0).toInt();
            });
        if (!rows.isEmpty())
            text += '[' + rows.join(", ") + ']';
        const QString children = tree_text(child, attributes, sort_attributes);
        if (!children.isEmpty())
            text += '{' + children + '}';
        parts.append(text);
    }
    return parts.join(", ");
}

// The first element row below item whose text is name, at any depth, or null.
inline QStandardItem* find_element(const QStandardItem* item, const QString& name)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* child = item->child(row, 0);
        if (child->text() == name && child->data(user_data_type).toString() != attribute_code)
            return child;
        if (QStandardItem* found = find_element(child, name))
            return found;
    }
    return nullptr;
}

// The line an attribute row of this value shows, as the row factory makes it.
inline QString shown(Creation& creation, const QString& number, const QString& value,
                     QStandardItemModel* list = nullptr)
{
    const QList<QStandardItem*> cells = creation.attribute_line(value, number, list);
    const QString line = cells.size() == 3
                             ? QStringLiteral("#%1 = %2 [%3]").arg(number, cells.at(0)->text(), cells.at(1)->text())
                             : QStringLiteral("<no row>");
    qDeleteAll(cells);
    return line;
}

// The document with a comment and a processing instruction after each tag
// (the XML declaration's end left alone), and how many were added: an
// outside XML file reads as without them.
inline QByteArray with_other_nodes(const QByteArray& document, int* added)
{
    QByteArray result;
    *added = 0;
    const int start = document.startsWith("<?xml") ? document.indexOf("?>") + 2 : 0;
    result += document.left(start);
    for (int at = start; at < document.size(); ++at) {
        result += document.at(at);
        if (document.at(at) == '>') {
            result += "<!-- note --><?note x?>";
            *added += 2;
        }
    }
    return result;
}

// The count that the log lines of a run give for the comments and
// processing instructions passed over (0 without such a line).
inline int other_nodes_logged(const QStringList& logged)
{
    static const QRegularExpression counted(QStringLiteral(": (\\d+) comments or processing instructions skipped$"));
    int count = 0;
    for (const QString& line : logged) {
        const QRegularExpressionMatch match = counted.match(line);
        if (match.hasMatch())
            count += match.captured(1).toInt();
    }
    return count;
}

// Two runs of a converter: on a document, and on the same document with
// comments and processing instructions after each tag (with_other_nodes).
struct NotedRuns {
    Outcome plain;
    Outcome noted;
    bool noted_read = false;  // the second run's run_ok
    int added = 0;
    // What each run's log lines counted as passed over.
    int plain_logged = 0;
    int noted_logged = 0;
};

template <typename Converter>
NotedRuns noted_runs(TectoraDatas* tectora, const QString& folder, const QByteArray& document)
{
    NotedRuns runs;
    const QString plain_path = folder + QStringLiteral("/plain.xml");
    const QString noted_path = folder + QStringLiteral("/noted.xml");
    if (!testsupport::write_file(plain_path, document)
        || !testsupport::write_file(noted_path, with_other_nodes(document, &runs.added)))
        return runs;
    QStringList logged;
    platform::set_log_observer([&logged](const QString& line) { logged.append(line); });
    Converter plain(tectora, plain_path, QStringLiteral("Noted"));
    runs.plain = run_loader(plain);
    runs.plain_logged = other_nodes_logged(logged);
    logged.clear();
    Converter noted(tectora, noted_path, QStringLiteral("Noted"));
    runs.noted = run_loader(noted);
    runs.noted_read = noted.run_ok;
    runs.noted_logged = other_nodes_logged(logged);
    platform::set_log_observer({});
    return runs;
}

}  // namespace converttest
