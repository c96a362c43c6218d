// Configuration page "初始化" (dialog 316) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CDlgJlyV16Init : public CPropertyPage {
public:
    enum { IDD = 316 };

    CDlgJlyV16Init();
    ~CDlgJlyV16Init() override;
};
