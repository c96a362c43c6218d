// Files of the LCD recorders (NS00, GA00), the LCD regulator GE00, the LCD
// four-loop regulators GC00 and GF00, the LCD manual station GH00 and the
// LCD volume meter GK20: a system, an input, an output, an alarm and a trim
// section, then the family's own sections.
#include "cfgfile/jlyv32cfgfile.h"

#include "cfgfile/lcdsections.h"
#include "core/setcfgsheet.h"

namespace {

// "[Sys Config]" and the first `names` channel names; no empty line after it.
void SysSection(CKvLayout& lay, CRegPage& s, int names) {
    static const char* const kChanNames[] = {"channame1", "channame2", "channame3", "channame4"};
    lcdsections::SysHead(lay, s);
    for (int i = 0; i < names; ++i) lay.Key(kChanNames[i]);
}

// The sections after the system's: `channels` inputs, four outputs, six alarm contacts, and
// "[KB Config]" with eight b/k pairs (inputs 1-4, outputs 1-4), each followed by an empty line.
// A loaded file fills every trim entry, those without a row on the page too.
void IoSections(CKvLayout& lay, CRegPage& ai, int channels, CRegPage& ao, CRegPage& alm, CLcdKbPage& kb) {
    lcdsections::AiSection(lay, ai, channels, false);
    lcdsections::AoSection(lay, ao, 4, false);
    lcdsections::AlmSection(lay, alm, 6);
    lay.Fields(kb).Section("[KB Config]");
    for (int i = 0; i < CLcdKbPage::kEntries; ++i) lay.Keys({"b", "k"}, i).Blank();
    lay.OnCommit([&kb] { kb.EntriesLoaded(); });
}

// The keys of control page c, after its section or block line; the heating/cooling pages add
// theirs.
template <class Ctrl>
void CtrlBlock(CKvLayout& lay, Ctrl& c) {
    lay.Fields(c).Keys({"ctrltype", "pidtime", "pidtype", "outtype", "zfzmode", "outlow", "outrange",
                        "outtime", "P", "I", "D", "alltime", "outdv", "SF", "Aut"});
    if constexpr (requires { c.m_HCmode; })
        lay.Keys({"HCmode", "outtype2", "outtime2", "P2", "I2", "D2", "SF2", "ffin", "ffk", "ffb"});
}

// The keys of set-value page v, after its section or block line, and its first `segments`
// segments (the fields after the block's own "SV"); the pages with a set-value scale add its
// gain and zero.
template <class Sv>
void SvBlock(CKvLayout& lay, Sv& v, int segments) {
    lay.Fields(v).Keys({"svtype", "SV"});
    if constexpr (requires { v.m_svk; }) lay.Keys({"svk", "svb"});
    lay.Keys({"m_potype", "unit", "start", "loop"}).Section("[SEG Value]");
    for (int j = 0; j < segments; ++j) lay.Key("SV", j + 1).Key("time", j);
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeNS00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    SysSection(lay.Header("[QTVNS00 Config]"), s->m_lcdJlySysCfgDlg, 4);
    IoSections(lay, s->m_lcdJly3AiDlg, 3, s->m_lcdJlyAoCfgDlg, s->m_lcdJlyAlmCfg, s->m_lcdJlyKbCfgDlg);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeGA00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    SysSection(lay.Header("[QTVGA00 Config]"), s->m_lcdJlySysCfgDlg, 4);
    IoSections(lay, s->m_lcdJlyAiCfg, 4, s->m_lcdJlyAoCfgDlg, s->m_lcdJlyAlmCfg, s->m_lcdJlyKbCfgDlg);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeGE00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    SysSection(lay.Header("[QTVGE00 Config]"), s->m_lcdPidSysDlg, 2);
    IoSections(lay, s->m_lcdPidAiDlg, 2, s->m_lcdPidAoDlg, s->m_lcdPidAlmDlg, s->m_lcdPidKbDlg);
    CtrlBlock(lay.Section("[Ctrl Config]"), s->m_lcdPidCtrlDlg);
    SvBlock(lay.Section("[SV Config]"), s->m_lcdPidSvDlg, 62);
    return lay;
}

// The four-loop regulators: the shared sections, then the four loops' control blocks and their
// four set-value blocks, each loop on its own pair of pages.
template <class Ctrl, class Sv>
static CKvLayout MultiLoopFile(CSetCfgSheet& s, const char* header, Ctrl (&ctrl)[4], Sv (&sv)[4], int segments) {
    CKvLayout lay;
    SysSection(lay.Header(header), s.m_lcdJlySysCfgDlg, 4);
    IoSections(lay, s.m_lcdJlyAiCfg, 4, s.m_lcdMPidAoDlg, s.m_lcdMPidAlmDlg, s.m_lcdJlyKbCfgDlg);
    for (int n = 0; n < 4; ++n) CtrlBlock(lay.Block("[Ctrl %02d Config]", n + 1), ctrl[n]);
    for (int n = 0; n < 4; ++n) SvBlock(lay.Block("[SV %02d Config]", n + 1), sv[n], segments);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeGC00File() {
    CSetCfgSheet* s = Sheet();
    if (!s) return CKvLayout();
    return MultiLoopFile(*s, "[QTVGC00 Config]", s->m_lcdMPPidCtrlDlg, s->m_lcdMPPidSvDlg, 62);
}

// The GF00 instrument takes 32 segments: the pages' others stay out of the file.
CKvLayout CJlyV32CfgFile::DescribeGF00File() {
    CSetCfgSheet* s = Sheet();
    if (!s) return CKvLayout();
    return MultiLoopFile(*s, "[QTVGF00 Config]", s->m_lcdMPidCtrlDlg, s->m_lcdMPidSvDlg, 32);
}

CKvLayout CJlyV32CfgFile::DescribeGH00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    SysSection(lay.Header("[QTVGH00 Config]"), s->m_lcdPidSysDlg, 2);
    IoSections(lay, s->m_lcdPidAiDlg, 2, s->m_lcdManAoDlg, s->m_lcdManAlmDlg, s->m_lcdPidKbDlg);
    // The travel time is a whole number carried in the "%f" form.
    lay.Fields(s->m_lcdManManDlg).Section("[MAN Config]")
        .Keys({"outtype", "zfzmode", "fatype", "ah", "outlow", "outrange", "mani"})
        .WholeAsFloat("alltime")
        .Keys({"outdv", "post"});
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeGK20File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLcdRjyCompDlg& c = s->m_lcdRjyCompDlg;
    SysSection(lay.Header("[QTVGK20 Config]"), s->m_lcdRjySysDlg, 4);
    lay.Keys({"vunit", "munit"});
    IoSections(lay, s->m_lcdPidAiDlg, 4, s->m_lcdRjyAoDlg, s->m_lcdRjyAlmDlg, s->m_lcdPidKbDlg);
    lay.Fields(c).Section("[Comp Config]");
    for (int i = 0; i < 2; ++i) lay.Keys({"vk", "vb", "mk", "mb"}, i);
    return lay;
}
