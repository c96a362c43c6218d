// Control page "控制参数" (dialog 311) of the GF00 regulator,
// one page per loop: the loop index goes to the loop-select register 102,
// then the loop's registers 103..121 are read or written.
#pragma once

#include "pages/lcd/lcdctrlpage.h"
#include "pages/lcd/lcdloopof.h"

class CLcdMPidCtrlDlg : public CLcdCtrlPage, public CLcdLoopOf {
public:
    enum { IDD = 311 };
    static constexpr int kLoopSelectReg = 102;
    static constexpr int kFirstReg = 103;
    static constexpr int kRegCount = 19;

    CLcdMPidCtrlDlg();
    ~CLcdMPidCtrlDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields\' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
