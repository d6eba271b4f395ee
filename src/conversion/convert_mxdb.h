#pragma once
// The MXDB price-list converter: an SQLite database of two levels of
// chapters and a list of priced articles, opened read-only, read into
// folders, materials (articles without a parent article) and components
// (articles with one) carrying a unit, a price and a quantity formula.
#include "catalog/convert_template.h"
#include "host/sqlite_guard.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QSqlDatabase;
class QSqlQuery;
class QStandardItem;
class ReadOnlySqlite;

class ConvertMXDB : public ConvertTemplate {
    Q_OBJECT
public:
    ConvertMXDB(TectoraDatas* tectora, const QString& file_path, const QString& title, bool conversion = false,
                QObject* parent = nullptr);

    // Opens the database read-only, reads the levels then the articles in
    // one reading (one committed state, whatever its own program writes
    // meanwhile) and closes it; ends with end_loading on every path. run_ok
    // is false when a failure stopped the reading (no such file, a missing
    // table or column, a database its program is writing or left with an
    // unfinished transaction) or when no article was kept; the rows built
    // before it stay in the model. A row holding a value longer than
    // query_limits allows is left out with a line naming it, and the reading
    // goes on.
    void run() override;

    // The two folder levels, from the table of levels. False when the query fails.
    bool get_folders(QSqlDatabase& database);
    // The materials and components, from the table of articles. False when the query fails.
    bool get_children(QSqlDatabase& database);

    // A price as written into the catalog: a number with two decimals and
    // a point ("12.50", rounded by round_decimal_value), anything else "0.00".
    static QString price_text(const QVariant& value);

    bool run_ok = false;
    // Unit text -> its default quantity formula, filled as units are met.
    QHash<QString, QString> unit_dict;
    // What each query may cost (tests lower it).
    SqliteGuard::Limits query_limits = SqliteGuard::default_limits;

private:
    // Reads the columns of the rows of table in the order given, handing
    // each row to take. A row with a value past the bound fails the whole
    // query (SQLite sorts the rows first): the rows are then read again one
    // at a time, in that order, and such a row is left out, named by its
    // name_column (or its row number). False, with an error line, when the
    // rows cannot be read.
    bool read_rows(QSqlDatabase& database, const QString& table, const QString& columns, const QString& order,
                   const QString& name_column, const std::function<void(const QSqlQuery&)>& take);
    bool read_rows_one_by_one(QSqlDatabase& database, const QString& table, const QString& columns,
                              const QString& order, const QString& name_column, qint64 done,
                              const std::function<void(const QSqlQuery&)>& take);

    // Runs one of the fixed queries on table, which must be a table of the
    // file (not a view): false with an error line for a view, false when the
    // query cannot run (query_ended then says why).
    bool start_query(QSqlDatabase& database, QSqlQuery& query, const QString& table, const QString& text);
    // After the rows of a query: false with an error line when it failed or was stopped.
    bool query_ended(const QSqlQuery& query, const QString& table);
    // Why the query failed, in the user's words.
    QString explained(const QSqlQuery& query) const;

    // The database being read, during run().
    ReadOnlySqlite* m_opened = nullptr;
    SqliteGuard* m_guard = nullptr;
    QHash<qlonglong, QStandardItem*> m_first_level;
    QHash<qlonglong, QStandardItem*> m_second_level;
    // The material that takes the components read next; none after a material row left out.
    QStandardItem* m_material = nullptr;
    QString m_material_description;
    qint64 m_articles = 0;  // materials and components kept
};
