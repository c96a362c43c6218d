#include "pages/controller/aicardai.h"

#include "resources/ledmenurows.h"

DlgTemplate CAiCardAi::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "板卡通道";
    // The labels carry ids so that the page can hide the rows a 4-channel board lacks.
    Rows(t, f, kChannels, [](int c) { return 2018 + c; }, [](int row) { return row == 0 ? IDC_STATIC : 2029 + row; });
    LedReadWriteButtons(t, 1023);
    return t;
}
