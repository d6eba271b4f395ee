/*
 * Holds the open VOB file and its table of rules, and carries out opening, restoring and saving.
 * Opening over an open file, or restoring, first offers to save the edits; vob_table_load then
 * secures a copy of the original, empties the table and adds one row a rule. Saving goes the other
 * way: vob_rule_at reads the rows back into rules, vob_write_bytes turns them into bytes, and
 * vob_save_datas backs up, writes and reads back. vob_file_obj, change_made and dropped_lines are
 * the state these steps share. Loading and saving need an open file and return false without one.
 */
#include "vob/vob_document.h"

#include "foundation/main_datas.h"
#include "foundation/main_datas_languages.h"
#include "foundation/tools_backup.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"
#include "platform/file_read.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "vob/vob_datas.h"
#include "vob/vob_formula.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardItemModel>

namespace {

void log_vob(const QString& routine, const QString& text)
{
    platform::log_line({"vob", "VobDocument", routine, text});
}

// The name is appended directly, so folder_path must end with a slash.
QString backup_folder(const VobFileData& file)
{
    return file.folder_path + QStringLiteral("Backup/");
}

// Both sides are made absolute first, so a relative and a full spelling of one path compare equal.
// The comparison is of text; links are not followed.
bool same_file(const QString& a, const QString& b)
{
    return QFileInfo(platform::to_internal(a)).absoluteFilePath() ==
           QFileInfo(platform::to_internal(b)).absoluteFilePath();
}

// Reads a whole file; false with the system's reason.
bool read_bytes(const QString& path, QByteArray* bytes, QString* error)
{
    return platform::read_regular_file(path, 0, bytes, error);
}

// Each entry pairs a line number with the line's text, and becomes one line of a message's
// details.
QStringList numbered_lines(const QVector<QPair<int, QString>>& lines)
{
    QStringList list;
    for (const auto& line : lines)
        list << VobWidgetTr::tr("ligne %1 : %2").arg(line.first).arg(line.second);
    return list;
}

}  // namespace

// The model is a child of the document, so Qt deletes it together with the document.
VobDocument::VobDocument(TectoraDatas* host, QObject* parent)
    : QObject(parent), pane_labels(vob_pane_labels()), tectora(host), vob_model(new QStandardItemModel(this))
{
    vob_model->setColumnCount(col_vob_count);
    vob_model->setHorizontalHeaderLabels(lists.header_title);
}

VobDocument::~VobDocument() = default;

QString VobDocument::vob_default_path(const TectoraPaths& paths)
{
    return paths.etc_path + QStringLiteral("vob_") + paths.tectora_country + QLatin1Char('.') + paths.tectora_language;
}

// ---- Files ----

VobFileData VobDocument::vob_file_path_isvalid(const QString& file_path)
{
    return VobFileData(file_path, true);
}

// The prefix "vo", in either case, is only a first sieve; whether a file is listed is decided by
// is_valid of the VobFileData built from it. A missing folder gives an empty list.
QList<VobFileData> VobDocument::vob_get_files_in(const QString& folder)
{
    QList<VobFileData> files;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return files;
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        if (!entry.fileName().startsWith(QLatin1String("vo"), Qt::CaseInsensitive))
            continue;
        VobFileData file(entry.filePath(), true);
        if (file.is_valid)
            files.append(file);
    }
    return files;
}

QList<VobFileData> VobDocument::vob_get_files() const
{
    QString folder = etc_folder();
    // The open file's folder stands in only when no installation paths exist at all. With paths
    // whose etc_path is empty, the list stays empty.
    if (folder.isEmpty() && !(tectora && tectora->tectora_paths) && vob_file_obj)
        folder = vob_file_obj->folder_path;
    return vob_get_files_in(folder);
}

QStringList VobDocument::vob_extensions()
{
    return language_extension_3.values();
}

QString VobDocument::etc_folder() const
{
    return tectora && tectora->tectora_paths ? tectora->tectora_paths->etc_path : QString();
}

