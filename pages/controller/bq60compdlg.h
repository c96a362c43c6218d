// Page "补偿参数" (dialog 424) of the BQ60 flow computer: measuring device,
// medium, square-root mode, the meter coefficients of up to 8 segments (all
// 8 always travel), densities, atmospheric pressure and the units and
// ranges of instantaneous flow and heat: one block of registers 120 to 151
// moved with one request each way. Its model check compares the low byte of
// register 39 only. A failed read leaves the page as it was.
#pragma once

#include "pages/controller/bqcfgpage.h"

class BQ60CompDlg : public CBqCfgPage {
public:
    enum { IDD = 424 };
    enum {
        kDeviceId = 1367,
        kSegmentCountId = 1370,
        kRootModeId = 1372,
        kAtmosphereId = 1373,
        kMediumId = 1375,
        kStdDensityId = 1376,
        kWorkDensityId = 1377,
        kFlowRangeId = 1378,
        kHeatRangeId = 1379,
        kFlowUnitId = 1386,
        kHeatUnitId = 1387,
    };
    static constexpr int kSegments = 8;
    static constexpr int kFirstCoefEdit = 1390;  // segment k + 1 in kFirstCoefEdit + k

    BQ60CompDlg();
    ~BQ60CompDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_device = -1;
    int m_medium = -1;
    int m_sqrttype = -1;
    int m_segcount = -1;
    float m_coef[kSegments] = {};
    float m_stddensity = 0.0f;
    float m_workdensity = 0.0f;
    float m_atmpress = 0.0f;
    float m_flowrange = 0.0f;
    float m_heatrange = 0.0f;
    int m_flowunit = -1;
    int m_heatunit = -1;
};
