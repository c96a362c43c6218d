// Wait notice "通道切换中，请稍等...": a small pop-up without caption. No
// path of the program opens it.
#pragma once

#include "platform/afx.h"

class CMsgdlg : public CDialog {
public:
    enum { IDD = 136 };

    explicit CMsgdlg(CWnd* pParent = nullptr);
    ~CMsgdlg() override;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
