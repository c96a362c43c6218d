// Configuration page "报警参数" (dialog 267) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdRjyAlmDlg : public CPropertyPage {
public:
    enum { IDD = 267 };

    CLcdRjyAlmDlg();
    ~CLcdRjyAlmDlg() override;
};
