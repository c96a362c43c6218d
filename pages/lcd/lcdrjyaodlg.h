// Configuration page "输出参数" (dialog 269) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdRjyAoDlg : public CPropertyPage {
public:
    enum { IDD = 269 };

    CLcdRjyAoDlg();
    ~CLcdRjyAoDlg() override;
};
