#include "platform/file_rights.h"

#include <QMap>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

const char access_list_name[] = "system.posix_acl_access";

int access_list_of(int fd, const QByteArray& path, QByteArray* list)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const auto get = [&](void* into, size_t size) {
            return path.isEmpty() ? ::fgetxattr(fd, access_list_name, into, size)
                                  : ::getxattr(path.constData(), access_list_name, into, size);
        };
        const ssize_t size = get(nullptr, 0);
        if (size < 0) {
            if (errno == ENODATA || errno == EOPNOTSUPP) {
                list->clear();
                return 0;
            }
            return errno;
        }
        list->resize(int(size));
        const ssize_t got = get(list->data(), size_t(size));
        if (got >= 0) {
            list->resize(int(got));
            return 0;
        }
        // The list grew meanwhile.
        if (errno != ERANGE)
            return errno;
    }
    return ERANGE;
}

void take_permissions_of(int source, int fd)
{
    struct stat status {};
    if (::fstat(source, &status) != 0)
        return;
    QByteArray list;
    if (access_list_of(source, {}, &list) == 0) {
        if (list.isEmpty())
            ::fremovexattr(fd, access_list_name);
        else
            ::fsetxattr(fd, access_list_name, list.constData(), size_t(list.size()), 0);
    }
    ::fchmod(fd, status.st_mode & 07777);
}

namespace {

// An access list as the system keeps it in the attribute: a version, then
// entries of a tag, rights (r 4, w 2, x 1) and a user or group number, all
// little-endian, ordered by tag and number.
constexpr quint32 list_version = 2;
enum Tag : quint16 { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Group = 0x08, Mask = 0x10, Other = 0x20 };
constexpr quint16 read_right = 4;
constexpr quint16 write_right = 2;
constexpr int header_size = 4;
constexpr int entry_size = 8;

// Who may do what with a file: the owner's, the owning group's and
// everybody else's rights, the named users and groups, and the mask (-1
// when there is none) that bounds all but the owner and everybody else.
struct Rights {
    quint16 owner = 0;
    quint16 group = 0;
    quint16 others = 0;
    int mask = -1;
    QMap<quint32, quint16> users;
    QMap<quint32, quint16> groups;

    static Rights of_mode(mode_t mode)
    {
        Rights rights;
        rights.owner = quint16((mode >> 6) & 7);
        rights.group = quint16((mode >> 3) & 7);
        rights.others = quint16(mode & 7);
        return rights;
    }

    // False when the bytes are no access list.
    bool read(const QByteArray& list)
    {
        if (list.size() < header_size || (list.size() - header_size) % entry_size != 0
            || qFromLittleEndian<quint32>(list.constData()) != list_version)
            return false;
        for (int at = header_size; at < list.size(); at += entry_size) {
            const quint16 tag = qFromLittleEndian<quint16>(list.constData() + at);
            const quint16 perm = qFromLittleEndian<quint16>(list.constData() + at + 2) & 7;
            const quint32 id = qFromLittleEndian<quint32>(list.constData() + at + 4);
            switch (tag) {
            case UserObj: owner = perm; break;
            case User: users.insert(id, perm); break;
            case GroupObj: group = perm; break;
            case Group: groups.insert(id, perm); break;
            case Mask: mask = perm; break;
            case Other: others = perm; break;
            default: return false;
            }
        }
        return true;
    }

    // What the mask leaves of rights given to a named entry or the group.
    quint16 bounded(quint16 perm) const { return mask < 0 ? perm : quint16(perm & mask); }

    bool named() const { return !users.isEmpty() || !groups.isEmpty(); }

