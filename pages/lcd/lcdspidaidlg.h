// Configuration page "通道参数" (dialog 394) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdsPidAiDlg : public CPropertyPage {
public:
    enum { IDD = 394 };

    CLcdsPidAiDlg();
    ~CLcdsPidAiDlg() override;
};
