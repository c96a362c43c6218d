/*
 * Edits a recorder's recording settings, held in 15 consecutive registers whose start depends on
 * the instrument type. DescribeExchange lists the registers once for both directions; ReadRecord
 * and WriteRecord run that plan, and two more functions map the same members to configuration-file
 * sections. The alarm channel is kept twice, as the text shown and as the register's number, and
 * the functions that set either keep the two in step. OnInitDialog sets the register base, so it
 * must run before an exchange with a type whose base differs.
 */
#include "pages/recorder/dlgjlyv16rec.h"

#include <string>
#include <string_view>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/common/listtable.h"
#include "pages/common/pagelink.h"
#include "pages/recorder/chancode.h"
#include "platform/ddx.h"

namespace {

const char kChannelPrefix[] = "通道";
const char kAlmChanLabel[] = "报警触发";

const CListTable kHours = CListTable::Numbers(0, 24);
const CListTable kMinutes = CListTable::Numbers(0, 60);

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// "通道" and a decimal integer (blanks and a sign allowed before it); false for any other
// text and for a number beyond 16 bits.
bool ParseChannelText(const char* text, int& number) {
    // The length is in bytes without the terminating zero, as the comparison and the pointer step
    // both work on bytes.
    const size_t prefix = sizeof kChannelPrefix - 1;
    if (std::string_view(text).substr(0, prefix) != kChannelPrefix) return false;
    const char* p = text + prefix;
    while (IsBlank(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return false;
    long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Stopping inside the loop keeps a long row of digits from overflowing value.
        if (value > 32768) return false;
    }
    number = static_cast<int>(negative ? -value : value);
    return true;
}

}  // namespace

CDlgJlyV16Rec::CDlgJlyV16Rec() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
}

CDlgJlyV16Rec::~CDlgJlyV16Rec() = default;

void CDlgJlyV16Rec::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (pMain && pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) ReadRecord();
}

void CDlgJlyV16Rec::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (pMain && pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) WriteRecord();
}

// Makes no model check of its own; OnRead does that first. The dialog is refreshed only after the
// whole plan has succeeded.
void CDlgJlyV16Rec::ReadRecord() {
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    if (RunPlan(plan)) UpdateData(FALSE);
}

void CDlgJlyV16Rec::WriteRecord() {
    if (!UpdateData(TRUE)) return;  // a field that is no number ends the write
    // The plan is described after the dialog has been read, because describing a write already
    // turns the channel text into its number.
    CPagePlan plan(CPagePlan::kWrite);
    DescribeExchange(plan);
    if (!CheckFields(plan)) return;
    if (RunPlan(plan)) MessageBox("写入成功");
}

bool CDlgJlyV16Rec::NamesChannelsByCode() const { return Type().Is(TypeFamily::Xt00); }

int CDlgJlyV16Rec::RegBaseOf(const TypeRow& type) {
    // A type without a base of its own uses 62, so its settings occupy registers 62 to 76.
    return type.counts.recordRegBase > 0 ? type.counts.recordRegBase : 62;
}

// 0 means that channels are named by code instead of being numbered. The missing base is tested
// first, so such a type gets 60 whatever its family.
int CDlgJlyV16Rec::ChannelCountOf(const TypeRow& type) {
    if (type.counts.recordRegBase == 0) return 60;
    return type.Is(TypeFamily::Xt00) ? 0 : type.counts.channels;
}

int CDlgJlyV16Rec::RelayCountOf(const TypeRow& type) {
    return type.counts.recordRegBase > 0 ? type.counts.recordRelays : 18;
}

// Numbers count from 0 and texts from 1: 4 gives "通道5". An empty result means that no text names
// the number, and callers rely on that to tell such values apart.
CString CDlgJlyV16Rec::ChannelText(int number) const {
    if (NamesChannelsByCode()) {
        char code[8] = "";
        // The range is tested before the cast, since a larger number would be narrowed to a
        // different channel.
        if (number >= -32768 && number <= 32767 && ChanNumberToCode(code, static_cast<short>(number))) return code;
    } else if (number >= 0 && number < 32767) {
        return CString::Formatted("%s%d", kChannelPrefix, number + 1);
    }
    return CString();
}

