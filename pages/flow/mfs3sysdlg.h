// Page "系统参数" (dialog 393) of the NW60 simple flow meter (model index
// 21): the flow meters' system block with register 93 reserved; the
// cold-junction trims, printing, start time and record interval have no
// controls and go back as last read.
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowsyspage.h"

class CMFs3SysDlg : public CFlowSysPage {
public:
    enum { IDD = 393 };

    CMFs3SysDlg();
    ~CMFs3SysDlg() override;

    static const CListTable& BaudList();
    static const CListTable& OffOnList();               // "关", "开"
    static const CListTable& ScreenLineList();         // 9 entries, "空行" .. "热累"
    const CListTable& ScreenLines() const override { return ScreenLineList(); }

    // The fields left of the screen group, the read and write buttons below.
    static DlgTemplate Template(const CPageFields& f);
};
