// Configuration page "初始化" (dialog 161) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedx2InitDlg : public CPropertyPage {
public:
    enum { IDD = 161 };

    CLedx2InitDlg();
    ~CLedx2InitDlg() override;
};
