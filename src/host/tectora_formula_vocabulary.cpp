/*
 * Builds the vocabulary of a formula editor: the help of callable functions and the completion
 * model offering them beside attributes, keywords and object types. The get_..._functions
 * operations fill three dictionaries, from a built-in table, a Python script and a folder of VBS
 * files. autocompletion_loading copies those dictionaries into the model, so they must be filled
 * first and the model loaded again after they change; object types are read afresh on each load.
 * Model rows hold a text to match and a companion, and autocompletion_insert_text decides which of
 * the two enters the formula.
 */
#include "host/tectora_formula_vocabulary.h"

#include "foundation/item_look.h"
#include "foundation/tools_files.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Gives the free functions here a tr() that looks texts up under the context "TectoraDatas". With
// another context string, translations stored under that one would no longer be found.
struct TectoraDatasTr {
    Q_DECLARE_TR_FUNCTIONS(TectoraDatas)
};

// The first two fields are fixed, so a caller passes just the operation's name and the message.
void log_vocabulary(const QString& function, const QString& text)
{
    platform::log_line({"tectora_formula_vocabulary", "TectoraDatas", function, text});
}

// One row of the built-in table, kept as plain literals until excel_functions_table turns it into
// strings.
struct ExcelEntry {
    const char* name;
    // Holds the whole signature with the name, such as "INT(number)", whereas the script readers
    // store just the text between the brackets.
    const char* args;
    // Line breaks in it reach the screen as they are, because the tooltip paragraph preserves
    // white space.
    const char* content;
};

