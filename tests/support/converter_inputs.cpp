/*
 * Writes sample catalogue files for tests: dBase tables, text catalogues, SQLite databases,
 * workbooks, CSV, XML and zip archives, some of ordinary shape and some with loops, long chains,
 * endless rows or very long values. A caller picks a form by name; write_converter_input looks it
 * up in the table of forms(), joins the folder and the form's file name, runs the writer with that
 * path and one size, and returns kind, path and use. Most workbooks go through write_xlsx, while
 * sheets that need raw XML go through StreamedWorkbook, whose steps must run in the order frame,
 * open, write, close, finish. Writers report success as a bool, and a failed one can leave part of
 * its files behind.
 */
#include "support/converter_inputs.h"

#include "support/dbase_files.h"
#include "support/hostile_inputs.h"
#include "support/test_env.h"
#include "support/zip_files.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <minizip/zip.h>
#include <xlsxwriter.h>

#include <functional>
#include <vector>

namespace testsupport {

namespace {

// The default namespace of both the workbook part and the sheets written by hand, so the two kinds
// of part cannot drift apart.
const QByteArray main_ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// The columns of a sheet, as many as the format allows.
constexpr int excel_columns = 16384;
// Serves two purposes in the hand-written workbook: it is the namespace behind the r prefix, and
// with "/officeDocument" or "/worksheet" appended it is the type of a relationship.
const QByteArray relationship_ns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Pads with zeros on the left and never cuts: number(42, 7) gives "0000042", while number(1234, 3)
// stays "1234". Codes therefore have equal lengths only as long as the value fits the width. A
// negative value would get its zeros before the minus sign, so padded values must not be negative.
QByteArray number(qint64 value, int width = 0)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

// ---------------------------------------------------------------------------
// dBase record tables.

// The type of the whole table (VWTPU, blank in a material or component
// database) closes each record: detection reads it.
QVector<DbfField> record_fields()
{
    // The order is a contract: record() and write_rekon_shared_memo list their values by position,
    // not by field name. A field inserted in the middle shifts every value after it into the wrong
    // column.
    return {{"VWTYP", 'C', 1},  {"VWCID", 'C', 12}, {"VWPID", 'C', 12},  {"VWSRT", 'N', 6, 0},
            {"VWCTX", 'C', 24}, {"VWPNR", 'C', 12}, {"VWKTX", 'C', 60},  {"VWLTX", 'C', 120},
            {"VWGEW", 'C', 4},  {"VWDIM", 'C', 6},  {"VWATR", 'C', 120}, {"VWTPU", 'C', 10}};
}

// Builds one row in the order of record_fields(). The code goes into two columns, VWCTX and VWPNR,
// and the text into VWKTX. Eleven values are given for twelve fields: the last, VWTPU, gets none.
DbfRecord record(const QByteArray& type, const QByteArray& id, const QByteArray& parent, int sort,
                 const QByteArray& code, const QByteArray& text, const QByteArray& unit = QByteArray(),
                 const QByteArray& attributes = QByteArray())
{
    // Only type "P" gets a long text and the "BET" entry; folders, materials, links and the root
    // leave both columns empty.
    const bool component = type == "P";
    return {{type, id, parent, number(sort), code, code, text,
             component ? "Long text of " + text + " with its details" : QByteArray(), component ? "BET" : "", unit,
             attributes}};
}

// A material database: folders of 50 materials (folder records holding
// components), each of 9 components with a unit, a formula and a price;
// records counts them all, the root included.
bool write_rekon_material(const QString& folder, int records)
{
    // The root counts as the first record and the loop starts at 1, so records = 12 gives the
    // root, a folder, a material and nine components. With records of 1 or less only the root is
    // written.
    QVector<DbfRecord> rows{record("X", "ROOT", "", 0, "", "Root")};
    QVector<DbfRecord> prices;
    QByteArray folder_id;
    QByteArray material_id;
    // The position alone decides the type, and folder_id and material_id remember the last parent
    // made. Position 1 is a folder, 2 a material, 3 to 11 its components, 12 the next material.
    // Since 1 and 2 come first, a component never lacks a parent.
    for (int i = 1; i < records; ++i) {
        const QByteArray id = number(i, 7);
        // At 501 the new folder takes the place of what would be the ninth component of M0000492.
        // The next position, 502, is a material again, so no component lands under a material of
        // the folder before.
        if (i % 500 == 1) {
            folder_id = "F" + id;
            rows.append(record("E", folder_id, "ROOT", i, folder_id, "Lot " + id));
        } else if (i % 10 == 2) {
            material_id = "M" + id;
            rows.append(record("T", material_id, folder_id, i, material_id, "Ouvrage " + id));
        } else {
            // Even positions get square metres and a formula that refers to another value between
            // @ signs, odd ones kilograms and a constant formula, so both kinds of formula occur
            // in one file.
            const bool square = i % 2 == 0;
            rows.append(record("P", "P" + id, material_id, i, "P" + id, "Composant " + id, square ? "m2" : "kg",
                               square ? "CAD.Formel: @229@\r\nCAD.Menge: 2" : "CAD.Formel: 1"));
            // The price row is tied to its component by the same id. The cents are padded to two
            // digits because PREPB has two decimals: position 1003 gives 1003 % 997 = 6 and 1003 %
            // 100 = 3, so "6.03". Without the padding it would read 6.3.
            prices.append({{"P" + id, number(i % 997) + "." + number(i % 100, 2)}});
        }
    }
    // The price table is written only once the record table has been; a failure of either makes
    // the result false.
    return write_file(folder + QStringLiteral("/VW1.DBF"), make_dbf(record_fields(), rows))
           && write_file(folder + QStringLiteral("/pr1.dbf"),
                         make_dbf({{"PRIDPOS", 'C', 12}, {"PREPB", 'N', 12, 2}}, prices));
}

// A component database: a root, then folders ("L" first, as detection wants)
// of 20 components each.
bool write_rekon_component(const QString& folder, int records)
{
    // As in the material database the root is the first of the counted records, but here
    // components hang directly on a folder with no material between them.
    QVector<DbfRecord> rows{record("X", "ROOT", "", 0, "", "Root")};
    QVector<DbfRecord> prices;
    QByteArray folder_id;
    for (int i = 1; i < records; ++i) {
        // Groups of 21 positions: 1 is a folder, 2 to 21 are its twenty components, 22 is the next
        // folder. The first record after the root is thus a folder of type "L".
        if (i % 21 == 1) {
            folder_id = "L" + number(i, 7);
            rows.append(record("L", folder_id, "ROOT", i, folder_id, "Gruppe " + number(i)));
            // A folder has no row in the price table, so the rest of the loop body is for
            // components only.
            continue;
        }
        const QByteArray id = "P" + number(i, 7);
        // The id here already carries its "P", and the price row below must use the same string to
        // be matched to it.
        rows.append(record("P", id, folder_id, i, id, "Teil " + number(i), i % 2 ? "m2" : "Stk", "CAD.Menge: 1"));
        prices.append({{id, number(i % 997) + "." + number(i % 100, 2)}});
    }
    return write_file(folder + QStringLiteral("/VW1.DBF"), make_dbf(record_fields(), rows))
           && write_file(folder + QStringLiteral("/pr1.dbf"),
                         make_dbf({{"PRIDPOS", 'C', 12}, {"PREPB", 'N', 12, 2}}, prices));
}

// A material database of count materials in one folder, each holding a link
// to the next and the last a link to the first.
bool write_rekon_link_loop(const QString& folder, int count)
{
    // Root and folder take the sort numbers 0 and 1; each material then takes an even number and
    // its link the odd one after it. For i = 0 these are 2 and 3, for i = 1 they are 4 and 5.
    QVector<DbfRecord> rows{record("X", "ROOT", "", 0, "", "Root"), record("E", "F1", "ROOT", 1, "F1", "Boucle")};
    // The remainder closes the loop: with count = 3, code(3) is code(0), so the links run
    // L0000000, L0000001, L0000002 and back to L0000000. With count = 1 the material links itself.
    // With count = 0 the loop below does not run, and the division by zero is never reached.
    const auto code = [count](int i) { return "L" + number(i % count, 7); };
    for (int i = 0; i < count; ++i) {
        rows.append(record("T", code(i), "F1", 2 * i + 2, code(i), "Ouvrage " + code(i)));
        // A link is a record of type "V" whose parent is the material that holds it and whose code
        // names the target. A material's id and code are the same string, so the target can be
        // found by either.
        rows.append(record("V", "V" + number(i, 7), code(i), 2 * i + 3, code(i + 1), "Lien"));
    }
    // No price table goes with it, since the database holds no components to price.
    return write_file(folder + QStringLiteral("/VW1.DBF"), make_dbf(record_fields(), rows));
}

// ---------------------------------------------------------------------------
// Lomat catalogues.

bool write_kat(const QString& folder, const QString& key, const QList<QByteArray>& lines)
{
    // Three heading lines come before the entries. The key becomes the file name, and that is how
    // levels connect: the first word of a line in one file is the name of the file with the next
    // level. An empty list still makes a file, with the heading alone.
    QByteArray bytes = "LOMAT KATALOG\r\nVersion 4.2\r\n===========\r\n";
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return write_file(folder + QLatin1Char('/') + key + QStringLiteral(".KAT"), bytes);
}

// Digits and lower-case letters, padded like number(): 35 gives "00z" and 36 gives "010". Three
// characters hold 36 * 36 * 36 = 46,656 different keys; beyond that the key grows to four.
QByteArray base36(int value, int width)
{
    return QByteArray::number(value, 36).rightJustified(width, '0');
}

// Chapters of ten sub-chapters of three characters, each of 100 work items.
bool write_lomat(const QString& folder, int items)
{
    // Rounds up to whole sub-chapters: 250 items give (250 + 99) / 100 = 3. The lower bound of one
    // keeps a sub-chapter file, without entries, even for no items.
    const int per_chapter = 100;
    const int subs = std::max(1, (items + per_chapter - 1) / per_chapter);
    QList<QByteArray> top;
    int written = 0;
    for (int sub = 0; sub < subs; ++sub) {
        // Every tenth sub-chapter opens a chapter file that lists the ten keys from here on,
        // before the sub-chapter files themselves exist. Its own key is kept in top for the file
        // at the end.
        if (sub % 10 == 0) {
            const QByteArray key = "T" + number(sub / 10, 4);
            top.append(key + " Chapitre " + number(sub / 10));
            QList<QByteArray> lines;
            // The smaller bound keeps the last chapter from listing a sub-chapter that gets no
            // file: with 23 sub-chapters, T0002 lists 20 to 22 and not 20 to 29.
            for (int k = sub; k < std::min(subs, sub + 10); ++k)
                lines.append(base36(k, 3) + " Sous-chapitre " + number(k));
            if (!write_kat(folder, QString::fromLatin1(key), lines))
                return false;
        }
        QList<QByteArray> work;
        // The counter written runs on across the sub-chapters, so item numbers are unique in the
        // whole catalogue and the last file takes what is left. Of 250 items, the third file holds
        // W0000200 to W0000249.
        for (int i = 0; i < per_chapter && written < items; ++i, ++written)
            work.append("W" + number(written, 7) + (written % 2 ? " m2 " : " u ") + "Travail numero "
                        + number(written));
        if (!write_kat(folder, QString::fromLatin1(base36(sub, 3)), work))
            return false;
    }
    // The entry file comes last because its lines are gathered while the chapters are written.
    // When an earlier file fails, it is not written at all.
    return write_kat(folder, QStringLiteral("chapters"), top);
}

// ---------------------------------------------------------------------------
// MXDB price lists.

// Runs fill in one transaction on the database at path, made when missing.
bool run_sql_on(const QString& path, const std::function<bool(QSqlQuery&)>& fill)
{
    // Qt keeps connections in a table by name for the whole process, and adding one under a name
    // in use replaces the older one. A fresh name for each call keeps runs apart.
    const QString connection = QStringLiteral("inputs-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        // The inner scope is needed: the database and query objects must be gone before
        // removeDatabase below, because Qt warns about a connection still in use and leaves such
        // objects unusable. That is also why ok is declared outside it.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            // When fill returns false, commit is skipped, and SQLite rolls an open transaction
            // back as the connection closes. A single transaction also spares one write to disk
            // for each inserted row, which matters with large sizes.
            ok = database.transaction() && fill(query) && database.commit();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Starts from an empty database. The result of remove is not looked at, since a missing file is
// the normal case; tables left over from an earlier run would otherwise make CREATE TABLE fail.
bool run_sql(const QString& path, const std::function<bool(QSqlQuery&)>& fill)
{
    QFile::remove(path);
    return run_sql_on(path, fill);
}

// Shared by the ordinary price list and by the one with the endless view. The insert in write_mxdb
// names no columns, so its six values must keep this order.
const char* const articles_table = "CREATE TABLE FElencoPrezzi (CODICEARTICOLO_NF TEXT, DESCRIZIONE1 TEXT, "
                                   "PUNTARTPADRE INTEGER, PUNT_LIVELLOART INTEGER, UM1 TEXT, PREZZO1 REAL)";

// Ten chapters of ten sub-chapters; materials of nine components each.
bool write_mxdb(const QString& path, int articles)
{
    // Fills the level table first and the articles second, reusing one query that is prepared anew
    // for each table. Any failed statement returns false and so drops the whole transaction.
    return run_sql(path, [articles](QSqlQuery& query) {
        if (!query.exec(QStringLiteral("CREATE TABLE FLivelliArt (ID_Uni INTEGER, PUNTLIVART INTEGER, "
                                       "CODLIVART TEXT, NOMELIVART1 TEXT)"))
            || !query.exec(QString::fromLatin1(articles_table)))
            return false;
        if (!query.prepare(QStringLiteral("INSERT INTO FLivelliArt VALUES (?, ?, ?, ?)")))
            return false;
        for (int chapter = 1; chapter <= 10; ++chapter) {
            for (int sub = 0; sub <= 10; ++sub) {
                // Sub 0 stands for the chapter itself: it gets the plain number as id and 0 as
                // parent. For chapter 3 the rows are id 3 under 0, then 301 to 310 under 3.
                // Chapter ids end at 10 and the others begin at 101, so they never collide.
                const int id = chapter * 100 + sub;
                query.addBindValue(sub == 0 ? chapter : id);
                query.addBindValue(sub == 0 ? 0 : chapter);
                query.addBindValue(QStringLiteral("C %1.%2").arg(chapter).arg(sub));
                query.addBindValue(QStringLiteral("Capitolo %1").arg(id));
                if (!query.exec())
                    return false;
            }
        }
        if (!query.prepare(QStringLiteral("INSERT INTO FElencoPrezzi VALUES (?, ?, ?, ?, ?, ?)")))
            return false;
        QString material;
        for (int i = 0; i < articles; ++i) {
            // Every tenth article is a material, and the nine after it are its components, whose
            // codes extend the material's code: article 20 is "A.0000020" and article 23 is
            // "A.0000020.3". The string material carries the code from one to the next.
            const bool is_material = i % 10 == 0;
            if (is_material)
                material = QStringLiteral("A.%1").arg(i, 7, 10, QLatin1Char('0'));
            query.addBindValue(is_material ? material : material + QStringLiteral(".%1").arg(i % 10));
            query.addBindValue(QStringLiteral("Articolo %1").arg(i));
            // A null integer marks a material, which has no parent. A component stores the index
            // of its material, the article number with its last digit dropped to zero: 20 for
            // article 23.
            query.addBindValue(is_material ? QVariant(QVariant::LongLong) : QVariant(qlonglong(i - i % 10)));
            // Picks one of the sub-chapters made above. Article 1234 gives (123 % 10 + 1) * 100 =
            // 400 plus 12 % 10 + 1 = 3, so 403, the third of chapter 4. The results run from 101
            // to 1010 and each has its row. A material and its components share the value, as it
            // does not depend on the last digit.
            query.addBindValue(qlonglong(((i / 10) % 10 + 1) * 100 + (i / 100) % 10 + 1));
            query.addBindValue(i % 3 == 0 ? QStringLiteral("m2") : QStringLiteral("kg"));
            // Multiples of an eighth are exact in binary, so a price comes back from the database
            // without a rounding error.
            query.addBindValue(i * 0.125);
            if (!query.exec())
                return false;
        }
        return true;
    });
}

// ---------------------------------------------------------------------------
// Workbooks.

bool write_xlsx(const QString& path, const std::function<void(lxw_workbook*)>& build)
{
    // In this mode libxlsxwriter keeps only the current row in memory and writes it out once a
    // later row begins. The build functions must therefore go down the sheet row by row; a cell
    // added to a row already left would be lost.
    lxw_workbook_options options {};
    options.constant_memory = LXW_TRUE;
    const QByteArray name = path.toUtf8();
    lxw_workbook* workbook = workbook_new_opt(name.constData(), &options);
    if (!workbook)
        return false;
    // Results of single cell writes do not reach this point, so the builders must keep to the
    // sheet's 1,048,576 rows themselves. Closing writes the file and frees the workbook, which
    // must not be used after it.
    build(workbook);
    return workbook_close(workbook) == LXW_NO_ERROR;
}

// Writes text cells from the first column on. An empty entry leaves no cell at all instead of a
// cell with empty text, while the entries after it keep their columns.
void put_row(lxw_worksheet* sheet, int row, const QList<QByteArray>& cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        if (!cells.at(column).isEmpty())
            worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), cells.at(column).constData(), nullptr);
    }
}

// The tree layout: folders of ten materials of nine components, each
// element with its description and a few attributes; rows counts the rows.
bool write_excel_tree(const QString& path, int rows)
{
    // Element numbers choose the type: 0 is a folder, 1 a material, 2 to 10 its components, 11 the
    // next material, and 100 the next folder. Each element gives its code in the last column, and
    // its children and attributes name that code in the second.
    return write_xlsx(path, [rows](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Catalogue");
        put_row(sheet, 0, {"Type", "Parent", "Attribute", "Value"});
        int row = 1;
        int element = 0;
        QByteArray folder;
        QByteArray material;
        // The limit is tested only between elements, so an element is written whole and the sheet
        // can run up to three rows past it. With rows = 5, the folder takes rows 1 and 2, the
        // material 3 and 4, and the first component 5 to 8.
        while (row <= rows) {
            QByteArray code;
            if (element % 100 == 0) {
                folder = code = "F" + number(element, 6);
                put_row(sheet, row++, {"Folder", "", "", code});
            } else if (element % 10 == 1) {
                material = code = "M" + number(element, 6);
                put_row(sheet, row++, {"Material", folder, "", code});
            } else {
                code = "C" + number(element, 6);
                put_row(sheet, row++, {"Component", material, "", code});
                // The attribute rows directly follow the element they belong to. Both values are
                // written as text, the price too: component 502 gets "2.5".
                put_row(sheet, row++, {"Attribute", code, "202", element % 2 ? "m2" : "kg"});
                put_row(sheet, row++, {"Attribute", code, "203", number(element % 500) + ".5"});
            }
            // Shared by all three branches: each sets code first, and the description is the last
            // row of any element.
            put_row(sheet, row++, {"Attribute", code, "207", "Description " + code});
            ++element;
        }
    });
}

// The component table: code, description, unit and price columns.
bool write_excel_table(const QString& path, int rows)
{
    return write_xlsx(path, [rows](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Composants");
        // The headings are attribute numbers in place of words; each column below holds the values
        // of that attribute.
        put_row(sheet, 0, {"83", "207", "202", "203"});
        for (int row = 1; row <= rows; ++row) {
            const QByteArray code = "C" + number(row, 7);
            put_row(sheet, row, {code, "Composant " + code, row % 2 ? "m2" : "kg"});
            // The price is a true number cell, unlike the text cells of put_row. It can still be
            // added after them because the row is the current one until the next row begins.
            worksheet_write_number(sheet, lxw_row_t(row), 3, row * 0.125, nullptr);
        }
    });
}

bool write_csv(const QString& path, int lines)
{
    QByteArray bytes = "83;207;202;203\r\n";
    for (int line = 1; line <= lines; ++line) {
        const QByteArray code = "C" + number(line, 7);
        bytes += code + ";Composant " + code + ";" + (line % 2 ? "m2" : "kg") + ";" + number(line % 997) + ".25\r\n";
    }
    return write_file(path, bytes);
}

// Codes whose lengths give the levels: 1, 3 and a middle length for
// folders, then materials and components; every tenth entry a material.
struct CodedEntry {
    // Starts with the code of the entry above it, so the tree can be read from the codes alone,
    // without a parent column.
    QByteArray code;
    int level;  // 0, 1, 2 folders, 3 material, 4 component
};

// Returns entries in tree order, each parent before its children. The list of lengths must have
// five values, one for each level, each greater than the one before. With 1, 3, 4, 6 and 10 the
// first codes are "1", "101", "1011", "101101" and "1011010001", then "1011010002" for the second
// component.
std::vector<CodedEntry> coded_entries(int count, const std::vector<int>& lengths)
{
    std::vector<CodedEntry> entries;
    std::vector<int> counters(lengths.size(), 0);
    std::vector<QByteArray> codes(lengths.size());
    const auto make = [&](int level) {
        // Counts the siblings under the current parent. The counters of deeper levels go back to
        // zero below, so the first child of each new parent is numbered 1 again.
        const int own = ++counters[size_t(level)];
        for (size_t deeper = size_t(level) + 1; deeper < counters.size(); ++deeper)
            counters[deeper] = 0;
        const QByteArray base = level == 0 ? QByteArray() : codes[size_t(level) - 1];
        // The number of digits this level adds to its parent's code. Keeping only the last digits
        // holds every code to its exact length, which decides its level. One digit gives "1" to
        // "9" and then "0" for the tenth, so the top codes are distinct up to 10,000 entries, as
        // each covers 1,000.
        const int room = lengths[size_t(level)] - base.size();
        codes[size_t(level)] = base + number(own, room).right(room);
        entries.push_back({codes[size_t(level)], level});
    };
    while (int(entries.size()) < count) {
        // The remainders 0, 1, 2 and 3 modulo ten keep the tests apart, so no two hold for one
        // index. Indexes 0 to 3 make one entry on each of the upper levels, which means codes
        // already holds a parent when make(4) first runs. The same order repeats at 500 and 1000.
        const int made = int(entries.size());
        if (made % 1000 == 0)
            make(0);
        else if (made % 500 == 1)
            make(1);
        else if (made % 100 == 2)
            make(2);
        else if (made % 10 == 3)
            make(3);
        else
            make(4);
    }
    return entries;
}

bool write_xpwe(const QString& path, int entries)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PweDocumento><PweMisurazioni><PweElencoPrezzi>\n";
    // XPWE levels: 1, 2-4, 5-7 (material), 8 and more (component): two folder levels only.
    for (const CodedEntry& entry : coded_entries(entries, {1, 3, 4, 6, 10})) {
        const int level = entry.level == 2 ? 1 : entry.level;
        bytes += "<EPItem><Tariffa>" + entry.code + "</Tariffa><DesRidotta>Voce " + entry.code + "</DesRidotta>";
        // Materials and components get a long text and a unit, and only components a price. Their
        // codes are ten digits long, so the price is always 10 * 3 with ".125", which is 30.125.
        // Codes are digits only and need no escaping in XML.
        if (level >= 3)
            bytes += "<DesEstesa>Voce estesa " + entry.code + "</DesEstesa><UnMisura>m2</UnMisura>";
        if (level == 4)
            bytes += "<Prezzo1>" + number(entry.code.size() * 3) + ".125</Prezzo1>";
        bytes += "</EPItem>\n";
    }
    return write_file(path, bytes + "</PweElencoPrezzi></PweMisurazioni></PweDocumento>\n");
}

