// Configuration page "通道参数" (dialog 363) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdJly3AiDlg : public CPropertyPage {
public:
    enum { IDD = 363 };

    CLcdJly3AiDlg();
    ~CLcdJly3AiDlg() override;
};