// Call signatures and descriptions of the spreadsheet functions, in the order
// the completion list offers them.
const ExcelEntry excel_entries[] = {
    {"TEXT", "TEXT(value, format_text)",
     "Converts a number to text in the given number format.\nExample: x: TEXT(@229@;\"0.00\") gives \"12.50\" "
     "for a surface of 12.5."},
    {"TRIM", "TRIM(text)",
     "Removes the blanks at both ends of a text and reduces inner runs of blanks to one.\n"
     "Example: x: TRIM(\"  Mur   porteur \") gives \"Mur porteur\"."},
    {"SUBSTITUTE", "SUBSTITUTE(text, old_text, new_text, [instance_num])",
     "Replaces old_text by new_text in a text; with instance_num only that occurrence is replaced.\n"
     "Example: x: SUBSTITUTE(\"2,50\";\",\";\".\") gives \"2.50\"."},
    {"VALUE", "VALUE(text)",
     "Converts a text that looks like a number into that number.\nExample: x: VALUE(\"12.5\") gives 12.5."},
    {"UPPER", "UPPER(text)", "Converts a text to upper case.\nExample: x: UPPER(\"beton\") gives \"BETON\"."},
    {"LOWER", "LOWER(text)", "Converts a text to lower case.\nExample: x: LOWER(\"BETON\") gives \"beton\"."},
    {"PROPER", "PROPER(text)",
     "Capitalises the first letter of each word and lowers the others.\n"
     "Example: x: PROPER(\"mur PORTEUR\") gives \"Mur Porteur\"."},
    {"LEFT", "LEFT(text, [num_chars])",
     "Gives the first characters of a text (one when num_chars is left out).\n"
     "Example: x: LEFT(\"BA13\";2) gives \"BA\"."},
    {"RIGHT", "RIGHT(text, [num_chars])",
     "Gives the last characters of a text (one when num_chars is left out).\n"
     "Example: x: RIGHT(\"BA13\";2) gives \"13\"."},
    {"MID", "MID(text, start_num, num_chars)",
     "Gives num_chars characters of a text from the position start_num (the first character is 1).\n"
     "Example: x: MID(\"PL-120-A\";4;3) gives \"120\"."},
    {"IFERROR", "IFERROR(value, value_if_error)",
     "Gives value, or value_if_error when value is an error.\n"
     "Example: x: IFERROR(@229@/@220@;0) gives 0 when the length is zero."},
    {"IFNA", "IFNA(value, value_if_na)",
     "Gives value, or value_if_na when value is the #N/A error.\n"
     "Example: x: IFNA(x: MATCH(@83@;\"A\";0);\"\") gives an empty text when nothing is found."},
    {"SUM", "SUM(number1, [number2], ...)",
     "Adds all its arguments.\nExample: x: SUM(@229@;@230@;1.5) gives the two surfaces plus 1.5."},
    {"SUMIF", "SUMIF(range, criteria, [sum_range])",
     "Adds the values of a range that meet one criterion.\n"
     "Example: x: SUMIF(A1:A10;\">10\") adds the values above 10."},
    {"SUMIFS", "SUMIFS(sum_range, criteria_range1, criteria1, [criteria_range2, criteria2], ...)",
     "Adds the values of sum_range whose rows meet every criterion.\n"
     "Example: x: SUMIFS(C1:C10;A1:A10;\"Mur\";B1:B10;\">2\")."},
    {"RAND", "RAND()",
     "Gives a random number from 0 up to but not including 1, new at each calculation.\n"
     "Example: x: RAND()*100."},
    {"RANDBETWEEN", "RANDBETWEEN(bottom, top)",
     "Gives a random whole number between bottom and top, both included.\n"
     "Example: x: RANDBETWEEN(1;6)."},
    {"ROUND", "ROUND(number, num_digits)",
     "Rounds a number to num_digits decimals (half away from zero).\n"
     "Example: x: ROUND(2.345;2) gives 2.35."},
    {"ROUNDUP", "ROUNDUP(number, num_digits)",
     "Rounds a number away from zero to num_digits decimals.\nExample: x: ROUNDUP(2.341;1) gives 2.4."},
    {"ROUNDDOWN", "ROUNDDOWN(number, num_digits)",
     "Rounds a number toward zero to num_digits decimals.\nExample: x: ROUNDDOWN(2.349;1) gives 2.3."},
    {"MROUND", "MROUND(number, multiple)",
     "Rounds a number to the nearest multiple.\nExample: x: MROUND(@229@;0.5) gives 12.5 for 12.6."},
    {"FLOOR", "FLOOR(number, significance)",
     "Rounds a number down to a multiple of significance.\nExample: x: FLOOR(2.7;0.5) gives 2.5."},
    {"CEILING", "CEILING(number, significance)",
     "Rounds a number up to a multiple of significance.\n"
     "Example: x: CEILING(@229@/2.88;1) gives the number of whole boards."},
    {"INT", "INT(number)",
     "Rounds a number down to the nearest whole number.\nExample: x: INT(8.9) gives 8; x: INT(-8.9) gives -9."},
    {"TRUNC", "TRUNC(number, [num_digits])",
     "Cuts the decimals of a number beyond num_digits (0 when left out).\n"
     "Example: x: TRUNC(8.97;1) gives 8.9."},
    {"ODD", "ODD(number)",
     "Rounds a number away from zero to the next odd whole number.\nExample: x: ODD(2.1) gives 3."},
    {"EVEN", "EVEN(number)",
     "Rounds a number away from zero to the next even whole number.\nExample: x: EVEN(2.1) gives 4."},
    {"MIN", "MIN(number1, [number2], ...)",
     "Gives the smallest of its arguments.\nExample: x: MIN(@220@;2.5) limits the length to 2.5."},
    {"MAX", "MAX(number1, [number2], ...)",
     "Gives the largest of its arguments.\nExample: x: MAX(@229@;1) gives at least 1."},
    {"AVERAGE", "AVERAGE(number1, [number2], ...)",
     "Gives the arithmetic mean of its arguments.\nExample: x: AVERAGE(2;4;9) gives 5."},
    {"COUNT", "COUNT(value1, [value2], ...)",
     "Counts the arguments that are numbers.\nExample: x: COUNT(1;\"a\";3) gives 2."},
    {"COUNTA", "COUNTA(value1, [value2], ...)",
     "Counts the arguments that are not empty.\nExample: x: COUNTA(1;\"a\";\"\") gives 2."},
    {"COUNTIF", "COUNTIF(range, criteria)",
     "Counts the cells of a range that meet one criterion.\nExample: x: COUNTIF(A1:A10;\"Mur\")."},
    {"COUNTIFS", "COUNTIFS(criteria_range1, criteria1, [criteria_range2, criteria2], ...)",
     "Counts the rows that meet every criterion.\nExample: x: COUNTIFS(A1:A10;\"Mur\";B1:B10;\">2\")."},
    {"DATE", "DATE(year, month, day)",
     "Gives the date of a year, month and day.\nExample: x: DATE(2025;3;31) gives 31/03/2025."},
    {"DATEVALUE", "DATEVALUE(date_text)",
     "Converts a date written as text into a date.\nExample: x: DATEVALUE(\"31/03/2025\")."},
    {"TODAY", "TODAY()", "Gives the current date.\nExample: x: TODAY()-x: DATE(2025;1;1) gives the days since New Year."},
    {"NOW", "NOW()", "Gives the current date and time.\nExample: x: TEXT(x: NOW();\"hh:mm\")."},
    {"DAY", "DAY(serial_number)", "Gives the day of a date, 1 to 31.\nExample: x: DAY(x: DATE(2025;3;31)) gives 31."},
    {"MONTH", "MONTH(serial_number)",
     "Gives the month of a date, 1 to 12.\nExample: x: MONTH(x: DATE(2025;3;31)) gives 3."},
    {"YEAR", "YEAR(serial_number)", "Gives the year of a date.\nExample: x: YEAR(x: TODAY())."},
    {"EOMONTH", "EOMONTH(start_date, months)",
     "Gives the last day of the month that lies months before or after start_date.\n"
     "Example: x: EOMONTH(x: DATE(2025;1;15);1) gives 28/02/2025."},
    {"WEEKDAY", "WEEKDAY(serial_number, [return_type])",
     "Gives the day of the week of a date (1 for Sunday to 7 for Saturday by default).\n"
     "Example: x: WEEKDAY(x: DATE(2025;3;31);2) gives 1 for a Monday."},
    {"WEEKNUM", "WEEKNUM(serial_number, [return_type])",
     "Gives the week number of a date in its year.\nExample: x: WEEKNUM(x: DATE(2025;3;31))."},
    {"DATEDIF", "DATEDIF(start_date, end_date, unit)",
     "Gives the number of whole days (\"D\"), months (\"M\") or years (\"Y\") between two dates.\n"
     "Example: x: DATEDIF(x: DATE(2024;1;1);x: TODAY();\"M\")."},
    {"EDATE", "EDATE(start_date, months)",
     "Gives the date that lies months before or after start_date.\n"
     "Example: x: EDATE(x: DATE(2025;1;31);1) gives 28/02/2025."},
    {"YEARFRAC", "YEARFRAC(start_date, end_date, [basis])",
     "Gives the fraction of a year between two dates.\n"
     "Example: x: YEARFRAC(x: DATE(2025;1;1);x: DATE(2025;7;1)) gives about 0.5."},
    {"WORKDAY", "WORKDAY(start_date, days, [holidays])",
     "Gives the date that lies a number of working days (Monday to Friday) after start_date.\n"
     "Example: x: WORKDAY(x: TODAY();10)."},
    {"WORKDAY.INTL", "WORKDAY.INTL(start_date, days, [weekend], [holidays])",
     "As WORKDAY, with the weekend days chosen by a code or a mask.\n"
     "Example: x: WORKDAY.INTL(x: TODAY();10;11) counts Monday to Saturday as working days."},
    {"NETWORKDAYS", "NETWORKDAYS(start_date, end_date, [holidays])",
     "Gives the number of working days (Monday to Friday) between two dates, both included.\n"
     "Example: x: NETWORKDAYS(x: DATE(2025;3;3);x: DATE(2025;3;14)) gives 10."},
    {"NETWORKDAYS.INTL", "NETWORKDAYS.INTL(start_date, end_date, [weekend], [holidays])",
     "As NETWORKDAYS, with the weekend days chosen by a code or a mask.\n"
     "Example: x: NETWORKDAYS.INTL(x: DATE(2025;3;3);x: DATE(2025;3;15);11) gives 11."},
};

