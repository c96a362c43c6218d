// Configuration page "校对参数" (dialog 223) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdJlyKbCfgDlg : public CPropertyPage {
public:
    enum { IDD = 223 };

    CLcdJlyKbCfgDlg();
    ~CLcdJlyKbCfgDlg() override;
};
