// Configuration page "串口组态" (dialog 432) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyXB00NComDlg : public CPropertyPage {
public:
    enum { IDD = 432 };

    CJlyXB00NComDlg();
    ~CJlyXB00NComDlg() override;
};
