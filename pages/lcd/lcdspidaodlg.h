// Configuration page "输出参数" (dialog 396) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdsPidAoDlg : public CPropertyPage {
public:
    enum { IDD = 396 };

    CLcdsPidAoDlg();
    ~CLcdsPidAoDlg() override;
};
