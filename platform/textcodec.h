// The program's GBK text: its characters, and conversion to and from UTF-8, which the
// toolkit draws and the file system names files in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cstring.h"

namespace platform {

// Bytes of the character that starts at byte i of GBK text: 2 for a lead byte with a byte
// after it, else 1.
std::size_t GbkCharLength(std::string_view gbk, std::size_t i);
// Bytes at the start of `text` that hold whole characters within maxBytes (0 for maxBytes < 1).
int WholeCharsWithin(const CString& text, int maxBytes);
// `text` cut to at most maxBytes at the last whole character that fits.
CString CutGbk(const CString& text, int maxBytes);

// GBK bytes to UTF-8. A byte sequence that is not GBK shows as U+FFFD
// rather than cutting the text short.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 to GBK; nothing when a character has no GBK form (or the input is
// not UTF-8).
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// A path held as GBK text, as the file system names it (UTF-8).
std::string FileSystemPath(const CString& path);

// The C library's text for a system error number (strerror), as the program's GBK text.
std::string SystemErrorText(int err);

} // namespace platform
