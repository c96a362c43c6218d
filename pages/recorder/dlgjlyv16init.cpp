/*
 * Sets an instrument's optional functions, channel counts, memory size and vendor name in one
 * frame, and reads and writes its MAC address separately. An order code is parsed by a grammar
 * whose steps, queued by the Describe functions, store their results straight into the page's list
 * members; the lists fill the same members when no code is used. OnInitDialog first fits the lists
 * to the instrument type, and Send then checks the values and packs the members with OptionBytes.
 * Since members hold list indices, most counts are stored one lower than they are and raised again
 * when packed.
 */
#include "pages/recorder/dlgjlyv16init.h"

#include <memory>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/common/listtable.h"
#include "pages/init/initimage.h"
#include "platform/ddx.h"
#include "resources/orderinitlayout.h"

namespace {

constexpr DWORD kDigitalTimeoutMs = 36000;  // a digital-input recorder takes longer
constexpr DWORD kInitTimeoutMs = 12000;

const char kChannelError[] = "输入通道数有误";
const char kTransmitError[] = "变送输出通道数有误";
const char kAlarmError[] = "报警通道数有误";
const char kPowerError[] = "供电参数有误";
const char kOptionError[] = "其它功能输入有误";
const char kOutputTotalError[] = "输出通道数不能超过18个";
const char kControlCountError[] = "控制输出通道数有误";
const char kControlFormatError[] = "控制输出格式有误";
const char kAnalogError[] = "输入模拟量通道数有误";
const char kInputFormatError[] = "输入通道数格式有误";
const char kFb12Error[] = "12V配电频率通道数有误";
const char kFc24Error[] = "24V配电频率通道数有误";
const char kInputTotalError[] = "输入通道数不能超过24";
const char kMacLabel[] = "MAC地址";
const char kWriteDone[] = "写入成功";
// The analog-input counts of the template (the page offers a type's own).
const CListTable kInputCounts = CListTable::Counts(60, false);

// The memory sizes a type offers with the one chosen (none: the four of the template).
struct MemorySizes {
    std::vector<const char*> sizes;
    int pick;
};
// An empty size list tells OnInitDialog to leave the template's entries in place, and pick is then
// an index into those four. Otherwise pick indexes the returned sizes, so Up48M with pick 2
// preselects "48M".
MemorySizes MemoryOf(OrderMemory memory) {
    switch (memory) {
    case OrderMemory::Up48M: return {{"16M", "32M", "48M"}, 2};
    case OrderMemory::Only200M: return {{"200M"}, 0};
    case OrderMemory::Only16M: return {{"16M"}, 0};
    case OrderMemory::Template: break;
    }
    return {{}, 3};  // "64M"
}

// Entries start at 1, so the index of an entry is its count minus 1. Clearing the list drops its
// selection, which is why the caller sets the member and updates the dialog afterwards.
void Refill(CComboBox& list, int top) {
    list.ResetContent();
    for (const CString& entry : CountItems(top, false)) list.AddString(entry);
}

// ---- order codes ----------------------------------------------------------------------------

// The counts an order code gives, for the totals its grammar checks.
struct CodeCounts {
    int analog = 0, fb = 0, fc = 0, control = 0, transmit = 0, alarms = 0;
    bool recorderXR = false;
};
using Counts = std::shared_ptr<CodeCounts>;

// The options behind the power letter set these.
struct V16Functions {
    int& record;
    int& comm;
    int& ethernet;
    int& print;
    int& sd;
    int& usb;
};

// Two digits as a number; false (nothing read) when they are not digits.
bool ReadNumber(COrderCursor& c, int& value) {
    if (!c.IsDigit(0) || !c.IsDigit(1)) return false;
    value = 10 * (c.Peek(0) - '0') + (c.Peek(1) - '0');
    c.Skip(2);
    return true;
}

// "X" (none) or a two-digit count of at most top.
void CountField(COrderGrammar& g, int top, const char* message, std::function<void(int)> effect) {
    g.Read([=](COrderCursor& c, const char*& error) {
        int n = 0;
        if (c.Peek() == 'X') {
            c.Skip(1);
        } else if (!ReadNumber(c, n) || n > top) {
            error = message;
            return COrderGrammar::kFailed;
        }
        effect(n);
        return COrderGrammar::kNext;
    });
}

// Transmitter outputs, alarms, power and the options: the end of every family's code.
// outputs: the outputs the 18-output total counts besides the alarms.
void DescribeTail(COrderGrammar& g, const Counts& n, const V16Functions& f, std::function<int()> outputs) {
    g.Text("-", kOrderFormatError);
    CountField(g, 12, kTransmitError, [n](int v) { n->transmit = v; });
    g.Text("-", kOrderFormatError);
    CountField(g, 18, kAlarmError, [n](int v) { n->alarms = v; });
    g.Text("-", kOrderFormatError)
        .AnyOf("AD", kPowerError)
        .Read([n, outputs](COrderCursor& c, const char*& error) {
            if (!c.AtEnd() && c.Peek() != '-') {
                error = kOrderFormatError;
                return COrderGrammar::kFailed;
            }
            // For a recorder, 12 transmitter outputs and 6 alarms make 18 and pass; a seventh
            // alarm makes 19 and fails. The check comes before the end test so that it also covers
            // codes without options.
            if (outputs() + n->alarms > 18) {
                error = kOutputTotalError;
                return COrderGrammar::kFailed;
            }
            // A code that ends at the power letter is complete, and the function lists then keep
            // the values they had.
            if (c.AtEnd()) return COrderGrammar::kAccepted;
            c.Skip(1);
            return COrderGrammar::kNext;
        })
        .Read([f](COrderCursor& c, const char*& error) {
            // The message is set in advance for all the failures below; on acceptance the return
            // value is what counts.
            error = kOptionError;
            std::vector<CString> groups(1);
            // Splits the rest at "/" into at most six groups of at most two characters. "D1/U/SD"
            // becomes three groups; a seventh group or a third character in one fails.
            for (; !c.AtEnd(); c.Skip(1)) {
                if (c.Peek() == '/') {
                    if (groups.size() == 6) return COrderGrammar::kFailed;
                    groups.emplace_back();
                } else {
                    if (groups.back().GetLength() == 2) return COrderGrammar::kFailed;
                    groups.back() += c.Peek();
                }
            }
            // Options given in the code replace the earlier choices entirely: whatever is not
            // named goes to 0, while recording stays on. "D1/E" leaves comm and ethernet at 1 and
            // print, sd and usb at 0.
            f.record = 1;
            f.comm = f.ethernet = f.print = f.sd = f.usb = 0;
            for (const CString& group : groups) {
                if (group == "D1" || group == "D2") {
                    f.comm = 1;
                } else if (group == "D3") {
                    f.print = 1;
                } else if (group == "U") {
                    f.usb = 1;
                } else if (group == "SD") {
                    f.sd = 1;
                } else if (group == "E") {
                    f.ethernet = 1;
                } else if (group != "P") {
                    // "P" is accepted without setting anything. An empty group matches none of the
                    // names, so a trailing "/" or a "-" with nothing behind it ends here.
                    return COrderGrammar::kFailed;
                }
            }
            return COrderGrammar::kAccepted;
        });
}

// channels: the inputs the type has; a code may name no more.
void DescribeRecorder(COrderGrammar& g, const Counts& n, const V16Functions& f, int& aiIndex, int channels) {
    g.OneOf({{"DUZ-XD", [n] { n->recorderXR = false; }}, {"DUZ-XR", [n] { n->recorderXR = true; }}},
            kOrderTypeError)
        .Read([n, &aiIndex, channels](COrderCursor& c, const char*& error) {
            int v = 0;
            // Both limits apply: XR allows 48 and XD 12, but a type with 16 inputs refuses
            // "DUZ-XR24" all the same.
            if (!ReadNumber(c, v) || v == 0 || v > (n->recorderXR ? 48 : 12) || v > channels) {
                error = kChannelError;
                return COrderGrammar::kFailed;
            }
            aiIndex = v - 1;
            return COrderGrammar::kNext;
        });
    DescribeTail(g, n, f, [n] { return n->transmit; });
}

// Control outputs are up to three items, each a letter I, K or S with a two-digit count, or "X"
// for none. "I02/K04" adds up to 6. They also count towards the 18-output total, so the closing
// step adds them to the transmitter outputs.
void DescribeRegulator(COrderGrammar& g, const Counts& n, const V16Functions& f, int& aiIndex) {
    g.Text("DUZ-XF", kOrderTypeError)
        .Number2([](int v) { return v >= 1 && v <= 24; }, kChannelError, [&aiIndex](int v) { aiIndex = v - 1; })
        .Text("-", kOrderFormatError)
        .Read([n](COrderCursor& c, const char*& error) {
            // The items below add to this count, so it must start from zero.
            n->control = 0;
            if (c.Peek() == 'X') {
                c.Skip(1);
                return COrderGrammar::kNext;
            }
            for (int item = 1;; ++item) {
                int v = 0;
                const char letter = c.Peek();
                if (letter != 'I' && letter != 'K' && letter != 'S') {
                    error = kControlCountError;
                    return COrderGrammar::kFailed;
                }
                c.Skip(1);
                if (!ReadNumber(c, v)) {
                    error = kControlCountError;
                    return COrderGrammar::kFailed;
                }
                n->control += v;
                // The "-" is left unread, because DescribeTail expects it as its first character.
                if (c.Peek() == '-') break;
                // "/" goes on with another item; behind the third only "-" may follow it.
                if (c.Peek() != '/' || (item == 3 && c.Peek(1) != '-')) {
                    error = kControlFormatError;
                    return COrderGrammar::kFailed;
                }
                c.Skip(1);
                // Reached after a third item followed by "/-": the "/" has been consumed and the
                // "-" is again left for DescribeTail.
                if (item == 3) break;
            }
            // The limit is on the sum of the items: "I04/K04" gives 8 and passes, "I04/K05" gives
            // 9 and fails.
            if (n->control > 8) {
                error = kControlCountError;
                return COrderGrammar::kFailed;
            }
            return COrderGrammar::kNext;
        });
    DescribeTail(g, n, f, [n] { return n->transmit + n->control; });
}

// Inputs come in three parts separated by "/": analog, FB and FC, each of which may be "X".
// "DUZ-XP08/FB04/X" gives 8 + 4 + 0 = 12 inputs, so the list index becomes 11.
void DescribeFlow(COrderGrammar& g, const Counts& n, const V16Functions& f, int& aiIndex) {
    g.Text("DUZ-XP", kOrderTypeError);
    CountField(g, 24, kAnalogError, [n](int v) { n->analog = v; });
    g.Text("/", kInputFormatError);
    for (const auto& [lead, message, fc] :
         {std::tuple{"FB", kFb12Error, false}, std::tuple{"FC", kFc24Error, true}}) {
        // The loop values are captured by copy, since the step runs after the loop's list is gone.
        g.Read([n, lead, message, fc](COrderCursor& c, const char*& error) {
            int v = 0;
            if (c.Peek() == 'X') {
                c.Skip(1);
            } else {
                if (!c.Match(lead)) {
                    error = message;
                    return COrderGrammar::kFailed;
                }
                c.Skip(2);
                if (!ReadNumber(c, v) || v > 12) {
                    error = message;
                    return COrderGrammar::kFailed;
                }
            }
            (fc ? n->fc : n->fb) = v;
            return COrderGrammar::kNext;
        });
        // A "/" separates FB from FC; what follows FC is the "-" that DescribeTail reads.
        if (!fc) g.Text("/", kInputFormatError);
    }
    g.Read([n, &aiIndex](COrderCursor&, const char*& error) {
        const int total = n->analog + n->fb + n->fc;
        // Each part may be zero on its own, but together they must name at least one input. Three
        // parts within their own limits can still exceed 24, for instance 12 + 12 + 01.
        if (total == 0 || total > 24) {
            error = kInputTotalError;
            return COrderGrammar::kFailed;
        }
        aiIndex = total - 1;
        return COrderGrammar::kNext;
    });
    DescribeTail(g, n, f, [n] { return n->transmit; });
}

// One MAC octet: one or two hexadecimal digits.
bool ParseOctet(const CString& text, BYTE& out) {
    if (text.GetLength() < 1 || text.GetLength() > 2) return false;
    int v = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        int d = -1;
        if (ch >= '0' && ch <= '9') d = ch - '0';
        if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
        if (d < 0) return false;
        v = v * 16 + d;
    }
    out = static_cast<BYTE>(v);
    return true;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgJlyV16Init, COrderInitPage)
    ON_BN_CLICKED(CDlgJlyV16Init::kRead, &CDlgJlyV16Init::OnRead)
    ON_BN_CLICKED(CDlgJlyV16Init::kWrite, &CDlgJlyV16Init::OnWrite)
