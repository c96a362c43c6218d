// Conversion between the program's GBK text and the UTF-8 that FLTK draws
// and edits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fltkui {

// GBK bytes to UTF-8. A byte sequence that is not GBK shows as U+FFFD
// rather than cutting the text short.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 to GBK; nothing when a character has no GBK form (or the input is
// not UTF-8).
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

} // namespace fltkui
