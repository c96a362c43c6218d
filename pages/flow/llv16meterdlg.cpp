/*
 * Maps a flow's measuring device onto a 17-register block and its coefficient segments onto a
 * small window used once per segment. Two selections are nested: the flow select chooses the
 * record, then the segment select chooses the segment within it. Describe also leaves a note when
 * a read brings a segment count of 0, and CheckLoops uses that note before a write to tell such a
 * 0 from a choice not made.
 */
#include "pages/flow/llv16meterdlg.h"

#include "pages/common/itemlabel.h"
#include "pages/common/listtable.h"
#include "pages/common/regfield.h"

const CListTable CLLV16MeterDlg::kDevices({"V01：法兰取压孔板", "V02：角接取压孔板", "V03：D和D/2取压孔板",
                                          "V04：ISA1932喷嘴", "V05：长径喷嘴", "V06：文丘里喷嘴",
                                          "V07：铸造型文丘里管", "V08：机械加工型经典文丘里管",
                                          "V09：粗焊铁板段经典文丘里管", "V10：V锥流量计", "V11：其它差压式流量计",
                                          "V12：频率型涡街流量计", "V13：容积式流量计", "V14：线性流量计"});
// Serves both the pipe and the throttling element, so a changed entry affects DType and dType
// alike.
const CListTable CLLV16MeterDlg::kMaterials({"C01：A3钢、15钢", "C02：A3F、B3钢", "C03：10钢", "C04：20钢",
                                            "C05：45钢", "C06：1Cr13，2Cr13", "C07：1Cr17", "C08：12CrlMoV",
                                            "C09：10CrMo910", "C10：Cr6SiMo", "C11：X20CrMoWV121",
                                            "C12：1Cr18Ni9Ti", "C13：普通碳钢", "C14：工业用铜", "C15：红铜",
                                            "C16：黄铜 ", "C17：灰口铸铁", "C18：自定义"});
const CListTable CLLV16MeterDlg::kRootModes({"本机开方", "差变开方"});
const CListTable CLLV16MeterDlg::kSegmentCounts({"1段", "2段", "3段", "4段", "5段", "6段", "7段", "8段"});

CLLV16MeterDlg::CLLV16MeterDlg() : CLLV16FlowRecords(IDD) {
    UseFlowTemplate(&Template);
}

CLLV16MeterDlg::~CLLV16MeterDlg() = default;

// The segment select directly follows the device block on both maps: 117 + 17 = 134 and 500 + 17 =
// 517.
void CLLV16MeterDlg::SetRegisters(const TypeRow& type) {
    m_nSelReg = RegisterOf(type, 77, 400);
    m_nDataReg = RegisterOf(type, 117, 500);
    m_nSegReg = RegisterOf(type, 134, 517);
}

void CLLV16MeterDlg::Describe(CPagePlan& plan, int n, Flow& r, bool controls) {
    const int D = m_nDataReg;
    const int G = m_nSegReg;
    auto ctl = [controls](int id) { return controls ? id : 0; };
    plan.Select(m_nSelReg, n);
    CRegBlock& b = plan.Block(D, 17);
    // A signed byte shown as a list, so that a read of 255 becomes -1, which chooses no entry.
    b.SByte(D, r.Type, "Type", FlowLabel(n, "测量装置"), ctl(kDeviceId)).AsList().Entries(kDevices);
    b.Float(D + 1, r.C, "C", FlowLabel(n, "流出系数"), ctl(kDischargeId));
    b.Float(D + 3, r.e, "e", FlowLabel(n, "膨胀系数"), ctl(kExpansionId));
    b.List(D + 5, r.DType, "DType", FlowLabel(n, "管道材质"), ctl(kMaterialId)).Entries(kMaterials);
    b.List(D + 6, r.dType, "dType", FlowLabel(n, "节流材质"), ctl(kOrificeMaterialId)).Entries(kMaterials);
    b.Float(D + 7, r.D20, "D20", FlowLabel(n, "管道口径"), ctl(kPipeBoreId));
    b.Float(D + 9, r.d20, "d20", FlowLabel(n, "节流内径"), ctl(kOrificeBoreId));
    b.Float(D + 11, r.AD, "AD", FlowLabel(n, "管道膨系"), ctl(kPipeExpansionId));
    b.Float(D + 13, r.Ad, "Ad", FlowLabel(n, "节流膨系"), ctl(kOrificeExpansionId));
    b.List(D + 15, r.KFType, "KFType", FlowLabel(n, "开方类型"), ctl(kRootModeId)).Entries(kRootModes);
    // The list starts at 1 while its entries start at index 0: a KNum of 3 shows entry 2, "3段".
    b.Byte(D + 16, r.KNum, "KNum", FlowLabel(n, "系数段数"), ctl(kSegmentCountId)).ListFrom(1, kSegmentCounts);
    // A count of 0 read (nothing chosen) goes back as read.
    if (plan.IsRead())
        plan.Call([this, &r](CPageLink&) {
            // Works on the count just read. A 0 is noted as coming from the device; any other
            // count removes an older note, so that a later 0 is not taken for a read one.
            if (r.KNum == 0)
                Snapshot().Note(r.KNum, 0);
            else
                Snapshot().Forget(&r.KNum);
            return true;
        });
    // All eight segments are exchanged whatever KNum says. The lambda copies n, while the rest is
    // captured by reference.
    plan.Loop(Flow::kSegments, [&, n](CPagePlan& seg, int s) {
        CRegBlock& w = seg.SelectWindow(G, 4, s);
        // Both floats fill G + 1 to G + 4. For n = 1 and s = 2 the label is "流量2第3段段上限" and the
        // controls are 1619 and 1620.
        w.Float(G + 1, r.qmax[s], "qmax", FlowLabel(n, ItemLabel("第%d段", s + 1, "段上限")),
                ctl(SegmentMaxControl(s)));
        w.Float(G + 3, r.K[s], "K", FlowLabel(n, ItemLabel("第%d段", s + 1, "段系数")), ctl(SegmentKControl(s)));
    });
}

// Goes through the flows in use, shown or not, and stops at the first without a segment count; the
// field checks run only once all have passed.
bool CLLV16MeterDlg::CheckLoops(const CPagePlan& plan) {
    // A record's segment count 0 is the list with nothing chosen, unless a read brought it.
    for (int n = 0; n < LoopsInUse(); ++n)
        if (long long read; m_flow[n].KNum == 0 && !Snapshot().AsRead(m_flow[n].KNum, read)) {
            // The message names the flow, as it may not be the one on screen: n = 1 gives
            // "请选择流量2系数段数".
            MessageBox(CString::Formatted("请选择%s", FlowLabel(n, "系数段数").Text()), "错误", MB_OK | MB_ICONERROR);
            return false;
        }
    return CheckFields(plan);
}
