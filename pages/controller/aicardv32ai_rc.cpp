/*
 * Builds the 14-channel template; its labels all take IDC_STATIC, as this page never addresses
 * them singly.
 */
#include "pages/controller/aicardv32ai.h"

#include "resources/ledmenurows.h"

DlgTemplate CAiCardV32Ai::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "板卡通道";
    Rows(t, f, kChannels, [](int) { return IDC_STATIC; }, [](int) { return IDC_STATIC; });
    LedReadWriteButtons(t, 1023);
    return t;
}
