#include "pages/recorder/jlyxb00naidlg.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/common/itemlabel.h"
#include "pages/common/pagelink.h"
#include "pages/recorder/sixchanids.h"
#include "platform/ddx.h"

namespace {

using namespace sixchan;

const char kChanFormat[] = "通道%d";

const CListTable kAnalogTypes({"B",       "S",       "K",       "E",      "T",       "J",      "R",       "N",
                               "F2",      "Wre3-25", "Wre5-26", "Cu50",   "Cu53",    "Cu100",  "Pt100",   "BA1",
                               "BA2",     "0-400Ω",  "0-20mV",  "0-100mV", "±20mV",  "±100mV", "0-20mA",  "0-10mA",
                               "4-20mA",  "0-5V",    "1-5V",    "±5V",    "0-10V",   "√0-10mA", "√4-20mA", "√0-5V",
                               "√1-5V",   "无"});
const CListTable kDigitalTypes({"DI", "无"});
const CListTable kCustomTypes({"HMI", "无"});
const CListTable kDecimals({"无", "1位", "2位", "3位", "4位", "5位"});
const CListTable kAlarmTypes({"无报警", "下限", "上限"});
const CListTable kNoContact({"无"});  // the page fills the contacts for its outputs

// Cut-off typed in percent, kept in tenths; a value no register holds stays out of range.
int TenthsOf(float percent) {
    const double t = std::round(static_cast<double>(percent) * 10.0);
    if (!std::isfinite(t) || t > 1e9 || t < -1e9) return t < 0 ? -1000000000 : 1000000000;
    return static_cast<int>(t);
}

// How a channel's value travels and shows.
enum class Enc {
    kText,        // GBK text of width bytes, longer texts going out cut at a whole character
    kType,        // the signal type's entry; the entries are the page's kind's
    kList,        // an entry index
    kPoint,       // decimals in the low byte, kept to 0 .. 5 and chosen from a list
    kByte,        // the low byte
    kFloat,       // two registers, low-order word first
    kCutOff,      // signed tenths of a percent, typed in percent
    kZero,        // a register the channel does not use: 0 goes out
    kTotalising,  // shown only: the instrument keeps no totalising
};

// A member of the channel record.
struct Member {
    CString XB00NChanRec::*text = nullptr;
    int XB00NChanRec::*i = nullptr;
    float XB00NChanRec::*f = nullptr;
};
Member Of(CString XB00NChanRec::*m) { return {m, nullptr, nullptr}; }
Member Of(int XB00NChanRec::*m) { return {nullptr, m, nullptr}; }
Member Of(float XB00NChanRec::*m) { return {nullptr, nullptr, m}; }

// One column of a channel: its controls by column (none: the colour's bytes, shown in one
// picker), its offset in the channel's window behind the select register, its file key and
// name, how it travels (a text's width, a list's entries) and its member.
struct ChanColumn {
    const int* ids;
    int reg;
    const char* key;
    const char* name;
    Enc enc;
    Member member;
    int width = 0;
    const CListTable* entries = nullptr;
};

// The columns in the order the controls are exchanged; the window carries them by offset.
const ChanColumn kChannel[] = {
    {kTagIds, 1, "ChanName", "位号", Enc::kText, Of(&XB00NChanRec::ChanName), CJlyXB00NAiDlg::kTagBytes},
    {kTypeIds, 18, "SType", "信号类型", Enc::kType, Of(&XB00NChanRec::SType)},
    {kUnitIds, 13, "UnitName", "单位", Enc::kText, Of(&XB00NChanRec::UnitName), CJlyXB00NAiDlg::kUnitBytes,
     &CJlyXB00NAiDlg::kUnits},
    {kPointIds, 19, "point", "小数点", Enc::kPoint, Of(&XB00NChanRec::point), 0, &kDecimals},
    {kLowIds, 20, "Low", "测量量程下限", Enc::kFloat, Of(&XB00NChanRec::Low)},
    {kRangeIds, 22, "Range", "测量量程上限", Enc::kFloat, Of(&XB00NChanRec::Range)},
    {kFilterIds, 25, "FilterK", "滤波系数", Enc::kByte, Of(&XB00NChanRec::FilterK)},
    {kCutOffIds, 26, "CutOff", "小信号切除", Enc::kCutOff, Of(&XB00NChanRec::CutOff)},
    {kAccumIds, -1, nullptr, nullptr, Enc::kTotalising, {}},
    {kShiftZeroIds, 29, "b", "输入迁移零点", Enc::kFloat, Of(&XB00NChanRec::b)},
    {kShiftRatioIds, 27, "k", "输入迁移比例", Enc::kFloat, Of(&XB00NChanRec::k)},
    {nullptr, 24, nullptr, nullptr, Enc::kZero, {}},
    {nullptr, 31, "red", "显示颜色", Enc::kByte, Of(&XB00NChanRec::red)},
    {nullptr, 32, "green", "显示颜色", Enc::kByte, Of(&XB00NChanRec::green)},
    {nullptr, 33, "blue", "显示颜色", Enc::kByte, Of(&XB00NChanRec::blue)},
};

// One column of an alarm of a channel: its controls by alarm and column, its offset in the
// alarm's window, its file key and name after the alarm's ("报警1" "回差"), how it travels
// (kList or kFloat) and its member.
struct AlarmColumn {
    const int (*ids)[6];
    int reg;
    const char* key;
    const char* name;
    Enc enc;
    int (XB00NChanRec::*i)[4];
    float (XB00NChanRec::*f)[4];
    const CListTable* entries;
};

const AlarmColumn kAlarm[] = {
    {kAlmTypeIds, 1, "AlmType", "功能", Enc::kList, &XB00NChanRec::AlmType, nullptr, &kAlarmTypes},
    {kAlmDOIds, 2, "AlmDO", "触点", Enc::kList, &XB00NChanRec::AlmDO, nullptr, &kNoContact},
    {kAlmValueIds, 3, "AlmValue", "报警值", Enc::kFloat, nullptr, &XB00NChanRec::AlmValue, nullptr},
    {kAlmDBandIds, 5, "AlmDBand", "回差", Enc::kFloat, nullptr, &XB00NChanRec::AlmDBand, nullptr},
};

// The channel's columns that the window carries, in register order.
const std::vector<const ChanColumn*>& ByRegister() {
    static const std::vector<const ChanColumn*> sorted = [] {
        std::vector<const ChanColumn*> v;
        for (const ChanColumn& c : kChannel)
            if (c.reg >= 0) v.push_back(&c);
        std::stable_sort(v.begin(), v.end(), [](const ChanColumn* a, const ChanColumn* b) { return a->reg < b->reg; });
        return v;
    }();
    return sorted;
}

}  // namespace

