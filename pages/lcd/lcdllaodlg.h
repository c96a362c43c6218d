// Configuration page "输出参数" (dialog 250) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdLLAoDlg : public CPropertyPage {
public:
    enum { IDD = 250 };

    CLcdLLAoDlg();
    ~CLcdLLAoDlg() override;
};
