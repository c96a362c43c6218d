// Alarm page "报警通道" (dialog 209) of the LJ00, LJ02 and GL02 patrol
// meters (model indices 13, 15, 16): 16 alarm outputs, each watching one of
// the 16 channels.
#pragma once

#include "pages/led/xjalmpage.h"

class CLedXjAlmDlg : public CXjAlmPage<16> {
public:
    enum { IDD = 209 };

    CLedXjAlmDlg();
    ~CLedXjAlmDlg() override;

    // The dialog template, its lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
};
