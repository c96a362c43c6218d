/*
 * Ties each analog output's members, registers and controls together in DescribeOutput, which
 * serves the device exchange, the file's plan and the rows a model lacks. OnInitDialog sets the
 * select register and the output count from the recorder type, and the later steps depend on both.
 * The device exchange covers only the outputs in use, while the file's plan covers all twelve. The
 * button handlers check the model, lock the buttons and hand over to ReadFromDevice or
 * WriteToDevice. The member arrays, indexed by 0-based output, are the state these paths share.
 */
#include "pages/recorder/jlyv16aodlg.h"

#include "cfgfile/recordersections.h"
#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/common/itemlabel.h"
#include "pages/common/pagelink.h"
#include "platform/ddx.h"

namespace {

const char kRowFormat[] = "输出通道%d";

// The strings live in a static vector, so the returned pointers stay valid after the call. The
// vector is filled completely before a pointer is taken, because growing it could move the
// strings.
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
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {1087, 1022};
    // -1 means that no list entry is chosen; 0 would already be the first entry.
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

int CJlyV16AoDlg::OutputsInUse() const {
    // Keeps the count inside the member arrays: -1 gives 0 and 16 gives 12.
    return m_nAoCount < 0 ? 0 : m_nAoCount > kOutputs ? kOutputs : m_nAoCount;
}

// The output's ten registers follow directly, so they are 201 to 210 on the wide map and 43 to 52
// otherwise.
int CJlyV16AoDlg::SelRegOf(const TypeRow& type) { return type.page.map == RecorderMap::Wide ? 200 : 42; }

// The input channels, then per flow the instantaneous flow and heat, then per loop the control
// output; the regulators number them with two digits ("通道01", "PID01").
std::vector<CString> CJlyV16AoDlg::SourceListOf(const TypeRow& type) {
    if (type.page.map == RecorderMap::None) return kResourceSources.Items();
    const TypeCounts& n = type.counts;
    const char* numbered = n.loops > 0 ? "%s%02d" : "%s%d";
    // The position in this list is the source's code, so the order must not change. With two input
    // channels, one flow and one loop the entries are 通道01, 通道02, 瞬时01, 瞬热01 and PID01, at
    // positions 0 to 4.
    std::vector<CString> items;
    for (int k = 1; k <= n.inputChannels; ++k) items.push_back(CString::Formatted(numbered, "通道", k));
    for (int k = 1; k <= n.flows; ++k) {
        items.push_back(CString::Formatted(numbered, "瞬时", k));
        items.push_back(CString::Formatted(numbered, "瞬热", k));
    }
    for (int k = 1; k <= n.loops; ++k) items.push_back(CString::Formatted(numbered, "PID", k));
    return items;
}

int CJlyV16AoDlg::SourceRowsOf(const TypeRow& type) {
    // Zero rows makes OnInitDialog leave the lists as the template filled them.
    return type.page.map == RecorderMap::None ? 0 : type.counts.outputs;
}

// The registers are the same for every output; only the selection, the members and the control ids
// change with o. A float takes two registers, so with sel 42 the lists are at 43 and 44 and the
// floats at 45, 47, 49 and 51, the last one ending at 52. Output index 2 has its channel list at
// control 1612.
void CJlyV16AoDlg::DescribeOutput(CRegBlock& w, int sel, int o) {
    const int n = o + 1;
    w.List(sel + 1, m_Channel[o], "Channel", ItemLabel(kRowFormat, n, "输入通道"), kChannelId + o);
    w.List(sel + 2, m_Type[o], "Type", ItemLabel(kRowFormat, n, "输出类型"), kTypeId + o).Entries(kOutputTypes);
    w.Float(sel + 3, m_Low[o], "Low", ItemLabel(kRowFormat, n, "输出下限"), kLowId + o);
    w.Float(sel + 5, m_Range[o], "Range", ItemLabel(kRowFormat, n, "输出上限"), kRangeId + o);
    w.Float(sel + 7, m_k[o], "k", ItemLabel(kRowFormat, n, "迁移系数"), kKId + o);
    w.Float(sel + 9, m_b[o], "b", ItemLabel(kRowFormat, n, "迁移零点"), kBId + o);
}

void CJlyV16AoDlg::DescribeExchange(CPagePlan& plan) { DescribeOutputs(plan, OutputsInUse()); }

// A file carries all twelve outputs.
void CJlyV16AoDlg::DescribeFile(CPagePlan& plan) { DescribeOutputs(plan, kOutputs); }

void CJlyV16AoDlg::DescribeOutputs(CPagePlan& plan, int outputs) {
    // Before OnInitDialog the register is the default 42 and m_nAoCount is 0, so an exchange
    // described then covers no output, while the file's plan still covers twelve.
    const int S = m_nSelReg;
    // Reading: select, then the ten registers behind it. Writing: the index and the values in
    // one request from S. A failed request ends the exchange.
    plan.Loop(
        outputs, [&](CPagePlan& item, int o) { DescribeOutput(item.SelectWindow(S, 10, o), S, o); },
        CPagePlan::kStopAll);
}

void CJlyV16AoDlg::DoDataExchange(CDataExchange* pDX) {
    // OnInitDialog fills the source lists through these members, so they have to be attached to
    // their controls.
    for (int o = 0; o < kOutputs; ++o) DDX_Control(pDX, kChannelId + o, m_cbChannel[o]);
    CRegPage::DoDataExchange(pDX);
    // The rows after the model's outputs are shown as well (a file carries all twelve), but
    // never exchanged with the instrument.
    CRegBlock rest(m_nSelReg + 1, 10);
    // With four outputs in use, this loop takes indices 4 to 11. All of them are described at the
    // same ten registers in one block, which joins no plan; its fields serve only to move values
    // between members and controls.
    for (int o = OutputsInUse(); o < kOutputs; ++o) DescribeOutput(rest, m_nSelReg, o);
    for (const CRegField& f : rest.Fields()) f.Exchange(pDX, &Snapshot());
}

BOOL CJlyV16AoDlg::OnInitDialog() {
    CRegPage::OnInitDialog();
    const TypeRow& type = Type();
    // Both values must be set before the UpdateData below, because DoDataExchange splits the rows
    // by the output count.
    m_nSelReg = SelRegOf(type);
    m_nAoCount = type.counts.outputs;

    const int rows = SourceRowsOf(type);
    if (rows > 0) {
        const std::vector<CString> sources = SourceListOf(type);
        for (int o = 0; o < rows && o < kOutputs; ++o) {
            m_cbChannel[o].ResetContent();
            for (const CString& s : sources) m_cbChannel[o].AddString(s);
        }
    }
    // The ultra-thin recorders hide the rows after their outputs.
    if (type.Is(TypeFamily::UltraThin))
        for (int o = OutputsInUse(); o < kOutputs; ++o)
            for (int base : {kTitleId, kChannelId, kTypeId, kLowId, kRangeId, kKId, kBId})
                if (CWnd* w = GetDlgItem(base + o)) w->ShowWindow(SW_HIDE);
    // Refilling a list drops its selection, so the members are shown again once the entries are in
    // place.
    UpdateData(FALSE);
    return TRUE;
}

void CJlyV16AoDlg::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    // This return comes before the buttons are locked, so a failed model check leaves them as they
    // were.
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
    // The controls are refreshed whatever the outcome of the plan, which is how the outputs read
    // before a failure become visible.
    RunPlan(plan);
    UpdateData(FALSE);
}

void CJlyV16AoDlg::WriteToDevice() {
    TakeCheckAndWrite();
}

// ---- configuration-file section ---------------------------------------------------------------

void CJlyV16AoDlg::DescribeAoSection(CKvLayout& layout) { DescribeAoSection(layout, kOutputs); }

// A count above twelve is cut to twelve, where the member arrays end. A blank line follows each
// block, the last one included.
void CJlyV16AoDlg::DescribeAoSection(CKvLayout& layout, int outputs) {
    layout.Section("[AO Config]").Fields(*this);
    for (int o = 0; o < outputs && o < kOutputs; ++o) {
        recfile::OutputBlock(layout, *this, o);
        layout.Blank();
    }
}

