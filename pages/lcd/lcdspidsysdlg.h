// System page "系统参数" (dialog 399) of the NU00 regulator: registers
// 74..80, the address, baud rate and channel-1 name on the page and the
// cold-junction pair in 74..77 without fields. The pair goes back as the
// last read found it; until a read has brought it, a write sends 78..80
// alone, so the instrument's trim is never overwritten with values nobody
// saw.
#pragma once

#include "pages/lcd/lcdsyspage.h"

class CLcdsPidSysDlg : public CLcdSysPage {
public:
    enum { IDD = 399 };
    static constexpr int kRegs = 7;  // 74..80

    CLcdsPidSysDlg();
    ~CLcdsPidSysDlg() override;

    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    void DescribeExchange(CPagePlan& plan) override;

private:
    bool m_bColdRead = false;  // m_coldb and m_coldk hold what a read brought
};