const CListTable CJlyXB00NAiDlg::kUnits(
    {"℃",    "Kgf",   "Pa",   "KPa",  "MPa",  "mmHg", "mmH6O", "bar",  "t/h",  "Kg/h", "L/h",  "m3/h",
     "Nm3/h", "t/m",   "Kg/m", "L/m",  "m3/m", "Nm3/m", "t/s",  "Kg/s", "L/s",  "m3/s", "Nm3/s", "t",
     "Kg",    "g",     "Nm3",  "m3",   "L",    "KJ/h", "KJ/m",  "KJ/s", "MJ/h", "MJ/m", "MJ/s", "GJ/h",
     "GJ/m",  "GJ/s",  "KJ",   "MJ",   "GJ",   "V",    "A",     "KW",   "Hz",   "%",    "mm",   "rpm"});

const CListTable& CJlyXB00NAiDlg::SignalTypes(int kind) {
    return kind == 0 ? kAnalogTypes : kind == 1 ? kDigitalTypes : kCustomTypes;
}

int CJlyXB00NAiDlg::HeadId(int c) { return 1496 + c; }
int CJlyXB00NAiDlg::TagId(int c) { return kTagIds[c]; }
int CJlyXB00NAiDlg::TypeId(int c) { return kTypeIds[c]; }
int CJlyXB00NAiDlg::UnitId(int c) { return kUnitIds[c]; }
int CJlyXB00NAiDlg::LowId(int c) { return kLowIds[c]; }
int CJlyXB00NAiDlg::RangeId(int c) { return kRangeIds[c]; }
int CJlyXB00NAiDlg::FilterId(int c) { return kFilterIds[c]; }
int CJlyXB00NAiDlg::CutOffId(int c) { return kCutOffIds[c]; }
int CJlyXB00NAiDlg::AccumId(int c) { return kAccumIds[c]; }
int CJlyXB00NAiDlg::ColorId(int c) { return kColorIds[c]; }
int CJlyXB00NAiDlg::AlmValueId(int c, int a) { return kAlmValueIds[a][c]; }
int CJlyXB00NAiDlg::AlmDOId(int c, int a) { return kAlmDOIds[a][c]; }
int CJlyXB00NAiDlg::GroupButtonId(int g) { return g < 10 ? 2046 + g : 2060 + g - 10; }

