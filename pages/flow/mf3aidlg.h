// Input page "输入参数" (dialog 325) of the NW00 three-channel flow meter: channel
// 1 the flow signal, channels 2 and 3 the compensation inputs, the bar-graph
// range shown. Register 59 is not used.
#pragma once

#include "pages/flow/flowaipage.h"

class CMF3AiDlg : public CFlowAiPage<3> {
public:
    enum { IDD = 325 };

    CMF3AiDlg();
    ~CMF3AiDlg() override;

    // The lists of channel ch (0-based), entry index = code. Channel 1's lists are the tail of
    // the full ones: signal type code = index + 18, unit code = index + 1, the member the code
    // less that offset (a code below it reads as a negative index).
    static const CListTable& SignalList(int ch);
    static const CListTable& UnitList(int ch);
    static int SignalCodeOffset(int ch) { return ch == 0 ? 18 : 0; }
    static int UnitCodeOffset(int ch) { return ch == 0 ? 1 : 0; }
    int SignalOffset(int ch) const override { return SignalCodeOffset(ch); }
    int UnitOffset(int ch) const override { return UnitCodeOffset(ch); }
    const CListTable& SignalEntries(int ch) const override { return SignalList(ch); }
    const CListTable& UnitEntries(int ch) const override { return UnitList(ch); }
};
