// Configuration page "输出通道" (dialog 207) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedXjAoDlg : public CPropertyPage {
public:
    enum { IDD = 207 };

    CLedXjAoDlg();
    ~CLedXjAoDlg() override;
};
