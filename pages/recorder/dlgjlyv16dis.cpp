/*
 * Moves the screen settings and curve groups between the device registers, the dialog controls and
 * the configuration file. One description of the registers serves both reading and writing, and
 * RunPlan carries it out. Groups holds references to a page's lists, so the second display page
 * uses the same code on its own members. OnInitDialog derives the register numbers from the type
 * and must run before any exchange with the device.
 */
#include "pages/recorder/dlgjlyv16dis.h"

#include <vector>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/common/itemlabel.h"
#include "pages/common/pagelink.h"
#include "pages/recorder/dlgjlyv16dis2.h"
#include "platform/ddx.h"

namespace {

// A list position as the file carries it: -1 for nothing chosen, else what the register's low
// byte can hold.
constexpr int kFileMin = -1;
constexpr int kFileMax = 255;

// The position is what is stored, so its meaning depends on the type: 3 is "流量画面" here but "历史曲线"
// in kPowerOnDispList. Reordering entries would change what existing files mean.
const CListTable kFlowPowerOnDisp(
    {"实时曲线", "棒图画面", "数显画面", "流量画面", "历史曲线", "文件列表", "掉电记录", "掉电之前"});
const CListTable kControlPowerOnDisp(
    {"实时曲线", "实时控制", "棒图画面", "数显画面", "历史曲线", "文件列表", "掉电记录", "掉电之前"});

// The step of 10 leaves room for the six curves of a group. The last channel list is 1620 + 40 + 5
// = 1665, below the next base 1670.
int CurveId(int base, int g, int m) { return base + 10 * g + m; }

}  // namespace

const CListTable CDlgJlyV16Dis::kLedOffTypeList({"5分钟后", "10分钟后", "30分钟后", "1小时后", "从不"});
const CListTable CDlgJlyV16Dis::kLoopTimeList({"4秒", "8秒", "15秒", "30秒"});
const CListTable CDlgJlyV16Dis::kPowerOnDispList(
    {"实时曲线", "棒图画面", "数显画面", "历史曲线", "文件列表", "掉电记录", "掉电之前"});
const CListTable CDlgJlyV16Dis::kGroupOnOffList({"否", "是"});
const CListTable CDlgJlyV16Dis::kCurveOnOffList({"不显示", "显示"});
const CListTable CDlgJlyV16Dis::kCurveColorList({"红色", "黄色", "绿色", "蓝色", "紫色", "棕色"});
const char* const CDlgJlyV16Dis::kCurveNames[kCurves] = {"曲线一", "曲线二", "曲线三",
                                                         "曲线四", "曲线五", "曲线六"};

int CDlgJlyV16Dis::ScreenRegOf(const TypeRow& type) { return type.page.map == RecorderMap::Wide ? 250 : 53; }

// SetUpControls takes 0 as a sign to leave the channel lists as the template made them.
int CDlgJlyV16Dis::ChannelCountOf(const TypeRow& type) {
    return type.page.map == RecorderMap::None ? 0 : type.counts.channels;
}

// A displayCurves of 0 stands for the full six. The result bounds loops over arrays of kCurves, so
// a type's value must not exceed that.
int CDlgJlyV16Dis::CurveCountOf(const TypeRow& type) {
    return type.page.displayCurves > 0 ? type.page.displayCurves : kCurves;
}

bool CDlgJlyV16Dis::ShowsTouchBeep(const TypeRow& type) { return type.page.touchSound != TouchSound::None; }

bool CDlgJlyV16Dis::ExchangesTouchBeep(const TypeRow& type) { return type.page.touchSound == TouchSound::Exchanged; }

// The ultra-thin flow recorders add a flow screen, their regulators a control screen.
const CListTable& CDlgJlyV16Dis::PowerOnDispList(const TypeRow& type) {
    if (!type.Is(TypeFamily::UltraThin)) return kPowerOnDispList;
    // Flows are tested first, so a type with both flows and loops gets the flow list.
    if (type.counts.flows > 0) return kFlowPowerOnDisp;
    if (type.counts.loops > 0) return kControlPowerOnDisp;
    return kPowerOnDispList;
}

// ---- the groups of a page -----------------------------------------------------------------

