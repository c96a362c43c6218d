// The type rows: every row as the instruments, the type list and the old per-type tables knew
// it, written out here by hand so that a typo in any field of any row shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "platform/headless.h"
#include "tests/support/tempworkdir.h"

namespace {

bool In(int i, std::initializer_list<int> set) {
    for (int k : set)
        if (k == i) return true;
    return false;
}

TEST(TypeRowTest, EveryRowHoldsItsTypesNameIdsCountsVersionsAndMismatchText) {
    struct Row {
        int index;
        const char* name;
        BYTE id0, id1;
        int channels, outputs;
        std::vector<const char*> versions;  // in list order, the default last
        const char* mismatch;
    };
    const Row rows[] = {
        {0, "KM00调节器", 0x0B, 0x1D, 1, 1, {"V1.00"}, "该仪表不是KM00简易调节器"},
        {1, "KM40调节器", 0x0B, 0x47, 1, 1, {"V1.00"}, "该仪表不是KM40简易多段调节器"},
        {2, "RB00单路表", 0x10, 0x11, 1, 2, {"V4.00", "V5.00"}, "该仪表不是RB00单显表"},
        {3, "RC00双路表", 0x20, 0x21, 2, 2, {"V4.00", "V5.00"}, "该仪表不是RC00双显表"},
        {4, "RD00调节器", 0x2E, 0x2E, 2, 2, {"V4.00", "V5.00"}, "该仪表不是RD00调节器"},
        {5, "RD01调节器", 0x28, 0x29, 2, 2, {"V4.00"}, "该仪表不是RD01调节器"},
        {6, "RF00六十段", 0x2A, 0x2A, 1, 2, {"V4.00", "V5.00"}, "该仪表不是RF02六十段调节器"},
        {7, "RF01五十段", 0x2C, 0x2C, 2, 2, {"V4.00", "V5.00"}, "该仪表不是RF00五十段双输出调节器"},
        {8, "RF00五十段", 0x2B, 0x2B, 2, 2, {"V4.00"}, "该仪表不是RF01五十段调节器"},
        {9, "RH00手操器", 0x26, 0x27, 2, 2, {"V4.00", "V5.00"}, "该仪表不是RH00手操器"},
        {10, "LG00流量仪", 0x30, 0x31, 3, 2, {"V4.00", "V5.00"}, "该仪表不是LG00流量仪"},
        {11, "LG10热量仪", 0x32, 0x33, 3, 2, {"V4.00", "V5.00"}, "该仪表不是LG10热量仪"},
        {12, "LG20容积仪", 0x34, 0x35, 1, 2, {"V4.00", "V5.00"}, "该仪表不是LG20容积仪"},
        {13, "LJ00巡检仪", 0x40, 0x41, 16, 8, {"V4.00"}, "该仪表不是LJ00巡检仪"},
        {14, "LJ40巡检仪", 0x43, 0x43, 4, 8, {"V4.00"}, "该仪表不是LJ40四显巡检仪"},
        {15, "LJ02巡检仪", 0x40, 0x41, 16, 8, {"V1.00"}, "该仪表不是LJ02巡检仪"},
        {16, "GL02巡检仪", 0x44, 0x44, 16, 8, {"V2.00"}, "该仪表不是GL02巡检仪"},
        {17, "LJ03巡检仪", 0x42, 0x42, 5, 8, {}, "该仪表不是LJ03巡检仪"},
        {18, "NS00记录仪", 0x5D, 0x5D, 3, 3, {"V1.00"}, "该仪表不是NS00三通道流量仪"},
        {19, "NU00调节仪", 0x57, 0x57, 1, 2, {"V1.00"}, "该仪表不是NU00调节器"},
        {20, "NW00流量仪", 0x5B, 0x5B, 3, 2, {"V1.10"}, "该仪表不是NW00三通道流量仪"},
        {21, "NW60流量仪", 0x56, 0x56, 3, 2, {"V1.02"}, "该仪表不是NW60三通道流量仪"},
        {22, "NW70定量仪", 0x59, 0x59, 3, 1, {"V1.01"}, "该仪表不是NW70定量仪"},
        {23, "GA00记录仪", 0x50, 0x50, 4, 4, {"V2.00"}, "该仪表不是GA00记录仪"},
        {24, "GC00控制器", 0x51, 0x51, 4, 4, {"V2.00"}, "该仪表不是GC00液晶多回路PID"},
        {25, "GE00调节器", 0x52, 0x52, 2, 4, {"V2.00"}, "该仪表不是GE00液晶单回路PID"},
        {26, "GF00调节器", 0x53, 0x53, 4, 4, {"V2.00"}, "该仪表不是GF00液晶多回路PID"},
        {27, "GH00手操器", 0x54, 0x54, 2, 4, {"V2.00"}, "该仪表不是GH00液晶手操器"},
        {28, "GK00流量仪", 0x5E, 0x5E, 4, 4, {"V2.00"}, "该仪表不是GK00贸易结算仪"},
        {29, "GK20容积仪", 0x5C, 0x5C, 4, 4, {"V2.00"}, "该仪表不是GK20液晶容积仪"},
        {30, "GK30天然气", 0x5A, 0x5A, 4, 4, {"V2.00"}, "该仪表不是GK30天然气积算仪"},
        {31, "XB00采集板", 0x60, 0x60, 12, 12, {"V1.00"}, "该仪表不是XB01采集板卡"},
        {32, "XD00记录仪", 0x62, 0x62, 60, 12, {"V2.17", "V2.40"}, "该仪表不是XB00记录仪"},
        {33, "XP00流量仪", 0x64, 0x64, 24, 12, {"V4.13", "V4.30"}, "该仪表不是XP00流量仪"},
        {34, "XR00F流量仪", 0x6A, 0x6A, 24, 12, {"V1.00"}, "该仪表不是XR00F流量仪"},
        {35, "XF00调节器", 0x66, 0x66, 24, 12, {"V3.10", "V3.40"}, "该仪表不是XF00调节器"},
        {36, "XD00C记录仪", 0x63, 0x63, 32, 12, {"V1.00", "V2.00"}, "该仪表不是XD00C触摸式记录仪"},
        {37, "XP00C流量仪", 0x65, 0x65, 24, 12, {"V1.05", "V2.00"}, "该仪表不是XP00C触摸式流量仪"},
        {38, "XF00C调节器", 0x67, 0x67, 24, 12, {"V2.00", "V3.00"}, "该仪表不是XF00C触摸式调节器"},
        {39, "NZ10记录仪", 0x62, 0x62, 12, 6, {"V1.05", "V1.32"}, "该仪表不是NZ10记录仪"},
        {40, "ZC00采集板", 0x70, 0x70, 14, 18, {"V1.00"}, "该仪表不是ZC01采集板卡"},
        {41, "ZC00变送板", 0x64, 0x64, 1, 14, {"V1.00"}, "该仪表不是ZC02变送板"},
        {42, "ZD00记录仪", 0x72, 0x72, 48, 18, {"V1.00"}, "该仪表不是ZD00记录仪"},
        {43, "以太网PID板", 0x68, 0x68, 14, 0, {"V1.00"}, "该仪表不是ZPID以太网PID板"},
        {44, "VB10记录仪", 0x80, 0x80, 4, 1, {"V1.00"}, "该仪表不是VB10超薄记录仪"},
        {45, "VB60流量仪", 0x81, 0x81, 3, 1, {"V1.00"}, "该仪表不是VB60超薄流量仪"},
        {46, "VB30调节仪", 0x82, 0x82, 4, 1, {"V1.00"}, "该仪表不是VB30超薄调节仪"},
        {47, "VE10记录仪", 0x84, 0x84, 8, 3, {"V1.00"}, "该仪表不是VE10超薄记录仪"},
        {48, "VE60流量仪", 0x85, 0x85, 6, 2, {"V1.00"}, "该仪表不是VE60超薄流量仪"},
        {49, "VE30调节仪", 0x86, 0x86, 6, 2, {"V1.00"}, "该仪表不是VE30超薄调节仪"},
        {50, "VH10记录仪", 0x88, 0x88, 10, 4, {"V1.00"}, "该仪表不是VH10超薄记录仪"},
        {51, "VH60流量仪", 0x89, 0x89, 8, 2, {"V1.00"}, "该仪表不是VH60超薄流量仪"},
        {52, "VH30调节仪", 0x8A, 0x8A, 8, 2, {"V1.00"}, "该仪表不是VH30超薄调节仪"},
        {53, "BQ10采集器", 0x02, 0xB5, 4, 4, {"V1.00"}, "该仪表不是BQ10导轨多回路采集器"},
        {54, "BQ30调节器", 0x02, 0xC9, 4, 4, {"V1.00"}, "该仪表不是BQ30导轨多回路调节仪"},
        {55, "BQ60流量仪", 0x02, 0xE7, 3, 4, {"V1.00"}, "该仪表不是BQ60导轨流量仪"},
        {56, "GA00T记录仪", 0x8C, 0x8C, 8, 4, {"V1.00"}, "该仪表不是GA00T记录仪"},
        {57, "GA00T采集板", 0x60, 0x60, 4, 0, {"V1.00"}, "该仪表不是GA00T采集板"},
        {58, "XT00记录仪", 0x90, 0x90, 32, 12, {"V1.00"}, "该仪表不是XT00记录仪"},
    };
    ASSERT_EQ(std::size(rows), static_cast<size_t>(kTypeCount));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        const TypeRow& t = TypeRowOf(r.index);
        EXPECT_EQ(t.Index(), r.index);
        EXPECT_EQ(&t, &kTypeRows[r.index]);
        EXPECT_STREQ(t.name, r.name);
        EXPECT_EQ(t.idBytes[0], r.id0);
        EXPECT_EQ(t.idBytes[1], r.id1);
        EXPECT_EQ(t.counts.channels, r.channels);
        EXPECT_EQ(t.counts.outputs, r.outputs);
        ASSERT_EQ(t.versions.count, static_cast<int>(r.versions.size()));
        for (size_t v = 0; v < r.versions.size(); ++v) EXPECT_STREQ(t.versions.text[v], r.versions[v]);
        EXPECT_EQ(t.versions.Default(), r.versions.empty() ? nullptr : t.versions.text[r.versions.size() - 1]);
        EXPECT_STREQ(t.mismatch, r.mismatch);
        EXPECT_LT(std::strlen(t.mismatch), 60u);
    }
}

