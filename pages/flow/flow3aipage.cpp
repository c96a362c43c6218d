/*
 * Describes how three input channels are exchanged through one shared register window.
 * DescribeExchange applies the same description to channels 0 to 2, and the channel index picks
 * the member element, the control id and the lists together. The signal and unit lists come from
 * the derived page through virtual calls, so that page decides which codes the entries stand for.
 */
#include "pages/flow/flow3aipage.h"

#include "pages/common/itemlabel.h"

namespace {
constexpr int kSelectReg = 40;
constexpr int kWindow = 19;  // 41..59
}  // namespace

// The ids are tabulated because they follow no common step: the decimal-point controls are 1272,
// 1274 and 1275. Entry ch belongs to element ch of the member arrays, so the order matters.
const int CFlow3AiPage::kSignalCtrl[kChannels] = {1253, 1257, 1261};
const int CFlow3AiPage::kUnitCtrl[kChannels] = {1254, 1258, 1262};
const int CFlow3AiPage::kFilterCtrl[kChannels] = {1255, 1259, 1263};
const int CFlow3AiPage::kPointCtrl[kChannels] = {1272, 1274, 1275};
const int CFlow3AiPage::kLowCtrl[kChannels] = {1256, 1260, 1264};
const int CFlow3AiPage::kRangeCtrl[kChannels] = {1019, 1020, 1021};
const int CFlow3AiPage::kBCtrl[kChannels] = {1204, 1206, 1208};
const int CFlow3AiPage::kKCtrl[kChannels] = {1205, 1207, 1209};
const int CFlow3AiPage::kBangLowCtrl[kChannels] = {1196, 1198, 1200};
const int CFlow3AiPage::kBangRangeCtrl[kChannels] = {1197, 1199, 1201};
const int CFlow3AiPage::kCutoffCtrl[kChannels] = {1189, 1190, 1191};

CFlow3AiPage::CFlow3AiPage(UINT idTemplate, bool barGraphShown)
    : CFlowPage(idTemplate, 1023), m_bBarGraphShown(barGraphShown) {
    m_bShowAfterFailedRead = true;  // the channels read before a failure are shown
}

void CFlow3AiPage::DescribeExchange(CPagePlan& plan) {
    plan.Loop(kChannels, [this](CPagePlan& item, int ch) {
        const int n = ch + 1;
        // Nineteen registers from 41 end at 59. Floats advance by two registers: the last one, at
        // 57, also fills 58 and leaves 59 to Zero.
        CRegBlock& w = item.SelectWindow(kSelectReg, kWindow, ch);
        w.List(41, m_signal[ch], "signal", ItemLabel("通道%d", n, "信号类型"), kSignalCtrl[ch], &ChannelSignals(ch));
        w.List(42, m_unit[ch], "unit", ItemLabel("通道%d", n, "单位"), kUnitCtrl[ch], &ChannelUnits(ch));
        w.Byte(43, m_filter[ch], "filter", ItemLabel("通道%d", n, "滤波系数"), kFilterCtrl[ch]);
        w.List(44, m_point[ch], "point", ItemLabel("通道%d", n, "量程小数点"), kPointCtrl[ch]);
        w.Float(45, m_low[ch], "low", ItemLabel("通道%d", n, "测量量程下限"), kLowCtrl[ch]);
        w.Float(47, m_range[ch], "range", ItemLabel("通道%d", n, "测量量程上限"), kRangeCtrl[ch]);
        w.Float(49, m_b[ch], "b", ItemLabel("通道%d", n, "迁移零点"), kBCtrl[ch]);
        w.Float(51, m_k[ch], "k", ItemLabel("通道%d", n, "迁移比例"), kKCtrl[ch]);
        // With the bar graph hidden only the control is dropped, by passing 0. The field itself
        // stays in the description, because registers 53..56 are still part of the window that is
        // written.
        w.Float(53, m_banglow[ch], "banglow", ItemLabel("通道%d", n, "棒图下限"),
                m_bBarGraphShown ? kBangLowCtrl[ch] : 0);
        w.Float(55, m_bangrange[ch], "bangrange", ItemLabel("通道%d", n, "棒图上限"),
                m_bBarGraphShown ? kBangRangeCtrl[ch] : 0);
        w.Float(57, m_cutoff[ch], "cutoff", ItemLabel("通道%d", n, "小信号切除"), kCutoffCtrl[ch]);
        w.Zero(59);
    });
}