// Name and args of a definition text "name(args)"; a text without both
// brackets is the name alone.
void split_definition(const QString& text, QString& name, QString& args)
{
    // For "area(a, b):" open is 4 and close is 9, so the name is "area" and the args are the 4
    // characters from position 5, "a, b". Whatever follows the closing bracket is dropped.
    const int open = text.indexOf(QLatin1Char('('));
    const int close = text.indexOf(QLatin1Char(')'));
    if (open < 0 || close < 0) {
        name = text;
        // The readers pass the same variables for definition after definition; without this the
        // args of the previous function would stay.
        args.clear();
        return;
    }
    name = text.left(open).trimmed();
    // A ")" standing before the "(" gives empty args, which keeps a negative length away from
    // mid().
    args = close > open ? text.mid(open + 1, close - open - 1) : QString();
}

// Blanks at the start stay, since they are the indentation of the code shown in the help. A
// carriage return left at the line's end counts as a blank and goes too.
QString right_trimmed(const QString& line)
{
    int end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return line.left(end);
}

// Column 0 is the text matched against the typing, column 1 its companion. The items are created
// without a parent; the model owns them once appendRow has taken the row.
QList<QStandardItem*> completion_row(const QString& text, const QString& companion)
{
    return {get_look_qs(new QStandardItem(text)), get_look_qs(new QStandardItem(companion))};
}

}  // namespace

