/*
 * Reads and sets a button's colour; the Runtime is told only when the colour differs.
 */
#include "platform/colorbutton.h"

#include "platform/runtime.h"

void CColorButton::SetColor(COLORREF color) {
    if (!m_hWnd || m_hWnd->color == color) return;
    m_hWnd->color = color;
    Runtime::Get().changed(*m_hWnd, WndChange::Color);
}

COLORREF CColorButton::GetColor() const { return m_hWnd ? m_hWnd->color : 0; }
