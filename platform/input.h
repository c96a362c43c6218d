// User input, as a backend (or a headless test) reports it to the model.
// Each returns false when the window refused it (disabled, hidden, wrong
// kind, or the text cannot be held); handlers run before it returns.
#pragma once

#include <cstdint>

#include "platform/cstring.h"
#include "platform/wndstate.h"

namespace platform::input {

// A button, check box, radio or colour button was clicked. A check box toggles and a
// radio checks itself before the parent's BN_CLICKED handler runs.
bool Click(WndState& ctl);
// The user changed an edit's (or an editable combo's) text: `text` is its whole text after the
// change, `caret` the byte after what was typed or pasted. Read against the text held, what was
// put in replaces what stood there; of it the byte limit takes what fits, cut at a whole
// character, and the rest of the text stays as it was. A key or paste of which nothing fits
// changes nothing, the caret where it was, and is refused (false, as by a read-only edit).
// The caret (ctl.caret) ends after what was taken. `*cut`, when given, tells whether any of
// what was put in was left out.
bool EditText(WndState& ctl, const CString& text, int caret, bool* cut = nullptr);
// The whole text typed anew: `text` put in over all of it (as pasted over it selected).
bool EditText(WndState& ctl, const CString& text);
// The user chose entry `index` of a combo: CBN_SELCHANGE, then CBN_SELENDOK.
bool PickItem(WndState& ctl, int index);
// The user filled the four fields of an IP-address control, or emptied them all (blank).
bool SetAddress(WndState& ctl, DWORD address, bool blank = false);
// Enter (VK_RETURN) or Esc (VK_ESCAPE) in a top-level window or a page in it.
bool Key(WndState& wnd, int vk);
// The title bar's close box: WM_CLOSE.
bool CloseBox(WndState& top);
// The user clicked tab `index` of a property sheet; false when the page being left refused.
bool SelectTab(WndState& sheet, int index);
// Ctrl+Tab or Ctrl+PageDown (step 1), Ctrl+Shift+Tab or Ctrl+PageUp (step -1) in a property sheet
// or a page of it: the next or the previous page, as a click on its tab, round from the last
// page to the first and back; false when the window is in no sheet or the page being left refused.
bool PageKey(WndState& wnd, int step);

// The command whose handler runs now: a number of its own for each input above and each timer
// tick, also while its handler runs nested loops; 0 outside any.
std::uint64_t CurrentCommand();
// Whether command `id` is still running: the current one or one whose handler it runs inside.
bool CommandRunning(std::uint64_t id);

}  // namespace platform::input
