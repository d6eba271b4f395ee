#pragma once
// The functions of Tectora's formula language that the program offers: the
// function pick list shows them and the formula editor's functions menu
// groups them by category. Display texts only; the completion list and the
// formula rendering of the host-data object keep words of their own.
#include <QList>
#include <QString>
#include <QStringList>

// The four texts of a row, in this order.
inline constexpr int col_function_word = 0;
inline constexpr int col_function_description = 1;
inline constexpr int col_function_example = 2;
inline constexpr int col_function_category = 3;

// The 63 rows [word, description, example, category] in their fixed order.
// Descriptions and categories come in the current interface language (context
// "FormulaTool"), so a call after a language switch gives the new texts; the
// examples stay as written, except those of VALUE, MID and IMPRRE.
QList<QStringList> formula_function_table();

// The categories of the rows in the order in which they first occur, the
// order of the editor's submenus. Rows that are not four texts are left out.
QStringList formula_function_categories(const QList<QStringList>& table);
