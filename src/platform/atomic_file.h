#pragma once
// The one way the program writes a file: the bytes go to a temporary file
// beside the target ("<name>.~quillon-XXXXXXXX"), which is renamed over the
// target only when every byte was written and reached the disk, so a failed
// write leaves the previous file as it was. A file the running user may not
// write is never replaced (root keeps root's rights), and no file or folder
// is made under a name that lost bytes when the system's name was decoded.
// A temporary file is removed when SIGTERM or SIGHUP ends the program during
// the write; one left by a writer killed otherwise is removed by the next
// write of the same file.
// A file replaced keeps who may read and write it: the new file takes its
// mode, group and access list, and its owner when the writer is root. When
// a new file cannot take them all (the writer is not its owner, not in its
// group...), or the file's folder takes no new name from the writer, the
// bytes are written over that file itself, never through a link, so that
// its owner, access list and hard links stay: after a copy of it
// "<name>.~quillon-backup-XXXXXXXX" reached the disk, beside it or in the
// folder the caller gives for it, removed once the write is done. A failure
// then puts its bytes back where it can, and the reason names that copy,
// which is kept; so is the copy of a write cut off (the program killed, the
// power cut), which find_cut_off_copies finds. Beside the copy, before the file
// is touched, a note "<name>.~quillon-note-XXXXXXXX" (the copy's letters)
// tells the file's whole name, the copy's letters and bytes, and what the
// write holds once finished (sizes and digests), so that a write cut off
// after its last byte, or before its first, is known, and a copy is never
// taken for that of another file whose name starts alike. Both are
// writable by their maker alone, and the copy is held by its writer while
// the write lasts. A rename of the program's own files replaces names only and
// keeps nothing of a file replaced.
#include "platform/file_stamp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {

// What may stand where a write lands. Nothing is ever written into anything
// but a regular file, and a special file (folder, named pipe, device,
// socket) is never replaced.
enum class WriteTarget {
    // A file the user saves by name (a catalog, its Save As, a settings
    // file): a symbolic link to a regular file is followed as editors do:
    // its target gets the new bytes, written beside it and renamed over it,
    // and the link stays a link. A link to anything else or to nothing is
    // refused.
    Named,
    // A file the program keeps on its own (a catalog's side files, backups,
    // the files of a restore or an update): written only where nothing or a
    // regular file stands, in a folder that is no link; a symbolic link, to
    // anything, is refused and left as it is.
    Own,
};

// Why a write of that kind may not land at path because of what stands
// there (a link, what a special file is), in the interface language;
// empty when it may. *final_path gets the file the bytes would replace: the
// target of a followed link, else path.
QString write_target_problem(const QString& path, WriteTarget target, QString* final_path = nullptr);

// Why the running user may not write the file that a write of that kind
// would replace, as "Permission denied : <file>"; empty when they may (root
// may), when nothing stands there, or when what stands there is refused for
// what it is (write_target_problem says why). The write itself checks again.
QString write_refused(const QString& path, WriteTarget target);

// Why a write never lands at path when a symbolic link (to anything) or a
// special file stands there, which is then left as it is: the text
// write_target_problem gives for WriteTarget::Own. Empty when nothing, a
// regular file or no reachable entry is there.
QString left_as_it_is(const QString& path);

// Judges the bytes about to replace a file; returns false with a reason in
// *why to stop the write.
using WriteCheck = std::function<bool(const QByteArray& bytes, QString* why)>;

// Writes bytes to path atomically. A check, when given, runs on the bytes
// first; refused bytes write nothing. False on failure, with the system's
// reason (or the check's) in *error; the previous file is untouched.
// *written, when given, gets the stamp of the file written. What stands at
// path is checked as WriteTarget::Named says, and whether the running user
// may write the file found there, before the write and again right before
// the rename; a file they may not write keeps its bytes, refused with the
// system's reason, then that file ("permission refusée : <file>").
// A write that goes over the file in place makes its temporary file and
// the copy of the file's bytes in aside_folder when one is given (a folder
// the user may write, that is no link), else beside the file; a folder that
// refuses them is named with the system's reason.
bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                       const WriteCheck& check = {}, FileStamp* written = nullptr,
                       const QString& aside_folder = QString());