    QByteArray bytes() const
    {
        QByteArray list(header_size, '\0');
        qToLittleEndian<quint32>(list_version, list.data());
        const auto add = [&list](quint16 tag, quint16 perm, quint32 id) {
            char entry[entry_size];
            qToLittleEndian<quint16>(tag, entry);
            qToLittleEndian<quint16>(perm, entry + 2);
            qToLittleEndian<quint32>(id, entry + 4);
            list.append(entry, entry_size);
        };
        const quint32 no_id = quint32(-1);
        add(UserObj, owner, no_id);
        for (auto user = users.cbegin(); user != users.cend(); ++user)
            add(User, user.value(), user.key());
        add(GroupObj, group, no_id);
        for (auto named_group = groups.cbegin(); named_group != groups.cend(); ++named_group)
            add(Group, named_group.value(), named_group.key());
        if (mask >= 0)
            add(Mask, quint16(mask), no_id);
        add(Other, others, no_id);
        return list;
    }
};

// Gives the file open as fd the rights of shared, with special (set-id and
// sticky) bits: as an access list whose mask is all its entries give, or,
// without named entries or on a file system that keeps no list, as a mode
// alone, where whoever an entry named falls to the group or "other", which
// then give no more than every_named.
void give_rights(int fd, Rights shared, quint16 every_named, mode_t special)
{
    if (shared.named()) {
        quint16 mask = shared.group;
        for (const quint16 perm : qAsConst(shared.users))
            mask |= perm;
        for (const quint16 perm : qAsConst(shared.groups))
            mask |= perm;
        shared.mask = mask;
        const QByteArray bytes = shared.bytes();
        // The system gives the mode the rights of the list.
        if (::fsetxattr(fd, access_list_name, bytes.constData(), size_t(bytes.size()), 0) == 0) {
            if (special != 0)
                ::fchmod(fd, mode_t(shared.owner << 6 | mask << 3 | shared.others) | special);
            return;
        }
    }
    ::fremovexattr(fd, access_list_name);
    ::fchmod(fd, mode_t(shared.owner << 6 | (shared.group & every_named) << 3 | (shared.others & every_named))
                     | special);
}

}  // namespace

void share_like(int source, int copy)
{
    struct stat from {};
    struct stat to {};
    if (::fstat(source, &from) != 0 || ::fstat(copy, &to) != 0)
        return;
    if (to.st_uid != from.st_uid || to.st_gid != from.st_gid) {
        if (::fchown(copy, from.st_uid, from.st_gid) != 0)
            ::fchown(copy, uid_t(-1), from.st_gid);
        if (::fstat(copy, &to) != 0)
            return;
    }
    if (to.st_uid == from.st_uid && to.st_gid == from.st_gid) {
        take_permissions_of(source, copy);
        return;
    }
    Rights given = Rights::of_mode(from.st_mode);
    QByteArray list;
    if (access_list_of(source, {}, &list) != 0 || (!list.isEmpty() && !given.read(list))) {
        // Rights that cannot be read are given to nobody but the copy's owner.
        ::fremovexattr(copy, access_list_name);
        ::fchmod(copy, S_IRUSR | S_IWUSR);
        return;
    }

    // No one may do with the copy what the source refuses them. The system
    // takes the owner's rights for the owner and a named user's entry for
    // that user, each alone; for anyone else, every group entry their
    // groups match (the owning group's and named ones), granting what any
    // one of them grants: an entry that denies a group narrows no other.
    // "Other" counts only where no group entry matches. Hence:
    // - the copy's owner, who read the source, keeps the owner's rights;
    // - named users keep their entries, within the source's mask, and the
    //   source's owner gets one (read where the source lets them read), so
    //   that no group of theirs speaks for them;
    // - every named group keeps its entry, and the source's group gets one
    //   (read at most) unless "other" gives its members no more than the
    //   source does: a user then matches on the copy the entries they matched
    //   on the source, or falls to an "other" that gives no more;
    // - the copy's group gives what the source gives that group where it is
    //   the source's group or one it names; any other group may hold anybody,
    //   so it gives only what every group entry of the source and "other"
    //   all give.
    Rights shared;
    shared.owner = given.owner;
    shared.others = given.others;
    const quint16 group = given.bounded(given.group);
    quint16 every_group = group & given.others;
    // What the source gives everyone the copy names, all at once.
    quint16 every_named = 7;
    for (auto user = given.users.cbegin(); user != given.users.cend(); ++user) {
        shared.users.insert(user.key(), given.bounded(user.value()));
        every_named &= given.bounded(user.value());
    }
    for (auto named_group = given.groups.cbegin(); named_group != given.groups.cend(); ++named_group) {
        shared.groups.insert(named_group.key(), given.bounded(named_group.value()));
        every_group &= given.bounded(named_group.value());
        every_named &= given.bounded(named_group.value());
    }
    if (to.st_gid == from.st_gid)
        shared.group = group;
    else if (given.groups.contains(to.st_gid))
        shared.group = given.bounded(given.groups.value(to.st_gid));
    else
        shared.group = every_group;
    if (to.st_uid != from.st_uid) {
        shared.users.insert(from.st_uid, quint16(given.owner & read_right));
        every_named &= given.owner;
    }
    if (to.st_gid != from.st_gid) {
        // One entry, within one of the two the source gives that group.
        const quint16 named = shared.groups.value(from.st_gid);
        const quint16 entry = (named & read_right) ? named : quint16(group & read_right);
        // Without one, its members would have "other".
        if (entry != 0 || (given.others & ~group) != 0) {
            shared.groups.insert(from.st_gid, entry);
            every_named &= group;
        }
    }

    give_rights(copy, shared, every_named, 0);
}

