/*
 * Turns an order code, or the user's choice in the lists, into six values and sends them to the
 * instrument in one frame. The type's row selects a grammar in DescribeGrammar, whose steps write
 * straight into the page's members through LcdOptions. Six families share DescribeFamily and
 * differ by a table row; DUZ-NW has a grammar of its own. OnInitDialog fits the lists to the row,
 * FunctionListEnabled locks the fixed ones, and Send packs the members whichever way they were
 * set.
 */
#include "pages/lcd/lcdjlyinitdlg.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"

namespace {

const char kChannelError[] = "输入通道数有误";
const char kModelError[] = "仪表型号有误";
const char kControlError[] = "控制方式有误";
const char kSizeError[] = "仪表尺寸有误";
const char kAlarmError[] = "报警通道数有误";
const char kPowerError[] = "供电参数有误";
const char kOptionError[] = "其它功能输入有误";
const char kCommPrintError[] = "通讯和打印不能兼容";
const char kTotalError[] = "报警和变送通道数总和不能超过6个";
const char kTransmitError[] = "变送参数有误";

// The control-output codes of the DUZ-GH family: "0" to "5", "K7", "K8", "K9".
const char* const kManualStationOutputTable[] = {"0", "1", "2", "3", "4", "5", "K7", "K8", "K9"};

// Ties a family code to a channel count. The two need not match: in DUZ-GK code 10 stands for
// three channels and code 21 for one.
struct ChannelCode {
    int code;
    int channels;
};

// An order-code family of the shared layout: prefix, family code (channel count), recording,
// size, control output, alarms, power and the options behind it.
struct LcdFamily {
    const char* prefix;
    // A number missing from this list is refused with codeError.
    std::vector<ChannelCode> codes;
    const char* codeError;
    COrderCodeList outputs;  // control-output codes; empty: the family has no such field
    int alarmLimit;          // alarm counts from this one up are refused
    // Most options, separated by '/', that may follow the power field.
    int maxTokens;
    const char* outputTokens;  // digits that are output tokens
    // Value that SD and USB take before the options are read. Tokens can only raise them to 1, so
    // a preset of 1 leaves both on whatever the options say.
    int sdUsbPreset;
    bool totalCheck;  // alarms and outputs together at most 6
};

// The values index kFamilies in FamilyOf, so both must keep the same order.
enum class Family { kGA, kNS, kGK, kGE, kGF, kGH };

// The table is static, so the reference stays valid for the grammar steps that capture it.
const LcdFamily& FamilyOf(Family which) {
    static const LcdFamily kFamilies[] = {
        {"DUZ-GA", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, kChannelError, {}, 7, 5, "1234", 0, true},
        {"DUZ-NS", {{1, 1}, {2, 2}, {3, 3}}, kChannelError, {}, 7, 5, "1234", 1, true},
        {"DUZ-GK", {{1, 1}, {2, 3}, {10, 3}, {21, 1}, {22, 2}, {30, 3}}, kModelError, {}, 7, 5, "1234", 0, true},
        {"DUZ-GE", {{10, 1}, {20, 2}, {30, 2}, {40, 1}}, kControlError, kLedControlOutputCodes, 6, 5, "123", 0, true},
        {"DUZ-GF", {{10, 1}, {40, 1}}, kControlError, kLedControlOutputCodes.first(10), 3, 4, "", 0, false},
        {"DUZ-GH", {{0, 2}}, kControlError, COrderCodeList{kManualStationOutputTable}, 6, 5, "123", 0, true},
    };
    return kFamilies[static_cast<int>(which)];
}

// Returns at least one token, and keeps empty ones: "D1/U" gives two, "D1//U" three with an empty
// middle, and an empty text one empty token.
std::vector<CString> SplitTokens(const CString& text) {
    std::vector<CString> tokens(1);
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '/') {
            tokens.emplace_back();
        } else {
            tokens.back() += text[i];
        }
    }
    return tokens;
}

// The members a grammar sets.
struct LcdOptions {
    // These are references, so a step that captures a copy of the struct still writes to the
    // page's own members.
    int& channels;
    int& record;
    int& comm;
    int& sd;
    int& usb;
    int& print;
};

