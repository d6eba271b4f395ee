#pragma once
// Windows-1252, the code page of the rule files: a strict encoder that says
// which character it cannot write, and a lossy one for the lines the editor
// composes itself.
#include <QByteArray>
#include <QChar>
#include <QString>

// The cp1252 byte of a character; false when the code page has none for it.
bool cp1252_byte(QChar c, char* byte);
// True when every character of the text has a cp1252 byte.
bool cp1252_can_encode(const QString& text);
// The text in cp1252; stops at the first character without a byte, whose
// position goes to *bad_position (-1 when the whole text was encoded) and
// returns the bytes encoded so far.
QByteArray cp1252_encode(const QString& text, int* bad_position = nullptr);
// The text in cp1252, every character without a byte written as "?".
QByteArray cp1252_encode_lossy(const QString& text);