BEGIN_MESSAGE_MAP(CJlyXB00NAiDlg, CRegPage)
    ON_BN_CLICKED(1088, &CJlyXB00NAiDlg::OnReadGroup)
    ON_BN_CLICKED(2067, &CJlyXB00NAiDlg::OnWriteGroup)
    ON_BN_CLICKED(1033, &CJlyXB00NAiDlg::OnCopy)
    ON_BN_CLICKED(1495, &CJlyXB00NAiDlg::OnPaste)
    ON_COMMAND_RANGE(2046, 2055, &CJlyXB00NAiDlg::OnGroupButton)
    ON_COMMAND_RANGE(2060, 2066, &CJlyXB00NAiDlg::OnGroupButton)
END_MESSAGE_MAP()

CJlyXB00NAiDlg::CJlyXB00NAiDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {kWriteAllId, kReadAllId, kWriteGroupId, kReadGroupId};
}

CJlyXB00NAiDlg::~CJlyXB00NAiDlg() = default;

void CJlyXB00NAiDlg::OnGroupButton(UINT id) {
    SelectGroup(static_cast<int>(id) < 2060 ? static_cast<int>(id) - 2046 : static_cast<int>(id) - 2060 + 10);
}

int CJlyXB00NAiDlg::SelectValue(int n) const { return m_nKind == 0 ? n : m_nKind == 1 ? n + 100 : n + 200; }

void CJlyXB00NAiDlg::DescribeChannel(CPagePlan& item, int n, XB00NChanRec& r) {
    const int c = n % kColumns;
    auto ctrl = [this, n, c](const int* ids) { return ids ? m_shown.Ctrl(ids[c], n / kColumns) : 0; };
    const int S = m_nChanSelReg;
    CRegBlock& w = item.SelectWindow(S, 33, SelectValue(n));
    for (const ChanColumn* col : ByRegister()) {
        const int reg = S + col->reg;
        const CItemLabel label = ItemLabel(kChanFormat, n + 1, col->name);
        const int id = ctrl(col->ids);
        switch (col->enc) {
        case Enc::kText: {
            CRegField& f = w.Text(reg, col->width, r.*col->member.text, col->key, label, id).CutToWidth();
            if (col->entries) f.Entries(*col->entries);
            break;
        }
        case Enc::kType: w.List(reg, r.*col->member.i, col->key, label, id).Entries(SignalTypes(m_nKind)); break;
        case Enc::kList: w.List(reg, r.*col->member.i, col->key, label, id).Entries(*col->entries); break;
        case Enc::kPoint:
            w.Byte(reg, r.*col->member.i, col->key, label, id).Range(0, 5).InList().Entries(*col->entries);
            break;
        case Enc::kByte: w.Byte(reg, r.*col->member.i, col->key, label, id); break;
        case Enc::kFloat: w.Float(reg, r.*col->member.f, col->key, label, id); break;
        case Enc::kCutOff: w.SWord(reg, r.*col->member.i, col->key, label, id).InUnits(1, m_shown, &TenthsOf); break;
        case Enc::kZero: w.Zero(reg); break;
        case Enc::kTotalising: break;
        }
    }
    const int A = m_nAlmSelReg;
    item.Loop(kAlarms, [&r, &ctrl, A, n](CPagePlan& alarm, int a) {
        CRegBlock& v = alarm.SelectWindow(A, 6, a);
        for (const AlarmColumn& col : kAlarm) {
            // Named as the alarm's field of the channel ("通道2" "报警1回差").
            const CItemLabel label = ItemLabel(kChanFormat, n + 1, ItemLabel("报警%d", a + 1, col.name).Text());
            const int id = ctrl(col.ids[a]);
            if (col.enc == Enc::kFloat) v.Float(A + col.reg, (r.*col.f)[a], col.key, label, id);
            else v.List(A + col.reg, (r.*col.i)[a], col.key, label, id).Entries(*col.entries);
        }
    });
}

int CJlyXB00NAiDlg::FileChannels() const { return m_nChanCount < kStore ? m_nChanCount : kStore; }

void CJlyXB00NAiDlg::DescribeFile(CPagePlan& plan) {
    plan.Loop(FileChannels(), [this](CPagePlan& item, int n) { DescribeChannel(item, n, m_chan[n]); });
}

void CJlyXB00NAiDlg::DescribeExchange(CPagePlan& plan) {
    const int first = m_nFirst < 0 ? 0 : m_nFirst;
    int last = first + m_nCount;
    const int chans = m_nChanCount < kStore ? m_nChanCount : kStore;
    if (last > chans) last = chans;
    if (last <= first) return;
    plan.Loop(last - first, [this, first](CPagePlan& item, int i) { DescribeChannel(item, first + i, m_chan[first + i]); });
}

