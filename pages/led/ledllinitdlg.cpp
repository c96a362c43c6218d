/*
 * Supplies what the shared meter page leaves open: the order-code grammar, three channels and the
 * image that the base class patches before sending. Two further buttons send a one-byte switch
 * frame at once, without reading the page's lists or ranges.
 */
#include "pages/led/ledllinitdlg.h"

#include "pages/init/initimage.h"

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

BEGIN_MESSAGE_MAP(CLedLLInitDlg, CLedMeterInitPage)
    ON_BN_CLICKED(CLedLLInitDlg::kOpenComm, &CLedLLInitDlg::OnOpenComm)
    ON_BN_CLICKED(CLedLLInitDlg::kCloseComm, &CLedLLInitDlg::OnCloseComm)
END_MESSAGE_MAP()

CLedLLInitDlg::CLedLLInitDlg() : CLedMeterInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLedLLInitDlg::~CLedLLInitDlg() = default;

// The base page uses this array for the value fields, the image and the frame, so the order here
// decides which channel each range belongs to.
std::array<LedInitChannel, 3> CLedLLInitDlg::Channels() {
    return {{{m_fRangeLow1, m_fRangeHigh1, m_nDecimals1},
             {m_fRangeLow2, m_fRangeHigh2, m_nDecimals2},
             {m_fRangeLow3, m_fRangeHigh3, m_nDecimals3}}};
}

void CLedLLInitDlg::DescribeGrammar(COrderGrammar& g) {
    LedMeterCodeHead(g, "DUZ-LG00", kOrderTransmit2Error);
    LedCommField(g, m_nComm, m_nPrint, true);
    // Compensation is switched on by the grammar itself; no character of the code is passed to
    // this step.
    g.Do([this] { m_nCompensation = 1; });
}

// Returns a fresh copy, so the bytes patched in for one send never carry over into the next.
std::vector<BYTE> CLedLLInitDlg::Image() const { return initimage::Copy(kTemplate); }

void CLedLLInitDlg::OnOpenComm() {
    // The message appears only if SendFrame returns true; m_nComm stays as it is.
    if (Sender().SendFrame(CInitSender::kCommSwitch, {0x01})) ShowSet();
}

void CLedLLInitDlg::OnCloseComm() {
    if (Sender().SendFrame(CInitSender::kCommSwitch, {0x00})) ShowSet();
}
