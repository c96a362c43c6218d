// Which pages the configuration sheet adds, in which order, for every type
// of the type list and, where the first page depends on it, both versions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "platform/headless.h"
#include "tests/support/typearg.h"

namespace {

using Pages = std::vector<CPropertyPage*>;
using S = CSetCfgSheet;

// Joins the parts in the order given, which is the tab order expected. For XD00 that is 1 system
// page, 4 recorder pages, 10 input pages and 1 file page, 16 in all.
Pages Cat(std::initializer_list<Pages> parts) {
    Pages all;
    for (const Pages& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// These four follow the system page directly, which is why input pages begin at index 5 in the
// sets built with it. The helpers take the sheet because the expected values are addresses of that
// very sheet's members.
Pages Recorder(S& s) { return {&s.m_dlgJlyV16Rec, &s.m_dlgJlyV16Dis, &s.m_dlgJlyV16Dis2, &s.m_jlyV16AoDlg}; }

// The order matters here too: the start-up test reads six tab captions in a row beginning at the
// first of these pages.
Pages Flow(S& s) {
    return {&s.m_LLV16CompDlg, &s.m_LLV16MeterDlg, &s.m_LLV16FluidDlg,
            &s.m_LLV16COALGAS, &s.m_LLV16AlmDlg,   &s.m_LLV16ClassDlg};
}

// Takes the first n pages of the array, for types that use only part of it; n must not exceed the
// array's length.
Pages V16Inputs(S& s, int n) {
    Pages p;
    for (int k = 0; k < n; ++k) p.push_back(&s.m_jlyV16AiDlg[k]);
    return p;
}

// For types that use a whole array of pages. The array is taken by reference so that its length N
// is deduced, and a change of the array's size changes the expected set with it. T must derive
// from CPropertyPage for the addresses to convert.
template <class T, size_t N>
Pages All(T (&arr)[N]) {
    Pages p;
    for (T& page : arr) p.push_back(&page);
    return p;
}

// Where a set has this page it comes last; some sets, such as those of XR00F and BQ10, end without
// it.
Pages File(S& s) { return {&s.m_jlyV32CfgFile}; }

// A type has one row, or two where its version decides the first page.
struct Row {
    TypeId model;
    const char* version;  // the main window's version text
    // A function and not a finished list, because the page addresses exist only once the sheet
    // under test has been built.
    std::function<Pages(S&)> expected;
};

// The V16 system page is chosen by version: the first version of the type gets the older page.
Pages Old(S& s) { return {&s.m_dlgJlyV16Sys}; }
// Also expected for types whose rows have an empty version, such as VB10, and for XR00F at V1.00:
// they have no older page to fall back on.
Pages New(S& s) { return {&s.m_jlyVH00SysCfg}; }

// EveryTypeGetsItsPagesInTabOrder fails for a type without a row here, so a type added to the list
// needs one, even if its set is empty as for LJ03 and ZC00Tx.
const Row kRows[] = {
    {TypeId::KM00, "V1.00", [](S& s) { return Pages{&s.m_ledsPidCfgDlg}; }},
    {TypeId::KM40, "V1.00", [](S& s) { return Pages{&s.m_ledsPidCfgDlg, &s.m_ledSPPidSVCfgDlg}; }},
    {TypeId::RB00, "V5.00", [](S& s) { return Pages{&s.m_ledx1Cfg1Dlg, &s.m_ledx1Cfg2Dlg, &s.m_jlyV32CfgFile}; }},
    {TypeId::RC00, "V5.00", [](S& s) { return Pages{&s.m_ledx2Cfg1Dlg, &s.m_ledx2Cfg2Dlg, &s.m_jlyV32CfgFile}; }},
    {TypeId::RD00, "V5.00", [](S& s) { return Pages{&s.m_ledPid1Cfg1Dlg, &s.m_ledPid1Cfg2Dlg, &s.m_jlyV32CfgFile}; }},
    {TypeId::RD01, "V4.00", [](S& s) { return Pages{&s.m_ledPidCfg1Dlg, &s.m_ledPidCfg2Dlg, &s.m_jlyV32CfgFile}; }},
    {TypeId::RF00_60, "V5.00",
     [](S& s) { return Pages{&s.m_ledPPidCfg1Dlg, &s.m_ledPPidCfg2Dlg, &s.m_ledPPidSvDlg, &s.m_jlyV32CfgFile}; }},
    {TypeId::RF01, "V5.00",
     [](S& s) { return Pages{&s.m_ledPPid2Cfg1Dlg, &s.m_ledPPid2Cfg2Dlg, &s.m_ledPPid1SvDlg, &s.m_jlyV32CfgFile}; }},
    {TypeId::RF00_50, "V4.00",
     [](S& s) { return Pages{&s.m_ledPPid1Cfg1Dlg, &s.m_ledPPid1Cfg2Dlg, &s.m_ledPPid1SvDlg, &s.m_jlyV32CfgFile}; }},
    {TypeId::RH00, "V5.00", [](S& s) { return Pages{&s.m_ledManCfg1Dlg, &s.m_ledManCfg2Dlg, &s.m_jlyV32CfgFile}; }},
    {TypeId::LG00, "V5.00", [](S& s) { return Pages{&s.m_ledLLCfg1Dlg, &s.m_ledLLCfg2Dlg, &s.m_jlyV32CfgFile}; }},
    {TypeId::LG10, "V5.00", [](S& s) { return Pages{&s.m_ledRLCfg1Dlg, &s.m_ledRLCfg2Dlg, &s.m_jlyV32CfgFile}; }},
    {TypeId::LG20, "V5.00", [](S& s) { return Pages{&s.m_ledRjyCfg1Dlg, &s.m_ledRjyCfg2Dlg, &s.m_jlyV32CfgFile}; }},
    {TypeId::LJ00, "", [](S& s) {
         // LJ00, LJ02 and GL02 expect the same six pages, so a change to one of the three rows
         // probably concerns the others.
         return Pages{&s.m_ledXjSysDlg, &s.m_ledXjAiDlg,  &s.m_ledXjAi2Dlg,
                      &s.m_ledXjAoDlg,  &s.m_ledXjAlmDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::LJ40, "", [](S& s) {
         // LJ40 has pages of its own and a single input page where LJ00 has two.
         return Pages{&s.m_ledXJ4SysDlg, &s.m_ledXJ4AiDlg, &s.m_ledXJ4AoDlg, &s.m_ledXJ4AlmDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::LJ02, "", [](S& s) {
         return Pages{&s.m_ledXjSysDlg, &s.m_ledXjAiDlg,  &s.m_ledXjAi2Dlg,
                      &s.m_ledXjAoDlg,  &s.m_ledXjAlmDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::GL02, "", [](S& s) {
         return Pages{&s.m_ledXjSysDlg, &s.m_ledXjAiDlg,  &s.m_ledXjAi2Dlg,
                      &s.m_ledXjAoDlg,  &s.m_ledXjAlmDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::LJ03, "", [](S&) { return Pages{}; }},
    {TypeId::NS00, "", [](S& s) {
         return Pages{&s.m_lcdJly3AiDlg,   &s.m_lcdJlyAlmCfg,    &s.m_lcdJlyAoCfgDlg,
                      &s.m_lcdJlyKbCfgDlg, &s.m_lcdJlySysCfgDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::NU00, "", [](S& s) {
         // The set point page is the one GE00 uses, m_lcdPidSvDlg without the s; the other pages
         // in front of the file page are this type's own.
         return Pages{&s.m_lcdsPidAiDlg,   &s.m_lcdsPidAlmDlg, &s.m_lcdsPidAoDlg,  &s.m_lcdsPidKbDlg,
                      &s.m_lcdsPidCtrlDlg, &s.m_lcdPidSvDlg,   &s.m_lcdsPidSysDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::NW00, "", [](S& s) {
         // From the meter page to m_MFCtrDlg these seven pages are the same, in the same order, as
         // those of GK00; the input, alarm, output and system pages differ.
         return Pages{&s.m_MF3AiDlg,   &s.m_MF3AlmDlg,   &s.m_MF3AoDlg, &s.m_mfMeterDlg,
                      &s.m_mfFluidDlg, &s.m_dlgCoalGas,  &s.m_mfTradeDlg, &s.m_mfClassDlg,
                      &s.m_mfPayDlg,   &s.m_MFCtrDlg,    &s.m_MF3SysDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::NW60, "", [](S& s) {
         // Alarm, class and m_MFCtrDlg pages are shared with NW00, so a change to one of those
         // pages reaches both types.
         return Pages{&s.m_mfs3AiDlg,  &s.m_MF3AlmDlg, &s.m_MFs3AoDlg,   &s.m_mfs3CompDlg,
                      &s.m_mfClassDlg, &s.m_MFCtrDlg,  &s.m_MFs3SysDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::NW70, "", [](S& s) {
         // The quality page comes before the input page, unlike in the neighbouring sets, which
         // open with their inputs.
         return Pages{&s.m_mfcQualityDlg, &s.m_mfcAiDlg, &s.m_mfcAlmDlg,
                      &s.m_mfcCompDlg,    &s.m_mfcSysDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::GA00, "", [](S& s) {
         // Differs from NS00 in the first page only.
         return Pages{&s.m_lcdJlyAiCfg,    &s.m_lcdJlyAlmCfg,    &s.m_lcdJlyAoCfgDlg,
                      &s.m_lcdJlyKbCfgDlg, &s.m_lcdJlySysCfgDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::GC00, "", [](S& s) {
         // All four control pages come first, then all four set point pages, not a pair for each
         // loop. With four pages in front, control pages take tabs 4 to 7 and set point pages 8 to
         // 11.
         return Cat({{&s.m_lcdJlyAiCfg, &s.m_lcdMPidAlmDlg, &s.m_lcdMPidAoDlg, &s.m_lcdJlyKbCfgDlg},
                     All(s.m_lcdMPPidCtrlDlg), All(s.m_lcdMPPidSvDlg), {&s.m_lcdJlySysCfgDlg}, File(s)});
     }},
    {TypeId::GE00, "", [](S& s) {
         return Pages{&s.m_lcdPidAiDlg,   &s.m_lcdPidAlmDlg, &s.m_lcdPidAoDlg,  &s.m_lcdPidKbDlg,
                      &s.m_lcdPidCtrlDlg, &s.m_lcdPidSvDlg,  &s.m_lcdPidSysDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::GF00, "", [](S& s) {
         // The same frame as GC00 with the other two arrays in the middle. The array names differ
         // by a single P, so a mix-up still compiles and shows only as a failed comparison.
         return Cat({{&s.m_lcdJlyAiCfg, &s.m_lcdMPidAlmDlg, &s.m_lcdMPidAoDlg, &s.m_lcdJlyKbCfgDlg},
                     All(s.m_lcdMPidCtrlDlg), All(s.m_lcdMPidSvDlg), {&s.m_lcdJlySysCfgDlg}, File(s)});
     }},
    {TypeId::GH00, "", [](S& s) {
         // Input, keyboard and system pages are those of GE00; alarm, output and manual pages are
         // not.
         return Pages{&s.m_lcdPidAiDlg,  &s.m_lcdManAlmDlg, &s.m_lcdManAoDlg,
                      &s.m_lcdPidKbDlg,  &s.m_lcdManManDlg, &s.m_lcdPidSysDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::GK00, "", [](S& s) {
         return Pages{&s.m_mfAiDlg,    &s.m_lcdLLAlmDlg, &s.m_mfAoDlg,    &s.m_mfMeterDlg,
                      &s.m_mfFluidDlg, &s.m_dlgCoalGas,  &s.m_mfTradeDlg, &s.m_mfClassDlg,
                      &s.m_mfPayDlg,   &s.m_MFCtrDlg,    &s.m_mfSysDlg,   &s.m_jlyV32CfgFile};
     }},
    {TypeId::GK20, "", [](S& s) {
         // Shares the input and keyboard pages with GE00 but has its own system page, unlike GH00.
         return Pages{&s.m_lcdPidAiDlg,   &s.m_lcdRjyAlmDlg, &s.m_lcdRjyAoDlg,
                      &s.m_lcdPidKbDlg,   &s.m_lcdRjyCompDlg, &s.m_lcdRjySysDlg, &s.m_jlyV32CfgFile};
     }},
    {TypeId::GK30, "", [](S& s) {
         // Compared with GK00 the coal gas, pay and m_MFCtrDlg pages are absent, and
         // m_dlgFluidGasX stands between the trade and class pages.
         return Pages{&s.m_mfAiDlg,    &s.m_lcdLLAlmDlg, &s.m_mfAoDlg,      &s.m_mfMeterDlg, &s.m_mfFluidDlg,
                      &s.m_mfTradeDlg, &s.m_dlgFluidGasX, &s.m_mfClassDlg, &s.m_mfSysDlg,   &s.m_jlyV32CfgFile};
     }},
    {TypeId::XB00, "", [](S& s) { return Pages{&s.m_aiCardAi}; }},
    {TypeId::XD00, "V2.17", [](S& s) { return Cat({Old(s), Recorder(s), V16Inputs(s, 10), File(s)}); }},
    {TypeId::XD00, "V2.40", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 10), File(s)}); }},
    {TypeId::XP00, "V4.13", [](S& s) { return Cat({Old(s), Recorder(s), V16Inputs(s, 4), Flow(s), File(s)}); }},
    {TypeId::XP00, "V4.30", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 4), Flow(s), File(s)}); }},
    {TypeId::XR00F, "V1.00", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 4)}); }},
    {TypeId::XF00, "V3.10", [](S& s) {
         // The alarm page stands between the control and the set point page; the loop sets of
         // VB30, VE30 and VH30 keep that order too.
         return Cat({Old(s), Recorder(s), V16Inputs(s, 4),
                     {&s.m_pidV16CtrlDlg, &s.m_pidV16AlmDlg, &s.m_pidV16SVsCfg}, File(s)});
     }},
    {TypeId::XF00, "V3.40", [](S& s) {
         return Cat({New(s), Recorder(s), V16Inputs(s, 4),
                     {&s.m_pidV16CtrlDlg, &s.m_pidV16AlmDlg, &s.m_pidV16SVsCfg}, File(s)});
     }},
    {TypeId::XD00C, "V1.00", [](S& s) { return Cat({Old(s), Recorder(s), V16Inputs(s, 6), File(s)}); }},
    {TypeId::XD00C, "V2.00", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 6), File(s)}); }},
    {TypeId::XP00C, "V1.05", [](S& s) { return Cat({Old(s), Recorder(s), V16Inputs(s, 4), Flow(s), File(s)}); }},
    {TypeId::XP00C, "V2.00", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 4), Flow(s), File(s)}); }},
    {TypeId::XF00C, "V2.00", [](S& s) {
         // V2.00 is the older version for this type, while the same text selects the newer page
         // for XD00C and XP00C. A version text means something only together with its type.
         return Cat({Old(s), Recorder(s), V16Inputs(s, 4),
                     {&s.m_pidV16CtrlDlg, &s.m_pidV16AlmDlg, &s.m_pidV16SVsCfg}, File(s)});
     }},
    {TypeId::XF00C, "V3.00", [](S& s) {
         return Cat({New(s), Recorder(s), V16Inputs(s, 4),
                     {&s.m_pidV16CtrlDlg, &s.m_pidV16AlmDlg, &s.m_pidV16SVsCfg}, File(s)});
     }},
    {TypeId::NZ10, "V1.05", [](S& s) { return Cat({Old(s), Recorder(s), V16Inputs(s, 2), File(s)}); }},
    {TypeId::NZ10, "V1.32", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 2), File(s)}); }},
    {TypeId::ZC00Acq, "", [](S& s) { return Pages{&s.m_aiCardV32Ai}; }},
    {TypeId::ZC00Tx, "", [](S&) { return Pages{}; }},
    {TypeId::ZD00, "", [](S& s) {
         // Seven pages precede the inputs, so with 14 input pages and the file page the set has
         // 22. The record page is the one the V16 types use, not one of this type's own family.
         return Cat({{&s.m_jlyV32SysDlg, &s.m_dlgJlyV16Rec, &s.m_jlyV32DisDlg, &s.m_jlyV32ComCfgDlg,
                      &s.m_jlyV32NetCfgDlg, &s.m_jlyV32AoDlg, &s.m_jlyV32DiDlg},
                     All(s.m_jlyV32AiDlg), File(s)});
     }},
    {TypeId::EtherPid, "", [](S& s) { return Pages{&s.m_etherPIDCtrlDlg, &s.m_etherPIDManDlg}; }},
    {TypeId::VB10, "", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 1), File(s)}); }},
    {TypeId::VB60, "", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 1), Flow(s), File(s)}); }},
    {TypeId::VB30, "", [](S& s) {
         // The alarm page comes from the V16 family although its two neighbours do not, so it
         // serves both kinds of loop set.
         return Cat({New(s), Recorder(s), V16Inputs(s, 1),
                     {&s.m_VH30CtrlDlg, &s.m_pidV16AlmDlg, &s.m_VH30SVsDlg}, File(s)});
     }},
    {TypeId::VE10, "", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 2), File(s)}); }},
    {TypeId::VE60, "", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 1), Flow(s), File(s)}); }},
    {TypeId::VE30, "", [](S& s) {
         return Cat({New(s), Recorder(s), V16Inputs(s, 1),
                     {&s.m_VH30CtrlDlg, &s.m_pidV16AlmDlg, &s.m_VH30SVsDlg}, File(s)});
     }},
    {TypeId::VH10, "", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 2), File(s)}); }},
    {TypeId::VH60, "", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 2), Flow(s), File(s)}); }},
    {TypeId::VH30, "", [](S& s) {
         // Unlike VH10 and VH60, this type has one input page, not two.
         return Cat({New(s), Recorder(s), V16Inputs(s, 1),
                     {&s.m_VH30CtrlDlg, &s.m_pidV16AlmDlg, &s.m_VH30SVsDlg}, File(s)});
     }},
    {TypeId::BQ10, "", [](S& s) {
         return Pages{&s.m_BQ30AiCfgDlg, &s.m_BQ30AoCfgDlg, &s.m_BQ30AlmCfgDlg, &s.m_BQ30KbCfgDlg,
                      &s.m_BQ30SysCfgDlg};
     }},
    {TypeId::BQ30, "", [](S& s) {
         // The BQ10 set with the control and set point pages put in before the system page, which
         // stays last.
         return Pages{&s.m_BQ30AiCfgDlg,   &s.m_BQ30AoCfgDlg, &s.m_BQ30AlmCfgDlg, &s.m_BQ30KbCfgDlg,
                      &s.m_BQ30CtrlCfgDlg, &s.m_BQ30SvCfgDlg, &s.m_BQ30SysCfgDlg};
     }},
    {TypeId::BQ60, "", [](S& s) {
         return Pages{&s.m_BQ60AiCfgDlg, &s.m_BQ60AoCfgDlg, &s.m_BQ60AlmCfgDlg, &s.m_BQ60KbCfgDlg,
                      &s.m_BQ60CompDlg,  &s.m_MFCtrDlg,     &s.m_BQ60SysCfgDlg};
     }},
    {TypeId::GA00T, "", [](S& s) { return Cat({New(s), Recorder(s), V16Inputs(s, 2), File(s)}); }},
    {TypeId::GA00TAcq, "", [](S& s) { return Pages{&s.m_aiCardAi}; }},
    {TypeId::XT00, "", [](S& s) {
         // Input pages are three separate members rather than an array, so their order is written
         // out: analog, digital, custom.
         return Pages{&s.m_jlyXB00NSysDlg,       &s.m_dlgJlyV16Rec,          &s.m_jlyXB00NDisDlg,
                      &s.m_jlyXB00NComDlg,       &s.m_jlyXB00NNetDlg,        &s.m_jlyXB00NAoDlg,
                      &s.m_jlyXB00NAiDlgAnalog,  &s.m_jlyXB00NAiDlgDigital,  &s.m_jlyXB00NAiDlgCustom,
                      &s.m_jlyV32CfgFile};
     }},
};

