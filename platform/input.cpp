#include "platform/input.h"

#include "platform/propertysheet.h"
#include "platform/runtime.h"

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

// Longest prefix of `text` within `limit` bytes that ends on a whole character.
CString cutToLimit(const CString& text, UINT limit) {
    if (limit == 0 || static_cast<UINT>(text.GetLength()) <= limit) return text;
    int n = 0;
    while (n < text.GetLength()) {
        int len = (CString::IsLeadByte(static_cast<unsigned char>(text[n])) && n + 1 < text.GetLength()) ? 2 : 1;
        if (static_cast<UINT>(n + len) > limit) break;
        n += len;
    }
    return text.Left(n);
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

bool EditText(WndState& ctl, const CString& text) {
    if (!reachable(ctl)) return false;
    if (ctl.kind != WndKind::Edit && ctl.kind != WndKind::ComboEdit) return false;
    if (ctl.style & ES_READONLY) return false;
    CString t = cutToLimit(text, ctl.limit);
    Runtime& rt = Runtime::Get();
    ctl.text = t;
    rt.changed(ctl, WndChange::Text);
    if (ctl.kind == WndKind::ComboEdit && ctl.curSel != -1) {
        ctl.curSel = -1;
        rt.changed(ctl, WndChange::Selection);
    }
    notifyParent(ctl, EN_CHANGE);
    return true;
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

std::uint64_t CurrentCommand() {
    const auto& c = Runtime::Get().commands;
    return c.empty() ? 0 : c.back();
}

}  // namespace platform::input
