/*
 * Turns two tables of an SQLite price list into rows of the catalog model. run() has read_sqlite
 * call a function that reads the levels first and the articles second, because a material finds
 * its folder in the map the first pass filled. Both passes go through read_rows, which hands each
 * row to a lambda and falls back to single-row reads when a value is too long. A lambda that
 * cannot use a row drops it and goes on, while a failed query ends the reading. The article pass
 * also depends on row order: a component joins the material kept last.
 */
#include "conversion/convert_mxdb.h"

#include "catalog/creation.h"
#include "foundation/main_datas.h"
#include "foundation/tools_format.h"
#include "host/sqlite_read.h"
#include "host/tectora_manage.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QUuid>
#include <QVariant>

#include <exception>
#include <vector>

#include <sqlite3.h>

namespace {

// Supplies a tr() bound to the translation context ConvertMXDB, the name under which its messages
// are looked up.
struct ConvertMXDBTr {
    Q_DECLARE_TR_FUNCTIONS(ConvertMXDB)
};

// The queries are fixed: nothing read from the file enters them.
const QString levels_table = QStringLiteral("FLivelliArt");
// get_folders reads these by position: 0 is the parent's id, 1 the code, 2 the name and 3 the
// row's own id. A column moved here must move there too.
const QString levels_columns = QStringLiteral("PUNTLIVART, CODLIVART, NOMELIVART1, ID_Uni");
const QString articles_table = QStringLiteral("FElencoPrezzi");
// get_children reads these by position, from 0 for the unit to 5 for the code. Position 3,
// PUNTARTPADRE, decides between material and component.
const QString articles_columns =
    QStringLiteral("UM1, PREZZO1, DESCRIZIONE1, PUNTARTPADRE, PUNT_LIVELLOART, CODICEARTICOLO_NF");

// Whether the query failed on a text or blob past SQLite's length bound.
bool too_big(const QSqlQuery& query)
{
    // Qt gives the driver's error code as text, so the SQLite constant is turned into text for the
    // comparison.
    return query.lastError().isValid() && query.lastError().nativeErrorCode() == QString::number(SQLITE_TOOBIG);
}

// Looks at the type SQLite stored, not at what could be converted: the integer 12 passes, the text
// "12" and the real 12.0 do not. NULL is refused first, because a null QVariant can still carry a
// type.
bool is_whole(const QVariant& value)
{
    if (value.isNull())
        return false;
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool is_text(const QVariant& value)
{
    return !value.isNull() && value.userType() == QMetaType::QString;
}

// For optional columns: NULL or a number gives an empty string instead of an error.
QString text_or_empty(const QVariant& value)
{
    return is_text(value) ? value.toString().trimmed() : QString();
}

// Takes ownership of the cells. appendRow passes them to the parent; a row of the wrong width is
// deleted here, along with whatever was already hung under its cells, so the model keeps one
// width.
void append_row(QStandardItem* parent, const QList<QStandardItem*>& cells)
{
    if (cells.size() == col_cat_count) {
        parent->appendRow(cells);
        return;
    }
    qDeleteAll(cells);
}

}  // namespace

ConvertMXDB::ConvertMXDB(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                         bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

QString ConvertMXDB::price_text(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("0.00");
    QString text;
    switch (value.userType()) {
    // Whole numbers are rounded as text and never become a double, which holds whole numbers
    // exactly only up to 2^53. A price of 12 gives "12.00".
    case QMetaType::Int:
    case QMetaType::LongLong:
        text = round_decimal_text(QString::number(value.toLongLong()), 2);
        break;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        text = round_decimal_text(QString::number(value.toULongLong()), 2);
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        text = round_decimal_value(value.toDouble(), 2);
        break;
    // A text or a blob leaves the result empty, so even a price stored as the text "12.50" comes
    // out as "0.00", as does a number the rounding gives back empty.
    default:
        break;
    }
    return text.isEmpty() ? QStringLiteral("0.00") : text;
}

void ConvertMXDB::run()
{
    start_loading();
    run_ok = false;
    m_first_level.clear();
    m_second_level.clear();
    m_material = nullptr;
    unit_dict.clear();
    m_articles = 0;
    // A reading made again starts from nothing.
    const auto reset = [this] {
        // The maps and m_material point at items of the model, so they are emptied together with
        // its rows; a pointer kept past removeRows would dangle. Lines from the abandoned attempt
        // go too, or they would appear twice.
        m_first_level.clear();
        m_second_level.clear();
        m_material = nullptr;
        unit_dict.clear();
        m_articles = 0;
        errors_list.clear();
        expanded_list.clear();
        selected_list.clear();
        QStandardItem* root = cat_model->invisibleRootItem();
        root->removeRows(0, root->rowCount());
    };
    try {
        const SqliteReading reading = read_sqlite(
            QStringLiteral("mxdb-") + QUuid::createUuid().toString(QUuid::WithoutBraces), file_path, query_limits,
            reset, [this](ReadOnlySqlite& opened) {
                // Both pointers refer to objects that belong to the reading in progress, so they
                // are set only while this function runs and cleared before it returns.
                m_opened = &opened;
                m_guard = &opened.guard();
                // The order matters: get_children looks folders up in m_second_level, which
                // get_folders fills. If the levels fail, the articles are not read.
                const bool read = get_folders(opened.database()) && get_children(opened.database());
                m_guard = nullptr;
                m_opened = nullptr;
                return read;
            });
        if (!reading.error.isEmpty())
            errors_list.append(QStringLiteral("run -- ") + reading.error);
        run_ok = reading.ok;
        // Folders alone do not make a price list: a reading that went well but kept no material or
        // component is turned into a failure. A reading that had already failed does not get this
        // second line.
        if (run_ok && m_articles == 0) {
            errors_list.append(QStringLiteral("run -- ")
                               + ConvertMXDBTr::tr("Aucun article n'a pu être lu : la liste de prix "
                                                   "n'est pas convertie."));
            run_ok = false;
        }
    } catch (const std::exception& failure) {
        // An exception leaves the function above before it clears these pointers, so they are
        // cleared again here.
        m_guard = nullptr;
        m_opened = nullptr;
        errors_list.append(QStringLiteral("run -- ") + QString::fromLocal8Bit(failure.what()));
        run_ok = false;
    }
    m_material = nullptr;
    end_loading();
}

bool ConvertMXDB::start_query(QSqlDatabase& database, QSqlQuery& query, const QString& table, const QString& text)
{
    const QString refusal = sqlite_table_refusal(database, table);
    if (!refusal.isEmpty()) {
        errors_list.append(QStringLiteral("run -- ") + refusal);
        return false;
    }
    // Must come before exec. Rows are read once from first to last, so Qt need not keep those
    // already passed.
    query.setForwardOnly(true);
    // Restarted for each query, so the limits apply to one query and not to the sum of them. It
    // comes before exec because SQLite may already do the sorting there.
    if (m_guard)
        m_guard->start();
    return query.exec(text);
}

bool ConvertMXDB::read_rows(QSqlDatabase& database, const QString& table, const QString& columns,
                            const QString& order, const QString& name_column,
                            const std::function<void(const QSqlQuery&)>& take)
{
    // done counts the rows already given to take, so that the row-by-row reading can continue
    // after them without adding them to the model twice.
    QSqlQuery query(database);
    qint64 done = 0;
    const bool started =
        start_query(database, query, table, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(columns, table, order));
    if (started) {
        while (keep_going() && query.next()) {
            take(query);
            ++done;
        }
    }
    // Only a failure caused by the length of a value is worth a second reading. A stop by the user
    // or by the guard goes on to the normal ending.
    if (!stopped() && too_big(query) && !(m_guard && m_guard->stopped())) {
        query.finish();
        return read_rows_one_by_one(database, table, columns, order, name_column, done, take);
    }
    // A view refused has its line already.
    if (!started && !query.lastError().isValid())
        return false;
    return query_ended(query, table);
}

bool ConvertMXDB::read_rows_one_by_one(QSqlDatabase& database, const QString& table, const QString& columns,
                                       const QString& order, const QString& name_column, qint64 done,
                                       const std::function<void(const QSqlQuery&)>& take)
{
    // The rows' numbers in the query's order: a number each, whatever the rows hold.
    std::vector<qlonglong> rows;
    {
        // This query lives in its own block, so it is closed before the rows are fetched. It
        // selects only rowid, which keeps long values out of its results.
        QSqlQuery numbers(database);
        if (start_query(database, numbers, table,
                        QStringLiteral("SELECT rowid FROM %1 ORDER BY %2, rowid").arg(table, order)))
            while (keep_going() && numbers.next())
                rows.push_back(numbers.value(0).toLongLong());
        if (!query_ended(numbers, table))
            return false;
    }
    QSqlQuery row(database);
    row.setForwardOnly(true);
    QSqlQuery name(database);
    name.setForwardOnly(true);
    if (!row.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columns, table))
        || !name.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(name_column, table))) {
        errors_list.append(QStringLiteral("run -- ") + explained(row));
        return false;
    }
    // Skips as many rows as the first query handed over: with done at 3, reading resumes at
    // rows[3], the fourth. Each round restarts the guard, so every row has its own allowance.
    for (size_t at = size_t(done); at < rows.size() && keep_going(); ++at) {
        if (m_guard)
            m_guard->start();
        row.addBindValue(rows[at]);
        if (row.exec() && row.next()) {
            take(row);
            // Ends this execution but keeps the statement prepared, so the next round only binds
            // another rowid.
            row.finish();
            continue;
        }
        // Any failure other than an overlong value ends the whole reading instead of costing one
        // row.
        if (!too_big(row))
            return query_ended(row, table);
        row.finish();
        QString shown;
        // Fetches the name column alone, since the long value may sit in another column. If the
        // name is itself too long or is no text, shown stays empty and the row is known by its
        // rowid only.
        name.addBindValue(rows[at]);
        if (name.exec() && name.next() && is_text(name.value(0)))
            shown = name.value(0).toString().trimmed() + QLatin1Char(' ');
        name.finish();
        // The four values go in through one arg() call, so a "%1" inside a name read from the file
        // is not taken for a placeholder. A name "AB1" at rowid 7 reads "la ligne AB1 (rowid 7)".
        errors_list.append(QStringLiteral("run -- ")
                           + ConvertMXDBTr::tr("%1 : la ligne %2(rowid %3) contient une valeur de plus de %4 octets ; "
                                               "elle est laissée de côté")
                                 .arg(table, shown, QString::number(rows[at]),
                                      QString::number(query_limits.value_bytes)));
    }
    return !stopped();
}

