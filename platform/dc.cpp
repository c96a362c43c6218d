/*
 * Forwards icon drawing to the backend through the Runtime; without an attached window, DrawIcon
 * returns FALSE and EraseIconBackground does nothing.
 */
#include "platform/dc.h"

#include "platform/runtime.h"
#include "platform/wnd.h"

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    if (!m_pWnd || !m_pWnd->m_hWnd || !icon) return FALSE;
    Runtime::Get().backend().Paint(*m_pWnd->m_hWnd, PaintOp{PaintOp::kDrawIcon, x, y, icon});
    return TRUE;
}

void CDC::EraseIconBackground() {
    if (m_pWnd && m_pWnd->m_hWnd) Runtime::Get().backend().Paint(*m_pWnd->m_hWnd, PaintOp{PaintOp::kEraseIconBackground});
}
