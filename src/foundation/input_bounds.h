#pragma once
// Bounds on what outside files and catalogs may make the program hold. Each
// is far beyond what a real file reaches and still stops a hostile one
// before memory, stack or time run out. Where one bound must stay under
// another (what a converter builds must still be written and read as a
// catalog), a static_assert ties them.

#include <QtGlobal>

// Element levels of a catalog or display file, the root counting as one:
// beyond libxml2's default of 256 and any real catalog, still short of the
// stack a recursive walk of the tree needs.
inline constexpr int catalog_max_depth = 1000;
// Bytes of one attribute value in a catalog: beyond libxml2's default of
// 10 MB; no real description or formula comes near it.
inline constexpr int catalog_value_max_bytes = 64 * 1024 * 1024;
// Bytes of a catalog or display file: five times a catalog of 100,000
// materials, which already asks for some 15 GB once read.
inline constexpr qint64 catalog_file_max_bytes = qint64(1) << 30;

// Levels below the top that a converted tree may reach: no real database
// comes near it, and the rows built from a deeper chain would be nested, and
// walked, as deep.
inline constexpr int converter_max_depth = 100;
// Besides its levels, a converted catalog nests the root, a material, its
// components and links and their attribute elements.
inline constexpr int catalog_levels_besides_folders = 16;
static_assert(converter_max_depth + catalog_levels_besides_folders <= catalog_max_depth,
              "a converted tree must stay writable and readable as a catalog");

// Lines a reading run lists for the user; past it the rest are counted in
// one line. A real file with that many different faults is wrong as a whole.
inline constexpr int converter_error_lines_max = 1000;
// Lines listed of one kind (the same text but for its numbers: one fault at
// many places) before the rest of that kind are counted in one line.
inline constexpr int converter_error_lines_per_kind = 20;
// Characters of one error line: a line quotes a name or a value, which no
// person reads past a screen's width.
inline constexpr int converter_error_line_max_chars = 1000;
static_assert(converter_error_lines_per_kind <= converter_error_lines_max, "a kind is listed within the whole list");
