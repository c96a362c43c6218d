/*
 * Exchanges the measuring device and pipe data, then the coefficients of eight segments through
 * one shared register window, then the root mode. The same fields are described for the
 * configuration file. Segment order and failure handling depend on the loop between the two plain
 * blocks.
 */
#include "pages/flow/mfmeterdlg.h"

#include "pages/common/itemlabel.h"
#include "cfgfile/kvlayout.h"
#include "pages/flow/llv16meterdlg.h"

// The numbers follow no regular step, so the index has to go through the table: segment 2 uses
// 1371.
const int CMfMeterDlg::kQmaxCtrl[kSegments] = {1347, 1371, 1348, 1349, 1350, 1351, 1352, 1353};
const int CMfMeterDlg::kKCtrl[kSegments] = {1344, 1334, 1335, 1336, 1337, 1340, 1341, 1342};

CMfMeterDlg::CMfMeterDlg() : CFlowPage(IDD) {
    UseTemplate(&Template);
}

CMfMeterDlg::~CMfMeterDlg() = default;

void CMfMeterDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(102, 12);
    b.List(102, m_metertype, "metertype", "测量装置", kMetertypeId).Entries(CLLV16MeterDlg::kDevices);
    b.List(103, m_Dtype, "Dtype", "管道材质", kPipeMaterialId).Entries(CLLV16MeterDlg::kMaterials);
    b.List(104, m_dtype, "dtype", "节流材质", kOrificeMaterialId).Entries(CLLV16MeterDlg::kMaterials);
    b.Float(105, m_D, "D", "管道口径", kPipeBoreId);
    b.Float(107, m_d, "d", "节流内径", kOrificeBoreId);
    b.Float(109, m_AD, "AD", "管道膨系", kPipeExpansionId);
    b.Float(111, m_Ad, "Ad", "节流膨系", kOrificeExpansionId);
    b.List(113, m_knum, "knum", "系数段数", kKnumId).Entries(CLLV16MeterDlg::kSegmentCounts);
    // Reading, a failed segment ends the segments only; writing, it ends the write.
    plan.Loop(
        kSegments,
        [this](CPagePlan& seg, int s) {
            // Registers 115 to 118 serve all eight segments, so the segment has to be selected
            // before they are used.
            CRegBlock& w = seg.SelectWindow(kSegmentSelect, 4, s);
            w.Float(115, m_qmax[s], "qmax", ItemLabel("第%d段", s + 1, "段上限"), kQmaxCtrl[s]);
            w.Float(117, m_k[s], "k", ItemLabel("第%d段", s + 1, "段系数"), kKCtrl[s]);
        },
        plan.IsRead() ? CPagePlan::kEndLoop : CPagePlan::kStopAll);
    // Still read after a failed segment, because kEndLoop leaves only the loop; a failed write
    // never gets here.
    plan.Block(220, 1).List(220, m_kftype, "kftype", "开方类型", kKftypeId).Entries(CLLV16MeterDlg::kRootModes);
    ShowFromHere(plan);
}

void CMfMeterDlg::DescribeMeterSection(CKvLayout& lay) {
    // The case of a key matters: D is the pipe bore and d the throttle bore.
    lay.Section("[Meter Config]").Fields(*this).Keys({"metertype", "Dtype", "dtype", "D", "d", "AD", "Ad", "knum"});
    for (int s = 0; s < kSegments; ++s) lay.Key("qmax", s).Key("k", s);
    lay.Key("kftype").Blank();
}