const char* CJlyXB00NAiDlg::SectionLine(int kind) {
    return kind == 0 ? "[AI Config]" : kind == 1 ? "[DI Config]" : "[HMI_Chan Config]";
}

CTabSection CJlyXB00NAiDlg::DescribeAiSection() {
    // Decimals, filter, cut-off and the alarm runs are named as the kind's channel.
    const char* kind = m_nKind == 0 ? "模拟输入通道%d" : m_nKind == 1 ? "数字输入通道%d" : "自定义输入通道%d";
    auto label = [kind](const char* name) {
        return [kind, name](int n) { return std::string(ItemLabel(kind, n + 1, name)); };
    };
    // The file carries what the page sends (decimals, filter and cut-off as a read brought them;
    // values scaled by decimals beyond 6 go unscaled). Types and alarm lists not chosen are
    // written as -1 and load back.
    CTabSection s(SectionLine(m_nKind));
    s.Fields(*this).Blocks("[Channel]", FileChannels(), true);
    s.KeyAt("SType").Sends(INT_MIN, INT_MAX);
    s.KeyAt("point").Label(label("小数点"));
    s.KeyAt("FilterK").Label(label("滤波系数"));
    s.KeyAt("red").KeyAt("green").KeyAt("blue");
    s.ScaledAt("k_point", "k").ScaledAt("b_point", "b");
    s.KeyAt("CutOff").Label(label("小信号切除"));
    s.TextAt("UnitName", kFileUnitBytes).Cut();
    s.TextAt("ChanName", kFileTagBytes).Cut();
    s.IntsAt("AlmType", kAlarms).Sends(INT_MIN, INT_MAX);
    s.IntsAt("AlmDO", kAlarms).Sends(INT_MIN, INT_MAX);
    s.FixedAt("AlmValue", kAlarms, "point");
    s.FixedAt("AlmDBand", kAlarms, "point");
    s.FixedAt("Range", 1, "point").FixedAt("Low", 1, "point");
    s.OnCommit([this] { ShowGroup(m_nCurGroup); });
    return s;
}

void CJlyXB00NAiDlg::ShowGroup(int g) {
    m_nCurGroup = g;
    m_shown.Reshow();
    if (!m_hWnd) return;
    auto enable = [this](int id, bool active) {
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(active);
    };
    for (int c = 0; c < kColumns; ++c) {
        const bool active = Active(kColumns * g + c);
        // The totalising list stays disabled.
        for (const ChanColumn& col : kChannel)
            if (col.ids && col.enc != Enc::kTotalising) enable(col.ids[c], active);
        enable(ColorId(c), active);
        for (int a = 0; a < kAlarms; ++a)
            for (const AlarmColumn& col : kAlarm) enable(col.ids[a][c], active);
    }
}

void CJlyXB00NAiDlg::DoDataExchange(CDataExchange* pDX) {
    for (int c = 0; c < kColumns; ++c) {
        DDX_Control(pDX, ColorId(c), m_btnColor[c]);
        DDX_Control(pDX, TypeId(c), m_cbType[c]);
        for (int a = 0; a < kAlarms; ++a) DDX_Control(pDX, AlmDOId(c, a), m_cbAlmDO[c][a]);
    }
    // Column by column, control by control down the column, each bound to its channel's field.
    // A column past the channels there are shows cleared values taken into no channel.
    const char* kind = m_nKind == 0 ? "模拟输入" : m_nKind == 1 ? "数字输入" : "自定义输入";
    for (int c = 0; c < kColumns; ++c) {
        const int n = kColumns * m_nCurGroup + c;
        const bool active = Active(n);
        XB00NChanRec cleared;
        XB00NChanRec& r = active ? m_chan[n] : cleared;
        CPagePlan column(CPagePlan::kRead);
        DescribeChannel(column, n, r);
        std::map<int, const CRegField*> shown;
        column.ForEachField([&shown](const CRegField& f) { shown[f.Control()] = &f; });
        auto field = [&](int id) { shown.at(id)->Exchange(pDX, &Snapshot()); };

        CString head = CString::Formatted("%s\n通道%02d", kind, n + 1);
        DDX_Text(pDX, HeadId(c), head);
        for (const ChanColumn& col : kChannel) {
            if (!col.ids) continue;
            if (col.enc != Enc::kTotalising) {
                field(col.ids[c]);
                continue;
            }
            int accum = active ? 0 : -1;  // the instrument keeps no totalising
            DDX_CBIndex(pDX, col.ids[c], accum);
        }
        for (int a = 0; a < kAlarms; ++a)
            for (const AlarmColumn& col : kAlarm) field(col.ids[a][c]);
        // The colour is the channel's three bytes.
        if (!pDX->m_bSaveAndValidate) {
            m_btnColor[c].SetColor(static_cast<COLORREF>((r.red & 0xFF) | (r.green & 0xFF) << 8 | (r.blue & 0xFF) << 16));
        } else if (active) {
            const COLORREF color = m_btnColor[c].GetColor();
            r.red = static_cast<int>(color & 0xFF);
            r.green = static_cast<int>((color >> 8) & 0xFF);
            r.blue = static_cast<int>((color >> 16) & 0xFF);
        }
    }
}

