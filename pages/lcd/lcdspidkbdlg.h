// Configuration page "校对参数" (dialog 397) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdsPidKbDlg : public CPropertyPage {
public:
    enum { IDD = 397 };

    CLcdsPidKbDlg();
    ~CLcdsPidKbDlg() override;
};
