// Configuration page "初始化" (dialog 227) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdJlyInitDlg : public CPropertyPage {
public:
    enum { IDD = 227 };

    CLcdJlyInitDlg();
    ~CLcdJlyInitDlg() override;
};
