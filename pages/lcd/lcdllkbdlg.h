// Configuration page "校对参数" (dialog 254) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdLLKbDlg : public CPropertyPage {
public:
    enum { IDD = 254 };

    CLcdLLKbDlg();
    ~CLcdLLKbDlg() override;
};
