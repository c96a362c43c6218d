// Alarm page "报警参数" (dialog 267) of the GK20 volume meter:
// six contacts.
#pragma once

#include "pages/lcd/lcdalmpage.h"

class CLcdRjyAlmDlg : public CLcdAlmPage<6> {
public:
    enum { IDD = 267 };

    CLcdRjyAlmDlg();
    ~CLcdRjyAlmDlg() override;
};
