// System page "系统参数" (dialog 236) of the GE00 regulator and the GH00
// manual station: registers 74..87, with the names of two channels.
#pragma once

#include "pages/lcd/lcdsyspage.h"

class CLcdPidSysDlg : public CLcdSysPage {
public:
    enum { IDD = 236 };
    static constexpr int kRegs = 14;  // 74..87

    CLcdPidSysDlg();
    ~CLcdPidSysDlg() override;

    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    void DescribeExchange(CPagePlan& plan) override;

    int m_printer = -1;
    int m_printint = 0;
    int m_starthour = -1;
    int m_startminute = -1;
    int m_almprint = -1;
    int m_recint = -1;
    int m_channame2 = -1;
};