// The reverse of ChannelText: "通道5" gives 4. Text that cannot be parsed gives -1, and so does
// "通道0".
int CDlgJlyV16Rec::GetRecAlmChan() const {
    // An empty text beside a number no text names stands for that number.
    if (m_RecAlmChan.IsEmpty() && ChannelText(m_nAlmChanReg).IsEmpty()) return m_nAlmChanReg;
    if (NamesChannelsByCode()) return ChanCodeToNumber(m_RecAlmChan);
    int n = 0;
    return ParseChannelText(m_RecAlmChan, n) ? n - 1 : -1;
}

void CDlgJlyV16Rec::SetRecAlmChan(int number) {
    m_nAlmChanReg = number;
    m_RecAlmChan = ChannelText(number);
}

// For text coming from a file. Unchanged text returns early so that a number read from the
// instrument survives; new text invalidates it, and GetRecAlmChan works the number out again when
// needed.
void CDlgJlyV16Rec::SetChannelText(const CString& text) {
    if (text == m_RecAlmChan) return;  // the number beside it stands
    m_RecAlmChan = text;
    m_nAlmChanReg = -1;
    ForgetRead(this, m_nAlmChanReg);
}

void CDlgJlyV16Rec::LoadChannel(int number) {
    SetRecAlmChan(number);
    LoadedInto(this, m_nAlmChanReg);
}

void CDlgJlyV16Rec::DescribeExchange(CPagePlan& plan) {
    const int B = m_nRegBase;
    if (plan.IsWrite()) {
        // A text that names no channel goes out as nothing chosen, which stops the write; a
        // number read that names none goes back as read.
        m_nAlmChanReg = GetRecAlmChan();
        if (long long read; m_nAlmChanReg < 0 && !Snapshot().AsRead(m_nAlmChanReg, read)) m_nAlmChanReg = -1;
    }
    // Offsets 0 to 14 fill the block exactly. With a base of 62 the alarm channel is register 68
    // and the start time registers 71 to 73.
    CRegBlock& b = plan.Block(B, 15);
    b.List(B + 0, m_RecMode, "RecMode", "记录模式", kRecMode).Entries({"不循环", "循环"});
    b.List(B + 1, m_RecInt, "RecInt", "记录间隔", kRecInt)
        .Entries({"1s", "2s", "4s", "6s", "15s", "30s", "1分", "2分", "4分"});
    b.List(B + 2, m_RecData, "RecData", "记录类型", kRecData).Entries({"实时值", "平均值", "最大值", "最小值"});
    b.List(B + 3, m_PowerOnRec, "PowerOnRec", "上电记录", kPowerOnRec).Entries({"新建文件", "续掉电前"});
    b.List(B + 4, m_RecCond, "RecCond", "触发条件", kRecCond).Entries({"手动", "上电", "报警", "继电器", "定时"});
    b.List(B + 5, m_RecMan, "RecMan", "手动触发", kRecMan).Entries({"停止", "启动"});
    // Signed, because -1 stands for no channel chosen.
    b.SWord(B + 6, m_nAlmChanReg, nullptr, kAlmChanLabel, 0).AsList();
    // The first recorder's alarm kinds; OnInitDialog puts the model's.
    b.List(B + 7, m_RecAlmNum, "RecAlmNum", "报警类型", kAlmNum).Entries({"下下限", "下限", "上限", "上上限"});
    // Has no entries here, as the number of relays varies with the type and OnInitDialog fills the
    // list.
    b.List(B + 8, m_RecRelay, "RecRelay", "继电器触发", kRelay);
    b.List(B + 9, m_StartHour, "StartHour", "起始时间", kStartHour).Entries(kHours);
    b.List(B + 10, m_StartMinute, "StartMinute", "起始时间", kStartMinute).Entries(kMinutes);
    b.List(B + 11, m_StartSecond, "StartSecond", "起始时间", kStartSecond).Entries(kMinutes);
    b.List(B + 12, m_EndHour, "EndHour", "结束时间", kEndHour).Entries(kHours);
    b.List(B + 13, m_EndMinute, "EndMinute", "结束时间", kEndMinute).Entries(kMinutes);
    b.List(B + 14, m_EndSecond, "EndSecond", "结束时间", kEndSecond).Entries(kMinutes);
    // On a read the channel text is made in a step queued behind the block, because the number is
    // not there until the registers have arrived.
    if (plan.IsRead())
        plan.Call([this](CPageLink&) {
            SetRecAlmChan(m_nAlmChanReg);
            if (m_RecAlmChan.IsEmpty()) Snapshot().Note(m_nAlmChanReg, m_nAlmChanReg);  // goes back as read
            return true;
        });
}

