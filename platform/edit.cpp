/*
 * Reads and writes edit settings directly on the window state, doing nothing when no window is
 * attached.
 */
#include "platform/edit.h"

#include "platform/runtime.h"

void CEdit::SetLimitText(UINT maxBytes) {
    if (m_hWnd) m_hWnd->limit = maxBytes;
}

UINT CEdit::GetLimitText() const { return m_hWnd ? m_hWnd->limit : 0; }

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    if (!m_hWnd) return FALSE;
    DWORD s = readOnly ? (m_hWnd->style | ES_READONLY) : (m_hWnd->style & ~ES_READONLY);
    if (s != m_hWnd->style) {
        m_hWnd->style = s;
        // The backend hears of the style only when the read-only bit really flips.
        Runtime::Get().changed(*m_hWnd, WndChange::Style);
    }
    return TRUE;
}

DWORD CEdit::GetStyle() const { return m_hWnd ? m_hWnd->style : 0; }
