#include "conversion/convert_mxdb.h"

#include "catalog/creation.h"
#include "foundation/main_datas.h"
#include "foundation/tools_format.h"
#include "host/tectora_manage.h"
#include "platform/file_read.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QUuid>
#include <QVariant>

#include <exception>

namespace {

// The queries are fixed: nothing read from the file enters them.
const QString levels_query = QStringLiteral(
    "SELECT PUNTLIVART, CODLIVART, NOMELIVART1, ID_Uni FROM FLivelliArt ORDER BY PUNTLIVART");
const QString articles_query =
    QStringLiteral("SELECT UM1, PREZZO1, DESCRIZIONE1, PUNTARTPADRE, PUNT_LIVELLOART, CODICEARTICOLO_NF "
                   "FROM FElencoPrezzi ORDER BY CODICEARTICOLO_NF");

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

QString text_or_empty(const QVariant& value)
{
    return is_text(value) ? value.toString().trimmed() : QString();
}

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
    // SQLite's own open would wait for ever on a pipe.
    QFile probe;
    QString why;
    if (!platform::open_regular_file(probe, file_path, &why)) {
        errors_list.append(QStringLiteral("run -- ") + file_path + QStringLiteral(": ") + why);
        end_loading();
        return;
    }
    probe.close();
    const QString connection = QStringLiteral("mxdb-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    try {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(file_path);
        // Read-only: a price list is never changed, and a missing file is not created.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!database.isValid()) {
            errors_list.append(QStringLiteral("run -- the SQLite driver is not available"));
        } else if (!database.open()) {
            errors_list.append(QStringLiteral("run -- ") + database.lastError().text());
        } else {
            {
                SqliteGuard guard;
                if (!guard.install(database, query_limits)) {
                    errors_list.append(QStringLiteral("run -- ") + guard.error_text());
                } else {
                    m_guard = &guard;
                    run_ok = get_folders(database) && get_children(database);
                    m_guard = nullptr;
                }
            }
            database.close();
        }
    } catch (const std::exception& failure) {
        errors_list.append(QStringLiteral("run -- ") + QString::fromLocal8Bit(failure.what()));
        run_ok = false;
    }
    QSqlDatabase::removeDatabase(connection);
    m_material = nullptr;
    end_loading();
}

bool ConvertMXDB::start_query(QSqlDatabase& database, QSqlQuery& query, const QString& table, const QString& text)
{
    // Only a table is read: a view may compute rows without end. Names are
    // matched as SQLite matches them; a missing table fails the query itself.
    QSqlQuery kind(database);
    kind.prepare(QStringLiteral("SELECT type FROM main.sqlite_master WHERE name = ? COLLATE NOCASE "
                                "AND type IN ('table', 'view')"));
    kind.addBindValue(table);
    if (kind.exec() && kind.next() && kind.value(0).toString() != QLatin1String("table")) {
        errors_list.append(QStringLiteral("run -- %1 is a %2, not a table; it is not read")
                               .arg(table, kind.value(0).toString()));
        return false;
    }
    kind.finish();
    query.setForwardOnly(true);
    if (m_guard)
        m_guard->start();
    if (!query.exec(text)) {
        query_ended(query, table);
        return false;
    }
    return true;
}

bool ConvertMXDB::query_ended(const QSqlQuery& query, const QString& table)
{
    if (m_guard && !m_guard->stop_reason().isEmpty()) {
        errors_list.append(
            QStringLiteral("run -- the query of %1 %2; it was stopped").arg(table, m_guard->stop_reason()));
        return false;
    }
    if (query.lastError().isValid()) {
        errors_list.append(QStringLiteral("run -- ") + query.lastError().text());
        return false;
    }
    return true;
}