int share_for_reading_like(int source, int copy)
{
    share_like(source, copy);
    struct stat status {};
    QByteArray list;
    if (::fstat(copy, &status) != 0)
        return errno;
    if (const int code = access_list_of(copy, {}, &list))
        return code;
    if (!list.isEmpty()) {
        Rights rights;
        if (!rights.read(list))
            return EINVAL;
        const auto read_only = [](quint16 perm) { return quint16(perm & ~write_right); };
        for (auto user = rights.users.begin(); user != rights.users.end(); ++user)
            user.value() = read_only(user.value());
        for (auto group = rights.groups.begin(); group != rights.groups.end(); ++group)
            group.value() = read_only(group.value());
        rights.group = read_only(rights.group);
        rights.others = read_only(rights.others);
        if (rights.mask >= 0)
            rights.mask = read_only(quint16(rights.mask));
        const QByteArray bytes = rights.bytes();
        if (::fsetxattr(copy, access_list_name, bytes.constData(), size_t(bytes.size()), 0) != 0)
            return errno;
    }
    // The system gave the mode the rights of the list.
    if (::fstat(copy, &status) != 0)
        return errno;
    if (::fchmod(copy, status.st_mode & 07777 & ~mode_t(S_IWGRP | S_IWOTH)) != 0)
        return errno;
    if (::fstat(copy, &status) != 0)
        return errno;
    if (const int code = access_list_of(copy, {}, &list))
        return code;
    return writable_by_owner_alone(status, list) ? 0 : EPERM;
}

bool writable_by_owner_alone(const struct stat& status, const QByteArray& list)
{
    Rights rights = Rights::of_mode(status.st_mode);
    if (!list.isEmpty() && !rights.read(list))
        return false;
    // The mask bounds the named entries and the group; "other" stands alone.
    const auto writes = [&rights](quint16 perm) { return (rights.bounded(perm) & write_right) != 0; };
    if (writes(rights.group) || (rights.others & write_right) != 0)
        return false;
    for (const quint16 perm : qAsConst(rights.users)) {
        if (writes(perm))
            return false;
    }
    for (const quint16 perm : qAsConst(rights.groups)) {
        if (writes(perm))
            return false;
    }
    return true;
}

