#pragma once
// The Lomat converter: a Lomat cost catalogue (a folder of ".KAT" text
// files: "chapters.KAT" listing the top chapters, one file per chapter
// listing its sub-chapters or, for a key of three characters, its work
// items) read into a catalog tree of chapter folders and work-item materials.
#include "catalog/convert_template.h"

#include <QList>
#include <QMultiHash>
#include <QSet>
#include <QString>

class QStandardItem;

// One line of a .KAT file after its three header lines: a chapter (key and
// description) or a work item (code, unit and description).
struct LomatEntry {
    QString key;
    QString unit;
    QString description;
};

// A chapter with what its file gave: sub-chapters or work items.
struct LomatChapter {
    QString key;
    QString description;
    QList<LomatChapter> chapters;
    QList<LomatEntry> work_items;
};

class ConvertLomat : public ConvertTemplate {
    Q_OBJECT
public:
    // file_path is any file of the catalogue's folder, or the folder itself.
    ConvertLomat(TectoraDatas* tectora, const QString& file_path, const QString& title, bool conversion = false,
                 QObject* parent = nullptr);

    // Reads the .KAT files and fills the model; ends with end_loading on
    // every path. run_ok is false, with a line, when the entry file is
    // missing or lists no chapter.
    void run() override;

    bool run_ok = false;

    // The entries of one file, in file order; a key met again replaces the
    // earlier entry's data in its place. A line of one word (chapters) or of
    // fewer than three (work items) is passed over; a line longer than a
    // catalog value is cut as it is read, with a line. Empty for a missing file.
    QList<LomatEntry> read_kat_file(const QString& path, bool work_items);
    // Reads the file of each chapter: the work items of a three-character
    // key, else the sub-chapters, and theirs in turn, depth first without
    // recursion. Each file is followed once per load: a chapter that leads
    // back to one being read, or to a file read already, stays an empty
    // folder with a line. A chapter converter_max_depth levels deep keeps no
    // sub-chapters, with a line.
    void read_children(QList<LomatChapter>& chapters, QStringList& ancestors);
    // Appends one folder row per chapter, with its materials and sub-folders,
    // to parent (chapters are nested no deeper than read_children reads them).
    void convert_to_model(const QList<LomatChapter>& chapters, QStandardItem* parent);
    // Appends the material rows of one chapter's work items to folder; a code
    // added earlier in the load skips that work item with a line.
    void material_add(const QList<LomatEntry>& work_items, QStandardItem* folder, const QString& chapter_key);

    QString folder_path;
    QList<LomatChapter> datas;
    QSet<QString> liste_code;

private:
    // The path on disk of the catalogue's file "<name>.KAT", or empty; when
    // the name stands for no regular file (a pipe), empty with
    // "<path>: <why>" in *refused.
    QString kat_file(const QString& name, QString* refused = nullptr) const;

    // Files followed in this load, by their path on disk.
    QSet<QString> m_followed;
    // folder_path as it lies on disk (its names matched without regard to case).
    QString m_folder_on_disk;
    // The names of the folder's files, listed once per load: lower case -> as on disk.
    QMultiHash<QString, QString> m_files;
};
