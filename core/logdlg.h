// Operator login box: asks for the inspector's name, which the main window
// takes as the operator name. It checks no rights; the password is asked
// for but never evaluated or kept.
#pragma once

#include "platform/afx.h"

class CLogDlg : public CDialog {
public:
    enum { IDD = 216 };

    explicit CLogDlg(CWnd* pParent = nullptr);
    ~CLogDlg() override;

    int m_bLoggedIn;        // 1 once a login was confirmed; never set back
    CString m_strUser;      // edit 1249
    CString m_strPassword;  // edit 1250; emptied as soon as it has been read

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnConfirm();

private:
    void ForgetPassword();
};