// Works on sheets that are constructed but never created. Pages are added by the constructor, so
// their choice and order can be checked without opening a window.
class PageSetTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Install(); }

    // The caller owns the sheet and must drop it before the fixture goes, since it keeps the
    // address of m_main. Each call overwrites the model and version there, so a test should be
    // done with one sheet before it builds the next.
    std::unique_ptr<CSetCfgSheet> Build(TypeArg model, const char* version) {
        m_main.m_nModelIndex = model;
        m_main.m_strVersion = version;
        return std::make_unique<CSetCfgSheet>("参数设置", &m_main, 0);
    }

    // Reads the set back through the sheet's public interface, in index order, so that it compares
    // directly with a row's expected list.
    Pages Added(const CSetCfgSheet& sheet) {
        Pages p;
        for (int i = 0; i < sheet.GetPageCount(); ++i) p.push_back(sheet.GetPage(i));
        return p;
    }

    CMainDlg m_main;
};

TEST_F(PageSetTest, EveryTypeGetsItsPagesInTabOrder) {
    // Counts the rows met for each type index, so that a type left out of kRows is noticed and not
    // passed over in silence.
    std::vector<int> seen(kTypeCount, 0);
    for (const Row& row : kRows) {
        SCOPED_TRACE(testing::Message() << "model " << IndexOf(row.model) << " version " << row.version);
        auto sheet = Build(row.model, row.version);
        // Compares addresses, so a page of the right class but from the wrong member fails too.
        // The expected list has to be made from this same sheet.
        EXPECT_EQ(Added(*sheet), row.expected(*sheet));
        EXPECT_EQ(sheet->m_pMainDlg, &m_main);
        EXPECT_EQ(sheet->m_nCopySource, 0);
        ++seen[static_cast<size_t>(IndexOf(row.model))];
    }
    // At least one and not exactly one: XD00, for example, has two rows and ends at 2.
    for (int m = 0; m < kTypeCount; ++m) EXPECT_GE(seen[static_cast<size_t>(m)], 1) << "no row for model " << m;
}

