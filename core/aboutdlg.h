// About box of CTesmoraDlg.
#pragma once

#include "platform/afx.h"

// Adds no fields or message handlers to CDialog; its constructor prepares template 100 and the
// icon.
class CAboutDlg : public CDialog {
public:
    enum { IDD = 100 };

    CAboutDlg();
    ~CAboutDlg() override;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