bool write_teamsystem_xml(const QString& path, int products)
{
    // The two units are declared before the products, which refer to them by id.
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<six:Documento xmlns:six=\"six.xsd\"><six:prezzario>\n"
                       "<six:unitaDiMisura unitaDiMisuraId=\"1\" simbolo=\"m2\"/>\n"
                       "<six:unitaDiMisura unitaDiMisuraId=\"2\" simbolo=\"kg\"/>\n";
    // The unit follows the length of the code: odd lengths 1, 3 and 15 take unit 1, even lengths 6
    // and 12 take unit 2. Materials are therefore in kg and components in m2, and each component
    // costs 15.125.
    for (const CodedEntry& entry : coded_entries(products, {1, 3, 6, 12, 15})) {
        bytes += "<six:prodotto prdId=\"" + entry.code + "\" unitaDiMisuraId=\"" + (entry.code.size() % 2 ? "1" : "2")
                 + "\"><six:prdDescrizione breve=\"Voce " + entry.code + "\" estesa=\"Voce estesa " + entry.code
                 + "\"/>";
        if (entry.level == 4)
            bytes += "<six:prdQuotazione valore=\"" + number(entry.code.size()) + ".125\"/>";
        bytes += "</six:prodotto>\n";
    }
    return write_file(path, bytes + "</six:prezzario></six:Documento>\n");
}

