#pragma once
// Databases for the converters, written by the tests and by bench_convert
// --generate: one form for each kind of database at a chosen size, and the
// hostile inputs the converters must end on by themselves, in bounded time
// and memory.
#include <QString>
#include <QStringList>

namespace testsupport {

// What was written: the kind text that picks the converter (empty for an
// archive, which goes through the kind detection), and the file or folder
// to convert.
struct ConverterInput {
    QString kind;
    QString path;
    // For an input no converter reads (a host installation): how to use it.
    QString use;
};

// The forms write_converter_input() knows, each with what its size counts.
QStringList converter_input_forms();
QString converter_input_size_meaning(const QString& form);

// Writes an input of the form into folder (which must exist): a database
// of size records for the plain forms; for the hostile ones, the size they
// name. An empty path, with *error, when it cannot be written.
ConverterInput write_converter_input(const QString& form, const QString& folder, int size, QString* error);

// The hostile inputs, one by one.
// A Lomat catalogue whose chapters each list the next: "chapters.KAT" lists
// K000000, whose file lists K000001, and so on, depth chapter files.
bool write_lomat_chain(const QString& folder, int depth);
// A price list whose level table is a view that counts on without end.
bool write_mxdb_endless_view(const QString& path);
// A workbook of one sheet: rows rows, each of cells empty cells "<c/>".
bool write_xlsx_empty_cells(const QString& path, int rows, int cells);
// A component table of rows rows (code and description), or the same
// components in the tree layout, under one folder.
bool write_xlsx_component_rows(const QString& path, int rows, bool tree_layout);
// A workbook whose one sheet holds the cell A1 and then megabytes MB of
// comments: a few kilobytes that unpack to far more.
bool write_xlsx_filled(const QString& path, int megabytes);
// A workbook whose one sheet holds the cells A1 and A2 with megabytes MB
// of short comments (or processing instructions) between their rows, which
// compress far less than the archive's bound on its ratio.
bool write_xlsx_other_nodes(const QString& path, int megabytes, bool instructions);
// A component table of three rows, C0, C1 and C2, the description of C1 of
// bytes random letters.
bool write_xlsx_long_value(const QString& path, qint64 bytes);
// A price list whose first component's description holds bytes bytes.
bool write_mxdb_long_value(const QString& path, qint64 bytes);
// A record table (VW1.DBF, with its memo file VW1.DBT) whose records all
// point their long text at one memo block of block_bytes.
bool write_rekon_shared_memo(const QString& folder, int records, int block_bytes);
// A record table of count links to materials it does not hold, half of
// them from as many materials (each also linking to the material M0), half
// from the one material B (between as many links to M0).
bool write_rekon_orphan_links(const QString& folder, int count);
// Zipped databases (".ara"): one VW1.DBF that unpacks to megabytes MB of
// blanks; entries entries that all list the one local entry of 1 MB; and
// entries small entries, VW1.DBF first.
bool write_ara_filled(const QString& path, int megabytes);
bool write_ara_sharing_one_entry(const QString& path, int entries);
bool write_ara_many_entries(const QString& path, int entries);
// The tree layout of a chain of depth folders, each in the one before:
// F000001 at the top, F000002 in it, and so on.
bool write_xlsx_folder_chain(const QString& path, int depth);
// A component table whose header names the code and columns - 1 attribute
// numbers (100001 on), with one cell only below it: a code at row far_row.
bool write_xlsx_far_row(const QString& path, int columns, int far_row);
// A delimited text whose header names the code and columns - 1 attribute
// numbers (100001 on), above lines lines that hold the code cell only.
bool write_csv_wide_short_lines(const QString& path, int columns, int lines);
// A delimited text whose header names the code, the description, each of
// names as written and then in upper case, and attribute numbers of its own
// (100000 plus the column) up to columns columns, above two lines whose
// cells hold their column's number.
bool write_csv_wide_header(const QString& path, int columns, const QStringList& names);
// A delimited text of the columns 83, 207 and number, whose lines items
// hold ampersands, value_bytes of them, in the column of number: each is
// five bytes of a written catalog.
// A price list of write_mxdb's articles whose first material has a
// description of description_bytes bytes.
bool write_mxdb_long_description(const QString& path, int articles, qint64 description_bytes);
// A delimited-text file of lines lines all of the one code "A1" (10 bytes each):
// each renamed at the save counts its final number up first.
bool write_csv_same_code(const QString& path, int lines);
bool write_csv_long_value(const QString& path, int lines, int value_bytes, const QString& number);

}  // namespace testsupport