void CDlgJlyV16Rec::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kAlmChan, m_cbAlmChan);
    DDX_Control(pDX, kAlmNum, m_cbAlmNum);
    DDX_Control(pDX, kRelay, m_cbRelay);
    CRegPage::DoDataExchange(pDX);
    // The old text is kept so that a change by the user can be told from a plain refresh, in which
    // the number must stay.
    const CString was = m_RecAlmChan;
    DDX_Text(pDX, kAlmChan, m_RecAlmChan);
    if (pDX->m_bSaveAndValidate && m_RecAlmChan != was) {
        // A channel typed or picked: the number read beside the text no longer stands.
        m_nAlmChanReg = -1;
        ForgetRead(this, m_nAlmChanReg);
    }
}

BOOL CDlgJlyV16Rec::OnInitDialog() {
    CRegPage::OnInitDialog();
    const TypeRow& type = Type();
    static const char* const kLevelKinds[] = {"下下限", "下限", "上限", "上上限"};
    static const char* const kNumberedKinds[] = {"报警1", "报警2", "报警3", "报警4"};
    const char* const* kinds = NamesChannelsByCode() ? kNumberedKinds : kLevelKinds;
    m_cbAlmNum.ResetContent();
    for (int i = 0; i < 4; ++i) m_cbAlmNum.AddString(kinds[i]);
    m_nRegBase = RegBaseOf(type);
    // Types without a base of their own keep the channel and relay entries of the template.
    if (type.counts.recordRegBase > 0) {
        m_cbAlmChan.ResetContent();
        if (const int channels = ChannelCountOf(type); channels == 0) {
            FillChanCodeCombo(&m_cbAlmChan);
            // Leaves no code selected until the update below shows the member's text.
            m_cbAlmChan.SetCurSel(-1);
        } else {
            for (int n = 1; n <= channels; ++n) m_cbAlmChan.AddString(CString::Formatted("%s%d", kChannelPrefix, n));
        }
        m_cbRelay.ResetContent();
        for (int n = 1, relays = RelayCountOf(type); n <= relays; ++n)
            m_cbRelay.AddString(CString::Formatted("DO%02d", n));
    }
    UpdateData(FALSE);
    return TRUE;
}

// ---- configuration-file sections --------------------------------------------------------------

void CDlgJlyV16Rec::DescribeRecordSection(CKvLayout& layout) {
    layout.Section("[Record Config]").Fields(*this)
        .Keys({"RecMode", "RecInt", "RecData", "RecCond", "RecMan"})
        .Int("RecAlmChan", [this] { return GetRecAlmChan(); }, [this](int n) { LoadChannel(n); })
        .Keys({"RecAlmNum", "RecRelay", "StartHour", "StartMinute", "StartSecond", "EndHour", "EndMinute",
               "EndSecond", "PowerOnRec"})
        .Blank();
}

// Writes each time of day as one key with three integers, hour, minute and second, where the other
// section has a key for each. The channel text is loaded through SetChannelText, so the number
// beside it cannot go stale.
CTabSection CDlgJlyV16Rec::DescribeRecordTabSection() {
    CTabSection s("[REC Config]");
    s.Fields(*this)
        .Key("RecMode")
        .Key("RecInt")
        .Key("RecData")
        .Key("RecCond")
        .Key("RecMan")
        .Text("RecAlmChan", [this] { return m_RecAlmChan; }, [this](const CString& t) { SetChannelText(t); })
        .Label([](int) { return std::string(kAlmChanLabel); })
        .Key("RecAlmNum")
        .Key("RecRelay")
        .Ints("StartTime", {"StartHour", "StartMinute", "StartSecond"})
        .Ints("EndTime", {"EndHour", "EndMinute", "EndSecond"})
        .Key("PowerOnRec");
    return s;
}