bool write_teamsystem_xlsx(const QString& path, int rows)
{
    return write_xlsx(path, [rows](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Listino");
        // Two rows stand above the entries, the headings and a row holding a single dash, so the
        // data begins on the third row of the sheet.
        put_row(sheet, 0, {"Codice", "Breve", "Estesa", "-", "UM", "Prezzo", "INCIDENZA CATEGORIE\n(%)"});
        put_row(sheet, 1, {"-"});
        int row = 2;
        for (const CodedEntry& entry : coded_entries(rows, {1, 3, 7, 11, 15})) {
            // The fourth column stays without a cell, to bring the unit under its heading. The
            // price, for components only, goes in as a number one column further: the first
            // component is on row index 6 and costs 0.75.
            put_row(sheet, row, {entry.code, "Voce " + entry.code, "Voce estesa " + entry.code, "", "m2"});
            if (entry.level == 4)
                worksheet_write_number(sheet, lxw_row_t(row), 5, row * 0.125, nullptr);
            ++row;
        }
    });
}

// Folders (H2), materials (H3, "Element" rows followed by positions) and
// positions with a unit.
bool write_veltris_xml(const QString& path, int rows)
{
    const auto row = [](const QByteArray& style, const QByteArray& code, const QByteArray& word,
                        const QByteArray& text, const QByteArray& unit) {
        // An empty cell holds no data, as the export writes it: detection
        // reads the first data of the title row.
        QByteArray bytes = "<Row ss:StyleID=\"" + style + "\">"
                           + (code.isEmpty() ? QByteArray("<Cell/>")
                                             : "<Cell><Data ss:Type=\"String\">" + code + "</Data></Cell>")
                           + "<Cell><Data ss:Type=\"String\">" + word
                           + "</Data></Cell><Cell><Data ss:Type=\"String\">" + text + "</Data></Cell>";
        // A blank cell is put in before the unit, so it stands in the fifth column. Rows without a
        // unit end after the text.
        if (!unit.isEmpty())
            bytes += "<Cell/><Cell><Data ss:Type=\"String\">" + unit + "</Data></Cell>";
        return bytes + "</Row>\n";
    };
    QByteArray bytes = "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                       "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"Export\"><Table>\n"
                       + row("VELTRIS_STYLE_Default", "Code", "Typ", "Text", "")
                       + row("VELTRIS_STYLE_H1", "", "Raumelement", "Export", "");
    for (int i = 0; i < rows; ++i) {
        const QByteArray code = "V" + number(i, 7);
        // Folders and materials both carry the word "Element"; only the style tells them apart.
        // Row 0 is a folder, 1 a material, 2 to 10 are its positions, and 11 is the next material.
        if (i % 100 == 0)
            bytes += row("VELTRIS_STYLE_H2", code, "Element", "Gruppe " + code, "");
        else if (i % 10 == 1)
            bytes += row("VELTRIS_STYLE_H3", code, "Element", "Element " + code, "");
        else
            bytes += row("VELTRIS_STYLE_Default", code, "Position", "Position " + code, i % 2 ? "m2" : "kg");
    }
    return write_file(path, bytes + "</Table></Worksheet></Workbook>\n");
}