TEST(TypeRowTest, NamesAndTextsAreUniqueAndOnlyTheKnownPairsShareIdBytes) {
    std::set<std::string> names, texts;
    std::vector<std::pair<int, int>> shared;
    for (int i = 0; i < kTypeCount; ++i) {
        const TypeRow& t = kTypeRows[i];
        EXPECT_TRUE(names.insert(t.name).second) << i;
        EXPECT_TRUE(texts.insert(t.mismatch).second) << i;
        EXPECT_EQ(std::strncmp(t.mismatch, "该仪表不是", std::strlen("该仪表不是")), 0) << i;
        EXPECT_GE(t.counts.channels, 1) << i;
        for (int k = 0; k < i; ++k)
            if (std::memcmp(kTypeRows[k].idBytes, t.idBytes, 2) == 0) shared.push_back({k, i});
    }
    // The model check accepts either instrument of such a pair for either type (by the later one).
    EXPECT_EQ(shared, (std::vector<std::pair<int, int>>{{13, 15}, {32, 39}, {33, 41}, {31, 57}}));
    // The rail-mount ids are one 16-bit number.
    EXPECT_EQ(kTypeRows[IndexOf(TypeId::BQ10)].idBytes[0] * 256 + kTypeRows[53].idBytes[1], 0x02B5);
    EXPECT_EQ(kTypeRows[IndexOf(TypeId::BQ30)].idBytes[0] * 256 + kTypeRows[54].idBytes[1], 0x02C9);
    EXPECT_EQ(kTypeRows[IndexOf(TypeId::BQ60)].idBytes[0] * 256 + kTypeRows[55].idBytes[1], 0x02E7);
}

