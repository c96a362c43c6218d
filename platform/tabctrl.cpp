/*
 * Reads and writes the tab texts and the selection held in the window node; the control keeps no
 * copy, so without a window there are no items and no selection.
 */
#include "platform/tabctrl.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime.h"

int CTabCtrl::GetItemCount() const { return m_hWnd ? static_cast<int>(m_hWnd->items.size()) : 0; }

BOOL CTabCtrl::SetItem(int index, TCITEM* item) {
    if (!m_hWnd || !item || index < 0 || index >= GetItemCount()) return FALSE;
    // Without TCIF_TEXT nothing changes, yet a valid index still gives TRUE.
    if (item->mask & TCIF_TEXT) {
        m_hWnd->items[static_cast<size_t>(index)] = CString(item->pszText);
        Runtime::Get().changed(*m_hWnd, WndChange::Items);
    }
    return TRUE;
}

BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
    if (!m_hWnd || !item || index < 0 || index >= GetItemCount()) return FALSE;
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        const CString& t = m_hWnd->items[static_cast<size_t>(index)];
        // One byte is kept for the final NUL: with cchTextMax 5, "Settings" is copied as "Sett".
        size_t n = std::min(static_cast<size_t>(t.GetLength()), static_cast<size_t>(item->cchTextMax - 1));
        std::memcpy(item->pszText, t.GetString(), n);
        item->pszText[n] = '\0';
    }
    return TRUE;
}

CString CTabCtrl::GetItemText(int index) const {
    if (!m_hWnd || index < 0 || index >= GetItemCount()) return CString();
    return m_hWnd->items[static_cast<size_t>(index)];
}

int CTabCtrl::GetCurSel() const { return m_hWnd ? m_hWnd->curSel : -1; }