END_MESSAGE_MAP()

CDlgJlyV16Init::CDlgJlyV16Init() : COrderInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CDlgJlyV16Init::~CDlgJlyV16Init() = default;

const OrderFacts& CDlgJlyV16Init::Order() const { return Type().page.order; }

// A count given in the order facts takes precedence over the type's general one; zero there means
// none is given.
int CDlgJlyV16Init::InputsOffered() const {
    return Order().inputs > 0 ? Order().inputs : Type().counts.inputChannels;
}

int CDlgJlyV16Init::FlowsOffered() const { return Type().counts.flows; }

int CDlgJlyV16Init::LoopsOffered() const { return Order().loops > 0 ? Order().loops : Type().counts.loops; }

bool CDlgJlyV16Init::HasFlowCount() const { return Order().form != OrderForm::None && FlowsOffered() > 0; }

bool CDlgJlyV16Init::HasLoopCount() const { return Order().form != OrderForm::None && LoopsOffered() > 0; }

// Returns a pointer to the member itself, so reading and writing through it work on the page's own
// text. i must be 0 to 5; it is not checked.
CString* CDlgJlyV16Init::Mac(int i) {
    CString* macs[6] = {&m_strMac1, &m_strMac2, &m_strMac3, &m_strMac4, &m_strMac5, &m_strMac6};
    return macs[i];
}

