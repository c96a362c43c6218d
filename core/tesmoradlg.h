// A dialog captioned with the program's name, with the application icon and
// its about command. No path of the program opens it; the main window is
// CMainDlg. The window model has no system menu, so the about command is
// reached only through WM_SYSCOMMAND.
#pragma once

#include "platform/afx.h"

inline constexpr UINT IDM_ABOUTBOX = 0x0010;

class CTesmoraDlg : public CDialog {
public:
    enum { IDD = 102 };

    explicit CTesmoraDlg(CWnd* pParent = nullptr);
    ~CTesmoraDlg() override;

    // Gives the window the application icon, big and small.
    BOOL OnInitDialog() override;
    // The about command (IDM_ABOUTBOX) shows the about box modally; other commands get the
    // default handling.
    void OnSysCommand(UINT nID, LPARAM lParam);
    // Minimised, the icon in the middle of the client area on its erased background; otherwise
    // the dialog's own painting.
    void OnPaint();
    // The cursor a drag of the minimised window shows: the icon.
    HCURSOR OnQueryDragIcon();

    HICON m_hIcon;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
