// Configuration page "报警通道" (dialog 209) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedXjAlmDlg : public CPropertyPage {
public:
    enum { IDD = 209 };

    CLedXjAlmDlg();
    ~CLedXjAlmDlg() override;
};
