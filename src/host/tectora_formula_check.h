#pragma once
// Pieces of the formula language that the checks, the name conversion and
// the rendering share. The checks themselves are operations of the host-data
// object (tectora_manage.h), as they read its attribute definitions.
#include <QString>
#include <QStringList>

// The references that name no attribute: object type, quantity rule, trade.
inline const QStringList formula_special_references = {"OBJ", "VOB", "GW"};

// Marker of quoted text i in a masked formula.
QString formula_text_marker(int i);

// The distinct texts between "@" signs (each reference "@", the shortest run,
// "@"), in order of first appearance.
QStringList formula_reference_texts(const QString& formula);
// Whether the text reads as a whole number: blanks around it and a sign allowed.
bool formula_is_whole_number(const QString& text);
// Whether the text is not empty and made only of digits.
bool formula_all_digits(const QString& text);
// The text with the characters of the rendering's escape table escaped.
QString formula_html_escape(const QString& text);
