#pragma once
// What the pieces of the platform's writes share: the names and texts of
// what stands where a write lands, the temporary files, the table the
// signal handler cleans up, the open write and the one write protocol.
// Only src/platform includes it; callers include atomic_file.h.
#include "platform/atomic_file.h"
#include "platform/file_stamp.h"
#include "platform/translation.h"
#include "platform/write_fault.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// --- What stands where a write lands (write_targets.cpp) ---------------------

QString link_refused();
QString left_as_it_is(unsigned mode);

// What stands at path, when it is anything but nothing or a regular file;
// the link itself is looked at, never what it points to.
QString entry_problem(const QString& path);

// The folder part of a native path ("." when it has none).
QByteArray native_folder(const QByteArray& native);
QByteArray native_name(const QByteArray& native);
QString shown(const QByteArray& native);

bool same_file(const struct stat& one, const struct stat& other);

// Why no entry is made under a name whose bytes Qt could not decode.
QString lossy_name();
bool name_lost_bytes(const QByteArray& native_name);

// Why the running user may not write the entry name of folder, with the
// system's reason and the file named; empty when they may. Root keeps
// root's rights.
QString write_access_problem(int folder, const QByteArray& name, const QByteArray& shown_path);

// Why a write of that kind may not land at path; *final_native gets the
// file the bytes would replace, as the system names it.
QString target_problem(const QString& path, WriteTarget target, QByteArray* final_native);

// --- Temporary files (temporary_files.cpp) -----------------------------------

// What every temporary file of the target name starts with; a long name is
// cut so that the whole stays within the system's bound.
QByteArray temporary_prefix(const QByteArray& name);
// What every copy made before a write in place over the target name starts
// with ("<target>.~quillon-backup-"), and every note of such a copy
// ("<target>.~quillon-note-"), the copy's letters following. A long name is
// cut alike in both.
QByteArray backup_prefix(const QByteArray& name);
QByteArray note_prefix(const QByteArray& name);
// Whether the names of the copies of the target name keep only part of it:
// a copy of another file whose name starts alike takes the same form.
bool copy_names_cut(const QByteArray& name);
// Whether entry has the form of a copy of the target name.
bool is_copy_of(const QByteArray& entry, const QByteArray& name);
// The name of the note of the copy named copy.
QByteArray note_of_copy(const QByteArray& name, const QByteArray& copy);

// prefix followed by random letters, as every temporary name ends.
QByteArray random_name(const QByteArray& prefix);

// Renames the entry from of folder to, never over another entry; the
// system's error number, 0 when done.
int rename_to_new_name(int folder, const QByteArray& from, const QByteArray& to);

// Makes a new file of a random name that starts with prefix in folder, open
// for reading and writing and held by its writer (hold_while_written); its
// descriptor, or -1 with the system's error number in *code.
int create_beside(int folder, const QByteArray& prefix, mode_t mode, QByteArray* made, int* code);

// Marks the file open as fd (for writing) as being written: an
// open-file-description write lock over the whole file, which needs the
// file open for writing and which no close of another descriptor of it
// drops. False when the system refused it.
bool hold_while_written(int fd);
// Whether a writer holds the file open as fd (hold_while_written, or any
// write lock): a read lock of fd's own would conflict. Read locks and
// flock of other programs are no writer's.
bool held_by_a_writer(int fd);
// Takes a read lock of fd's own over the whole file (open-file-description),
// without waiting: false with EAGAIN in errno when a writer holds it.
bool hold_for_reading(int fd);

// The names in folder of the temporary files of that prefix (or of the
// copies, for the copies' prefix), whatever they are.
QList<QByteArray> temporaries_in(int folder, const QByteArray& prefix);

// Removes the temporary files of that prefix a writer left in folder when
// it was killed: regular files of the running user only, and only those no
// writer holds (a writer holds what it makes until it is renamed or gone).
void remove_stale_temporaries(int folder, const QByteArray& prefix);
// Removes, alike, the notes of copies of the target name in folder whose
// copy is gone.
void remove_stale_notes(int folder, const QByteArray& name);

// --- The copies of writes in place and their notes (copy_notes.cpp) ---------
//
// Where they lie: the folder of a shared file, or its backup folder, which a
// team may leave open to every user without the sticky bit. There, a user
// who may not write the file but may write the folder can create, rename,
// hard-link, replace and remove any entry, write any file there whose mode
// or access list lets them, and take a read lock or a flock on any file
// they may read. Each rule below answers one of those powers:
// - the program makes a copy and its note writable by their maker alone, who
//   may write the file (readable as the file is, so that its owner and its
//   other writers may put the copy back): nobody else changes their bytes;
// - a note counts only as a regular file with one link (no second name of
//   another file linked there), owned by the running user or one who may
//   write the file, writable by its owner alone, that names the file's whole
//   name, the copy's letters and the copy's size and digest: a writer's file
//   renamed or linked under its name, or a writer's note of another copy or
//   another file, fails one of those;
// - a copy counts only under a note that counts, as a regular file with one
//   link, owned by its note's owner, writable by them alone, holding the
//   bytes its note tells, as read on the descriptor a put-back then reads:
//   the bytes written into the file are those and no others;
// - a save under way holds its copy with a write lock (hold_while_written),
//   which needs the copy open for writing, which only its maker may do: it
//   is the only lock looked for, and nothing waits for it;
// - whatever else stands under those names is never offered, put back,
//   removed, nor taken to pass over a copy: it is named with its owner and
//   the rule it fails, and left as it is.
// Digests are BLAKE2b of 256 bits: a writer may save bytes that another user
// chose (a catalog that user may also write), so the digest must hold
// against bytes made to collide.

