// Alarm page "报警参数" (dialog 343) of the LJ40 patrol meter (model index
// 14): 8 alarm outputs, each watching one of the 4 channels or the computed
// value of the system page's computation unit.
#pragma once

#include "pages/led/xjalmpage.h"

class CLedXJ4AlmDlg : public CXjAlmPage<8> {
public:
    enum { IDD = 343 };

    CLedXJ4AlmDlg();
    ~CLedXJ4AlmDlg() override;

    // The dialog template, its lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
};