BOOL CDlgJlyV16Init::OnInitDialog() {
    // The base class goes first because the lists refilled below must already be attached to their
    // controls.
    COrderInitPage::OnInitDialog();
    const OrderFacts& order = Order();
    if (order.form != OrderForm::None) {
        const int inputs = InputsOffered();
        Refill(m_cbAiCount, inputs);
        // With 24 inputs and a pick of 16 the list runs to 24 and index 15 is selected; without a
        // pick the last entry, index 23, is.
        m_nAiIndex = (order.inputPick > 0 ? order.inputPick : inputs) - 1;
        if (HasFlowCount()) {
            Refill(m_cbFlowCount, FlowsOffered());
            m_nFlowIndex = FlowsOffered() - 1;
        }
        if (HasLoopCount()) {
            Refill(m_cbLoopCount, LoopsOffered());
            m_nLoopIndex = LoopsOffered() - 1;
        }
        const MemorySizes memory = MemoryOf(order.memory);
        if (!memory.sizes.empty()) {
            m_cbMemory.ResetContent();
            for (const char* size : memory.sizes) m_cbMemory.AddString(size);
        }
        m_nMemory = memory.pick;
        if (order.analogOutput) m_nAo = 0;
    }
    if (order.digital) m_nDigital = 0;
    if (order.noSd) {
        // With one entry left, the index has to drop from its initial 1 to 0 to stay within the
        // list.
        m_cbSd.ResetContent();
        m_cbSd.AddString("无");
        m_nSd = 0;
    }
    // Selections are shown last, after every list has its final entries.
    UpdateData(FALSE);
    return TRUE;
}