TEST(TypeRowTest, APositionOutsideTheListHasTheEmptyRow) {
    for (int index : {-1, kTypeCount, 1000}) {
        const TypeRow& t = TypeRowOf(index);
        EXPECT_EQ(t.id, TypeId::None);
        EXPECT_EQ(t.family, TypeFamily::None);
        EXPECT_EQ(t.caps, 0u);
        EXPECT_EQ(t.counts.channels, 0);
        EXPECT_EQ(t.versions.count, 0);
        EXPECT_EQ(t.pages, PageSet::None);
        EXPECT_EQ(t.file.kind, FileKind::NoPage);
        EXPECT_STREQ(t.name, "");
        EXPECT_EQ(t.calCaption, nullptr);
        EXPECT_FALSE(t.HasChannel(0));
    }
    EXPECT_EQ(&TypeRowOf(TypeId::XT00), &kTypeRows[58]);
    EXPECT_EQ(IndexOf(TypeId::XT00), kTypeCount - 1);
}

// The families and capabilities as list ranges: what the code decided by index before the rows.
TEST(TypeRowTest, FamiliesAndCapabilitiesKeepTheOldRanges) {
    for (int i = 0; i < kTypeCount; ++i) {
        SCOPED_TRACE(i);
        const TypeRow& t = kTypeRows[i];
        EXPECT_EQ(t.Has(kCapTcp), i >= 32 && i != 57);
        EXPECT_EQ(t.Has(kCapCal16Bit), i < 15);
        EXPECT_EQ(t.IsLed(), i < 18);
        EXPECT_EQ(t.Is(TypeFamily::LedRegulator), i <= 12);
        EXPECT_EQ(t.Is(TypeFamily::Lcd), i >= 18 && i <= 30);
        EXPECT_EQ(t.Is(TypeFamily::UltraThin), (i >= 44 && i <= 52) || i == 56);
        EXPECT_EQ(t.Is(TypeFamily::V16Recorder), i >= 32 && i <= 39);
        EXPECT_EQ(t.Is(TypeFamily::Board), In(i, {31, 40, 41, 57}));
        EXPECT_EQ(t.Is(TypeFamily::Rail), i >= 53 && i <= 55);
        EXPECT_EQ(t.Has(kCapTouchSoundReg), i >= 44 && i <= 52);
        EXPECT_EQ(t.Has(kCapTouchSound), (i >= 36 && i <= 38) || (i >= 44 && i <= 52));
        EXPECT_EQ(t.Has(kCapTwoPulseInputs), In(i, {45, 48, 51}));
        EXPECT_EQ(t.Has(kCapLiveData), In(i, {2, 3, 4, 7, 9, 10, 11, 12, 13, 20, 21, 28, 31, 40}));
        EXPECT_EQ(t.Has(kCapSettings), i != 41);
        // The automatic calibration page: the LED regulators but RD00 and the fifty-segment
        // ones below V5.00, the four-channel patrols and the LCD types but the batch meter.
        EXPECT_EQ(t.Has(kCapAutoCalBelowV500), i <= 12 && !In(i, {4, 7, 8}));
        EXPECT_EQ(t.Has(kCapAutoCal), (i <= 12 && !In(i, {4, 7, 8})) || i == 13 || i == 14 ||
                                          (i >= 18 && i <= 21) || (i >= 23 && i <= 30));
        for (int c = 0; c < t.counts.channels; ++c) EXPECT_EQ(t.HasChannel(c), i != 17 || c == 0 || c == 4) << c;
        EXPECT_FALSE(t.HasChannel(t.counts.channels));
        EXPECT_FALSE(t.HasChannel(-1));
    }
}

