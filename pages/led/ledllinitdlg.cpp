#include "pages/led/ledllinitdlg.h"

#include "pages/init/initimage.h"
#include "resources/pagetemplates.h"

namespace {

constexpr auto kTemplate = initimage::HexBytes<238>(
    "03 00 00 01 00 00 00 00 02 00 00 00 1B 01 07 03"
    "01 01 00 00 00 01 86 A0 00 00 00 00 1B 01 03 03"
    "01 01 00 00 00 01 86 A0 00 00 00 00 1B 01 07 03"
    "01 01 00 00 00 01 86 A0 00 00 00 00 00 01 01 00"
    "00 00 00 32 00 00 00 05 00 01 01 00 00 00 00 32"
    "00 00 00 05 00 00 02 01 00 01 86 A0 00 00 00 00"
    "00 01 86 A0 00 00 00 00 05 01 00 01 86 A0 00 00"
    "00 00 05 01 00 01 86 A0 00 00 00 00 05 01 00 01"
    "86 A0 00 00 00 00 05 01 00 01 86 A0 00 00 00 00"
    "05 01 00 00 02 02 16 19 01 01 00 00 00 00 05 03"
    "05 05 05 05 05 05 05 05 03 03 00 00 27 95 FF FF"
    "9E 58 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01"
    "86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01"
    "86 A0 00 01 86 A0 00 01 86 A0 05 05 05 05 00 01"
    "86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0");

const char* const kChannelLabels[3][3] = {{"温度通道量程下限", "温度通道量程上限", "温度通道小数点"},
                                          {"压力通道量程下限", "压力通道量程上限", "压力通道小数点"},
                                          {"流量通道量程下限", "流量通道量程上限", "流量通道小数点"}};
const int kChannelCtrls[3][3] = {{1081, 1082, 1080}, {1085, 1086, 1084}, {1087, 1088, 1111}};

}  // namespace

BEGIN_MESSAGE_MAP(CLedLLInitDlg, COrderInitPage)
    ON_BN_CLICKED(CLedLLInitDlg::kOpenComm, &CLedLLInitDlg::OnOpenComm)
    ON_BN_CLICKED(CLedLLInitDlg::kCloseComm, &CLedLLInitDlg::OnCloseComm)
END_MESSAGE_MAP()

CLedLLInitDlg::CLedLLInitDlg() : COrderInitPage(IDD, kOrderCodeEdit) {
    EnsurePageTemplate(IDD, &LedLLInitDlgTemplate);
}

CLedLLInitDlg::~CLedLLInitDlg() = default;

CLedLLInitDlg::Channel CLedLLInitDlg::Channels(int k) {
    switch (k) {
    case 0: return {m_fRangeLow1, m_fRangeHigh1, m_nDecimals1};
    case 1: return {m_fRangeLow2, m_fRangeHigh2, m_nDecimals2};
    default: return {m_fRangeLow3, m_fRangeHigh3, m_nDecimals3};
    }
}

void CLedLLInitDlg::DescribeGrammar(COrderGrammar& g) {
    g.Text("DUZ-LG00", kOrderTypeError)
        .AnyOf("ABC", kOrderSizeError)
        .Text("-", kOrderFormatError)
        .SignalType(true, kOrderSignalError)
        .Text("/", kOrderSignalError)
        .SignalType(true, kOrderSignalError)
        .Text("/", kOrderSignalError)
        .SignalType(true, kOrderSignalError)
        .Text("-", kOrderFormatError)
        .AnyOf("X012345", kOrderTransmit1Error)
        .Text("/", kOrderFormatError)
        .AnyOf("X012345", kOrderTransmit2Error)
        .Text("/", kOrderFormatError)
        .AnyOf("X12", kOrderAlarmError)
        .Text("/", kOrderFormatError);
    LedCommField(g, m_nComm, m_nPrint, true);
    g.Do([this] { m_nCompensation = 1; });
}

void CLedLLInitDlg::DescribeValues(CInitValues& v) {
    v.FunctionList(m_nComm, m_cbComm, "通讯功能", 1098);
    v.FunctionList(m_nCompensation, m_cbCompensation, "补偿功能", 1094);
    v.FunctionList(m_nPrint, m_cbPrint, "打印功能", 1102);
    for (int k = 0; k < 3; ++k) {
        Channel c = Channels(k);
        v.List(c.decimals, kChannelLabels[k][2], kChannelCtrls[k][2]);
        v.Range(c.low, c.decimals, RegEnc::kLongBE, kChannelLabels[k][0], kChannelCtrls[k][0]);
        v.Range(c.high, c.decimals, RegEnc::kLongBE, kChannelLabels[k][1], kChannelCtrls[k][1]);
    }
}

void CLedLLInitDlg::SendInitV4() {
    if (!CheckValues()) return;
    std::vector<BYTE> image = initimage::Copy(kTemplate);
    image[9] = static_cast<BYTE>(m_nComm);
    image[10] = static_cast<BYTE>(m_nCompensation);
    image[11] = static_cast<BYTE>(m_nPrint);
    for (int k = 0; k < 3; ++k) {
        Channel c = Channels(k);
        BYTE* b = &image[static_cast<size_t>(12 + 16 * k)];
        b[1] = b[3] = b[4] = static_cast<BYTE>(c.decimals);
        initimage::PutBE32(b + 8, ScaledRange(c.high, c.decimals));
        initimage::PutBE32(b + 12, ScaledRange(c.low, c.decimals));
    }
    SendImageAndReport(image, kImageStart);
}

void CLedLLInitDlg::SendInitV5() {
    if (!TakeValues()) return;
    std::vector<BYTE> data(30, 0);
    data[0] = static_cast<BYTE>(m_nComm);
    data[1] = static_cast<BYTE>(m_nCompensation);
    data[2] = static_cast<BYTE>(m_nPrint);
    for (int k = 0; k < 3; ++k) {
        Channel c = Channels(k);
        BYTE* b = &data[static_cast<size_t>(3 + 9 * k)];
        initimage::PutLE32(b, ScaledRange(c.low, c.decimals));
        initimage::PutLE32(b + 4, ScaledRange(c.high, c.decimals));
        b[8] = static_cast<BYTE>(c.decimals);
    }
    CInitSender::Options opt;
    opt.raisedTimeoutMs = kFrameTimeoutMs;
    if (Sender().SendFrame(opt, CInitSender::kInitData, data)) ShowDone();
}

void CLedLLInitDlg::OnOpenComm() {
    if (Sender().SendFrame(CInitSender::kCommSwitch, {0x01})) ShowSet();
}

void CLedLLInitDlg::OnCloseComm() {
    if (Sender().SendFrame(CInitSender::kCommSwitch, {0x00})) ShowSet();
}
