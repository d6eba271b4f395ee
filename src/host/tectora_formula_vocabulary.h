#pragma once
// The outside functions a formula may call ("x:" spreadsheet functions, "p:"
// functions of the office's script file, "v:" functions of its VBS files),
// the readers of those files and of the host's object types, and the help
// texts the completion list and the formula tooltips show for them.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QStandardItemModel;

// One outside function: its call signature and its description.
struct FormulaFunction {
    QString args;     // the text between the brackets of the definition, or the signature
    QString content;  // the definition's lines, or a description with examples
};

// Function name to its help, in the order the names were added; a name added
// again keeps its first entry.
class FormulaFunctions {
public:
    using Entry = QPair<QString, FormulaFunction>;

    // False (nothing changed) when the name is already there.
    bool insert(const QString& name, const FormulaFunction& function);
    bool contains(const QString& name) const { return m_index.contains(name); }
    // The help of the name; empty texts when it is not there.
    FormulaFunction value(const QString& name) const;
    QStringList keys() const;
    int size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear();
    QVector<Entry>::const_iterator begin() const { return m_entries.cbegin(); }
    QVector<Entry>::const_iterator end() const { return m_entries.cend(); }

private:
    QVector<Entry> m_entries;
    QHash<QString, int> m_index;
};

// The 51 spreadsheet functions offered after "x:", in their fixed order.
FormulaFunctions excel_functions_table();

// Reads the lines of a script file: every line beginning with "def" opens a
// function (name before the first "(", args up to the first ")"; a line
// without brackets names a function by its whole text); its non-blank lines
// make the content. A name already in functions keeps its first definition.
void python_functions_reading(const QStringList& lines, FormulaFunctions& functions);
// Reads the lines of one VBS file: "Function" at the start of a line opens a
// function, "End Function" closes and stores it unless the name is already
// in functions. Lines are tested as they are, so an indented definition is
// not seen.
void vbs_functions_reading(const QStringList& lines, FormulaFunctions& functions);

// The host object types of the lines of an objekt.000 file: lines 1 and 2
// skipped, each further line giving from its thirteenth character a number
// and a code; the first code of a number counts. The types 12 and 1023 get
// the code "?" when missing. Sorted by number.
QList<QPair<QString, int>> object_datas_read(const QStringList& lines);

// The rich-text help of one outside function, as the completion list and the
// formula tooltips show it; label is "Fonction Excel", "Fonction Python" or
// "Fonction VBS" (translated). The texts read from files are escaped.
QString function_help_tooltip(const QString& label, const QString& name, const FormulaFunction& function);

// The text a completion row puts in place of the typed token: column 0 for
// attribute references (but not for "@OBJ@=" rows), else column 1. Empty for
// a row outside the list.
QString autocompletion_insert_text(const QStandardItemModel* model, int row);