// The older system page goes with the first version the type list offers, matched exactly;
// the default (last) version, other spellings and no selection get the newer one.
TEST_F(PageSetTest, SystemPageFollowsTheFirstListedVersionExactly) {
    // The seven types that have a row with the older page in kRows.
    for (TypeId model : {TypeId::XD00, TypeId::XP00, TypeId::XF00, TypeId::XD00C, TypeId::XP00C, TypeId::XF00C,
                         TypeId::NZ10}) {
        const TypeVersions& list = TypeRowOf(model).versions;
        // Fatal, because text[1] is read below as the default version and the cases make sense
        // only with exactly two entries.
        ASSERT_EQ(list.count, 2) << IndexOf(model);
        CString first = list.text[0];
        // A copy, since MakeLower changes the string in place and the original is still needed.
        // The case relies on the version holding a capital: V2.17 becomes v2.17, which must no
        // longer match.
        CString lower = first;
        lower.MakeLower();
        struct Case {
            CString version;
            bool old;
        } cases[] = {{first, true}, {list.text[1], false}, {lower, false}, {"", false}, {first + " ", false}};
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "model " << IndexOf(model) << " version '" << c.version << "'");
            auto sheet = Build(model, c.version);
            // The two branches are pointers to different classes, so one is cast to the common
            // base to give the conditional a single type.
            CPropertyPage* expected = c.old ? static_cast<CPropertyPage*>(&sheet->m_dlgJlyV16Sys) : &sheet->m_jlyVH00SysCfg;
            EXPECT_EQ(sheet->GetPage(0), expected);
            // A negative index means the page is not in the set. This catches the older page
            // turning up at a later tab, which the check of page 0 would miss.
            EXPECT_EQ(sheet->GetPageIndex(&sheet->m_dlgJlyV16Sys) >= 0, c.old);
        }
    }
}

TEST_F(PageSetTest, IndexOutsideTheTypeListGetsNoPages) {
    // kRows covers 59 types, index 0 to 58, so 59 is the first index past the end and has to move
    // when a type is added. The temporary sheet lives until the end of the full expression, long
    // enough for the count to be read.
    for (int model : {-1, 59, 1000}) EXPECT_EQ(Build(model, "")->GetPageCount(), 0) << model;
}

TEST_F(PageSetTest, SheetWithoutMainWindowGetsNoPages) {
    // The constructor has to cope with a null main window: there is no model to look up, so it
    // keeps the null and adds nothing.
    CSetCfgSheet sheet("参数设置", nullptr, 0);
    EXPECT_EQ(sheet.m_pMainDlg, nullptr);
    EXPECT_EQ(sheet.GetPageCount(), 0);
}

}  // namespace
