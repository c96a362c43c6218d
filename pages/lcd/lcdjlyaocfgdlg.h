// Configuration page "输出参数" (dialog 221) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdJlyAoCfgDlg : public CPropertyPage {
public:
    enum { IDD = 221 };

    CLcdJlyAoCfgDlg();
    ~CLcdJlyAoCfgDlg() override;
};
