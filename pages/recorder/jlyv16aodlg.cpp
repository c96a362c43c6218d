#include "pages/recorder/jlyv16aodlg.h"

#include "cfgfile/recordersections.h"
#include "core/maindlg.h"
#include "pages/common/itemlabel.h"
#include "pages/common/pagelink.h"
#include "platform/ddx.h"
#include "resources/pagetemplates.h"

namespace {

const char kRowFormat[] = "输出通道%d";

// The sources a model offers: its input channels, then per flow the instantaneous flow and
// heat, then per loop the control output.
struct SourceSet {
    int nModelIndex;
    int nSelReg;
    int nChannels;   // 0: the template's list stays
    int nFlows;
    int nLoops;
    bool bTwoDigit;  // "通道01", "PID01"
    bool bUltraThin; // rows after the last output are hidden
};
constexpr SourceSet kSourceSets[] = {
    {32, 42, 0, 0, 0, false, false},  {33, 42, 24, 8, 0, false, false}, {37, 42, 24, 8, 0, false, false},
    {34, 200, 24, 0, 0, false, false}, {35, 42, 24, 0, 8, true, false}, {38, 42, 24, 0, 8, true, false},
    {36, 42, 32, 0, 0, false, false},  {39, 42, 12, 0, 0, false, false}, {44, 200, 4, 0, 0, false, true},
    {45, 200, 3, 1, 0, false, true},   {46, 200, 2, 0, 1, true, true},   {47, 200, 8, 0, 0, false, true},
    {48, 200, 6, 2, 0, false, true},   {49, 200, 4, 0, 2, true, true},   {52, 200, 4, 0, 2, true, true},
    {50, 200, 10, 0, 0, false, true},  {51, 200, 8, 2, 0, false, true},  {56, 200, 8, 0, 0, false, true},
};

const SourceSet* FindSet(int nModelIndex) {
    for (const SourceSet& s : kSourceSets)
        if (s.nModelIndex == nModelIndex) return &s;
    return nullptr;
}

std::vector<const char*> ResourceSourceEntries() {
    static std::vector<CString> texts;
    if (texts.empty())
        for (int n = 1; n <= 60; ++n) texts.push_back(CString::Formatted("通道%d", n));
    std::vector<const char*> entries;
    for (const CString& t : texts) entries.push_back(t.GetString());
    return entries;
}

}  // namespace

const CListTable CJlyV16AoDlg::kOutputTypes({"无", "0～10mA", "0～20mA", "4～20mA", "0～5V", "1～5V", "0～10V"});
const CListTable CJlyV16AoDlg::kResourceSources(ResourceSourceEntries());

CJlyV16AoDlg::CJlyV16AoDlg() : CRegPage(IDD) {
    EnsurePageTemplate(IDD, &JlyV16AoDlgTemplate);
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {1087, 1022};
    for (int o = 0; o < kOutputs; ++o) {
        m_Channel[o] = -1;
        m_Type[o] = -1;
        m_Low[o] = 0.0f;
        m_Range[o] = 0.0f;
        m_k[o] = 0.0f;
        m_b[o] = 0.0f;
    }
}

CJlyV16AoDlg::~CJlyV16AoDlg() = default;

int CJlyV16AoDlg::ModelIndex() const {
    const CMainDlg* pMain = GetMainDlg();
    return pMain ? pMain->m_nModelIndex : -1;
}

int CJlyV16AoDlg::OutputsInUse() const {
    return m_nAoCount < 0 ? 0 : m_nAoCount > kOutputs ? kOutputs : m_nAoCount;
}

int CJlyV16AoDlg::SelRegOf(int nModelIndex) {
    const SourceSet* s = FindSet(nModelIndex);
    return s ? s->nSelReg : 42;
}

std::vector<CString> CJlyV16AoDlg::SourceListOf(int nModelIndex) {
    const SourceSet* s = FindSet(nModelIndex);
    if (!s || s->nChannels == 0) return kResourceSources.Items();
    const char* numbered = s->bTwoDigit ? "%s%02d" : "%s%d";
    std::vector<CString> items;
    for (int n = 1; n <= s->nChannels; ++n) items.push_back(CString::Formatted(numbered, "通道", n));
    for (int n = 1; n <= s->nFlows; ++n) {
        items.push_back(CString::Formatted(numbered, "瞬时", n));
        items.push_back(CString::Formatted(numbered, "瞬热", n));
    }
    for (int n = 1; n <= s->nLoops; ++n) items.push_back(CString::Formatted(numbered, "PID", n));
    return items;
}

