// Configuration page "控制输出" (dialog 381) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CEtherPIDManDlg : public CPropertyPage {
public:
    enum { IDD = 381 };

    CEtherPIDManDlg();
    ~CEtherPIDManDlg() override;
};