QString ConvertMXDB::explained(const QSqlQuery& query) const
{
    // The opened database words the error while a reading is under way; without one, the driver's
    // own text is used.
    return m_opened ? m_opened->explain(query.lastError()) : query.lastError().text();
}

bool ConvertMXDB::query_ended(const QSqlQuery& query, const QString& table)
{
    // Tested before the query's own error, so that a query cut short by the guard is reported with
    // the guard's reason.
    if (m_guard && m_guard->stopped()) {
        errors_list.append(QStringLiteral("run -- ") + m_guard->stopped_reading(table));
        return false;
    }
    if (query.lastError().isValid()) {
        errors_list.append(QStringLiteral("run -- ") + explained(query));
        return false;
    }
    return true;
}

// Builds both folder levels in one pass. Each folder is recorded under its ID_Uni, the first level
// for the lookup of parents below and the second for get_children.
bool ConvertMXDB::get_folders(QSqlDatabase& database)
{
    return read_rows(database, levels_table, levels_columns, QStringLiteral("PUNTLIVART"), QStringLiteral("CODLIVART"),
                     [this](const QSqlQuery& query) {
        const QVariant parent_id = query.value(0);
        const QVariant code_value = query.value(1);
        const QVariant name = query.value(2);
        const QVariant id = query.value(3);
        if (!is_whole(id)) {
            errors_list.append(QStringLiteral("get_folders -- id is not an integer: ") + id.toString());
            return;
        }
        if (!is_text(code_value)) {
            errors_list.append(QStringLiteral("get_folders -- code is not a text --> %1").arg(id.toLongLong()));
            return;
        }
        // Spaces inside the code go as well as those around it: "01 02" becomes "0102".
        const QString code = code_value.toString().remove(QLatin1Char(' ')).trimmed();
        const QString description = text_or_empty(name);
        if (code.isEmpty()) {
            // A row without a code is dropped in any case. One whose description starts with
            // "ATTENZIONE:", in any letter case, is dropped without a line.
            if (!description.toUpper().startsWith(QLatin1String("ATTENZIONE:")))
                errors_list.append(
                    QStringLiteral("get_folders -- code are empty --> %1 : %2").arg(id.toLongLong()).arg(description));
            return;
        }
        if (!is_whole(parent_id)) {
            errors_list.append(QStringLiteral("get_folders -- parent_id is not an integer --> %1").arg(id.toLongLong()));
            return;
        }
        // Parent 0 marks a first-level folder. The query sorts by parent id, so these rows precede
        // those with a positive parent, and the lookup below finds its map filled.
        if (parent_id.toLongLong() == 0) {
            const QList<QStandardItem*> folder = creation->folder_line(code, description, QString(), false);
            if (folder.isEmpty())
                return;
            m_first_level.insert(id.toLongLong(), folder.first());
            append_row(cat_model->invisibleRootItem(), folder);
            return;
        }
        // Only first-level ids are searched, so a row that hangs under a second-level folder is
        // also reported as not found: the tree stops at two levels.
        QStandardItem* parent = m_first_level.value(parent_id.toLongLong());
        if (!parent) {
            errors_list.append(QStringLiteral("get_folders -- parent_id not found"));
            return;
        }
        const QList<QStandardItem*> folder = creation->folder_line(code, description, QString(), false);
        if (folder.isEmpty())
            return;
        m_second_level.insert(id.toLongLong(), folder.first());
        append_row(parent, folder);
    });
}

