/*
 * Turns an order code or the function lists into the settings sent to the indicator. The grammar
 * and the value description work on the same members, so a parsed code and a choice in the lists
 * lead to the same place. From there SendInitV4 writes the members into a copy of a fixed image,
 * while SendInitV5 packs them into one short frame.
 */
#include "pages/led/ledx2initdlg.h"

#include "pages/common/listtable.h"
#include "pages/init/initimage.h"
#include "pages/led/ledinitfields.h"

// The value description and the template both use this table, so labels and ids agree. An entry
// runs decimal point, low, high, unlike the value sets below, which run low, high, decimal point.
const LedChannelControls CLedx2InitDlg::kChannelControls[2] = {
    {LedChannelLabel(kLedChannelOne, "小数点"), 1702, LedChannelLabel(kLedChannelOne, "量程下限"), 1700,
     LedChannelLabel(kLedChannelOne, "量程上限"), 1701},
    {LedChannelLabel(kLedChannelTwo, "小数点"), 1699, LedChannelLabel(kLedChannelTwo, "量程下限"), 1697,
     LedChannelLabel(kLedChannelTwo, "量程上限"), 1698},
};

namespace {

// SendInitV4 overwrites bytes by fixed offset, so the table's length and order must not shift.
constexpr auto kTemplate = initimage::HexBytes<138>(
    "03 00 00 01 00 01 00 00 00 00 00 00 00 00 00 00"
    "1B 00 07 00 00 00 01 03 E8 00 00 03 E8 00 00 03"
    "E8 00 00 FF 06 03 E8 1B 00 07 00 00 00 01 03 E8"
    "00 00 03 E8 00 00 03 E8 00 00 FF 06 03 E8 00 00"
    "00 00 00 00 00 32 00 05 00 00 00 00 00 32 00 05"
    "00 00 00 00 00 32 00 05 00 00 00 00 00 32 00 05"
    "00 03 E8 00 00 00 03 E8 00 00 03 E8 00 00 03 E8"
    "00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8"
    "00 00 00 00 00 00 00 00 00 00");

}  // namespace

CLedx2InitDlg::CLedx2InitDlg() : CLedInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLedx2InitDlg::~CLedx2InitDlg() = default;

void CLedx2InitDlg::DescribeGrammar(COrderGrammar& g) {
    // The steps follow the code from left to right, with separate errors so that the message names
    // the field that failed.
    g.Text("DUZ-RC00", kOrderTypeError)
        .AnyOf("ABCDEFKL", kOrderSizeError)
        .Text("-", kOrderFormatError)
        .SignalType(false, kOrderSignalError)
        .Text("/", kOrderSignalError)
        .SignalType(false, kOrderSignalError)
        .Text("-", kOrderFormatError);
    LedTransmitOutputs(g, kOrderTransmit1Error);
    // The function is just off or on: "X" gives 0, and "1" to "4" all give 1.
    g.AnyOf("X1234", kOrderAlarmError, [this](char code) { m_nAlarm = code == 'X' ? 0 : 1; })
        .Text("/", kOrderFormatError);
    LedDCommField(g, m_nComm, m_nPrint, 1);
    // Computation: a "Q" anywhere behind the communication field's "/".
    g.Read([this](COrderCursor& c, const char*&) {
        // A code without "Q" is accepted too and sets 0, which clears a 1 left by an earlier code.
        m_nCompute = c.Rest().Find('Q') >= 0 ? 1 : 0;
        return COrderGrammar::kAccepted;
    });
}

void CLedx2InitDlg::DescribeValues(CInitValues& v) {
    DescribeCommList(v);
    DescribePrintList(v);
    v.FunctionList(m_nAlarm, m_cbAlarm, "报警功能", kAlarmList).Entries(kYesNoList);
    v.FunctionList(m_nCompute, m_cbCompute, "运算功能", kComputeList).Entries(kYesNoList);
    v.FunctionList(m_nBreakDisplay, m_cbBreakDisplay, "断线显示功能", kBreakDisplayList).Entries(kYesNoList);
    LedChannelValues(v, {m_fRangeLow1, m_fRangeHigh1, m_nDecimals1}, kChannelControls[0]);
    LedChannelValues(v, {m_fRangeLow2, m_fRangeHigh2, m_nDecimals2}, kChannelControls[1]);
}

void CLedx2InitDlg::SendInitV4() {
    if (!CheckValues()) return;
    // The changes go into a copy, so the template stays the same for the next send.
    std::vector<BYTE> image = initimage::Copy(kTemplate);
    image[10] = static_cast<BYTE>(m_nComm);
    image[11] = static_cast<BYTE>(m_nAlarm);
    image[12] = static_cast<BYTE>(m_nCompute);
    image[13] = static_cast<BYTE>(m_nBreakDisplay);
    image[14] = static_cast<BYTE>(m_nPrint);
    PutLedImageRange(&image[16], 7, 9, {m_fRangeLow1, m_fRangeHigh1, m_nDecimals1});
    // The second channel's area starts 23 bytes after the first one's, 39 against 16, and is
    // filled with the same inner offsets.
    PutLedImageRange(&image[39], 7, 9, {m_fRangeLow2, m_fRangeHigh2, m_nDecimals2});
    SendImageAndReport(image, kImageStart);
}

void CLedx2InitDlg::SendInitV5() {
    if (!TakeValues()) return;
    // The five functions keep the order they have in bytes 10 to 14 of the V4 image.
    const std::vector<BYTE> data =
        LedTwoChannelFrame({m_nComm, m_nAlarm, m_nCompute, m_nBreakDisplay, m_nPrint},
                           {m_fRangeLow1, m_fRangeHigh1, m_nDecimals1}, {m_fRangeLow2, m_fRangeHigh2, m_nDecimals2});
    if (Sender().SendFrame(CInitSender::kInitData, data)) ShowDone();
}