bool write_veltris_xlsx(const QString& path, int rows)
{
    return write_xlsx(path, [rows](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Export");
        // The nine headings match the cells of a position one for one, with G and H left empty.
        // Position 501 gives attribute 203 the value "1,5", with a decimal comma.
        put_row(sheet, 0, {"Teilleistungsnummer", "Typ", "Text", "ME", "Langtext", "Nr", "G", "H", "Wert"});
        for (int i = 0; i < rows; ++i) {
            const QByteArray code = "V" + number(i, 7);
            // Row i of the data goes one row lower in the sheet, below the headings. Each element
            // is followed by nine positions.
            if (i % 10 == 0)
                put_row(sheet, i + 1, {code, "Element", "Element " + code});
            else
                put_row(sheet, i + 1, {code, "Position", "Position " + code, i % 2 ? "m2" : "kg",
                                       "Langtext " + code, "203", "", "", number(i % 500) + ",5"});
        }
    });
}

bool write_favorites(const QString& path, int sets)
{
    // Inside this lambda the word number means the parameter and hides the padding function; the
    // calls below stand outside it and still reach the function.
    const auto entry = [](const QByteArray& number, const QByteArray& value) {
        return "<ATTRIB><IFNR>" + number + "</IFNR><VALUE>" + value + "</VALUE></ATTRIB>";
    };
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HLV_FAVORITES>\n";
    for (int i = 0; i < sets; ++i) {
        const QByteArray code = "W" + number(i, 7);
        // One set is one complete wall with eight attributes. Attribute 110 runs from 0 to 39 and
        // starts again, so set 45 has the value 5.
        bytes += "<HLV_ATTRIB_SET>" + entry("83", code) + entry("207", "Mur " + code) + entry("141", "2")
                 + entry("349", "1") + entry("118", "1") + entry("111", "3") + entry("110", number(i % 40))
                 + entry("202", "m2") + "</HLV_ATTRIB_SET>\n";
    }
    return write_file(path, bytes + "</HLV_FAVORITES>\n");
}

bool write_extern(const QString& path, int elements)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Extern>\n";
    // The two flags record which elements are open, because a start tag is written long before its
    // end tag. They are what keeps the document well formed for any number of elements.
    bool in_folder = false;
    bool in_material = false;
    for (int i = 0; i < elements; ++i) {
        const QByteArray code = number(i, 7);
        if (i % 100 == 0) {
            // The material lies inside the folder, so it must be closed first. At element 100 this
            // closes the material opened at 91 and then the folder opened at 0.
            if (in_material)
                bytes += "</Material>\n";
            if (in_folder)
                bytes += "</Folder>\n";
            bytes += "<Folder name=\"F" + code + "\" description=\"Lot " + code + "\">\n";
            in_folder = true;
            // The material was just closed above. Without this reset, element 101 would write a
            // second end tag for it.
            in_material = false;
        } else if (i % 10 == 1) {
            if (in_material)
                bytes += "</Material>\n";
            bytes += "<Material name=\"M" + code + "\" description=\"Ouvrage " + code
                     + "\" unit=\"m2\"><Attribute id=\"110\" value=\"20\"/>\n";
            in_material = true;
        } else {
            bytes += "<Component name=\"C" + code + "\" description=\"Composant " + code + "\" unit=\""
                     + (i % 2 ? "m2" : "kg") + "\"><Attribute id=\"203\" value=\"" + number(i % 500)
                     + ".5\"/></Component>\n";
        }
    }
    // Closes what the last element left open, again from the inside out. With no elements neither
    // flag is set and the root stays empty.
    if (in_material)
        bytes += "</Material>\n";
    if (in_folder)
        bytes += "</Folder>\n";
    return write_file(path, bytes + "</Extern>\n");
}

// ---------------------------------------------------------------------------
// A workbook written part by part, the sheet streamed into the archive.

class StreamedWorkbook {
public:
    // A failed open leaves a null handle and raises no error here; open() and finish() test for it
    // and return false. The object owns the handle, so it must not be copied, or the archive would
    // be closed twice.
    explicit StreamedWorkbook(const QString& path) { m_zip = zipOpen64(path.toUtf8().constData(), APPEND_STATUS_CREATE); }
    // Closes the archive when a writer returns early on an error. After finish() the handle is
    // null and nothing is left to do.
    ~StreamedWorkbook()
    {
        if (m_zip)
            zipClose(m_zip, nullptr);
    }

    bool part(const char* name, const QByteArray& bytes) { return open(name) && write(bytes) && close(); }
    // Starts a compressed entry, and one entry at a time is open. The last argument turns on the
    // 64-bit sizes, without which an entry could not exceed 4 GB.
    bool open(const char* name)
    {
        zip_fileinfo info {};
        return m_zip
               && zipOpenNewFileInZip64(m_zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 1)
                      == ZIP_OK;
    }
    // Adds a piece to the open entry and may be called any number of times, so a sheet far larger
    // than memory can be written from small blocks. It needs a successful open() before it, as it
    // does not test the handle.
    bool write(const QByteArray& bytes)
    {
        return zipWriteInFileInZip(m_zip, bytes.constData(), unsigned(bytes.size())) == ZIP_OK;
    }
    bool close() { return zipCloseFileInZip(m_zip) == ZIP_OK; }
    // Closing writes the directory at the end of the archive, without which the file cannot be
    // read, so its result counts as part of success. The handle is freed by the call and is
    // cleared even on failure, which keeps the destructor from closing it again.
    bool finish()
    {
        const bool ok = m_zip && zipClose(m_zip, nullptr) == ZIP_OK;
        m_zip = nullptr;
        return ok;
    }

