// Input page "9-16输入通道" (dialog 205) of the LJ00, LJ02 and GL02 patrol
// meters (model indices 13, 15, 16): channels 9 to 16 (selected as 8 to 15)
// with their two alarms. These channels lie on the acquisition board: an
// instrument that refuses a channel's settings with exception 4 is told so.
#pragma once

#include "pages/led/xjai8page.h"

class CLedXjAi2Dlg : public CXjAi8Page {
public:
    enum { IDD = 205 };

    CLedXjAi2Dlg();
    ~CLedXjAi2Dlg() override;

    // The dialog template, its lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

protected:
    void DescribeWindowFailure(CRegBlock& window) override;
};
