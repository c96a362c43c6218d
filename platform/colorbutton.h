// Button showing a colour; clicking it opens a palette, and the parent's
// BN_CLICKED handler runs after a colour was picked.
#pragma once

#include "platform/wnd.h"

class CColorButton : public CWnd {
public:
    void SetColor(COLORREF color);
    COLORREF GetColor() const;
};
