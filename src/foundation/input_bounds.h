#pragma once
// Bounds on what outside files and catalogs may make the program hold. Each
// is far beyond what a real file reaches and still stops a hostile one
// before memory, stack or time run out. Where one bound must stay under
// another (what a converter builds must still be written and read as a
// catalog), a static_assert ties them.

#include "platform/file_read.h"

#include <QtGlobal>

// Element levels of a catalog or display file, the root counting as one:
// beyond libxml2's default of 256 and any real catalog, still short of the
// stack a recursive walk of the tree needs.
inline constexpr int catalog_max_depth = 1000;
// What reading one value of a file may cost, end to end: the parser's
// buffers, the document's copy, the text of the tree's cell and its row,
// measured (bench_convert --generate catalog-long-value) at some eight
// times the value's bytes, and a few seconds for the largest.
inline constexpr qint64 value_memory_budget_bytes = qint64(256) * 1024 * 1024;
inline constexpr int value_read_bytes_per_byte = 8;
// Bytes of one attribute value, text, comment or processing instruction in
// a catalog or display file, as the writer writes it (UTF-8, escaped), and
// what the writer and every converter cut values to: a real description or
// formula holds a few kilobytes, the longest text of a price list some tens;
// 16 MB is a book of several thousand pages in one value.
inline constexpr int catalog_value_max_bytes = 16 * 1024 * 1024;
static_assert(qint64(catalog_value_max_bytes) * value_read_bytes_per_byte <= value_memory_budget_bytes,
              "a value of the largest size is read within the budget");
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

// Attributes of one start tag in any XML file read, namespace declarations
// and the attribute defaults of a document type included: libxml2 checks
// each against all the others, so its time grows with their square. The
// most a real element here holds is a few dozen (an Excel page setup, the
// namespace declarations of a worksheet).
inline constexpr int xml_max_attributes = 1000;
// Namespace declarations in force at once on an element and its ancestors:
// libxml2 looks every element's namespace up among all of them. Real files
// declare a dozen or two, all on their root.
inline constexpr int xml_max_namespaces = 256;
// Attribute defaults a document type may declare: each is an attribute of
// every element of its name, and may be a namespace declaration in force at
// each. Real files declare none, or a few.
inline constexpr int xml_max_attribute_defaults = 256;
static_assert(xml_max_attribute_defaults <= xml_max_attributes,
              "defaults are attributes of their element: an element given every default must still be within the "
              "attribute bound");
// What the attributes that a document type's defaults give the elements of
// one XML file may cost, all together: each element lacking such an
// attribute gets it as if written out, and a streamed reader keeps an entry
// for each, though the file holds it once (a tree keeps only the namespace
// declarations so given, a node and a copy of the name each). Counted as
// values read are: each its name, its value, and xml_defaulted_attribute_bytes
// besides for the entry and libxml2's work on it, so that empty or one-byte
// defaults count too (250 empty ones on 400,000 elements took 40 s and
// 3.2 GB): some million of them at most.
inline constexpr qint64 xml_defaulted_max_bytes = value_memory_budget_bytes / value_read_bytes_per_byte;
inline constexpr int xml_defaulted_attribute_bytes = 32;
static_assert(xml_defaulted_max_bytes / xml_defaulted_attribute_bytes <= 2 * 1000 * 1000,
              "a document's defaults give a bounded number of attributes, however short");
// Bytes of an XML declaration: a real one names a version, an encoding and
// whether it stands alone in well under a hundred.
inline constexpr int xml_max_declaration_bytes = 1024;
// Bytes of one value, text, comment or processing instruction in an XML
// file read without a bound of its own: libxml2's outside its huge mode
// (XML_MAX_TEXT_LENGTH), which no file read here comes near.
inline constexpr qint64 xml_default_value_max_bytes = 10000000;
// Bytes libxml2 holds at once outside its huge mode (XML_MAX_LOOKUP_LIMIT):
// a whole start tag, with what came before it since it last let its buffer
// go, which start tags with next to nothing between them may never let it
// do; past it, it stops with no more than "Huge input lookup", which the
// reader tells naming the bound.
inline constexpr qint64 xml_default_lookup_max_bytes = 10000000;
// Bytes of one start tag in such a file: one a few kilobytes short of that
// bound is held whole, so the scan refuses it first, naming the element.
inline constexpr qint64 xml_default_tag_max_bytes = xml_default_lookup_max_bytes - 100000;
static_assert(xml_default_value_max_bytes <= catalog_value_max_bytes,
              "a value an outside XML file or workbook gives fits a catalog");