// Keeps the rule that m_index gives for each name its position in m_entries. Entries are not
// removed singly, so a stored position stays valid until clear().
bool FormulaFunctions::insert(const QString& name, const FormulaFunction& function)
{
    if (m_index.contains(name))
        return false;
    // The size is read before the append, when it equals the position the new entry is about to
    // take. With the two lines swapped each index would point one too far.
    m_index.insert(name, m_entries.size());
    m_entries.append({name, function});
    return true;
}

FormulaFunction FormulaFunctions::value(const QString& name) const
{
    // Position 0 is a valid entry, so a missing name is marked by -1 and not by the default 0.
    const int index = m_index.value(name, -1);
    return index < 0 ? FormulaFunction() : m_entries.at(index).second;
}

QStringList FormulaFunctions::keys() const
{
    QStringList names;
    for (const Entry& entry : m_entries)
        names.append(entry.first);
    return names;
}

void FormulaFunctions::clear()
{
    // Both containers must be emptied together: a position left in m_index would make value() read
    // past the end of m_entries, and insert() would refuse the name.
    m_entries.clear();
    m_index.clear();
}

FormulaFunctions excel_functions_table()
{
    FormulaFunctions table;
    // The literals are decoded as Latin-1, so new table texts should stay in ASCII; an accented
    // letter saved as UTF-8 would come out as two characters. Table order becomes the order of the
    // completion list.
    for (const ExcelEntry& entry : excel_entries)
        table.insert(QString::fromLatin1(entry.name),
                     {QString::fromLatin1(entry.args), QString::fromLatin1(entry.content)});
    return table;
}

// Works as a single pass with one function in hand. Nothing marks the end of a Python function, so
// it is stored when the next definition begins or the lines run out. Calling it again with the
// same dictionary adds to it.
void python_functions_reading(const QStringList& lines, FormulaFunctions& functions)
{
    QString name;
    QString args;
    QString content;
    // True once a definition has been met; until then imports and other leading lines are skipped.
    bool open = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("def"))) {
            // The function in hand must be stored before split_definition overwrites its name and
            // args. insert() refuses a name already there, which is how the first definition wins.
            if (open)
                functions.insert(name, {args, content});
            // "def area(a, b):" is cut to "area(a, b):", which gives the name "area" and the args
            // "a, b"; the content still starts with the full line.
            QString text = line.startsWith(QLatin1String("def ")) ? line.mid(4) : line;
            split_definition(text.trimmed(), name, args);
            content = right_trimmed(line) + QLatin1Char('\n');
            open = true;
        } else if (open && !line.trimmed().isEmpty()) {
            // An indented "def" lands here as well, because the test above looks at the untrimmed
            // line: inner functions and methods become part of the enclosing content.
            content += right_trimmed(line) + QLatin1Char('\n');
        }
    }
    // The last function has no following definition to trigger its storing.
    if (open)
        functions.insert(name, {args, content});
}

// Unlike the Python reader it has an explicit end mark, so a function is stored at "End Function"
// alone. One still open at the end of the lines, or cut short by another "Function" line, is not
// stored.
void vbs_functions_reading(const QStringList& lines, FormulaFunctions& functions)
{
    QString name;
    QString args;
    QString content;
    bool open = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("Function"))) {
            QString text = line.trimmed();
            // "Function " is 9 characters long: "Function Area(x, y)" leaves "Area(x, y)", hence
            // the name "Area" and the args "x, y".
            if (text.startsWith(QLatin1String("Function ")))
                text = text.mid(9).trimmed();
            split_definition(text, name, args);
            content = right_trimmed(line) + QLatin1Char('\n');
            open = true;
        } else if (line.startsWith(QLatin1String("End Function"))) {
            // The closing line becomes the last line of the content, without a line break after
            // it. The open test ignores an "End Function" that has no opening line before it.
            if (open && !functions.contains(name))
                functions.insert(name, {args, content + right_trimmed(line)});
            // Lines between two functions, such as comments or constants, are skipped from here
            // until the next "Function" line.
            open = false;
        } else if (open && !line.trimmed().isEmpty()) {
            content += right_trimmed(line) + QLatin1Char('\n');
        }
    }
}