// The same for a file the program keeps on its own (WriteTarget::Own).
bool write_own_file_atomic(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Copies the regular file from to the path to, in the same way and block by
// block (a file of any size costs little memory); a new copy takes the
// owner, group and permissions of from where it may (share_like of
// file_rights.h: one that stays the user's is readable by the owner and
// group of from, as far as from lets them read), one over a file keeps that
// file's. False with the system's reason in *error; whatever
// was at to stays as it was. The source may be a link to a regular file;
// to is checked as target says.
bool copy_file_atomic(const QString& from, const QString& to, QString* error = nullptr,
                      WriteTarget target = WriteTarget::Named);
// The same, the copy keeping the modification time of from: a backup is
// dated as the version it holds, not as the moment it was made.
bool copy_file_keeping_time(const QString& from, const QString& to, QString* error = nullptr,
                            WriteTarget target = WriteTarget::Own);

// Who may have made a copy that counts for a file (write_internals.h).
class CopyMakers;

// What to do with the copies of writes that were cut off once the file
// held all they wrote, as their notes tell: no version to put back.
enum class WholeWrites { Keep, Remove };

// What lies beside the file at path (a link followed, as a write follows
// it), in aside_folder when given and beside the file, of the writes over it
// in place that were cut off. A folder others may write may hold anything
// under those names: only a copy with its note, both made by the running
// user or one who may write the file, writable by their maker alone, the
// note naming the file, the copy and the copy's bytes, counts (the rules in
// write_internals.h); what the file holds is read only when a note that
// counts tells of a write of its size.
struct CutOffCopies {
    // The copies to offer back, newest first: those of writes cut off
    // before the file held all they wrote, and held by no writer.
    QStringList offered;
    // The copies a writer holds (a save of the file under way), newest
    // first, whose notes do not say that the file holds all their writes
    // did, or their own bytes: never put back.
    QStringList in_use;
    // The copies of writes that ended whole, or of writes that never touched
    // the file, removed with their notes (WholeWrites::Remove), and why one
    // stayed.
    QStringList removed;
    QString not_removed;
    // What stands under the names of copies and notes and does not count,
    // "<the rule it fails> : <path> (uid N)": never used, left as it is.
    QStringList left;
    // Who may have made a copy that counts, each looked up once: a put-back
    // of one of these copies asks no one again.
    std::shared_ptr<const CopyMakers> makers;
};
CutOffCopies find_cut_off_copies(const QString& path, const QString& aside_folder = QString(),
                                 WholeWrites whole = WholeWrites::Keep);
// find_cut_off_copies(path, aside_folder).offered.
QStringList cut_off_copies(const QString& path, const QString& aside_folder = QString());
// Removes the copies (and their notes) of the writes over the file at path
// that were cut off once the file held all they wrote, or before they
// touched it, as their notes tell. *removed, when given, gets their paths.
// False with the first reason in *error when one stays.
bool remove_copies_of_whole_writes(const QString& path, const QString& aside_folder = QString(),
                                   QStringList* removed = nullptr, QString* error = nullptr);
// Puts the bytes of a copy cut_off_copies gives back as the file at path,
// as write_file_atomic writes them (aside_folder alike). Over the file in
// place, no copy of the file is made: that copy and its note serve, so that
// a put-back cut off leaves that same copy to offer again. Once the file
// holds its bytes and they reached the disk, the copy goes with its note.
// The copy is judged again as it is opened (a copy that does not count is
// refused, the rule it fails named), and the bytes written are those read
// from it and told by its note, or none. It is read under a read lock of its
// own, without waiting: a copy a writer holds is refused at once, *in_use
// (when given) then telling so. found, when given, is the finding the copy
// comes from: who may have made it is not asked again. False with the
// reason in *error; the copy then stays, and the file is as it was, but
// after a failure over the file in place once it was touched: it is then
// written in part, as the reason says.
bool put_back_copy(const QString& copy, const QString& path, const QString& aside_folder, QString* error = nullptr,
                   bool* in_use = nullptr, const CutOffCopies* found = nullptr);
// Removes the copies cut_off_copies finds and their notes, once the file has
// been written whole again, and the running user's notes whose copy is
// gone; no copy a writer holds, nor anything that does not count. False
// with the first reason in *error when a copy stays.
bool remove_cut_off_copies(const QString& path, const QString& aside_folder = QString(), QString* error = nullptr);

// Whether a rename may replace a regular file standing at its new name.
enum class RenameOver { Nothing, RegularFile };

// Renames a file or folder the program keeps on its own (an older side
// file, a backup, a download, a settings file set aside) with the system's
// rename only. A link or a special file at either name is refused and left
// as it is, as is anything at the new name unless over allows a regular
// file there; the new name's folder must be no link. As with the system's
// rename, a regular file replaced need not be writable. A file moved to
// another file system is copied into a new file there (never opened
// through a link), with its permissions and time, before the original is
// removed. False with the reason in *error; both names then stand as they
// were, but for a file replaced by such a copy when the original could not
// be removed.
bool rename_own_file(const QString& from, const QString& to, QString* error = nullptr,
                     RenameOver over = RenameOver::Nothing);

// Removes a regular file the program keeps on its own. True when it is gone
// or nothing was there; a link, a folder or a special file is refused, with
// the reason in *error, and left as it is.
bool remove_own_file(const QString& path, QString* error = nullptr);

// Removes a folder of the program's own and everything in it without ever
// following a link: a link inside is removed as a name, its target is never
// touched, and no permission is changed but those of the folders being
// removed. A regular file at path is removed as remove_own_file removes it;
// a link or special file there is refused and left as it is. True when nothing is left; false with the first reason in *error,
// what could be removed being gone.
bool remove_own_tree(const QString& path, QString* error = nullptr);

// Whether a folder is made with its missing parents, or only where its
// parent already stands (a folder that must lie in one the user made).
enum class FolderParents { Made, MustExist };

// Who may use a folder the program makes.
enum class FolderRights {
    // What the running user's file mode creation mask leaves: a folder of
    // the program's own (its private folders, its settings).
    Umask,
    // What the folder it is made in gives every user, never more
    // (share_folder_like of file_rights.h): a folder beside a catalog or a
    // file it backs up, which every writer of that file then uses in turn.
    AsParent,
};

// Makes the folder path (and, unless parents says otherwise, its missing
// parents, with the same rights) for the program's own files. True when it
// exists as a folder; a link, a file or a special file at path is refused
// and left as it is, with the reason in *error. A folder that stands is
// taken as it is, whatever its rights.
bool make_own_folder(const QString& path, QString* error = nullptr, FolderParents parents = FolderParents::Made,
                     FolderRights rights = FolderRights::Umask);

// A file written piece by piece as its bytes arrive (a download): into a
// temporary file beside the target, renamed over it only by commit(), after
// the same checks as write_file_atomic_from. A writer neither committed nor
// cancelled is cancelled when it goes: the target stays as it was. The
// temporary file is held (a write lock) while the writer holds it, so that
// the clean-up of stale temporaries by another write never takes it.
class FileWriter {
public:
    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // False with the reason in *error when nothing may be written at path.
    bool open(const QString& path, WriteTarget target, QString* error = nullptr);
    bool is_open() const;
    // False with the system's reason; the writer is then cancelled.
    bool write(const char* data, qint64 size, QString* error = nullptr);
    bool write(const QByteArray& bytes, QString* error = nullptr);
    // Syncs and renames the file over its target. False with the reason;
    // the target then stays as it was.
    bool commit(QString* error = nullptr);
    void cancel();

    // The file being written, with its folder held open.
    struct Open;

private:
    Open* m_open = nullptr;
};

// The steps of a write that the system may refuse; Move is the system's
// rename of rename_own_file or of move_to_trash (EXDEV there takes the copy
// across file systems), Copy the sync of the copy made before a write in
// place (for a put-back, which makes none, the renaming of the note of the
// copy put back), InPlace the end of bytes written over a file kept in
// place, before what followed them of its previous bytes is cut off and the
// file synced, Remove the removal of a folder a killed program left
// (remove_stale_private_folders), once judged stale.
enum class WriteStep { Write, Sync, Rename, Move, Copy, InPlace, Remove };
// Test seam: the error number (errno) a step of a write to path fails with,
// 0 to let it run. An empty function restores the real system.
using WriteFault = std::function<int(const QString& path, WriteStep step)>;
void set_write_fault(WriteFault fault);

// Makes a write past the process's file-size limit (ulimit -f) fail with
// "File too large", reported as any failed write is, instead of ending the
// program. Called once at start.
void fail_writes_past_size_limit();

// Gives the next bytes of a file written piece by piece: puts at most size
// bytes into buffer and returns their count, 0 at the end, or -1 with the
// reason in *why to stop the write.
using PieceSource = std::function<qint64(char* buffer, qint64 size, QString* why)>;

// Writes the pieces to path atomically, as write_file_atomic writes bytes,
// never holding more than one piece: the previous file stays as it was when
// the source stops the write or a piece cannot be written (false, with the
// reason in *error).
bool write_file_atomic_from(const QString& path, const PieceSource& next, QString* error = nullptr,
                            WriteTarget target = WriteTarget::Named);

}  // namespace platform
