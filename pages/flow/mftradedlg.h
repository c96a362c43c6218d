// Configuration page "贸易参数" (dialog 293) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMfTradeDlg : public CPropertyPage {
public:
    enum { IDD = 293 };

    CMfTradeDlg();
    ~CMfTradeDlg() override;
};
