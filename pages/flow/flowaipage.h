// Base of the flow meters' input pages "输入参数": each channel behind
// select register 40 in the window 41..59; registers 41..58 hold the same
// fields on every meter, register 59 is the page's own (unless a page
// describes it, read and ignored, written as 0). The pages differ in their
// lists per channel (entries may carry codes, or a list may be the tail of a
// full one, its codes the index plus an offset) and in whether the bar-graph
// range has controls (without them it goes back as last read). "写入" is 1023.
#pragma once

#include <vector>

#include "pages/common/itemlabel.h"
#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"
#include "resources/lcdchannelgrid.h"

class CPageFields;

// The template of an input page of n channels (flowaipage_rc.cpp): rows "信号类型" to
// "小信号切除" (the bar-graph rows where the page shows them), more rows behind, "写入" on 1023.
DlgTemplate FlowInputTemplate(const CPageFields& f, int channels, std::vector<LcdGridRow> more = {});

template <int N>
class CFlowAiPage : public CFlowPage {
public:
    static constexpr int kChannels = N;
    static constexpr int kSelectReg = 40;
    static constexpr int kWindow = 19;  // 41..59

    // Controls of channel ch (0-based), for up to four channels.
    static constexpr int kSignalCtrl[4] = {1253, 1257, 1261, 1265};
    static constexpr int kUnitCtrl[4] = {1254, 1258, 1262, 1266};
    static constexpr int kFilterCtrl[4] = {1255, 1259, 1263, 1267};
    static constexpr int kPointCtrl[4] = {1272, 1274, 1275, 1276};
    static constexpr int kLowCtrl[4] = {1256, 1260, 1264, 1268};
    static constexpr int kRangeCtrl[4] = {1019, 1020, 1021, 1022};
    static constexpr int kBCtrl[4] = {1204, 1206, 1208, 1210};
    static constexpr int kKCtrl[4] = {1205, 1207, 1209, 1211};
    static constexpr int kBangLowCtrl[4] = {1196, 1198, 1200, 1202};
    static constexpr int kBangRangeCtrl[4] = {1197, 1199, 1201, 1203};
    static constexpr int kCutoffCtrl[4] = {1189, 1190, 1191, 1192};

    static const CListTable& PointList() { return kFlowDecimalPointList; }

    // The page's template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f) { return FlowInputTemplate(f, N); }

    // Every channel with the page's lists and register 59 unused.
    void DescribeExchange(CPagePlan& plan) override {
        plan.Loop(N, [this](CPagePlan& item, int ch) {
            Channel(item, ch, ChannelSignals(ch), ChannelUnits(ch)).Zero(59);  // read and ignored, written as 0
        });
    }

    // The lists of channel ch (0-based) the default description uses; none: entry index = code.
    virtual const CListTable* ChannelSignals(int) const { return nullptr; }
    virtual const CListTable* ChannelUnits(int) const { return nullptr; }
    // The code of entry 0 of a channel's list without codes (code = index + offset).
    virtual int SignalOffset(int) const { return 0; }
    virtual int UnitOffset(int) const { return 0; }
    // The entries channel ch's lists show.
    virtual const CListTable& SignalEntries(int ch) const = 0;
    virtual const CListTable& UnitEntries(int ch) const = 0;

    // One element per channel; the configuration file carries them in "[AI Config]", one block
    // per channel, under the member's name. Lists hold the entry index (-1 nothing chosen), an
    // offset list its code less the offset; a code read that the member cannot give back is
    // kept beside it (see CRegField::AsList).
    int m_signal[N];
    int m_unit[N];
    int m_filter[N];
    int m_point[N];
    float m_low[N];
    float m_range[N];
    float m_b[N];
    float m_k[N];
    float m_banglow[N];
    float m_bangrange[N];
    float m_cutoff[N];

protected:
    explicit CFlowAiPage(UINT idTemplate, bool barGraphShown = true)
        : CFlowPage(idTemplate, 1023), m_bBarGraphShown(barGraphShown) {
        for (int ch = 0; ch < N; ++ch) {
            m_signal[ch] = m_unit[ch] = m_point[ch] = -1;
            m_filter[ch] = 0;
            m_low[ch] = m_range[ch] = m_b[ch] = m_k[ch] = m_banglow[ch] = m_bangrange[ch] = m_cutoff[ch] = 0.0f;
        }
        m_bShowAfterFailedRead = true;  // the channels read before a failure are shown
    }

    // Channel ch's select request and window, registers 41..58 described; the page adds 59.
    CRegBlock& Channel(CPagePlan& item, int ch, const CListTable* signal, const CListTable* unit) {
        CRegBlock& w = item.SelectWindow(kSelectReg, kWindow, ch);
        const int n = ch + 1;
        w.List(41, m_signal[ch], "signal", ItemLabel("通道%d", n, "信号类型"), kSignalCtrl[ch], signal)
            .Entries(SignalEntries(ch))
            .Offset(-SignalOffset(ch));
        w.List(42, m_unit[ch], "unit", ItemLabel("通道%d", n, "单位"), kUnitCtrl[ch], unit)
            .Entries(UnitEntries(ch))
            .Offset(-UnitOffset(ch));
        w.Byte(43, m_filter[ch], "filter", ItemLabel("通道%d", n, "滤波系数"), kFilterCtrl[ch]);
        w.List(44, m_point[ch], "point", ItemLabel("通道%d", n, "量程小数点"), kPointCtrl[ch]).Entries(PointList());
        w.Float(45, m_low[ch], "low", ItemLabel("通道%d", n, "测量量程下限"), kLowCtrl[ch]);
        w.Float(47, m_range[ch], "range", ItemLabel("通道%d", n, "测量量程上限"), kRangeCtrl[ch]);
        w.Float(49, m_b[ch], "b", ItemLabel("通道%d", n, "迁移零点"), kBCtrl[ch]);
        w.Float(51, m_k[ch], "k", ItemLabel("通道%d", n, "迁移比例"), kKCtrl[ch]);
        w.Float(53, m_banglow[ch], "banglow", ItemLabel("通道%d", n, "棒图下限"),
                m_bBarGraphShown ? kBangLowCtrl[ch] : 0);
        w.Float(55, m_bangrange[ch], "bangrange", ItemLabel("通道%d", n, "棒图上限"),
                m_bBarGraphShown ? kBangRangeCtrl[ch] : 0);
        w.Float(57, m_cutoff[ch], "cutoff", ItemLabel("通道%d", n, "小信号切除"), kCutoffCtrl[ch]);
        return w;
    }

private:
    bool m_bBarGraphShown;
};
