/*
 * Looks up the controls of an exchange run; a missing one is reported and ends the run by
 * exception, so PrepareCtrl never returns null.
 */
#include "platform/dataexchange.h"

#include <cstdio>

HWND CDataExchange::PrepareCtrl(int id) {
    HWND c = m_pDlgWnd && m_pDlgWnd->m_hWnd ? m_pDlgWnd->m_hWnd->Child(id) : nullptr;
    if (!c) {
        std::fprintf(stderr, "data exchange: control %d is missing in dialog %d\n", id,
                     m_pDlgWnd && m_pDlgWnd->m_hWnd ? m_pDlgWnd->m_hWnd->id : 0);
        Fail();
    }
    m_hWndLastControl = c;
    return c;
}

void CDataExchange::Fail() { throw DataExchangeFailure{}; }