TEST(TypeRowTest, CalibrationCaptions) {
    const char* const stems[kTypeCount] = {
        nullptr,                  nullptr,                  "DUZ-RB00单路表标定",     "DUZ-RC00双路表标定",
        "DUZ-RD00调节器标定",     "DUZ-RD01调节器标定",     "DUZ-RF00六十段标定",     "DUZ-RF00五十段标定",
        "DorvikRF00五十段标定",   "DUZ-RH00手操器标定",     "DUZ-LG00流量仪标定",     "DUZ-LG10热量仪标定",
        "DUZ-LG20容积仪标定",     "DUZ-LJ00巡检仪标定",     "DUZ-LJ40巡检仪标定",     "DUZ-LJ02巡检仪标定",
        "DUZ-GL02巡检仪标定",     "DUZ-Sarnet巡检仪标定",   "DUZ-NS00流量仪标定",     "DUZ-NU00调节仪标定",
        "DUZ-NW00流量仪标定",     "DUZ-NW60流量仪标定",     "DUZ-NW30定量仪标定",     "DUZ-GA00记录仪标定",
        "DUZ-GC00控制器标定",     "DUZ-GE00控制器标定",     "DUZ-GF00调节器标定",     "DUZ-GH00手操器标定",
        "DUZ-GK00流量仪标定",     "DUZ-GK20容积仪标定",     "DUZ-GK30天然气标定",     "V16采集板卡标定",
        "DUZ-XD00记录仪标定",     "DUZ-XP00流量仪标定",     "DUZ-XR00F流量仪标定",    "DUZ-XF00调节器标定",
        "DUZ-XD00C记录仪标定",    "DUZ-XP00C流量仪标定",    "DUZ-XF00C调节器标定",    "DUZ-NZ10记录仪标定",
        "V32采集板卡标定",        "V32变送板卡标定",        nullptr,                  "DUZ-以太网PID板标定",
        "DUZ-VB10记录仪标定",     "DUZ-VB60流量仪标定",     "DUZ-VB30调节仪标定",     "DUZ-VE10记录仪标定",
        "DUZ-VE60流量仪标定",     "DUZ-VE30调节仪标定",     "DUZ-VH10记录仪标定",     "DUZ-VH60流量仪标定",
        "DUZ-VH30调节仪标定",     "DUZ-BQ10采集器标定",     "DUZ-BQ30调节仪标定",     "DUZ-BQ60流量仪标定",
        "DUZ-GA00T记录仪标定",    "DUZ-GA00T采集板标定",    nullptr,
    };
    for (int i = 0; i < kTypeCount; ++i) {
        SCOPED_TRACE(i);
        if (stems[i]) EXPECT_STREQ(kTypeRows[i].calCaption, stems[i]);
        else EXPECT_EQ(kTypeRows[i].calCaption, nullptr);
        EXPECT_EQ(kTypeRows[i].calCaptionNamesChannel, i != 2 && i != 12);
    }
}

