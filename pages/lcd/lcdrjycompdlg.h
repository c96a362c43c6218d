// Configuration page "补偿参数" (dialog 271) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdRjyCompDlg : public CPropertyPage {
public:
    enum { IDD = 271 };

    CLcdRjyCompDlg();
    ~CLcdRjyCompDlg() override;
};
