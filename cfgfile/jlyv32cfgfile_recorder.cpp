// Files of the V16 recorders (XD00, XD00C, NZ10), the regulator-recorder
// XF00, the ultra-thin recorders (VB10, VE10, VH10, GA00T) and the
// ultra-thin regulators (VB30, VE30, VH30): system, record, display, analog
// output and input sections, the regulators' five loop sections between
// display and output. The V16
// recorders' files share one header whatever the type; the ultra-thin
// types' header, touch sound and block counts go by the type.
#include <cstdio>
#include <initializer_list>
#include <string>

#include "cfgfile/jlyv32cfgfile.h"
#include "cfgfile/recordersections.h"
#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typerow.h"

CKvLayout CJlyV32CfgFile::DescribeXD00File(const TypeRow& type, const CString& strVersion) {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    lay.Header("[QTVXD00 Config]");
    if (type.file.system.UsesOlder(strVersion)) s->m_dlgJlyV16Sys.DescribeSystemSection(lay);
    else s->m_jlyVH00SysCfg.DescribeSystemSection(lay);
    s->m_dlgJlyV16Rec.DescribeRecordSection(lay);
    s->m_dlgJlyV16Dis.DescribeDisplaySection(lay, s->m_dlgJlyV16Dis2);
    s->m_jlyV16AoDlg.DescribeAoSection(lay);
    recfile::DescribeInputSection(lay, s->m_jlyV16AiDlg, type.counts.inputChannels);
    return lay;
}

// The loop sections, block L carrying record L - 1; the control page shows its loop afresh from
// its record once the file is taken (the limits typed in units are forgotten). The ultra-thin regulators' control records add a control kind and a second output. Numbers must
// fit the registers their pages write them to.
template <class Ctrl, class Curves>
static void LoopSections(CKvLayout& lay, Ctrl& ctrl, CPidV16AlmDlg& alarms, Curves& curves, int loops) {
    constexpr bool kSecondOutput = requires { ctrl.m_loop[0].OutMode2; };
    auto block = [&lay](int L) -> CKvLayout& { return lay.Block("[Ctrl %02d]", L + 1); };
    // Key lines of loop (or item) `item`, each accepting lo..hi (by default a list index, -1
    // when never chosen, or a code read).
    auto keys = [&lay](std::initializer_list<const char*> list, int item, int lo = -1, int hi = 255) {
        for (const char* key : list) lay.Key(key, item).Range(lo, hi);
    };
    auto scaled = [&lay](const char* key, int item) {
        const int pair = lay.Pair(key, item);
        lay.PairCount((std::string(key) + "_point").c_str(), pair).PairValue(key, pair);
    };

    lay.Fields(ctrl).Section("[Pid Config]");
    for (int L = 0; L < loops; ++L) {
        block(L);
        keys({"PVin"}, L);
        if constexpr (kSecondOutput) keys({"HCmode"}, L);
        keys({"Pgain"}, L);
        keys({"SF"}, L, 0, 255);
        scaled("P", L);
        keys({"I", "D"}, L, 0, 65535);
        lay.Blank();
    }
    lay.Fields(alarms).Section("[CtrlALM Config]");
    constexpr int kAlarms = CPidV16AlmDlg::kAlarms;
    for (int L = 0; L < loops; ++L) {
        block(L);
        for (int k = 0; k < kAlarms; ++k) {
            const int item = L * kAlarms + k;
            const int value = lay.Pair("AlmValue", item);
            const int band = lay.Pair("AlmDBand", item);
            keys({"Func", "Type", "AlmPoint"}, item);
            lay.PairCount("AlmValue_point", value)
                .PairCount("AlmDBand_point", band)
                .PairValue("AlmValue", value)
                .PairValue("AlmDBand", band);
        }
        lay.Blank();
    }
    lay.Fields(ctrl).Section("[Sel Config]");
    for (int L = 0; L < loops; ++L) {
        block(L);
        keys({"SvType"}, L);
        scaled("SV", L);
        lay.Blank();
    }
    lay.Fields(ctrl).Section("[Man Config]");
    for (int L = 0; L < loops; ++L) {
        block(L);
        keys({"T"}, L, 0, 255);
        if constexpr (kSecondOutput) keys({"T2"}, L, 0, 255);
        keys({"FuncMode", "OutMode"}, L);
        if constexpr (kSecondOutput) keys({"OutMode2"}, L);
        // "PWMPoint" and "PidMode" are always 0 and carry nothing.
        // The limits travel as 16 bits: what a read leaves (0..65535), or a signed file value.
        lay.Int("PWMPoint", [] { return 0; }, [](int) {});
        keys({"Range", "Low"}, L, -32768, 65535);
        lay.Int("PidMode", [] { return 0; }, [](int) {}).Blank();
    }
    lay.OnCommit([&ctrl] { ctrl.m_shownRecord.Reshow(); });
    lay.Fields(curves).Section("[SV Config]");
    for (int L = 0; L < loops; ++L) {
        block(L);
        keys({"Post", "Unit"}, L);
        keys({"Start", "Loop"}, L, 0, 255);
        for (int j = 0; j < CLoopCurve::kSegments; ++j) {
            char count[16], value[16], time[16];
            std::snprintf(count, sizeof count, "SV_point%02d", j + 1);
            std::snprintf(value, sizeof value, "SV%02d", j + 1);
            std::snprintf(time, sizeof time, "T%02d", j + 1);
            const int sv = lay.Pair(value, L);
            lay.PairCount(count, sv).PairValue(value, sv);
            keys({time}, L, 0, 65535);
        }
        lay.Blank();
    }
}

// The regulator-recorder XF00: the V16 system page whatever the version, the recorder sections,
// the eight loops, twelve outputs and 24 channels.
CKvLayout CJlyV32CfgFile::DescribeXF00File(const TypeRow& type, const CString& strVersion) {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    lay.Header("[QTVXF00 Config]");
    if (type.file.system.UsesOlder(strVersion)) s->m_dlgJlyV16Sys.DescribeSystemSection(lay);
    else s->m_jlyVH00SysCfg.DescribeSystemSection(lay);
    s->m_dlgJlyV16Rec.DescribeRecordSection(lay);
    s->m_dlgJlyV16Dis.DescribeDisplaySection(lay, s->m_dlgJlyV16Dis2);
    LoopSections(lay, s->m_pidV16CtrlDlg, s->m_pidV16AlmDlg, s->m_pidV16SVsCfg, CLoopPage::kMaxLoops);
    s->m_jlyV16AoDlg.DescribeAoSection(lay);
    recfile::DescribeInputSection(lay, s->m_jlyV16AiDlg, type.counts.inputChannels);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeUltraThinFile(const TypeRow& type) {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s || !type.file.header) return lay;
    const TypeCounts& counts = type.counts;
    lay.Header(type.file.header);
    s->m_jlyVH00SysCfg.DescribeSystemSection(lay, "float_order", "MaskAddr", "GateAddr");
    s->m_dlgJlyV16Rec.DescribeRecordSection(lay);
    s->m_dlgJlyV16Dis.DescribeDisplaySection(lay, s->m_dlgJlyV16Dis2);
    if (counts.loops > 0) LoopSections(lay, s->m_VH30CtrlDlg, s->m_pidV16AlmDlg, s->m_VH30SVsDlg, counts.loops);
    s->m_jlyV16AoDlg.DescribeAoSection(lay, counts.outputs);
    recfile::DescribeInputSection(lay, s->m_jlyV16AiDlg, counts.inputChannels);
    return lay;
}