// The 'R' is optional: if it is present it is consumed and record becomes 1, otherwise record
// becomes 0 and the cursor stays for the next step.
void RecordField(COrderGrammar& g, int& record) {
    g.Read([&record](COrderCursor& c, const char*&) {
        record = c.Peek() == 'R' ? 1 : 0;
        if (record != 0) c.Skip(1);
        return COrderGrammar::kNext;
    });
}

// The size letter is checked but stored nowhere, as it has no place in the frame.
void SizeFields(COrderGrammar& g) {
    g.Text("-", kOrderFormatError).AnyOf("ABC", kSizeError).Text("-", kOrderFormatError);
}

// channels: the inputs the type has; a family code that names more is refused like one the
// family does not know.
void DescribeFamily(COrderGrammar& g, Family which, const LcdOptions& o, int channels) {
    const LcdFamily& f = FamilyOf(which);
    // The alarm step writes this count and the option step reads it; shared ownership keeps it
    // alive as long as either step exists.
    auto alarms = std::make_shared<int>(0);
    g.Text(f.prefix, kOrderTypeError)
        .Number2(
            [&f, channels](int n) {
                // DUZ-GK code 10 needs three channels, so a type with two refuses it although the
                // family knows the code.
                for (const ChannelCode& c : f.codes)
                    if (c.code == n) return c.channels <= channels;
                return false;
            },
            f.codeError,
            [&f, o](int n) {
                // Stored as a list index, one below the count: three channels become 2.
                for (const ChannelCode& c : f.codes)
                    if (c.code == n) o.channels = c.channels - 1;
            });
    RecordField(g, o.record);
    SizeFields(g);
    // Families without control-output codes skip this field altogether, so the alarm count
    // directly follows the size's dash.
    if (!f.outputs.empty()) g.CodeBefore('-', f.outputs, kOrderOutputError, kOrderFormatError);
    // Reads one character: 'X' for no alarms or a digit for their number. The count is cleared
    // first so that a value from an earlier run cannot reach the total check.
    g.Read([&f, alarms](COrderCursor& c, const char*& error) {
         *alarms = 0;
         if (c.Peek() != 'X') {
             // The limit itself is refused: with 7, the digits 0 to 6 pass.
             if (!c.IsDigit() || c.Peek() - '0' >= f.alarmLimit) {
                 error = kAlarmError;
                 return COrderGrammar::kFailed;
             }
             *alarms = c.Peek() - '0';
         }
         c.Skip(1);
         return COrderGrammar::kNext;
     })
        .Text("-", kOrderFormatError)
        .AnyOf("AD", kPowerError)
        .Read([](COrderCursor& c, const char*&) {
            // The options may be left out. A code that ends here, or goes on with '(', is accepted
            // at once, and the communication, SD, USB and print values stay as they were.
            return c.AtEnd() || c.Peek() == '(' ? COrderGrammar::kAccepted : COrderGrammar::kNext;
        })
        .Text("-", kOrderFormatError)
        .Read([&f, o, alarms](COrderCursor& c, const char*& error) {
            CString rest;
            // Text from '(' onwards is not part of the options and is not examined.
            for (; !c.AtEnd() && c.Peek() != '('; c.Skip(1)) rest += c.Peek();
            const std::vector<CString> tokens = SplitTokens(rest);
            // Set ahead of the checks, so each refusal below reports it unless a more specific
            // message replaces it.
            error = kOptionError;
            if (static_cast<int>(tokens.size()) > f.maxTokens) return COrderGrammar::kFailed;
            for (const CString& t : tokens)
                if (t.GetLength() > 2) return COrderGrammar::kFailed;
            o.print = 0;
            // Reset before the tokens are read, so that SD or USB from an earlier code does not
            // linger.
            o.sd = o.usb = f.sdUsbPreset;
            int outputs = 0;
            // "1P" and "2P" are accepted without effect. An empty token matches no branch and is
            // refused, so a trailing dash or a doubled '/' fails.
            for (const CString& t : tokens) {
                if (t == "D1" || t == "D2") {
                    o.comm = 1;
                } else if (t == "D3") {
                    o.comm = 0;
                    o.print = 1;
                } else if (t == "U") {
                    o.usb = 1;
                } else if (t == "SD") {
                    o.sd = 1;
                } else if (t.GetLength() == 1 && std::strchr(f.outputTokens, t[0]) != nullptr) {
                    // A later digit replaces an earlier one; the digits are not added up.
                    outputs = t[0] - '0';
                } else if (t != "1P" && t != "2P") {
                    return COrderGrammar::kFailed;
                }
            }
            if (o.print != 0 && o.comm != 0) {
                error = kCommPrintError;
                return COrderGrammar::kFailed;
            }
            // Four alarms with output token "3" make 7 and are refused; three alarms with it make
            // 6 and pass.
            if (f.totalCheck && *alarms + outputs > 6) {
                error = kTotalError;
                return COrderGrammar::kFailed;
            }
            return COrderGrammar::kAccepted;
        });
}