static_assert(xml_max_namespaces <= xml_max_attributes,
              "namespace declarations are attributes of their element: an element at the namespace bound must "
              "still be within the attribute bound");
// Bytes of one text an outside XML reader keeps (a description, a code):
// libxml2's own bound on a text node, which the trees these readers built
// before already applied; no price list or library comes near it.
inline constexpr int xml_kept_text_max_bytes = 10000000;
static_assert(xml_kept_text_max_bytes <= catalog_value_max_bytes, "a kept text becomes a value of a catalog");
// Bytes kind detection reads of an XML file before its kind shows: the root
// element and, for a SpreadsheetML export, its second row stand within the
// first kilobytes of a real file, after its declaration and styles.
inline constexpr qint64 detection_xml_max_bytes = qint64(4) * 1024 * 1024;

// Materials of a loop of links spelled out: in the line that reports it (a
// longer loop is shown by its ends around an ellipsis), and in what the
// writer lists for a linked material whose chain runs into one. A loop in a
// real catalog is a slip of two or three materials; one of thousands would
// otherwise be spelled out once for each of its materials.
inline constexpr int link_loop_materials_shown = 16;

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

// Memo text a dBase table may decode beyond the size of its memo file: each
// record of a real table has blocks of its own, so its memo texts never add
// up to more than the file; records that all point at one block would make
// a copy each.
inline constexpr qint64 dbase_memo_shared_max_bytes = catalog_value_max_bytes;

// Bytes all the entries of one ZIP archive may unpack to: past any zipped
// database or workbook read here, whose tables stay under 2 GB.
inline constexpr qint64 zip_unpacked_max_bytes = qint64(2) << 30;
// And per byte of the archive: deflate reaches about 1,000 only on bytes
// that repeat without end; tables and sheets, blank fields and all, stay
// far below 200.
inline constexpr qint64 zip_unpacked_max_ratio = 200;
// Below this, an archive unpacks whatever its ratio: small archives of
// near-empty tables cost nothing.
inline constexpr qint64 zip_unpacked_ratio_free_bytes = qint64(16) << 20;
static_assert(zip_unpacked_ratio_free_bytes <= zip_unpacked_max_bytes, "the free part lies within the total");
// Entries of one archive: a workbook holds a few hundred parts.
inline constexpr int zip_max_entries = 10000;
// Entries of an archive unpacked to disk, each a file written and synced: a
// zipped database holds a few tables and their memo files.
inline constexpr int zip_unpack_max_entries = 1000;
static_assert(zip_unpack_max_entries <= zip_max_entries, "an unpacked archive is one the reader lists");

// Rows a favourites file may give: one per attribute set and one per value
// shown, some 400 bytes each; a file holds the favourites of one kind of
// element that a user saved one by one, never tens of thousands.
inline constexpr int favorites_max_rows = 500000;

static_assert(catalog_file_max_bytes <= platform::byte_array_max_bytes, "a catalog is read into one buffer");

// Bytes of a catalog's path or lock file: a few lines of JSON.
inline constexpr qint64 catalog_side_file_max_bytes = 16 * 1024 * 1024;
// Bytes of a settings file: the largest, the formula favourites, holds a few
// thousand formulas in a few megabytes.
inline constexpr qint64 settings_max_bytes = qint64(64) * 1024 * 1024;
// Bytes of a text file of the host's (option lists, rule and definition
// files, Lomat catalogs), read whole: the largest real ones are a few
// megabytes.
inline constexpr qint64 text_file_max_bytes = qint64(512) * 1024 * 1024;
static_assert(text_file_max_bytes <= platform::byte_array_max_bytes, "a text file is read into one buffer");

// Levels of the linked materials that the link window shows nested: a real
// chain of links is a few materials long.
inline constexpr int link_structure_max_depth = 100;

// Bytes of an XML database or workbook fetched from an https address: past
// the largest price lists published.
inline constexpr qint64 xml_download_max_bytes = qint64(256) * 1024 * 1024;
inline constexpr qint64 excel_download_max_bytes = qint64(256) * 1024 * 1024;
// Bytes of the update's version file: a few lines.
inline constexpr qint64 update_version_file_max_bytes = 64 * 1024;

