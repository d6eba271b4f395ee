#pragma once
// Who may read and write the files the platform writes: the POSIX access
// list as the system keeps it, and the rights a new file takes from the
// file it copies or replaces.
#include <QByteArray>

#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// The extended attribute that holds a file's access list.
extern const char access_list_name[];

// The access list of the file open as fd, empty when it has none (or its
// file system keeps none); path, when given, reaches the same file (the
// descriptor of one opened only as a path cannot be asked itself). 0, or
// the system's error number when it could not be read.
int access_list_of(int fd, const QByteArray& path, QByteArray* list);

// Gives the file open as fd the mode and access list of the regular file
// open as source: a copy of a file shared through an access list is shared
// alike, its mask never turned into group rights.
void take_permissions_of(int source, int fd);

// Gives a new copy (open as copy) of the file open as source the rights of
// its source: its owner and group when the running user may give them (root
// may; anyone, a group of theirs), and take_permissions_of. A copy that stays
// the running user's instead gives the source's owner and group the right to
// read it, where the source gives it them, as entries of its access list;
// every other user and group gets no more than the source gives them, its
// own group included: a group the source does not name gives only what all
// the source's group entries and "other" give, so that a member of a group
// the source denies reads the copy no more through the copy's group.
void share_like(int source, int copy);

// share_like, then no one but the copy's owner may write it: a copy others
// may only read and rely on. The system's error number when the copy could
// not be made so, 0 when done.
int share_for_reading_like(int source, int copy);

// Whether nobody but its owner may write the file of that status and
// access list (as access_list_of gives it): no write for its group, any
// entry of its list or "other". A list that cannot be read lets nobody be sure.
bool writable_by_owner_alone(const struct stat& status, const QByteArray& list);

// Whether user may write the file whose status and access list (as
// access_list_of gives it) these are: root, its owner, and whoever its mode
// and access list let write it, themselves or through one of their groups,
// as the system would judge them. A user whose groups the system cannot
// tell (no account here) may write it only where any group would let them;
// a list that cannot be read lets nobody but root and the owner.
bool user_may_write(uid_t user, const struct stat& status, const QByteArray& list);

// Gives the file open as fd, made to replace another, the owner (root only
// may), group, access list and mode of the file replaced, held open as a
// path as held and judged as previous; false when one of them could not be
// given exactly.
bool take_what_the_replaced_allowed(int fd, int held, const struct stat& previous);

// Gives the folder open as folder, just made by the running user in the
// folder open as parent and still nobody's but theirs, what parent gives
// every user, never more: parent's group where the running user may give
// it (root takes its owner too); then, owner and group alike, parent's mode
// (sticky bit included) and access list. Otherwise the maker keeps every
// right, the parent's owner gets a named entry with the rights parent gives
// its owner, and every other user and group no more than parent gives them,
// as share_like judges a copy. Under a default access list of parent, the
// folder keeps the one the system gave it, and its access list is the one
// that list gives, narrowed to what parent gives each entry. A set-group-id
// bit the system gave it stays. Rights that cannot be read leave the folder
// its maker's alone.
void share_folder_like(int parent, int folder);

}  // namespace platform
