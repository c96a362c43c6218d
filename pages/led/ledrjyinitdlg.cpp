/*
 * Turns an order code, or the page's lists and range, into the bytes that initialise the meter.
 * The grammar sets m_nComm and m_nPrint, the value description adds the range, and both send paths
 * read these members. The V4 path patches copies of two constant images, the V5 path builds one
 * short frame. Either path returns before sending when its value check fails, and calls ShowDone
 * only after a successful send.
 */
#include "pages/led/ledrjyinitdlg.h"

#include "pages/init/initimage.h"
#include "pages/led/ledinitfields.h"

namespace {

constexpr auto kRangeTemplate = initimage::HexBytes<49>(
    "1B 01 01 01 02 0A 0D 0E 00 03 E8 00 00 03 E8 00"
    "00 03 E8 00 00 00 00 32 00 0A 00 00 32 00 0A 00"
    "00 32 00 0A 00 00 32 00 0A 03 E8 00 00 03 E8 00"
    "00");
constexpr auto kFunctionTemplate = initimage::HexBytes<30>(
    "03 00 00 01 00 00 00 00 00 00 03 E8 00 00 03 E8"
    "00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00");

constexpr size_t kFrameBytes = 15;  // behind the sub-code; bytes the page does not set are 0

}  // namespace

CLedRjyInitDlg::CLedRjyInitDlg() : CLedInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLedRjyInitDlg::~CLedRjyInitDlg() = default;

// The steps match from left to right, each with the error for a mismatch at that point:
// "DUZ-LG20B-" passes the first three, while "DUZ-LG20D" stops at the second with kOrderSizeError.
void CLedRjyInitDlg::DescribeGrammar(COrderGrammar& g) {
    g.Text("DUZ-LG20", kOrderTypeError)
        .AnyOf("ABC", kOrderSizeError)
        .Text("-", kOrderFormatError)
        .SignalType(false, kOrderSignalError)
        .Text("-", kOrderFormatError);
    LedTransmitOutputs(g, kOrderTransmit2Error);
    g.AnyOf("X12", kOrderAlarmError).Text("/", kOrderFormatError);
    LedDCommField(g, m_nComm, m_nPrint, kCommAsItIs);
}

void CLedRjyInitDlg::DescribeValues(CInitValues& v) {
    DescribeCommList(v);
    DescribePrintList(v);
    LedChannelValues(v, {m_fRangeLow, m_fRangeHigh, m_nDecimals}, kLedRangeControls);
}

void CLedRjyInitDlg::SendInitV4() {
    if (!CheckValues()) return;
    std::vector<BYTE> ranges = initimage::Copy(kRangeTemplate);
    PutLedImageRange(ranges.data(), 9, 11, {m_fRangeLow, m_fRangeHigh, m_nDecimals});
    std::vector<BYTE> functions = initimage::Copy(kFunctionTemplate);
    functions[8] = static_cast<BYTE>(m_nComm);
    functions[9] = static_cast<BYTE>(m_nPrint);
    CInitSender::Options opt;
    opt.lock = {&m_btnInit};
    const CInitSender sender = Sender();
    // The second image goes out even when the first failed.
    const bool sent = sender.Run(opt, [&] {
        // Both results are stored before they are combined: with the two calls inside one &&
        // expression, a failed range image would keep the function image from being sent.
        const bool first = sender.SendImage(ranges, kRangeImageStart, kChunkBytes);
        const bool second = sender.SendImage(functions, kFunctionImageStart, kChunkBytes);
        return first && second;
    });
    if (sent) ShowDone();
}

void CLedRjyInitDlg::SendInitV5() {
    if (!TakeValues()) return;
    std::vector<BYTE> data = LedChannelFrame({m_nComm, m_nPrint, 0, 0, 0}, {{m_fRangeLow, m_fRangeHigh, m_nDecimals}});
    // Pads with zeros up to 15 bytes, but would also cut a longer frame, so check kFrameBytes when
    // adding a value above.
    data.resize(kFrameBytes, 0);
    if (Sender().SendFrame(CInitSender::kInitData, data)) ShowDone();
}
