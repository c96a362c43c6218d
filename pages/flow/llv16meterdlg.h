// Flow page "装置参数" (dialog 349) of the flow recorders: per flow the
// measuring device, its coefficients, materials and bores, the square-root
// mode and eight flow-coefficient segments. Behind the flow select: the
// device block D (17 registers), then each segment behind the segment select
// G (G+1 .. G+4); a segment's index travels with its data on writing.
#pragma once

#include "pages/flow/llv16flowpage.h"

struct CLLV16MeterFlow {
    enum { kSegments = 8 };
    int Type = -1;    // measuring-device code, a signed byte (255 read is -1, kept beside it)
    float C = 0.0f;
    float e = 0.0f;
    int DType = -1;
    int dType = -1;
    float D20 = 0.0f;
    float d20 = 0.0f;
    float AD = 0.0f;
    float Ad = 0.0f;
    int KFType = -1;
    int KNum = 0;     // segment count 1..8, 0 none; its list shows entry KNum - 1
    float qmax[kSegments] = {};
    float K[kSegments] = {};
};

class CLLV16MeterDlg : public CLLV16FlowRecords<CLLV16MeterFlow> {
public:
    enum { IDD = 349 };
    enum {
        kDeviceId = 1606,
        kMaterialId = 1607,
        kOrificeMaterialId = 1608,
        kPipeBoreId = 1609,
        kOrificeBoreId = 1610,
        kPipeExpansionId = 1611,
        kOrificeExpansionId = 1612,
        kRootModeId = 1613,
        kSegmentCountId = 1614,
        kDischargeId = 1631,
        kExpansionId = 1632,
    };
    // The controls of a segment's upper limit and of its coefficient.
    static constexpr int SegmentMaxControl(int segment) { return 1615 + 2 * segment; }
    static constexpr int SegmentKControl(int segment) { return SegmentMaxControl(segment) + 1; }
    using Flow = CLLV16MeterFlow;

    CLLV16MeterDlg();
    ~CLLV16MeterDlg() override;

    // The dialog template, its controls' kinds and lists taken from the shown flow's fields.
    static DlgTemplate Template(const CPageFields& f);

    static const CListTable kDevices;
    static const CListTable kMaterials;
    static const CListTable kRootModes;
    static const CListTable kSegmentCounts;  // "1段" .. "8段"

    int m_nDataReg = 0;  // device block
    int m_nSegReg = 0;   // segment select

protected:
    void Describe(CPagePlan& plan, int n, Flow& r, bool controls) override;
    void SetRegisters(const TypeRow& type) override;
    bool CheckLoops(const CPagePlan& plan) override;
};
