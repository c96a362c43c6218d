/*
 * Gives the per-flow pages their shared behaviour on top of the loop page: flow buttons, registers
 * by model, labels, and a template made from the page's own fields. Reading, writing and window
 * start each call the derived SetRegisters first, because descriptions built afterwards take their
 * addresses from it. Descriptions are built anew on demand, here for the template and for key
 * lookup.
 */
#include "pages/flow/llv16flowpage.h"

#include <cstring>
#include <utility>

#include "core/types/typerow.h"
#include "pages/common/itemlabel.h"
#include "pages/common/pagefields.h"
#include "pages/common/pageplan.h"
#include "platform/dlgtemplate.h"

// The position is the flow index, and the ids have a gap after 1584, so they cannot be computed;
// the message map below must keep the same order.
const int CLLV16FlowPage::kFlowButtons[kMaxFlows] = {1584, 1587, 1588, 1589, 1590, 1591, 1592, 1593};

BEGIN_MESSAGE_MAP(CLLV16FlowPage, CLoopPage)
    ON_BN_CLICKED(1584, &CLLV16FlowPage::OnFlow1)
    ON_BN_CLICKED(1587, &CLLV16FlowPage::OnFlow2)
    ON_BN_CLICKED(1588, &CLLV16FlowPage::OnFlow3)
    ON_BN_CLICKED(1589, &CLLV16FlowPage::OnFlow4)
    ON_BN_CLICKED(1590, &CLLV16FlowPage::OnFlow5)
    ON_BN_CLICKED(1591, &CLLV16FlowPage::OnFlow6)
    ON_BN_CLICKED(1592, &CLLV16FlowPage::OnFlow7)
    ON_BN_CLICKED(1593, &CLLV16FlowPage::OnFlow8)
END_MESSAGE_MAP()

CLLV16FlowPage::CLLV16FlowPage(UINT idTemplate) : CLoopPage(idTemplate, kFlowButtons, kCurFlowLabel, "流量%d") { m_nLoopCount = 1; }

// A template already registered under this id is kept, so the fields are described only for the
// first page object. The plan made here only supplies fields to maker and exchanges nothing.
void CLLV16FlowPage::UseFlowTemplate(PageTemplateMaker maker) {
    if (FindDlgTemplate(GetTemplateId())) return;
    CPagePlan shown(CPagePlan::kRead);
    DescribeLoop(shown, m_nCurFlow);
    DlgTemplate t = maker(CPageFields(shown));
    t.id = GetTemplateId();
    RegisterDlgTemplate(std::move(t));
}

// Picks the address by the model's register map: for (77, 400) a V16 type gives 77 and a wide one
// 400.
int CLLV16FlowPage::RegisterOf(const TypeRow& type, int xp00, int vb60) {
    if (type.counts.flows == 0) return 0;
    switch (type.page.map) {
    case RecorderMap::V16: return xp00;
    case RecorderMap::Wide: return vb60;
    case RecorderMap::None: break;
    }
    return 0;
}

CItemLabel CLLV16FlowPage::FlowLabel(int n, const CItemLabel& label) { return ItemLabel("流量%d", n + 1, label); }

void CLLV16FlowPage::FillNumbered(CComboBox& list, const char* first, const char* fmt, int count) {
    list.ResetContent();
    list.AddString(first);
    for (int k = 1; k <= count; ++k) list.AddString(CString::Formatted(fmt, k));
}

void CLLV16FlowPage::OnRead() {
    SetRegisters(Type());
    CLoopPage::OnRead();
}

void CLLV16FlowPage::OnWrite() {
    SetRegisters(Type());
    CLoopPage::OnWrite();
}

// Registers come before the controls, as on reading and writing.
void CLLV16FlowPage::InitLoopControls() {
    SetRegisters(Type());
    InitFlowControls();
}

void CLLV16FlowPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    ExchangeLoopShown(pDX);
}

// Describes the flow afresh and counts the fields with an equal key in plan order; index 2 with
// "K" means the third segment's coefficient. Case matters, since "DType" and "dType" are different
// fields. A bad flow, a null key or too high an index gives an empty reference.
CRegMemberRef CLLV16FlowPage::FindMember(int flow, const char* key, int index) {
    CRegMemberRef ref;
    if (flow < 0 || flow >= kMaxFlows || !key) return ref;
    CPagePlan plan(CPagePlan::kRead);
    DescribeLoop(plan, flow);
    int seen = 0;
    plan.ForEachField([&](const CRegField& f) {
        if (ref || !f.Key() || std::strcmp(f.Key(), key) != 0) return;
        if (seen++ == index) ref = f.FindMember(key);
    });
    return ref;
}
