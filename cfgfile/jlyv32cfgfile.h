// Configuration page "组态文件" (dialog 374) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyV32CfgFile : public CPropertyPage {
public:
    enum { IDD = 374 };

    CJlyV32CfgFile();
    ~CJlyV32CfgFile() override;
};
