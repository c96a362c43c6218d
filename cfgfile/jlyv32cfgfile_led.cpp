// Files of the LED indicators and the LED manual station: two sections,
// the first and the second menu page.
#include "cfgfile/jlyv32cfgfile.h"

#include <string>

#include "cfgfile/layoutroutines.h"
#include "cfgfile/ledsections.h"
#include "core/setcfgsheet.h"

CKvLayout CJlyV32CfgFile::DescribeRB00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedx1Cfg1Dlg& a = s->m_ledx1Cfg1Dlg;
    CLedx1Cfg2Dlg& b = s->m_ledx1Cfg2Dlg;
    ledsections::Alarms<false>(lay.Header("[QTVRB00 Config]").Section("[Level-1 Config]"), a, 4);
    lay.Int("sdis", &a.m_sdis)
        .Blank()
        .Section("[Level-2 Config]")
        .Int("signal", &b.m_signal)
        .Int("point", &b.m_point)
        .Int("almtype1", &b.m_almtype1)
        .Int("almtype2", &b.m_almtype2)
        .Int("almtype3", &b.m_almtype3)
        .Int("almtype4", &b.m_almtype4)
        .Int("alg", &b.m_alg)
        .Int("filter", &b.m_filter)
        .Int("almfun", &b.m_almfun)
        .Int("brkdis", &b.m_brkdis)
        .Int("addr", &b.m_addr)
        .Int("baud", &b.m_baud)
        .Int("prtalm", &b.m_prtalm)
        .Int("prttime", &b.m_prttime)
        .Int("prtunit", &b.m_prtunit)
        .Float("pb", &b.m_pb)
        .Float("pk", &b.m_pk)
        .Float("cb", &b.m_cb)
        .Float("ck", &b.m_ck)
        .Float("out1b", &b.m_out1b)
        .Float("out1k", &b.m_out1k)
        .Float("out2b", &b.m_out2b)
        .Float("out2k", &b.m_out2k)
        .Float("outlow", &b.m_outlow)
        .Float("outrange", &b.m_outrange)
        .Float("galow", &b.m_galow)
        .Float("gahigh", &b.m_gahigh)
        .Float("gzlow", &b.m_gzlow)
        .Float("gzhigh", &b.m_gzhigh)
        .Float("low1", &b.m_low1)
        .Float("range1", &b.m_range1)
        .Float("cutoff", &b.m_cutoff);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeRC00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedx2Cfg1Dlg& a = s->m_ledx2Cfg1Dlg;
    CLedx2Cfg2Dlg& b = s->m_ledx2Cfg2Dlg;
    ledsections::Alarms<false>(lay.Header("[QTVRC00 Config]").Section("[Level-1 Config]"), a, 4);
    lay.Float("k1", &a.m_k1)
        .Float("k2", &a.m_k2)
        .Int("sub", &a.m_sub)
        .Int("pdis", &a.m_pdis)
        .Int("sdis", &a.m_sdis)
        .Blank()
        .Section("[Level-2 Config]")
        .Int("addr", &b.m_addr)
        .Int("baud", &b.m_baud)
        .Int("prtalm", &b.m_prtalm)
        .Int("prttime", &b.m_prttime);
    // The two loops: the same keys ending in 1 and 2; the alarm types are numbered on.
    struct Loop {
        int *signal, *point, *prtunit, *almtypeA, *almtypeB, *alg, *filter, *almfun, *brkdis;
        float *pb, *pk, *cb, *ck, *outb, *outk, *outlow, *outrange, *galow, *gahigh, *gzlow, *gzhigh, *low, *range,
            *cutoff;
    };
    const Loop loops[2] = {
        {&b.m_signal1, &b.m_point1, &b.m_prtunit1, &b.m_almtype1, &b.m_almtype2, &b.m_alg1, &b.m_filter1,
         &b.m_almfun1, &b.m_brkdis1, &b.m_pb1, &b.m_pk1, &b.m_cb1, &b.m_ck1, &b.m_out1b, &b.m_out1k, &b.m_outlow1,
         &b.m_outrange1, &b.m_galow1, &b.m_gahigh1, &b.m_gzlow1, &b.m_gzhigh1, &b.m_low1, &b.m_range1, &b.m_cutoff1},
        {&b.m_signal2, &b.m_point2, &b.m_prtunit2, &b.m_almtype3, &b.m_almtype4, &b.m_alg2, &b.m_filter2,
         &b.m_almfun2, &b.m_brkdis2, &b.m_pb2, &b.m_pk2, &b.m_cb2, &b.m_ck2, &b.m_out2b, &b.m_out2k, &b.m_outlow2,
         &b.m_outrange2, &b.m_galow2, &b.m_gahigh2, &b.m_gzlow2, &b.m_gzhigh2, &b.m_low2, &b.m_range2, &b.m_cutoff2},
    };
    for (int i = 0; i < 2; ++i) {
        const Loop& l = loops[i];
        auto key = [i](const char* stem) { return std::string(stem) + char('1' + i); };
        auto alarm = [i](int k) { return "almtype" + std::to_string(2 * i + k); };
        lay.Int(key("signal").c_str(), l.signal)
            .Int(key("point").c_str(), l.point)
            .Int(key("prtunit").c_str(), l.prtunit)
            .Int(alarm(1).c_str(), l.almtypeA)
            .Int(alarm(2).c_str(), l.almtypeB)
            .Int(key("alg").c_str(), l.alg)
            .Int(key("filter").c_str(), l.filter)
            .Int(key("almfun").c_str(), l.almfun)
            .Int(key("brkdis").c_str(), l.brkdis)
            .Float(key("pb").c_str(), l.pb)
            .Float(key("pk").c_str(), l.pk)
            .Float(key("cb").c_str(), l.cb)
            .Float(key("ck").c_str(), l.ck)
            .Float(("out" + std::to_string(i + 1) + "b").c_str(), l.outb)
            .Float(("out" + std::to_string(i + 1) + "k").c_str(), l.outk)
            .Float(key("outlow").c_str(), l.outlow)
            .Float(key("outrange").c_str(), l.outrange)
            .Float(key("galow").c_str(), l.galow)
            .Float(key("gahigh").c_str(), l.gahigh)
            .Float(key("gzlow").c_str(), l.gzlow)
            .Float(key("gzhigh").c_str(), l.gzhigh)
            .Float(key("low").c_str(), l.low)
            .Float(key("range").c_str(), l.range)
            .Float(key("cutoff").c_str(), l.cutoff);
    }
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeRH00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedManCfg1Dlg& a = s->m_ledManCfg1Dlg;
    CLedManCfg2Dlg& b = s->m_ledManCfg2Dlg;
    lay.Header("[QTVRH00 Config]")
        .Section("[Level-1 Config]")
        .Int("loc", &a.m_loc)
        .Float("almvalue1", &a.m_almvalue1)
        .Float("almband1", &a.m_almband1)
        .Float("almvalue2", &a.m_almvalue2)
        .Float("almband2", &a.m_almband2)
        .Float("almvalue3", &a.m_almvalue3)
        .Float("almband3", &a.m_almband3)
        .Float("almvalue4", &a.m_almvalue4)
        .Float("almband4", &a.m_almband4)
        .Int("VT", &a.m_VT)
        .Blank()
        .Section("[Level-2 Config]")
        .Int("addr", &b.m_addr)
        .Int("baud", &b.m_baud)
        .Int("prtalm", &b.m_prtalm)
        .Int("prttime", &b.m_prttime)
        .Int("disp", &b.m_disp)
        .Int("almtype1", &b.m_almtype1)
        .Int("almtype2", &b.m_almtype2)
        .Int("almtype3", &b.m_almtype3)
        .Int("almtype4", &b.m_almtype4)
        .Int("outtype", &b.m_outtype)
        .Float("out1b", &b.m_out1b)
        .Float("out1k", &b.m_out1k)
        .Float("low", &b.m_low)  // the external setpoint's range, here and again below
        .Float("range", &b.m_range)
        .Int("outtype2", &b.m_outtype2)
        .Float("out2b", &b.m_out2b)
        .Float("out2k", &b.m_out2k)
        .Float("outlow2", &b.m_outlow2)
        .Float("outrange2", &b.m_outrange2)
        .Int("signal", &b.m_signal)
        .Int("point", &b.m_point)
        .Int("unit", &b.m_unit)
        .Int("alg", &b.m_alg)
        .Int("filter", &b.m_filter)
        .Float("pb", &b.m_pb)
        .Float("pk", &b.m_pk)
        .Float("cb", &b.m_cb)
        .Float("ck", &b.m_ck)
        .Float("galow", &b.m_galow)
        .Float("gahigh", &b.m_gahigh)
        .Float("gzlow", &b.m_gzlow)
        .Float("gzhigh", &b.m_gzhigh)
        .Float("low", &b.m_low)
        .Float("range", &b.m_range)
        .Float("cutoff", &b.m_cutoff)
        .Int("signal2", &b.m_signal2)
        .Int("point2", &b.m_point2)
        .Int("unit2", &b.m_unit2)
        .Int("alg2", &b.m_alg2)
        .Int("filter2", &b.m_filter2)
        .Float("pb2", &b.m_pb2)
        .Float("pk2", &b.m_pk2)
        .Float("galow2", &b.m_galow2)
        .Float("gahigh2", &b.m_gahigh2)
        .Float("gzlow2", &b.m_gzlow2)
        .Float("gzhigh2", &b.m_gzhigh2)
        .Float("low2", &b.m_low2)
        .Float("range2", &b.m_range2)
        .Int("ctrltype", &b.m_ctrltype)
        .Float("ctrllow", &b.m_ctrllow)
        .Float("ctrlhigh", &b.m_ctrlhigh)
        .Int("mtoatype", &b.m_mtoatype)
        .Float("mtoahold", &b.m_mtoahold)
        .Int("mtoatime", &b.m_mtoatime)
        .Float("ctrlh", &b.m_ctrlh)
        .Int("potype", &b.m_potype)
        .Int("vtype", &b.m_vtype);
    return lay;
}

LAYOUT_FILE_ROUTINES(RB00)
LAYOUT_FILE_ROUTINES(RC00)
LAYOUT_FILE_ROUTINES(RH00)
