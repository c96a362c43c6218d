/*
 * Turns an order code or the list choices into an initialisation for the program regulators. The
 * grammar and the values fill the same members, which are checked before sending; then either a
 * patched copy of a fixed image or a short frame goes out. The grammar and frame functions also
 * serve the fifty-segment page.
 */
#include "pages/led/ledppidinitdlg.h"

#include "core/numcodec.h"
#include "pages/init/initimage.h"
#include "pages/led/ledinitfields.h"

namespace {

constexpr DWORD kFrameTimeoutMs = 64000;

constexpr auto kTemplate = initimage::SparseBytes<367>({
    {0x000, "03 00 00 01 00 00 00 00 00 64 00 00 00 1B 01 07"
            "00 00 03 E8 00 00 03 E8 00 00 00 00 00 00 00 00"
            "00 00 00 00 00 00 00 32 00 0A 00 00 00 32 00 0A"
            "00 00 00 32 00 0A 00 00 00 32 00 0A 00 00 03 E8"
            "00 00 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00"
            "03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00"
            "00 00 01 01 F4 00 64 00 19 01 F4 00 64 00 19 0A"
            "01 01 00 03 E8 00 00 00 14 00 01 02 00 00 00 00"},
    {0x080, "0A 00 0A 00 0A"},
    {0x0F7, "03 E8 03 E8 03 E8"},
});

}  // namespace

// Parses the code from left to right, and the order of the steps is the order of its parts. Each
// part has its own error, while wrong separators share the format error.
void LedProgramGrammar(COrderGrammar& g, const char* prefix, int& comm, int& print) {
    g.Text(prefix, kOrderTypeError)
        .AnyOf("ABC", kOrderSizeError)
        .Text("-", kOrderFormatError)
        .SignalType(false, kOrderSignalError)
        .Text("-", kOrderFormatError)
        .CodeBefore('/', kLedControlOutputCodes, kOrderOutputError, kOrderFormatError)
        .AnyOf("X012345", kOrderTransmit1Error)
        .Text("/", kOrderFormatError)
        .AnyOf("X1234", kOrderAlarmError)
        .Text("/", kOrderFormatError);
    LedCommField(g, comm, print, false);
}

bool SendLedProgramFrame(const CInitSender& sender, CButton& button, int comm, int print) {
    CInitSender::Options opt;
    opt.raisedTimeoutMs = kFrameTimeoutMs;
    opt.lock = {&button};
    // The casts keep just the low byte of each value, so callers check the values first.
    return sender.SendFrame(opt, CInitSender::kInitData, {static_cast<BYTE>(comm), static_cast<BYTE>(print)});
}

CLedPPidInitDlg::CLedPPidInitDlg() : CLedInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLedPPidInitDlg::~CLedPPidInitDlg() = default;

void CLedPPidInitDlg::DescribeGrammar(COrderGrammar& g) { LedProgramGrammar(g, "DUZ-RF00", m_nComm, m_nPrint); }

void CLedPPidInitDlg::DescribeValues(CInitValues& v) {
    DescribeCommList(v);
    DescribePrintList(v);
    LedChannelValues(v, {m_fRangeLow1, m_fRangeHigh1, m_nDecimals1}, kLedRangeControls);
}

void CLedPPidInitDlg::SendInitV4() {
    if (!CheckValues()) return;
    // The template is constant, so the values go into a copy.
    std::vector<BYTE> image = initimage::Copy(kTemplate);
    image[10] = static_cast<BYTE>(m_nComm);
    image[12] = static_cast<BYTE>(m_nPrint);
    image[14] = static_cast<BYTE>(m_nDecimals1);
    // The upper limit comes before the lower one in the image, each in two bytes: 18 and 19, then
    // 20 and 21.
    numcodec::PutBE16(&image[18], ScaledRange3(m_fRangeHigh1, m_nDecimals1));
    numcodec::PutBE16(&image[20], ScaledRange3(m_fRangeLow1, m_nDecimals1));
    SendImageAndReport(image, kImageStart);
}

void CLedPPidInitDlg::SendInitV5() {
    if (!CheckValues(false)) return;
    if (SendLedProgramFrame(Sender(), m_btnInit, m_nComm, m_nPrint)) ShowDone();
}
