#pragma once
// The one way the program parses a JSON file it did not just build: arrays
// and objects may nest only so deep, since copying, comparing or writing a
// value goes down it recursively and a hostile file would exhaust the stack.
#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

namespace platform {

// Far more than any file of the program nests; Windows' registry stops at 512 levels of keys, not of values.
constexpr int json_max_depth = 64;

// A text of a JSON file whose bytes are not UTF-8, or that escapes a lone
// UTF-16 surrogate ("\udce9" without its pair), left out of the value.
struct JsonRefusedText {
    // Where it stood: the keys from the top joined by "/", a place in a list
    // as "#<n>" (from 1); a refused key ends it as shown_bytes shows it.
    QString place;
    // The text's bytes as written between its quotes.
    QByteArray bytes;
    // A key, left out with its value.
    bool is_key = false;
};

// The parsed value of bytes, or a discarded value (is_discarded()) with the
// reason in *error when they are not JSON or nest deeper than max_depth.
// A text that is not UTF-8 or escapes a lone surrogate makes the whole of it
// no JSON; with refused given, such a text is left out instead, and each one listed there: a
// value with its key (or its place in a list), a key with its value, so
// that the rest of the file is still read.
nlohmann::ordered_json parse_json(const QByteArray& bytes, QString* error = nullptr, int max_depth = json_max_depth,
                                  QList<JsonRefusedText>* refused = nullptr);
// The same for files whose key order does not matter (keys sorted).
nlohmann::json parse_json_unordered(const QByteArray& bytes, QString* error = nullptr,
                                    int max_depth = json_max_depth, QList<JsonRefusedText>* refused = nullptr);

// Bytes as a user may read them: UTF-8 as its characters, every other byte
// and every control character as \xNN.
QString shown_bytes(const QByteArray& bytes);

}  // namespace platform
