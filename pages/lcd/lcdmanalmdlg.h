// Alarm page "报警参数" (dialog 242) of the GH00 manual station (model index
// 27): six contacts.
#pragma once

#include "pages/lcd/lcdalmpage.h"

class CLcdManAlmDlg : public CLcdAlmPage<6> {
public:
    enum { IDD = 242 };

    CLcdManAlmDlg();
    ~CLcdManAlmDlg() override;
};
