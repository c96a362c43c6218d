#include "platform/input.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/propertysheet.h"
#include "platform/runtime.h"
#include "platform/textcodec.h"

namespace {

// The user reaches a control only when it and every window above it are enabled and shown.
bool reachable(const WndState& w) {
    for (const WndState* p = &w; p; p = p->parent)
        if (!p->enabled || !p->visible) return false;
    return Runtime::Get().isAlive(&w);
}

void notifyParent(WndState& ctl, UINT code) {
    if (!ctl.parent) return;
    CommandScope command;
    if (CWnd* p = ctl.parent->Object()) p->OnWndMsg(WM_COMMAND, code, ctl.id, 0);
}

// True when byte i of GBK text begins a character (or is its end).
bool charStart(const std::string& s, size_t i) {
    size_t n = 0;
    while (n < i) n += platform::GbkCharLength(s, n);
    return n == i;
}

// What an edit's change put in: bytes [from, to) of the old text replaced by `inserted`.
struct Replacement {
    size_t from = 0, to = 0;
    std::string inserted;
};

// Read from the old text, the new one and the caret after what was put in: the text after the
// caret is the old text's end, the text before it shares the old text's start up to where the
// change began. When the caret does not say so, the whole text was put in anew.
Replacement replacementOf(const std::string& old, const std::string& now, size_t caret) {
    const size_t tail = now.size() - caret;
    if (tail > old.size() || old.compare(old.size() - tail, tail, now, caret, tail) != 0 ||
        !charStart(old, old.size() - tail))
        return {0, old.size(), now};
    Replacement r;
    r.to = old.size() - tail;
    const size_t common = std::min(r.to, caret);
    for (size_t len; r.from < common; r.from += len) {
        len = platform::GbkCharLength(now, r.from);
        if (r.from + len > common || old.compare(r.from, len, now, r.from, len) != 0) break;
    }
    r.inserted = now.substr(r.from, caret - r.from);
    return r;
}

// Puts a replacement into an edit as far as its limit leaves room (see EditText).
bool takeReplacement(WndState& ctl, const Replacement& r, bool* cut) {
    const std::string old = ctl.text.str();
    // What the limit leaves room for once the replaced bytes are gone (a text the program set
    // may already be longer).
    const size_t kept = old.size() - (r.to - r.from);
    size_t taken = r.inserted.size();
    if (ctl.limit > 0) {
        const int room = ctl.limit > kept ? static_cast<int>(std::min<size_t>(ctl.limit - kept, INT_MAX)) : 0;
        taken = static_cast<size_t>(platform::WholeCharsWithin(CString(r.inserted), room));
    }
    Runtime& rt = Runtime::Get();
    if (taken < r.inserted.size()) {
        if (cut) *cut = true;
        if (taken == 0) {
            // Refused: the edit shows the text it holds again, the caret (and selection) as before.
            ctl.caret = static_cast<int>(r.to);
            ctl.anchor = static_cast<int>(r.from);
            rt.changed(ctl, WndChange::Typed);
            return false;
        }
    }
    ctl.text = CString(old.substr(0, r.from) + r.inserted.substr(0, taken) + old.substr(r.to));
    if (ctl.kind == WndKind::ComboEdit && ctl.curSel != -1) {
        ctl.curSel = -1;
        rt.changed(ctl, WndChange::Selection);
    }
    ctl.caret = ctl.anchor = static_cast<int>(r.from + taken);
    rt.changed(ctl, WndChange::Typed);
    notifyParent(ctl, EN_CHANGE);
    return true;
}

// An edit or editable combo the user can type into.
bool takesTyping(const WndState& ctl) {
    return reachable(ctl) && (ctl.kind == WndKind::Edit || ctl.kind == WndKind::ComboEdit) &&
           !(ctl.style & ES_READONLY);
}

}  // namespace

