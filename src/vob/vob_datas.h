#pragma once
// The vocabulary of the VOB rule editor: the rule table's columns, the forms
// of the "no restriction" code -1, the fixed units and methods, and the
// translation contexts of the editor's texts.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Columns of a rule row in the rule table.
inline constexpr int col_vob_trade = 0;
inline constexpr int col_vob_object = 1;
inline constexpr int col_vob_unit = 2;
inline constexpr int col_vob_method = 3;
inline constexpr int col_vob_formula = 4;
inline constexpr int col_vob_comment = 5;
inline constexpr int col_vob_count = 6;

// Width of each code column in the table and in the file (trade, object, unit, method).
inline constexpr int vob_code_width[4] = {3, 4, 2, 2};

// The code -1 in the table: the key of each list's default entry.
inline const QString vob_trade_default = QStringLiteral("  -1");
inline const QString vob_object_default = QStringLiteral("   -1");
inline const QString vob_unit_default = QStringLiteral("-1");
inline const QString vob_method_default = QStringLiteral("-1");
// The code -1 in the file, for the trade and the object columns; unit and method write "-1".
inline const QString vob_trade_default_file = QStringLiteral(" -1");
inline const QString vob_object_default_file = QStringLiteral("  -1");

// Between a code and its name in a code cell.
inline const QString vob_code_separator = QStringLiteral(" = ");
// The name of a code that its list does not hold.
inline const QString vob_unknown_name = QStringLiteral("?");

// Rule lines are padded with blanks to this many characters before "//" and the comment.
inline constexpr int vob_comment_column = 50;

// The fixed units: code and name, in list order after the default entry.
inline const QStringList vob_unit_codes = {"00", "01", "02", "05"};
inline const QStringList vob_unit_names = {"m3", "m2", "m", "geo"};
// The methods after the default entry; their names are translated at each refresh
// (vob_method_name), except 13, whose name stays "?".
inline const QStringList vob_method_codes = {"01", "02", "03", "04", "05", "06", "13"};

// Translation contexts: the editor window's messages and lists, and its form's labels.
struct VobWidgetTr {
    Q_DECLARE_TR_FUNCTIONS(VobWidget)
};
struct VOBTr {
    Q_DECLARE_TR_FUNCTIONS(VOB)
};

// Which words the editor's own texts take: the interface's translation, or
// the French they are written in, which the rule files' code page always holds.
enum class VobWording { Interface, French };

// The name of a method code of vob_method_codes; "?" for 13 and unknown codes.
QString vob_method_name(const QString& code, VobWording wording = VobWording::Interface);
// The name of every list's default entry ("Défaut").
QString vob_default_name(VobWording wording = VobWording::Interface);
// The six column titles, translated.
QStringList vob_header_titles();
// The six labels of the edit pane (trade, object type, unit, method, formula,
// comment), as the window's form shows them.
QStringList vob_pane_labels(VobWording wording = VobWording::Interface);
