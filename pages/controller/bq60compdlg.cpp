/*
 * Describes the compensation settings as one block, so they travel together and the fields have to
 * fit the registers from 120 to 151 without overlapping.
 */
#include "pages/controller/bq60compdlg.h"

#include "pages/controller/bqlists.h"

BQ60CompDlg::BQ60CompDlg() : CBqCfgPage(IDD, false) {
    UseTemplate(&Template);
    m_nModelMode = 1;
    m_bShowAfterFailedRead = false;
}

BQ60CompDlg::~BQ60CompDlg() = default;

void BQ60CompDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(120, 32);
    b.List(120, m_device, nullptr, "测量装置", 1367).Entries(kBq60DeviceList);
    b.List(121, m_medium, nullptr, "测量介质", 1375).Entries(kBq60MediumList);
    b.List(122, m_segcount, nullptr, "系数段数", 1370).Entries(kBq60SegmentCountList);
    // A coefficient is a float of two registers, so segment k + 1 starts at 123 + 2 * k. The last,
    // k = 7, fills 137 and 138, right before the atmospheric pressure at 139; more segments would
    // run into it.
    for (int k = 0; k < kSegments; ++k)
        b.Float(123 + 2 * k, m_coef[k], nullptr, ItemLabel("第%d段", k + 1, ""), kFirstCoefEdit + k);
    b.Float(139, m_atmpress, nullptr, "大气压力", 1373);
    b.Float(141, m_workdensity, nullptr, "工况密度", 1377);
    b.Float(143, m_stddensity, nullptr, "标况密度", 1376);
    b.List(145, m_flowunit, nullptr, "瞬时单位", 1386).Entries(kBq60FlowUnitList);
    b.List(146, m_heatunit, nullptr, "瞬热单位", 1387).Entries(kBq60HeatUnitList);
    b.Float(147, m_flowrange, nullptr, "瞬时量程", 1378);
    b.Float(149, m_heatrange, nullptr, "瞬热量程", 1379);
    b.List(151, m_sqrttype, nullptr, "开方类型", 1372).Entries(kBq60SqrtTypeList);
}
