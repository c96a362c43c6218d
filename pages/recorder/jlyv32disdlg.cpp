/*
 * Exchanges twenty curve groups of six curves while only five groups have controls. The
 * description walks four pages of five groups, and m_shown picks which page's members are tied to
 * the controls. Reading and writing run that description over all pages, whereas the page buttons
 * only move data between controls and members. Group registers sit behind a select register and
 * curve registers behind a second one, so the order of selection matters.
 */
#include "pages/recorder/jlyv32disdlg.h"

#include "core/maindlg.h"
#include "pages/common/itemlabel.h"
#include "pages/common/pagelink.h"
#include "pages/recorder/curvegroupnames.h"
#include "pages/recorder/dlgjlyv16dis.h"

// Frame ids in order from the top group down; they are not consecutive, so code must index this
// table.
const int CJlyV32DisDlg::kFrameIds[kShown] = {1971, 1870, 1970, 1872, 1871};
const CListTable CJlyV32DisDlg::kKindList({"模拟", "数字"});

const CListTable& CJlyV32DisDlg::ChannelList() {
    // The table is built from pointers into these strings, so they are static too and are
    // constructed first, which keeps them alive longer than the table. With "无" at index 0, index
    // n is channel n, up to 98.
    static const std::vector<CString> texts = [] {
        std::vector<CString> items = {"无"};
        for (int n = 1; n <= 98; ++n) items.push_back(CString::Formatted("%s%d", "通道", n));
        return items;
    }();
    static const CListTable table(std::vector<const char*>(texts.begin(), texts.end()));
    return table;
}

CJlyV32DisDlg::GroupIds CJlyV32DisDlg::IdsOf(int g) {
    GroupIds id{};
    // Groups after the first take 19 consecutive ids, one enable and six triples: group 1 has
    // enable 1538 and triples from 1539 to 1556, and group 2 starts at 1557.
    id.enable = g == 0 ? 1513 : 1538 + 19 * (g - 1);
    for (int k = 0; k < kCurves; ++k) {
        // The first group is irregular because 1517 and 1518 belong to the interval and start-up
        // lists. Its kinds are 1519 to 1522, then 1614 and 1615; its triples start at 1514, then
        // at 1523, 1526 and so on. Later groups have six kinds in a row from 1616.
        id.kind[k] = g == 0 ? (k < 4 ? 1519 + k : 1610 + k) : 1616 + 6 * (g - 1) + k;
        const int chan = g == 0 ? (k == 0 ? 1514 : 1520 + 3 * k) : id.enable + 1 + 3 * k;
        id.chan[k] = chan;
        id.onOff[k] = chan + 1;
        id.color[k] = chan + 2;
    }
    return id;
}

// The ids are literals here, while the template uses kWriteId and kFirstPageButtonId + page, so
// both places must change together.
BEGIN_MESSAGE_MAP(CJlyV32DisDlg, CRegPage)
    ON_BN_CLICKED(1023, &CJlyV32DisDlg::OnWrite)
    ON_BN_CLICKED(1866, &CJlyV32DisDlg::OnGroups1To5)
    ON_BN_CLICKED(1867, &CJlyV32DisDlg::OnGroups6To10)
    ON_BN_CLICKED(1868, &CJlyV32DisDlg::OnGroups11To15)
    ON_BN_CLICKED(1869, &CJlyV32DisDlg::OnGroups16To20)
END_MESSAGE_MAP()

CJlyV32DisDlg::CJlyV32DisDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {1087, kWriteId};
}

CJlyV32DisDlg::~CJlyV32DisDlg() = default;

void CJlyV32DisDlg::ShowGroupPage(int p) {
    // m_shown is built on m_nCurPage, so the number changes before Reshow is called.
    m_nCurPage = p;
    m_shown.Reshow();
}

