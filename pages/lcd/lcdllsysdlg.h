// System page "系统参数" (dialog 257) of the LCD flow meter: registers
// 74..95, no start time, the screen lines as hexadecimal digits (eleven
// line items), the fourth channel's name in list 1325. No sheet adds it.
#pragma once

#include "pages/lcd/lcdflowsyspage.h"

class CLcdLLSysDlg : public CLcdFlowSysPage {
public:
    enum { IDD = 257 };
    static const Layout kLayout;

    CLcdLLSysDlg();
    ~CLcdLLSysDlg() override;

    static const CListTable& Screens();  // "路1" to "路4", .. "累4"
    const CListTable& ScreenLines() const override { return Screens(); }
};
