// Input page "输入参数" (dialog 339) of the LJ40 patrol meter (model index
// 14): channels 1 to 4, the lists of its template.
#pragma once

#include "pages/led/xjaipage.h"

class CLedXJ4AiDlg : public CXjAiPage<4> {
public:
    enum { IDD = 339 };

    CLedXJ4AiDlg();
    ~CLedXJ4AiDlg() override;

    // The dialog template, its lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
};
