// Configuration page "手操参数" (dialog 246) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdManManDlg : public CPropertyPage {
public:
    enum { IDD = 246 };

    CLcdManManDlg();
    ~CLcdManManDlg() override;
};
