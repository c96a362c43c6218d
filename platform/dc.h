// Device contexts: what a WM_PAINT handler draws on its window with. The model keeps no
// pixels; each drawing goes to the backend as it is made (headless records it).
#pragma once

#include "platform/types.h"

class CWnd;

class CDC {
public:
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() { return this; }
    // Draws icon with its top-left corner at x, y of the window's client area.
    BOOL DrawIcon(int x, int y, HICON icon);
    // What WM_ICONERASEBKGND does by default: fills the area behind a minimised window's icon.
    void EraseIconBackground();

protected:
    explicit CDC(CWnd* wnd) : m_pWnd(wnd) {}

private:
    CWnd* m_pWnd;
};

// The context of one WM_PAINT handler.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd) : CDC(wnd) {}
};
