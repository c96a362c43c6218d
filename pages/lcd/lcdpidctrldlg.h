// Control page "控制参数" (dialog 238) of the GE00 regulator:
// one loop in registers 101..119.
#pragma once

#include "pages/lcd/lcdctrlpage.h"

class CLcdPidCtrlDlg : public CLcdCtrlPage {
public:
    enum { IDD = 238 };
    static constexpr int kFirstReg = 101;
    static constexpr int kRegCount = 19;

    CLcdPidCtrlDlg();
    ~CLcdPidCtrlDlg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    void DescribeExchange(CPagePlan& plan) override;
};