// The calibration forms: the recipe of every row, the channels that share the voltage ranges,
// the automatic page's columns and default blocks, and the Cu50 reference of the LCD types.
TEST(TypeRowTest, CalibrationForms) {
    using C = CalRecipe;
    const C recipes[kTypeCount] = {
        C::None, C::None,                                                                  // 0-1
        C::LedRegulator, C::LedRegulator, C::LedRegulator, C::LedRegulator, C::LedRegulator,  // 2-6
        C::LedRegulator, C::LedRegulator, C::LedRegulator, C::LedRegulator, C::LedRegulator,  // 7-11
        C::LedRegulator, C::LedPatrol, C::LedPatrol, C::BoardsCounts, C::BoardsCounts,        // 12-16
        C::LedPatrolMv, C::Lcd, C::Lcd, C::Lcd, C::Lcd, C::LcdBatch,                          // 17-22
        C::Lcd, C::Lcd, C::Lcd, C::Lcd, C::Lcd, C::Lcd, C::Lcd, C::Lcd,                       // 23-30
        C::Boards, C::BoardsOutput, C::BoardsOutput, C::BoardsOutput, C::BoardsOutput,        // 31-35
        C::Boards, C::Boards, C::Boards, C::BoardsCounts, C::Boards, C::Output, C::None,      // 36-42
        C::Pt100, C::BoardsOutput, C::BoardsOutput, C::BoardsOutput, C::BoardsOutput,         // 43-47
        C::BoardsOutput, C::BoardsOutput, C::BoardsOutput, C::BoardsOutput, C::BoardsOutput,  // 48-52
        C::BoardsOutput, C::BoardsOutput, C::BoardsOutput, C::BoardsOutput, C::Boards,        // 53-57
        C::None,                                                                           // 58
    };
    struct Auto { int index, columns, blocks, shortBlock; };
    const Auto autos[] = {{2, 1, 1, 0},  {3, 2, 2, 0},  {5, 2, 2, 0},   {6, 2, 1, 0},  {9, 2, 2, 0},
                          {10, 3, 2, 218}, {11, 3, 2, 218}, {12, 1, 0, 18}, {13, 0, 16, 0}, {14, 0, 4, 0}};
    for (int i = 0; i < kTypeCount; ++i) {
        SCOPED_TRACE(i);
        const CalForm& cal = kTypeRows[i].cal;
        EXPECT_EQ(cal.recipe, recipes[i]);
        // A sheet to open where the launcher has a caption for it.
        EXPECT_EQ(cal.recipe != CalRecipe::None, kTypeRows[i].calCaption != nullptr);
        const int group = In(i, {15, 16}) ? 8 : In(i, {18, 19, 20, 21}) ? 1 : (i >= 31 && i <= 39) ? 12
                        : i == 40 ? 7 : In(i, {56, 57}) ? 4 : 0;
        EXPECT_EQ(cal.rangeGroup, group);
        Auto a{i, 0, 0, 0};
        for (const Auto& x : autos)
            if (x.index == i) a = x;
        EXPECT_EQ(cal.autoColumns, a.columns);
        EXPECT_EQ(cal.defaultBlocks, a.blocks);
        EXPECT_EQ(cal.defaultShortBlock, a.shortBlock);
        EXPECT_EQ(cal.cu50On20mV, In(i, {18, 20, 21}));
        EXPECT_EQ(cal.ownExtBlockLow, In(i, {18, 20, 21, 22, 40}));
        EXPECT_EQ(cal.ownExtBlockHigh, In(i, {15, 16, 56}));
    }
}

