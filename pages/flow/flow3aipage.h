// Base of the three-channel flow input pages ("输入参数"): channel 1 the flow
// signal, channels 2 and 3 the compensation inputs. Each channel lies behind
// select register 40 in registers 41..59; register 59 carries nothing on
// these pages (read and ignored, written as 0). The pages differ in their
// lists and the codes the entries stand for, and in whether the bar-graph
// range has controls (without them it goes back as last read).
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class CFlow3AiPage : public CFlowPage {
public:
    static constexpr int kChannels = 3;

    void DescribeExchange(CPagePlan& plan) override;

    // The lists of channel ch (0-based).
    virtual const CListTable& ChannelSignals(int ch) const = 0;
    virtual const CListTable& ChannelUnits(int ch) const = 0;
    static const CListTable& PointList() { return kFlowDecimalPointList; }

    // Controls of channel ch, in the order of the members below (the bar-graph range only on
    // the pages that show it).
    static const int kSignalCtrl[kChannels];
    static const int kUnitCtrl[kChannels];
    static const int kFilterCtrl[kChannels];
    static const int kPointCtrl[kChannels];
    static const int kLowCtrl[kChannels];
    static const int kRangeCtrl[kChannels];
    static const int kBCtrl[kChannels];
    static const int kKCtrl[kChannels];
    static const int kBangLowCtrl[kChannels];
    static const int kBangRangeCtrl[kChannels];
    static const int kCutoffCtrl[kChannels];

    // One element per channel. Lists hold the entry index (-1 nothing chosen); a mapped list
    // keeps a code it does not hold as CRegField::KeptCode(code).
    int m_signal[kChannels] = {-1, -1, -1};
    int m_unit[kChannels] = {-1, -1, -1};
    int m_filter[kChannels] = {0, 0, 0};
    int m_point[kChannels] = {-1, -1, -1};
    float m_low[kChannels] = {0.0f, 0.0f, 0.0f};
    float m_range[kChannels] = {0.0f, 0.0f, 0.0f};
    float m_b[kChannels] = {0.0f, 0.0f, 0.0f};
    float m_k[kChannels] = {0.0f, 0.0f, 0.0f};
    float m_banglow[kChannels] = {0.0f, 0.0f, 0.0f};
    float m_bangrange[kChannels] = {0.0f, 0.0f, 0.0f};
    float m_cutoff[kChannels] = {0.0f, 0.0f, 0.0f};

protected:
    CFlow3AiPage(UINT idTemplate, bool barGraphShown);

private:
    bool m_bBarGraphShown;
};
