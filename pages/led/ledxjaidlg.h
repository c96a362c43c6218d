// Input page "1-8输入通道" (dialog 202) of the LJ00, LJ02 and GL02 patrol
// meters (model indices 13, 15, 16): channels 1 to 8 with their two alarms.
#pragma once

#include "pages/led/xjai8page.h"

class CLedXjAiDlg : public CXjAi8Page {
public:
    enum { IDD = 202 };

    CLedXjAiDlg();
    ~CLedXjAiDlg() override;

    // The dialog template, its lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
};
