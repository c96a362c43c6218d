// Template of the patrol meters' input pages: one column per channel with
// its heading ("通道1" ...), one row per parameter with its label, "％"
// beside the small-signal cut-off row, on the 8-channel pages the two
// alarms of each channel in a group of their own, and "读取" and "写入"
// below.
#pragma once

#include <vector>

#include "platform/dlglayout.h"

struct XjInputGridLayout {
    UINT id = 0;
    CString caption;
    int columns = 8;
    int firstChannel = 1;  // number in the first column's heading
    bool alarms = true;    // the six alarm rows
    std::vector<CString> signals;  // entries of every signal-type list
};

DlgTemplate XjInputGridTemplate(const XjInputGridLayout& layout);