// Collects into a map keyed by number, which both detects repeated numbers and yields the
// ascending order of the result. With fewer than three lines the loop does not run and the result
// is the two types 12 and 1023, each with "?".
QList<QPair<QString, int>> object_datas_read(const QStringList& lines)
{
    QMap<int, QString> codes;
    for (int i = 2; i < lines.size(); ++i) {
        // A line shorter than 13 characters gives an empty text here and is dropped by the blank
        // test below.
        const QString text = lines.at(i).mid(12).trimmed();
        const int blank = text.indexOf(QLatin1Char(' '));
        if (blank < 0)
            continue;
        bool ok = false;
        // From "14 WALL PART" the first blank is at 2, so the number is 14 and the code "WALL
        // PART": blanks inside the code are kept, and extra ones before it are trimmed.
        const int number = text.left(blank).toInt(&ok);
        const QString code = text.mid(blank + 1).trimmed();
        // Drops lines whose first word is not a whole number, and later lines for a number already
        // known.
        if (!ok || code.isEmpty() || codes.contains(number))
            continue;
        codes.insert(number, code);
    }
    // Runs after the lines are read, so a code from the file takes precedence over the "?".
    for (int number : {12, 1023}) {
        if (!codes.contains(number))
            codes.insert(number, QStringLiteral("?"));
    }
    QList<QPair<QString, int>> result;
    // The pair is turned round here: the map goes from number to code, the result holds the code
    // first.
    for (auto it = codes.cbegin(); it != codes.cend(); ++it)
        result.append({it.value(), it.key()});
    return result;
}

QString function_help_tooltip(const QString& label, const QString& name, const FormulaFunction& function)
{
    // The pre style keeps the line breaks and indentation of the content, which rich text would
    // otherwise run together. Escaping makes a "<" in a script show as written and not be taken as
    // a tag.
    return QStringLiteral("<p style='white-space:pre'>") + label.toHtmlEscaped() + QStringLiteral(" : <b>") +
           name.toHtmlEscaped() + QStringLiteral("</b><br>") + TectoraDatasTr::tr("Argument") + QStringLiteral(" : <b>") +
           function.args.toHtmlEscaped() + QStringLiteral("</b><br>") + TectoraDatasTr::tr("Détail de la fonction") +
           QStringLiteral(" : <br><br><b>") + function.content.toHtmlEscaped() + QStringLiteral("</b>");
}

// Lets an attribute be found by name or by number and still insert its reference: the row
// "Surface" / "@229@" gives column 1, the row "@229@" / "Surface" gives column 0.
QString autocompletion_insert_text(const QStandardItemModel* model, int row)
{
    if (!model || row < 0 || row >= model->rowCount())
        return QString();
    const QString text = model->index(row, 0).data().toString();
    // An object type row such as "@OBJ@=WALL" / "@OBJ@=14" also begins with "@", but must insert
    // the number from column 1. The plain "@OBJ@" has the same text in both columns.
    if (text.startsWith(QLatin1Char('@')) && !text.startsWith(QLatin1String("@OBJ@=")))
        return text;
    return model->index(row, 1).data().toString();
}

// ---- operations of the host-data object ----

void TectoraDatas::get_excel_functions()
{
    // Replaces the whole dictionary, so repeated calls give the same content. It reads no file and
    // needs no paths.
    functions_excel_dict = excel_functions_table();
}

// Without a paths object the dictionary keeps its former content; with an empty std_path, or no
// script file, it ends up empty.
void TectoraDatas::get_python_functions()
{
    if (!tectora_paths)
        return;
    functions_python_dict.clear();
    if (tectora_paths->std_path.isEmpty())
        return;
    // The folder and the relative name are joined as they are, so std_path has to end with a
    // separator.
    const QString file =
        platform::resolve_case_insensitive(tectora_paths->std_path + QStringLiteral("Scripts/functions.py"));
    if (!QFileInfo(file).isFile()) {
        log_vocabulary("get_python_functions", "no script file");
        return;
    }
    python_functions_reading(read_file_to_list(file), functions_python_dict);
}

