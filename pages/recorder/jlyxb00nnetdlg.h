// Configuration page "网络组态" (dialog 428) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyXB00NNetDlg : public CPropertyPage {
public:
    enum { IDD = 428 };

    CJlyXB00NNetDlg();
    ~CJlyXB00NNetDlg() override;
};
