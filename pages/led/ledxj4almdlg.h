// Configuration page "报警参数" (dialog 343) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedXJ4AlmDlg : public CPropertyPage {
public:
    enum { IDD = 343 };

    CLedXJ4AlmDlg();
    ~CLedXJ4AlmDlg() override;
};
