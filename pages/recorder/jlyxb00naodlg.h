// Configuration page "模拟输出" (dialog 429) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyXB00NAoDlg : public CPropertyPage {
public:
    enum { IDD = 429 };

    CJlyXB00NAoDlg();
    ~CJlyXB00NAoDlg() override;
};