// Enter in the main window opens the calibration sheet on channel 0 of every row with a recipe,
// in each of its versions, with the recipe's pages (the automatic page first where the type and
// version have it); a row without a recipe opens none.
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
            EXPECT_EQ(title.str().rfind(t.calCaption, 0), 0u) << title.str();
            const std::map<const CPropertyPage*, std::string> names = {
                {&s.m_dlg20ma, "20ma"},   {&s.m_dlg100mv, "100mv"}, {&s.m_dlg5v, "5v"},       {&s.m_dlg20mv, "20mv"},
                {&s.m_dlgpt100, "pt100"}, {&s.m_dlgcu50, "cu50"},   {&s.m_dlgcu100, "cu100"}, {&s.m_dlg10ma, "10ma"},
                {&s.m_dlg40mv, "40mv"},   {&s.m_dlgcold, "cold"},   {&s.m_dlgAo5V, "ao"},     {&s.m_autoDlg, "auto"},
                {&s.m_linerR, "linerr"},  {&s.m_pt100Zorn, "zorn"}, {&s.m_dlgPt100L, "pt100l"},
            };
            V tabs;
            for (int k = 0; k < s.GetPageCount(); ++k) tabs.push_back(names.at(s.GetPage(k)));
            V expected = channelZero.at(t.cal.recipe);
            const bool autoPage = t.Has(kCapAutoCal) && !(t.Has(kCapAutoCalBelowV500) && std::strcmp(version, "V5.00") >= 0);
            if (autoPage) expected.insert(expected.begin(), "auto");
            EXPECT_EQ(tabs, expected);
            EXPECT_EQ(s.GetActivePage(), s.GetPage(0));
            ASSERT_TRUE(headless::Close(s));
            EXPECT_TRUE(main.IsWindowVisible());
        }
    }
}

