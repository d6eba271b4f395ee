#pragma once
// The tooltip of a formula field, from its text and selection.
class QObject;
class TectoraDatas;

// Sets the tooltip of a formula field (a QPlainTextEdit; anything else is
// ignored) from its text and selection, as the host data explain them.
void gestion_tooltip_formule(const TectoraDatas& tectora, QObject* widget);
