// The "连接中..." box shown modally while the main window's timer tries to
// connect to the instrument over TCP. Cancelling it only raises m_bCancel and
// ends the box; the timer sees the flag at its next tick.
#pragma once

#include "platform/dialog.h"

class CConnectDlg : public CDialog {
public:
    enum { IDD = 379 };

    explicit CConnectDlg(CWnd* pParent = nullptr);
    ~CConnectDlg() override;

    // "取消", Esc and the close box; the timer also calls it to close the box.
    void OnCancelClicked();

    CWnd* m_pParent;  // as given; not used further
    int m_bCancel;    // 1 once cancelled; the launcher clears it before each use

    DECLARE_MESSAGE_MAP()

protected:
    void OnCancel() override;
    // The box offers no OK: Enter must not end it without the cancel flag.
    void OnOK() override {}
};
