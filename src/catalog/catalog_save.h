#pragma once
// The catalog writer: the open catalog tree written back into its catalog XML
// file, with the display file that keeps what the tree showed (expanded and
// selected rows, folder icons), after rotating backups of both; and the empty
// catalog a new catalog starts with.
#include "foundation/notice.h"
#include "foundation/tools_format.h"
#include "platform/file_stamp.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QModelIndexList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QStandardItem;
class RotatingBackup;
class QStandardItemModel;
class TectoraDatas;
class XmlTextWriter;

// Where a save writes: the catalog file with the folder and name its
// backups go by, and the display file.
struct CatalogSaveTarget {
    QString catalog_path;
    QString catalog_folder;
    QString catalog_name;
    QString display_path;
};

class CatalogSave : public QObject {
    Q_OBJECT
public:
    // Saves the model into the target's files, storing the selected and
    // expanded rows (indexes of that model) in the display file. The outcome
    // is in result(), what the user must be told in problems.
    CatalogSave(QStandardItemModel* model, const QModelIndexList& selection, const QModelIndexList& expanded,
                TectoraDatas* tectora, const CatalogSaveTarget& target);
    // The same into the given catalog and display files, the folder and name
    // taken from the catalog path (which must have both).
    CatalogSave(QStandardItemModel* model, const QModelIndexList& selection, const QModelIndexList& expanded,
                TectoraDatas* tectora, const QString& catalog_path, const QString& display_path);
    // Keeps the memory of the two documents for the next save.
    ~CatalogSave() override;

    // True when the catalog and the display file were both written, or the
    // catalog was and the display file is a link or a special file, left as
    // it is (display_left says why).
    bool result() const { return m_catalog_written && (m_display_written || !display_left.isEmpty()); }
    // True when the catalog file was written (the display file may have failed).
    bool catalog_written() const { return m_catalog_written; }
    // Time the last save took to build both documents' bytes (wall clock and
    // processor time), and to check that the catalog's bytes parse, in
    // milliseconds.
    qint64 serialise_ms = 0;
    qint64 serialise_cpu_ms = 0;
    qint64 check_ms = 0;

    // Rotating backups of the catalog and the display file (copies, 25 each).
    // False when the paths are missing or either backup failed (with the
    // reason in problems); nothing may then be written. The backups are
    // taken back when the file they protect is then not written.
    bool backup_catalogue();
    // Builds both documents and writes them, each through a temporary file
    // that replaces the previous one only once complete. False when either
    // could not be written (with the reason in problems); a failed catalog
    // write leaves the previous catalog as it was, writes no display file,
    // and leaves the backups as they were before the save.
    bool sauvegarde_catalogue();
    // Why the display file was neither backed up nor written: a link or a
    // special file stands in its place. Empty otherwise.
    QString display_left;

    // What the user must be told, in order: a failed backup, a file that
    // could not be written, attribute rows left out.
    Notices problems;

    // The two documents as written by the last sauvegarde_catalogue.
    QByteArray catalog_bytes;
    QByteArray display_bytes;
    // The catalog file as written, when it was.
    platform::FileStamp catalog_stamp;
    // Attribute rows left out because the host cannot take them (no
    // definition, an option list row without its index cell), one text
    // each: "<element> : <number> = <value>". An index that is no whole
    // number is a value kept as it was read, and written as it is.
    QStringList unsaved_attributes;
    // Titles of duplicate materials written under another title, as
    // RenamedTitles tells them: "<old> --> <new>", "<old> --> <first> … <last> (× n)".
    QStringList renamed_materials;
    // Titles of the elements written without some of their characters,
    // those XML cannot hold (control characters, lone surrogates, U+FFFE, U+FFFF).
    QStringList changed_elements;

