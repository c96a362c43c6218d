/*
 * Turns an order code or the page's lists into the station's settings and sends them in one of two
 * forms. Parsing and the value description work on the same members; the V4 path patches them into
 * a copy of a fixed image, while the V5 path packs them into a short frame. Both stop before
 * sending if the values are not accepted.
 */
#include "pages/led/ledmaninitdlg.h"

#include "pages/init/initimage.h"
#include "pages/led/ledinitfields.h"

namespace {

constexpr auto kTemplate = initimage::HexBytes<176>(
    "03 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00"
    "1B 01 07 00 00 03 E8 00 00 03 E8 00 00 03 E8 00"
    "00 00 00 1B 01 07 00 00 03 E8 00 00 03 E8 00 00"
    "03 E8 00 00 FF 06 00 00 00 00 00 00 00 00 00 00"
    "00 00 00 32 00 0A 00 00 00 32 00 0A 00 00 00 32"
    "00 0A 00 00 00 32 00 0A 00 00 00 00 00 00 00 00"
    "00 00 03 E8 00 00 00 00 03 E8 00 00 00 00 00 00"
    "03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00"
    "03 E8 00 00 03 E8 00 00 00 00 00 00 00 00 00 00"
    "00 00 00 00 02 01 00 00 00 0A 03 E8 00 00 00 14"
    "01 F4 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

}  // namespace

CLedManInitDlg::CLedManInitDlg() : CLedInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLedManInitDlg::~CLedManInitDlg() = default;

void CLedManInitDlg::DescribeGrammar(COrderGrammar& g) {
    g.Text("DUZ-RH00", kOrderTypeError).AnyOf("ABCDEFKL", kOrderSizeError).Text("-", kOrderFormatError);
    LedTwoSignals(g);
    g.CodeBefore('/', kLedControlOutputCodes, kOrderOutputError, kOrderFormatError)
        .AnyOf("X012345", kOrderTransmit1Error)
        .Text("/", kOrderFormatError)
        .AnyOf("X1234", kOrderAlarmError)
        .Text("/", kOrderFormatError)
        .Do([this] { m_nExtInput = 0; });
    // The step before has set the external input to 0, so only the digit 1 turns it on and an
    // earlier code's setting does not linger.
    LedCommField(g, m_nComm, m_nPrint, false, [this](char digit) {
        if (digit == '1') m_nExtInput = 1;
    });
}

void CLedManInitDlg::DescribeValues(CInitValues& v) {
    DescribeCommList(v);
    DescribePrintList(v);
    v.FunctionList(m_nExtInput, m_cbExtInput, "外部手自动输入", kExternalInputList).Entries({"关闭", "开放"});
    LedTwoChannelValues(v, {m_fRangeLow1, m_fRangeHigh1, m_nDecimals1}, {m_fRangeLow2, m_fRangeHigh2, m_nDecimals2});
}

void CLedManInitDlg::SendInitV4() {
    if (!CheckValues()) return;
    std::vector<BYTE> image = initimage::Copy(kTemplate);
    // The offsets are fixed positions in the template, so inserting or removing a byte ahead of
    // them would make the patches land on the wrong ones.
    image[8] = static_cast<BYTE>(m_nComm);
    image[10] = static_cast<BYTE>(m_nPrint);
    image[11] = static_cast<BYTE>(m_nExtInput);
    // Byte 70 is touched only with the external input on; otherwise the template's value goes out.
    if (m_nExtInput != 0) image[70] = 3;
    PutLedImageChannel(&image[16], m_fRangeLow1, m_fRangeHigh1, m_nDecimals1);
    // The second channel's record begins 19 bytes after the first: 16 + 19 = 35.
    PutLedImageChannel(&image[35], m_fRangeLow2, m_fRangeHigh2, m_nDecimals2);
    SendImageAndReport(image, kImageStart);
}

void CLedManInitDlg::SendInitV5() {
    if (!TakeValues()) return;
    // Bytes 6 and 7 of the frame carry nothing of this page: 0.
    const std::vector<BYTE> data = LedTwoChannelFrame({m_nComm, m_nPrint, m_nExtInput, 0, 0},
                                                      {m_fRangeLow1, m_fRangeHigh1, m_nDecimals1},
                                                      {m_fRangeLow2, m_fRangeHigh2, m_nDecimals2});
    if (Sender().SendFrame(CInitSender::kInitData, data)) ShowDone();
}
