// Configuration page "输出参数" (dialog 244) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdManAoDlg : public CPropertyPage {
public:
    enum { IDD = 244 };

    CLcdManAoDlg();
    ~CLcdManAoDlg() override;
};