// The files share one dictionary, so a function name found in several of them keeps its definition
// from the first file.
void TectoraDatas::get_vbs_functions()
{
    if (!tectora_paths)
        return;
    functions_vbs_dict.clear();
    if (tectora_paths->std_path.isEmpty())
        return;
    const QString folder = platform::resolve_case_insensitive(tectora_paths->std_path + QStringLiteral("vbs"));
    // Host names ignore case: "*.vbs" also takes "*.VBS".
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.vbs")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files)
        vbs_functions_reading(read_file_to_list(file.filePath()), functions_vbs_dict);
}

// Without a paths object the list is empty, without even the types 12 and 1023 that a missing file
// still yields.
QList<QPair<QString, int>> TectoraDatas::get_object_datas() const
{
    if (!tectora_paths)
        return {};
    const QString& file = tectora_paths->std_obj000;
    // A missing file is not a failure: the two types the host always knows remain.
    const QStringList lines = !file.isEmpty() && QFileInfo(file).isFile() ? read_file_to_list(file) : QStringList();
    return object_datas_read(lines);
}

void TectoraDatas::autocompletion_pattern_creation()
{
    // A copy is sorted, so attribute_name_list keeps its own order.
    QStringList names = attribute_name_list;
    // A regular expression takes the first alternative that fits, so longer names must come first:
    // with "Surface" ahead of "Surface totale", the text "Surface totale" would match just its
    // first word.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // An empty name would add an empty alternative, which matches at a word boundary without
    // taking any character.
    names.removeAll(QString());
    // Without any name the pattern would match the empty text everywhere.
    pattern = names.isEmpty() ? QString()
                              : QStringLiteral("\\b(") + names.join(QLatin1Char('|')) + QStringLiteral(")\\b");
}

