// CWnd: a C++ object attached to a node of the window model. Every query and
// change goes to the model; the backend mirrors it. Objects without a window
// (m_hWnd null) ignore changes and answer with empty values.
#pragma once

#include "platform/constants.h"
#include "platform/cstring.h"
#include "platform/font.h"
#include "platform/msgmap.h"
#include "platform/rect.h"
#include "platform/wndstate.h"

class CDataExchange;

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }

    // Attaching to an existing window (data exchange binds members this way).
    BOOL Attach(HWND hwnd);
    HWND Detach();
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    static CWnd* FromHandle(HWND hwnd);

    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    int GetWindowTextLength() const;

    BOOL EnableWindow(BOOL enable = TRUE);  // returns TRUE when it was disabled before
    BOOL IsWindowEnabled() const;
    // SW_MINIMIZE shows a top-level window minimised, SW_RESTORE as it was before; TRUE when
    // it was visible before.
    BOOL ShowWindow(int cmdShow);
    BOOL IsWindowVisible() const;           // visible, and so are its parents
    BOOL IsIconic() const;                  // a top-level window minimised

    // The window's big (ICON_BIG: minimised, task bar) or small (ICON_SMALL: title bar) icon;
    // returns the one it had.
    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;

    // Pixels; a child's position is in its parent's client coordinates.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    void GetWindowRect(LPRECT rect) const;  // screen coordinates
    void GetClientRect(LPRECT rect) const;  // origin 0,0
    void ScreenToClient(LPRECT rect) const;
    void ScreenToClient(POINT* pt) const;
    void ClientToScreen(LPRECT rect) const;
    void ClientToScreen(POINT* pt) const;

    void SetFont(CFont* font, BOOL redraw = TRUE);  // the font is copied into the window
    FontSpec GetFontSpec() const;

    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;

    // WM_TIMER every `elapse` ms to this window, from whatever loop runs.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);

    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    // TRUE: controls to members; FALSE: members to controls. FALSE when a binding failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual BOOL DestroyWindow();

    // Top-level window by exact title (class name ignored), or null.
    static CWnd* FindWindow(LPCTSTR className, LPCTSTR windowName);

    // WM_CLOSE, WM_TIMER (wParam = timer id), WM_COMMAND (wParam = MAKEWPARAM(id, code)),
    // WM_PAINT, WM_ICONERASEBKGND (wParam = HDC), WM_SYSCOMMAND (wParam = command) and
    // WM_QUERYDRAGICON (result: the HCURSOR, 0 for the default). A message no handler takes
    // gets the default handling.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Delivers one message through the message maps; TRUE when a handler took it, with its
    // result in *pResult.
    BOOL OnWndMsg(UINT message, UINT code, int id, UINT_PTR arg, LPARAM lParam = 0, LRESULT* pResult = nullptr);

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    virtual void DoDataExchange(CDataExchange* pDX);

protected:
    void OnClose() { DefaultClose(); }  // base of WM_CLOSE handlers
    void OnTimer(UINT_PTR) {}            // base of WM_TIMER handlers
    void OnPaint() {}                    // base painting: the backend draws the controls
    // Default handling of the system commands: SC_MINIMIZE, SC_RESTORE and SC_CLOSE (WM_CLOSE).
    void OnSysCommand(UINT nID, LPARAM lParam);
    HCURSOR OnQueryDragIcon() { return nullptr; }
    virtual void DefaultClose();         // WM_CLOSE with no handler: destroy the window
    virtual void PostNcDestroy() {}      // after the window is gone

    // Makes a top-level node attached to this object (the runtime owns it until it is destroyed).
    WndState& CreateTopLevel(WndKind kind);

    friend void PlatformDestroyWindow(WndState* wnd);

private:
    bool m_inDestructor = false;
};

inline bool IsWindow(HWND hwnd) { return hwnd != nullptr; }

// Destroys a window and its children (children first), detaching their objects.
void PlatformDestroyWindow(WndState* wnd);

// Message box with the application's name "Tesmora" as caption, no owner.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
CWnd* AfxGetMainWnd();

inline constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return static_cast<WPARAM>(lo | (static_cast<DWORD>(hi) << 16)); }
