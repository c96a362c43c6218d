// What the LED initialisation pages share: fields of their order codes, the
// lists and edits of their channels, where a channel's range lies in their
// images and frames, and the patrol meters' frame.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "pages/init/orderinitpage.h"
#include "resources/orderinitlayout.h"

class CPageFields;

struct LedInitChannel {
    float& low;
    float& high;
    int& decimals;
};

// The controls of one channel: its decimal-point list and its two range edits, with labels.
struct LedChannelControls {
    CItemLabel decimalsLabel;
    int decimals;
    CItemLabel lowLabel;
    int low;
    CItemLabel highLabel;
    int high;
};
// A channel's field named under the channel's title ("通道一" "小数点"), as the range table's
// column shows it; title must stay as it is while the label is in use.
inline CItemLabel LedChannelLabel(const CString& title, const char* name) { return CItemLabel(&title, name); }
// The titles of the two channels of a two-channel page.
extern const CString kLedChannelOne, kLedChannelTwo;
// The single range of a page: list 1696 "小数点", edits 1692 and 1693.
extern const LedChannelControls kLedRangeControls;

// ---- order codes --------------------------------------------------------------------------

// Signal type 1 (two digits), "/", signal type 2 ("X" or two digits), "-".
void LedTwoSignals(COrderGrammar& g);
// Two transmitter outputs ("X", "0" to "5"), each with the "/" behind it.
void LedTransmitOutputs(COrderGrammar& g, const char* secondError);
// The communication field "X", "D1", "D2" or "D3" and the "/" behind it: printing off unless
// "D3", which turns communication off; "D1" and "D2" turn it on; "X" sets it to xComm
// (kCommAsItIs: leaves it).
constexpr int kCommAsItIs = -1;
void LedDCommField(COrderGrammar& g, int& comm, int& print, int xComm);
// The flow and heat meters' code up to the "/" behind the alarm: model, size, three signals
// ("X" or a signal type), two transmitter outputs, alarm.
void LedMeterCodeHead(COrderGrammar& g, const char* model, const char* secondOutputError);
// The patrol meters' code up to the "/" behind the alarm: "DUZ-LJ", two model digits that
// model() accepts, size, signal type, output code (one of kPatrolOutputCodes) and alarm.
void LedPatrolCodeHead(COrderGrammar& g, std::function<bool(int)> model, std::function<void(int)> onModel = {},
                       std::function<void(const CString&)> onOutput = {}, std::function<void(char)> onAlarm = {});

// ---- lists and edits ----------------------------------------------------------------------

// A channel's decimal-point list and range edits; the ranges go out in raw (kSWord: 16 bits,
// kLongBE: 32 bits).
void LedChannelValues(CInitValues& v, LedInitChannel c, const LedChannelControls& ctl, RegEnc raw = RegEnc::kSWord);
// Decimal-point lists 1080 and 1084, range edits 1081/1082 and 1085/1086 (16-bit values).
void LedTwoChannelValues(CInitValues& v, LedInitChannel first, LedInitChannel second);
// The flow and heat meters' temperature, pressure and flow channels (32-bit values).
void LedMeterValues(CInitValues& v, const std::array<LedInitChannel, 3>& channels);

// ---- templates ----------------------------------------------------------------------------

// A range table: a column per channel, under the title its fields are named under when there
// are several; rows labelled rows (none given: the fields' names and "："): the channels' low
// ends, high ends and decimal-point lists as their fields show them.
void LedRangeTable(OrderInitLayout& l, const CPageFields& f, std::vector<CString> rows,
                   const std::vector<LedChannelControls>& channels);
// The single range (kLedRangeControls): "量程：" over both edits, "小数点：".
void LedOneChannelRanges(OrderInitLayout& l, const CPageFields& f);
// The channels of LedTwoChannelValues, each under its title.
void LedTwoChannelRanges(OrderInitLayout& l, const CPageFields& f);
// The channels of LedMeterValues, each under its title, rows titled by their fields' names.
void LedMeterRanges(OrderInitLayout& l, const CPageFields& f);

// The template of a page whose functions are communication (1098) and printing (1102): the
// order code in edit orderCodeEdit, the single range below them when withRange.
DlgTemplate LedCommPrintTemplate(const CPageFields& f, int orderCodeEdit, bool withRange);

// ---- images and frames --------------------------------------------------------------------

// Image: b[1] the decimal count, the high end at b + high and the low end at b + low, 16 bits
// high byte first.
void PutLedImageRange(BYTE* b, int high, int low, const LedInitChannel& c);
// The same with the high end at b[5..6] and the low end at b[7..8].
void PutLedImageChannel(BYTE* b, float low, float high, int decimals);
// Setting bytes, then per channel the low and the high end (16 bits, high byte first) and the
// decimal count.
std::vector<BYTE> LedChannelFrame(std::vector<int> settings, std::initializer_list<LedInitChannel> channels);
// Five setting bytes and two channels.
std::vector<BYTE> LedTwoChannelFrame(const std::array<int, 5>& settings, LedInitChannel first, LedInitChannel second);
// The flow and heat meters' image: bytes 9 to 11 the settings, from byte 12 one 16-byte record
// per channel (decimal count at 1, 3 and 4, high end at 8, low end at 12, 32 bits high byte
// first).
void PutLedMeterImage(std::vector<BYTE>& image, const std::array<int, 3>& settings,
                      const std::array<LedInitChannel, 3>& channels);
// Their frame: three setting bytes, then per channel low end, high end (32 bits, low byte
// first) and decimal count.
std::vector<BYTE> LedMeterFrame(const std::array<int, 3>& settings, const std::array<LedInitChannel, 3>& channels);

// The patrol meters' frame (sub-code 0xFE) with "初始化" disabled and the read time-out at 12 s
// meanwhile.
constexpr DWORD kLedPatrolTimeoutMs = 12000;
bool SendLedPatrolFrame(const CInitSender& sender, CButton& button, const std::vector<int>& settings);
