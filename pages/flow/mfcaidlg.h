// Input page "输入参数" (dialog 421) of the NW70 batch controller: 通道1 the flow
// input, 通道2 the temperature, 通道3 the pressure, in the three-channel input
// window; the bar-graph range has no controls.
#pragma once

#include "pages/flow/flowaipage.h"

class MfcAiDlg : public CFlowAiPage<3> {
public:
    enum { IDD = 421 };

    MfcAiDlg();
    ~MfcAiDlg() override;

    // Signals: channels 1 and 2 as on the simple flow meter; channel 3 "0-20mA", "0-10mA",
    // "4-20mA", "无" (codes 20, 21, 22, 27). Units: channel 1 the flow and pressure units and
    // "Hz" (codes 1..20), channel 2 "℃" (0), channel 3 the pressure units (codes 1..7): the
    // code is the index + 1 on channels 1 and 3.
    static const CListTable& SignalList(int ch);
    static const CListTable& UnitList(int ch);
    const CListTable* ChannelSignals(int ch) const override { return &SignalList(ch); }
    int UnitOffset(int ch) const override { return ch == 1 ? 0 : 1; }
    const CListTable& SignalEntries(int ch) const override { return SignalList(ch); }
    const CListTable& UnitEntries(int ch) const override { return UnitList(ch); }
};
