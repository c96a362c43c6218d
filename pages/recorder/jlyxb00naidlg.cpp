#include "pages/recorder/jlyxb00naidlg.h"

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

constexpr int kColorIds[] = {2059, 2068, 2069, 2070, 2071, 2072};

const char kChanFormat[] = "通道%d";
const char* const kAlarmLabels[4][4] = {
    {"报警1功能", "报警1触点", "报警1报警值", "报警1回差"},
    {"报警2功能", "报警2触点", "报警2报警值", "报警2回差"},
    {"报警3功能", "报警3触点", "报警3报警值", "报警3回差"},
    {"报警4功能", "报警4触点", "报警4报警值", "报警4回差"},
};

const CListTable kAnalogTypes({"B",       "S",       "K",       "E",      "T",       "J",      "R",       "N",
                               "F2",      "Wre3-25", "Wre5-26", "Cu50",   "Cu53",    "Cu100",  "Pt100",   "BA1",
                               "BA2",     "0-400Ω",  "0-20mV",  "0-100mV", "±20mV",  "±100mV", "0-20mA",  "0-10mA",
                               "4-20mA",  "0-5V",    "1-5V",    "±5V",    "0-10V",   "√0-10mA", "√4-20mA", "√0-5V",
                               "√1-5V",   "无"});
const CListTable kDigitalTypes({"DI", "无"});
const CListTable kCustomTypes({"HMI", "无"});

