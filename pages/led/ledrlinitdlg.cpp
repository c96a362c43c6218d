/*
 * Supplies what is particular to the heat meter's initialisation: its order code grammar, its
 * three channel ranges and its constant 222-byte image. The base page asks for these through the
 * overridden methods, so no sending is done here.
 */
#include "pages/led/ledrlinitdlg.h"

#include "pages/init/initimage.h"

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

CLedRLInitDlg::CLedRLInitDlg() : CLedMeterInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLedRLInitDlg::~CLedRLInitDlg() = default;

// Each entry is lower limit, upper limit and decimals, and its position is the channel's index, 0
// to 2. Swapping two entries would give one channel the range of another.
std::array<LedInitChannel, 3> CLedRLInitDlg::Channels() {
    return {{{m_fTempLow, m_fTempHigh, m_nTempDecimals},
             {m_fPressLow, m_fPressHigh, m_nPressDecimals},
             {m_fFlowLow, m_fFlowHigh, m_nFlowDecimals}}};
}

void CLedRLInitDlg::DescribeGrammar(COrderGrammar& g) {
    LedMeterCodeHead(g, "DUZ-LG10", kOrderTransmit1Error);
    LedDCommField(g, m_nComm, m_nPrint, kCommAsItIs);
    // A step of the grammar, not a plain assignment, so that it takes effect when a code is read
    // and not when the grammar is described. It then replaces whatever compensation was set
    // before. The lambda holds this, so the page must outlive the grammar.
    g.Do([this] { m_nCompensation = 1; });
}

// Returns a new vector on each call, so the caller can write values into it and the constant
// template stays as it is.
std::vector<BYTE> CLedRLInitDlg::Image() const { return initimage::Copy(kTemplate); }
