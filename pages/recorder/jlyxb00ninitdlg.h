// Configuration page "初始化" (dialog 431) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyXB00NInitDlg : public CPropertyPage {
public:
    enum { IDD = 431 };

    CJlyXB00NInitDlg();
    ~CJlyXB00NInitDlg() override;
};
