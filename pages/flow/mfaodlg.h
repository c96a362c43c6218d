// Configuration page "输出参数" (dialog 285) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMfAoDlg : public CPropertyPage {
public:
    enum { IDD = 285 };

    CMfAoDlg();
    ~CMfAoDlg() override;
};