QStringList VobDocument::shortcut_folders(const QString& start_folder) const
{
    QStringList folders;
    // The order here is the order of the shortcuts, and a folder that turns up twice keeps its
    // first place.
    for (const QString& folder : {etc_folder(), start_folder, vob_save_folder}) {
        if (!folder.isEmpty() && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

bool VobDocument::vob_browse_clicked()
{
    // Without a host, or with a language the table does not hold, the proposal becomes
    // "vob_eng.eng" in the Etc folder. A valid open file replaces name, extension and folder
    // together.
    QString extension = tectora ? language_extension_3.value(tectora->langue.toUpper(), QStringLiteral("eng"))
                                : QStringLiteral("eng");
    QString file_name = QStringLiteral("vob_") + extension + QLatin1Char('.') + extension;
    QString start = etc_folder();
    if (vob_file_obj && vob_file_obj->is_valid) {
        file_name = vob_file_obj->file_name_ext;
        extension = vob_file_obj->extension;
        start = vob_file_obj->folder_path;
    }

    const QString title = VobWidgetTr::tr("Fichier") + QStringLiteral(" VOB");
    QVector<FileFilters::Entry> entries;
    QStringList all;
    for (const QString& ext : vob_extensions())
        all << QLatin1Char('.') + ext;
    // The filter for every VOB extension comes first, then the current extension alone; the loop
    // skips that one so that it is not listed twice.
    entries.append({title, all});
    entries.append({title + QLatin1Char(' ') + extension.toUpper(), {QLatin1Char('.') + extension}});
    for (const QString& ext : vob_extensions()) {
        if (ext.compare(extension, Qt::CaseInsensitive) != 0)
            entries.append({title + QLatin1Char(' ') + ext.toUpper(), {QLatin1Char('.') + ext}});
    }

    const QString chosen = browser_file(dialog_parent, VobWidgetTr::tr("Ouvrir le fichier"), FileFilters(entries), {},
                                        shortcut_folders(start), start, start, file_name, true, false);
    if (chosen.isEmpty())
        return false;
    // The chosen name is checked before vob_open_file, so a refused file leaves the open one and
    // its edits untouched.
    const VobFileData file(chosen, false);
    if (!file.is_valid) {
        afficher_message(application_title, VobWidgetTr::tr("Ce format de fichier n'est pas pris en charge."));
        return false;
    }
    return vob_open_file(file);
}

// Returns false when the user stops at the save question, when the save fails, or when the new
// file's original cannot be secured. In each case the table keeps its rows.
bool VobDocument::vob_open_file(const VobFileData& file)
{
    // Without an open file there is nothing to save first.
    if (vob_file_obj && !vob_save_ask())
        return false;
    // The new file must be in place before the load, which works on vob_file_obj; the old one is
    // kept to go back to.
    const std::optional<VobFileData> previous = vob_file_obj;
    vob_file_obj = file;
    if (vob_table_load())
        return true;
    // The table still holds the previous file's rules: they must not be saved into this one.
    if (previous) {
        vob_file_obj = previous;
        emit title_refresh();
        emit buttons_refresh();
    }
    return false;
}

// ---- Table ----

bool VobDocument::vob_table_load(const std::optional<QStringList>& datas)
{
    if (!vob_file_obj) {
        log_vob(QStringLiteral("vob_table_load"), QStringLiteral("no file"));
        emit buttons_refresh();
        return false;
    }
    // The original is secured before anything can be saved over it, and before the table is
    // cleared, so a failure costs no rows.
    if (!vob_make_backup_original()) {
        emit buttons_refresh();
        return false;
    }

    emit title_refresh();
    vob_table_clear();
    emit table_cleared();

    QStringList lines;
    // vob_restore_original passes the lines of the original copy; vob_file_obj still names the
    // file they will be saved to.
    if (datas) {
        lines = *datas;
    } else {
        QByteArray bytes;
        QString error;
        if (read_bytes(vob_file_obj->file_path, &bytes, &error))
            lines = vob_split_lines(bytes);
        else
            log_vob(QStringLiteral("vob_table_load"), vob_file_obj->file_path + QStringLiteral(" : ") + error);
    }

    // Dropped lines and the user's consent belong to one reading. A consent left standing would
    // let the next file lose lines unasked.
    dropped_lines.clear();
    m_dropped_confirmed = false;
    if (lines.isEmpty()) {
        change_made = false;
        emit buttons_refresh();
        return true;
    }

    const VobReadResult read = vob_read_lines(lines, vob_file_obj->file_path);
    // The file holds bare codes; cell_text gives the cell's text for each, which vob_rule_at later
    // takes apart again.
    for (const VobRule& rule : read.rules) {
        vob_table_add_line(lists.cell_text(col_vob_trade, rule.trade), lists.cell_text(col_vob_object, rule.object),
                           lists.cell_text(col_vob_unit, rule.unit), lists.cell_text(col_vob_method, rule.method),
                           rule.formula, rule.comment);
    }
    dropped_lines = read.dropped_lines;
    // Filling the table is no edit. A caller for whom it is one, such as vob_restore_original,
    // must set the flag after this call.
    change_made = false;
    emit table_loaded();

    // The user learns at loading what a save would remove; vob_confirm_dropped_lines asks again
    // before it happens.
    if (!dropped_lines.isEmpty()) {
        MessageOptions options;
        options.icone_avertissement = true;
        options.details = numbered_lines(dropped_lines);
        afficher_message(application_title,
                         VobWidgetTr::tr("%1 ligne(s) du fichier n'ont pas été lues : ce ne sont pas des règles VOB (une "
                                "règle commence par « # » et compte cinq « # »).\nElles seront supprimées du "
                                "fichier au prochain enregistrement.")
                             .arg(dropped_lines.size()),
                         options);
    }
    return true;
}

QList<QStandardItem*> VobDocument::vob_table_add_line(const QString& vob_trade, const QString& vob_object,
                                                      const QString& vob_unit, const QString& vob_method,
                                                      const QString& vob_formula, const QString& vob_comment,
                                                      int row_index, bool changed)
{
    auto* formula = new QStandardItem(vob_formula);
    // The formula's mark is worked out once here and stored beside the text under user_formule_ok.
    // It is not recomputed by this class when the cell is edited later.
    formula->setData(vob_formula_mark(vob_formula, tectora), user_formule_ok);
    const QList<QStandardItem*> cells = {new QStandardItem(vob_trade), new QStandardItem(vob_object),
                                         new QStandardItem(vob_unit),  new QStandardItem(vob_method),
                                         formula,                      new QStandardItem(vob_comment)};
    // A negative row, or one beyond the end, appends. With 3 rows, 3 inserts at the end and 4
    // appends, so the rule is added in either case.
    if (row_index < 0 || row_index > vob_model->rowCount())
        vob_model->appendRow(cells);
    else
        vob_model->insertRow(row_index, cells);
    if (changed)
        change_made = true;
    return cells;
}

// Rows are removed rather than the model cleared, so the same model stays in use; the column count
// and the titles are then set anew.
void VobDocument::vob_table_clear()
{
    vob_model->removeRows(0, vob_model->rowCount());
    vob_model->setColumnCount(col_vob_count);
    vob_model->setHorizontalHeaderLabels(lists.header_title);
}

// Reads what the cells show, so an edit made in the table is part of the rule without further
// steps. The code columns are cut down to their codes, while formula and comment are taken whole.
VobRule VobDocument::vob_rule_at(int row) const
{
    auto text = [this, row](int column) { return vob_model->index(row, column).data().toString(); };
    VobRule rule;
    rule.trade = vob_get_index(text(col_vob_trade));
    rule.object = vob_get_index(text(col_vob_object));
    rule.unit = vob_get_index(text(col_vob_unit));
    rule.method = vob_get_index(text(col_vob_method));
    rule.formula = text(col_vob_formula);
    rule.comment = text(col_vob_comment);
    return rule;
}

// A null model is treated like an index out of range: logged, with an empty text returned. An
// empty cell is logged too, so the log tells the two cases apart.
QString VobDocument::vob_get_data(int row_index, int column_index, const QAbstractItemModel* model)
{
    const QModelIndex index = model ? model->index(row_index, column_index) : QModelIndex();
    if (!index.isValid()) {
        log_vob(QStringLiteral("vob_get_data"), QStringLiteral("index not valid : %1, %2").arg(row_index).arg(column_index));
        return QString();
    }
    const QString text = index.data().toString();
    if (text.isEmpty())
        log_vob(QStringLiteral("vob_get_data"), QStringLiteral("no text : %1, %2").arg(row_index).arg(column_index));
    return text;
}

// Takes the code before " = ", without its padding: "01 = Volume" gives "01" and "  -1 = Défaut"
// gives "-1". A text with no separator, or with nothing before it, counts as "no restriction", -1.
QString VobDocument::vob_get_index(const QString& value)
{
    const int separator = value.indexOf(vob_code_separator);
    const QString code = separator > 0 ? value.left(separator).trimmed() : QString();
    return code.isEmpty() ? QStringLiteral("-1") : code;
}

void VobDocument::vob_translate_datas()
{
    lists.vob_translate_datas(tectora, vob_model);
}

// ---- Copies ----

QString VobDocument::vob_original_path() const
{
    // The suffix follows the full file name, extension included, so files that differ only in
    // extension keep separate originals.
    return vob_file_obj ? backup_folder(*vob_file_obj) + vob_file_obj->file_name_ext + QStringLiteral(".original")
                        : QString();
}

// Secures the file as it was before the editor first changed it. The copy is made once: an
// existing one is accepted and not overwritten, since by then the file may hold saved edits. True
// means that a copy is in place.
bool VobDocument::vob_make_backup_original()
{
    if (!vob_file_obj) {
        log_vob(QStringLiteral("vob_make_backup_original"), QStringLiteral("no file"));
        return false;
    }
    const QString target = vob_original_path();
    // The copy is a file of the program's own: a link or a special file in
    // its place is no copy, and nothing is written through it.
    const QString left = platform::left_as_it_is(target);
    // Both tests are needed: left holds the reason when something other than a plain file occupies
    // the place, and an empty reason alone does not say that a copy exists.
    if (left.isEmpty() && QFileInfo::exists(target))
        return true;

    QString error;
    const QString folder = backup_folder(*vob_file_obj);
    bool done = false;
    if (!left.isEmpty()) {
        error = target + QStringLiteral(" : ") + left;
    } else if (!platform::make_own_folder(folder, &error, platform::FolderParents::Made,
                                          platform::FolderRights::AsParent)) {
        error = VobWidgetTr::tr("le dossier ne peut pas être créé") + QStringLiteral(" : ") + error;
    } else {
        QByteArray bytes;
        QByteArray written;
        QString read_error;
        if (!read_bytes(vob_file_obj->file_path, &bytes, &error)) {
            error = vob_file_obj->file_path + QStringLiteral(" : ") + error;
        } else if (!platform::write_own_file_atomic(target, bytes, &error)) {
            // The copy is read again and compared byte for byte, because later loads accept it on
            // its existence alone.
            error = target + QStringLiteral(" : ") + error;
        } else if (!read_bytes(target, &written, &read_error) || written != bytes) {
            // A copy that does not read back is no copy: take it away so the next reading tries again.
            QString removed;
            if (!platform::remove_own_file(target, &removed))
                log_vob(QStringLiteral("vob_make_backup_original"), removed);
            // An empty read_error means that the reading worked but the bytes differ, so a text of
            // our own has to explain the failure.
            error = target + QStringLiteral(" : ") + (read_error.isEmpty() ? VobWidgetTr::tr("la copie ne peut pas être relue") : read_error);
        } else {
            done = true;
        }
    }
    if (done)
        return true;

    log_vob(QStringLiteral("vob_make_backup_original"), error);
    MessageOptions options;
    options.icone_critique = true;
    options.details = error;
    options.afficher_details = true;
    afficher_message(VobWidgetTr::tr("Sauvegarde : le fichier original"), VobWidgetTr::tr("Une erreur est survenue."), options);
    return false;
}

// Brings the original's rules into the table only; the file on disk changes at the next save.
// Pending edits are offered for saving first, since the load replaces the rows.
bool VobDocument::vob_restore_original()
{
    if (!vob_file_obj) {
        log_vob(QStringLiteral("vob_restore_original"), QStringLiteral("no file"));
        return false;
    }
    if (!vob_save_ask())
        return false;
    const QString original = vob_original_path();
    if (!QFileInfo(original).isFile()) {
        MessageOptions options;
        options.icone_critique = true;
        afficher_message(VobWidgetTr::tr("Restaurer fichier VOB"), VobWidgetTr::tr("Le fichier VOB n'a pas été trouvé."), options);
        return false;
    }
    // The original is read before the table is touched, so an unreadable or empty copy leaves the
    // current rules in place.
    QByteArray bytes;
    QString error;
    if (!read_bytes(original, &bytes, &error)) {
        log_vob(QStringLiteral("vob_restore_original"), original + QStringLiteral(" : ") + error);
        return false;
    }
    const QStringList lines = vob_split_lines(bytes);
    if (lines.isEmpty())
        return false;
    if (!vob_table_load(lines))
        return false;
    // The load has just cleared the flag, but the table now differs from the file's saved state.
    // The buttons are refreshed afterwards because they were last told of an unchanged table.
    change_made = true;
    emit buttons_refresh();
    return true;
}

// ---- Saving ----

bool VobDocument::vob_save_ask()
{
    if (!vob_file_obj) {
        log_vob(QStringLiteral("vob_save_ask"), QStringLiteral("no file"));
        return false;
    }
    // Sent before change_made is read, so that a cell still being edited can hand in its text and
    // be counted.
    emit commit_edits();
    if (!change_made)
        return true;
    MessageOptions options;
    options.type_bouton = MessageButton::Ok | MessageButton::No;
    options.defaut_bouton = MessageButton::Ok;
    options.icone_question = true;
    const MessageButton answer =
        afficher_message(application_title, VobWidgetTr::tr("Voulez-vous enregistrer les modifications?"), options);
    // Declining leaves change_made set; the load that follows resets it. If that load fails, the
    // edits are still there and still marked as unsaved.
    if (answer == MessageButton::No)
        return true;
    if (answer == MessageButton::Ok)
        return vob_save_datas(vob_file_obj->file_path);
    // Any other answer, such as closing the question, stops the caller's action.
    return false;
}

bool VobDocument::vob_save_file()
{
    if (!vob_file_obj) {
        log_vob(QStringLiteral("vob_save_file"), QStringLiteral("no file"));
        return false;
    }
    return vob_save_datas(vob_file_obj->file_path);
}

bool VobDocument::vob_save_as_file()
{
    if (!vob_file_obj) {
        log_vob(QStringLiteral("vob_save_as_file"), QStringLiteral("no file"));
        return false;
    }
    const QString& extension = vob_file_obj->extension;
    const QString title = VobWidgetTr::tr("Fichier") + QStringLiteral(" VOB");
    QVector<FileFilters::Entry> entries;
    // Here the current extension comes first, unlike in vob_browse_clicked, so the proposed filter
    // matches the proposed name.
    entries.append({title + QLatin1Char(' ') + extension.toUpper(), {QLatin1Char('.') + extension}});
    QStringList all;
    for (const QString& ext : vob_extensions())
        all << QLatin1Char('.') + ext;
    entries.append({title, all});
    for (const QString& ext : vob_extensions()) {
        if (ext.compare(extension, Qt::CaseInsensitive) != 0)
            entries.append({title + QLatin1Char(' ') + ext.toUpper(), {QLatin1Char('.') + ext}});
    }
    const QString& folder = vob_file_obj->folder_path;
    const QString chosen = browser_file(dialog_parent, VobWidgetTr::tr("Enregistrer sous"), FileFilters(entries), {},
                                        shortcut_folders(folder), folder, folder, vob_file_obj->file_name_ext, true,
                                        true);
    if (chosen.isEmpty())
        return false;
    // The folder is remembered before the save is tried, so it is among the next dialog's
    // shortcuts even if writing fails.
    vob_save_folder = platform::with_trailing_slash(QFileInfo(chosen).absolutePath());
    return vob_save_datas(chosen);
}

bool VobDocument::vob_dropped_lines_pending() const
{
    return !dropped_lines.isEmpty() && !m_dropped_confirmed;
}

// Returns true when saving may go on. Cancel is the default button, so a hasty Enter does not
// delete lines from the file.
bool VobDocument::vob_confirm_dropped_lines()
{
    if (!vob_dropped_lines_pending())
        return true;
    MessageOptions options;
    options.type_bouton = MessageButton::Ok | MessageButton::Cancel;
    options.defaut_bouton = MessageButton::Cancel;
    options.icone_avertissement = true;
    options.details = numbered_lines(dropped_lines);
    const MessageButton answer = afficher_message(
        application_title,
        VobWidgetTr::tr("%1 ligne(s) du fichier ne sont pas des règles VOB et ne seront pas enregistrées.\nVoulez-vous "
               "enregistrer le fichier sans ces lignes?")
            .arg(dropped_lines.size()),
        options);
    if (answer != MessageButton::Ok)
        return false;
    // Consent lasts until the next load, so a save that fails after this question can be repeated
    // without asking again.
    m_dropped_confirmed = true;
    return true;
}

// The log gets the reason and the details on one line; the user sees the reason, with the details
// set apart.
void VobDocument::tell_write_failure(const QString& file_path, const QString& reason, const QString& details) const
{
    log_vob(QStringLiteral("vob_save_datas"), file_path + QStringLiteral(" : ") + reason + QStringLiteral(" : ") + details);
    MessageOptions options;
    options.icone_critique = true;
    options.details = details;
    afficher_message(application_title,
                     VobWidgetTr::tr("Le fichier VOB n'a pas été enregistré : %1").arg(file_path) + QStringLiteral("\n") + reason,
                     options);
}

// Writes the table to file_path in a fixed order: build the bytes, ask about dropped lines, back
// up, write, read back. Each step can stop the save with false, and the first three do so before
// the target is touched. change_made is cleared only at the end, so a failed save leaves the edits
// marked as unsaved.
bool VobDocument::vob_save_datas(const QString& file_path)
{
    if (!vob_file_obj) {
        log_vob(QStringLiteral("vob_save_datas"), QStringLiteral("no file"));
        return false;
    }
    const VobFileData& file = *vob_file_obj;

    // One rule is taken from each row in order, so a rule's index is also its row; the error
    // message below finds the faulty cell that way.
    QVector<VobRule> rules;
    rules.reserve(vob_model->rowCount());
    for (int row = 0; row < vob_model->rowCount(); ++row)
        rules.append(vob_rule_at(row));
    VobWriteContext context;
    context.country = file.country;
    context.language = file.language;
    context.version_time = platform::now();
    context.labels = pane_labels;
    const VobWriteResult written = vob_write_bytes(rules, lists, context);
    if (!written.ok) {
        // A column outside the titles is shown as its number counted from 1, as is the rule: rule
        // 0 is reported as "1".
        const QString column = written.column >= 0 && written.column < lists.header_title.size()
                                   ? lists.header_title.at(written.column)
                                   : QString::number(written.column + 1);
        const QString cell = vob_model->index(written.rule, written.column).data().toString();
        tell_write_failure(file_path,
                           VobWidgetTr::tr("La règle %1 contient %2 dans la colonne « %3 » : ce caractère ne peut pas être "
                                  "écrit dans une règle du fichier VOB.")
                               .arg(written.rule + 1)
                               .arg(vob_field_problem_text(written.problem), column),
                           cell);
        return false;
    }

    // The question arises only when the open file itself is overwritten. A save under another name
    // leaves the unread lines where they are.
    const bool own_file = same_file(file_path, file.file_path);
    if (own_file && !vob_confirm_dropped_lines())
        return false;

    // The backup is of the open file, even when the target is another one, and a failure ends the
    // save before anything is written.
    if (!make_backup(file.folder_path, file.file_name, file.extension, backup_folder(file), false, backup_copies))
        return false;

    QString error;
    if (!platform::write_file_atomic(platform::to_internal(file_path), written.bytes, &error)) {
        tell_write_failure(file_path, VobWidgetTr::tr("Le fichier ne peut pas être écrit."), error);
        return false;
    }
    // Success is reported only once the file's bytes match those that were built; otherwise the
    // document stays marked as changed.
    QByteArray check;
    if (!read_bytes(platform::to_internal(file_path), &check, &error) || check != written.bytes) {
        tell_write_failure(file_path, VobWidgetTr::tr("Le fichier écrit ne peut pas être relu."), error);
        return false;
    }

    // After a save under another name the document stays on its own file, which still lacks the
    // edits. Its change flag and dropped lines are therefore kept.
    if (own_file) {
        // The title shows last_changed, so the time has to be read again before title_refresh is
        // sent.
        vob_file_obj->refresh_last_change();
        change_made = false;
        dropped_lines.clear();
        emit title_refresh();
    }
    return true;
}

QString VobDocument::vob_window_title() const
{
    if (!vob_file_obj)
        return application_title;
    return application_title + QStringLiteral(" -- VOB Manager -- ") + vob_file_obj->file_path + QStringLiteral(" -- ") +
           vob_file_obj->last_changed;
}