// What a file holds: its size and digest.
struct FinishedWrite {
    qint64 size = 0;
    QByteArray digest;
    bool operator==(const FinishedWrite& other) const { return size == other.size && digest == other.digest; }
};

// The size and digest of the bytes of fd from its start; the system's
// error number, 0 when read.
int finished_write_of(int fd, FinishedWrite* finished);

// What the note beside a copy says.
struct CopyNote {
    QByteArray name;         // the whole name of the file the copy was made of
    QByteArray letters;      // the copy's
    FinishedWrite copy;      // what the copy holds
    FinishedWrite finished;  // what the file holds once the write finished
};

// Makes the note of a copy under a temporary name (*made) in folder, empty
// for now, readable as the file open as share_from and writable by its
// maker alone; rename_noted_copy writes it. Its descriptor, held while the
// writer holds it, or -1 with the system's error number in *code.
int make_note(int folder, const QByteArray& name, int share_from, QByteArray* made, int* code);

// Gives the note (open as note_fd) and the copy of a write in place, made
// under temporary names in folder, the names of a copy and its note, the
// same letters in both, never over another entry: the note is written
// with those letters and synced, then takes its name, then the copy, so
// that a copy under its name always has its note. The system's error
// number, 0 when done (*copy and *note then hold the new names, and
// note->letters the letters).
int rename_noted_copy(int folder, int note_fd, CopyNote* note, QByteArray* copy, QByteArray* note_name);

// Who may have made a copy, or a note, that counts for a file: the running
// user, and whoever may write that file (user_may_write of file_rights.h),
// each user looked up once.
class CopyMakers {
public:
    // The running user only: the file could not be judged.
    CopyMakers() = default;
    // Those of the file open as fd (a descriptor opened as a path will do),
    // of that status.
    CopyMakers(int fd, const struct stat& status);

    bool include(uid_t owner) const;
    // Whether they are those of the file of that status.
    bool of_file(const struct stat& status) const;

private:
    bool m_judged = false;
    bool m_list_read = false;
    struct stat m_status {};
    QByteArray m_list;
    mutable QHash<uid_t, bool> m_seen;
};

// A copy of a file judged by the rules above.
struct JudgedCopy {
    QByteArray note_name;     // its note's entry, in the copy's folder
    struct stat copy {};      // the copy as opened
    struct stat note {};      // its note as read
    CopyNote noted;
    // The rule it fails and the entry that fails it (the copy or its note),
    // with that entry's owner; empty when it counts.
    QString failed;
    QByteArray failed_entry;
    uid_t failed_owner = 0;
};

// Judges the copy entry of folder, open as fd (-1 when it could not be
// opened, status then being what stands there), as a copy of the file of
// that whole name made by makers, its note read: all but its bytes, which
// the caller reads (copy_holds). judged->failed says which rule it fails.
void judge_copy(int folder, const QByteArray& entry, int fd, const struct stat& status, const QByteArray& name,
                const CopyMakers& makers, JudgedCopy* judged);
// Whether the copy open as fd holds the bytes its note tells.
bool copy_holds(int fd, const CopyNote& noted);
// Why a copy does not hold the bytes its note tells.
QString other_bytes();

// "<path> (uid N)": an entry that does not count, named with its owner.
QString owned_by(const QByteArray& path, uid_t owner);

// Removes the entry of folder only while it is the file judged; the
// system's error number, 0 when removed or gone.
int remove_if_same(int folder, const QByteArray& entry, const struct stat& judged);

// --- Temporaries removed when a signal ends the program (write_signals.cpp) --

// The slot the temporary name of folder takes in the table, -1 when the
// table is full (the next write of that file then removes it).
int pending_add(int folder, const QByteArray& name);
// Frees the slot index, if any, and sets it to -1.
void pending_remove(int& index);

// --- The open write (write_protocol.cpp, in_place_write.cpp) -----------------