// The recorders' counts as the sheet's, the pages' and the file's tables held them.
TEST(TypeRowTest, RecorderCountsAsThePagesAndFilesHadThem) {
    struct Inputs { int index, pages, relays, lastPage; };
    const Inputs inputs[] = {
        {32, 10, 18, 6}, {33, 4, 18, 6}, {34, 4, 18, 6}, {35, 4, 18, 6}, {36, 6, 12, 2}, {37, 4, 12, 6},
        {38, 4, 12, 6},  {39, 2, 12, 6}, {44, 1, 2, 4},  {45, 1, 3, 3},  {46, 1, 1, 2},  {47, 2, 4, 2},
        {48, 1, 3, 6},   {49, 1, 2, 4},  {50, 2, 4, 4},  {51, 2, 5, 2},  {52, 1, 2, 4},  {56, 2, 4, 2},
    };
    struct Flows { int index, channels, flows, relays; };
    const Flows flows[] = {{33, 24, 8, 18}, {37, 24, 8, 12}, {45, 3, 1, 3}, {48, 6, 2, 5}, {51, 8, 2, 5}};
    struct Loops { int index, channels, loops, relays; };
    const Loops loops[] = {{35, 24, 8, 18}, {38, 24, 8, 12}, {46, 2, 1, 1}, {49, 4, 2, 2}, {52, 4, 2, 2}};
    struct Record { int index, channels, relays, regBase; };  // channels 0: XT00's own codes
    const Record records[] = {
        {32, 60, 18, 62},  {33, 24, 18, 62}, {35, 24, 18, 62}, {37, 24, 18, 62}, {38, 24, 18, 62},
        {34, 24, 18, 300}, {36, 32, 12, 62}, {39, 12, 12, 62}, {42, 48, 36, 100}, {44, 4, 2, 300},
        {46, 4, 2, 300},   {45, 3, 3, 300},  {47, 8, 4, 300},  {56, 8, 4, 300},  {48, 6, 5, 300},
        {49, 6, 5, 300},   {50, 10, 4, 300}, {51, 8, 5, 300},  {52, 8, 5, 300},  {58, 0, 24, 130},
    };
    struct Sources { int index, channels, flows, loops; };  // the output page's source list
    const Sources sources[] = {
        {32, 0, 0, 0},  {33, 24, 8, 0}, {37, 24, 8, 0}, {34, 24, 0, 0}, {35, 24, 0, 8}, {38, 24, 0, 8},
        {36, 32, 0, 0}, {39, 12, 0, 0}, {44, 4, 0, 0},  {45, 3, 1, 0},  {46, 2, 0, 1},  {47, 8, 0, 0},
        {48, 6, 2, 0},  {49, 4, 0, 2},  {52, 4, 0, 2},  {50, 10, 0, 0}, {51, 8, 2, 0},  {56, 8, 0, 0},
    };
    for (const Inputs& c : inputs) {
        SCOPED_TRACE(c.index);
        const TypeRow& t = kTypeRows[c.index];
        EXPECT_EQ(t.pages, PageSet::Recorder);
        EXPECT_EQ(t.InputPages(), c.pages);
        EXPECT_EQ(t.LastPageChannels(), c.lastPage);
        EXPECT_EQ(t.counts.inputRelays, c.relays);
    }
    for (const Flows& c : flows) {
        SCOPED_TRACE(c.index);
        const TypeRow& t = kTypeRows[c.index];
        EXPECT_EQ(t.counts.inputChannels, c.channels);
        EXPECT_EQ(t.counts.flows, c.flows);
        EXPECT_EQ(t.counts.flowRelays, c.relays);
    }
    for (const Loops& c : loops) {
        SCOPED_TRACE(c.index);
        const TypeRow& t = kTypeRows[c.index];
        EXPECT_EQ(t.counts.inputChannels, c.channels);
        EXPECT_EQ(t.counts.loops, c.loops);
        EXPECT_EQ(t.counts.loopRelays, c.relays);
    }
    for (const Record& c : records) {
        SCOPED_TRACE(c.index);
        const TypeRow& t = kTypeRows[c.index];
        if (c.channels) EXPECT_EQ(t.counts.channels, c.channels);
        EXPECT_EQ(t.counts.recordRelays, c.relays);
        EXPECT_EQ(t.counts.recordRegBase, c.regBase);
    }
    for (const Sources& c : sources) {
        SCOPED_TRACE(c.index);
        const TypeRow& t = kTypeRows[c.index];
        if (c.channels) EXPECT_EQ(t.counts.inputChannels, c.channels);
        EXPECT_EQ(t.counts.flows, c.flows);
        EXPECT_EQ(t.counts.loops, c.loops);
    }
    // No other type has input pages, flows, loops outside the LCD multi-loop types, or a record page.
    for (int i = 0; i < kTypeCount; ++i) {
        SCOPED_TRACE(i);
        const TypeRow& t = kTypeRows[i];
        const bool recorder = t.pages == PageSet::Recorder;
        EXPECT_EQ(t.counts.inputChannels > 0, recorder);
        if (!recorder) EXPECT_EQ(t.counts.loops, In(i, {24, 26}) ? 4 : 0);
        if (!recorder) EXPECT_EQ(t.counts.flows, 0);
        EXPECT_EQ(t.counts.recordRegBase > 0, recorder || i == 42 || i == 58);
    }
}

