// Alarm page "报警参数" (dialog 307) of the GC00 controller and the GF00
// regulator: six contacts.
#pragma once

#include "pages/lcd/lcdalmpage.h"

class CLcdMPidAlmDlg : public CLcdAlmPage<6> {
public:
    enum { IDD = 307 };

    CLcdMPidAlmDlg();
    ~CLcdMPidAlmDlg() override;
};
