// Push button, check box or radio button (each radio is a group of its own).
#pragma once

#include "platform/wnd.h"

class CButton : public CWnd {
public:
    void SetCheck(int check);
    int GetCheck() const;
};
