// Control page "控制参数" (dialog 398) of the NU00 regulator:
// one loop in registers 101..119. The page has no controls for 手动方式,
// 行程时间 and 输出回差; they travel in the block as the last read left them,
// 手动方式 as its low byte (0xFF, nothing chosen, before any read).
#pragma once

#include "pages/lcd/lcdctrlpage.h"

class CLcdsPidCtrlDlg : public CLcdCtrlPage {
public:
    enum { IDD = 398 };
    static constexpr int kFirstReg = 101;
    static constexpr int kRegCount = 19;

    CLcdsPidCtrlDlg();
    ~CLcdsPidCtrlDlg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    void DescribeExchange(CPagePlan& plan) override;
};