// DUZ-NW: fixed fields, no options; "02" (three channels) only where the type has three.
void DescribeNW(COrderGrammar& g, const LcdOptions& o, int channels) {
    // The actions store list indexes, so "01" gives 0 for one channel and "02" gives 2 for three.
    std::vector<COrderGrammar::Code> codes = {{"01", [o] { o.channels = 0; }}};
    if (channels >= 3) codes.push_back({"02", [o] { o.channels = 2; }});
    g.Text("DUZ-NW", kOrderTypeError).OneOf(std::move(codes), kOrderTypeError);
    RecordField(g, o.record);
    SizeFields(g);
    // The alarm, power and "1" fields are only checked. Of the communication codes, "X" leaves the
    // setting as it was, "Y" turns it off, and "D3" swaps it for printing. A code read to its end
    // turns USB and SD on.
    g.AnyOf("X2", kAlarmError)
        .Text("-", kOrderFormatError)
        .AnyOf("AD", kPowerError)
        .Text("-", kOrderFormatError)
        .Text("1", kTransmitError)
        .Text("-", kOrderFormatError)
        .Do([o] { o.print = 0; })
        .OneOf({{"X", {}},
                {"D1", [o] { o.comm = 1; }},
                {"D2", [o] { o.comm = 1; }},
                {"D3",
                 [o] {
                     o.comm = 0;
                     o.print = 1;
                 }},
                {"Y", [o] { o.comm = 0; }}},
               kOrderCommError)
        .Text("-", kOrderFormatError)
        .Do([o] { o.usb = o.sd = 1; });
}

}  // namespace

CLcdJlyInitDlg::CLcdJlyInitDlg() : COrderInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLcdJlyInitDlg::~CLcdJlyInitDlg() = default;

const LcdInitForm& CLcdJlyInitDlg::Form() const {
    return Type().lcdInit;
}

BOOL CLcdJlyInitDlg::OnInitDialog() {
    COrderInitPage::OnInitDialog();
    const LcdInitForm& form = Form();
    // The template's fixed counts give way to those the type's row allows.
    m_cbChannels.ResetContent();
    for (const CString& entry : CountItems(form.channels, false)) m_cbChannels.AddString(entry);
    // A fixed count selects its own entry, so 3 channels give index 2; otherwise the list starts
    // at one channel.
    m_nChannels = (form.fixed & kLcdInitChannels) != 0 ? form.channels - 1 : 0;
    if ((form.fixed & kLcdInitRecord) != 0) m_nRecord = 0;
    // Fixed functions are set to 0 here because their lists are disabled and the user could not
    // clear them. Printing needs no such line, as its member starts at 0.
    if ((form.fixed & kLcdInitMemory) != 0) m_nSD = m_nUSB = 0;
    // Shows the adjusted members, including the selection in the rebuilt channel list.
    UpdateData(FALSE);
    return TRUE;
}

