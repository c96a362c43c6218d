// Setpoint-program page "设定参数" (dialog 313) of the GF00 regulator, one
// per control loop: header 91..97, segments behind select register 98. The instrument takes
// 32 segments; the page holds and shows 62, the edits of the others disabled.
#pragma once

#include "pages/lcd/lcdloopsvpage.h"

class CLcdMPidSvDlg : public CLcdLoopSvPage {
public:
    enum { IDD = 313 };
    static const Layout kLayout;

    CLcdMPidSvDlg();
    ~CLcdMPidSvDlg() override;

    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
};