// A temporary file beside a target, renamed over it once complete. Every
// name is looked up in the target's folder, held open from the start, so
// that nothing put on the way meanwhile takes the bytes elsewhere. The file
// replaced passes on who may read and write it: the new file takes its
// mode, group, access list and (for root) owner before any byte is written;
// when it cannot take them all, or its folder takes no new name, the bytes
// are written over the file itself instead, after a synced copy of it, so
// that nothing of that changes. The temporary file and the copy of a write
// in place go to the aside folder when one is given.
struct FileWriter::Open {
    QString path;        // as the caller named it, for the test seam
    QByteArray name;     // the target's name in its folder
    QByteArray shown_path;  // the file replaced, as the system names it
    QByteArray temporary;
    int folder = -1;
    // Where a write in place makes its temporary file and its copy, held
    // open once used; empty: the target's folder.
    QByteArray aside_native;
    int aside = -1;
    int temporary_folder = -1;  // folder or aside
    int fd = -1;
    int pending = -1;    // the temporary's slot in the table of the signal handler
    bool replace = true;
    // Whether a file the running user may not write is refused. A rename
    // moved across file systems, which replaces names only, does not ask.
    bool check_access = true;
    // The regular file the write replaces, as it was judged at the start,
    // held as a path: while held, no other file can take its inode number.
    bool existed = false;
    struct stat previous {};
    int held = -1;
    // Whether the bytes go over that file itself, its owner, group, mode or
    // access list being more than a new file could take.
    bool in_place = false;
    // The file that holds the bytes written, as open once they reached the disk.
    FileStamp placed;
    // The copy a write puts back, as the system names it: it serves as the
    // copy of a write in place, which makes none, and goes with its note
    // once the file holds its bytes. Empty for any other write.
    QByteArray serving;
    // That copy as the put-back opened it, under its read lock: its caller's.
    int serving_fd = -1;
    int serving_folder = -1;  // folder, aside or -1
    QByteArray serving_name;
    // The copy as judged, with its note.
    JudgedCopy serving_judged;
    // Who may have made a copy that counts, when the caller judged them already.
    std::shared_ptr<const CopyMakers> serving_makers;

    ~Open();

    // Opens the temporary file; the reason when it cannot be.
    QString start(const QString& target_path, WriteTarget target);

    // Syncs and renames over the target, or writes over it in place; the
    // reason when it failed.
    QString finish();

    // The folder a write in place makes its files in, opened at the first
    // use (never through a link); -1 with the reason in *why.
    int in_place_folder(QString* why);
    QByteArray in_place_home() const;

    // Finds the copy a write puts back among the target's copies and judges
    // it by the rules of the copies; the reason when it is none that counts.
    // (put_back.cpp)
    QString find_serving();
    // The system's error number when the copy put back no longer stands at
    // its name, 0 when it does.
    int serving_still_named() const;
    // Why the temporary file does not hold the bytes the copy put back's
    // note tells, read from it once written; empty when it does.
    QString serving_bytes_problem();
    // Removes the copy put back, then its note, each only while it is the
    // file judged.
    void remove_serving();

    // Writes the temporary's bytes over the file judged at the start, never
    // through a link: its inode, owner, access list and hard links stay.
    // A copy of its bytes is made and synced first, beside it or in the
    // aside folder, readable as the file is and writable by its maker
    // alone, with a note of it and of what the write will have written,
    // both held while the write lasts; once the file is touched, a failure
    // puts those bytes back where it can, and the reason names the copy,
    // which is kept. A write that puts a copy back makes none: the copy
    // and its note stay as they are until the file holds its bytes.
    QString write_over();
};

// --- The one write protocol (write_protocol.cpp) -----------------------------

// What a write does between opening its temporary file and renaming it:
// the error number of a failed write (0 when all went), or -1 with the
// reason in *why.
using WriteBody = std::function<int(int fd, QString* why)>;

// How write_through_temporary writes, so that each call names what it sets.
struct WriteOptions {
    WriteTarget target = WriteTarget::Named;
    std::function<void(int fd, bool keeps)> before_rename;
    bool replace = true;
    // A rename across file systems: it moves a file.
    bool replaces_name_only = false;
    FileStamp* placed = nullptr;
    QString aside_folder;
    // A copy a write in place left, whose bytes the write puts back, its
    // descriptor under its read lock, and who may have made it when already
    // judged: see FileWriter::Open::serving.
    QString put_back;
    int put_back_fd = -1;
    std::shared_ptr<const CopyMakers> put_back_makers;
};

// The one write protocol: body fills a temporary file beside path, whose
// sync is checked (a disk that fills, at the write or only when the data
// reach it, is then named as the system names it), then before_rename runs
// on it (told whether it keeps who may read and write the file it
// replaces) and it is renamed over path, or written over the file itself
// where a new file could not keep that. Anything failing leaves path as it
// was. What stands at path is checked as target says before anything is
// written, and again right before the rename, which replaces whatever entry
// is there then (a link itself, never its target) unless replace is false.
// A file there that the running user may not write is refused, then too,
// unless the write only moves a file (replaces_name_only): a move replaces
// a name and keeps nothing of the file replaced. *placed, when given, gets
// the stamp of the file written, as open once its bytes reached the disk. A
// write in place makes its files in aside_folder when one is given.
bool write_through_temporary(const QString& path, const WriteBody& body, const WriteOptions& options,
                             QString* error);

// Copies what fd reads into the file being written; the error number of a
// failed write, or -1 with the reason in *why.
int copy_from(int source, const QString& source_path, int fd, QString* why);

}  // namespace platform