namespace platform::input {

bool Click(WndState& ctl) {
    if (!reachable(ctl)) return false;
    Runtime& rt = Runtime::Get();
    switch (ctl.kind) {
    case WndKind::Button: break;
    case WndKind::Check:
        ctl.check = ctl.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        rt.changed(ctl, WndChange::Check);
        break;
    case WndKind::Radio:
        // Each radio is a group of its own: it checks itself and leaves the others alone.
        if (ctl.check != BST_CHECKED) {
            ctl.check = BST_CHECKED;
            rt.changed(ctl, WndChange::Check);
        }
        break;
    case WndKind::ColorButton: {
        COLORREF c = ctl.color;
        if (!rt.backend().ChooseColor(ctl, c)) return true;
        if (!rt.isAlive(&ctl)) return true;
        ctl.color = c;
        rt.changed(ctl, WndChange::Color);
        break;
    }
    default: return false;
    }
    notifyParent(ctl, BN_CLICKED);
    return true;
}

bool EditText(WndState& ctl, const CString& text, int caret, bool* cut) {
    if (cut) *cut = false;
    if (!takesTyping(ctl)) return false;
    const std::string& now = text.str();
    const size_t at = static_cast<size_t>(std::clamp(caret, 0, text.GetLength()));
    return takeReplacement(ctl, replacementOf(ctl.text.str(), now, charStart(now, at) ? at : now.size()), cut);
}

bool EditText(WndState& ctl, const CString& text) {
    if (!takesTyping(ctl)) return false;
    return takeReplacement(ctl, {0, static_cast<size_t>(ctl.text.GetLength()), text.str()}, nullptr);
}

bool PickItem(WndState& ctl, int index) {
    if (!reachable(ctl)) return false;
    if (ctl.kind != WndKind::ComboList && ctl.kind != WndKind::ComboEdit) return false;
    if (index < 0 || index >= static_cast<int>(ctl.items.size())) return false;
    ctl.curSel = index;
    ctl.picked = true;
    ctl.text = ctl.items[static_cast<size_t>(index)];
    Runtime::Get().changed(ctl, WndChange::Selection);
    notifyParent(ctl, CBN_SELCHANGE);
    if (Runtime::Get().isAlive(&ctl)) notifyParent(ctl, CBN_SELENDOK);
    return true;
}

bool SetAddress(WndState& ctl, DWORD address, bool blank) {
    if (!reachable(ctl) || ctl.kind != WndKind::IpAddress) return false;
    ctl.address = blank ? 0 : address;
    ctl.addressBlank = blank;
    Runtime::Get().changed(ctl, WndChange::Address);
    return true;
}

bool Key(WndState& wnd, int vk) {
    WndState* top = wnd.TopLevel();
    if (!reachable(*top)) return false;
    CWnd* obj = top->Object();
    if (!obj) return false;
    if (top->kind == WndKind::Sheet && !top->modal) return false;  // a modeless sheet has only its close box
    CommandScope command;
    if (vk == VK_ESCAPE) {
        obj->OnWndMsg(WM_COMMAND, BN_CLICKED, IDCANCEL, 0);
        return true;
    }
    if (vk != VK_RETURN) return false;
    // Enter presses the default button (IDOK unless one is marked), hidden or not, but not a disabled one.
    int id = IDOK;
    for (const auto& c : top->children)
        if (c->kind == WndKind::Button && (c->style & BS_DEFPUSHBUTTON)) id = c->id;
    if (WndState* b = top->Child(id); b && !b->enabled) return false;
    obj->OnWndMsg(WM_COMMAND, BN_CLICKED, id, 0);
    return true;
}

bool CloseBox(WndState& top) {
    if (top.parent || !reachable(top)) return false;
    CWnd* obj = top.Object();
    if (!obj) return false;
    CommandScope command;
    obj->OnWndMsg(WM_CLOSE, 0, 0, 0);
    return true;
}

bool SelectTab(WndState& sheet, int index) {
    if (sheet.kind != WndKind::Sheet || !reachable(sheet)) return false;
    CommandScope command;
    return SheetSelectTab(sheet, index);
}

bool PageKey(WndState& wnd, int step) {
    WndState* sheet = wnd.TopLevel();
    if (sheet->kind != WndKind::Sheet || !reachable(*sheet)) return false;
    auto* s = dynamic_cast<CPropertySheet*>(sheet->Object());
    const int count = s ? s->GetPageCount() : 0;
    if (count == 0) return false;
    const int next = ((s->GetActiveIndex() + step) % count + count) % count;
    CommandScope command;
    return SheetSelectTab(*sheet, next);
}

std::uint64_t CurrentCommand() {
    const auto& c = Runtime::Get().commands;
    return c.empty() ? 0 : c.back();
}

bool CommandRunning(std::uint64_t id) {
    const auto& c = Runtime::Get().commands;
    return id != 0 && std::find(c.begin(), c.end(), id) != c.end();
}

}  // namespace platform::input
