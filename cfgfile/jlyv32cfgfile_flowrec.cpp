// Files of the flow recorders: the XP00 (eight flows) and the VB60, VE60
// and VH60 (one or two flows). The recorder sections, then the flow,
// alarm, device, medium and shift sections, then the outputs and the input
// channels. Each flow page's shown flow is taken into its record before its
// section is written and shown again from it once the file is taken; the
// records of flows beyond the file's count are neither written nor changed.
#include <string>

#include "cfgfile/jlyv32cfgfile.h"
#include "cfgfile/recordersections.h"
#include "core/setcfgsheet.h"
#include "pages/common/regpage.h"

namespace {

constexpr int kNone = -1;  // a list never chosen

// The header, flow, output and channel counts of a flow recorder.
struct FlowRecorder {
    int model;
    const char* header;
    int flows;
    int outputs;
    int channels;
};

const FlowRecorder kFlowRecorders[] = {
    {33, "[QTVXP00 Config]", 8, 12, 24},
    {45, "[DUZ-VB60 Config]", 1, 1, 3},
    {48, "[DUZ-VE60 Config]", 2, 2, 6},
    {51, "[DUZ-VH60 Config]", 2, 2, 8},
};

CKvLayout& FlowBlock(CKvLayout& lay, int f, const char* readFmt) { return lay.Block("[Flow %02d]", f + 1, readFmt); }

// "[Flow Config]": tag, units, the counts of the scaled values among the inputs, decimals and
// display switches, then the scaled values.
void FlowSection(CKvLayout& lay, CLLV16CompDlg& page, int flows) {
    using Flow = CLLV16CompDlg::Flow;
    lay.Page(&page).OnWrite([&page] { page.StoreFlow(page.m_nCurFlow); }).Section("[Flow Config]");
    for (int f = 0; f < flows; ++f) {
        Flow& r = page.m_flow[f];
        FlowBlock(lay, f, "[Flow %d]");
        recfile::CutText(lay, "FlowName", &r.FlowName, CLLV16CompDlg::kTagBytes);
        lay.Int("FlowUnit", &r.FlowUnit).Range(kNone, 255).Int("HeatUnit", &r.HeatUnit).Range(kNone, 255);
        struct Scaled {
            const char* key;
            float Flow::*field;
            int pair = 0;
        } scaled[] = {{"LowLimit", &Flow::LowLimit}, {"HighLimit", &Flow::HighLimit}, {"LowValue", &Flow::LowValue},
                      {"HighK", &Flow::HighK},       {"SumK", &Flow::SumK},           {"PoffFlow", &Flow::PoffFlow},
                      {"PoffHeat", &Flow::PoffHeat}, {"Flow_k", &Flow::Flow_k},       {"Flow_b", &Flow::Flow_b},
                      {"Pc", &Flow::Pc},             {"Tc", &Flow::Tc},               {"RangeFlow", &Flow::RangeFlow},
                      {"RangeHeat", &Flow::RangeHeat}};
        for (Scaled& s : scaled) s.pair = lay.Pair(&(r.*s.field));
        auto count = [&](int k) -> CKvLayout& { return lay.PairCount((std::string(scaled[k].key) + "_point").c_str(), scaled[k].pair); };
        for (int k = 0; k < 7; ++k) count(k);
        lay.Int("Flow_point", &r.Flow_point).Range(kNone, 255)
            .Int("Heat_point", &r.Heat_point).Range(kNone, 255)
            .Int("Flow_in", &r.Flow_in).Range(kNone, 255)
            .Int("Pres_in", &r.Pres_in).Range(kNone, 255)
            .Int("Temp_in", &r.Temp_in).Range(kNone, 255);
        count(7);
        count(8);
        lay.Int("Flow_On", &r.Flow_On).Range(kNone, 255).Int("Heat_On", &r.Heat_On).Range(kNone, 255);
        for (int k = 9; k < 13; ++k) count(k);
        for (const Scaled& s : scaled) lay.PairValue(s.key, s.pair);
        lay.Blank();
    }
    lay.OnCommit([&page] { page.ShowFlow(page.m_nCurFlow); });
}

// "[LRAlm Config]": per flow its four alarms, flow and heat alternating in the alarm lines.
void AlarmSection(CKvLayout& lay, CLLV16AlmDlg& page, int flows) {
    lay.Page(&page).OnWrite([&page] { page.StoreFlow(page.m_nCurFlow); }).Section("[LRAlm Config]");
    for (int f = 0; f < flows; ++f) {
        FlowBlock(lay, f, "[Flow %d]");
        for (int a = 0; a < CLLV16AlmDlg::Flow::kAlarms; ++a) {
            CLLV16AlmDlg::Alarm& m = page.m_flow[f].alm[a];
            const bool flow = a % 2 == 0;
            lay.Block(flow ? "[FlowAlm %02d]" : "[HeatAlm %02d]", a / 2 + 1, flow ? "[FlowAlm %d]" : "[HeatAlm %d]");
            const int value = lay.Pair(&m.AlmValue);
            const int band = lay.Pair(&m.AlmDBand);
            lay.Int("Input", &m.Input).Range(kNone, 255)
                .Int("AlmFunc", &m.AlmFunc).Range(kNone, 255)
                .Int("AlmClear", &m.AlmClear).Range(kNone, 255)
                .Int("AlmPoint", &m.AlmPoint).Range(kNone, 255)
                .PairCount("AlmValue_point", value)
                .PairCount("AlmDBand_point", band)
                .PairValue("AlmValue", value)
                .PairValue("AlmDBand", band)
                .Blank();
        }
    }
    lay.OnCommit([&page] { page.ShowFlow(page.m_nCurFlow); });
}

// "[Meter Config]": the device, its counts and values, then the eight coefficient segments.
void MeterSection(CKvLayout& lay, CLLV16MeterDlg& page, int flows) {
    lay.Page(&page).OnWrite([&page] { page.StoreFlow(page.m_nCurFlow); }).Section("[Meter Config]");
    for (int f = 0; f < flows; ++f) {
        CLLV16MeterDlg::Flow& r = page.m_flow[f];
        FlowBlock(lay, f, "[Flow %02d]")
            .Int("Type", &r.Type).Range(-128, 127)
            .Int("DType", &r.DType).Range(kNone, 255)
            .Int("dType", &r.dType).Range(kNone, 255)
            .Int("KNum", &r.KNum).Range(0, 255);
        const char* keys[] = {"D20", "d20", "AD", "Ad", "C", "e"};
        float* fields[] = {&r.D20, &r.d20, &r.AD, &r.Ad, &r.C, &r.e};
        int pairs[6];
        for (int k = 0; k < 6; ++k) pairs[k] = lay.Pair(fields[k]);
        for (int k = 0; k < 6; ++k) lay.PairCount((std::string(keys[k]) + "_point").c_str(), pairs[k]);
        lay.Int("KFType", &r.KFType).Range(kNone, 255);
        for (int k = 0; k < 6; ++k) lay.PairValue(keys[k], pairs[k]);
        for (int s = 0; s < CLLV16MeterDlg::Flow::kSegments; ++s) {
            const int k = lay.Pair(&r.K[s]);
            const int q = lay.Pair(&r.qmax[s]);
            lay.PairCount("K_point", k).PairCount("qmax_point", q).PairValue("K", k).PairValue("qmax", q);
        }
        lay.Blank();
    }
    lay.OnCommit([&page] { page.ShowFlow(page.m_nCurFlow); });
}

// "[Fluid Config]": the medium of the fluid page and the gas components of the gas page.
void FluidSection(CKvLayout& lay, CLLV16FluidDlg& page, CLLV16COALGAS& gas, int flows) {
    lay.Page(&page).OnWrite([&page, &gas] {
           page.StoreFlow(page.m_nCurFlow);
           gas.StoreFlow(gas.m_nCurFlow);
       }).Section("[Fluid Config]");
    for (int f = 0; f < flows; ++f) {
        CLLV16FluidDlg::Flow& r = page.m_flow[f];
        FlowBlock(lay, f, "[Flow %02d]")
            .Int("Type", &r.Type).Range(kNone, 255)
            .Int("T0Sel", &r.T0Sel).Range(kNone, 255)
            .Int("Humid", &r.Humid).Range(-128, 127)
            .Int("Dry", &r.Dry).Range(-128, 127);
        const char* keys[] = {"PA", "Lu0c", "Zc", "kc", "uc", "A1", "A2", "b1", "b2", "h0"};
        float* fields[] = {&r.PA, &r.Lu0c, &r.Zc, &r.kc, &r.uc, &r.A1, &r.A2, &r.b1, &r.b2, &r.h0};
        int pairs[10];
        for (int k = 0; k < 10; ++k) pairs[k] = lay.Pair(fields[k]);
        for (int k = 0; k < 10; ++k) lay.PairCount((std::string(keys[k]) + "_point").c_str(), pairs[k]);
        lay.Int("Humid0", &r.Humid0).Range(-128, 127);
        for (int k = 0; k < 10; ++k) lay.PairValue(keys[k], pairs[k]);
        lay.Page(&gas);
        for (float& component : gas.m_flow[f].Gasx) lay.Scaled("Gasx", &component);
        lay.Page(&page).Blank();
    }
    lay.OnCommit([&page, &gas] {
        page.ShowFlow(page.m_nCurFlow);
        gas.ShowFlow(gas.m_nCurFlow);
    });
}

// "[Class Config]": the shift count (the list index + 1, 0 for none) and the five shifts.
void ClassSection(CKvLayout& lay, CLLV16ClassDlg& page) {
    lay.Page(&page).Section("[Class Config]")
        .Int("ClassSum", [&page] { return page.m_ClassSum + 1; },
             [&page](int v) {
                 page.m_ClassSum = v - 1;
                 CRegPage::ForgetRead(&page, page.m_ClassSum);
             })
        .Range(0, CLLV16ClassDlg::kShiftCounts.GetCount());
    const int minutes = CLLV16ClassDlg::kMinutes.GetCount() - 1;
    for (int i = 0; i < CLLV16ClassDlg::kShifts; ++i)
        lay.Int("StartHour", &page.m_StartHour[i]).Range(kNone, 255)
            .Int("StartMinute", &page.m_StartMinute[i]).Range(kNone, minutes)
            .Int("EndHour", &page.m_EndHour[i]).Range(kNone, 255)
            .Int("EndMinute", &page.m_EndMinute[i]).Range(kNone, minutes);
    lay.Blank();
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeFlowRecorderFile(int model) {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    const FlowRecorder* counts = nullptr;
    for (const FlowRecorder& c : kFlowRecorders)
        if (c.model == model) counts = &c;
    if (!s || !counts) return lay;
    lay.Header(counts->header);
    if (model == 33) s->m_dlgJlyV16Sys.DescribeSystemSection(lay);
    else s->m_jlyVH00SysCfg.DescribeSystemSection(lay, "float_order", "MaskAddr", "GateAddr");
    s->m_dlgJlyV16Rec.DescribeRecordSection(lay);
    s->m_dlgJlyV16Dis.DescribeDisplaySection(lay, s->m_dlgJlyV16Dis2);
    FlowSection(lay, s->m_LLV16CompDlg, counts->flows);
    AlarmSection(lay, s->m_LLV16AlmDlg, counts->flows);
    MeterSection(lay, s->m_LLV16MeterDlg, counts->flows);
    FluidSection(lay, s->m_LLV16FluidDlg, s->m_LLV16COALGAS, counts->flows);
    ClassSection(lay, s->m_LLV16ClassDlg);
    s->m_jlyV16AoDlg.DescribeAoSection(lay, counts->outputs);
    recfile::DescribeInputSection(lay, s->m_jlyV16AiDlg, counts->channels);
    return lay;
}

int CJlyV32CfgFile::LoadXP00File(CCfgReader& r, int model) { return ReadLayout(DescribeFlowRecorderFile(model), r); }
int CJlyV32CfgFile::SaveXP00File(CCfgWriter& w, int model) { return WriteLayout(DescribeFlowRecorderFile(model), w); }
int CJlyV32CfgFile::LoadVB60File(CCfgReader& r, int model) { return ReadLayout(DescribeFlowRecorderFile(model), r); }
int CJlyV32CfgFile::SaveVB60File(CCfgWriter& w, int model) { return WriteLayout(DescribeFlowRecorderFile(model), w); }
