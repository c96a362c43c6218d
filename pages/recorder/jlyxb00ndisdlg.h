// Configuration page "显示组态" (dialog 427) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyXB00NDisDlg : public CPropertyPage {
public:
    enum { IDD = 427 };

    CJlyXB00NDisDlg();
    ~CJlyXB00NDisDlg() override;
};
