// Configuration page "系统参数" (dialog 272) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdRjySysDlg : public CPropertyPage {
public:
    enum { IDD = 272 };

    CLcdRjySysDlg();
    ~CLcdRjySysDlg() override;
};
