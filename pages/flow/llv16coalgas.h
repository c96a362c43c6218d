// Flow page "人工煤气" (dialog 353) of the flow recorders: per flow the
// eighteen volume percentages of a manufactured gas, each behind the
// component select G (value in G+1, G+2; the index travels with the value on
// writing), and their total, shown beside "成分总和" and never sent.
#pragma once

#include "pages/flow/llv16flowpage.h"

struct CLLV16CoalGasFlow {
    enum { kComponents = 18 };
    float Gasx[kComponents] = {};  // air, N2, O2, He, H2, Ar, CO, CO2, H2S, NH3, CH4 .. C2H2
    float Sum = 0.0f;              // total as the flow was last shown
};

class CLLV16COALGAS : public CLLV16FlowRecords<CLLV16CoalGasFlow> {
public:
    enum { IDD = 353 };
    enum { kFirstComponentId = 1523, kSumId = 1544, kSumButtonId = 1251 };
    using Flow = CLLV16CoalGasFlow;

    CLLV16COALGAS();
    ~CLLV16COALGAS() override;

    // Forms the total of flow n, shown (single precision, in component order).
    void ShowLoop(int n) override;
    // "成分总和": the total of the components in the controls; no record changes.
    void OnComponentSum();
    void DescribeLoop(CPagePlan& plan, int n) override;

    // Component names as the page shows them.
    static const char* const kComponentNames[Flow::kComponents];
    // The dialog template, its controls' kinds taken from the shown flow's fields.
    static DlgTemplate Template(const CPageFields& f);

    int m_nGasReg = 0;   // component select
    float m_sum = 0.0f;  // the total shown

    DECLARE_MESSAGE_MAP()

protected:
    void Describe(CPagePlan& plan, int n, Flow& r, bool controls) override;
    void SetRegisters(const TypeRow& type) override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    static float Total(const Flow& f);

    Flow* m_totalled = nullptr;  // while "成分总和" runs: what the controls of the flow shown hold
};
