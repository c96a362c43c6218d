// Base of the flow recorders' per-flow pages (model indices 33, 37, 45, 48
// and 51): eight flow records, one of them shown, switched with "流量1" ..
// "流量8" without any exchange; the buttons beyond the flow count are hidden.
// Every flow lies behind the flow-select register; "读取" reads the flows in
// use one after the other and shows the flow shown again, "写入" stores the
// flow shown, checks every record and writes flow by flow (see CLoopPage).
//
// A page describes one flow once, on the flow's record (messages naming the
// flow); the fields get their controls only for the flow shown, so that the
// controls take and show that record itself.
#pragma once

#include "pages/common/listtable.h"
#include "pages/controller/looppage.h"
#include "platform/combobox.h"

class CLLV16FlowPage : public CLoopPage {
public:
    static constexpr int kMaxFlows = kMaxLoops;
    static const int kFlowButtons[kMaxFlows];  // "流量1" .. "流量8"
    enum { kCurFlowLabel = 1605 };

    explicit CLLV16FlowPage(UINT idTemplate);

    // One flow's exchange; true when every request succeeded.
    bool ReadFlow(int n) { return ReadLoop(n); }
    bool WriteFlow(int n) { return WriteLoop(n); }

    // The registers come from the model first.
    void OnRead() override;
    void OnWrite() override;
    void OnFlow1() { OnLoop(0); }
    void OnFlow2() { OnLoop(1); }
    void OnFlow3() { OnLoop(2); }
    void OnFlow4() { OnLoop(3); }
    void OnFlow5() { OnLoop(4); }
    void OnFlow6() { OnLoop(5); }
    void OnFlow7() { OnLoop(6); }
    void OnFlow8() { OnLoop(7); }

    // A register of the flow recorders: xp00 on those of the V16 map (XP00, XP00C), vb60 on
    // those of the wide map (VB60, VE60, VH60); 0 on a type without flows.
    static int RegisterOf(const TypeRow& type, int xp00, int vb60);

    // The field of record `flow` a configuration-file key names; index picks among the fields
    // of one key (segment, component or alarm). Empty when there is none.
    CRegMemberRef FindMember(int flow, const char* key, int index = 0);
    using CRegPage::FindMember;

    int& m_nCurFlow = m_nCurLoop;      // the flow shown, 0..7
    int& m_nFlowCount = m_nLoopCount;  // flows in use, given by the sheet (default 1)

    DECLARE_MESSAGE_MAP()

protected:
    // Sets the page's registers for the type (m_nSelReg and the page's own).
    virtual void SetRegisters(const TypeRow& type) = 0;
    // Registers the page's dialog template as UseTemplate does, made from the fields of the
    // flow shown.
    void UseFlowTemplate(PageTemplateMaker maker);
    // Fills the lists the page builds itself; runs when the window starts.
    virtual void InitFlowControls() {}
    void InitLoopControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Empties the list and fills it with first, then fmt numbered 1 .. count.
    static void FillNumbered(CComboBox& list, const char* first, const char* fmt, int count);
    // The label of a field of flow n in messages ("流量2瞬时单位").
    static CItemLabel FlowLabel(int n, const CItemLabel& label);
};

// A per-flow page over its record type.
template <class Flow>
class CLLV16FlowRecords : public CLLV16FlowPage {
public:
    using CLLV16FlowPage::CLLV16FlowPage;

    void DescribeLoop(CPagePlan& plan, int n) override { Describe(plan, n, m_flow[n], n == m_shownRecord.Index()); }

    Flow m_flow[kMaxFlows];  // records of flows 1..8; the controls show m_flow[m_nCurFlow]

protected:
    // The requests of flow n on its record r; with controls (the flow shown) the fields name
    // their controls.
    virtual void Describe(CPagePlan& plan, int n, Flow& r, bool controls) = 0;
};
