// Setpoint-program page "设定参数" (dialog 383) of the GC00 controller, one
// per control loop: header 91..101 with set-value gain and zero, 62 segments behind select
// register 102.
#pragma once

#include "pages/lcd/lcdloopsvpage.h"

class CLcdMPPidSvDlg : public CLcdLoopSvPage {
public:
    enum { IDD = 383 };
    static const Layout kLayout;

    CLcdMPPidSvDlg();
    ~CLcdMPPidSvDlg() override;

    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    float m_svk;
    float m_svb;

protected:
    void DescribeGainZero(CRegBlock& b, int reg) override;
};
