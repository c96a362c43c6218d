#include "pages/flow/mf3aidlg.h"

#include "pages/common/itemlabel.h"
#include "resources/pagetemplates.h"

namespace {
constexpr int kSelectReg = 40;
constexpr int kWindow = 19;  // 41..59
}  // namespace

const int CMF3AiDlg::kSignalCtrl[kChannels] = {1253, 1257, 1261};
const int CMF3AiDlg::kUnitCtrl[kChannels] = {1254, 1258, 1262};
const int CMF3AiDlg::kFilterCtrl[kChannels] = {1255, 1259, 1263};
const int CMF3AiDlg::kPointCtrl[kChannels] = {1272, 1274, 1275};
const int CMF3AiDlg::kLowCtrl[kChannels] = {1256, 1260, 1264};
const int CMF3AiDlg::kRangeCtrl[kChannels] = {1019, 1020, 1021};
const int CMF3AiDlg::kBCtrl[kChannels] = {1204, 1206, 1208};
const int CMF3AiDlg::kKCtrl[kChannels] = {1205, 1207, 1209};
const int CMF3AiDlg::kBangLowCtrl[kChannels] = {1196, 1198, 1200};
const int CMF3AiDlg::kBangRangeCtrl[kChannels] = {1197, 1199, 1201};
const int CMF3AiDlg::kCutoffCtrl[kChannels] = {1189, 1190, 1191};

const CListTable& CMF3AiDlg::SignalList(int ch) {
    static const CListTable flow({"0-20mV", "0-100mV", "0-20mA", "0-10mA", "4-20mA", "0～5V", "1～5V", "0～10V"},
                                 {18, 19, 20, 21, 22, 23, 24, 25});
    static const CListTable compensation({"B",      "S",      "K",       "E",       "T",      "J",     "R",
                                          "N",      "F2",     "Wre3-25", "Wre5-26", "Cu50",   "Cu53",  "Cu100",
                                          "Pt100",  "BA1",    "BA2",     "0-400Ω",  "0-20mV", "0-100mV",
                                          "0-20mA", "0-10mA", "4-20mA",  "0～5V",   "1～5V",  "0～10V", "无"});
    return ch == 0 ? flow : compensation;
}

const CListTable& CMF3AiDlg::UnitList(int ch) {
    static const CListTable flow({"Kgf",  "Pa",   "kPa",  "MPa",  "mmHg",  "mmH20",  "bar",   "Kg/h",
                                  "Kg/m", "Kg/s", "t/h",  "t/m",  "t/s",   "L/h",    "L/m",   "L/s",
                                  "m3/h", "m3/m", "m3/s", "Nm3/h", "Nm3/m", "Nm3/s", "Hz"},
                                 {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                  13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
    static const CListTable temperature({"℃"});
    static const CListTable pressure({"℃", "Kgf", "Pa", "kPa", "MPa", "mmHg", "mmH20", "bar"});
    return ch == 0 ? flow : ch == 1 ? temperature : pressure;
}

CMF3AiDlg::CMF3AiDlg() : CFlowPage(IDD, 1023) {
    EnsurePageTemplate(IDD, &MF3AiDlgTemplate);
    m_bShowAfterFailedRead = true;  // the channels read before a failure are shown
}

CMF3AiDlg::~CMF3AiDlg() = default;

void CMF3AiDlg::DescribeExchange(CPagePlan& plan) {
    plan.Loop(kChannels, [this](CPagePlan& item, int ch) {
        CRegBlock& w = item.SelectWindow(kSelectReg, kWindow, ch);
        w.List(41, m_signal[ch], "signal", ItemLabel("通道%d", ch + 1, "信号类型"), kSignalCtrl[ch], &SignalList(ch));
        w.List(42, m_unit[ch], "unit", ItemLabel("通道%d", ch + 1, "单位"), kUnitCtrl[ch], &UnitList(ch));
        w.Byte(43, m_filter[ch], "filter", ItemLabel("通道%d", ch + 1, "滤波系数"), kFilterCtrl[ch]);
        w.List(44, m_point[ch], "point", ItemLabel("通道%d", ch + 1, "量程小数点"), kPointCtrl[ch]);
        w.Float(45, m_low[ch], "low", ItemLabel("通道%d", ch + 1, "测量量程下限"), kLowCtrl[ch]);
        w.Float(47, m_range[ch], "range", ItemLabel("通道%d", ch + 1, "测量量程上限"), kRangeCtrl[ch]);
        w.Float(49, m_b[ch], "b", ItemLabel("通道%d", ch + 1, "迁移零点"), kBCtrl[ch]);
        w.Float(51, m_k[ch], "k", ItemLabel("通道%d", ch + 1, "迁移比例"), kKCtrl[ch]);
        w.Float(53, m_banglow[ch], "banglow", ItemLabel("通道%d", ch + 1, "棒图下限"), kBangLowCtrl[ch]);
        w.Float(55, m_bangrange[ch], "bangrange", ItemLabel("通道%d", ch + 1, "棒图上限"), kBangRangeCtrl[ch]);
        w.Float(57, m_cutoff[ch], "cutoff", ItemLabel("通道%d", ch + 1, "小信号切除"), kCutoffCtrl[ch]);
        w.Zero(59);  // not used by this page: read and ignored, written as 0
    });
}
