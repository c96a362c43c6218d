// What a paste puts into an edit or an IP-address control: the toolkit's UTF-8 text from the
// clipboard or a selection, checked and cut before the control takes any of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform {

// The text an edit takes of a paste; nothing when `utf8` is not UTF-8 throughout (a byte
// sequence no character has, a character cut short): such a paste is refused whole. A
// single-line edit takes the text up to its first line end (CR or LF), less the blanks that
// end it there; a multi-line edit takes every line, each line end (CR LF, LF or CR) as LF.
// Every other control character (a tab, NUL, DEL, U+0080 to U+009F) is left out.
std::optional<std::string> PastedEditText(std::string_view utf8, bool multiLine);

// The address a paste into an IP-address control fills its four fields with (the first number
// in the high byte): four decimal numbers of one to three digits, each 0 to 255, a dot between
// each two, with blanks and line ends around them. Nothing for any other text.
std::optional<DWORD> PastedAddress(std::string_view text);

}  // namespace platform