// Cut-off typed in percent, kept in tenths; a value no register holds stays out of range.
int TenthsOf(float percent) {
    const double t = std::round(static_cast<double>(percent) * 10.0);
    if (!std::isfinite(t) || t > 1e9 || t < -1e9) return t < 0 ? -1000000000 : 1000000000;
    return static_cast<int>(t);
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
int CJlyXB00NAiDlg::TagId(int c) { return 1199 + c; }
int CJlyXB00NAiDlg::TypeId(int c) { return kTypeIds[c]; }
int CJlyXB00NAiDlg::UnitId(int c) { return kUnitIds[c]; }
int CJlyXB00NAiDlg::PointId(int c) { return kPointIds[c]; }
int CJlyXB00NAiDlg::LowId(int c) { return kLowIds[c]; }
int CJlyXB00NAiDlg::RangeId(int c) { return kRangeIds[c]; }
int CJlyXB00NAiDlg::FilterId(int c) { return kFilterIds[c]; }
int CJlyXB00NAiDlg::CutOffId(int c) { return kCutOffIds[c]; }
int CJlyXB00NAiDlg::AccumId(int c) { return kAccumIds[c]; }
int CJlyXB00NAiDlg::ShiftZeroId(int c) { return kShiftZeroIds[c]; }
int CJlyXB00NAiDlg::ShiftRatioId(int c) { return kShiftRatioIds[c]; }
int CJlyXB00NAiDlg::ColorId(int c) { return kColorIds[c]; }
int CJlyXB00NAiDlg::AlmTypeId(int c, int a) { return 1135 + 4 * c + a; }
int CJlyXB00NAiDlg::AlmValueId(int c, int a) { return kAlmValueIds[a][c]; }
int CJlyXB00NAiDlg::AlmDBandId(int c, int a) { return kAlmDBandIds[a][c]; }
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
    auto ctrl = [this, n](int id) { return m_shown.Ctrl(id, n / kColumns); };
    const int S = m_nChanSelReg;
    CRegBlock& w = item.SelectWindow(S, 33, SelectValue(n));
    auto label = [n](const char* name) { return ItemLabel(kChanFormat, n + 1, name); };
    // Longer texts go out cut at the last whole character that fits.
    w.Text(S + 1, kTagBytes, r.ChanName, "ChanName", label("位号"), ctrl(TagId(c))).CutToWidth();
    w.Text(S + 13, kUnitBytes, r.UnitName, "UnitName", label("单位"), ctrl(UnitId(c))).CutToWidth().Entries(kUnits);
    // The page fills the list with its kind's types.
    w.List(S + 18, r.SType, "SType", label("信号类型"), ctrl(TypeId(c))).Entries(SignalTypes(m_nKind));
    // Typed values keep to 0..5.
    w.Byte(S + 19, r.point, "point", label("小数点"), ctrl(PointId(c)))
        .Range(0, 5)
        .InList()
        .Entries({"无", "1位", "2位", "3位", "4位", "5位"});
    w.Float(S + 20, r.Low, "Low", label("测量量程下限"), ctrl(LowId(c)));
    w.Float(S + 22, r.Range, "Range", label("测量量程上限"), ctrl(RangeId(c)));
    w.Zero(S + 24);
    w.Byte(S + 25, r.FilterK, "FilterK", label("滤波系数"), ctrl(FilterId(c)));
    w.SWord(S + 26, r.CutOff, "CutOff", label("小信号切除"), ctrl(CutOffId(c))).InUnits(1, m_shown, &TenthsOf);
    w.Float(S + 27, r.k, "k", label("输入迁移比例"), ctrl(ShiftRatioId(c)));
    w.Float(S + 29, r.b, "b", label("输入迁移零点"), ctrl(ShiftZeroId(c)));
    w.Byte(S + 31, r.red, "red", label("显示颜色"), 0);
    w.Byte(S + 32, r.green, "green", label("显示颜色"), 0);
    w.Byte(S + 33, r.blue, "blue", label("显示颜色"), 0);
    const int A = m_nAlmSelReg;
    item.Loop(kAlarms, [&r, &ctrl, A, n, c](CPagePlan& alarm, int a) {
        CRegBlock& v = alarm.SelectWindow(A, 6, a);
        v.List(A + 1, r.AlmType[a], "AlmType", ItemLabel(kChanFormat, n + 1, kAlarmLabels[a][0]), ctrl(AlmTypeId(c, a)))
            .Entries({"无报警", "下限", "上限"});
        // The page fills the contacts for its outputs.
        v.List(A + 2, r.AlmDO[a], "AlmDO", ItemLabel(kChanFormat, n + 1, kAlarmLabels[a][1]), ctrl(AlmDOId(c, a)))
            .Entries({"无"});
        v.Float(A + 3, r.AlmValue[a], "AlmValue", ItemLabel(kChanFormat, n + 1, kAlarmLabels[a][2]), ctrl(AlmValueId(c, a)));
        v.Float(A + 5, r.AlmDBand[a], "AlmDBand", ItemLabel(kChanFormat, n + 1, kAlarmLabels[a][3]), ctrl(AlmDBandId(c, a)));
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
    for (int c = 0; c < kColumns; ++c) {
        const bool active = Active(kColumns * g + c);
        for (int id : {TagId(c), TypeId(c), UnitId(c), PointId(c), LowId(c), RangeId(c), FilterId(c), CutOffId(c),
                       ShiftZeroId(c), ShiftRatioId(c), ColorId(c)})
            if (CWnd* w = GetDlgItem(id)) w->EnableWindow(active);
        for (int a = 0; a < kAlarms; ++a)
            for (int id : {AlmTypeId(c, a), AlmValueId(c, a), AlmDBandId(c, a), AlmDOId(c, a)})
                if (CWnd* w = GetDlgItem(id)) w->EnableWindow(active);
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
        field(TagId(c));
        field(TypeId(c));
        field(UnitId(c));
        field(PointId(c));
        field(LowId(c));
        field(RangeId(c));
        field(FilterId(c));
        field(CutOffId(c));
        int accum = active ? 0 : -1;  // the instrument keeps no totalising
        DDX_CBIndex(pDX, AccumId(c), accum);
        field(ShiftZeroId(c));
        field(ShiftRatioId(c));
        for (int a = 0; a < kAlarms; ++a) {
            field(AlmTypeId(c, a));
            field(AlmDOId(c, a));
            field(AlmValueId(c, a));
            field(AlmDBandId(c, a));
        }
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
