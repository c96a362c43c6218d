// Input page "输入参数" (dialog 325) of the NW00 three-channel flow meter
// (model index 20): channel 1 the flow signal, channels 2 and 3 the
// compensation inputs, the bar-graph range shown. Register 59 is not used.
#pragma once

#include "pages/flow/flowaipage.h"

class CMF3AiDlg : public CFlowAiPage<3> {
public:
    enum { IDD = 325 };

    CMF3AiDlg();
    ~CMF3AiDlg() override;

    // The lists of channel ch (0-based). Channel 1's lists are the tail of the full ones: their
    // entries carry codes (signal type code = index + 18, unit code = index + 1); channel 1
    // keeps a code its list does not hold as CRegField::KeptCode(code).
    static const CListTable& SignalList(int ch);
    static const CListTable& UnitList(int ch);
    const CListTable* ChannelSignals(int ch) const override { return &SignalList(ch); }
    const CListTable* ChannelUnits(int ch) const override { return &UnitList(ch); }
};
