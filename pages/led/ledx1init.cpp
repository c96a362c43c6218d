/*
 * Initialises the indicator from an order code or from the lists, both of which end in the same
 * members. DescribeGrammar fills members while a code is parsed, DescribeValues ties them to the
 * controls, and one of the two send methods turns them into bytes. SendInitV4 patches a copy of a
 * fixed image, whereas SendInitV5 sends the values alone.
 */
#include "pages/led/ledx1init.h"

#include <span>

#include "core/numcodec.h"
#include "pages/common/listtable.h"
#include "pages/init/initimage.h"
#include "pages/led/ledinitfields.h"

namespace {

constexpr auto kTemplate = initimage::HexBytes<120>(
    "03 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00"
    "1B 00 07 00 00 00 01 03 E8 00 00 03 E8 00 00 03"
    "E8 00 00 FF 06 00 00 00 00 00 00 00 00 00 00 00"
    "00 00 00 00 00 32 00 05 00 00 00 00 00 32 00 05"
    "00 00 00 00 00 32 00 05 00 00 00 00 00 32 00 05"
    "00 03 E8 00 00 00 00 00 03 E8 00 00 03 E8 00 00"
    "03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00"
    "00 00 00 00 00 00 00 00");

// Record k starts at 48 + 8k, so the four occupy bytes 48 to 79 of the image.
constexpr int kAlarmRecords = 48;  // four 8-byte records: kind at 0, value at 4..5

struct Alarm {
    BYTE kind;
    int value;
};
// One row per relay, written to the records in this order.
const Alarm kTwoRelays[] = {{2, 50}, {1, 50}};
const Alarm kFourRelays[] = {{2, 400}, {2, 300}, {1, 200}, {1, 100}};

}  // namespace

CLedx1Init::CLedx1Init() : CLedInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLedx1Init::~CLedx1Init() = default;

void CLedx1Init::DescribeGrammar(COrderGrammar& g) {
    g.Text("DUZ-RB00", kOrderTypeError)
        .AnyOf("ABCDEFHKLM", kOrderSizeError)
        .Text("-", kOrderFormatError)
        .SignalType(false, kOrderSignalError)
        .Text("-", kOrderFormatError);
    LedTransmitOutputs(g, kOrderTransmit1Error);
    g.AnyOf("X1234", kOrderAlarmError,
            [this](char code) {
                // X has to be tested first: as a character it is greater than '2' and would
                // otherwise count as four relays. 1 and 2 give two relays, 3 and 4 give four.
                m_nAlarmRelays = code == 'X' ? 0 : code <= '2' ? 1 : 2;
                // Only 3 and 4 set the flag. X passes the lower bound but fails the upper one, so
                // it gives 0.
                m_nRelayFlag = code >= '3' && code <= '4' ? 1 : 0;
            })
        .Text("/", kOrderFormatError);
    LedDCommField(g, m_nComm, m_nPrint, 1);
}

void CLedx1Init::DescribeValues(CInitValues& v) {
    DescribeCommList(v);
    DescribePrintList(v);
    v.FunctionList(m_nAlarmRelays, m_cbAlarmRelays, "报警继电器数量", kAlarmRelaysList).Entries({"无", "两路", "四路"});
    v.FunctionList(m_nBreakDisplay, m_cbBreakDisplay, "断线显示功能", kBreakDisplayList).Entries(kYesNoList);
    LedChannelValues(v, {m_fRangeLow, m_fRangeHigh, m_nDecimals}, kLedRangeControls);
}

void CLedx1Init::SendInitV4() {
    if (!CheckValues()) return;
    // Works on a copy, so each sending starts again from the unchanged template.
    std::vector<BYTE> image = initimage::Copy(kTemplate);
    image[8] = static_cast<BYTE>(m_nComm);
    image[9] = static_cast<BYTE>(m_nAlarmRelays);
    image[10] = 1;
    image[11] = static_cast<BYTE>(m_nBreakDisplay);
    image[12] = static_cast<BYTE>(m_nPrint);
    PutLedImageRange(&image[16], 7, 9, {m_fRangeLow, m_fRangeHigh, m_nDecimals});
    // Stays empty without relays; the loop then does nothing and the records keep the template's
    // bytes.
    std::span<const Alarm> alarms;
    if (m_nAlarmRelays == 1) alarms = kTwoRelays;
    if (m_nAlarmRelays == 2) alarms = kFourRelays;
    for (size_t k = 0; k < alarms.size(); ++k) {
        BYTE* record = &image[kAlarmRecords + 8 * k];
        record[0] = alarms[k].kind;
        // The high byte goes first: 400 is stored as 01 90.
        numcodec::PutBE16(record + 4, alarms[k].value);
    }
    SendImageAndReport(image, kImageStart);
}

void CLedx1Init::SendInitV5() {
    if (!TakeValues()) return;
    CInitSender::Options opt;
    // The longer time-out is set in the options of this one frame.
    opt.raisedTimeoutMs = kFrameTimeoutMs;
    // m_nRelayFlag is sent here but not in the V4 image. Choosing from the alarm list does not
    // change it; it keeps its initial 1 until a code's alarm field sets it.
    const std::vector<BYTE> data = LedChannelFrame({m_nComm, m_nAlarmRelays, m_nRelayFlag, m_nBreakDisplay, m_nPrint},
                                                   {{m_fRangeLow, m_fRangeHigh, m_nDecimals}});
    if (Sender().SendFrame(opt, CInitSender::kInitData, data)) ShowDone();
}