void CDlgJlyV16Init::DoDataExchange(CDataExchange* pDX) {
    COrderInitPage::DoDataExchange(pDX);
}

void CDlgJlyV16Init::DescribeGrammar(COrderGrammar& g) {
    // Fresh counts for each description, so nothing is carried over from a code parsed earlier.
    auto n = std::make_shared<CodeCounts>();
    // The braces bind the references in the order of V16Functions' fields. All are int, so a
    // swapped pair would still compile and set the wrong list.
    const V16Functions f{m_nRecord, m_nComm, m_nEthernet, m_nPrint, m_nSd, m_nUsb};
    switch (Order().form) {
    case OrderForm::Recorder: DescribeRecorder(g, n, f, m_nAiIndex, InputsOffered()); break;
    case OrderForm::Flow: DescribeFlow(g, n, f, m_nAiIndex); break;
    case OrderForm::Regulator: DescribeRegulator(g, n, f, m_nAiIndex); break;
    case OrderForm::None:
    case OrderForm::Lists: break;  // sent as the lists stand
    }
}

void CDlgJlyV16Init::DescribeValues(CInitValues& v) {
    v.FunctionList(m_nComm, m_cbComm, "通讯功能", CRecorderInitLists::kCommList).Entries(kYesNoList);
    v.FunctionList(m_nRecord, m_cbRecord, "记录功能", CRecorderInitLists::kRecordList).Entries(kYesNoList);
    v.FunctionList(m_nSd, m_cbSd, "SD内存扩展功能", CRecorderInitLists::kSdList).Entries(kYesNoList);
    v.FunctionList(m_nUsb, m_cbUsb, "USB转存功能", CRecorderInitLists::kUsbList).Entries(kYesNoList);
    v.FunctionList(m_nPrint, m_cbPrint, "打印功能", CRecorderInitLists::kPrintList).Entries(kYesNoList);
    v.FunctionList(m_nEthernet, m_cbEthernet, "以太网功能", kEthernetList).Entries(kYesNoList);
    v.FunctionList(m_nAiIndex, m_cbAiCount, "模拟输入通道数", kAiCountList).Entries(kInputCounts);
    v.FunctionList(m_nMemory, m_cbMemory, "内存容量", kMemoryList).Entries({"16M", "32M", "48M", "64M"});
    v.FunctionList(m_nAo, m_cbAo, "模拟输出", kAoList).Entries(kYesNoList);
    // A count the type lacks is not described here and its index stays at -1, which OptionBytes
    // turns into a 0.
    if (HasFlowCount()) v.FunctionList(m_nFlowIndex, m_cbFlowCount, "流量通道数", kFlowCountList);
    if (HasLoopCount()) v.FunctionList(m_nLoopIndex, m_cbLoopCount, "控制回路数", kLoopCountList);
    if (Order().digital) v.FunctionList(m_nDigital, m_cbDigitalCount, "数字通道数", kDigitalCountList);
    // The MAC address and the vendor name travel in frames of their own.
    for (int i = 0; i < 6; ++i) v.Text(*Mac(i), 0, kMacLabel, kFirstMac + i);
    v.Text(m_strOemName, 0, "OEM厂商名称", kOemName);
}

