// Configuration page "补偿参数" (dialog 263) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdRLCompDlg : public CPropertyPage {
public:
    enum { IDD = 263 };

    CLcdRLCompDlg();
    ~CLcdRLCompDlg() override;
};
