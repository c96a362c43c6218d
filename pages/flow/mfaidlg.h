// Input page "输入参数" (dialog 283) of the GK00 flow meter and the GK30
// natural-gas meter (model indices 28 and 30): four channels with the full
// signal and unit lists (index = code), square-root signals on channels 2
// to 4, and each channel's totalising switch in register 59.
#pragma once

#include "pages/flow/flowaipage.h"

class CMfAiDlg : public CFlowAiPage<4> {
public:
    enum { IDD = 283 };
    static constexpr int kSumFuncCtrl[4] = {1269, 1270, 1271, 1273};

    CMfAiDlg();
    ~CMfAiDlg() override;

    void DescribeExchange(CPagePlan& plan) override;

    static const CListTable& SignalList(int ch);
    static const CListTable& UnitList();
    const CListTable& SignalEntries(int ch) const override { return SignalList(ch); }
    const CListTable& UnitEntries(int) const override { return UnitList(); }

    // The input grid and each channel's "累积功能" below it.
    static DlgTemplate Template(const CPageFields& f);

    int m_sumfunc[kChannels] = {-1, -1, -1, -1};  // "无", "有"
};
