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
// The user changed an edit's (or an editable combo's) text to `text`; the edit's
// byte limit cuts it at a whole character; read-only edits refuse it.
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

// The command whose handler runs now: a number of its own for each input above and each timer
// tick, also while its handler runs nested loops; 0 outside any.
std::uint64_t CurrentCommand();

}  // namespace platform::input
