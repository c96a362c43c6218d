// Alarm page "报警参数" (dialog 231) of the GE00 regulator (model index 25): six
// contacts.
#pragma once

#include "pages/lcd/lcdalmpage.h"

class CLcdPidAlmDlg : public CLcdAlmPage<6> {
public:
    enum { IDD = 231 };

    CLcdPidAlmDlg();
    ~CLcdPidAlmDlg() override;
};