void CDlgJlyV16Dis::Groups::Describe(CPagePlan& plan) const {
    const CPagePlan::StopRule rule = plan.IsRead() ? CPagePlan::kEndLoop : CPagePlan::kStopAll;
    const int G = groupSelReg;
    const int C = curveSelReg;
    plan.Loop(
        kGroups,
        [&](CPagePlan& group, int g) {
            const int n = firstGroup + g;
            // The select register G takes the group's value and G + 1 then holds its switch. With
            // the screen block at 53, G is 56 and the switch 57; the curve select register is 58
            // and a curve's three values are 59 to 61.
            CRegBlock& w = group.SelectWindow(G, 1, firstSelect + g);
            w.List(G + 1, onOff[g], "GroupOnOff", ItemLabel("曲线组合%d", n, "启用"), kGroupOnOffId + g)
                .Entries(kGroupOnOffList);
            // Used for the sent and the unsent curves alike, so both kinds have the same fields,
            // labels and control ids.
            auto curve = [&, g, n](CRegBlock& b, int m) {
                // "曲线组合1" "曲线一" "通道": the curve is an item known by its name.
                auto label = [n, m](const char* field) {
                    return ItemLabel("曲线组合%d", n, CItemLabel::Unnumbered(kCurveNames[m], field));
                };
                b.List(C + 1, chan[g][m], "CurveChan", label("通道"), CurveId(kCurveChanId, g, m));
                b.List(C + 2, drawn[g][m], "CurveOnOff", label("显示"), CurveId(kCurveOnOffId, g, m))
                    .Entries(kCurveOnOffList);
                b.List(C + 3, color[g][m], "CurveColor", label("颜色"), CurveId(kCurveColorId, g, m))
                    .Entries(kCurveColorList);
            };
            group.Loop(
                curves, [&](CPagePlan& item, int m) { curve(item.SelectWindow(C, 3, m), m); }, rule);
            // Curves the type lacks are still shown and kept, never sent.
            if (curves < kCurves) {
                CRegBlock& kept = group.Unsent();
                for (int m = curves; m < kCurves; ++m) curve(kept, m);
            }
        },
        rule);
}

// The arrays have no initialisers, so the constructors of both pages call this. It is const
// because it writes through the references, not to Groups itself.
void CDlgJlyV16Dis::Groups::Clear() const {
    for (int g = 0; g < kGroups; ++g) {
        onOff[g] = -1;
        for (int m = 0; m < kCurves; ++m) chan[g][m] = drawn[g][m] = color[g][m] = -1;
    }
}

void CDlgJlyV16Dis::Groups::SetUpControls(CWnd& page, CComboBox (&chanLists)[kGroups][kCurves],
                                          const TypeRow& type) const {
    const int channels = ChannelCountOf(type);
    for (int g = 0; g < kGroups; ++g) {
        for (int m = 0; m < kCurves; ++m) {
            if (m >= curves) {
                for (int base : {kCurveChanId, kCurveOnOffId, kCurveColorId})
                    if (CWnd* w = page.GetDlgItem(CurveId(base, g, m))) w->EnableWindow(FALSE);
                continue;
            }
            if (channels <= 0) continue;  // a type without these pages: the template's list
            CComboBox& cb = chanLists[g][m];
            cb.ResetContent();
            // "无" takes position 0, so position c is channel c; 12 channels make 13 entries.
            cb.AddString("无");
            for (int c = 1; c <= channels; ++c) cb.AddString(CString::Formatted("%s%d", "通道", c));
        }
    }
}

// ---- the page -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgJlyV16Dis, CRegPage)
    ON_BN_CLICKED(1023, &CRegPage::OnWrite)
END_MESSAGE_MAP()

CDlgJlyV16Dis::CDlgJlyV16Dis() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {1087, kWriteId};
    // The register members still hold their defaults here, which does no harm as Clear uses only
    // the lists.
    MyGroups().Clear();
}

CDlgJlyV16Dis::~CDlgJlyV16Dis() = default;

// Built anew for each use: the lists are references, but the register numbers are copies. One kept
// from before OnInitDialog would still hold 56 and 58 on a type whose registers start at 250.
CDlgJlyV16Dis::Groups CDlgJlyV16Dis::MyGroups() {
    return {m_GroupOnOff,     m_CurveChan,     m_CurveOnOff, m_CurveColor, 1, 0,
            m_nGroupSelReg, m_nCurveSelReg, CurveCountOf(Type())};
}

void CDlgJlyV16Dis::DescribeExchange(CPagePlan& plan) {
    const int S = m_nScreenReg;
    CRegBlock& b = plan.Block(S, 3);
    b.List(S, m_LedOffType, "LedOffType", "关闭液晶显示", kLedOffTypeId, &kLedOffTypeList);
    b.List(S + 1, m_LoopTime, "LoopTime", "循环间隔", kLoopTimeId, &kLoopTimeList);
    b.List(S + 2, m_PowerOnDisp, "PowerOnDisp", "开机画面", kPowerOnDispId, &kPowerOnDispList);
    MyGroups().Describe(plan);
    // The curve values end at S + 8, so the touch sound has the register right behind them.
    if (ExchangesTouchBeep(Type()))
        plan.Block(S + 9, 1).List(S + 9, m_TouchBeep, "TouchBeep", "触摸声音", kTouchBeepId);
    if (plan.IsRead())
        plan.Call([this](CPageLink&) {
            m_bReadShown = true;
            return true;
        });
}

