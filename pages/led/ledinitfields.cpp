/*
 * Supplies the LED initialisation pages with shared building blocks for each stage of their work.
 * The order-code functions append steps to a page's grammar, the value functions register a
 * channel's list and edits, and the template functions lay the same controls out as a range table.
 * The image and frame functions then turn the channel values into bytes. LedInitChannel holds
 * references to the page's own variables, and the control tables below tie the value and template
 * functions to the same ids.
 */
#include "pages/led/ledinitfields.h"

#include "core/numcodec.h"
#include "pages/common/listtable.h"
#include "pages/common/pagefields.h"
#include "pages/led/ledinitpage.h"

const LedChannelControls kLedRangeControls = {"小数点", 1696, "量程下限", 1692, "量程上限", 1693};
// Must stay ahead of kTwoChannelControls: objects at namespace scope are initialised in the order
// of their definition within a file, and those labels point at these titles.
const CString kLedChannelOne("通道一"), kLedChannelTwo("通道二");

namespace {

const CString kTemperature("温度通道"), kPressure("压力通道"), kFlow("流量通道");

// A channel's decimal-point list and range edits, named under its title.
LedChannelControls Channel(const CString& title, int decimals, int low, int high) {
    // The labels keep the address of title, so it has to be a lasting object such as the constants
    // above, not a temporary.
    return {LedChannelLabel(title, "小数点"), decimals, LedChannelLabel(title, "量程下限"), low,
            LedChannelLabel(title, "量程上限"), high};
}

const LedChannelControls kTwoChannelControls[2] = {
    Channel(kLedChannelOne, 1080, 1081, 1082),
    Channel(kLedChannelTwo, 1084, 1085, 1086),
};
// The order temperature, pressure, flow is the one in which LedMeterValues matches its channels by
// index. The flow channel breaks the id pattern: its edits are 1087 and 1088, but its list is
// 1111.
const LedChannelControls kMeterControls[3] = {
    Channel(kTemperature, 1080, 1081, 1082),
    Channel(kPressure, 1084, 1085, 1086),
    Channel(kFlow, 1111, 1087, 1088),
};

}  // namespace

// ---- order codes --------------------------------------------------------------------------

void LedTwoSignals(COrderGrammar& g) {
    // The flag decides whether "X" may stand for a signal type: the first signal has to be given,
    // the second may be "X".
    g.SignalType(false, kOrderSignalError)
        .Text("/", kOrderSignalError)
        .SignalType(true, kOrderSignalError)
        .Text("-", kOrderFormatError);
}

void LedTransmitOutputs(COrderGrammar& g, const char* secondError) {
    g.AnyOf("X012345", kOrderTransmit1Error)
        .Text("/", kOrderFormatError)
        .AnyOf("X012345", secondError)
        .Text("/", kOrderFormatError);
}

void LedDCommField(COrderGrammar& g, int& comm, int& print, int xComm) {
    // Printing is reset ahead of the alternatives, so only "D3" has to set it. Starting from comm
    // 1 and print 1, "D3/" gives 0 and 1, "D1/" gives 1 and 0. The actions hold comm and print by
    // reference, so both must live as long as the grammar uses them.
    g.Do([&print] { print = 0; })
        .OneOf({{"X",
                 [&comm, xComm] {
                     if (xComm != kCommAsItIs) comm = xComm;
                 }},
                {"D1", [&comm] { comm = 1; }},
                {"D2", [&comm] { comm = 1; }},
                {"D3",
                 [&comm, &print] {
                     comm = 0;
                     print = 1;
                 }}},
               kOrderCommError)
        .Text("/", kOrderFormatError);
}

void LedMeterCodeHead(COrderGrammar& g, const char* model, const char* secondOutputError) {
    g.Text(model, kOrderTypeError).AnyOf("ABC", kOrderSizeError).Text("-", kOrderFormatError);
    // One round per signal. A wrong "/" between signals is reported as a signal error, a wrong "-"
    // behind the third as a format error.
    for (const char* separator : {"/", "/", "-"})
        g.SignalType(true, kOrderSignalError).Text(separator, *separator == '/' ? kOrderSignalError : kOrderFormatError);
    LedTransmitOutputs(g, secondOutputError);
    g.AnyOf("X12", kOrderAlarmError).Text("/", kOrderFormatError);
}

