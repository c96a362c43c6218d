// Flow page "流量组态" (dialog 347) of the flow recorders: per flow its tag,
// units, inputs, decimals, display switches, constants, ranges and limits.
// Flow n lies behind the flow-select register S in S+1 .. S+39; a write sends
// the flow index and the record in one request from S.
#pragma once

#include "pages/flow/llv16flowpage.h"

struct CLLV16CompFlow {
    CString FlowName;    // tag, kept as it goes out: at most 8 bytes, cut at a whole character
    int FlowUnit = -1;   // list indexes, -1 nothing chosen
    int HeatUnit = -1;
    int Flow_in = -1;    // 0 none, k channel k
    int Temp_in = -1;    // 0 the constant Tc, k channel k
    int Pres_in = -1;    // 0 the constant Pc, k channel k
    int Flow_point = -1;
    int Heat_point = -1;
    int Flow_On = -1;
    int Heat_On = -1;
    float Tc = 0.0f;
    float Pc = 0.0f;
    float RangeFlow = 0.0f;
    float RangeHeat = 0.0f;
    float Flow_k = 0.0f;
    float Flow_b = 0.0f;
    float SumK = 0.0f;
    float LowLimit = 0.0f;
    float LowValue = 0.0f;
    float HighLimit = 0.0f;
    float HighK = 0.0f;
    float PoffFlow = 0.0f;
    float PoffHeat = 0.0f;
};

class CLLV16CompDlg : public CLLV16FlowRecords<CLLV16CompFlow> {
public:
    enum { IDD = 347 };
    enum {
        kFlowKId = 1393,
        kFlowBId = 1394,
        kFlowInId = 1575,
        kTempInId = 1576,
        kPresInId = 1577,
        kFlowPointId = 1578,
        kHeatPointId = 1579,
        kFlowOnId = 1580,
        kHeatOnId = 1581,
        kTcId = 1582,
        kPcId = 1583,
        kRangeFlowId = 1585,
        kRangeHeatId = 1586,
        kFlowUnitId = 1595,
        kHeatUnitId = 1596,
        kPoffFlowId = 1597,
        kPoffHeatId = 1598,
        kHighKId = 1599,
        kHighLimitId = 1600,
        kLowValueId = 1601,
        kLowLimitId = 1602,
        kSumKId = 1603,
        kFlowNameId = 1604,
    };
    enum { kTagBytes = 8 };
    using Flow = CLLV16CompFlow;

    CLLV16CompDlg();
    ~CLLV16CompDlg() override;

    // The dialog template, its controls' kinds and lists taken from the shown flow's fields.
    static DlgTemplate Template(const CPageFields& f);

    static const CListTable kFlowUnits;
    static const CListTable kHeatUnits;
    static const CListTable kDecimals;
    static const CListTable kShowSwitch;

    int m_nChannelCount;  // input channels offered as sources; given by the sheet

    CComboBox m_cbFlowIn;
    CComboBox m_cbTempIn;
    CComboBox m_cbPresIn;

protected:
    void Describe(CPagePlan& plan, int n, Flow& r, bool controls) override;
    void SetRegisters(const TypeRow& type) override;
    void InitFlowControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
