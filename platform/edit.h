#pragma once

#include "platform/wnd.h"

class CEdit : public CWnd {
public:
    // Longest text the user can type, in bytes (0: no limit). Text set by code is not cut.
    void SetLimitText(UINT maxBytes);
    void LimitText(UINT maxBytes) { SetLimitText(maxBytes); }
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    DWORD GetStyle() const;
};
