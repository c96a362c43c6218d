// A configuration page of the rail-mount family (BQ10 acquisition unit,
// BQ30 regulator, BQ60 flow computer). Before every read and write the page
// compares the whole 16-bit model id in register 39 with the selected type.
// Pages with several channels (alarms, outputs, trims) reach each one by
// writing its index into a select register, then reading or writing the
// block behind it: two requests per item in both directions. The first
// failed request ends the exchange; a read still shows what it decoded up
// to there. Pages set m_bShowAfterFailedRead = false where a failed read
// must leave the page as it was, and m_nModelMode = 1 where they check the
// id's low byte only.
#pragma once

#include <functional>

#include "pages/common/regpage.h"
#include "pages/common/itemlabel.h"

class CBqCfgPage : public CRegPage {
public:
    // Register holding the instrument's model id for the pages of the family.
    static constexpr BYTE kModelIdRegister = 39;

protected:
    // lockButtons: "读取" (1087) and writeButton are disabled while an exchange runs.
    CBqCfgPage(UINT idTemplate, bool lockButtons, int writeButton = 1022);

    // For each item i from 0 to items-1: i into register sel, then the block sel+1 .. sel+count,
    // whose fields fill(block, i) adds.
    static void SelectLoop(CPagePlan& plan, int sel, int count, int items,
                           const std::function<void(CRegBlock& block, int item)>& fill);
    // The same with the block elsewhere: first .. first+count-1.
    static void SelectLoopAt(CPagePlan& plan, int sel, int first, int count, int items,
                             const std::function<void(CRegBlock& block, int item)>& fill);

    // Shift ratio and zero of `count` channels, with the edits ids[0][i] (ratio) and ids[1][i].
    struct TrimSet {
        float* ratio;
        float* zero;
        const int (*ids)[16];
        int count;
    };
    // Trims behind select register 80: the inputs first, then the outputs; each a zero (81-82)
    // and a ratio (83-84).
    static void TrimLoop(CPagePlan& plan, const TrimSet& inputs, const TrimSet& outputs);
};