void LedPatrolCodeHead(COrderGrammar& g, std::function<bool(int)> model, std::function<void(int)> onModel,
                       std::function<void(const CString&)> onOutput, std::function<void(char)> onAlarm) {
    // The "/" behind the output code is part of the CodeBefore step, which is why no Text step
    // stands between it and the alarm.
    g.Text("DUZ-LJ", kOrderTypeError)
        .Number2(std::move(model), kOrderTypeError, std::move(onModel))
        .AnyOf("ABC", kOrderSizeError)
        .Text("-", kOrderFormatError)
        .SignalType(false, kOrderSignalError)
        .Text("-", kOrderFormatError)
        .CodeBefore('/', kPatrolOutputCodes, kOrderOutputError, kOrderFormatError, std::move(onOutput))
        .AnyOf("X12", kOrderAlarmError, std::move(onAlarm))
        .Text("/", kOrderFormatError);
}

// ---- lists and edits ----------------------------------------------------------------------

void LedChannelValues(CInitValues& v, LedInitChannel c, const LedChannelControls& ctl, RegEnc raw) {
    // Both range ends are given the channel's one decimal count, so they share a scale.
    v.List(c.decimals, ctl.decimalsLabel, ctl.decimals).Entries(kDecimalPointList);
    v.Range(c.low, c.decimals, raw, ctl.lowLabel, ctl.low);
    v.Range(c.high, c.decimals, raw, ctl.highLabel, ctl.high);
}

void LedTwoChannelValues(CInitValues& v, LedInitChannel first, LedInitChannel second) {
    LedChannelValues(v, first, kTwoChannelControls[0]);
    LedChannelValues(v, second, kTwoChannelControls[1]);
}

void LedMeterValues(CInitValues& v, const std::array<LedInitChannel, 3>& channels) {
    for (size_t k = 0; k < channels.size(); ++k) LedChannelValues(v, channels[k], kMeterControls[k], RegEnc::kLongBE);
}

// ---- templates ----------------------------------------------------------------------------

void LedRangeTable(OrderInitLayout& l, const CPageFields& f, std::vector<CString> rows,
                   const std::vector<LedChannelControls>& channels) {
    std::vector<CString> titles;
    // A single channel leaves titles empty and so gets no column heading.
    if (channels.size() > 1)
        for (const LedChannelControls& c : channels) titles.push_back(f.Item(c.low));
    // The names come from the first channel and serve every column, so channels must not be empty.
    // Their order has to match the rows of cells below: low, high, decimals.
    if (rows.empty())
        for (int id : {channels[0].low, channels[0].high, channels[0].decimals}) rows.push_back(f.Name(id) + "：");
    std::vector<std::vector<DlgControl>> cells(3);
    for (const LedChannelControls& c : channels) {
        cells[0].push_back(f.Control(c.low));
        cells[1].push_back(f.Control(c.high));
        cells[2].push_back(f.Control(c.decimals));
    }
    l.channels = static_cast<int>(channels.size());
    l.channelTitles = std::move(titles);
    l.rangeRows = std::move(rows);
    // The layout keeps this function beyond the call, so it owns copies of the controls and refers
    // to neither f nor channels. On a two-channel page, row 2 and column 1 give list 1084.
    l.rangeCell = [cells = std::move(cells)](int row, int ch) {
        return cells[static_cast<size_t>(row)][static_cast<size_t>(ch)];
    };
}

void LedOneChannelRanges(OrderInitLayout& l, const CPageFields& f) {
    LedRangeTable(l, f, {"量程：", "", "小数点："}, {kLedRangeControls});
}

void LedTwoChannelRanges(OrderInitLayout& l, const CPageFields& f) {
    LedRangeTable(l, f, {"量程：", "", "小数点："}, {std::begin(kTwoChannelControls), std::end(kTwoChannelControls)});
}

void LedMeterRanges(OrderInitLayout& l, const CPageFields& f) {
    LedRangeTable(l, f, {}, {std::begin(kMeterControls), std::end(kMeterControls)});
}

