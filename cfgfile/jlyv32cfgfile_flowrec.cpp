// Files of the flow recorders: the XP00 (eight flows) and the VB60, VE60
// and VH60 (one or two flows). The recorder sections, then the flow,
// alarm, device, medium and shift sections, then the outputs and the input
// channels. Each flow page's shown flow is taken into its record before its
// section is written and shown again from it once the file is taken; the
// records of flows beyond the file's count are neither written nor changed.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "cfgfile/recordersections.h"
#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "pages/common/regpage.h"

namespace {

constexpr int kNone = -1;  // a list never chosen

CKvLayout& FlowBlock(CKvLayout& lay, int f, const char* readFmt) { return lay.Block("[Flow %02d]", f + 1, readFmt); }

// The two lines of self-scaled pairs of item `item` of page, keys as the page's fields carry them:
// the counts ("key_point") and the values. Counts places the counts of some, Values every value.
struct FlowPairs {
    std::vector<const char*> keys;
    std::vector<int> pairs;
    FlowPairs(CKvLayout& lay, CRegPage& page, std::vector<const char*> k, int item) : keys(std::move(k)) {
        lay.Fields(page);
        for (const char* key : keys) pairs.push_back(lay.Pair(key, item));
    }
    void Counts(CKvLayout& lay, size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k) lay.PairCount((std::string(keys[k]) + "_point").c_str(), pairs[k]);
    }
    void Values(CKvLayout& lay) const {
        for (size_t k = 0; k < keys.size(); ++k) lay.PairValue(keys[k], pairs[k]);
    }
};

// Key lines of flow (or item) `item` of page, each accepting lo..hi.
void Keys(CKvLayout& lay, CRegPage& page, std::initializer_list<const char*> keys, int item, int lo = kNone,
          int hi = 255) {
    lay.Fields(page);
    for (const char* key : keys) lay.Key(key, item).Range(lo, hi);
}

// "[Flow Config]": tag, units, the counts of the scaled values among the inputs, decimals and
// display switches, then the scaled values.
void FlowSection(CKvLayout& lay, CLLV16CompDlg& page, int flows) {
    lay.Fields(page).Section("[Flow Config]");
    for (int f = 0; f < flows; ++f) {
        FlowBlock(lay, f, "[Flow %d]");
        lay.Key("FlowName", f).Cut();
        Keys(lay, page, {"FlowUnit", "HeatUnit"}, f);
        const FlowPairs scaled(lay, page,
                               {"LowLimit", "HighLimit", "LowValue", "HighK", "SumK", "PoffFlow", "PoffHeat", "Flow_k",
                                "Flow_b", "Pc", "Tc", "RangeFlow", "RangeHeat"},
                               f);
        scaled.Counts(lay, 0, 7);
        Keys(lay, page, {"Flow_point", "Heat_point", "Flow_in", "Pres_in", "Temp_in"}, f);
        scaled.Counts(lay, 7, 9);
        Keys(lay, page, {"Flow_On", "Heat_On"}, f);
        scaled.Counts(lay, 9, 13);
        scaled.Values(lay);
        lay.Blank();
    }
}

// "[LRAlm Config]": per flow its four alarms, flow and heat alternating in the alarm lines.
void AlarmSection(CKvLayout& lay, CLLV16AlmDlg& page, int flows) {
    lay.Fields(page).Section("[LRAlm Config]");
    constexpr int kAlarms = CLLV16AlmDlg::Flow::kAlarms;
    for (int f = 0; f < flows; ++f) {
        FlowBlock(lay, f, "[Flow %d]");
        for (int a = 0; a < kAlarms; ++a) {
            const int item = f * kAlarms + a;
            const bool flow = a % 2 == 0;
            lay.Block(flow ? "[FlowAlm %02d]" : "[HeatAlm %02d]", a / 2 + 1, flow ? "[FlowAlm %d]" : "[HeatAlm %d]");
            const FlowPairs alarm(lay, page, {"AlmValue", "AlmDBand"}, item);
            Keys(lay, page, {"Input", "AlmFunc", "AlmClear", "AlmPoint"}, item);
            alarm.Counts(lay, 0, 2);
            alarm.Values(lay);
            lay.Blank();
        }
    }
}

