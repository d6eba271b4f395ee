#pragma once
// The one way the program parses a JSON file it did not just build: arrays
// and objects may nest only so deep, since copying, comparing or writing a
// value goes down it recursively and a hostile file would exhaust the stack.
#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

namespace platform {

// Far more than any file of the program nests; Windows' registry stops at 512 levels of keys, not of values.
constexpr int json_max_depth = 64;

// The parsed value of bytes, or a discarded value (is_discarded()) with the
// reason in *error when they are not JSON or nest deeper than max_depth.
nlohmann::ordered_json parse_json(const QByteArray& bytes, QString* error = nullptr, int max_depth = json_max_depth);
// The same for files whose key order does not matter (keys sorted).
nlohmann::json parse_json_unordered(const QByteArray& bytes, QString* error = nullptr,
                                    int max_depth = json_max_depth);

}  // namespace platform
