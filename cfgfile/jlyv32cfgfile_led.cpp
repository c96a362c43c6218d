// Files of the LED indicators and the LED manual station: two sections,
// the first and the second menu page.
#include "cfgfile/jlyv32cfgfile.h"

#include <string>

#include "cfgfile/ledsections.h"
#include "core/setcfgsheet.h"

CKvLayout CJlyV32CfgFile::DescribeRB00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    // Without a sheet there are no pages to bind; the empty layout makes ReadFile and WriteFile
    // return 0.
    if (!s) return lay;
    ledsections::Alarms(lay.Header("[QTVRB00 Config]").Section("[Level-1 Config]"), s->m_ledx1Cfg1Dlg, 4);
    // "sdis" follows with no Fields call of its own, so it belongs to the page the alarm lines
    // use. Fields then switches to the second page before its keys are named.
    lay.Key("sdis").Blank().Section("[Level-2 Config]").Fields(s->m_ledx1Cfg2Dlg);
    // The order here is the order of the lines in the file; moving a key changes the format for
    // files already saved.
    lay.Keys({"signal",   "point",  "almtype1", "almtype2", "almtype3", "almtype4", "alg",    "filter",
              "almfun",   "brkdis", "addr",     "baud",     "prtalm",   "prttime",  "prtunit", "pb",
              "pk",       "cb",     "ck",       "out1b",    "out1k",    "out2b",    "out2k",  "outlow",
              "outrange", "galow",  "gahigh",   "gzlow",    "gzhigh",   "low1",     "range1", "cutoff"});
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeRC00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    // The four alarms are listed once for both loops; their types come later, two in each loop's
    // block.
    ledsections::Alarms(lay.Header("[QTVRC00 Config]").Section("[Level-1 Config]"), s->m_ledx2Cfg1Dlg, 4);
    lay.Keys({"k1", "k2", "sub", "pdis", "sdis"}).Blank().Section("[Level-2 Config]").Fields(s->m_ledx2Cfg2Dlg);
    lay.Keys({"addr", "baud", "prtalm", "prttime"});
    // The two loops: the same keys ending in 1 and 2; the alarm types are numbered on.
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        // Appends the loop number to a stem: "signal" gives "signal1", then "signal2".
        auto key = [&lay, &n](const char* stem) { lay.Key((stem + n).c_str()); };
        for (const char* stem : {"signal", "point", "prtunit"}) key(stem);
        // Loop 1 gets almtype1 and almtype2 (2*1-1 and 2*1), loop 2 gets almtype3 and almtype4.
        lay.Key(("almtype" + std::to_string(2 * i - 1)).c_str()).Key(("almtype" + std::to_string(2 * i)).c_str());
        for (const char* stem : {"alg", "filter", "almfun", "brkdis", "pb", "pk", "cb", "ck"}) key(stem);
        // The number stands inside these names (out1b, out2k), so the stem helper cannot form
        // them.
        lay.Key(("out" + n + "b").c_str()).Key(("out" + n + "k").c_str());
        for (const char* stem : {"outlow", "outrange", "galow", "gahigh", "gzlow", "gzhigh", "low", "range", "cutoff"})
            key(stem);
    }
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeRH00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    // The alarm lines are spelled out here, value and band in turn, and the helper of the other
    // two layouts is not used.
    lay.Header("[QTVRH00 Config]").Section("[Level-1 Config]").Fields(s->m_ledManCfg1Dlg);
    lay.Keys({"loc", "almvalue1", "almband1", "almvalue2", "almband2", "almvalue3", "almband3", "almvalue4", "almband4",
              "VT"});
    lay.Blank().Section("[Level-2 Config]").Fields(s->m_ledManCfg2Dlg);
    // The keys from signal2 to range2 repeat those from signal to range with a 2 added, but
    // without cb and ck, and cutoff has no second form either. Do not fill the list up for
    // symmetry: each name is a line of the file.
    lay.Keys({"addr",    "baud",     "prtalm",    "prttime",  "disp",   "almtype1", "almtype2", "almtype3",
              "almtype4", "outtype", "out1b",     "out1k",
              "low", "range",  // the external setpoint's range, here and again below
              "outtype2", "out2b",   "out2k",     "outlow2",  "outrange2", "signal",  "point",    "unit",
              "alg",      "filter",  "pb",        "pk",       "cb",     "ck",       "galow",    "gahigh",
              "gzlow",    "gzhigh",  "low",       "range",    "cutoff", "signal2",  "point2",   "unit2",
              "alg2",     "filter2", "pb2",       "pk2",      "galow2", "gahigh2",  "gzlow2",   "gzhigh2",
              "low2",     "range2",  "ctrltype",  "ctrllow",  "ctrlhigh", "mtoatype", "mtoahold", "mtoatime",
              "ctrlh",    "potype",  "vtype"});
    return lay;
}