BOOL CJlyXB00NAiDlg::OnInitDialog() {
    CRegPage::OnInitDialog();
    m_nChanSelReg = 30;
    m_nAlmSelReg = 64;
    if (Type().Is(TypeFamily::Xt00)) {
        const CListTable& types = SignalTypes(m_nKind);
        for (int c = 0; c < kColumns; ++c) {
            m_cbType[c].ResetContent();
            for (int i = 0; i < types.GetCount(); ++i) m_cbType[c].AddString(types.GetEntry(i));
            for (int a = 0; a < kAlarms; ++a) {
                m_cbAlmDO[c][a].ResetContent();
                m_cbAlmDO[c][a].AddString("无");
                for (int d = 1; d <= m_nDoCount; ++d)
                    m_cbAlmDO[c][a].AddString(CString::Formatted("%s%02d", "DO", d));
            }
        }
    }
    const int groups = (m_nChanCount + 5) / 6;
    for (int g = 0; g < kGroups; ++g)
        if (CWnd* w = GetDlgItem(GroupButtonId(g))) w->ShowWindow(g < groups ? SW_SHOW : SW_HIDE);
    if (CWnd* w = GetDlgItem(kPasteId)) w->EnableWindow(FALSE);
    for (int c = 0; c < kColumns; ++c)
        if (CWnd* w = GetDlgItem(AccumId(c))) w->EnableWindow(FALSE);
    ShowGroup(m_nCurGroup);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CJlyXB00NAiDlg::OnSetActive() {
    CRegPage::OnSetActive();
    ShowGroup(m_nCurGroup);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CJlyXB00NAiDlg::OnKillActive() {
    // Leaving the page is never refused; what the controls hold as numbers is stored.
    UpdateData(TRUE);
    return TRUE;
}

void CJlyXB00NAiDlg::SelectGroup(int g) {
    if (g < 0 || g >= kGroups) return;
    if (!UpdateData(TRUE)) return;  // a field that is no number keeps the group shown
    ShowGroup(g);
    UpdateData(FALSE);
}

void CJlyXB00NAiDlg::ReadChannels(int first, int count) {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    EnableButtons(FALSE);
    m_nFirst = first;
    m_nCount = count;
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    RunPlan(plan, pMain);
    ShowGroup(m_nCurGroup);
    UpdateData(FALSE);
    EnableButtons(TRUE);
}

void CJlyXB00NAiDlg::WriteChannels(int first, int count) {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    if (!UpdateData(TRUE)) return;  // a field that is no number ends the write
    m_nFirst = first;
    m_nCount = count;
    CPagePlan plan(CPagePlan::kWrite);
    DescribeExchange(plan);
    if (!CheckFields(plan)) return;
    EnableButtons(FALSE);
    const bool ok = RunPlan(plan, pMain);
    EnableButtons(TRUE);
    if (ok) MessageBox("写入成功");
}

void CJlyXB00NAiDlg::OnReadAll() { ReadChannels(0, m_nChanCount); }
void CJlyXB00NAiDlg::OnWriteAll() { WriteChannels(0, m_nChanCount); }
void CJlyXB00NAiDlg::OnReadGroup() { ReadChannels(6 * m_nCurGroup, 6); }
void CJlyXB00NAiDlg::OnWriteGroup() { WriteChannels(6 * m_nCurGroup, 6); }

void CJlyXB00NAiDlg::OnCopy() {
    m_nCopiedGroup = m_nCurGroup;
    if (CWnd* w = GetDlgItem(kPasteId)) w->EnableWindow(TRUE);
}

void CJlyXB00NAiDlg::OnPaste() {
    if (m_nCopiedGroup < 0) return;
    if (m_nCopiedGroup != m_nCurGroup)
        for (int c = 0; c < kColumns; ++c) {
            const int from = 6 * m_nCopiedGroup + c;
            const int to = 6 * m_nCurGroup + c;
            if (from < kStore && to < kStore) m_chan[to] = m_chan[from];
        }
    ShowGroup(m_nCurGroup);
    UpdateData(FALSE);
}
