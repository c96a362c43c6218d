/*
 * Edits eighteen gas components per flow and shows their total. The components are exchanged one
 * at a time behind a flow select and a component select, while the total stays on the page. To
 * total what is typed, OnComponentSum points m_totalled at a copy of the record, and DescribeLoop
 * then binds the controls to that copy instead of the stored flow.
 */
#include "pages/flow/llv16coalgas.h"

#include "platform/ddx.h"

// The position is the component index, which also gives the select value, the control id and the
// place in Gasx.
const char* const CLLV16COALGAS::kComponentNames[Flow::kComponents] = {
    "空气", "氮气", "氧气", "氦气", "氢气", "氩气", "一氧化碳", "二氧化碳", "硫化氢",
    "氨气", "甲烷", "乙烷", "丙烷", "丁烷", "乙烯", "丙烯",     "丁烯",     "乙炔"};

BEGIN_MESSAGE_MAP(CLLV16COALGAS, CLLV16FlowPage)
    ON_BN_CLICKED(1023, &CLLV16COALGAS::OnWrite)
    ON_BN_CLICKED(1251, &CLLV16COALGAS::OnComponentSum)
END_MESSAGE_MAP()

CLLV16COALGAS::CLLV16COALGAS() : CLLV16FlowRecords(IDD) {
    UseFlowTemplate(&Template);
    m_lockButtons = {1087, 1023};
}

CLLV16COALGAS::~CLLV16COALGAS() = default;

void CLLV16COALGAS::SetRegisters(const TypeRow& type) {
    m_nSelReg = RegisterOf(type, 77, 400);
    m_nGasReg = RegisterOf(type, 164, 650);
}

float CLLV16COALGAS::Total(const Flow& f) {
    float sum = 0.0f;
    for (float x : f.Gasx) sum += x;
    return sum;
}

void CLLV16COALGAS::ShowLoop(int n) {
    if (n < 0 || n >= kMaxFlows) return;
    m_sum = m_flow[n].Sum = Total(m_flow[n]);
}

void CLLV16COALGAS::OnComponentSum() {
    // The controls are taken into a copy of the record shown, totalled and shown again.
    Flow typed = m_flow[m_nCurFlow];
    m_totalled = &typed;
    if (UpdateData(TRUE)) {
        m_sum = Total(typed);
        UpdateData(FALSE);
    }
    // Must be reset before typed goes out of scope, so that later exchanges reach the stored
    // record again.
    m_totalled = nullptr;
}

void CLLV16COALGAS::DescribeLoop(CPagePlan& plan, int n) {
    const bool shown = n == m_shownRecord.Index();
    Describe(plan, n, shown && m_totalled ? *m_totalled : m_flow[n], shown);
}

void CLLV16COALGAS::Describe(CPagePlan& plan, int n, Flow& r, bool controls) {
    const int G = m_nGasReg;
    plan.Select(m_nSelReg, n);
    plan.Loop(Flow::kComponents, [&, n, controls](CPagePlan& item, int i) {
        // With G = 164, component 3 is selected through 164, has its value in 165 and 166 and uses
        // control 1526.
        CRegBlock& w = item.SelectWindow(G, 2, i);
        w.Float(G + 1, r.Gasx[i], "Gasx", FlowLabel(n, kComponentNames[i]), controls ? kFirstComponentId + i : 0);
    });
}

void CLLV16COALGAS::DoDataExchange(CDataExchange* pDX) {
    CLLV16FlowRecords::DoDataExchange(pDX);
    DDX_Text(pDX, kSumId, m_sum);
}
