#pragma once
// Recognises the kind of an outside database (one of the bdd_type_ texts of
// foundation/main_datas_resources.h) from its path or https address, its
// extension and its first contents, and proposes a title for it. Zipped
// dBase archives (".ara") are unpacked into the export folder first.
#include <QObject>
#include <QString>

struct DatabaseKind;
class DbaseTable;
class ExcelWorkbook;
class XmlDocument;

// One detection: make a detector, call search_bdd_type, read the fields.
class BddTypeDetection : public QObject {
    Q_OBJECT
public:
    explicit BddTypeDetection(QObject* parent = nullptr);

    // True when the kind was recognised, with bdd_type, bdd_title and
    // file_path set; false with error_message set ("Erreur -- <reason>").
    // An https address must answer: one that does not is refused, with the
    // reason.
    // Its only side effects are the unpacking of an archive and, for the
    // index files of a Gimi database, its folder remembered in the settings.
    // A file that cannot be read for want of memory is not recognised. An
    // XML file is read from its start up to what tells its kind, within
    // detection_xml_max_bytes; one whose kind does not show there, or that
    // cannot be read up to it, is refused with the reason.
    bool search_bdd_type(const QString& path);
    // The workbook test on file_path (a file or an https address): true with
    // bdd_type and bdd_title set, false with the fields unchanged.
    bool excel_file();

    QString error_message;
    QString bdd_type;
    QString bdd_title;
    QString file_path;  // the path or address to read: the given one, or an archive's unpacked table

private:
    // The steps of search_bdd_type.
    bool detect(const QString& path);
    // The kind and title a workbook gives, as excel_file.
    bool excel_test(ExcelWorkbook& workbook);
    bool refuse(const QString& reason);
    // The refusal of a file of no known kind; why, when given, follows on a line of its own.
    bool not_recognised(const QString& why = QString());
    // The kind a file's ending tells, with the title of its name.
    bool ending_tells(const DatabaseKind& kind, const QString& title);
    bool xml_test(const QString& title);
    bool dbase_test();
};

// The title case of the titles built from names: the first letter of every
// run of letters upper-cased, the rest of the run lower-cased; anything that
// is not a letter ends a run ("prix_2024 l'eau" gives "Prix_2024 L'Eau").
QString title_case(const QString& text);

// Unpacks a zipped dBase archive into "<export folder><name>/", where <name>
// is the archive's file name without extension and surrounding blanks, and
// returns the full path of its "VW1.DBF" (found in any case). An archive of
// the size noted in "<name>/<name>.ini" is not unpacked again; otherwise it
// is unpacked into a temporary folder, which replaces the previous unpack
// only when the table is in it, the previous one kept as "<name>_bak".
// Returns an empty text on any failure (logged), the folders then as they
// were. export_folder empty: the program's export folder.
QString unpack_ara_file(const QString& archive_path, const QString& export_folder = QString());
