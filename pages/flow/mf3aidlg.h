// Input page "输入参数" (dialog 325) of the NW00 three-channel flow meter
// (model index 20): channel 1 the flow signal, channels 2 and 3 the
// compensation inputs. Each channel lies behind select register 40 in
// registers 41..59.
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class CMF3AiDlg : public CFlowPage {
public:
    enum { IDD = 325 };
    static constexpr int kChannels = 3;

    CMF3AiDlg();
    ~CMF3AiDlg() override;

    void DescribeExchange(CPagePlan& plan) override;

    // The lists of channel ch (0-based). Channel 1's lists are the tail of the full ones: their
    // entries carry codes (signal type code = index + 18, unit code = index + 1).
    static const CListTable& SignalList(int ch);
    static const CListTable& UnitList(int ch);
    static const CListTable& PointList() { return kFlowDecimalPointList; }

    // Controls of channel ch, in the order of the members below.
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

    // One element per channel; the configuration file carries them in "[AI Config]", one block
    // per channel, under the member's name. Lists hold the entry index (-1 nothing chosen);
    // channel 1 keeps a code its list does not hold as CRegField::KeptCode(code).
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
};
