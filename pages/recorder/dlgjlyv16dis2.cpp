/*
 * Exchanges the second half of the curve groups with the device, using the first display page's
 * Groups on this page's own lists. Both pages work through the same registers and differ in the
 * select values and in the group numbers shown in messages. OnInitDialog sets the registers by
 * type before an exchange can use them. The file section is described by the first page, which
 * reads and writes the members here.
 */
#include "pages/recorder/dlgjlyv16dis2.h"

#include "core/maindlg.h"
#include "pages/common/pagelink.h"
#include "platform/ddx.h"

namespace {
constexpr int kFirstGroup = 6;   // names in messages
// Select values count from 0 while names count from 1, so "曲线组合6" is selected with 5.
constexpr int kFirstSelect = 5;  // group select value of the page's first group
}  // namespace

BEGIN_MESSAGE_MAP(CDlgJlyV16Dis2, CRegPage)
    ON_BN_CLICKED(1023, &CRegPage::OnWrite)
END_MESSAGE_MAP()

CDlgJlyV16Dis2::CDlgJlyV16Dis2() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {1087, CDlgJlyV16Dis::kWriteId};
    MyGroups().Clear();
}

CDlgJlyV16Dis2::~CDlgJlyV16Dis2() = default;

// Copies the register numbers as they are now, so it is called afresh for each use.
CDlgJlyV16Dis::Groups CDlgJlyV16Dis2::MyGroups() {
    return {m_GroupOnOff,     m_CurveChan,     m_CurveOnOff, m_CurveColor, kFirstGroup, kFirstSelect,
            m_nGroupSelReg, m_nCurveSelReg, CDlgJlyV16Dis::CurveCountOf(Type())};
}

void CDlgJlyV16Dis2::DescribeExchange(CPagePlan& plan) { MyGroups().Describe(plan); }

void CDlgJlyV16Dis2::DoDataExchange(CDataExchange* pDX) {
    for (int g = 0; g < kGroups; ++g)
        for (int m = 0; m < kCurves; ++m)
            DDX_Control(pDX, CDlgJlyV16Dis::kCurveChanId + 10 * g + m, m_cbCurveChan[g][m]);
    CRegPage::DoDataExchange(pDX);
}

BOOL CDlgJlyV16Dis2::OnInitDialog() {
    CRegPage::OnInitDialog();
    const TypeRow& type = Type();
    MyGroups().SetUpControls(*this, m_cbCurveChan, type);
    m_nScreenReg = CDlgJlyV16Dis::ScreenRegOf(type);
    // These distances must match the first page's, since both address the same registers.
    m_nGroupSelReg = m_nScreenReg + 3;
    m_nGroupReg = m_nScreenReg + 4;
    m_nCurveSelReg = m_nScreenReg + 5;
    m_nCurveReg = m_nScreenReg + 6;
    // Refilling the channel lists dropped their selections; this shows the members again.
    UpdateData(FALSE);
    return TRUE;
}

void CDlgJlyV16Dis2::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    EnableButtons(FALSE);
    ReadFromDevice();
    EnableButtons(TRUE);
}

void CDlgJlyV16Dis2::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    EnableButtons(FALSE);
    WriteToDevice();
    EnableButtons(TRUE);
}

void CDlgJlyV16Dis2::ReadFromDevice() {
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    RunPlan(plan);
    UpdateData(FALSE);
}

void CDlgJlyV16Dis2::WriteToDevice() {
    TakeCheckAndWrite();
}
