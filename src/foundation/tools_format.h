#pragma once
// Shaping of values for display and storage.
#include <QString>

// The decimal value of an attribute with three decimals and the separator of
// the catalog's Tectora version: a comma for 2022 and 2023, a point otherwise.
// A comma in the input is read as a point; blanks around it and an exponent
// are accepted. An empty value, or one that is not a finite number, is
// returned unchanged (and logged when not empty).
QString format_float_value(const QString& value, const QString& tectora_version);