// "[Meter Config]": the device, its counts and values, then the eight coefficient segments.
void MeterSection(CKvLayout& lay, CLLV16MeterDlg& page, int flows) {
    lay.Fields(page).Section("[Meter Config]");
    constexpr int kSegments = CLLV16MeterDlg::Flow::kSegments;
    for (int f = 0; f < flows; ++f) {
        FlowBlock(lay, f, "[Flow %02d]");
        Keys(lay, page, {"Type"}, f, -128, 127);
        Keys(lay, page, {"DType", "dType"}, f);
        Keys(lay, page, {"KNum"}, f, 0, 255);
        const FlowPairs device(lay, page, {"D20", "d20", "AD", "Ad", "C", "e"}, f);
        device.Counts(lay, 0, 6);
        Keys(lay, page, {"KFType"}, f);
        device.Values(lay);
        for (int s = 0; s < kSegments; ++s) {
            const FlowPairs segment(lay, page, {"K", "qmax"}, f * kSegments + s);
            segment.Counts(lay, 0, 2);
            segment.Values(lay);
        }
        lay.Blank();
    }
}

// "[Fluid Config]": the medium of the fluid page and the gas components of the gas page.
void FluidSection(CKvLayout& lay, CLLV16FluidDlg& page, CLLV16COALGAS& gas, int flows) {
    lay.Fields(page).Section("[Fluid Config]");
    constexpr int kComponents = CLLV16COALGAS::Flow::kComponents;
    for (int f = 0; f < flows; ++f) {
        FlowBlock(lay, f, "[Flow %02d]");
        Keys(lay, page, {"Type", "T0Sel"}, f);
        Keys(lay, page, {"Humid", "Dry"}, f, -128, 127);
        const FlowPairs medium(lay, page, {"PA", "Lu0c", "Zc", "kc", "uc", "A1", "A2", "b1", "b2", "h0"}, f);
        medium.Counts(lay, 0, 10);
        Keys(lay, page, {"Humid0"}, f, -128, 127);
        medium.Values(lay);
        for (int i = 0; i < kComponents; ++i) {
            const FlowPairs component(lay, gas, {"Gasx"}, f * kComponents + i);
            component.Counts(lay, 0, 1);
            component.Values(lay);
        }
        lay.Fields(page).Blank();
    }
    lay.OnCommit([&gas] { gas.ShowLoop(gas.m_nCurFlow); });
}

// "[Class Config]": the shift count (the list index + 1, 0 for none) and the five shifts.
void ClassSection(CKvLayout& lay, CLLV16ClassDlg& page) {
    lay.Fields(page).Section("[Class Config]")
        .Key("ClassSum")
        .Shown(1)
        .Range(0, CLLV16ClassDlg::kShiftCounts.GetCount());
    const int minutes = CLLV16ClassDlg::kMinutes.GetCount() - 1;
    for (int i = 0; i < CLLV16ClassDlg::kShifts; ++i) {
        Keys(lay, page, {"StartHour"}, i);
        Keys(lay, page, {"StartMinute"}, i, kNone, minutes);
        Keys(lay, page, {"EndHour"}, i);
        Keys(lay, page, {"EndMinute"}, i, kNone, minutes);
    }
    lay.Blank();
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeFlowRecorderFile(const TypeRow& type, const CString& strVersion) {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s || !type.file.header) return lay;
    const TypeCounts& counts = type.counts;
    lay.Header(type.file.header);
    if (type.file.system.UsesOlder(strVersion)) s->m_dlgJlyV16Sys.DescribeSystemSection(lay);
    else s->m_jlyVH00SysCfg.DescribeSystemSection(lay, "float_order", "MaskAddr", "GateAddr");
    s->m_dlgJlyV16Rec.DescribeRecordSection(lay);
    s->m_dlgJlyV16Dis.DescribeDisplaySection(lay, s->m_dlgJlyV16Dis2);
    FlowSection(lay, s->m_LLV16CompDlg, counts.flows);
    AlarmSection(lay, s->m_LLV16AlmDlg, counts.flows);
    MeterSection(lay, s->m_LLV16MeterDlg, counts.flows);
    FluidSection(lay, s->m_LLV16FluidDlg, s->m_LLV16COALGAS, counts.flows);
    ClassSection(lay, s->m_LLV16ClassDlg);
    s->m_jlyV16AoDlg.DescribeAoSection(lay, counts.outputs);
    recfile::DescribeInputSection(lay, s->m_jlyV16AiDlg, counts.inputChannels);
    return lay;
}
