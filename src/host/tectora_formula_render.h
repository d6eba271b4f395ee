#pragma once
// Helpers of the readable formula rendering; the rendering and the
// conversions themselves are operations of the host-data object
// (tectora_manage.h), as they read its attribute definitions.
#include <QRegularExpression>
#include <QString>

// Every match of the regular expression replaced by the replacement as it
// stands (no back-references are read in it).
QString formula_replace_literal(const QString& text, const QRegularExpression& regex, const QString& replacement);

// A rendering ready for a rich-text view: a rendering that came back without
// HTML (a formula without reference) is escaped into a paragraph that keeps
// its blanks, so its characters show as written.
QString formula_rendering_rich(const QString& rendering);
