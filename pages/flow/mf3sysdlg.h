// System page "系统参数" (dialog 331) of the NW00 three-channel flow meter: three
// channel names, register 93 reserved.
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowsyspage.h"

class CMF3SysDlg : public CFlowSysPage {
public:
    enum { IDD = 331 };

    CMF3SysDlg();
    ~CMF3SysDlg() override;

    static const CListTable& Screens();  // "空行", "路1" to "路3", .. "余量"
    const CListTable& ScreenLines() const override { return Screens(); }
};
