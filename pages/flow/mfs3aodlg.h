// Configuration page "输出参数" (dialog 392) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMFs3AoDlg : public CPropertyPage {
public:
    enum { IDD = 392 };

    CMFs3AoDlg();
    ~CMFs3AoDlg() override;
};