// Rebuilds the list from nothing. The order of the appends is the order of the rows: conditions,
// favourites, formula functions and keywords, the remaining attributes, outside functions, object
// types. Both models must exist before the call, as neither pointer is tested.
void TectoraDatas::autocompletion_loading()
{
    model_autocompletion->clear();
    // clear() also drops the columns and headers, so the column count is set again here and the
    // headers at the end.
    model_autocompletion->setColumnCount(2);

    using Row = QPair<QString, QString>;
    QVector<Row> groups[4];  // formula, material and component favourites, plain attributes
    for (int r = 0; r < attribute_model->rowCount(); ++r) {
        const QString number = attribute_model->index(r, col_attr_number).data().toString();
        const QString name = attribute_model->index(r, col_attr_name).data().toString();
        if (number.isEmpty() || name.isEmpty())
            continue;
        const QString reference = QLatin1Char('@') + number + QLatin1Char('@');
        // An attribute goes into one group alone. One listed as both a formula and a material
        // favourite lands in group 0, because the tests run in that order.
        int group = 3;
        if (formula_favorite_list.contains(number))
            group = 0;
        else if (material_favorite_list.contains(number))
            group = 1;
        else if (component_favorite_list.contains(number))
            group = 2;
        // Two mirrored rows per attribute let the user type either the name or the number.
        groups[group].append({name, reference});
        groups[group].append({reference, name});
    }
    // Shorter texts come first within a group, so "@229@" with 5 characters precedes "Surface"
    // with 7. The stable sort leaves texts of equal length in the order of attribute_model.
    for (QVector<Row>& group : groups)
        std::stable_sort(group.begin(), group.end(),
                         [](const Row& a, const Row& b) { return a.first.size() < b.first.size(); });

    auto append = [this](const QString& text, const QString& companion) {
        model_autocompletion->appendRow(completion_row(text, companion));
    };
    // Words with the same text in both columns insert exactly what they show.
    for (const char* condition : {"_IF_(", "_ELSE_", "_ELSE_(", "_ELSE__IF_("})
        append(QLatin1String(condition), QLatin1String(condition));
    // Stops before group 3, whose plain attributes follow the keywords further down.
    for (int g = 0; g < 3; ++g) {
        for (const Row& row : groups[g])
            append(row.first, row.second);
    }

    for (const char* word :
         {"ABS(",     "SQRT(",  "SQR(",    "PI",     "LN(",    "LOG(",  "RCP(",   "EXP(",  "SGN(",   "SIN(",
          "COS(",     "TAN(",   "ACOS(",   "ASIN(",  "ATAN(",  "COSH(", "SINH(",  "TANH(", "NINT(",  "INT(",
          "CEIL(",    "GRA(",   "RAD(",    "GON(",   "RAG(",   "AVG(",  "MIN(",   "MAX(",  "FLAG(",  "ROUND(",
          "ELE(",     "VALUE(", "MID(",    "FORMAT(", "PARENT(", "CHILD(", "GROUP("})
        append(QLatin1String(word), QLatin1String(word));
    // The finishing functions show a description, but the row puts the
    // function itself into the formula: a description there would break it.
    const QPair<const char*, QString> finishing[] = {
        {"Obj_Floor(", TectoraDatasTr::tr("Revêtement de sol")},
        {"Obj_Ceiling(", TectoraDatasTr::tr("Surface Plafond")},
        {"Obj_VSurface(", TectoraDatasTr::tr("Surface mur")},
        {"Obj_Baseboard(", TectoraDatasTr::tr("Plinthe")},
        {"Obj_Material(", TectoraDatasTr::tr("Matériaux supplémentaires")},
    };
    for (const auto& entry : finishing) {
        const QString function = QLatin1String(entry.first);
        append(function, function);
        // The row just appended is the last one; its items have to be fetched back from the model
        // because append returns nothing. The tooltip goes on both columns.
        const int row = model_autocompletion->rowCount() - 1;
        for (int c = 0; c < 2; ++c)
            model_autocompletion->item(row, c)->setToolTip(entry.second);
    }
    for (const char* word :
         {"Obj_WindowOpening(", "Obj_FrenchWindowOpening(", "Obj_Roof_Opening(", "Obj_DoorOpening(", "Obj_Niche(",
          "Obj_Wall(", "Obj_Room(", "Obj_Column(", "Obj_WindowVexSymbol(", "Obj_DoorVexSymbol(", "Obj_RoofWindow(",
          "Obj_Window(", "Obj_Door(", "Obj_Roof(", "Obj_RoofLayer(", "TOPOLOGY(", "PARENTPRECAST("})
        append(QLatin1String(word), QLatin1String(word));
    // The two columns differ on purpose: choosing "IMPRRE(" puts "PARENTPRECAST(" into the
    // formula.
    append(QStringLiteral("IMPRRE("), QStringLiteral("PARENTPRECAST("));
    for (const char* word : {"FIXTURECOUNT(", "@OBJ@", "@VOB@"})
        append(QLatin1String(word), QLatin1String(word));
    // The translated word serves as both the shown and the inserted text.
    const QString sum = TectoraDatasTr::tr("SOMME");
    append(sum, sum);

    for (const Row& row : groups[3])
        append(row.first, row.second);

    // Holds pointers to the dictionaries, so nothing is copied; a dictionary not yet filled simply
    // adds no rows.
    const struct {
        const FormulaFunctions* functions;
        const char* prefix;
        QString label;
    } families[] = {
        {&functions_excel_dict, "x: ", TectoraDatasTr::tr("Fonction Excel")},
        {&functions_python_dict, "p: ", TectoraDatasTr::tr("Fonction Python")},
        {&functions_vbs_dict, "v: ", TectoraDatasTr::tr("Fonction VBS")},
    };
    for (const auto& family : families) {
        for (const auto& entry : *family.functions) {
            // The prefix carries its own blank: "x: " and "ROUND" give "x: ROUND(", ready for the
            // arguments.
            const QString text = QLatin1String(family.prefix) + entry.first + QLatin1Char('(');
            append(text, text);
            const QString tooltip = function_help_tooltip(family.label, entry.first, entry.second);
            const int row = model_autocompletion->rowCount() - 1;
            for (int c = 0; c < 2; ++c)
                model_autocompletion->item(row, c)->setToolTip(tooltip);
        }
    }

    // The object types of the installation: typing the code inserts the number.
    for (const auto& object : get_object_datas())
        append(QStringLiteral("@OBJ@=") + object.first, QStringLiteral("@OBJ@=") + QString::number(object.second));

    // Empty labels replace the column numbers the model would otherwise give as headers.
    model_autocompletion->setHorizontalHeaderLabels({QString(), QString()});
}