    QStandardItemModel* model = nullptr;
    TectoraDatas* tectora = nullptr;
    QString catalog_path;
    QString catalog_folder;
    QString catalog_name;
    QString catalog_setting_display_file;

private:
    void init_lists(const QModelIndexList& selection, const QModelIndexList& expanded);
    bool define_paths(const QString& path, const QString& display_path);
    void report(Notice::Level level, const QString& text, const QVariant& details);
    // Keeps or takes back a backup of this save, once its file is written or not.
    static void backups_end(std::unique_ptr<RotatingBackup>& backup, bool kept);
    void save();

    // The element rows of item from first_row on (attribute rows are skipped).
    void sauvegarde_hierarchie(const QStandardItem* item, XmlTextWriter& catalog, XmlTextWriter* display,
                               int first_row = 0);
    void new_folder(const QStandardItem* item, const QString& description, bool expanded, bool selected,
                    XmlTextWriter& catalog, XmlTextWriter* display);
    void new_material(const QStandardItem* item, bool expanded, bool selected, XmlTextWriter& catalog,
                      XmlTextWriter* display);
    void new_component(const QStandardItem* item, bool selected, XmlTextWriter& catalog, XmlTextWriter* display);
    void new_link(const QStandardItem* item, bool selected, XmlTextWriter& catalog, XmlTextWriter* display);
    // Writes the item's leading attribute rows; returns how many rows lead.
    int new_attribute(const QStandardItem* item, const QString& title, XmlTextWriter& catalog);
    // What the rows of one attribute number become in the file, worked out
    // at its first row in a save rather than at every row.
    struct NumberRule {
        enum Kind { Unknown, Plain, ListIndex, Formula, UserFormula };
        Kind kind = Unknown;
        bool dropped_when_empty = false;
        bool layer_takes = false;
        int slot = 0;  // in m_written_stamps
    };
    NumberRule number_rule(const QString& number);
    // Notes the element when the writer left characters out of what it wrote for it.
    void note_changed(XmlTextWriter& catalog, const QString& title);
    void save_links(QByteArray& out);
    // True when the filling must stop (a loop, a title without material, or
    // most materials entered when most is above 0).
    bool save_sub_links(const QString& title, XmlTextWriter& link_def, QSet<QString>& visited, int most = 0);

    QSet<const QStandardItem*> m_selected;
    QSet<const QStandardItem*> m_expanded;
    // Written title -> its material row; upper-cased titles written in this save.
    QHash<QString, const QStandardItem*> material_dict;
    QSet<QString> m_written_upper;
    // Made at the first duplicate title of a save.
    std::optional<TitleRenamer> m_taken_titles;
    RenamedTitles m_renamed;
    // Title -> the Positions its chain of links gives, once written without a stop.
    QHash<QString, QByteArray> m_link_bytes;
    QStringList link_list;
    QSet<QString> m_link_set;
    QHash<QString, NumberRule> m_number_rules;
    // Per number rule: the stamp of the last item the number was written for.
    std::vector<quint32> m_written_stamps;
    quint32 m_stamp = 0;
    bool m_collect_unsaved = true;
    bool m_catalog_written = false;
    bool m_display_written = false;
    // The backups of this save, until its files are written or not.
    std::unique_ptr<RotatingBackup> m_catalog_backup;
    std::unique_ptr<RotatingBackup> m_display_backup;
    // A display file left as it is is reported (save as), not only logged
    // (the open catalog's, which its load already reported).
    bool m_report_left = false;
};

// The icon text of the display file for a folder's icon path: a resource name
// other than the standard folder icon, a user icon's name (older icon names
// mapped to the current ones), or empty for the standard icon and other paths.
QString catalog_display_icon_text(const QString& icon_path);

// Writes the empty catalog of a new catalog (a date node and one folder
// "Nouveau dossier") and its display file, each through a temporary file.
// The catalog starts with a UTF-8 byte-order mark; both use CR LF. False,
// with the reason in *problem when given, when either could not be written.
bool catalog_create_new_action(const QString& version, const QString& catalog_path, const QString& display_path,
                               const QString& langue, Notice* problem = nullptr);