bool CDlgJlyV16Init::FunctionListEnabled(int ctrl) const {
    // 1108 is kAoList, the one list whose use depends on the type here.
    if (ctrl != 1108) return true;
    return Order().form != OrderForm::None && Order().analogOutput;
}

// Layout: 10 list bytes, 64 for the name and 1 closing byte, 75 in all, matching kOptionBytes. The
// order is fixed by position, so a new value cannot be put in between without shifting the rest.
// The memory size goes out as its list index, not in megabytes: "48M" is 2, but a lone "200M" is
// 0.
std::vector<BYTE> CDlgJlyV16Init::OptionBytes() const {
    std::vector<BYTE> out = {static_cast<BYTE>(m_nComm),         static_cast<BYTE>(m_nRecord),
                             static_cast<BYTE>(m_nAiIndex + 1),  static_cast<BYTE>(m_nSd),
                             static_cast<BYTE>(m_nUsb),          static_cast<BYTE>(m_nPrint),
                             static_cast<BYTE>(m_nEthernet),     static_cast<BYTE>(m_nMemory),
                             static_cast<BYTE>(m_nFlowIndex + 1), static_cast<BYTE>(m_nLoopIndex + 1)};
    const size_t at = out.size();
    // The name field has a fixed width of kOemBytes plus one and is zeroed first, so the bytes
    // behind a short name are 0.
    out.resize(at + kOemBytes + 1, 0);
    initimage::PutText(&out[at], m_strOemName, kOemBytes + 1);
    // One position serves two meanings: the digital channel count for digital types, the analog
    // output choice for others. The digital list starts at 0, so its index is already the count
    // and needs no 1 added.
    out.push_back(static_cast<BYTE>(Order().digital ? m_nDigital : m_nAo));
    return out;
}

void CDlgJlyV16Init::Send() {
    // A digital type is initialised from the lists; with the order-code choice checked, nothing is
    // sent and no message appears.
    if (Order().digital && m_rbOrderCode.GetCheck() == BST_CHECKED) return;
    if (!CheckValues(false)) return;
    CInitSender::Options opt;
    opt.raisedTimeoutMs = Order().digital ? kDigitalTimeoutMs : kInitTimeoutMs;
    opt.lock = {&m_btnInit};
    if (Sender().SendFrame(opt, CInitSender::kInitData, OptionBytes())) ShowDone();
}

void CDlgJlyV16Init::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    BYTE buf[16] = {0, 0x41, CInitSender::kCommSwitch};
    if (!pMain || !pMain->Transact(buf, 9, 3, 0)) return;
    // The six octets follow the three leading bytes, which makes the 9 bytes passed above. "%x"
    // writes no leading zero, so 10 appears as "a", a form ParseOctet accepts when it is written
    // back.
    for (int i = 0; i < 6; ++i) *Mac(i) = CString::Formatted("%x", buf[3 + i]);
    UpdateData(FALSE);
}

void CDlgJlyV16Init::OnWrite() {
    if (!UpdateData(TRUE)) return;
    // All six octets are parsed before anything is sent, so one bad field leaves the instrument's
    // address as it was.
    std::vector<BYTE> mac(6);
    for (int i = 0; i < 6; ++i) {
        if (!ParseOctet(*Mac(i), mac[static_cast<size_t>(i)])) {
            MessageBox(CString::Formatted("%s超出范围(%s～%s)", kMacLabel, "00", "FF"), "错误", MB_OK | MB_ICONERROR);
            return;
        }
    }
    if (Sender().SendFrame(CInitSender::kCommSwitch, mac)) MessageBox(kWriteDone);
}
