// Templates of the LCD flow, heat and gas compensation pages: on the left
// the group "流量补偿模型", the pressure and cut-off and the page's fluid
// data; the coefficients K0..K8 in the middle; the group "自动演算" on the
// right; "读取" and "写入" at the bottom.
#pragma once

#include <vector>

#include "platform/dlgtemplate.h"

struct LcdCompRow {
    CString label;
    DlgControl field;
};

DlgTemplate LcdFlowCompTemplate(UINT id, std::vector<CString> signals, std::vector<CString> fluids,
                                const std::vector<LcdCompRow>& fluidData);