    // Every part but the sheet, "xl/worksheets/sheet1.xml".
    bool frame()
    {
        // The parts refer to each other by name: the first relationships lead to the workbook, the
        // workbook names the sheet by rId1, and its relationships resolve that to sheet1.xml. The
        // caller must then write the sheet under exactly that name. There is no table of shared
        // strings, so cells must hold their text inline or a plain value.
        return part("[Content_Types].xml",
                    "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
                    "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                    "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
                    "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>")
               && part("_rels/.rels",
                       "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                       "relationships\"><Relationship Id=\"rId1\" Type=\"" + relationship_ns
                           + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>")
               && part("xl/workbook.xml", "<?xml version=\"1.0\"?><workbook xmlns=\"" + main_ns + "\" xmlns:r=\""
                                              + relationship_ns
                                              + "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
                                                "</workbook>")
               && part("xl/_rels/workbook.xml.rels",
                       "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                       "relationships\"><Relationship Id=\"rId1\" Type=\"" + relationship_ns
                           + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
    }

private:
    // Null when the archive could not be opened and again after finish().
    zipFile m_zip = nullptr;
};

}  // namespace

// Makes depth + 1 files in which each names the next. With depth = 2, chapters.KAT leads to
// K000000, that file to K000001, and that one to K000002, which has no file: the chain ends in a
// missing chapter.
bool write_lomat_chain(const QString& folder, int depth)
{
    const auto key = [](int level) { return "K" + number(level, 6); };
    if (!write_kat(folder, QStringLiteral("chapters"), {key(0) + " Top"}))
        return false;
    for (int level = 0; level < depth; ++level) {
        if (!write_kat(folder, QString::fromLatin1(key(level)), {key(level + 1) + " Level " + number(level + 1)}))
            return false;
    }
    return true;
}

bool write_mxdb_endless_view(const QString& path)
{
    // The level table is replaced by a view of the same name and columns whose recursion has no
    // end condition. Creating it costs nothing, as SQLite works it out only on reading, one row
    // after another: 1, 2, 3 and on. A reader must stop by itself. The article table stays empty.
    return run_sql(path, [](QSqlQuery& query) {
        return query.exec(QString::fromLatin1(articles_table))
               && query.exec(QStringLiteral(
                   "CREATE VIEW FLivelliArt AS WITH RECURSIVE counted(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM "
                   "counted) SELECT n AS ID_Uni, 0 AS PUNTLIVART, 'L' || n AS CODLIVART, 'Level ' || n AS "
                   "NOMELIVART1 FROM counted"));
    });
}

bool write_mxdb_long_description(const QString& path, int articles, qint64 description_bytes)
{
    if (!write_mxdb(path, articles))
        return false;
    // Appended to the first material, so that its components follow it.
    return run_sql_on(path, [description_bytes](QSqlQuery& query) {
        if (!query.prepare(QStringLiteral("UPDATE FElencoPrezzi SET DESCRIZIONE1 = ? WHERE CODICEARTICOLO_NF = ?")))
            return false;
        // The letter d takes one byte in UTF-8, so the number of characters equals the number of
        // bytes asked for. The size must fit an int.
        query.addBindValue(QString(int(description_bytes), QLatin1Char('d')));
        query.addBindValue(QStringLiteral("A.0000000"));
        // An update that matches no row is not an error in SQL, so the count is tested as well:
        // with articles = 0 there is no A.0000000 and the result is false.
        return query.exec() && query.numRowsAffected() == 1;
    });
}

bool write_csv_same_code(const QString& path, int lines)
{
    QByteArray bytes = "83\t207\n";
    // Each line is exactly ten bytes: two for the code, the tab, six letters and the line feed.
    // The product is formed in 64 bits so that it does not overflow for large line counts.
    bytes.reserve(bytes.size() + 10 * qint64(lines));
    for (int line = 0; line < lines; ++line)
        bytes += "A1\tTextes\n";
    return write_file(path, bytes);
}

// Cells and rows carry no reference, so their place follows from their order alone. At four bytes
// a cell, 16,000 cells make a row of 64,011 bytes, which is built once and written again for each
// row.
bool write_xlsx_empty_cells(const QString& path, int rows, int cells)
{
    StreamedWorkbook book(path);
    if (!book.frame() || !book.open("xl/worksheets/sheet1.xml")
        || !book.write("<?xml version=\"1.0\"?><worksheet xmlns=\"" + main_ns + "\"><sheetData>"))
        return false;
    QByteArray row = "<row>";
    for (int cell = 0; cell < cells; ++cell)
        row += "<c/>";
    row += "</row>";
    for (int i = 0; i < rows; ++i) {
        if (!book.write(row))
            return false;
    }
    return book.write("</sheetData></worksheet>") && book.close() && book.finish();
}

bool write_xlsx_filled(const QString& path, int megabytes)
{
    StreamedWorkbook book(path);
    if (!book.frame() || !book.open("xl/worksheets/sheet1.xml")
        || !book.write("<?xml version=\"1.0\"?><worksheet xmlns=\"" + main_ns
                       + "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>83</t></is></c></row>"))
        return false;
    // Comments, which the reader passes over, rather than one text node,
    // which libxml2 itself bounds.
    QByteArray comments;
    // One comment has eight characters, and 1,048,576 / 8 = 131,072, so the block holds whole
    // comments only. A text whose length does not divide the block would be cut at its end, and
    // the half comment would run into the next block and break the XML.
    while (comments.size() < (1 << 20))
        comments += "<!-- -->";
    comments.truncate(1 << 20);
    for (int i = 0; i < megabytes; ++i) {
        if (!book.write(comments))
            return false;
    }
    return book.write("</sheetData></worksheet>") && book.close() && book.finish();
}

bool write_xlsx_long_value(const QString& path, qint64 bytes)
{
    // Puts the text in as it is, so it must not contain characters that XML reserves.
    const auto cell = [](const char* reference, const QByteArray& text) {
        return "<c r=\"" + QByteArray(reference) + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
    };
    // The long value sits in the third row, between two ordinary components, C0 and C2. What a
    // reader makes of the rows around it can thus be checked as well.
    StreamedWorkbook book(path);
    if (!book.frame() || !book.open("xl/worksheets/sheet1.xml")
        || !book.write("<?xml version=\"1.0\"?><worksheet xmlns=\"" + main_ns + "\"><sheetData><row r=\"1\">"
                       + cell("A1", "83") + cell("B1", "207") + "</row><row r=\"2\">" + cell("A2", "C0")
                       + cell("B2", "avant") + "</row><row r=\"3\">" + cell("A3", "C1")
                       + "<c r=\"B3\" t=\"inlineStr\"><is><t>"))
        return false;
    // Letters drawn at random: they compress far less than the archive's
    // bound on its ratio, as a real text does.
    QByteArray block(1 << 20, ' ');
    // A fixed start value gives the same letters on every run. The generator continues across
    // blocks, so they differ from one another.
    quint32 seed = 12345;
    for (qint64 left = bytes; left > 0; left -= block.size()) {
        for (char& c : block) {
            // The product wraps modulo 2 to the power 32, as unsigned arithmetic allows. The
            // lowest bits of such a generator repeat after few steps, so the letter comes from the
            // upper sixteen: the first state is 3554416254, shifted 54236, which is 2086 * 26, and
            // so gives "a".
            seed = seed * 1103515245u + 12345u;
            c = char('a' + (seed >> 16) % 26);
        }
        // The last block is cut to what remains. For two and a half blocks, two go out whole and
        // then half of one; left then drops below zero and ends the loop.
        if (!book.write(left >= block.size() ? block : block.left(int(left))))
            return false;
    }
    // The two escapes are the UTF-8 bytes of an accented e. The second ends by itself before the
    // s, which is not a hexadecimal digit.
    return book.write("</t></is></c></row><row r=\"4\">" + cell("A4", "C2") + cell("B4", "apr\xc3\xa8s")
                      + "</row></sheetData></worksheet>")
           && book.close() && book.finish();
}

// The header row comes before the extra nodes and the only component after them, so a reader gets
// its one result only after passing them all.
bool write_xlsx_other_nodes(const QString& path, int megabytes, bool instructions)
{
    StreamedWorkbook book(path);
    if (!book.frame() || !book.open("xl/worksheets/sheet1.xml")
        || !book.write("<?xml version=\"1.0\"?><worksheet xmlns=\"" + main_ns
                       + "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>83</t></is></c></row>"))
        return false;
    // Short nodes of two characters drawn at random: deflate packs them
    // some six times, far from the archive's bound on its ratio, while
    // each costs the parser a node of its own.
    quint32 state = 12345;
    for (int i = 0; i < megabytes; ++i) {
        if (!book.write(other_nodes(1 << 20, instructions, &state)))
            return false;
    }
    return book.write("<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>C1</t></is></c></row></sheetData></worksheet>")
           && book.close() && book.finish();
}

// A material database of count links to materials it does not hold: half
// of them from as many materials, each holding beside it a link to the
// material M0; the other half from the one material B, between as many
// links to M0.
bool write_rekon_orphan_links(const QString& folder, int count)
{
    // M0 is the one target that exists. With count = 5, spread is 2: A0000000 and A0000001 each
    // hold one link to M0 and one to a missing X code, then B holds the remaining three pairs. For
    // an odd count the larger half falls to B.
    QVector<DbfRecord> rows{record("X", "ROOT", "", 0, "", "Root"), record("E", "F1", "ROOT", 1, "F1", "Liens"),
                            record("T", "M0", "F1", 2, "M0", "Cible")};
    // Goes up by one with every record appended, so the order of the rows and the sort column
    // agree across both loops.
    int sort = 3;
    const int spread = count / 2;
    for (int i = 0; i < spread; ++i) {
        const QByteArray code = "A" + number(i, 7);
        rows.append(record("T", code, "F1", sort++, code, "Ouvrage " + code));
        rows.append(record("V", "V" + code, code, sort++, "M0", "Lien"));
        // The X codes number 0 to count - 1 across the two loops and no record has such an id, so
        // each lost link has a missing target of its own.
        rows.append(record("V", "W" + code, code, sort++, "X" + number(i, 7), "Lien perdu"));
    }
    rows.append(record("T", "B", "F1", sort++, "B", "Ouvrage B"));
    // Continues where the first loop stopped, which keeps the numbers in ids and targets from
    // repeating.
    for (int i = spread; i < count; ++i) {
        rows.append(record("V", "VB" + number(i, 7), "B", sort++, "M0", "Lien"));
        rows.append(record("V", "WB" + number(i, 7), "B", sort++, "X" + number(i, 7), "Lien perdu"));
    }
    return write_file(folder + QStringLiteral("/VW1.DBF"), make_dbf(record_fields(), rows));
}

bool write_rekon_shared_memo(const QString& folder, int records, int block_bytes)
{
    QVector<DbfField> fields = record_fields();
    for (DbfField& field : fields) {
        // Turns the long text into a memo field: the record then holds only a block number of up
        // to ten digits, and the text itself is in the memo file. The field is found by name, so
        // its position does not matter here.
        if (field.name == "VWLTX") {
            field.type = 'M';
            field.length = 10;
        }
    }
    QByteArray text;
    text.reserve(block_bytes);
    while (text.size() < block_bytes)
        text += "Langtext ";
    // The loop adds nine bytes at a time and can overshoot by up to eight; the cut brings the text
    // to the exact length asked for.
    text.truncate(block_bytes);
    QList<int> blocks;
    const QByteArray memo = make_dbt3({text}, &blocks);
    // The text is stored once and its block number is given to every record but the root. The
    // files stay small while the texts, read one by one, add up: 1,000 records with 8 MB each make
    // nearly 8 GB.
    const QByteArray block = QByteArray::number(blocks.first());
    QVector<DbfRecord> rows{record("X", "ROOT", "", 0, "", "Root")};
    // The rows are listed by hand, in the order of record_fields(), because record() has no
    // parameter for the long text column that must carry the block number.
    rows.append({{"E", "F1", "ROOT", "1", "F1", "F1", "Lot", block, "", "", ""}});
    for (int i = 2; i < records; ++i) {
        const QByteArray id = "P" + number(i, 7);
        rows.append({{"P", id, "F1", number(i), id, id, "Composant " + id, block, "BET", "m2", ""}});
    }
    // The memo file has the name of the table with another extension, and both must lie in the
    // same folder.
    return write_file(folder + QStringLiteral("/VW1.DBF"), make_dbf(fields, rows, 0x83))
           && write_file(folder + QStringLiteral("/VW1.DBT"), memo);
}

bool write_mxdb_long_value(const QString& path, qint64 bytes)
{
    if (!write_mxdb(path, 20))
        return false;
    // The description of the first component, made by SQLite itself.
    return run_sql_on(path, [bytes](QSqlQuery& query) {
        // A blob of n zero bytes becomes 2n characters "0" in hex, hence the half, and replace
        // turns them into "x". One megabyte asks for 524,288 bytes and gives 1,048,576 letters. An
        // odd size comes out one short.
        return query.exec(QStringLiteral("UPDATE FElencoPrezzi SET DESCRIZIONE1 = replace(hex(zeroblob(%1)), '0', 'x') "
                                         "WHERE rowid = (SELECT min(rowid) FROM FElencoPrezzi WHERE UM1 IS NOT NULL)")
                              .arg(bytes / 2));
    });
}

bool write_ara_filled(const QString& path, int megabytes)
{
    // The size is widened before the shift, as 2,048 megabytes would no longer fit an int.
    return write_zip_of_one_fill(path, QStringLiteral("VW1.DBF"), qint64(megabytes) << 20, ' ');
}

bool write_ara_sharing_one_entry(const QString& path, int entries)
{
    // The first name is the table's; the others count in base 36 with three digits, so entry 36 is
    // "010.dat". All of them are handed over with a single content of 1 MB of blanks.
    QStringList names{QStringLiteral("VW1.DBF")};
    for (int i = 1; i < entries; ++i)
        names.append(QStringLiteral("%1.dat").arg(i, 3, 36, QLatin1Char('0')));
    const QByteArray archive = make_zip_sharing_one_entry(QByteArray(1 << 20, ' '), names);
    // An empty result stands for an archive that could not be made and is not written out.
    return !archive.isEmpty() && write_file(path, archive);
}

bool write_ara_many_entries(const QString& path, int entries)
{
    QVector<ZipPart> parts;
    parts.reserve(entries);
    for (int i = 0; i < entries; ++i) {
        // Every entry has its own name, which is also its whole content, so the number of entries
        // makes up nearly all of the size.
        const QString name = i == 0 ? QStringLiteral("VW1.DBF") : QStringLiteral("t/%1.txt").arg(i, 6, 10, QLatin1Char('0'));
        parts.append({name, name.toUtf8()});
    }
    return write_file(path, make_stored_zip(parts));
}

bool write_xlsx_component_rows(const QString& path, int rows, bool tree_layout)
{
    return write_xlsx(path, [rows, tree_layout](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Composants");
        // In the tree layout the folder counts as the first row: rows = 3 gives the folder and two
        // components, while the flat layout gives three components. All components share the one
        // folder F.
        if (tree_layout) {
            put_row(sheet, 0, {"Type", "Parent", "Attribute", "Value"});
            put_row(sheet, 1, {"Folder", "", "", "F"});
            for (int row = 2; row <= rows; ++row)
                put_row(sheet, row, {"Component", "F", "", "C" + number(row, 7)});
            return;
        }
        put_row(sheet, 0, {"83", "207"});
        for (int row = 1; row <= rows; ++row) {
            const QByteArray code = "C" + number(row, 7);
            put_row(sheet, row, {code, "Composant " + code});
        }
    });
}

bool write_xlsx_folder_chain(const QString& path, int depth)
{
    return write_xlsx(path, [depth](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Dossiers");
        put_row(sheet, 0, {"Type", "Parent", "Attribute", "Value"});
        // Each folder names the one before it as its parent and the first names none, so F000003
        // lies in F000002 and that in F000001. Parents always come first in the sheet.
        for (int level = 1; level <= depth; ++level)
            put_row(sheet, level, {"Folder", level > 1 ? "F" + number(level - 1, 6) : QByteArray(), "",
                                   "F" + number(level, 6)});
    });
}

// The file itself is small, but the rectangle it spans is not: 16,384 columns down to row
// 1,048,576 would be some 17 billion cells, of which 16,385 exist. A far_row greater than 1 is
// needed to lie below the header.
bool write_xlsx_far_row(const QString& path, int columns, int far_row)
{
    StreamedWorkbook book(path);
    if (!book.frame() || !book.open("xl/worksheets/sheet1.xml")
        || !book.write("<?xml version=\"1.0\"?><worksheet xmlns=\"" + main_ns + "\"><sheetData><row r=\"1\"><c><v>83</v></c>"))
        return false;
    // The headings after 83 are the numbers 100001, 100002 and so on, all distinct. They have no
    // cell reference, so their order gives the columns.
    for (int column = 1; column < columns; ++column) {
        if (!book.write("<c><v>" + number(100000 + column) + "</v></c>"))
            return false;
    }
    return book.write("</row><row r=\"" + number(far_row) + "\"><c r=\"A" + number(far_row)
                      + "\" t=\"inlineStr\"><is><t>Loin</t></is></c></row></sheetData></worksheet>")
           && book.close() && book.finish();
}

bool write_csv_wide_short_lines(const QString& path, int columns, int lines)
{
    QByteArray bytes = "83";
    for (int column = 1; column < columns; ++column)
        bytes += ";" + number(100000 + column);
    bytes += "\r\n";
    // Each line holds a code and one empty field, however many columns the header has. A reader
    // that fills lines up to the header's width would handle columns times lines fields.
    for (int line = 1; line <= lines; ++line)
        bytes += "C" + number(line, 6) + ";\r\n";
    return write_file(path, bytes);
}

bool write_csv_wide_header(const QString& path, int columns, const QStringList& names)
{
    QList<QByteArray> header = {"83", "207"};
    // Each name goes in twice, as given and in capitals, so the header holds pairs that differ at
    // most in case.
    for (const QString& name : names)
        header << name.toUtf8() << name.toUpper().toUtf8();
    // Fills up to the wanted width with numbers that follow the column index. With one name and
    // columns = 6 the header is 83, 207, the name, the name in capitals, 100004 and 100005. If the
    // names already exceed the width, nothing is added.
    for (int column = header.size(); column < columns; ++column)
        header.append(number(100000 + column));
    QByteArray bytes = header.join(';') + "\r\n";
    for (int line = 1; line <= 2; ++line) {
        bytes += "C" + number(line);
        // Every field after the code holds its own column index, so a value read under the wrong
        // heading can be recognised.
        for (int column = 1; column < columns; ++column)
            bytes += ";" + number(column);
        bytes += "\r\n";
    }
    return write_file(path, bytes);
}

bool write_csv_long_value(const QString& path, int lines, int value_bytes, const QString& number_column)
{
    // When the long value is meant for the description itself, it takes that column; a second 207
    // column would otherwise appear. For any other number a short description stays in place and
    // the value follows as the third field.
    const bool description = number_column == QLatin1String("207");
    QByteArray bytes = "83;207" + (description ? QByteArray() : ";" + number_column.toUtf8()) + "\r\n";
    // An ampersand needs no quoting in CSV but takes five characters once escaped in XML, so the
    // value grows fivefold when it is written there.
    const QByteArray value(value_bytes, '&');
    for (int line = 1; line <= lines; ++line)
        bytes += "C" + number(line) + (description ? ";" + value : ";Composant;" + value) + "\r\n";
    return write_file(path, bytes);
}

namespace {

// One row of the table behind the public functions: what to call the input, what to make and how
// to read it.
struct Form {
    // The key callers use; it must be unique, since the search stops at the first match.
    const char* name;
    // Handed back to the caller unchanged in the result; it is empty for inputs that are not given
    // to one converter directly.
    const char* kind;
    const char* file;  // empty: the folder itself
    // Says in words what the size number counts, for display to whoever chooses it.
    const char* size;
    // Gets the full path, file name included, and returns whether all of the input was written.
    std::function<bool(const QString& path, int size)> write;
    // How to use an input that no converter reads (empty: convert or detect it).
    const char* use = "";
};

// The table is built on the first call and lives until the program ends, so pointers to its
// entries stay valid. A new input needs one entry here and a writer that makes the file the entry
// names.
const std::vector<Form>& forms()
{
    static const std::vector<Form> table = {
        {"rekon", "Tectora - Rekon", "VW1.DBF", "records", [](const QString& path, int size) {
             // This writer makes two tables side by side and so takes the folder: path() drops the
             // last part, and /tmp/in/VW1.DBF gives /tmp/in. The writer sets the file name itself,
             // so it must agree with the one in the entry.
             return write_rekon_material(QFileInfo(path).path(), size);
         }},
        {"rekon-component", "Tectora - Rekon - Component", "VW1.DBF", "records",
         [](const QString& path, int size) { return write_rekon_component(QFileInfo(path).path(), size); }},
        {"lomat", "Tectora - Lomat", "", "work items", &write_lomat},
        {"excel-tree", "Excel", "catalogue.xlsx", "rows", &write_excel_tree},
        {"excel-table", "Excel", "composants.xlsx", "rows", &write_excel_table},
        {"csv", "Excel", "composants.csv", "lines", &write_csv},
        {"mxdb", "SQL", "prezzi.mxdb", "articles", &write_mxdb},
        {"favorites", "Tectora - Favorites", "favoris.wafanfx", "attribute sets", &write_favorites},
        {"extern", "Extern", "bible.xml", "elements", &write_extern},
        {"xpwe", "XPWE", "elenco.xpwe", "entries", &write_xpwe},
        {"teamsystem-xml", "teamsystem_xml", "listino.xml", "products", &write_teamsystem_xml},
        {"teamsystem-xlsx", "teamsystem_xlsx", "listino.xlsx", "rows", &write_teamsystem_xlsx},
        {"veltris-xml", "Veltris", "export.xml", "rows", &write_veltris_xml},
        {"veltris-xlsx", "Veltris - Excel", "export.xlsx", "rows", &write_veltris_xlsx},
        {"lomat-chain", "Tectora - Lomat", "", "chapters, each in the one before", &write_lomat_chain},
        {"mxdb-endless-view", "SQL", "vue.mxdb", "(not used: the view counts without end)",
         [](const QString& path, int) { return write_mxdb_endless_view(path); }},
        {"xlsx-empty-cells", "Excel", "vide.xlsx", "rows of 16,000 empty cells",
         [](const QString& path, int size) { return write_xlsx_empty_cells(path, size, 16000); }},
        {"xlsx-component-rows", "Excel", "lignes.xlsx", "component rows",
         [](const QString& path, int size) { return write_xlsx_component_rows(path, size, false); }},
        {"xlsx-tree-rows", "Excel", "arbre.xlsx", "rows under one folder",
         [](const QString& path, int size) { return write_xlsx_component_rows(path, size, true); }},
        {"xlsx-folder-chain", "Excel", "chaine.xlsx", "folders, each in the one before", &write_xlsx_folder_chain},
        {"xlsx-far-row", "Excel", "loin.xlsx", "the row of the one cell below a header of 16,384 attribute columns",
         [](const QString& path, int size) { return write_xlsx_far_row(path, excel_columns, size); }},
        {"csv-wide-short-lines", "Excel", "large.csv",
         "header columns (attribute numbers) above twice as many lines holding the code only",
         [](const QString& path, int size) { return write_csv_wide_short_lines(path, size, 2 * size); }},
        {"csv-wide-header", "Excel", "entete.csv", "header columns (numbers of its own) above two full lines",
         [](const QString& path, int size) { return write_csv_wide_header(path, size, {}); }},
        {"csv-long-value", "Excel", "long.csv", "ampersands in the description of one line",
         [](const QString& path, int size) { return write_csv_long_value(path, 1, size, QStringLiteral("207")); }},
        {"xlsx-long-value", "Excel", "long.xlsx", "megabytes of the description of one component",
         [](const QString& path, int size) { return write_xlsx_long_value(path, qint64(size) << 20); }},
        {"rekon-long-memo", "Tectora - Rekon", "VW1.DBF", "megabytes of the one long text of a component",
         [](const QString& path, int size) { return write_rekon_shared_memo(QFileInfo(path).path(), 3, size << 20); }},
        {"mxdb-long-value", "SQL", "long.mxdb", "megabytes of the description of one article",
         [](const QString& path, int size) { return write_mxdb_long_value(path, qint64(size) << 20); }},
        {"lomat-long-line", "Tectora - Lomat", "", "megabytes of the text of one work item",
         [](const QString& folder, int size) { return write_lomat_long_line(folder, qint64(size) << 20); }},
        {"catalog-dtd-default", "Tectora - Quillon", "defaut.xml",
         "materials whose description is the 16 MB default of the document type",
         [](const QString& path, int size) { return write_dtd_default(path, "catalog", size, 16000000); }},
        {"display-dtd-default", "Tectora - Quillon", "affichage_defaut.xml",
         "materials whose display entry's icon is the 16 MB default of the display file's document type",
         [](const QString& path, int size) { return write_dtd_default(path, "display", size, 16000000); }},
        {"extern-dtd-default", "Extern", "defaut.xml",
         "materials whose description is the 9 MB default of the document type",
         [](const QString& path, int size) { return write_dtd_default(path, "extern", size, 9000000); }},
        {"teamsystem-dtd-default", "teamsystem_xml", "defaut.xml",
         "products whose long description is the 9 MB default of the document type",
         [](const QString& path, int size) { return write_dtd_default(path, "teamsystem", size, 9000000); }},
        {"catalog-dtd-empty-defaults", "Tectora - Quillon", "defauts_vides.xml",
         "materials whose two attribute elements each get 250 empty defaults of the document type",
         [](const QString& path, int size) { return write_dtd_default(path, "catalog", size, 0, 250); }},
        {"catalog-dtd-byte-defaults", "Tectora - Quillon", "defauts_courts.xml",
         "materials whose two attribute elements each get 250 one-byte defaults of the document type",
         [](const QString& path, int size) { return write_dtd_default(path, "catalog", size, 1, 250); }},
        {"display-dtd-empty-defaults", "Tectora - Quillon", "affichage_defauts_vides.xml",
         "entries of the display file (of a catalog of ten materials), each given 250 empty defaults by its "
         "document type",
         [](const QString& path, int size) { return write_dtd_default(path, "display entries", size, 0, 250); }},
        {"display-dtd-byte-defaults", "Tectora - Quillon", "affichage_defauts_courts.xml",
         "entries of the display file (of a catalog of ten materials), each given 250 one-byte defaults by its "
         "document type",
         [](const QString& path, int size) { return write_dtd_default(path, "display entries", size, 1, 250); }},
        {"xlsx-workbook-namespace-default", "Excel", "espace_classeur.xlsx",
         "elements of the workbook part that its document type gives a 9.8 MB namespace declaration",
         [](const QString& path, int size) { return write_namespace_default(path, "workbook", size, 9800000); }},
        {"xlsx-relationships-namespace-default", "Excel", "espace_relations.xlsx",
         "elements of the workbook part's relationships that their document type gives a 9.8 MB namespace "
         "declaration",
         [](const QString& path, int size) { return write_namespace_default(path, "relationships", size, 9800000); }},
        {"veltris-namespace-default", "Veltris", "espace.xml",
         "cells that the document type gives a 9.8 MB namespace declaration",
         [](const QString& path, int size) { return write_namespace_default(path, "veltris", size, 9800000); }},
        {"extern-utf7-attributes", "Extern", "utf7.xml",
         "attributes of its root, written in UTF-7 declared without a blank before \"encoding\"",
         &write_extern_utf7_attributes},
        {"extern-start-tags", "Extern", "balises.xml", "start tags of 5.5 MB one after the other",
         [](const QString& path, int size) { return write_extern_start_tags(path, size, 5500000); }},
        {"extern-long-value", "Extern", "long.xml", "megabytes of the description of one material",
         [](const QString& path, int size) { return write_extern_long_value(path, qint64(size) << 20); }},
        {"extern-many-attributes", "Extern", "attributs.xml", "attributes on the root element",
         [](const QString& path, int size) { return write_extern_many_attributes(path, size, false); }},
        {"extern-many-prefixes", "Extern", "prefixes.xml", "namespace declarations on the root element",
         [](const QString& path, int size) { return write_extern_many_attributes(path, size, true); }},
        {"favorites-many-attributes-utf16", "Tectora - Favorites", "attributs16.wafanfx",
         "attributes on an attribute set element, in UTF-16", &write_favorites_many_attributes_utf16},
        {"xlsx-many-attributes", "Excel", "attributs.xlsx", "attributes on the worksheet element",
         &write_xlsx_many_attributes},
        {"veltris-same-code", "Veltris", "meme_code.xml", "materials of one code", &write_veltris_same_code},
        {"rekon-link-loop", "Tectora - Rekon", "VW1.DBF", "materials, each linking the next, the last the first",
         [](const QString& path, int size) { return write_rekon_link_loop(QFileInfo(path).path(), size); }},
        {"rekon-orphan-links", "Tectora - Rekon", "VW1.DBF", "links to materials the database does not hold",
         [](const QString& path, int size) { return write_rekon_orphan_links(QFileInfo(path).path(), size); }},
        {"catalog-many-attributes", "Tectora - Quillon", "attributs.xml", "attributes on one attribute element",
         &write_catalog_many_attributes},
        {"catalog-comments", "Tectora - Quillon", "commentaires.xml", "comments", &write_catalog_comments},
        {"catalog-same-names", "Tectora - Quillon", "memes_noms.xml",
         "sibling folders named \"a\", each with its display entry", &write_catalog_same_names},
        {"catalog-link-loop", "Tectora - Quillon", "boucle.xml", "materials, each linking the next, the last the first",
         &write_catalog_link_loop},
        {"catalog-instructions", "Tectora - Quillon", "instructions.xml",
         "megabytes of short processing instructions among the materials",
         [](const QString& path, int size) { return write_catalog_instructions(path, qint64(size) << 20); }},
        {"catalog-long-value", "Tectora - Quillon", "valeur_longue.xml", "megabytes of one description value",
         [](const QString& path, int size) { return write_catalog_long_value(path, qint64(size) << 20, "207"); }},
        {"catalog-long-formula", "Tectora - Quillon", "formule_longue.xml", "megabytes of one formula value (267)",
         [](const QString& path, int size) { return write_catalog_long_value(path, qint64(size) << 20, "267"); }},
        {"display-long-value", "Tectora - Quillon", "affichage_long.xml",
         "megabytes of one icon value in the catalog's display file",
         [](const QString& path, int size) { return write_display_long_value(path, qint64(size) << 20); }},
        {"catalog-unknown-numbers", "Tectora - Quillon", "inconnus.xml",
         "attributes of distinct numbers the host does not define, on one material", &write_catalog_unknown_numbers},
        {"rekon-shared-memo", "Tectora - Rekon", "VW1.DBF", "records, all with the one long text of 8 MB",
         [](const QString& path, int size) { return write_rekon_shared_memo(QFileInfo(path).path(), size, 8 << 20); }},
        {"xlsx-filled", "Excel", "rempli.xlsx", "megabytes of comments in its sheet", &write_xlsx_filled},
        {"xlsx-comments", "Excel", "commentaires.xlsx", "megabytes of short comments between the rows of its sheet",
         [](const QString& path, int size) { return write_xlsx_other_nodes(path, size, false); }},
        {"xlsx-instructions", "Excel", "instructions.xlsx",
         "megabytes of short processing instructions between the rows of its sheet",
         [](const QString& path, int size) { return write_xlsx_other_nodes(path, size, true); }},
        {"extern-instructions", "Extern", "instructions.xml",
         "megabytes of short processing instructions between its elements",
         [](const QString& path, int size) { return write_xml_other_nodes(path, "extern", size, true); }},
        {"extern-comments", "Extern", "commentaires.xml", "megabytes of short comments between its elements",
         [](const QString& path, int size) { return write_xml_other_nodes(path, "extern", size, false); }},
        {"teamsystem-comments", "teamsystem_xml", "commentaires.xml", "megabytes of short comments between its products",
         [](const QString& path, int size) { return write_xml_other_nodes(path, "teamsystem", size, false); }},
        {"xpwe-instructions", "XPWE", "instructions.xpwe",
         "megabytes of short processing instructions between its entries",
         [](const QString& path, int size) { return write_xml_other_nodes(path, "xpwe", size, true); }},
        {"veltris-comments", "Veltris", "commentaires.xml", "megabytes of short comments between its rows",
         [](const QString& path, int size) { return write_xml_other_nodes(path, "veltris", size, false); }},
        {"detect-instructions", "Extern", "avant.xml",
         "megabytes of short processing instructions before the root element (read with --detect)",
         [](const QString& path, int size) { return write_xml_other_nodes(path, "extern", size, true, true); }},
        {"detect-comments", "Extern", "avant_commentaires.xml",
         "megabytes of short comments before the root element (read with --detect)",
         [](const QString& path, int size) { return write_xml_other_nodes(path, "extern", size, false, true); }},
        {"ara-filled", "", "rempli.ara", "megabytes its one table unpacks to", &write_ara_filled},
        {"ara-sharing-one-entry", "", "partage.ara", "entries, each the one local entry of 1 MB",
         &write_ara_sharing_one_entry},
        {"ara-many-entries", "", "nombreux.ara", "entries", &write_ara_many_entries},
        {"csv-same-code", "Excel", "meme_code.csv", "lines of the one code \"A1\"", &write_csv_same_code},
        {"mxdb-long-description", "SQL", "long.mxdb", "megabytes of the description of one of its 1,000 articles",
         [](const QString& path, int size) { return write_mxdb_long_description(path, 1000, qint64(size) << 20); }},
        {"registry-expand", "", "sample/registry.json", "times \"%PATH%\" in one path of the registry",
         [](const QString& path, int size) {
             // The file lies in a subfolder, so path() gives the folder "sample" and "/.." steps
             // back to the one the caller chose. The call answers with a text rather than a bool,
             // and an empty one means failure.
             return !write_registry_expand(QFileInfo(path).path() + "/..", QStringLiteral("PATH"), size).isEmpty();
         },
         "start the program on it: QUILLON_REGISTRY=<path> QUILLON_QUIT_AFTER_START=0 quillon"},
        {"registry-expand-big", "", "sample/registry.json", "times \"%BIG%\" in one path of the registry",
         [](const QString& path, int size) {
             // Works like the entry above but repeats a variable that must be set by whoever
             // starts the program, which is why the instructions for use differ.
             return !write_registry_expand(QFileInfo(path).path() + "/..", QStringLiteral("BIG"), size).isEmpty();
         },
         "start the program on it with BIG set (up to 128 KB): QUILLON_REGISTRY=<path> QUILLON_QUIT_AFTER_START=0 "
         "quillon"},
        {"netmanager-large", "", "sample/registry.json", "megabytes of Tectora 2025's netmanager.xml",
         [](const QString& path, int size) {
             // The path leads to the registry that the program is started on, while the size
             // applies to another file written along with it.
             return !write_netmanager_large(QFileInfo(path).path() + "/..", size).isEmpty();
         },
         "start the program on it: QUILLON_REGISTRY=<path> QUILLON_QUIT_AFTER_START=0 quillon"},
    };
    return table;
}

// Returns null for an unknown name, which both callers test for. The pointer refers to the static
// table and must not be deleted.
const Form* find_form(const QString& name)
{
    for (const Form& form : forms()) {
        if (name == QLatin1String(form.name))
            return &form;
    }
    return nullptr;
}

}  // namespace

// Lists the names in the order of the table; each of them is accepted by the two functions below.
QStringList converter_input_forms()
{
    QStringList names;
    for (const Form& form : forms())
        names.append(QString::fromLatin1(form.name));
    return names;
}

// An unknown name gives an empty text rather than an error.
QString converter_input_size_meaning(const QString& name)
{
    const Form* form = find_form(name);
    return form ? QString::fromLatin1(form->size) : QString();
}

// On success error is left untouched, so its old content says nothing about the result. On failure
// a message is stored through it without a test, so it must not be null, and the returned value is
// a default one.
ConverterInput write_converter_input(const QString& name, const QString& folder, int size, QString* error)
{
    const Form* form = find_form(name);
    if (!form) {
        *error = QStringLiteral("no form \"%1\"").arg(name);
        return {};
    }
    // Made absolute so that the path still holds if the working directory changes later. When the
    // form has no file name the path ends in a slash and means the folder itself.
    const QString path = QDir(folder).absolutePath() + QLatin1Char('/') + QString::fromLatin1(form->file);
    // The size goes to the writer as it came, with no check of its range; its meaning differs from
    // form to form.
    if (!form->write(path, size)) {
        *error = QStringLiteral("%1 could not be written").arg(path);
        return {};
    }
    return {QString::fromLatin1(form->kind), path, QString::fromLatin1(form->use)};
}

}  // namespace testsupport
