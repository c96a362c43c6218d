// Wait notice "正在采样中，请稍候...": a small pop-up without caption. No
// path of the program opens it.
#pragma once

#include "platform/afx.h"

class CMsg1Dlg : public CDialog {
public:
    enum { IDD = 138 };

    explicit CMsg1Dlg(CWnd* pParent = nullptr);
    ~CMsg1Dlg() override;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
