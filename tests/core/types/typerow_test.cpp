// The type rows: the rules every row keeps whatever the list holds (a row added to the list is
// held to them too), the empty row outside the list, the families and capabilities of the types
// listed so far, and each row's calibration recipe as the sheet opens it. What a row gives a
// type on the screen (its list entries, pages, files, captions, model check) is tested where it
// shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "platform/headless.h"
#include "tests/support/tempworkdir.h"

namespace {

using T = TypeId;

// "Vd.dd".
bool IsVersionText(const char* s) {
    return std::strlen(s) == 5 && s[0] == 'V' && std::isdigit(static_cast<unsigned char>(s[1])) && s[2] == '.' &&
           std::isdigit(static_cast<unsigned char>(s[3])) && std::isdigit(static_cast<unsigned char>(s[4]));
}

bool HasVersion(const TypeRow& t, const char* version) {
    for (int v = 0; v < t.versions.count; ++v)
        if (std::strcmp(t.versions.text[v], version) == 0) return true;
    return false;
}

TEST(TypeRowTest, EveryPositionHoldsItsOwnRow) {
    for (int i = 0; i < kTypeCount; ++i) {
        SCOPED_TRACE(i);
        const TypeRow& t = TypeRowOf(i);
        EXPECT_TRUE(IsTypeIndex(i));
        EXPECT_EQ(&t, &kTypeRows[i]);
        EXPECT_EQ(t.Index(), i);
        EXPECT_EQ(&TypeRowOf(t.id), &t);
    }
}

TEST(TypeRowTest, APositionOutsideTheListHasTheEmptyRow) {
    for (int index : {-1, kTypeCount, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(IsTypeIndex(index));
        const TypeRow& t = TypeRowOf(index);
        EXPECT_EQ(t.id, TypeId::None);
        EXPECT_EQ(t.family, TypeFamily::None);
        EXPECT_EQ(t.caps, 0u);
        EXPECT_EQ(t.counts.channels, 0);
        EXPECT_EQ(t.versions.count, 0);
        EXPECT_EQ(t.pages, PageSet::None);
        EXPECT_EQ(t.file.kind, FileKind::NoPage);
        EXPECT_STREQ(t.name, "");
        EXPECT_EQ(t.cal.recipe, CalRecipe::None);
        EXPECT_EQ(t.cal.caption, nullptr);
        EXPECT_FALSE(t.HasChannel(0));
    }
    EXPECT_EQ(&TypeRowOf(TypeId::None), &TypeRowOf(-1));
}

TEST(TypeRowTest, NamesAndTextsAreUniqueAndOnlyTheKnownPairsShareIdBytes) {
    std::set<std::string> names, texts;
    std::vector<std::pair<T, T>> shared;
    for (int i = 0; i < kTypeCount; ++i) {
        SCOPED_TRACE(i);
        const TypeRow& t = kTypeRows[i];
        EXPECT_STRNE(t.name, "");
        EXPECT_TRUE(names.insert(t.name).second);
        EXPECT_TRUE(texts.insert(t.mismatch).second);
        EXPECT_EQ(std::strncmp(t.mismatch, "该仪表不是", std::strlen("该仪表不是")), 0);
        EXPECT_LT(std::strlen(t.mismatch), 60u);
        for (int k = 0; k < i; ++k)
            if (std::memcmp(kTypeRows[k].idBytes, t.idBytes, 2) == 0)
                shared.push_back({static_cast<T>(k), static_cast<T>(i)});
    }
    // The model check accepts either instrument of such a pair for either type (by the later one).
    EXPECT_EQ(shared, (std::vector<std::pair<T, T>>{
                          {T::LJ00, T::LJ02}, {T::XD00, T::NZ10}, {T::XP00, T::ZC00Tx}, {T::XB00, T::GA00TAcq}}));
}

// None, one or two versions, oldest first: the main window selects the last. A version a
// system rule names is one of the type's.
TEST(TypeRowTest, VersionsAreListedOldestFirst) {
    for (const TypeRow& t : kTypeRows) {
        SCOPED_TRACE(t.name);
        const TypeVersions& v = t.versions;
        ASSERT_GE(v.count, 0);
        ASSERT_LE(v.count, 2);
        for (int k = 0; k < 2; ++k) {
            if (k >= v.count) {
                EXPECT_EQ(v.text[k], nullptr);
                continue;
            }
            ASSERT_NE(v.text[k], nullptr);
            EXPECT_TRUE(IsVersionText(v.text[k])) << v.text[k];
            if (k > 0) { EXPECT_LT(std::strcmp(v.text[k - 1], v.text[k]), 0); }
        }
        EXPECT_EQ(v.Default(), v.count > 0 ? v.text[v.count - 1] : nullptr);
        for (const SystemRule& rule : {t.sheetSystem, t.file.system}) {
            if (rule.kind == SystemRule::OlderInVersion) {
                EXPECT_TRUE(HasVersion(t, rule.version)) << rule.version;
            } else {
                EXPECT_EQ(rule.version, nullptr);
            }
        }
    }
}

// A row's channels: at least one fitted, and no channel marked absent beyond its count.
TEST(TypeRowTest, ChannelsAreCountedWithTheAbsentOnes) {
    for (const TypeRow& t : kTypeRows) {
        SCOPED_TRACE(t.name);
        ASSERT_GE(t.counts.channels, 1);
        ASSERT_LE(t.counts.channels, 60);  // the calibration caption names channels 1 to 60
        int fitted = 0;
        for (int c = 0; c < t.counts.channels; ++c) fitted += t.HasChannel(c) ? 1 : 0;
        EXPECT_GE(fitted, 1);
        EXPECT_EQ(t.absentChannels >> t.counts.channels, 0u);
        EXPECT_FALSE(t.HasChannel(t.counts.channels));
        EXPECT_FALSE(t.HasChannel(-1));
    }
}

// The facts of a family or a page set stand only on its rows.
TEST(TypeRowTest, FamiliesCapabilitiesAndPageFactsAgree) {
    for (const TypeRow& t : kTypeRows) {
        SCOPED_TRACE(t.name);
        EXPECT_NE(t.family, TypeFamily::None);
        EXPECT_EQ(t.caps & ~uint32_t{kCapTcp | kCapCal16Bit | kCapTwoPulseInputs | kCapSettings}, 0u);
        if (t.Has(kCapCal16Bit)) { EXPECT_TRUE(t.IsLed()); }
        // A type without "参数设置" has no pages to show.
        if (!t.Has(kCapSettings)) { EXPECT_EQ(t.pages, PageSet::None); }
        if (t.Is(TypeFamily::V16Recorder) || t.Is(TypeFamily::UltraThin)) { EXPECT_EQ(t.pages, PageSet::Recorder); }
        if (t.Is(TypeFamily::Board)) {
            EXPECT_TRUE(t.pages == PageSet::None || t.pages == PageSet::Board || t.pages == PageSet::BoardV32);
        }

        if (t.Is(TypeFamily::Lcd)) {
            EXPECT_LE(t.lcdInit.channels, t.counts.channels);  // an order code names no more
        } else {
            EXPECT_EQ(t.lcdInit.code, LcdOrderCode::None);
            EXPECT_EQ(t.lcdInit.timeoutMs, 0u);
            EXPECT_EQ(t.lcdInit.channels, LcdInitForm{}.channels);
            EXPECT_EQ(t.lcdInit.fixed, 0);
            EXPECT_EQ(t.lcdPages, 0);
            EXPECT_FALSE(t.page.clearingTotalAlarms);
        }
        if (!t.Is(TypeFamily::LedPatrol)) {
            EXPECT_EQ(t.patrol.kind, PatrolKind::None);
            EXPECT_FALSE(t.patrol.fixedAlarms);
        }
        if (!t.Is(TypeFamily::LedRegulator)) { EXPECT_EQ(t.ledPidV4, LedPidV4Init::None); }
        if (t.page.railAcquisition) { EXPECT_TRUE(t.Is(TypeFamily::Rail) && t.counts.loops == 0); }

        // The recorder pages' register map and lists belong to the recorder page set.
        const bool recorder = t.pages == PageSet::Recorder;
        EXPECT_EQ(t.page.map != RecorderMap::None, recorder);
        if (!recorder) {
            EXPECT_EQ(t.page.signals, InputSignals::Standard);
            EXPECT_FALSE(t.page.totalising);
            EXPECT_EQ(t.page.olderBauds, BaudList::None);
            EXPECT_FALSE(t.page.newerWideBauds);
            EXPECT_EQ(t.page.displayCurves, 0);
            EXPECT_EQ(t.page.touchSound, TouchSound::None);
            EXPECT_FALSE(t.Has(kCapTwoPulseInputs));
            EXPECT_EQ(t.sheetSystem.kind, SystemRule::Newer);
        }
        if (t.Has(kCapTwoPulseInputs)) { EXPECT_GT(t.counts.flows, 0); }
        if (t.page.heatCool) { EXPECT_GT(t.counts.loops, 0); }
        // The order-code facts are the V16 order-code page's.
        if (t.page.order.form != OrderForm::None) {
            EXPECT_TRUE(recorder || t.pages == PageSet::Zd00 || t.pages == PageSet::EtherPid);
        }
        EXPECT_TRUE(t.live.idReg == 29 || t.live.idReg == 39) << int{t.live.idReg};
    }
}

// The counts fit the pages the configuration sheet has for them.
TEST(TypeRowTest, CountsFitTheSheetsPages) {
    constexpr int kInputPages = std::extent_v<decltype(CSetCfgSheet::m_jlyV16AiDlg)>;
    constexpr int kLoopPages = std::extent_v<decltype(CSetCfgSheet::m_lcdMPidCtrlDlg)>;
    static_assert(kLoopPages == std::extent_v<decltype(CSetCfgSheet::m_lcdMPPidCtrlDlg)>);
    for (const TypeRow& t : kTypeRows) {
        SCOPED_TRACE(t.name);
        const TypeCounts& n = t.counts;
        const bool recorder = t.pages == PageSet::Recorder;
        EXPECT_EQ(n.inputChannels > 0, recorder);
        EXPECT_LE(t.InputPages(), kInputPages);
        if (n.flows > 0 || n.inputRelays > 0) { EXPECT_TRUE(recorder); }
        if (n.flowRelays > 0) { EXPECT_GT(n.flows, 0); }
        if (n.loopRelays > 0) { EXPECT_GT(n.loops, 0); }
        const bool loopPages = t.pages == PageSet::LcdMultiProgram || t.pages == PageSet::LcdMultiPid;
        if (loopPages) {
            EXPECT_GE(n.loops, 1);
            EXPECT_LE(n.loops, kLoopPages);
        } else if (!recorder) {
            EXPECT_EQ(n.loops, 0);
        }
        // The record page's registers where the sheet shows it.
        const bool record = recorder || t.pages == PageSet::Zd00 || t.pages == PageSet::Xt00;
        EXPECT_EQ(n.recordRegBase > 0, record);
        if (!record) { EXPECT_EQ(n.recordRelays, 0); }
        EXPECT_EQ(n.digitalInputs > 0, t.pages == PageSet::Xt00);
        EXPECT_EQ(n.customInputs > 0, t.pages == PageSet::Xt00);
    }
}

// The file each row names is one the file page can keep.
TEST(TypeRowTest, FileFormsAreWellFormed) {
    for (const TypeRow& t : kTypeRows) {
        SCOPED_TRACE(t.name);
        const FileForm& f = t.file;
        switch (f.kind) {
        case FileKind::NoPage:
        case FileKind::NoFile: EXPECT_EQ(f.layout, FileLayout::None); break;
        case FileKind::KeyValue: EXPECT_NE(f.layout, FileLayout::None); break;
        case FileKind::Tabbed: EXPECT_EQ(f.layout, FileLayout::XT00); break;
        }
        // The layouts that take their header line from the type have one.
        const bool header = f.layout == FileLayout::UltraThin || f.layout == FileLayout::FlowRecorder;
        EXPECT_EQ(f.header != nullptr, header);
        if (f.header) { EXPECT_EQ(f.header[0], '['); }
        if (f.system.kind != SystemRule::Newer) { EXPECT_EQ(f.kind, FileKind::KeyValue); }
    }
}

// A calibration form says nothing beyond its recipe, and its automatic page fits the type.
TEST(TypeRowTest, CalibrationFormsAreWellFormed) {
    for (const TypeRow& t : kTypeRows) {
        SCOPED_TRACE(t.name);
        const CalForm& cal = t.cal;
        if (cal.recipe == CalRecipe::None) {
            // No sheet: the launcher takes nothing from the form.
            EXPECT_EQ(cal.caption, nullptr);
            EXPECT_TRUE(cal.captionNamesChannel);
            EXPECT_EQ(cal.autoPage, AutoCalPage::None);
            EXPECT_EQ(cal.rangeGroup, 0);
            EXPECT_FALSE(cal.cu50On20mV || cal.ownExtBlockLow || cal.ownExtBlockHigh);
        } else {
            ASSERT_NE(cal.caption, nullptr);
            EXPECT_STRNE(cal.caption, "");
        }
        EXPECT_GE(cal.rangeGroup, 0);
        EXPECT_LE(cal.rangeGroup, t.counts.channels);
        if (cal.autoPage == AutoCalPage::None) {
            // The automatic page's columns and "恢复默认" blocks belong to that page.
            EXPECT_EQ(cal.autoColumns, 0);
            EXPECT_EQ(cal.defaultBlocks, 0);
            EXPECT_EQ(cal.defaultShortBlock, 0);
        }
        // The page shows two instruments of four columns and restores at most sixteen blocks.
        EXPECT_GE(cal.autoColumns, 0);
        EXPECT_LE(cal.autoColumns, CAutoDlg::kColumns / 2);
        EXPECT_GE(cal.defaultBlocks, 0);
        EXPECT_LE(cal.defaultBlocks, 16);
        if (cal.autoPage == AutoCalPage::BelowV500) {
            EXPECT_TRUE(t.versions.count > 0 && std::strcmp(t.versions.text[0], "V5.00") < 0);
        }
        // The extended pairs and the Cu50 reference are the 32-bit registers'.
        if (t.Has(kCapCal16Bit)) { EXPECT_FALSE(cal.cu50On20mV || cal.ownExtBlockLow || cal.ownExtBlockHigh); }
        // A caption without the channel only where there is one channel.
        if (!cal.captionNamesChannel) { EXPECT_EQ(t.counts.channels, 1); }
    }
}

// The families and capabilities of the types listed so far, by type: a type that moves to
// another family or gains or loses a capability shows here.
TEST(TypeRowTest, TheListedTypesKeepTheirFamiliesAndCapabilities) {
    const std::map<TypeFamily, std::vector<T>> families = {
        {TypeFamily::LedRegulator,
         {T::KM00, T::KM40, T::RB00, T::RC00, T::RD00, T::RD01, T::RF00_60, T::RF01, T::RF00_50, T::RH00, T::LG00,
          T::LG10, T::LG20}},
        {TypeFamily::LedPatrol, {T::LJ00, T::LJ40, T::LJ02, T::GL02, T::LJ03}},
        {TypeFamily::Lcd,
         {T::NS00, T::NU00, T::NW00, T::NW60, T::NW70, T::GA00, T::GC00, T::GE00, T::GF00, T::GH00, T::GK00, T::GK20,
          T::GK30}},
        {TypeFamily::Board, {T::XB00, T::ZC00Acq, T::ZC00Tx, T::GA00TAcq}},
        {TypeFamily::V16Recorder, {T::XD00, T::XP00, T::XR00F, T::XF00, T::XD00C, T::XP00C, T::XF00C, T::NZ10}},
        {TypeFamily::Zd00, {T::ZD00}},
        {TypeFamily::EtherPid, {T::EtherPid}},
        {TypeFamily::UltraThin, {T::VB10, T::VB60, T::VB30, T::VE10, T::VE60, T::VE30, T::VH10, T::VH60, T::VH30,
                                 T::GA00T}},
        {TypeFamily::Rail, {T::BQ10, T::BQ30, T::BQ60}},
        {TypeFamily::Xt00, {T::XT00}},
    };
    auto members = [&](std::initializer_list<TypeFamily> fs, std::initializer_list<T> more) {
        std::set<T> s(more);
        for (TypeFamily f : fs) s.insert(families.at(f).begin(), families.at(f).end());
        return s;
    };
    const std::set<T> tcp = members({TypeFamily::V16Recorder, TypeFamily::Zd00, TypeFamily::EtherPid,
                                     TypeFamily::UltraThin, TypeFamily::Rail, TypeFamily::Xt00},
                                    {T::ZC00Acq, T::ZC00Tx});
    const std::set<T> cal16 = members({TypeFamily::LedRegulator}, {T::LJ00, T::LJ40});
    const std::set<T> twoPulses = {T::VB60, T::VE60, T::VH60};
    std::set<T> listed;
    for (const auto& [family, types] : families) {
        for (T id : types) {
            SCOPED_TRACE(IndexOf(id));
            EXPECT_TRUE(listed.insert(id).second);
            const TypeRow& t = TypeRowOf(id);
            EXPECT_EQ(t.family, family);
            EXPECT_EQ(t.Has(kCapTcp), tcp.count(id) == 1);
            EXPECT_EQ(t.Has(kCapCal16Bit), cal16.count(id) == 1);
            EXPECT_EQ(t.Has(kCapTwoPulseInputs), twoPulses.count(id) == 1);
            EXPECT_EQ(t.Has(kCapSettings), id != T::ZC00Tx);  // the transmitter board has no sheet
        }
    }
    EXPECT_EQ(listed.size(), static_cast<size_t>(IndexOf(T::XT00) + 1));
}

// Enter in the main window opens the calibration sheet on channel 0 of every row with a recipe,
// in each of its versions, captioned with the row's stem and with the recipe's pages (the
// automatic page first where the form and the version have it); a row without a recipe opens
// none.
TEST(TypeRowTest, CalibrationSheetOpensOnChannelZeroWithTheRecipesPages) {
    using V = std::vector<std::string>;
    const std::map<CalRecipe, V> channelZero = {
        {CalRecipe::LedRegulator,
         {"5v", "20mv", "10ma", "100mv", "40mv", "20ma", "pt100", "cu50", "cu100", "linerr", "cold", "ao"}},
        {CalRecipe::LedPatrol, {"5v", "20mv", "10ma", "100mv", "40mv", "20ma", "pt100", "cu100", "linerr", "cold", "ao"}},
        {CalRecipe::LedPatrolMv, {"100mv", "cold"}},
        {CalRecipe::Lcd, {"5v", "100mv", "20ma", "20mv", "pt100", "cu100", "cu50", "cold", "ao"}},
        {CalRecipe::LcdBatch, {"20mv", "ao"}},
        {CalRecipe::Boards, {"5v", "100mv", "20mv", "zorn"}},
        {CalRecipe::BoardsOutput, {"5v", "100mv", "20mv", "zorn", "ao"}},
        {CalRecipe::BoardsCounts, {"5v", "100mv", "20mv", "pt100l", "ao"}},
        {CalRecipe::Output, {"ao"}},
        {CalRecipe::Pt100, {"zorn"}},
    };
    TempWorkDir work("typerowcal");
    ASSERT_TRUE(work.Ok());
    headless::Install();
    CMainDlg main;
    ASSERT_TRUE(main.Create());
    for (int i = 0; i < kTypeCount; ++i) {
        const TypeRow& t = kTypeRows[i];
        for (int v = 0; v < std::max(t.versions.count, 1); ++v) {
            const char* version = t.versions.count > 0 ? t.versions.text[v] : "";
            SCOPED_TRACE(std::to_string(i) + " " + version);
            ASSERT_TRUE(headless::Pick(main, 1100, i));
            main.m_nChannel = 0;  // the channel comes from the settings file
            if (t.versions.count > 0) {
                ASSERT_TRUE(headless::Pick(main, 1036, v));
            }
            ASSERT_TRUE(headless::Pick(main, 1098, 0));
            ASSERT_TRUE(headless::Type(main, 2017, "1"));
            main.m_pCalSheet.reset();
            ASSERT_TRUE(headless::PressEnter(main));
            if (t.cal.recipe == CalRecipe::None) {
                EXPECT_FALSE(main.m_pCalSheet);
                continue;
            }
            ASSERT_TRUE(main.m_pCalSheet);
            CBiaoDingSheet& s = *main.m_pCalSheet;
            EXPECT_TRUE(s.IsWindowVisible());
            CString title;
            s.GetWindowText(title);
            EXPECT_EQ(title.str().rfind(t.cal.caption, 0), 0u) << title.str();
            const std::map<const CPropertyPage*, std::string> names = {
                {&s.m_dlg20ma, "20ma"},   {&s.m_dlg100mv, "100mv"}, {&s.m_dlg5v, "5v"},       {&s.m_dlg20mv, "20mv"},
                {&s.m_dlgpt100, "pt100"}, {&s.m_dlgcu50, "cu50"},   {&s.m_dlgcu100, "cu100"}, {&s.m_dlg10ma, "10ma"},
                {&s.m_dlg40mv, "40mv"},   {&s.m_dlgcold, "cold"},   {&s.m_dlgAo5V, "ao"},     {&s.m_autoDlg, "auto"},
                {&s.m_linerR, "linerr"},  {&s.m_pt100Zorn, "zorn"}, {&s.m_dlgPt100L, "pt100l"},
            };
            V tabs;
            for (int k = 0; k < s.GetPageCount(); ++k) tabs.push_back(names.at(s.GetPage(k)));
            V expected = channelZero.at(t.cal.recipe);
            const bool autoPage = t.cal.autoPage == AutoCalPage::Always ||
                                  (t.cal.autoPage == AutoCalPage::BelowV500 && std::strcmp(version, "V5.00") < 0);
            if (autoPage) expected.insert(expected.begin(), "auto");
            EXPECT_EQ(tabs, expected);
            EXPECT_EQ(s.GetActivePage(), s.GetPage(0));
            ASSERT_TRUE(headless::Close(s));
            EXPECT_TRUE(main.IsWindowVisible());
        }
    }
}

}  // namespace
