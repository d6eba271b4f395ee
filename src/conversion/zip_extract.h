#pragma once
// Unpacking ZIP archives of outside databases below a folder, every entry
// name taken as a path relative to that folder.
#include "foundation/tools_zip.h"

#include <QString>

// The path below the target folder where an entry lands: backslashes read
// as separators; a drive letter, leading separators and "." and ".." parts
// dropped, so that nothing lands outside the folder. Empty when nothing is
// left of the name.
QString zip_entry_relative_path(const QString& entry_name);

// What one unpacking may write: the archive's bounds, with fewer entries,
// each of which becomes a file.
struct ZipExtractLimits : ZipLimits {
    ZipExtractLimits() { max_entries = zip_unpack_max_entries; }
};

// Unpacks every entry of the archive into folder (which must exist), each
// entry streamed to its file. A symbolic link, an encrypted or damaged
// entry, entries sharing their bytes, more entries or more bytes than the
// limits allow (in all, or for the archive's size), or a file that cannot be
// written stops the unpacking with false and the reason in *error; what was
// written so far stays, so callers unpack into a folder of their own and
// keep it only on success.
bool zip_extract_all(const QString& archive_path, const QString& folder, QString* error,
                     const ZipExtractLimits& limits = ZipExtractLimits());