namespace {

// The groups of user, as the system gives them at login; false when it
// knows no such user.
bool groups_of(uid_t user, std::vector<gid_t>* groups)
{
    struct passwd account {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(4096);
    while (::getpwuid_r(user, &account, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!found)
        return false;
    int count = 32;
    groups->resize(size_t(count));
    while (::getgrouplist(account.pw_name, account.pw_gid, groups->data(), &count) < 0) {
        if (size_t(count) <= groups->size())
            count = int(groups->size()) * 2;
        groups->resize(size_t(count));
    }
    groups->resize(size_t(count));
    return true;
}

// What rights give the members of group through that group: the owning
// group's entry and a named one, each within the mask. A group they do not
// name may hold anybody, so it gets only what every group entry and "other"
// all give.
quint16 given_to_group(const Rights& rights, gid_t owning, gid_t group)
{
    const bool named = rights.groups.contains(group);
    if (group != owning && !named) {
        quint16 every = rights.bounded(rights.group) & rights.others;
        for (const quint16 perm : qAsConst(rights.groups))
            every &= rights.bounded(perm);
        return every;
    }
    quint16 given = 0;
    if (group == owning)
        given |= rights.bounded(rights.group);
    if (named)
        given |= rights.bounded(rights.groups.value(group));
    return given;
}

// What rights give user, as the system judges them: root everything; the
// owner the owner's rights; a named user's entry alone speaks for that user;
// anyone else gets what every group entry their groups match gives (the
// owning group's and named ones), any one of them granting enough, and
// "other" only where none matches. A user without an account here may be in
// any group entry or none: they get only what all of them and "other" give.
quint16 given_to_user(const Rights& rights, const struct stat& status, uid_t user)
{
    if (user == 0)
        return 7;
    if (user == status.st_uid)
        return rights.owner;
    if (rights.users.contains(user))
        return rights.bounded(rights.users.value(user));
    const quint16 every = given_to_group(rights, status.st_gid, gid_t(-1));
    quint16 any = rights.bounded(rights.group) | rights.others;
    for (const quint16 perm : qAsConst(rights.groups))
        any |= rights.bounded(perm);
    // Where the group entries and "other" all agree, the user's groups are
    // not looked up.
    std::vector<gid_t> groups;
    if (every == any || !groups_of(user, &groups))
        return every;
    bool matched = false;
    quint16 given = 0;
    for (const gid_t group : groups) {
        if (group == status.st_gid || rights.groups.contains(group)) {
            matched = true;
            given |= given_to_group(rights, status.st_gid, group);
        }
    }
    return matched ? given : rights.others;
}

}  // namespace

bool user_may_write(uid_t user, const struct stat& status, const QByteArray& list)
{
    // The owner may always make it writable.
    if (user == 0 || user == status.st_uid)
        return true;
    Rights rights = Rights::of_mode(status.st_mode);
    if (!list.isEmpty() && !rights.read(list))
        return false;
    return (given_to_user(rights, status, user) & write_right) != 0;
}

bool take_what_the_replaced_allowed(int fd, int held, const struct stat& previous)
{
    const bool root = ::geteuid() == 0;
    if (previous.st_uid != ::geteuid() && !root)
        return false;
    QByteArray list;
    if (access_list_of(held, "/proc/self/fd/" + QByteArray::number(held), &list) != 0)
        return false;
    // The owner first: a change of owner clears the set-id bits of the mode.
    if (::fchown(fd, root ? previous.st_uid : uid_t(-1), previous.st_gid) != 0)
        return false;
    if (list.isEmpty()) {
        // A default access list of the folder may have given it one.
        if (::fremovexattr(fd, access_list_name) != 0 && errno != ENODATA && errno != EOPNOTSUPP)
            return false;
    } else if (::fsetxattr(fd, access_list_name, list.constData(), size_t(list.size()), 0) != 0) {
        return false;
    }
    if (::fchmod(fd, previous.st_mode & 07777) != 0)
        return false;
    struct stat now {};
    QByteArray now_list;
    return ::fstat(fd, &now) == 0 && now.st_uid == previous.st_uid && now.st_gid == previous.st_gid
           && (now.st_mode & 07777) == (previous.st_mode & 07777) && access_list_of(fd, {}, &now_list) == 0
           && now_list == list;
}

namespace {

const char default_list_name[] = "system.posix_acl_default";

// The default access list of the folder open as fd, empty when it has none
// (or its file system keeps none); false when it could not be read.
bool default_list_of(int fd, QByteArray* list)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::fgetxattr(fd, default_list_name, nullptr, 0);
        if (size < 0) {
            list->clear();
            return errno == ENODATA || errno == EOPNOTSUPP;
        }
        list->resize(int(size));
        const ssize_t got = ::fgetxattr(fd, default_list_name, list->data(), size_t(size));
        if (got >= 0) {
            list->resize(int(got));
            return true;
        }
        // The list grew meanwhile.
        if (errno != ERANGE)
            return false;
    }
    return false;
}

}  // namespace

