// Page "补偿参数" (dialog 389) of the NW60 simple flow meter (model index
// 21): metering device, medium, the meter coefficient in up to eight
// segments, densities and atmospheric pressure, the units of the
// instantaneous flow and heat and the square-root mode, one block of
// registers 200-227. All eight coefficients travel whatever the number of
// segments chosen.
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class CMfs3CompDlg : public CFlowPage {
public:
    enum { IDD = 389 };
    enum {
        kMetertypeId = 1367,
        kSegmentsId = 1370,
        kSqrttypeId = 1372,
        kAtmpressureId = 1373,
        kMediumId = 1375,
        kStddensityId = 1376,
        kWorkdensityId = 1377,
        kFlowunitId = 1386,
        kHeatunitId = 1387,
    };
    static constexpr int kSegments = 8;

    CMfs3CompDlg();
    ~CMfs3CompDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    static const CListTable& MeterTypeList();
    static const CListTable& MediumList();
    static const CListTable& SegmentList();  // "1段" .. "8段", code 0..7
    static const CListTable& FlowUnitList();
    static const CListTable& HeatUnitList();
    static const int kMeterKCtrl[kSegments];

    int m_nMeterType = -1;
    int m_nMedium = -1;
    int m_nSegments = -1;
    float m_fMeterK[kSegments] = {};
    float m_fAtmPressure = 0.0f;
    float m_fWorkDensity = 0.0f;
    float m_fStdDensity = 0.0f;
    int m_nFlowUnit = -1;
    int m_nHeatUnit = -1;
    int m_nSqrtType = -1;
};
