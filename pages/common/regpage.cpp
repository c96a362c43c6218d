#include "pages/common/regpage.h"

#include <cstdint>
#include <cstring>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "pages/common/pagefields.h"
#include "pages/common/pagelink.h"

namespace {
const char kErrorCaption[] = "错误";
const char kWriteDone[] = "写入成功";

// What a member holds, to tell whether taking its control changed it.
struct MemberValue {
    int i = 0;
    uint32_t bits = 0;
    CString text;
    explicit MemberValue(const CRegMemberRef& m) {
        if (m.pInt) i = *m.pInt;
        if (m.pFloat) std::memcpy(&bits, m.pFloat, sizeof bits);
        if (m.pText) text = *m.pText;
    }
    bool operator==(const MemberValue& o) const { return i == o.i && bits == o.bits && text == o.text; }
};

// f's control into its member(s); true when a member now holds another value.
bool TakeChanges(const CRegField& f, CDataExchange* pDX, CReadSnapshot* snapshot) {
    if (f.Encoding() == RegEnc::kPacked) {
        std::vector<int> was;
        was.reserve(f.Parts().size());
        for (const CRegField::PackedPart& p : f.Parts()) was.push_back(*p.member);
        f.Exchange(pDX, snapshot);
        for (size_t k = 0; k < was.size(); ++k)
            if (*f.Parts()[k].member != was[k]) return true;
        return false;
    }
    const CRegMemberRef m = f.Member();
    if (!m || f.Control() == 0) {
        f.Exchange(pDX, snapshot);
        return false;
    }
    const MemberValue was(m);
    f.Exchange(pDX, snapshot);
    return !(MemberValue(m) == was);
}
}  // namespace

BEGIN_MESSAGE_MAP(CRegPage, CPropertyPage)
    ON_BN_CLICKED(1087, &CRegPage::OnRead)
    ON_BN_CLICKED(1022, &CRegPage::OnWrite)
END_MESSAGE_MAP()

CRegPage::CRegPage(UINT idTemplate) : CPropertyPage(idTemplate) {}

void CRegPage::UseTemplate(PageTemplateMaker maker) {
    UsePageTemplate(GetTemplateId(), maker, [this] { return CPageFields(*this); });
}

CMainDlg* CRegPage::GetMainDlg() const {
    if (auto* sheet = dynamic_cast<CSetCfgSheet*>(GetSheet())) return sheet->m_pMainDlg;
    return m_pMainDlg;
}

const TypeRow& CRegPage::Type() const { return CMainDlg::TypeOf(GetMainDlg()); }

void CRegPage::EnableButtons(BOOL enable) {
    for (int id : m_lockButtons)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
}

bool CRegPage::ModelMatches(CMainDlg* pMain) const {
    return !m_bCheckModel || pMain->CheckModel(m_nModelReg, m_nModelMode);
}

void CRegPage::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !ModelMatches(pMain)) return;
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    EnableButtons(FALSE);
    bool ok = RunPlan(plan, pMain);
    EnableButtons(TRUE);
    if (ok || m_bShowAfterFailedRead) ShowPlan(plan);
}

void CRegPage::ShowPlan(const CPagePlan& plan) {
    m_pShownPlan = &plan;
    UpdateData(FALSE);
    m_pShownPlan = nullptr;
}

const CPagePlan* CRegPage::TakeForWrite(CPagePlan& fresh) {
    // Described once: the controls go into the members through the write plan, which binds
    // them as the read plan does. A value the take changed may change what the page
    // describes (a count, a list that chooses the layout): then it is described again, as
    // it is when the page's own exchange took the controls without the plan.
    DescribeExchange(fresh);
    bool changed = true;  // cleared when the take goes through the plan
    m_pShownPlan = &fresh;
    m_pTakeChanged = &changed;
    const bool taken = UpdateData(TRUE);
    m_pShownPlan = nullptr;
    m_pTakeChanged = nullptr;
    if (!taken) return nullptr;
    if (changed) {
        fresh = CPagePlan(CPagePlan::kWrite);
        DescribeExchange(fresh);
    }
    return &fresh;
}

bool CRegPage::TakeCheckAndWrite() {
    CPagePlan fresh(CPagePlan::kWrite);
    const CPagePlan* plan = TakeForWrite(fresh);
    if (!plan || !CheckFields(*plan)) return false;  // a field that does not convert ends the write
    if (!RunPlan(*plan)) return false;
    MessageBox(kWriteDone);
    return true;
}

void CRegPage::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain) return;
    if (!m_bTakeBeforeCheck && !ModelMatches(pMain)) return;
    CPagePlan fresh(CPagePlan::kWrite);
    const CPagePlan* plan = TakeForWrite(fresh);
    if (!plan) return;
    if (m_bTakeBeforeCheck && !ModelMatches(pMain)) return;
    if (!CheckFields(*plan)) return;
    EnableButtons(FALSE);
    bool ok = RunPlan(*plan, pMain);
    EnableButtons(TRUE);
    if (ok) MessageBox(kWriteDone);
}

bool CRegPage::RunPlan(const CPagePlan& plan, CMainDlg* pMain) { return Link(pMain).Run(plan); }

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
        if (!f.Check(error, &m_snapshot)) ok = false;
    });
    if (!ok) MessageBox(error, kErrorCaption, MB_OK | MB_ICONERROR);
    return ok;
}

CRegMemberRef CRegPage::FindMember(const char* key) {
    CPagePlan plan(CPagePlan::kRead);
    DescribeFile(plan);
    CRegMemberRef ref;
    plan.ForEachField([&](const CRegField& f) {
        if (!ref) ref = f.FindMember(key);
    });
    return ref;
}

void CRegPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    auto exchange = [this, pDX](const CRegField& f) { f.Exchange(pDX, &m_snapshot); };
    if (m_pShownPlan && m_pTakeChanged && pDX->m_bSaveAndValidate) {
        bool& changed = *m_pTakeChanged;
        changed = false;
        m_pShownPlan->ForEachField([this, pDX, &changed](const CRegField& f) {
            if (TakeChanges(f, pDX, &m_snapshot)) changed = true;
        });
        return;
    }
    if (m_pShownPlan) {
        m_pShownPlan->ForEachField(exchange);
        return;
    }
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    plan.ForEachField(exchange);
}
