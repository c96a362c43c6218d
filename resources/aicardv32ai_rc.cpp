/*
 * Builds dialog template 387, whose channel labels all share IDC_STATIC and so can't be addressed
 * singly.
 */
#include "pages/controller/aicardpage.h"
#include "resources/ledmenurows.h"
#include "resources/pagetemplates.h"

DlgTemplate AiCardV32AiTemplate() {
    DlgTemplate t;
    t.id = 387;
    t.caption = "板卡通道";
    AiCardRows(t, 14, [](int) { return IDC_STATIC; }, [](int) { return IDC_STATIC; });
    LedReadWriteButtons(t, 1023);
    return t;
}
