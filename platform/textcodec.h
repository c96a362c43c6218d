// Conversion between the program's GBK text and UTF-8, which the toolkit
// draws and the file system names files in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/cstring.h"

namespace platform {

// GBK bytes to UTF-8. A byte sequence that is not GBK shows as U+FFFD
// rather than cutting the text short.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 to GBK; nothing when a character has no GBK form (or the input is
// not UTF-8).
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// A path held as GBK text, as the file system names it (UTF-8).
std::string FileSystemPath(const CString& path);

} // namespace platform