void share_folder_like(int parent, int folder)
{
    struct stat from {};
    struct stat to {};
    if (::fstat(parent, &from) != 0 || ::fstat(folder, &to) != 0)
        return;
    const bool root = ::geteuid() == 0;
    if ((root && to.st_uid != from.st_uid) || to.st_gid != from.st_gid) {
        if (!root || ::fchown(folder, from.st_uid, from.st_gid) != 0)
            ::fchown(folder, uid_t(-1), from.st_gid);
        if (::fstat(folder, &to) != 0)
            return;
    }
    // The parent may be held as a path only, which cannot be asked itself.
    Rights given = Rights::of_mode(from.st_mode);
    QByteArray list;
    QByteArray defaults;
    if (access_list_of(parent, "/proc/self/fd/" + QByteArray::number(parent), &list) != 0
        || (!list.isEmpty() && !given.read(list)) || !default_list_of(folder, &defaults))
        return;
    if (defaults.isEmpty() && to.st_uid == from.st_uid && to.st_gid == from.st_gid) {
        if (list.isEmpty())
            ::fremovexattr(folder, access_list_name);
        else
            ::fsetxattr(folder, access_list_name, list.constData(), size_t(list.size()), 0);
        ::fchmod(folder, from.st_mode & 07777);
        return;
    }

    Rights shared;
    if (!defaults.isEmpty()) {
        // The list the system gave from the parent's default one, as a
        // folder made with every right would have it; each entry within
        // what the parent gives whoever it names. The owner may change its
        // rights anyway.
        Rights inherited;
        if (!inherited.read(defaults))
            return;
        shared.owner = inherited.owner;
        shared.others = quint16(inherited.others & given.others);
        shared.group = inherited.bounded(inherited.group) & given_to_group(given, from.st_gid, to.st_gid);
        for (auto user = inherited.users.cbegin(); user != inherited.users.cend(); ++user)
            shared.users.insert(user.key(), inherited.bounded(user.value()) & given_to_user(given, from, user.key()));
        for (auto named_group = inherited.groups.cbegin(); named_group != inherited.groups.cend(); ++named_group)
            shared.groups.insert(named_group.key(), inherited.bounded(named_group.value())
                                                        & given_to_group(given, from.st_gid, named_group.key()));
    } else {
        // The maker keeps every right to what it made; everybody else gets
        // what the parent gives them, as share_like judges a copy's readers,
        // the parent's owner and group included where the folder is not theirs.
        shared.owner = 7;
        shared.others = given.others;
        for (auto user = given.users.cbegin(); user != given.users.cend(); ++user) {
            if (user.key() != to.st_uid)
                shared.users.insert(user.key(), given.bounded(user.value()));
        }
        for (auto named_group = given.groups.cbegin(); named_group != given.groups.cend(); ++named_group)
            shared.groups.insert(named_group.key(), given.bounded(named_group.value()));
        // Root needs no entry.
        if (to.st_uid != from.st_uid && from.st_uid != 0)
            shared.users.insert(from.st_uid, given.owner);
        shared.group = given_to_group(given, from.st_gid, to.st_gid);
        if (to.st_gid != from.st_gid) {
            const quint16 entry = given_to_group(given, from.st_gid, from.st_gid);
            // Without one, its members would have "other".
            if (entry != 0 || given.others != 0)
                shared.groups.insert(from.st_gid, entry);
        }
    }

    // The sticky bit is the parent's; a set-group-id bit, the system's.
    const mode_t special = (from.st_mode & S_ISVTX) | (to.st_mode & S_ISGID);
    quint16 every_named = 7;
    for (const quint16 perm : qAsConst(shared.users))
        every_named &= perm;
    for (const quint16 perm : qAsConst(shared.groups))
        every_named &= perm;
    give_rights(folder, shared, every_named, special);
}

}  // namespace platform
