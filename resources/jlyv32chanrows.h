// The channel grid of the large recorder's input and digital-input pages:
// one column per channel, the record's rows, the alarm rows in a group box
// "报警参数", "读取" and "写入".
#pragma once

#include <vector>

#include "pages/recorder/jlyv32chanpage.h"
#include "platform/dlgtemplate.h"

struct V32ChanGrid {
    UINT id;
    const char* caption;
    int chans;
    CV32ChanIds (*ids)(int c);
    int titleId;  // first column head's id (IDC_STATIC for fixed heads)
    std::vector<CString> signals;
    std::vector<CString> contacts;
    bool copyPaste;  // "拷贝" and "粘帖" beside the exchange buttons
};

DlgTemplate V32ChanTemplate(const V32ChanGrid& grid);
