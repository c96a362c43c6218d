/*
 * Keeps a combo box's entries, selected index and text in step. Edits work on the shared WndState:
 * they keep curSel on its entry or set it to -1, then report the change to the Runtime.
 * selectionChanged copies the chosen entry into the text, so curSel must be -1 or in range before
 * it runs.
 */
#include "platform/combobox.h"

#include <cstring>

#include "platform/runtime.h"

namespace {
void selectionChanged(WndState& w) {
    // With nothing selected a ComboList shows no text, while other kinds keep theirs.
    if (w.curSel >= 0)
        w.text = w.items[static_cast<size_t>(w.curSel)];
    else if (w.kind == WndKind::ComboList)
        w.text.Empty();
    Runtime::Get().changed(w, WndChange::Selection);
}
}  // namespace

void CComboBox::ResetContent() {
    if (!m_hWnd) return;
    m_hWnd->items.clear();
    m_hWnd->curSel = -1;
    if (m_hWnd->kind == WndKind::ComboList) m_hWnd->text.Empty();
    Runtime::Get().changed(*m_hWnd, WndChange::Items);
}

int CComboBox::AddString(LPCTSTR text) { return InsertString(-1, text); }

int CComboBox::InsertString(int index, LPCTSTR text) {
    if (!m_hWnd) return CB_ERR;
    auto& items = m_hWnd->items;
    if (index < 0 || index > static_cast<int>(items.size())) index = static_cast<int>(items.size());
    items.insert(items.begin() + index, CString(text));
    // The selection moves along with its entry: with curSel 2, inserting at 1 makes it 3. An
    // unselected -1 stays below the clamped index.
    if (m_hWnd->curSel >= index) ++m_hWnd->curSel;
    Runtime::Get().changed(*m_hWnd, WndChange::Items);
    return index;
}

int CComboBox::DeleteString(int index) {
    if (!m_hWnd || index < 0 || index >= static_cast<int>(m_hWnd->items.size())) return CB_ERR;
    m_hWnd->items.erase(m_hWnd->items.begin() + index);
    if (m_hWnd->curSel == index) m_hWnd->curSel = -1;
    else if (m_hWnd->curSel > index) --m_hWnd->curSel;
    Runtime::Get().changed(*m_hWnd, WndChange::Items);
    selectionChanged(*m_hWnd);
    return static_cast<int>(m_hWnd->items.size());
}

int CComboBox::GetCount() const { return m_hWnd ? static_cast<int>(m_hWnd->items.size()) : 0; }

int CComboBox::SetCurSel(int index) {
    if (!m_hWnd) return CB_ERR;
    bool valid = index >= 0 && index < static_cast<int>(m_hWnd->items.size());
    m_hWnd->curSel = valid ? index : -1;
    selectionChanged(*m_hWnd);
    return valid ? index : CB_ERR;
}

int CComboBox::GetCurSel() const { return m_hWnd ? m_hWnd->curSel : CB_ERR; }

int CComboBox::GetLBText(int index, CString& text) const {
    if (!m_hWnd || index < 0 || index >= static_cast<int>(m_hWnd->items.size())) {
        text.Empty();
        return CB_ERR;
    }
    text = m_hWnd->items[static_cast<size_t>(index)];
    return text.GetLength();
}

int CComboBox::GetLBText(int index, LPTSTR buffer) const {
    CString t;
    int n = GetLBText(index, t);
    if (n == CB_ERR || !buffer) return CB_ERR;
    // The caller's buffer must hold n + 1 bytes, the last for the terminator.
    std::memcpy(buffer, t.GetString(), static_cast<size_t>(n) + 1);
    return n;
}

int CComboBox::GetLBTextLen(int index) const {
    CString t;
    return GetLBText(index, t);
}

int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
    if (!m_hWnd) return CB_ERR;
    int n = static_cast<int>(m_hWnd->items.size());
    CString t(text);
    for (int k = 1; k <= n; ++k) {
        // Starts after startAfter and wraps, testing that entry last: with n 3 and startAfter 1
        // the order is 2, 0, 1. An empty list skips the loop, so there is no division by zero.
        int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        if (m_hWnd->items[static_cast<size_t>(i)].CompareNoCase(t) == 0) return i;
    }
    return CB_ERR;
}

int CComboBox::SelectString(int startAfter, LPCTSTR text) {
    int i = FindStringExact(startAfter, text);
    if (i == CB_ERR) return CB_ERR;
    return SetCurSel(i);
}
