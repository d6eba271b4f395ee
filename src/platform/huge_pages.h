#pragma once
// Fresh memory from huge pages. Where the system's allocator can take its
// memory in pages of 2 MiB (glibc 2.35 and later, with transparent huge
// pages on), building a large catalog touches a few hundred pages instead
// of a hundred thousand, and the system clears and maps each one once: on
// machines where a first touch of memory is dear, that is most of the time
// a large catalog takes to open. glibc reads its settings (GLIBC_TUNABLES)
// before the program starts, so the program starts itself once more with
// them set.
#include <QByteArray>

namespace platform {

// The settings of glibc's allocator that take memory in huge pages, and
// keep large blocks in the heap (so in huge pages too) rather than in
// mappings of their own.
inline constexpr char huge_page_tunables[] = "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=4294967295";

// What the allocator settings of a new start would be, or empty when the
// program should not start again: current is GLIBC_TUNABLES as the program
// was started with it (null when unset), restarted whether this start is
// already the second one, thp_enabled the text of the system's
// transparent_hugepage/enabled file and glibc_version glibc's version. A
// user's own choice of huge pages is kept; other settings of theirs are kept
// beside these.
QByteArray huge_page_restart_tunables(const QByteArray& current, bool restarted, const QByteArray& thp_enabled,
                                      const QByteArray& glibc_version);

// At the very start of main: starts the program again with the allocator
// settings above when they are missing and the system has huge pages, and
// returns only when it does not (or cannot). In the second start it puts
// GLIBC_TUNABLES back as it was, for the programs this one starts.
void restart_with_huge_pages(char* argv[]);

}  // namespace platform
