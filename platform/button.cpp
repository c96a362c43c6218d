/*
 * Reads and sets a button's check state; the Runtime is told only when the state differs.
 */
#include "platform/button.h"

#include "platform/runtime.h"

void CButton::SetCheck(int check) {
    if (!m_hWnd || m_hWnd->check == check) return;
    m_hWnd->check = check;
    Runtime::Get().changed(*m_hWnd, WndChange::Check);
}

int CButton::GetCheck() const { return m_hWnd ? m_hWnd->check : BST_UNCHECKED; }
