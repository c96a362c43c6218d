// Configuration page "校对参数" (dialog 235) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdPidKbDlg : public CPropertyPage {
public:
    enum { IDD = 235 };

    CLcdPidKbDlg();
    ~CLcdPidKbDlg() override;
};