void CDlgJlyV16Dis::DoDataExchange(CDataExchange* pDX) {
    // The combos must be attached before OnInitDialog refills their lists.
    DDX_Control(pDX, kPowerOnDispId, m_cbPowerOnDisp);
    for (int g = 0; g < kGroups; ++g)
        for (int m = 0; m < kCurves; ++m) DDX_Control(pDX, CurveId(kCurveChanId, g, m), m_cbCurveChan[g][m]);
    CRegPage::DoDataExchange(pDX);
    // Where the touch sound is not exchanged it is shown (or hidden) and kept all the same.
    if (!ExchangesTouchBeep(Type())) {
        // Register 0 is only a filler: this field joins no plan and is exchanged with its control
        // alone.
        CRegField beep(RegEnc::kByte, 0, "TouchBeep", "触摸声音", kTouchBeepId);
        beep.Bind(m_TouchBeep).AsList();
        beep.Exchange(pDX, &Snapshot());
    }
}

BOOL CDlgJlyV16Dis::OnInitDialog() {
    CRegPage::OnInitDialog();
    const TypeRow& type = Type();
    // Showing and exchanging are separate questions, so a type can show the touch sound without
    // sending it.
    const int show = ShowsTouchBeep(type) ? SW_SHOW : SW_HIDE;
    for (int id : {kTouchBeepId, kTouchBeepLabelId})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show);
    MyGroups().SetUpControls(*this, m_cbCurveChan, type);
    // The group and curve registers follow the screen block at fixed distances. A base of 250
    // gives 253 to 256, the default 53 gives 56 to 59.
    m_nScreenReg = ScreenRegOf(type);
    m_nGroupSelReg = m_nScreenReg + 3;
    m_nGroupReg = m_nScreenReg + 4;
    m_nCurveSelReg = m_nScreenReg + 5;
    m_nCurveReg = m_nScreenReg + 6;
    const CListTable& screens = PowerOnDispList(type);
    // Compares addresses, not contents: the template already holds kPowerOnDispList, so only
    // another table needs a refill. PowerOnDispList must therefore go on returning references to
    // the tables themselves.
    if (&screens != &kPowerOnDispList) {
        m_cbPowerOnDisp.ResetContent();
        for (int i = 0; i < screens.GetCount(); ++i) m_cbPowerOnDisp.AddString(screens.GetEntry(i));
    }
    // Emptying a combo drops its selection, so the members are shown again once the lists are
    // complete.
    UpdateData(FALSE);
    return TRUE;
}

void CDlgJlyV16Dis::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    EnableButtons(FALSE);
    ReadFromDevice();
    EnableButtons(TRUE);
}

void CDlgJlyV16Dis::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    EnableButtons(FALSE);
    WriteToDevice();
    EnableButtons(TRUE);
}

void CDlgJlyV16Dis::ReadFromDevice() {
    // Cleared first, or the mark of an earlier read would make a failed one look complete.
    m_bReadShown = false;
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    RunPlan(plan);
    // Without the mark the controls keep what they showed before the read.
    if (m_bReadShown) UpdateData(FALSE);
}

void CDlgJlyV16Dis::WriteToDevice() {
    TakeCheckAndWrite();
}

// ---- configuration-file section -----------------------------------------------------------

void CDlgJlyV16Dis::DescribeDisplaySection(CKvLayout& layout, CDlgJlyV16Dis2& second) {
    layout.Section("[Display Config]").Fields(*this);
    for (const char* key : {"LedOffType", "LoopTime", "PowerOnDisp"}) layout.Key(key).Range(kFileMin, kFileMax);
    if (ExchangesTouchBeep(Type())) layout.Key("TouchBeep").Range(kFileMin, kFileMax);

    // Ten rows per key, groups 1 to 5 of this page then 6 to 10 of the second; the row number
    // in the first brackets is written and not checked on reading.
    for (const char* key : {"CurveChan", "CurveColor", "CurveOnOff"}) {
        // Formatted fills in the key and turns each %% into %, which leaves
        // "CurveChan[%d][6]=%d,..." as the row's own pattern. A row holds all six curves, also
        // where the type has fewer.
        const CString pattern = CString::Formatted("%s[%%d][6]=%%d,%%d,%%d,%%d,%%d,%%d", key);
        for (int g = 0; g < 2 * kGroups; ++g) {
            // The cast gives both branches the common type CRegPage, as the two pages are
            // unrelated otherwise.
            CRegPage& page = g < kGroups ? static_cast<CRegPage&>(*this) : second;
            // The last argument is the row's first element, counting through all groups of the
            // page: g = 7 is group 2 of the second page and starts at 2 * 6 = 12.
            layout.KeyRow(pattern, g, key, page, (g % kGroups) * kCurves).Range(kFileMin, kFileMax);
        }
    }
    // Groups 1 to 5 of this page, then 6 to 10 of the second.
    layout.KeyInts("GroupOnOff[10]=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", "GroupOnOff", {this, &second})
        .Range(kFileMin, kFileMax)
        .Blank();
}

