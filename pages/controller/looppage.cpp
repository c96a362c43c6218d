/*
 * Runs the exchanges of a page that shows one of several records. The derived page's DescribeLoop
 * is the single source: reading, writing, checking, the dialog template and the control binding
 * all use a plan it fills. m_nCurLoop decides which record the controls bind to, so it may change
 * only after the controls were taken and before they are shown again.
 */
#include "pages/controller/looppage.h"

#include "core/maindlg.h"
#include "pages/common/pagefields.h"
#include "pages/common/pagelink.h"

namespace {
const char kWriteDone[] = "写入成功";
const char kLoopHeadingFormat[] = "回路%d";
}  // namespace

BEGIN_MESSAGE_MAP(CLoopPage, CRegPage)
    ON_BN_CLICKED(1650, &CLoopPage::OnLoop1)
    ON_BN_CLICKED(1651, &CLoopPage::OnLoop2)
    ON_BN_CLICKED(1652, &CLoopPage::OnLoop3)
    ON_BN_CLICKED(1653, &CLoopPage::OnLoop4)
    ON_BN_CLICKED(1654, &CLoopPage::OnLoop5)
    ON_BN_CLICKED(1655, &CLoopPage::OnLoop6)
    ON_BN_CLICKED(1656, &CLoopPage::OnLoop7)
    ON_BN_CLICKED(1657, &CLoopPage::OnLoop8)
END_MESSAGE_MAP()

CLoopPage::CLoopPage(UINT idTemplate) : CLoopPage(idTemplate, nullptr, kLoopHeading, kLoopHeadingFormat) {}

CLoopPage::CLoopPage(UINT idTemplate, const int* itemButtons, int headingCtrl, const char* headingFormat)
    : CRegPage(idTemplate), m_itemButtons(itemButtons) {
    m_shownRecord.Heading(headingCtrl, headingFormat);
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {1087, 1022};
}

// A negative count gives 0 and a count above the records held is cut down: with 4 records, a count
// of 6 gives 4. An n below the result is therefore a valid record index.
int CLoopPage::LoopsInUse() const {
    const int records = RecordsHeld();
    return m_nLoopCount < 0 ? 0 : m_nLoopCount > records ? records : m_nLoopCount;
}

void CLoopPage::DescribeExchange(CPagePlan& plan) {
    plan.Loop(LoopsInUse(), [this](CPagePlan& item, int n) { DescribeLoop(item, n); });
}

bool CLoopPage::RunLoop(CPagePlan::Direction dir, int n) {
    CMainDlg* pMain = GetMainDlg();
    // The bound is the records held, not the loops in use, so one loop beyond the count can still
    // be exchanged singly.
    if (!pMain || n < 0 || n >= RecordsHeld()) return false;
    CPagePlan plan(dir);
    DescribeLoop(plan, n);
    return RunPlan(plan, pMain);
}

bool CLoopPage::ReadLoop(int n) { return RunLoop(CPagePlan::kRead, n); }

bool CLoopPage::WriteLoop(int n) { return RunLoop(CPagePlan::kWrite, n); }

void CLoopPage::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(m_nModelReg, m_nModelMode)) return;
    EnableButtons(FALSE);
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    RunPlan(plan, pMain);
    // The records may have changed under the controls, so the loop shown is displayed again
    // whether or not RunPlan succeeded.
    m_shownRecord.Reshow();
    ShowLoop(m_nCurLoop);
    UpdateData(FALSE);
    EnableButtons(TRUE);
}

void CLoopPage::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(m_nModelReg, m_nModelMode)) return;
    EnableButtons(FALSE);
    bool ok = UpdateData(TRUE);
    // One description: what is checked is what goes out, loop by loop.
    CPagePlan plan(CPagePlan::kWrite);
    if (ok) {
        // A page that keeps its own copy of the loop must put it back into the record before the
        // check and the sending, or the operator's last edits would be left out.
        StoreLoop(m_nCurLoop);
        DescribeExchange(plan);
        ok = CheckLoops(plan);
    }
    // DescribeExchange makes a single loop step whose items are the loops. Running them one by one
    // stops at the first failure, when the loops before it have already been sent.
    if (ok && !plan.Steps().empty())
        for (const CPagePlan& loop : plan.Steps().front()->items)
            if (!(ok = RunPlan(loop, pMain))) break;
    if (ok) MessageBox(kWriteDone);
    EnableButtons(TRUE);
}

bool CLoopPage::OnLoop(int n) {
    if (n < 0 || n >= LoopsInUse()) return false;
    // A control that does not convert ends the switch with m_nCurLoop untouched. The take and the
    // store need the old index, and the final UpdateData(FALSE) needs the new one, because the
    // binding looks it up each time.
    if (!UpdateData(TRUE)) return false;
    StoreLoop(m_nCurLoop);
    PrepareLoopControls(n);
    m_nCurLoop = n;
    m_shownRecord.Reshow();
    ShowLoop(n);
    UpdateData(FALSE);
    return true;
}

BOOL CLoopPage::OnInitDialog() {
    CRegPage::OnInitDialog();
    InitLoopControls();
    for (int k = LoopsInUse(); k < MaxLoops(); ++k)
        if (CWnd* w = GetDlgItem(LoopButton(k))) w->ShowWindow(SW_HIDE);
    UpdateData(FALSE);
    return TRUE;
}

void CLoopPage::UseLoopTemplate(PageTemplateMaker maker) {
    UsePageTemplate(GetTemplateId(), maker, [this] {
        CPagePlan shown(CPagePlan::kRead);
        DescribeLoop(shown, m_nCurLoop);
        return CPageFields(shown);
    });
}

void CLoopPage::ExchangeLoopShown(CDataExchange* pDX) {
    m_shownRecord.ShowHeading(pDX);
    CPagePlan shown(CPagePlan::kRead);
    DescribeLoop(shown, m_nCurLoop);
    shown.ForEachField([this, pDX](const CRegField& f) { f.Exchange(pDX, &Snapshot()); });
}

void CLoopPage::ExchangeLoopShown(CDataExchange* pDX, const std::vector<int>& ctrls) {
    m_shownRecord.ShowHeading(pDX);
    CPagePlan shown(CPagePlan::kRead);
    DescribeLoop(shown, m_nCurLoop);
    std::vector<const CRegField*> fields;
    shown.ForEachField([&fields](const CRegField& f) { fields.push_back(&f); });
    // The outer loop runs over ctrls, so that list sets the order; a field whose control is not in
    // it is not exchanged.
    for (int ctrl : ctrls)
        for (const CRegField* f : fields)
            if (f->Control() == ctrl) f->Exchange(pDX, &Snapshot());
}
