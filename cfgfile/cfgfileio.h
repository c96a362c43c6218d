// Configuration files on disk. Paths are GBK text; they reach the file
// system as UTF-8. Only regular files of a bounded size are read, and
// nothing is opened before it is known to be one, so a FIFO or a device
// never blocks or floods the program. Saving writes a temporary file beside
// the target (a short name of its own, so that a target of the longest name
// a folder allows saves too) and renames it over the target only when every
// byte was written, so a failed save leaves the old file (or none) in place;
// a symbolic link is saved through, replacing the file it names.
#pragma once

#include <cstddef>
#include <string>

#include "platform/cstring.h"

class CCfgFileIo {
public:
    enum LoadResult {
        kLoaded,      // bytes hold the whole file
        kMissing,     // no such file (a link naming none included)
        kUnreadable,  // not a regular file, or it could not be opened or read
        kTooLarge,    // more than maxBytes
    };
    // The whole file when it is a regular file of at most maxBytes; bytes are unchanged
    // otherwise.
    static LoadResult Load(const CString& path, size_t maxBytes, std::string& bytes);
    // bytes as the whole new content of path; false when anything failed (the target then
    // is unchanged). A symbolic link is followed to the file it finally names (created when
    // it does not exist), and the link stays. A target that is not a regular file, or that
    // may not be written (no write permission at all, even for the superuser), is refused.
    // On failure *error (when given) is the system's error number for the reason: EISDIR for a
    // folder, ENOTSUP for another file that is not a regular one (a FIFO, a device), EACCES
    // for a file without write permission, ELOOP for a loop of links.
    static bool Save(const CString& path, const std::string& bytes, int* error = nullptr);
};
