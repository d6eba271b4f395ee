/*
 * Turns a folder of .KAT text files into catalog rows, starting from chapters.KAT, where a
 * chapter's key names the file holding its sub-chapters or its work items. A load has two passes:
 * read_children fills the tree in datas from the files, then convert_to_model makes folder and
 * material rows of it. The passes share state that run resets first: m_files answers file lookups,
 * m_followed keeps a file from being read twice, and liste_code keeps a work item from being added
 * twice. A problem with one chapter or work item adds a line to errors_list and the load goes on.
 */
#include "conversion/convert_lomat.h"

#include "catalog/creation.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"
#include "foundation/text_lines.h"
#include "foundation/tools_files.h"
#include "host/tectora_manage.h"
#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardItem>
#include <QStandardItemModel>

#include <vector>

namespace {

const QString kat_extension = QStringLiteral(".KAT");

// Takes over the cells: the parent owns them once appended, and a row without exactly three cells
// is deleted, along with anything already hung under those cells.
void append_row(QStandardItem* parent, const QList<QStandardItem*>& cells)
{
    if (cells.size() == 3) {
        parent->appendRow(cells);
        return;
    }
    qDeleteAll(cells);
}

// The identity of a file for the once-per-load rule: its path with links resolved.
QString file_identity(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; without the fallback such paths
    // would all share one identity.
    return canonical.isEmpty() ? path : canonical;
}

// A key names a file of the catalogue's folder only: no separator, no "." or "..".
bool key_is_file_name(const QString& key)
{
    return !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\')) && key != QLatin1String(".")
           && key != QLatin1String("..") && !key.contains(QChar(0));
}

}  // namespace