void CJlyV32DisDlg::DescribeExchange(CPagePlan& plan) {
    const int D = m_nDispReg;
    const int G = m_nGroupSelReg;
    const int C = m_nCurveSelReg;
    plan.Loop(kPages, [&](CPagePlan& page, int p) {
        // The display registers are described inside the page loop, so each of the four pages
        // carries them, with the same three members.
        CRegBlock& d = page.Block(D, 3);
        d.List(D, m_LedOffType, "LedOffType", "关闭液晶显示", m_shown.Ctrl(kLedOffTypeId, p))
            .Entries(CDlgJlyV16Dis::kLedOffTypeList);
        d.List(D + 1, m_LoopTime, "LoopTime", "循环间隔", m_shown.Ctrl(kLoopTimeId, p)).Entries(CDlgJlyV16Dis::kLoopTimeList);
        d.List(D + 2, m_PowerOnDisp, "PowerOnDisp", "开机画面", m_shown.Ctrl(kPowerOnDispId, p))
            .Entries(CDlgJlyV16Dis::kPowerOnDispList);
        page.Loop(kShown, [&, p](CPagePlan& group, int g) {
            // Page 2 with shown group 3 gives n = 13, which is labelled as group 14 because labels
            // count from 1.
            const int n = kShown * p + g;
            const GroupIds id = IdsOf(g);
            V32GroupRec& r = m_group[n];
            const char* fmt = "曲线组合%d";
            group.SelectWindow(G, 1, n)
                .List(G + 1, r.GroupOnOff, nullptr, ItemLabel(fmt, n + 1, "启用"), m_shown.Ctrl(id.enable, p))
                .Entries(CDlgJlyV16Dis::kGroupOnOffList);
            group.Loop(kCurves, [&, n, p](CPagePlan& curve, int c) {
                // "曲线组合1" "曲线一" "类型": the curve is an item known by its name.
                auto label = [fmt, n, c](const char* field) {
                    return ItemLabel(fmt, n + 1, CItemLabel::Unnumbered(CDlgJlyV16Dis::kCurveNames[c], field));
                };
                // The curve registers carry no group number, so this selection must stay nested
                // inside the group's; outside it, the values would belong to whichever group was
                // selected last.
                CRegBlock& w = curve.SelectWindow(C, 4, c);
                w.List(C + 1, r.CurveKind[c], nullptr, label("类型"), m_shown.Ctrl(id.kind[c], p))
                    .Entries(kKindList);
                w.List(C + 2, r.CurveChan[c], nullptr, label("通道"), m_shown.Ctrl(id.chan[c], p))
                    .Entries(ChannelList());
                w.List(C + 3, r.CurveOnOff[c], nullptr, label("显示"), m_shown.Ctrl(id.onOff[c], p))
                    .Entries(CDlgJlyV16Dis::kCurveOnOffList);
                w.List(C + 4, r.CurveColor[c], nullptr, label("颜色"), m_shown.Ctrl(id.color[c], p))
                    .Entries(CDlgJlyV16Dis::kCurveColorList);
            });
        });
    });
}

void CJlyV32DisDlg::CaptionFrames() {
    // On page 2 the five frames take names 10 to 14.
    for (int g = 0; g < kShown; ++g) SetDlgItemText(kFrameIds[g], g_strCurveGroupNames[kShown * m_nCurPage + g]);
}

BOOL CJlyV32DisDlg::OnInitDialog() {
    m_nDispReg = 90;
    m_nGroupSelReg = 93;
    m_nGroupEnableReg = 94;
    m_nCurveSelReg = 95;
    m_nCurveReg = 96;
    CRegPage::OnInitDialog();
    // The frame titles from the template give way here to the stored group names.
    CaptionFrames();
    return TRUE;
}

void CJlyV32DisDlg::OnGroupPage(int p) {
    if (p < 0 || p >= kPages) return;
    // Edits are stored while the old page is still current. If the page changed first, they would
    // land in the groups about to be shown.
    UpdateData(TRUE);
    ShowGroupPage(p);
    CaptionFrames();
    UpdateData(FALSE);
}

void CJlyV32DisDlg::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    EnableButtons(FALSE);
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    RunPlan(plan, pMain);
    // This also runs after a failed exchange: the controls are refreshed from whatever the members
    // then hold, and the buttons are enabled again.
    m_shown.Reshow();
    UpdateData(FALSE);
    EnableButtons(TRUE);
}

void CJlyV32DisDlg::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    if (!UpdateData(TRUE)) return;
    CPagePlan plan(CPagePlan::kWrite);
    DescribeExchange(plan);
    // Input is taken and checked before the buttons are disabled, so neither early return can
    // leave them locked.
    if (!CheckFields(plan)) return;
    EnableButtons(FALSE);
    const bool ok = RunPlan(plan, pMain);
    EnableButtons(TRUE);
    if (ok) MessageBox("写入成功");
}
