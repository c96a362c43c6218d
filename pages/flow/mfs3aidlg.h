// Input page "输入参数" (dialog 391) of the NW60 simple flow meter: the
// three-channel input window with narrower signal lists whose entries carry
// codes; the bar-graph range has no controls.
#pragma once

#include "pages/flow/flowaipage.h"
#include "pages/flow/mf3aidlg.h"

class CMfs3AiDlg : public CFlowAiPage<3> {
public:
    enum { IDD = 391 };

    CMfs3AiDlg();
    ~CMfs3AiDlg() override;

    // Channel 1: "0-20mA", "0-10mA", "4-20mA", "PI" (codes 20, 21, 22, 26); channels 2 and 3
    // add "Pt100" (14) in front and "无" (27) behind. The units are the three-channel meter's,
    // channel 1's code the index + 1.
    static const CListTable& SignalList(int ch);
    static const CListTable& UnitList(int ch);
    const CListTable* ChannelSignals(int ch) const override { return &SignalList(ch); }
    int UnitOffset(int ch) const override { return CMF3AiDlg::UnitCodeOffset(ch); }
    const CListTable& SignalEntries(int ch) const override { return SignalList(ch); }
    const CListTable& UnitEntries(int ch) const override { return UnitList(ch); }
};
