#pragma once
// One open VOB rule file and its rule table, with everything done to the
// file: reading it into the table, writing the table back, the permanent
// copy and the rolling backups, and the open, browse, save, save-as and
// save-question flows. The editor window calls these and shows the table;
// file dialogs and messages go through the program's replaceable dialogs, so
// every flow runs in tests without a window.
#include "vob/vob_file_data.h"
#include "vob/vob_rule_file.h"
#include "vob/vob_value_lists.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class QAbstractItemModel;
class QStandardItem;
class QStandardItemModel;
class QWidget;
class TectoraDatas;
struct TectoraPaths;

class VobDocument : public QObject {
    Q_OBJECT
public:
    // tectora: the host data (may be null: no installation, no attribute known).
    explicit VobDocument(TectoraDatas* tectora, QObject* parent = nullptr);
    ~VobDocument() override;

    // "<Etc folder>vob_<country>.<language>" of an installation.
    static QString vob_default_path(const TectoraPaths& paths);

    // ---- Files ----
    // The strict description of a path.
    static VobFileData vob_file_path_isvalid(const QString& file_path);
    // The usable rule files of a folder: entries whose name begins with "vo"
    // (any case) that are files with a valid strict description, in listing order.
    static QList<VobFileData> vob_get_files_in(const QString& folder);
    // The usable rule files of the current installation's Etc folder, or of the
    // open file's folder without installation; empty without either.
    QList<VobFileData> vob_get_files() const;
    // The browse dialog: true when a file was chosen and opened. A chosen file
    // that is not usable is told to the user ("Ce format de fichier n'est pas
    // pris en charge.") and gives false.
    bool vob_browse_clicked();
    // Makes the file the open one and reads it, after the save question; false
    // when the question stops it or the reading fails (the previous file, whose
    // rules the table still holds, then stays the open one).
    bool vob_open_file(const VobFileData& file);

    // ---- Table ----
    // Reads the open file, or the given lines, into the table. False without an
    // open file or when its permanent copy cannot be made (the table then keeps
    // what it held). Lines that would be dropped by the next save are counted
    // and told to the user once.
    bool vob_table_load(const std::optional<QStringList>& datas = std::nullopt);
    // Adds one rule row (at the end for row_index -1) with its formula's check
    // mark; returns its six cells. With changed the change flag is set.
    QList<QStandardItem*> vob_table_add_line(const QString& vob_trade, const QString& vob_object,
                                             const QString& vob_unit, const QString& vob_method,
                                             const QString& vob_formula, const QString& vob_comment = QString(),
                                             int row_index = -1, bool changed = false);
    // Empties the table and sets its column titles again.
    void vob_table_clear();
    // The rule of a model row, its codes taken from the code cells (vob_get_index).
    VobRule vob_rule_at(int row) const;
    // The text of a cell of the item model or a view on it; "" (logged) for an
    // index that is not valid or a cell without text.
    static QString vob_get_data(int row_index, int column_index, const QAbstractItemModel* model);
    // The code of a "<code> = <name>" cell text, trimmed; "-1" when there is none.
    static QString vob_get_index(const QString& value);
    // Refreshes the column titles and the value lists from the host data.
    void vob_translate_datas();

    // ---- Copies ----
    // "<folder>Backup/<file_name_ext>.original", made once, before the first
    // reading; true when it exists or was made. A failure is told to the user.
    bool vob_make_backup_original();
    // The permanent copy's path, or empty without an open file.
    QString vob_original_path() const;
    // Reads the permanent copy into the table after the save question; the
    // change flag is then set, so the restored rules reach the file on save.
    bool vob_restore_original();

    // ---- Saving ----
    // The save question before the table is left: true when the caller may go
    // on (no changes, No, or Ok and a successful write).
    bool vob_save_ask();
    // Writes the table to the open file; false without one or when the write fails.
    bool vob_save_file();
    // Asks for a path and writes the table there; the open file, its title,
    // time and change flag stay as they were. False when cancelled or failed.
    bool vob_save_as_file();
    // Writes the whole table to a path, after a rotation of the open file's
    // backups. A refused field or a failed write is told to the user (rule,
    // column and character, or the system's error) and leaves the file on disk
    // as it was; the change flag is cleared only by a write to the open file.
    bool vob_save_datas(const QString& file_path);
    // Whether a write would drop lines of the open file that are not rules, and
    // the user has not yet agreed to it; vob_confirm_dropped_lines asks.
    bool vob_dropped_lines_pending() const;
    // Asks once whether to save without the lines that are not rules (Cancel
    // by default); true when the write may go on.
    bool vob_confirm_dropped_lines();

    // The window title: "<application title> -- VOB Manager -- <path> -- <last change>".
    QString vob_window_title() const;
    // The texts of the six form labels used by the header's description lines;
    // the window may set its own when its form differs.
    QStringList pane_labels;

    TectoraDatas* tectora = nullptr;
    // Parent of the file dialogs (may be null).
    QWidget* dialog_parent = nullptr;
    std::optional<VobFileData> vob_file_obj;
    bool change_made = false;
    QString vob_save_folder;
    VobValueLists lists;
    QStandardItemModel* vob_model = nullptr;
    // Lines of the last reading that are not rules, as (line number, text).
    QVector<QPair<int, QString>> dropped_lines;

Q_SIGNALS:
    // The button states may have changed.
    void buttons_refresh();
    // The open file or its time of last change changed.
    void title_refresh();
    // The table was emptied for a reading: the edit pane clears itself.
    void table_cleared();
    // A reading filled the table: the columns are fitted and the buttons set.
    void table_loaded();
    // Before the save question looks at the change flag: the field being
    // edited hands its value to the table (connect directly).
    void commit_edits();

private:
    // The filters of the browse and save-as dialogs, the given extension first or after the "all" entry.
    static QStringList vob_extensions();
    QString etc_folder() const;
    QStringList shortcut_folders(const QString& start_folder) const;
    void tell_write_failure(const QString& file_path, const QString& reason, const QString& details) const;

    bool m_dropped_confirmed = false;
};
