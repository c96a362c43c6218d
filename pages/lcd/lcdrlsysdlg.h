// System page "系统参数" (dialog 261) of the LCD heat meter: registers
// 74..97 with the start time in 82 and 83, the screen lines as decimal
// digits (seven line items); the fourth channel's name has no control and
// goes back as the last read left it. No sheet adds it.
#pragma once

#include "pages/lcd/lcdflowsyspage.h"

class CLcdRLSysDlg : public CLcdFlowSysPage {
public:
    enum { IDD = 261 };
    static const Layout kLayout;

    CLcdRLSysDlg();
    ~CLcdRLSysDlg() override;

    static const CListTable& Screens();  // "路1" to "路3", .. "热累"
    const CListTable& ScreenLines() const override { return Screens(); }
};
