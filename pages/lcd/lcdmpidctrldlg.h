// Control page "控制参数" (dialog 311) of the GF00 regulator,
// one page per loop: the loop index goes to the loop-select register 102,
// then the loop's registers 103..121 are read or written.
#pragma once

#include "pages/lcd/lcdctrlpage.h"

class CLcdMPidCtrlDlg : public CLcdCtrlPage {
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

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nLoop;                // control loop the page addresses, 0-based; its low byte selects the loop
    CString m_strLoopName;      // loop heading shown on the page

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