ConvertLomat::ConvertLomat(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                           bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

// Looks the name up in m_files, where one lower-case key can hold several names on disk. For "ab",
// a lone Ab.kat is found; AB.KAT and Ab.kat together give nothing, unless ab.KAT stands beside
// them. An empty result means missing or refused, and only the second fills refused.
QString ConvertLomat::kat_file(const QString& name, QString* refused) const
{
    // Names are matched without regard to case, as on Windows; the name as
    // written wins, and two files that differ only in case name none.
    const QString wanted = name + kat_extension;
    const QList<QString> found = m_files.values(wanted.toLower());
    QString file;
    if (found.contains(wanted))
        file = wanted;
    else if (found.size() == 1)
        file = found.first();
    const QString path = m_folder_on_disk + file;
    if (file.isEmpty())
        return QString();
    // A pipe is listed too: named, not taken for a missing file.
    const QString special = platform::not_regular_file_reason(path);
    if (!special.isEmpty() && refused)
        *refused = path + QStringLiteral(": ") + special;
    return QFileInfo(path).isFile() ? path : QString();
}

// Splits each line at its first runs of blanks. "012 m2 Brick wall" gives key 012, unit m2 and
// description "Brick wall" when work_items is true; otherwise the unit stays empty and the
// description is "m2 Brick wall". Lines with too few parts are skipped without a message.
QList<LomatEntry> ConvertLomat::read_kat_file(const QString& path, bool work_items)
{
    QList<LomatEntry> entries;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return entries;
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    QHash<QString, int> position;
    // Read in pieces, a line longer than a catalog value cut as it is read.
    const BoundedLines read = read_file_bounded_lines(path, catalog_value_max_bytes, {});
    for (const BoundedLines::Cut& cut : read.cuts)
        errors_list.append(QStringLiteral("read_kat_file -- ") + bounded_lines_cut_text(path, cut, catalog_value_max_bytes));
    const QStringList& lines = read.lines;
    // The first three lines are never taken as entries, so a file of three lines or fewer gives an
    // empty list.
    for (int i = 3; i < lines.size(); ++i) {
        // Trimming comes before the split, so a blank run that is found has text on both sides and
        // neither key nor description can be empty.
        const QString line = lines.at(i).trimmed();
        LomatEntry entry;
        const QRegularExpressionMatch first = blanks.match(line);
        if (!first.hasMatch())
            continue;
        entry.key = line.left(first.capturedStart());
        QString rest = line.mid(first.capturedEnd());
        if (work_items) {
            const QRegularExpressionMatch second = blanks.match(rest);
            if (!second.hasMatch())
                continue;
            entry.unit = rest.left(second.capturedStart());
            rest = rest.mid(second.capturedEnd());
        }
        entry.description = rest;
        const auto known = position.constFind(entry.key);
        if (known != position.constEnd()) {
            // A key met again keeps its first place in the list but takes the later line's unit
            // and description. The stored indexes stay valid because entries only grows at its
            // end.
            entries[known.value()] = entry;
        } else {
            position.insert(entry.key, entries.size());
            entries.append(entry);
        }
    }
    return entries;
}

void ConvertLomat::run()
{
    start_loading();
    run_ok = false;
    datas.clear();
    liste_code.clear();
    m_followed.clear();
    // Each early exit goes through here, so that start_loading is matched by end_loading; run_ok
    // is still false then.
    const auto stop = [&](const QString& line) {
        platform::log_line({QStringLiteral("convert_lomat"), QStringLiteral("ConvertLomat"), QStringLiteral("run"),
                            line});
        errors_list.append(line);
        end_loading();
    };
    if (!tectora || !creation)
        return stop(QStringLiteral("run -- no host data"));

    folder_path = find_folder_path(file_path);
    m_files.clear();
    m_folder_on_disk = folder_path.isEmpty() ? QString()
                                             : platform::with_trailing_slash(
                                                   platform::resolve_case_insensitive(folder_path));
    // One listing for the load: a folder may hold many thousands of files.
    if (!m_folder_on_disk.isEmpty()) {
        const QStringList names = QDir(m_folder_on_disk).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names)
            m_files.insert(name.toLower(), name);
    }
    QString refused;
    const QString entry = kat_file(QStringLiteral("chapters"), &refused);
    // Tested before the missing-file case, since kat_file returns an empty path for both and the
    // reason would be lost.
    if (!refused.isEmpty())
        return stop(QStringLiteral("run -- ") + refused);
    if (folder_path.isEmpty() || entry.isEmpty())
        return stop(QStringLiteral("run -- the file %1 does not exist").arg(folder_path + QStringLiteral("chapters")
                                                                             + kat_extension));
    for (const LomatEntry& line : read_kat_file(entry, false))
        datas.append({line.key, line.description, {}, {}});
    if (datas.isEmpty())
        return stop(QStringLiteral("run -- the file %1 lists no chapter").arg(entry));

    // The entry file counts as read and as an ancestor, so a chapter with the key "chapters" is
    // reported as leading back instead of being read again.
    m_followed.insert(file_identity(entry));
    QStringList ancestors{file_identity(entry)};
    read_children(datas, ancestors);
    convert_to_model(datas, cat_model->invisibleRootItem());
    run_ok = true;
    end_loading();
}