// What one part of a workbook may unpack to: a sheet or the shared strings
// (read as they unpack), or a part that lists the others (read whole).
inline constexpr qint64 excel_part_max_bytes = qint64(512) * 1024 * 1024;
inline constexpr qint64 excel_index_part_max_bytes = qint64(16) * 1024 * 1024;
static_assert(excel_index_part_max_bytes <= excel_part_max_bytes, "a listing part is a part");
static_assert(excel_part_max_bytes <= zip_unpacked_max_bytes, "a part lies within what its archive unpacks to");
static_assert(excel_index_part_max_bytes <= platform::byte_array_max_bytes, "a listing part is read into one buffer");
// What a sheet may keep (ExcelSheetLimits): 256 MB of cells and 256 MB of
// texts, well beyond a price list of a million rows of a dozen cells and the
// export of a catalog that fills the sheet's rows; only the format limits
// the rows. Empty cells cost only the time to read them: 64 million, the
// cells of 4,000 rows as wide as a sheet goes, read in some ten seconds.
inline constexpr qint64 excel_sheet_max_cells = 16 * 1024 * 1024;
inline constexpr qint64 excel_sheet_max_text_bytes = 256 * 1024 * 1024;
inline constexpr qint64 excel_sheet_max_cells_read = 64 * 1024 * 1024;
static_assert(excel_sheet_max_cells <= excel_sheet_max_cells_read, "the cells kept are among those read");

// What kind detection reads of a file: the kind shows in a workbook's first
// row, and a dBase memo file's size note is a number.
inline constexpr qint64 detection_sheet_max_cells = 64;
inline constexpr qint64 detection_sheet_max_text_bytes = 1024 * 1024;
inline constexpr qint64 detection_sheet_max_cells_read = 1024;
inline constexpr qint64 detection_note_max_bytes = 1024 * 1024;

// What one SQLite query of a price list may take: steps, SQLite's own memory
// above what it held when the query began, and one text or blob. A real
// price list answers in a few million steps and megabytes.
inline constexpr qint64 sqlite_max_steps = qint64(100) * 1000 * 1000;
inline constexpr qint64 sqlite_max_memory_bytes = qint64(256) * 1024 * 1024;
inline constexpr int sqlite_value_max_bytes = 16 * 1024 * 1024;
static_assert(sqlite_value_max_bytes <= catalog_value_max_bytes, "a value read from a price list fits a catalog");

// Characters a path read from the registry may expand to: four times the
// longest path Windows takes (32,767 characters); a real value names a
// folder in a few hundred. Past it the value is not used.
inline constexpr int registry_path_max_chars = 4 * 32767;
// Bytes of a host definition file read whole into a tree (netmanager.xml,
// the attribute definitions): a netmanager.xml holds a few lines, and the
// definitions of every attribute of the host, some thousands of about half
// a kilobyte, take a few megabytes.
inline constexpr qint64 host_definition_max_bytes = qint64(32) * 1024 * 1024;
static_assert(host_definition_max_bytes <= text_file_max_bytes, "a definition file is a host text file");

// Characters of a value that a view cell, a list cell or a tooltip lays out:
// wider than any screen shows on one line, a screenful when wrapped. Laying
// a text out costs its whole length at each paint, and a value of many
// megabytes would stop the window for minutes.
inline constexpr int display_text_max_chars = 4096;
// Characters of a value that an editor field of the attributes panel loads
// without being asked: a field wraps that many in some 50 ms, and a
// description written by hand stays far below it. A longer value shows its
// first display_text_max_chars characters until the user asks for the whole.
inline constexpr int editor_text_max_chars = 16 * 1024;
static_assert(display_text_max_chars <= editor_text_max_chars, "a field shows at least what a view cell shows");

// Distinct attribute numbers without a host definition that one catalog read
// registers: each costs a definition and rows of its own (some 1 KB and 10
// microseconds). Twice all the user and imported numbers of another
// installation together; further ones are left out with a counted error line.
inline constexpr int catalog_max_unknown_numbers = 200000;
static_assert(catalog_max_unknown_numbers >= 2 * ((11999 - 2000 + 1) + (98999 - 55000 + 1)),
              "every user and imported number of another installation is read");
