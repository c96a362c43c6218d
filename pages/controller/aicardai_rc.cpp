#include "pages/controller/aicardai.h"

#include "resources/ledmenurows.h"

DlgTemplate CAiCardAi::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "板卡通道";
    // The labels carry ids so that the page can hide the rows a 4-channel board lacks.
    Rows(
        t, f, kChannels, [](int c) { return kFirstChannelLabel + c; },
        [](int row) { return row == 0 ? IDC_STATIC : kFirstRowLabel + row - 1; });
    LedReadWriteButtons(t, 1023);
    return t;
}
