// Configuration page "系统组态" (dialog 388) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyVH00SysCfg : public CPropertyPage {
public:
    enum { IDD = 388 };

    CJlyVH00SysCfg();
    ~CJlyVH00SysCfg() override;
};