// Which system page the sheet shows and which section the file keeps, per version.
TEST(TypeRowTest, SystemPageRulesOfTheSheetAndTheFile) {
    struct Case { int index; const char* version; bool sheetOlder; bool fileOlder; };
    const Case cases[] = {
        {32, "V2.17", true, true},   {32, "V2.40", false, false}, {33, "V4.13", true, true},
        {33, "V4.30", false, true},  {35, "V3.10", true, true},   {35, "V3.40", false, true},
        {36, "V1.00", true, true},   {36, "V2.00", false, false}, {37, "V1.05", true, false},
        {37, "V2.00", false, false}, {38, "V2.00", true, false},  {38, "V3.00", false, false},
        {39, "V1.05", true, true},   {39, "V1.32", false, true},  {34, "V1.00", false, false},
        {44, "V1.00", false, false}, {48, "V1.00", false, false}, {52, "V1.00", false, false},
        {56, "V1.00", false, false}, {32, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + c.version);
        EXPECT_EQ(kTypeRows[c.index].sheetSystem.UsesOlder(c.version), c.sheetOlder);
        EXPECT_EQ(kTypeRows[c.index].file.system.UsesOlder(c.version), c.fileOlder);
    }
}

// The file each type keeps: its layout and header, as the file page's dispatch had them.
TEST(TypeRowTest, FileForms) {
    struct Case { int index; FileLayout layout; const char* header; };
    using L = FileLayout;
    const Case files[] = {
        {2, L::RB00, nullptr},  {3, L::RC00, nullptr},  {4, L::RD00, nullptr},  {5, L::RD01, nullptr},
        {6, L::RF00, nullptr},  {7, L::RF01, nullptr},  {8, L::Dorvik, nullptr}, {9, L::RH00, nullptr},
        {10, L::LG00, nullptr}, {11, L::LG10, nullptr}, {12, L::LG20, nullptr}, {13, L::LJ00, nullptr},
        {14, L::LJ40, nullptr}, {15, L::LJ00, nullptr}, {16, L::LJ00, nullptr}, {18, L::NS00, nullptr},
        {20, L::NW00, nullptr}, {21, L::NW00, nullptr}, {23, L::GA00, nullptr}, {24, L::GC00, nullptr},
        {25, L::GE00, nullptr}, {26, L::GF00, nullptr}, {27, L::GH00, nullptr}, {28, L::GK00, nullptr},
        {29, L::GK20, nullptr}, {30, L::GK30, nullptr}, {32, L::V16Recorder, nullptr},
        {33, L::FlowRecorder, "[QTVXP00 Config]"}, {35, L::XF00, nullptr}, {36, L::V16Recorder, nullptr},
        {39, L::V16Recorder, nullptr}, {42, L::ZD00, nullptr}, {44, L::UltraThin, "[DUZ-VB10 Config]"},
        {45, L::FlowRecorder, "[DUZ-VB60 Config]"}, {46, L::UltraThin, "[DUZ-VB30 Config]"},
        {47, L::UltraThin, "[DUZ-VE10 Config]"}, {48, L::FlowRecorder, "[DUZ-VE60 Config]"},
        {49, L::UltraThin, "[DUZ-VE30 Config]"}, {50, L::UltraThin, "[DUZ-VH10 Config]"},
        {51, L::FlowRecorder, "[DUZ-VH60 Config]"}, {52, L::UltraThin, "[DUZ-VH30 Config]"},
        {56, L::UltraThin, "[DUZ-GA00T Config]"}, {58, L::XT00, nullptr},
    };
    std::set<int> withFile;
    for (const Case& c : files) {
        SCOPED_TRACE(c.index);
        withFile.insert(c.index);
        const FileForm& f = kTypeRows[c.index].file;
        EXPECT_EQ(f.kind, c.index == 58 ? FileKind::Tabbed : FileKind::KeyValue);
        EXPECT_EQ(f.layout, c.layout);
        if (c.header) EXPECT_STREQ(f.header, c.header);
        else EXPECT_EQ(f.header, nullptr);
    }
    for (int i = 0; i < kTypeCount; ++i) {
        if (withFile.count(i)) continue;
        SCOPED_TRACE(i);
        // The page is there but says the type keeps no file; the others have no file page.
        EXPECT_EQ(kTypeRows[i].file.kind, In(i, {19, 22, 37, 38}) ? FileKind::NoFile : FileKind::NoPage);
        EXPECT_EQ(kTypeRows[i].file.layout, FileLayout::None);
    }
}

}  // namespace
