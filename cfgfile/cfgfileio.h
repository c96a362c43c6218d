// Configuration files on disk. Paths are GBK text; they reach the file
// system as UTF-8. Saving writes a temporary file beside the target and
// renames it over the target only when every byte was written, so a failed
// save leaves the old file (or none) in place.
#pragma once

#include <string>

#include "platform/cstring.h"

class CCfgFileIo {
public:
    // The whole file; false when it cannot be opened or read.
    static bool Load(const CString& path, std::string& bytes);
    // bytes as the whole new content of path; false when anything failed (the target then
    // is unchanged). A target that is not a regular file, or that may not be written (no
    // write permission at all, even for the superuser), is refused.
    static bool Save(const CString& path, const std::string& bytes);
};
