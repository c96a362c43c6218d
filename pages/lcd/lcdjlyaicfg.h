// Configuration page "通道参数" (dialog 217) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdJlyAiCfg : public CPropertyPage {
public:
    enum { IDD = 217 };

    CLcdJlyAiCfg();
    ~CLcdJlyAiCfg() override;
};
