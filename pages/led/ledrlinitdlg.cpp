#include "pages/led/ledrlinitdlg.h"

#include "pages/init/initimage.h"
#include "resources/pagetemplates.h"

namespace {

constexpr auto kTemplate = initimage::HexBytes<222>(
    "03 00 00 01 00 00 00 00 00 00 00 00 1B 01 07 03"
    "01 01 00 00 00 01 86 A0 00 00 00 00 1B 01 07 03"
    "01 01 00 00 00 01 86 A0 00 00 00 00 1B 01 02 03"
    "01 01 00 00 00 01 86 A0 00 00 00 00 00 01 01 00"
    "00 00 00 00 00 00 00 00 00 01 01 00 00 00 00 00"
    "00 00 00 00 00 00 02 01 00 01 86 A0 00 00 00 00"
    "00 01 86 A0 00 00 00 00 05 01 00 01 86 A0 00 00"
    "00 00 05 01 00 01 86 A0 00 00 00 00 05 01 00 01"
    "86 A0 00 00 00 00 05 01 00 01 86 A0 00 00 00 00"
    "05 01 00 02 02 16 19 01 01 01 01 00 00 05 01 05"
    "05 05 05 05 03 03 00 00 27 95 00 00 00 00 00 01"
    "86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01"
    "86 A0 00 01 86 A0 00 01 86 A0 05 05 05 05 00 01"
    "86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0");

}  // namespace

CLedRLInitDlg::CLedRLInitDlg() : COrderInitPage(IDD, kOrderCodeEdit) {
    EnsurePageTemplate(IDD, &LedRLInitDlgTemplate);
}

CLedRLInitDlg::~CLedRLInitDlg() = default;

std::array<LedInitChannel, 3> CLedRLInitDlg::Channels() {
    return {{{m_fTempLow, m_fTempHigh, m_nTempDecimals},
             {m_fPressLow, m_fPressHigh, m_nPressDecimals},
             {m_fFlowLow, m_fFlowHigh, m_nFlowDecimals}}};
}

void CLedRLInitDlg::DescribeGrammar(COrderGrammar& g) {
    LedMeterCodeHead(g, "DUZ-LG10", kOrderTransmit1Error);
    LedDCommField(g, m_nComm, m_nPrint, kCommAsItIs);
    g.Do([this] { m_nCompensation = 1; });
}

void CLedRLInitDlg::DescribeValues(CInitValues& v) {
    v.FunctionList(m_nComm, m_cbComm, "通讯功能", 1098);
    v.FunctionList(m_nCompensation, m_cbCompensation, "补偿功能", 1094);
    v.FunctionList(m_nPrint, m_cbPrint, "打印功能", 1102);
    LedMeterValues(v, Channels());
}

void CLedRLInitDlg::SendInitV4() {
    if (!CheckValues()) return;
    std::vector<BYTE> image = initimage::Copy(kTemplate);
    PutLedMeterImage(image, {m_nComm, m_nCompensation, m_nPrint}, Channels());
    SendImageAndReport(image, kImageStart);
}

void CLedRLInitDlg::SendInitV5() {
    if (!TakeValues()) return;
    CInitSender::Options opt;
    opt.raisedTimeoutMs = kFrameTimeoutMs;
    if (Sender().SendFrame(opt, CInitSender::kInitData, LedMeterFrame({m_nComm, m_nCompensation, m_nPrint}, Channels())))
        ShowDone();
}
