// Alarm page "报警参数" (dialog 252) of the GK00 flow meter and the GK30
// natural-gas meter (model indices 28 and 30): six contacts; the type codes
// 3 and 4 are reserved ("保留").
#pragma once

#include "pages/flow/flowalmpage.h"
#include "pages/flow/flowlists.h"

class CLcdLLAlmDlg : public CFlowAlmPage<6> {
public:
    enum { IDD = 252 };

    CLcdLLAlmDlg();
    ~CLcdLLAlmDlg() override;

    static const CListTable& TypeList();
    const CListTable& InputEntries() const override { return kFlowInput4List; }
    const CListTable& TypeEntries() const override { return TypeList(); }
};