void CLcdJlyInitDlg::DescribeGrammar(COrderGrammar& g) {
    // The struct is local, but the grammar steps copy it or bind to the members it refers to, so
    // they do not depend on its lifetime.
    const LcdOptions o{m_nChannels, m_nRecord, m_nComm, m_nSD, m_nUSB, m_nPrint};
    const LcdInitForm& form = Form();
    switch (form.code) {
    case LcdOrderCode::None: break;  // sent as the lists stand
    case LcdOrderCode::NS: DescribeFamily(g, Family::kNS, o, form.channels); break;
    case LcdOrderCode::NW: DescribeNW(g, o, form.channels); break;
    case LcdOrderCode::GA: DescribeFamily(g, Family::kGA, o, form.channels); break;
    case LcdOrderCode::GE: DescribeFamily(g, Family::kGE, o, form.channels); break;
    case LcdOrderCode::GF: DescribeFamily(g, Family::kGF, o, form.channels); break;
    case LcdOrderCode::GH: DescribeFamily(g, Family::kGH, o, form.channels); break;
    case LcdOrderCode::GK: DescribeFamily(g, Family::kGK, o, form.channels); break;
    }
}

// Each member holds the index of its list entry, which is why the channel member is one below the
// count shown.
void CLcdJlyInitDlg::DescribeValues(CInitValues& v) {
    // The template's channel counts; the page lists the type's own.
    static const CListTable kChannelCounts = CListTable::Numbers(1, 4);
    v.FunctionList(m_nComm, m_cbComm, "通讯功能", CRecorderInitLists::kCommList).Entries(kYesNoList);
    v.FunctionList(m_nRecord, m_cbRecord, "记录功能", CRecorderInitLists::kRecordList).Entries(kYesNoList);
    v.FunctionList(m_nChannels, m_cbChannels, "通道数", kChannelsList).Entries(kChannelCounts);
    v.FunctionList(m_nSD, m_cbSD, "SD内存扩展功能", CRecorderInitLists::kSdList).Entries(kYesNoList);
    v.FunctionList(m_nUSB, m_cbUSB, "USB转存功能", CRecorderInitLists::kUsbList).Entries(kYesNoList);
    v.FunctionList(m_nPrint, m_cbPrint, "打印功能", CRecorderInitLists::kPrintList).Entries(kYesNoList);
}

// A set bit in the row's fixed flags disables a list. IDs 1100 and 1101 share the memory bit, so
// they are locked together; IDs not named here stay enabled.
bool CLcdJlyInitDlg::FunctionListEnabled(int ctrl) const {
    const uint8_t fixed = Form().fixed;
    switch (ctrl) {
    case kChannelsList: return (fixed & kLcdInitChannels) == 0;
    case 1099: return (fixed & kLcdInitRecord) == 0;
    case 1100:
    case 1101: return (fixed & kLcdInitMemory) == 0;
    case 1102: return (fixed & kLcdInitPrint) == 0;
    default: return true;
    }
}

void CLcdJlyInitDlg::Send() {
    CMainDlg* pMain = GetMainDlg();
    // Nothing is sent without the main dialog or when the values fail their check.
    if (!pMain || !CheckValues(false)) return;
    CInitSender::Options opt;
    const DWORD raised = Form().timeoutMs;
    // A type without a time-out of its own keeps the port's for the exchange; 4000 ms after it in
    // every case.
    opt.raisedTimeoutMs = raised != 0 ? raised : pMain->m_comm[0].GetReadTimeout();
    opt.lock = {&m_btnInit};
    // The byte order is the frame's layout and must stay: communication, record, channels, SD,
    // USB, print. Channels go out as a count, so index 2 is sent as 3.
    const std::vector<BYTE> data = {static_cast<BYTE>(m_nComm),  static_cast<BYTE>(m_nRecord),
                                    static_cast<BYTE>(m_nChannels + 1), static_cast<BYTE>(m_nSD),
                                    static_cast<BYTE>(m_nUSB),   static_cast<BYTE>(m_nPrint)};
    // Completion is reported only if the exchange succeeded.
    if (Sender().SendFrame(opt, CInitSender::kInitData, data)) ShowDone();
}
