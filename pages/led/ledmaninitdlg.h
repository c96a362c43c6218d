// Configuration page "初始化" (dialog 167) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedManInitDlg : public CPropertyPage {
public:
    enum { IDD = 167 };

    CLedManInitDlg();
    ~CLedManInitDlg() override;
};