DlgTemplate LedCommPrintTemplate(const CPageFields& f, int orderCodeEdit, bool withRange) {
    OrderInitLayout l;
    l.orderCodeEdit = orderCodeEdit;
    l.functions = FunctionLists(f, {CLedInitPage::kCommList, CLedInitPage::kPrintList});
    if (withRange) LedOneChannelRanges(l, f);
    return OrderInitTemplate(l);
}

// ---- images and frames --------------------------------------------------------------------

void PutLedImageRange(BYTE* b, int high, int low, const LedInitChannel& c) {
    b[1] = static_cast<BYTE>(c.decimals);
    numcodec::PutBE16(b + high, ScaledRange3(c.high, c.decimals));
    numcodec::PutBE16(b + low, ScaledRange3(c.low, c.decimals));
}

void PutLedImageChannel(BYTE* b, float low, float high, int decimals) {
    // The temporary channel refers to this function's own parameters, which live until the call
    // returns. Bytes 1 and 5 to 8 are written, so b needs at least nine bytes.
    PutLedImageRange(b, 5, 7, {low, high, decimals});
}

std::vector<BYTE> LedChannelFrame(std::vector<int> settings, std::initializer_list<LedInitChannel> channels) {
    // Each setting is narrowed to one byte. Five settings and two channels give 5 + 2 * 5 = 15
    // bytes, the second channel starting at 10.
    std::vector<BYTE> data(settings.begin(), settings.end());
    for (const LedInitChannel& c : channels) {
        data.resize(data.size() + 5, 0);
        // Taken anew after each resize, which may move the buffer.
        BYTE* b = &data[data.size() - 5];
        numcodec::PutBE16(b, ScaledRange(c.low, c.decimals));
        numcodec::PutBE16(b + 2, ScaledRange(c.high, c.decimals));
        b[4] = static_cast<BYTE>(c.decimals);
    }
    return data;
}

std::vector<BYTE> LedTwoChannelFrame(const std::array<int, 5>& settings, LedInitChannel first, LedInitChannel second) {
    return LedChannelFrame(std::vector<int>(settings.begin(), settings.end()), {first, second});
}

void PutLedMeterImage(std::vector<BYTE>& image, const std::array<int, 3>& settings,
                      const std::array<LedInitChannel, 3>& channels) {
    // The image is written in place and never grown, so it must already hold 12 + 3 * 16 = 60
    // bytes.
    for (size_t i = 0; i < settings.size(); ++i) image[9 + i] = static_cast<BYTE>(settings[i]);
    for (size_t k = 0; k < channels.size(); ++k) {
        const LedInitChannel& c = channels[k];
        // Records start at 12, 28 and 44. Their bytes 0, 2 and 5 to 7 are left as the image had
        // them.
        BYTE* b = &image[12 + 16 * k];
        b[1] = b[3] = b[4] = static_cast<BYTE>(c.decimals);
        numcodec::PutBE32(b + 8, ScaledRange(c.high, c.decimals));
        numcodec::PutBE32(b + 12, ScaledRange(c.low, c.decimals));
    }
}

std::vector<BYTE> LedMeterFrame(const std::array<int, 3>& settings, const std::array<LedInitChannel, 3>& channels) {
    std::vector<BYTE> data(settings.begin(), settings.end());
    for (const LedInitChannel& c : channels) {
        data.resize(data.size() + 9, 0);
        BYTE* b = &data[data.size() - 9];
        // The byte order is the reverse of the image's: a scaled value of 1000 goes out as E8 03
        // 00 00 here and stands as 00 00 03 E8 there. The whole frame is 3 + 3 * 9 = 30 bytes.
        numcodec::PutLE32(b, ScaledRange(c.low, c.decimals));
        numcodec::PutLE32(b + 4, ScaledRange(c.high, c.decimals));
        b[8] = static_cast<BYTE>(c.decimals);
    }
    return data;
}

bool SendLedPatrolFrame(const CInitSender& sender, CButton& button, const std::vector<int>& settings) {
    CInitSender::Options opt;
    opt.raisedTimeoutMs = kLedPatrolTimeoutMs;
    opt.lock = {&button};
    // Each setting becomes one byte, so values have to lie within 0 to 255. The result is that of
    // SendFrame.
    return sender.SendFrame(opt, CInitSender::kCommSwitch, std::vector<BYTE>(settings.begin(), settings.end()));
}