bool ConvertMXDB::get_folders(QSqlDatabase& database)
{
    QSqlQuery query(database);
    if (!start_query(database, query, QStringLiteral("FLivelliArt"), levels_query))
        return false;
    while (keep_going() && query.next()) {
        const QVariant parent_id = query.value(0);
        const QVariant code_value = query.value(1);
        const QVariant name = query.value(2);
        const QVariant id = query.value(3);
        if (!is_whole(id)) {
            errors_list.append(QStringLiteral("get_folders -- id is not an integer: ") + id.toString());
            continue;
        }
        if (!is_text(code_value)) {
            errors_list.append(QStringLiteral("get_folders -- code is not a text --> %1").arg(id.toLongLong()));
            continue;
        }
        const QString code = code_value.toString().remove(QLatin1Char(' ')).trimmed();
        const QString description = text_or_empty(name);
        if (code.isEmpty()) {
            if (!description.toUpper().startsWith(QLatin1String("ATTENZIONE:")))
                errors_list.append(
                    QStringLiteral("get_folders -- code are empty --> %1 : %2").arg(id.toLongLong()).arg(description));
            continue;
        }
        if (!is_whole(parent_id)) {
            errors_list.append(QStringLiteral("get_folders -- parent_id is not an integer --> %1").arg(id.toLongLong()));
            continue;
        }
        if (parent_id.toLongLong() == 0) {
            const QList<QStandardItem*> folder = creation->folder_line(code, description, QString(), false);
            if (folder.isEmpty())
                continue;
            m_first_level.insert(id.toLongLong(), folder.first());
            append_row(cat_model->invisibleRootItem(), folder);
            continue;
        }
        QStandardItem* parent = m_first_level.value(parent_id.toLongLong());
        if (!parent) {
            errors_list.append(QStringLiteral("get_folders -- parent_id not found"));
            continue;
        }
        const QList<QStandardItem*> folder = creation->folder_line(code, description, QString(), false);
        if (folder.isEmpty())
            continue;
        m_second_level.insert(id.toLongLong(), folder.first());
        append_row(parent, folder);
    }
    return query_ended(query, QStringLiteral("FLivelliArt"));
}

bool ConvertMXDB::get_children(QSqlDatabase& database)
{
    QSqlQuery query(database);
    if (!start_query(database, query, QStringLiteral("FElencoPrezzi"), articles_query))
        return false;
    while (keep_going() && query.next()) {
        const QVariant unit_value = query.value(0);
        const QVariant price = query.value(1);
        const QVariant own_description = query.value(2);
        const QVariant parent_article = query.value(3);
        const QVariant level = query.value(4);
        const QVariant code_value = query.value(5);
        if (!is_text(code_value)) {
            errors_list.append(QStringLiteral("get_children -- code is not a text"));
            continue;
        }
        const QString code = code_value.toString().trimmed();
        const QString description = text_or_empty(own_description);

        if (!is_whole(parent_article)) {
            // A material. Until one is built, the components that follow have none.
            m_material = nullptr;
            if (!is_whole(level)) {
                errors_list.append(QStringLiteral("get_children -- level is not an integer --> ") + code);
                continue;
            }
            if (level.toLongLong() < 1)
                continue;
            QStandardItem* folder = m_second_level.value(level.toLongLong());
            if (!folder) {
                errors_list.append(
                    QStringLiteral("get_children -- level not found --> %1 : %2").arg(code).arg(level.toLongLong()));
                continue;
            }
            const QList<QStandardItem*> material = creation->material_line(code, description, 0, false);
            if (material.isEmpty())
                continue;
            append_row(folder, material);
            m_material = material.first();
            m_material_description = description;
            continue;
        }

        if (!m_material) {
            errors_list.append(QStringLiteral("get_children -- no material for the component --> ") + code);
            continue;
        }
        const QString unit = text_or_empty(unit_value);
        auto formula = unit_dict.constFind(unit);
        if (formula == unit_dict.cend())
            formula = unit_dict.insert(unit, TectoraDatas::recherche_formule_defaut(unit));
        const QList<QStandardItem*> component =
            creation->component_line(code, m_material_description + QLatin1Char(' ') + description, false);
        if (component.isEmpty())
            continue;
        append_row(component.first(), creation->attribute_line(unit, QStringLiteral("202")));
        append_row(component.first(), creation->attribute_line(price_text(price), QStringLiteral("203")));
        append_row(component.first(), creation->attribute_line(*formula, QStringLiteral("267")));
        append_row(m_material, component);
    }
    return query_ended(query, QStringLiteral("FElencoPrezzi"));
}
