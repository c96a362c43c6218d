// Flow page "流体介质" (dialog 351) of the flow recorders: per flow the
// medium and its reference-state properties, in the medium block M (25
// registers) behind the flow select. Humidities and dryness are signed bytes.
#pragma once

#include "pages/flow/llv16flowpage.h"

struct CLLV16FluidFlow {
    int Type = -1;  // medium, list index
    float PA = 0.0f;
    int T0Sel = -1;
    float Lu0c = 0.0f;
    int Humid = 0;   // percent, -128..127
    int Humid0 = 0;
    int Dry = 0;
    float Zc = 0.0f;
    float kc = 0.0f;
    float uc = 0.0f;
    float A1 = 0.0f;
    float A2 = 0.0f;
    float h0 = 0.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
};

class CLLV16FluidDlg : public CLLV16FlowRecords<CLLV16FluidFlow> {
public:
    enum { IDD = 351 };
    // The fluid's controls; the batch controller's fluid page puts its fields on the same ones.
    enum {
        kMediumId = 1372,
        kAtmosphereId = 1373,
        kRefTempId = 1374,
        kRefDensityId = 1375,
        kHumidityId = 1376,
        kDrynessId = 1377,
        kCompressibilityId = 1378,
        kIsentropicId = 1379,
        kViscosityId = 1380,
        kA1Id = 1381,
        kA2Id = 1382,
        kB1Id = 1383,
        kB2Id = 1384,
        kRefEnthalpyId = 1385,
        kRefHumidityId = 1386,
    };
    using Flow = CLLV16FluidFlow;

    CLLV16FluidDlg();
    ~CLLV16FluidDlg() override;

    // The dialog template, its controls' kinds and lists taken from the shown flow's fields.
    static DlgTemplate Template(const CPageFields& f);

    static const CListTable kMedia;
    static const CListTable kReferenceTemps;

    int m_nDataReg = 0;  // medium block

protected:
    void Describe(CPagePlan& plan, int n, Flow& r, bool controls) override;
    void SetRegisters(const TypeRow& type) override;
};
