// Templates of the flow and heat meters' system pages "系统参数": a column
// of label and field pairs on the left, on the right the group
// "流量显示屏内容" (rows "屏1", "屏2", columns "第一行" to "第四行") and the
// switches below it, "读取" and "写入" at the bottom.
#pragma once

#include <functional>
#include <vector>

#include "platform/dlgtemplate.h"

class CListTable;

struct FlowSysLayout {
    UINT id = 0;
    std::vector<CString> bauds;
    std::vector<CString> printers;
    const char* printIntLabel = "打印间隔";
    std::function<std::vector<CString>(int)> channelNames;  // entries of channel n's list (1-based)
    int channels = 3;                                      // the fourth channel's list is 1325
    std::vector<CString> screens;
    int startHourCtrl = 0;  // 0: no start time
    int startMinuteCtrl = 0;
    struct Row {
        CString label;
        DlgControl field;
    };
    std::vector<Row> switches;  // under the screen group
};

DlgTemplate FlowSysTemplate(const FlowSysLayout& spec);
// The three- and four-channel flow meters' system dialogs.
DlgTemplate FlowMeterSysTemplate(UINT id, int channels, const CListTable& screens);
// The LCD flow and heat meters' system dialogs.
DlgTemplate LcdFlowSysTemplate(UINT id, bool heat, const CListTable& screens);
