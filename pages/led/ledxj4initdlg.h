// Configuration page "初始化" (dialog 337) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedXJ4InitDlg : public CPropertyPage {
public:
    enum { IDD = 337 };

    CLedXJ4InitDlg();
    ~CLedXJ4InitDlg() override;
};
