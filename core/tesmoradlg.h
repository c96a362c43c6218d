// A dialog captioned with the program's name, with its about command. No
// path of the program opens it; the main window is CMainDlg. The window
// model has no system menu, icons or painting of its own, so the about
// command is reached only through OnSysCommand.
#pragma once

#include "platform/afx.h"

inline constexpr UINT IDM_ABOUTBOX = 0x0010;

class CTesmoraDlg : public CDialog {
public:
    enum { IDD = 102 };

    explicit CTesmoraDlg(CWnd* pParent = nullptr);
    ~CTesmoraDlg() override;

    BOOL OnInitDialog() override;
    // The about command (IDM_ABOUTBOX) shows the about box modally; other commands have no
    // default handling here.
    void OnSysCommand(UINT nID, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