int CJlyV16AoDlg::SourceRowsOf(int nModelIndex) {
    const SourceSet* s = FindSet(nModelIndex);
    if (!s || s->nChannels == 0) return 0;
    if (!s->bUltraThin && nModelIndex != 39) return kOutputs;
    return TypeRowOf(nModelIndex).counts.outputs;
}

void CJlyV16AoDlg::DescribeOutput(CRegBlock& w, int sel, int o) {
    const int n = o + 1;
    w.List(sel + 1, m_Channel[o], "Channel", ItemLabel(kRowFormat, n, "输入通道"), kChannelId + o);
    w.List(sel + 2, m_Type[o], "Type", ItemLabel(kRowFormat, n, "输出类型"), kTypeId + o);
    w.Float(sel + 3, m_Low[o], "Low", ItemLabel(kRowFormat, n, "输出下限"), kLowId + o);
    w.Float(sel + 5, m_Range[o], "Range", ItemLabel(kRowFormat, n, "输出上限"), kRangeId + o);
    w.Float(sel + 7, m_k[o], "k", ItemLabel(kRowFormat, n, "迁移系数"), kKId + o);
    w.Float(sel + 9, m_b[o], "b", ItemLabel(kRowFormat, n, "迁移零点"), kBId + o);
}

void CJlyV16AoDlg::DescribeExchange(CPagePlan& plan) { DescribeOutputs(plan, OutputsInUse()); }

// A file carries all twelve outputs.
void CJlyV16AoDlg::DescribeFile(CPagePlan& plan) { DescribeOutputs(plan, kOutputs); }

void CJlyV16AoDlg::DescribeOutputs(CPagePlan& plan, int outputs) {
    const int S = m_nSelReg;
    // Reading: select, then the ten registers behind it. Writing: the index and the values in
    // one request from S. A failed request ends the exchange.
    plan.Loop(
        outputs, [&](CPagePlan& item, int o) { DescribeOutput(item.SelectWindow(S, 10, o), S, o); },
        CPagePlan::kStopAll);
}

void CJlyV16AoDlg::DoDataExchange(CDataExchange* pDX) {
    for (int o = 0; o < kOutputs; ++o) DDX_Control(pDX, kChannelId + o, m_cbChannel[o]);
    CRegPage::DoDataExchange(pDX);
    // The rows after the model's outputs are shown as well (a file carries all twelve), but
    // never exchanged with the instrument.
    CRegBlock rest(m_nSelReg + 1, 10);
    for (int o = OutputsInUse(); o < kOutputs; ++o) DescribeOutput(rest, m_nSelReg, o);
    for (const CRegField& f : rest.Fields()) f.Exchange(pDX, &Snapshot());
}

BOOL CJlyV16AoDlg::OnInitDialog() {
    CRegPage::OnInitDialog();
    const int model = ModelIndex();
    m_nSelReg = SelRegOf(model);
    m_nAoCount = TypeRowOf(model).counts.outputs;

    const int rows = SourceRowsOf(model);
    if (rows > 0) {
        const std::vector<CString> sources = SourceListOf(model);
        for (int o = 0; o < rows && o < kOutputs; ++o) {
            m_cbChannel[o].ResetContent();
            for (const CString& s : sources) m_cbChannel[o].AddString(s);
        }
    }
    const SourceSet* set = FindSet(model);
    if (set && set->bUltraThin)
        for (int o = OutputsInUse(); o < kOutputs; ++o)
            for (int base : {kTitleId, kChannelId, kTypeId, kLowId, kRangeId, kKId, kBId})
                if (CWnd* w = GetDlgItem(base + o)) w->ShowWindow(SW_HIDE);
    UpdateData(FALSE);
    return TRUE;
}

void CJlyV16AoDlg::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    EnableButtons(FALSE);
    ReadFromDevice();
    EnableButtons(TRUE);
}

void CJlyV16AoDlg::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    EnableButtons(FALSE);
    WriteToDevice();
    EnableButtons(TRUE);
}

void CJlyV16AoDlg::ReadFromDevice() {
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    RunPlan(plan);
    UpdateData(FALSE);
}

void CJlyV16AoDlg::WriteToDevice() {
    TakeCheckAndWrite();
}

// ---- configuration-file section ---------------------------------------------------------------

void CJlyV16AoDlg::DescribeAoSection(CKvLayout& layout) { DescribeAoSection(layout, kOutputs); }

void CJlyV16AoDlg::DescribeAoSection(CKvLayout& layout, int outputs) {
    layout.Section("[AO Config]").Fields(*this);
    for (int o = 0; o < outputs && o < kOutputs; ++o) {
        recfile::OutputBlock(layout, o);
        layout.Blank();
    }
}


