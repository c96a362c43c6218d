// Templates of the flow and heat meters' system pages "系统参数": a column
// of label and field pairs on the left, on the right the group
// "流量显示屏内容" (rows "屏1", "屏2", columns "第一行" to "第四行") and the
// switches below it, "读取" and "写入" at the bottom. Labels, control kinds
// and entries are the page's fields'.
#pragma once

#include <vector>

#include "platform/dlgtemplate.h"

class CPageFields;

struct FlowSysLayout {
    int channels = 3;           // the fourth channel's list is 1325
    int startHourCtrl = 0;      // 0: no start time
    int startMinuteCtrl = 0;
    std::vector<int> switches;  // the fields under the screen group
};

DlgTemplate FlowSysTemplate(const CPageFields& f, const FlowSysLayout& layout);
