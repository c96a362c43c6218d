// Four-field IP address; as a DWORD the first field is the high byte.
#pragma once

#include "platform/wnd.h"

class CIPAddressCtrl : public CWnd {
public:
    void SetAddress(DWORD address);
    void SetAddress(BYTE f0, BYTE f1, BYTE f2, BYTE f3);
    int GetAddress(DWORD& address) const;  // non-blank fields (0 or 4)
    int GetAddress(BYTE& f0, BYTE& f1, BYTE& f2, BYTE& f3) const;
    void ClearAddress();
    BOOL IsBlank() const;
};
