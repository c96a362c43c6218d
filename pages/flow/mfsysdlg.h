// System page "系统参数" (dialog 287) of the GK00 flow meter and the GK30
// natural-gas meter (model indices 28 and 30): four channel names.
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowsyspage.h"

class CMfSysDlg : public CFlowSysPage {
public:
    enum { IDD = 287 };

    CMfSysDlg();
    ~CMfSysDlg() override;

    static const CListTable& Screens();  // "空行", "路1" to "路4", .. "余量"
    const CListTable& ScreenLines() const override { return Screens(); }

    int m_channame4 = -1;
};
