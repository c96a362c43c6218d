#include "pages/common/regpage.h"

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "pages/common/pagelink.h"

namespace {
const char kErrorCaption[] = "错误";
const char kWriteDone[] = "写入成功";
}  // namespace

BEGIN_MESSAGE_MAP(CRegPage, CPropertyPage)
    ON_BN_CLICKED(1087, &CRegPage::OnRead)
    ON_BN_CLICKED(1022, &CRegPage::OnWrite)
END_MESSAGE_MAP()

CRegPage::CRegPage(UINT idTemplate) : CPropertyPage(idTemplate) {}

CMainDlg* CRegPage::GetMainDlg() const {
    if (auto* sheet = dynamic_cast<CSetCfgSheet*>(GetSheet())) return sheet->m_pMainDlg;
    return m_pMainDlg;
}

void CRegPage::EnableButtons(BOOL enable) {
    for (int id : m_lockButtons)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
}

bool CRegPage::ModelMatches(CMainDlg* pMain) const {
    return !m_bCheckModel || pMain->CheckModel(m_nModelReg, m_nModelMode);
}

const CPagePlan& CRegPage::PlanFor(CPagePlan::Direction dir, CPagePlan& fresh) {
    CPlanKey key{};
    if (!PlanKey(key)) {
        DescribeExchange(fresh);
        return fresh;
    }
    std::unique_ptr<CPagePlan>& kept = m_keptPlans[dir];
    if (!kept || m_keptKeys[dir] != key) {
        auto plan = std::make_unique<CPagePlan>(dir);
        DescribeExchange(*plan);
        kept = std::move(plan);
        m_keptKeys[dir] = key;
    }
    return *kept;
}

void CRegPage::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !ModelMatches(pMain)) return;
    CPagePlan fresh(CPagePlan::kRead);
    const CPagePlan& plan = PlanFor(CPagePlan::kRead, fresh);
    EnableButtons(FALSE);
    bool ok = CPageLink(pMain).Run(plan);
    EnableButtons(TRUE);
    if (ok || m_bShowAfterFailedRead) ShowPlan(plan);
}

void CRegPage::ShowPlan(const CPagePlan& plan) {
    m_pShownPlan = &plan;
    UpdateData(FALSE);
    m_pShownPlan = nullptr;
}

void CRegPage::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain) return;
    if (m_bTakeBeforeCheck) {
        if (!UpdateData(TRUE) || !ModelMatches(pMain)) return;
    } else {
        if (!ModelMatches(pMain) || !UpdateData(TRUE)) return;
    }
    CPagePlan fresh(CPagePlan::kWrite);
    const CPagePlan& plan = PlanFor(CPagePlan::kWrite, fresh);
    if (!CheckFields(plan)) return;
    EnableButtons(FALSE);
    bool ok = CPageLink(pMain).Run(plan);
    EnableButtons(TRUE);
    if (ok) MessageBox(kWriteDone);
}

bool CRegPage::CheckFields(const CPagePlan& plan) {
    CString error;
    bool ok = true;
    plan.ForEachField([&](const CRegField& f) {
        if (!ok) return;
        // A list the operator cannot reach (hidden or disabled on this type) cannot be chosen:
        // asking for it would stop every write, so it goes out as it stands.
        if (f.NothingChosen() && f.Control() != 0) {
            CWnd* ctl = GetDlgItem(f.Control());
            if (ctl && (!ctl->IsWindowVisible() || !ctl->IsWindowEnabled())) return;
        }
        if (!f.Check(error, m_nReadsBefore)) ok = false;
    });
    if (!ok) MessageBox(error, kErrorCaption, MB_OK | MB_ICONERROR);
    return ok;
}

CRegMemberRef CRegPage::FindMember(const char* key) {
    CPagePlan fresh(CPagePlan::kRead);
    const CPagePlan& plan = PlanFor(CPagePlan::kRead, fresh);
    CRegMemberRef ref;
    plan.ForEachField([&](const CRegField& f) {
        if (!ref) ref = f.FindMember(key);
    });
    return ref;
}

void CRegPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    auto exchange = [pDX](const CRegField& f) { f.Exchange(pDX); };
    if (m_pShownPlan) {
        m_pShownPlan->ForEachField(exchange);
        return;
    }
    CPagePlan fresh(CPagePlan::kRead);
    PlanFor(CPagePlan::kRead, fresh).ForEachField(exchange);
}
