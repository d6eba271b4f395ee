#pragma once
// The description of one VOB rule file: its folder, names, country and
// language codes, flag, tooltip and time of last change, and whether the
// editor may open it.
#include <QIcon>
#include <QString>

class VobFileData {
public:
    // Describes the file at once (create_object). verif_strict asks the host's
    // naming "vo(b|2)_<country>.<language>"; a file chosen in the browse dialog
    // is described without it.
    explicit VobFileData(const QString& file_path = QString(), bool verif_strict = true);

    // Sets last_changed to the current local time, after the file was written.
    void refresh_last_change();

    QString file_path;
    bool is_valid = false;
    bool verif_strict = true;
    QString folder_path;    // with a trailing "/"
    QString file_name;      // without extension: "vob_fra"
    QString language;       // the last three characters of the path: "fra"
    QString extension;      // the same as language
    QString title;          // "<file_name>.<language>"
    QString file_name_ext;  // the same as title
    QString country;        // the last three characters of file_name, or empty when no known code
    QIcon icon;             // the country's flag; empty without a country
    QString icon_path;      // its resource path; empty without a country
    QString tooltips;       // rich text for the open menu
    QString last_changed;   // "dd-MM-yyyy - HH:mm:ss", local time

private:
    // Fills the fields and decides is_valid; a log line says why a file is not valid.
    void create_object();
};
