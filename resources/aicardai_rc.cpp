#include "pages/controller/aicardpage.h"
#include "resources/ledmenurows.h"
#include "resources/pagetemplates.h"

DlgTemplate AiCardAiTemplate() {
    DlgTemplate t;
    t.id = 298;
    t.caption = "板卡通道";
    // The labels carry ids so that the page can hide the rows a 4-channel board lacks.
    AiCardRows(t, 12, [](int c) { return 2018 + c; }, [](int row) { return row == 0 ? IDC_STATIC : 2029 + row; });
    LedReadWriteButtons(t, 1023);
    return t;
}