// Goes through the articles in code order, keeping the current material in m_material between
// rows. A component is therefore placed by its position after that material, and changing the sort
// order would change the tree.
bool ConvertMXDB::get_children(QSqlDatabase& database)
{
    return read_rows(database, articles_table, articles_columns, QStringLiteral("CODICEARTICOLO_NF"),
                     QStringLiteral("CODICEARTICOLO_NF"), [this](const QSqlQuery& query) {
        const QVariant unit_value = query.value(0);
        const QVariant price = query.value(1);
        const QVariant own_description = query.value(2);
        const QVariant parent_article = query.value(3);
        const QVariant level = query.value(4);
        const QVariant code_value = query.value(5);
        if (!is_text(code_value)) {
            errors_list.append(QStringLiteral("get_children -- code is not a text"));
            return;
        }
        const QString code = code_value.toString().trimmed();
        const QString description = text_or_empty(own_description);

        // Only the kind of value counts here: NULL makes the row a material, a number such as 12
        // makes it a component. The number itself is not looked up.
        if (!is_whole(parent_article)) {
            // A material. Until one is built, the components that follow have none.
            m_material = nullptr;
            if (!is_whole(level)) {
                errors_list.append(QStringLiteral("get_children -- level is not an integer --> ") + code);
                return;
            }
            // A level below 1 drops the material without a line. Its components still get one
            // each, as m_material is already null.
            if (level.toLongLong() < 1)
                return;
            QStandardItem* folder = m_second_level.value(level.toLongLong());
            if (!folder) {
                errors_list.append(
                    QStringLiteral("get_children -- level not found --> %1 : %2").arg(code).arg(level.toLongLong()));
                return;
            }
            const QList<QStandardItem*> material = creation->material_line(code, description, 0, false);
            if (material.isEmpty())
                return;
            append_row(folder, material);
            ++m_articles;
            m_material = material.first();
            // Kept because each component's description starts with it. It is read only while
            // m_material is set, so an older text left here is not used.
            m_material_description = description;
            return;
        }

        if (!m_material) {
            errors_list.append(QStringLiteral("get_children -- no material for the component --> ") + code);
            return;
        }
        const QString unit = text_or_empty(unit_value);
        // The default formula is asked for once per distinct unit and then reused; an empty unit
        // has its entry as well.
        auto formula = unit_dict.constFind(unit);
        if (formula == unit_dict.cend())
            formula = unit_dict.insert(unit, TectoraDatas::recherche_formule_defaut(unit));
        // The component's text follows its material's: "Wall" and "brick" give "Wall brick".
        const QList<QStandardItem*> component =
            creation->component_line(code, m_material_description + QLatin1Char(' ') + description, false);
        if (component.isEmpty())
            return;
        // Attributes hang under the component's first cell, and the component joins its material
        // only once it is complete.
        append_row(component.first(), creation->attribute_line(unit, QStringLiteral("202")));
        append_row(component.first(), creation->attribute_line(price_text(price), QStringLiteral("203")));
        append_row(component.first(), creation->attribute_line(*formula, QStringLiteral("267")));
        append_row(m_material, component);
        ++m_articles;
    });
}
