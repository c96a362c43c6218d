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

}  // namespace

BEGIN_MESSAGE_MAP(CLedLLInitDlg, COrderInitPage)
    ON_BN_CLICKED(CLedLLInitDlg::kOpenComm, &CLedLLInitDlg::OnOpenComm)
    ON_BN_CLICKED(CLedLLInitDlg::kCloseComm, &CLedLLInitDlg::OnCloseComm)
END_MESSAGE_MAP()

CLedLLInitDlg::CLedLLInitDlg() : COrderInitPage(IDD, kOrderCodeEdit) {
    EnsurePageTemplate(IDD, &LedLLInitDlgTemplate);
}

CLedLLInitDlg::~CLedLLInitDlg() = default;

std::array<LedInitChannel, 3> CLedLLInitDlg::Channels() {
    return {{{m_fRangeLow1, m_fRangeHigh1, m_nDecimals1},
             {m_fRangeLow2, m_fRangeHigh2, m_nDecimals2},
             {m_fRangeLow3, m_fRangeHigh3, m_nDecimals3}}};
}

void CLedLLInitDlg::DescribeGrammar(COrderGrammar& g) {
    LedMeterCodeHead(g, "DUZ-LG00", kOrderTransmit2Error);
    LedCommField(g, m_nComm, m_nPrint, true);
    g.Do([this] { m_nCompensation = 1; });
}

void CLedLLInitDlg::DescribeValues(CInitValues& v) {
    v.FunctionList(m_nComm, m_cbComm, "通讯功能", 1098);
    v.FunctionList(m_nCompensation, m_cbCompensation, "补偿功能", 1094);
    v.FunctionList(m_nPrint, m_cbPrint, "打印功能", 1102);
    LedMeterValues(v, Channels());
}

void CLedLLInitDlg::SendInitV4() {
    if (!CheckValues()) return;
    std::vector<BYTE> image = initimage::Copy(kTemplate);
    PutLedMeterImage(image, {m_nComm, m_nCompensation, m_nPrint}, Channels());
    SendImageAndReport(image, kImageStart);
}

void CLedLLInitDlg::SendInitV5() {
    if (!TakeValues()) return;
    CInitSender::Options opt;
    opt.raisedTimeoutMs = kFrameTimeoutMs;
    if (Sender().SendFrame(opt, CInitSender::kInitData, LedMeterFrame({m_nComm, m_nCompensation, m_nPrint}, Channels())))
        ShowDone();
}

void CLedLLInitDlg::OnOpenComm() {
    if (Sender().SendFrame(CInitSender::kCommSwitch, {0x01})) ShowSet();
}

void CLedLLInitDlg::OnCloseComm() {
    if (Sender().SendFrame(CInitSender::kCommSwitch, {0x00})) ShowSet();
}
