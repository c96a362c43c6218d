// Configuration page "初始化" (dialog 200) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedRjyInitDlg : public CPropertyPage {
public:
    enum { IDD = 200 };

    CLedRjyInitDlg();
    ~CLedRjyInitDlg() override;
};