// Fills each chapter with either work items or sub-chapters. While the loop runs, ancestors has
// one file per level: pushing a level appends one and popping removes one, except for the first
// level, whose entry run supplied.
void ConvertLomat::read_children(QList<LomatChapter>& chapters, QStringList& ancestors)
{
    // Depth first with a stack of our own: a chain of chapter files may be
    // as long as the folder is large. Each level above the first is the
    // sub-chapter list of a chapter whose file is in ancestors.
    struct Level {
        // The pointer stays valid because a list is completely filled before its level is pushed
        // and gets no more chapters afterwards.
        QList<LomatChapter>* chapters;
        int next;
    };
    std::vector<Level> levels{{&chapters, 0}};
    while (!levels.empty()) {
        if (!keep_going())
            return;
        Level& level = levels.back();
        if (level.next >= level.chapters->size()) {
            levels.pop_back();
            if (!levels.empty())
                ancestors.removeLast();
            continue;
        }
        // next moves on before any check, so each continue below goes to the following sibling.
        LomatChapter& chapter = (*level.chapters)[level.next++];
        if (!key_is_file_name(chapter.key)) {
            errors_list.append(QStringLiteral("read_children -- the chapter key %1 names no file of the folder; "
                                              "its folder stays empty")
                                   .arg(chapter.key));
            continue;
        }
        QString refused;
        const QString path = kat_file(chapter.key, &refused);
        if (!refused.isEmpty())
            errors_list.append(QStringLiteral("read_children -- ") + refused
                               + QStringLiteral("; its folder stays empty"));
        if (path.isEmpty())
            continue;
        const QString identity = file_identity(path);
        if (m_followed.contains(identity)) {
            errors_list.append(
                ancestors.contains(identity)
                    ? QStringLiteral("read_children -- the chapter %1 leads back to a chapter being read; "
                                     "its folder stays empty")
                          .arg(chapter.key)
                    : QStringLiteral("read_children -- the file of the chapter %1 was read already; "
                                     "its folder stays empty")
                          .arg(chapter.key));
            continue;
        }
        // The key's length decides how the file is read: "012" leads to work items, "01" or "0123"
        // to a list of sub-chapters. Work items have nothing below them, so no level is pushed and
        // the depth limit does not apply.
        if (chapter.key.size() == 3) {
            m_followed.insert(identity);
            chapter.work_items = read_kat_file(path, true);
            continue;
        }
        const int depth = int(levels.size());
        // Chapters of the first list have depth 1. This limit also bounds the recursion of
        // convert_to_model. The file is not marked as followed here, so a chapter higher up can
        // still read it later.
        if (depth >= converter_max_depth) {
            errors_list.append(QStringLiteral("read_children -- the chapter %1 lies %2 levels deep; its "
                                              "sub-chapters are left out")
                                   .arg(chapter.key)
                                   .arg(depth));
            continue;
        }
        m_followed.insert(identity);
        for (const LomatEntry& line : read_kat_file(path, false))
            chapter.chapters.append({line.key, line.description, {}, {}});
        ancestors.append(identity);
        // Must stay last in the loop: push_back may move the levels and leave the reference level
        // dangling.
        levels.push_back({&chapter.chapters, 0});
    }
}

// Each folder is filled before it is appended, so a top chapter enters the model with its whole
// subtree at once. If keep_going ends the work in a nested call, the folders already begun are
// still appended with what they hold.
void ConvertLomat::convert_to_model(const QList<LomatChapter>& chapters, QStandardItem* parent)
{
    for (const LomatChapter& chapter : chapters) {
        if (!keep_going())
            return;
        const QList<QStandardItem*> row = creation->folder_line(chapter.key, chapter.description, QString(), conversion);
        if (!chapter.work_items.isEmpty())
            material_add(chapter.work_items, row.first(), chapter.key);
        convert_to_model(chapter.chapters, row.first());
        append_row(parent, row);
    }
}

void ConvertLomat::material_add(const QList<LomatEntry>& work_items, QStandardItem* folder, const QString& chapter_key)
{
    for (const LomatEntry& item : work_items) {
        if (!keep_going())
            return;
        // The codes are compared across the whole load and with regard to case. Unlike a key
        // repeated within one file, where the later line wins, the first chapter converted keeps
        // the work item.
        if (liste_code.contains(item.key)) {
            errors_list.append(QStringLiteral("material_add -- the work item %1 of the chapter %2 was added already; "
                                              "this one is left out")
                                   .arg(item.key, chapter_key));
            continue;
        }
        const QList<QStandardItem*> row = creation->material_line(item.key, item.description, 0, true);
        if (!item.unit.isEmpty() && !row.isEmpty()) {
            const QList<QStandardItem*> unit = creation->attribute_line(item.unit, QStringLiteral("202"));
            // The unit row is hung under the material before the material is placed, so it shares
            // the material's fate in append_row.
            append_row(row.first(), unit);
        }
        append_row(folder, row);
        liste_code.insert(item.key);
        material_list->append(item.key);
        material_upper_list->append(item.key.toUpper());
    }
}
