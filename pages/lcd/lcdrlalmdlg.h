// Alarm page "报警参数" (dialog 259) of the LCD heat meter: six contacts; the
// sheet constructs it but shows it for no type.
#pragma once

#include "pages/lcd/lcdalmpage.h"

class CLcdRLAlmDlg : public CLcdAlmPage<6> {
public:
    enum { IDD = 259 };

    CLcdRLAlmDlg();
    ~CLcdRLAlmDlg() override;
};
