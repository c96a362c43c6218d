/*
 * Reads and writes the address and blank flag in the window state; each write reports an Address
 * change. Without a window, writes do nothing and reads count as blank.
 */
#include "platform/ipaddressctrl.h"

#include "platform/runtime.h"

void CIPAddressCtrl::SetAddress(DWORD address) {
    if (!m_hWnd) return;
    m_hWnd->address = address;
    m_hWnd->addressBlank = false;
    Runtime::Get().changed(*m_hWnd, WndChange::Address);
}

void CIPAddressCtrl::SetAddress(BYTE f0, BYTE f1, BYTE f2, BYTE f3) {
    SetAddress((static_cast<DWORD>(f0) << 24) | (static_cast<DWORD>(f1) << 16) | (static_cast<DWORD>(f2) << 8) | f3);
}

int CIPAddressCtrl::GetAddress(DWORD& address) const {
    if (!m_hWnd || m_hWnd->addressBlank) {
        address = 0;
        return 0;
    }
    address = m_hWnd->address;
    return 4;
}

int CIPAddressCtrl::GetAddress(BYTE& f0, BYTE& f1, BYTE& f2, BYTE& f3) const {
    DWORD a = 0;
    int n = GetAddress(a);
    // For a blank control a is 0, so all four fields become 0.
    f0 = static_cast<BYTE>(a >> 24);
    f1 = static_cast<BYTE>(a >> 16);
    f2 = static_cast<BYTE>(a >> 8);
    f3 = static_cast<BYTE>(a);
    return n;
}

void CIPAddressCtrl::ClearAddress() {
    if (!m_hWnd) return;
    m_hWnd->address = 0;
    m_hWnd->addressBlank = true;
    Runtime::Get().changed(*m_hWnd, WndChange::Address);
}

BOOL CIPAddressCtrl::IsBlank() const { return !m_hWnd || m_hWnd->addressBlank ? TRUE : FALSE; }
