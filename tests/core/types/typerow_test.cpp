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

using T = TypeId;

bool In(int i, std::initializer_list<T> set) {
    for (T t : set)
        if (IndexOf(t) == i) return true;
    return false;
}

// The positions from first to last of the list.
bool Span(int i, T first, T last) { return i >= IndexOf(first) && i <= IndexOf(last); }

TEST(TypeRowTest, EveryRowHoldsItsTypesNameIdsCountsVersionsAndMismatchText) {
    struct Row {
        T type;
        const char* name;
        BYTE id0, id1;
        int channels, outputs;
        std::vector<const char*> versions;  // in list order, the default last
        const char* mismatch;
    };
    const Row rows[] = {
        {T::KM00, "KM00调节器", 0x0B, 0x1D, 1, 1, {"V1.00"}, "该仪表不是KM00简易调节器"},
        {T::KM40, "KM40调节器", 0x0B, 0x47, 1, 1, {"V1.00"}, "该仪表不是KM40简易多段调节器"},
        {T::RB00, "RB00单路表", 0x10, 0x11, 1, 2, {"V4.00", "V5.00"}, "该仪表不是RB00单显表"},
        {T::RC00, "RC00双路表", 0x20, 0x21, 2, 2, {"V4.00", "V5.00"}, "该仪表不是RC00双显表"},
        {T::RD00, "RD00调节器", 0x2E, 0x2E, 2, 2, {"V4.00", "V5.00"}, "该仪表不是RD00调节器"},
        {T::RD01, "RD01调节器", 0x28, 0x29, 2, 2, {"V4.00"}, "该仪表不是RD01调节器"},
        {T::RF00_60, "RF00六十段", 0x2A, 0x2A, 1, 2, {"V4.00", "V5.00"}, "该仪表不是RF02六十段调节器"},
        {T::RF01, "RF01五十段", 0x2C, 0x2C, 2, 2, {"V4.00", "V5.00"}, "该仪表不是RF00五十段双输出调节器"},
        {T::RF00_50, "RF00五十段", 0x2B, 0x2B, 2, 2, {"V4.00"}, "该仪表不是RF01五十段调节器"},
        {T::RH00, "RH00手操器", 0x26, 0x27, 2, 2, {"V4.00", "V5.00"}, "该仪表不是RH00手操器"},
        {T::LG00, "LG00流量仪", 0x30, 0x31, 3, 2, {"V4.00", "V5.00"}, "该仪表不是LG00流量仪"},
        {T::LG10, "LG10热量仪", 0x32, 0x33, 3, 2, {"V4.00", "V5.00"}, "该仪表不是LG10热量仪"},
        {T::LG20, "LG20容积仪", 0x34, 0x35, 1, 2, {"V4.00", "V5.00"}, "该仪表不是LG20容积仪"},
        {T::LJ00, "LJ00巡检仪", 0x40, 0x41, 16, 8, {"V4.00"}, "该仪表不是LJ00巡检仪"},
        {T::LJ40, "LJ40巡检仪", 0x43, 0x43, 4, 8, {"V4.00"}, "该仪表不是LJ40四显巡检仪"},
        {T::LJ02, "LJ02巡检仪", 0x40, 0x41, 16, 8, {"V1.00"}, "该仪表不是LJ02巡检仪"},
        {T::GL02, "GL02巡检仪", 0x44, 0x44, 16, 8, {"V2.00"}, "该仪表不是GL02巡检仪"},
        {T::LJ03, "LJ03巡检仪", 0x42, 0x42, 5, 8, {}, "该仪表不是LJ03巡检仪"},
        {T::NS00, "NS00记录仪", 0x5D, 0x5D, 3, 3, {"V1.00"}, "该仪表不是NS00三通道流量仪"},
        {T::NU00, "NU00调节仪", 0x57, 0x57, 1, 2, {"V1.00"}, "该仪表不是NU00调节器"},
        {T::NW00, "NW00流量仪", 0x5B, 0x5B, 3, 2, {"V1.10"}, "该仪表不是NW00三通道流量仪"},
        {T::NW60, "NW60流量仪", 0x56, 0x56, 3, 2, {"V1.02"}, "该仪表不是NW60三通道流量仪"},
        {T::NW70, "NW70定量仪", 0x59, 0x59, 3, 1, {"V1.01"}, "该仪表不是NW70定量仪"},
        {T::GA00, "GA00记录仪", 0x50, 0x50, 4, 4, {"V2.00"}, "该仪表不是GA00记录仪"},
        {T::GC00, "GC00控制器", 0x51, 0x51, 4, 4, {"V2.00"}, "该仪表不是GC00液晶多回路PID"},
        {T::GE00, "GE00调节器", 0x52, 0x52, 2, 4, {"V2.00"}, "该仪表不是GE00液晶单回路PID"},
        {T::GF00, "GF00调节器", 0x53, 0x53, 4, 4, {"V2.00"}, "该仪表不是GF00液晶多回路PID"},
        {T::GH00, "GH00手操器", 0x54, 0x54, 2, 4, {"V2.00"}, "该仪表不是GH00液晶手操器"},
        {T::GK00, "GK00流量仪", 0x5E, 0x5E, 4, 4, {"V2.00"}, "该仪表不是GK00贸易结算仪"},
        {T::GK20, "GK20容积仪", 0x5C, 0x5C, 4, 4, {"V2.00"}, "该仪表不是GK20液晶容积仪"},
        {T::GK30, "GK30天然气", 0x5A, 0x5A, 4, 4, {"V2.00"}, "该仪表不是GK30天然气积算仪"},
        {T::XB00, "XB00采集板", 0x60, 0x60, 12, 12, {"V1.00"}, "该仪表不是XB01采集板卡"},
        {T::XD00, "XD00记录仪", 0x62, 0x62, 60, 12, {"V2.17", "V2.40"}, "该仪表不是XB00记录仪"},
        {T::XP00, "XP00流量仪", 0x64, 0x64, 24, 12, {"V4.13", "V4.30"}, "该仪表不是XP00流量仪"},
        {T::XR00F, "XR00F流量仪", 0x6A, 0x6A, 24, 12, {"V1.00"}, "该仪表不是XR00F流量仪"},
        {T::XF00, "XF00调节器", 0x66, 0x66, 24, 12, {"V3.10", "V3.40"}, "该仪表不是XF00调节器"},
        {T::XD00C, "XD00C记录仪", 0x63, 0x63, 32, 12, {"V1.00", "V2.00"}, "该仪表不是XD00C触摸式记录仪"},
        {T::XP00C, "XP00C流量仪", 0x65, 0x65, 24, 12, {"V1.05", "V2.00"}, "该仪表不是XP00C触摸式流量仪"},
        {T::XF00C, "XF00C调节器", 0x67, 0x67, 24, 12, {"V2.00", "V3.00"}, "该仪表不是XF00C触摸式调节器"},
        {T::NZ10, "NZ10记录仪", 0x62, 0x62, 12, 6, {"V1.05", "V1.32"}, "该仪表不是NZ10记录仪"},
        {T::ZC00Acq, "ZC00采集板", 0x70, 0x70, 14, 18, {"V1.00"}, "该仪表不是ZC01采集板卡"},
        {T::ZC00Tx, "ZC00变送板", 0x64, 0x64, 1, 14, {"V1.00"}, "该仪表不是ZC02变送板"},
        {T::ZD00, "ZD00记录仪", 0x72, 0x72, 48, 18, {"V1.00"}, "该仪表不是ZD00记录仪"},
        {T::EtherPid, "以太网PID板", 0x68, 0x68, 14, 0, {"V1.00"}, "该仪表不是ZPID以太网PID板"},
        {T::VB10, "VB10记录仪", 0x80, 0x80, 4, 1, {"V1.00"}, "该仪表不是VB10超薄记录仪"},
        {T::VB60, "VB60流量仪", 0x81, 0x81, 3, 1, {"V1.00"}, "该仪表不是VB60超薄流量仪"},
        {T::VB30, "VB30调节仪", 0x82, 0x82, 4, 1, {"V1.00"}, "该仪表不是VB30超薄调节仪"},
        {T::VE10, "VE10记录仪", 0x84, 0x84, 8, 3, {"V1.00"}, "该仪表不是VE10超薄记录仪"},
        {T::VE60, "VE60流量仪", 0x85, 0x85, 6, 2, {"V1.00"}, "该仪表不是VE60超薄流量仪"},
        {T::VE30, "VE30调节仪", 0x86, 0x86, 6, 2, {"V1.00"}, "该仪表不是VE30超薄调节仪"},
        {T::VH10, "VH10记录仪", 0x88, 0x88, 10, 4, {"V1.00"}, "该仪表不是VH10超薄记录仪"},
        {T::VH60, "VH60流量仪", 0x89, 0x89, 8, 2, {"V1.00"}, "该仪表不是VH60超薄流量仪"},
        {T::VH30, "VH30调节仪", 0x8A, 0x8A, 8, 2, {"V1.00"}, "该仪表不是VH30超薄调节仪"},
        {T::BQ10, "BQ10采集器", 0x02, 0xB5, 4, 4, {"V1.00"}, "该仪表不是BQ10导轨多回路采集器"},
        {T::BQ30, "BQ30调节器", 0x02, 0xC9, 4, 4, {"V1.00"}, "该仪表不是BQ30导轨多回路调节仪"},
        {T::BQ60, "BQ60流量仪", 0x02, 0xE7, 3, 4, {"V1.00"}, "该仪表不是BQ60导轨流量仪"},
        {T::GA00T, "GA00T记录仪", 0x8C, 0x8C, 8, 4, {"V1.00"}, "该仪表不是GA00T记录仪"},
        {T::GA00TAcq, "GA00T采集板", 0x60, 0x60, 4, 0, {"V1.00"}, "该仪表不是GA00T采集板"},
        {T::XT00, "XT00记录仪", 0x90, 0x90, 32, 12, {"V1.00"}, "该仪表不是XT00记录仪"},
    };
    ASSERT_EQ(std::size(rows), static_cast<size_t>(kTypeCount));
    for (const Row& r : rows) {
        SCOPED_TRACE(IndexOf(r.type));
        EXPECT_EQ(IndexOf(r.type), &r - rows);  // the table lists every position in order
        const TypeRow& t = TypeRowOf(r.type);
        EXPECT_EQ(t.Index(), IndexOf(r.type));
        EXPECT_EQ(&t, &kTypeRows[IndexOf(r.type)]);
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
    std::vector<std::pair<T, T>> shared;
    for (int i = 0; i < kTypeCount; ++i) {
        const TypeRow& t = kTypeRows[i];
        EXPECT_TRUE(names.insert(t.name).second) << i;
        EXPECT_TRUE(texts.insert(t.mismatch).second) << i;
        EXPECT_EQ(std::strncmp(t.mismatch, "该仪表不是", std::strlen("该仪表不是")), 0) << i;
        EXPECT_GE(t.counts.channels, 1) << i;
        for (int k = 0; k < i; ++k)
            if (std::memcmp(kTypeRows[k].idBytes, t.idBytes, 2) == 0)
                shared.push_back({static_cast<T>(k), static_cast<T>(i)});
    }
    // The model check accepts either instrument of such a pair for either type (by the later one).
    EXPECT_EQ(shared, (std::vector<std::pair<T, T>>{
                          {T::LJ00, T::LJ02}, {T::XD00, T::NZ10}, {T::XP00, T::ZC00Tx}, {T::XB00, T::GA00TAcq}}));
    // The rail-mount ids are one 16-bit number.
    EXPECT_EQ(kTypeRows[IndexOf(TypeId::BQ10)].idBytes[0] * 256 + kTypeRows[IndexOf(TypeId::BQ10)].idBytes[1], 0x02B5);
    EXPECT_EQ(kTypeRows[IndexOf(TypeId::BQ30)].idBytes[0] * 256 + kTypeRows[IndexOf(TypeId::BQ30)].idBytes[1], 0x02C9);
    EXPECT_EQ(kTypeRows[IndexOf(TypeId::BQ60)].idBytes[0] * 256 + kTypeRows[IndexOf(TypeId::BQ60)].idBytes[1], 0x02E7);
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
    EXPECT_EQ(&TypeRowOf(TypeId::XT00), &kTypeRows[kTypeCount - 1]);
    EXPECT_EQ(IndexOf(TypeId::XT00), kTypeCount - 1);
}

// The families and capabilities as list ranges: what the code decided by index before the rows.
TEST(TypeRowTest, FamiliesAndCapabilitiesKeepTheOldRanges) {
    for (int i = 0; i < kTypeCount; ++i) {
        SCOPED_TRACE(i);
        const TypeRow& t = kTypeRows[i];
        EXPECT_EQ(t.Has(kCapTcp), i >= IndexOf(T::XD00) && i != IndexOf(T::GA00TAcq));
        EXPECT_EQ(t.Has(kCapCal16Bit), i < IndexOf(T::LJ02));
        EXPECT_EQ(t.IsLed(), i < IndexOf(T::NS00));
        EXPECT_EQ(t.Is(TypeFamily::LedRegulator), i <= IndexOf(T::LG20));
        EXPECT_EQ(t.Is(TypeFamily::Lcd), Span(i, T::NS00, T::GK30));
        EXPECT_EQ(t.Is(TypeFamily::UltraThin), Span(i, T::VB10, T::VH30) || i == IndexOf(T::GA00T));
        EXPECT_EQ(t.Is(TypeFamily::V16Recorder), Span(i, T::XD00, T::NZ10));
        EXPECT_EQ(t.Is(TypeFamily::Board), In(i, {T::XB00, T::ZC00Acq, T::ZC00Tx, T::GA00TAcq}));
        EXPECT_EQ(t.Is(TypeFamily::Rail), Span(i, T::BQ10, T::BQ60));
        EXPECT_EQ(t.Has(kCapTouchSoundReg), Span(i, T::VB10, T::VH30));
        EXPECT_EQ(t.Has(kCapTouchSound), Span(i, T::XD00C, T::XF00C) || Span(i, T::VB10, T::VH30));
        EXPECT_EQ(t.Has(kCapTwoPulseInputs), In(i, {T::VB60, T::VE60, T::VH60}));
        EXPECT_EQ(t.live.recipe != LiveRecipe::None, In(i, {T::RB00, T::RC00, T::RD00, T::RF01, T::RH00, T::LG00, T::LG10, T::LG20,
                                              T::LJ00, T::NW00, T::NW60, T::GK00, T::XB00, T::ZC00Acq}));
        EXPECT_EQ(t.Has(kCapSettings), i != IndexOf(T::ZC00Tx));
        // The automatic calibration page: the LED regulators but RD00 and the fifty-segment
        // ones below V5.00, the four-channel patrols and the LCD types but the batch meter.
        EXPECT_EQ(t.Has(kCapAutoCalBelowV500), i <= IndexOf(T::LG20) && !In(i, {T::RD00, T::RF01, T::RF00_50}));
        EXPECT_EQ(t.Has(kCapAutoCal), (i <= IndexOf(T::LG20) && !In(i, {T::RD00, T::RF01, T::RF00_50})) ||
                                          In(i, {T::LJ00, T::LJ40}) || Span(i, T::NS00, T::NW60) ||
                                          Span(i, T::GA00, T::GK30));
        for (int c = 0; c < t.counts.channels; ++c)
            EXPECT_EQ(t.HasChannel(c), i != IndexOf(T::LJ03) || c == 0 || c == 4) << c;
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
        if (stems[i]) {
            EXPECT_STREQ(kTypeRows[i].calCaption, stems[i]);
        } else {
            EXPECT_EQ(kTypeRows[i].calCaption, nullptr);
        }
        // The main window opens a sheet where the row has a recipe, and captions it with the stem.
        EXPECT_EQ(kTypeRows[i].calCaption != nullptr, kTypeRows[i].cal.recipe != CalRecipe::None);
        EXPECT_EQ(kTypeRows[i].calCaptionNamesChannel, !In(i, {T::RB00, T::LG20}));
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
    struct Auto { T type; int columns, blocks, shortBlock; };
    const Auto autos[] = {
        {T::RB00, 1, 1, 0}, {T::RC00, 2, 2, 0}, {T::RD01, 2, 2, 0}, {T::RF00_60, 2, 1, 0}, {T::RH00, 2, 2, 0},
        {T::LG00, 3, 2, 218}, {T::LG10, 3, 2, 218}, {T::LG20, 1, 0, 18}, {T::LJ00, 0, 16, 0}, {T::LJ40, 0, 4, 0},
    };
    for (int i = 0; i < kTypeCount; ++i) {
        SCOPED_TRACE(i);
        const CalForm& cal = kTypeRows[i].cal;
        EXPECT_EQ(cal.recipe, recipes[i]);
        // A sheet to open where the launcher has a caption for it.
        EXPECT_EQ(cal.recipe != CalRecipe::None, kTypeRows[i].calCaption != nullptr);
        const int group = In(i, {T::LJ02, T::GL02})                     ? 8
                        : In(i, {T::NS00, T::NU00, T::NW00, T::NW60}) ? 1
                        : Span(i, T::XB00, T::NZ10)                   ? 12
                        : i == IndexOf(T::ZC00Acq)                    ? 7
                        : In(i, {T::GA00T, T::GA00TAcq})              ? 4
                                                                      : 0;
        EXPECT_EQ(cal.rangeGroup, group);
        Auto a{static_cast<T>(i), 0, 0, 0};
        for (const Auto& x : autos)
            if (IndexOf(x.type) == i) a = x;
        EXPECT_EQ(cal.autoColumns, a.columns);
        EXPECT_EQ(cal.defaultBlocks, a.blocks);
        EXPECT_EQ(cal.defaultShortBlock, a.shortBlock);
        EXPECT_EQ(cal.cu50On20mV, In(i, {T::NS00, T::NW00, T::NW60}));
        EXPECT_EQ(cal.ownExtBlockLow, In(i, {T::NS00, T::NW00, T::NW60, T::NW70, T::ZC00Acq}));
        EXPECT_EQ(cal.ownExtBlockHigh, In(i, {T::LJ02, T::GL02, T::GA00T}));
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
    struct Inputs { T type; int pages, relays, lastPage; };
    const Inputs inputs[] = {
        {T::XD00, 10, 18, 6}, {T::XP00, 4, 18, 6}, {T::XR00F, 4, 18, 6}, {T::XF00, 4, 18, 6}, {T::XD00C, 6, 12, 2},
        {T::XP00C, 4, 12, 6}, {T::XF00C, 4, 12, 6}, {T::NZ10, 2, 12, 6}, {T::VB10, 1, 2, 4}, {T::VB60, 1, 3, 3},
        {T::VB30, 1, 1, 2}, {T::VE10, 2, 4, 2}, {T::VE60, 1, 3, 6}, {T::VE30, 1, 2, 4}, {T::VH10, 2, 4, 4},
        {T::VH60, 2, 5, 2}, {T::VH30, 1, 2, 4}, {T::GA00T, 2, 4, 2},
    };
    struct Flows { T type; int channels, flows, relays; };
    const Flows flows[] = {
        {T::XP00, 24, 8, 18}, {T::XP00C, 24, 8, 12}, {T::VB60, 3, 1, 3}, {T::VE60, 6, 2, 5}, {T::VH60, 8, 2, 5},
    };
    struct Loops { T type; int channels, loops, relays; };
    const Loops loops[] = {
        {T::XF00, 24, 8, 18}, {T::XF00C, 24, 8, 12}, {T::VB30, 2, 1, 1}, {T::VE30, 4, 2, 2}, {T::VH30, 4, 2, 2},
    };
    struct Record { T type; int channels, relays, regBase; };  // channels 0: XT00's own codes
    const Record records[] = {
        {T::XD00, 60, 18, 62}, {T::XP00, 24, 18, 62}, {T::XF00, 24, 18, 62}, {T::XP00C, 24, 18, 62},
        {T::XF00C, 24, 18, 62}, {T::XR00F, 24, 18, 300}, {T::XD00C, 32, 12, 62}, {T::NZ10, 12, 12, 62},
        {T::ZD00, 48, 36, 100}, {T::VB10, 4, 2, 300}, {T::VB30, 4, 2, 300}, {T::VB60, 3, 3, 300}, {T::VE10, 8, 4, 300},
        {T::GA00T, 8, 4, 300}, {T::VE60, 6, 5, 300}, {T::VE30, 6, 5, 300}, {T::VH10, 10, 4, 300}, {T::VH60, 8, 5, 300},
        {T::VH30, 8, 5, 300}, {T::XT00, 0, 24, 130},
    };
    struct Sources { T type; int channels, flows, loops; };  // the output page's source list
    const Sources sources[] = {
        {T::XD00, 0, 0, 0}, {T::XP00, 24, 8, 0}, {T::XP00C, 24, 8, 0}, {T::XR00F, 24, 0, 0}, {T::XF00, 24, 0, 8},
        {T::XF00C, 24, 0, 8}, {T::XD00C, 32, 0, 0}, {T::NZ10, 12, 0, 0}, {T::VB10, 4, 0, 0}, {T::VB60, 3, 1, 0},
        {T::VB30, 2, 0, 1}, {T::VE10, 8, 0, 0}, {T::VE60, 6, 2, 0}, {T::VE30, 4, 0, 2}, {T::VH30, 4, 0, 2},
        {T::VH10, 10, 0, 0}, {T::VH60, 8, 2, 0}, {T::GA00T, 8, 0, 0},
    };
    for (const Inputs& c : inputs) {
        SCOPED_TRACE(IndexOf(c.type));
        const TypeRow& t = TypeRowOf(c.type);
        EXPECT_EQ(t.pages, PageSet::Recorder);
        EXPECT_EQ(t.InputPages(), c.pages);
        EXPECT_EQ(t.LastPageChannels(), c.lastPage);
        EXPECT_EQ(t.counts.inputRelays, c.relays);
    }
    for (const Flows& c : flows) {
        SCOPED_TRACE(IndexOf(c.type));
        const TypeRow& t = TypeRowOf(c.type);
        EXPECT_EQ(t.counts.inputChannels, c.channels);
        EXPECT_EQ(t.counts.flows, c.flows);
        EXPECT_EQ(t.counts.flowRelays, c.relays);
    }
    for (const Loops& c : loops) {
        SCOPED_TRACE(IndexOf(c.type));
        const TypeRow& t = TypeRowOf(c.type);
        EXPECT_EQ(t.counts.inputChannels, c.channels);
        EXPECT_EQ(t.counts.loops, c.loops);
        EXPECT_EQ(t.counts.loopRelays, c.relays);
    }
    for (const Record& c : records) {
        SCOPED_TRACE(IndexOf(c.type));
        const TypeRow& t = TypeRowOf(c.type);
        if (c.channels) {
            EXPECT_EQ(t.counts.channels, c.channels);
        }
        EXPECT_EQ(t.counts.recordRelays, c.relays);
        EXPECT_EQ(t.counts.recordRegBase, c.regBase);
    }
    for (const Sources& c : sources) {
        SCOPED_TRACE(IndexOf(c.type));
        const TypeRow& t = TypeRowOf(c.type);
        if (c.channels) {
            EXPECT_EQ(t.counts.inputChannels, c.channels);
        }
        EXPECT_EQ(t.counts.flows, c.flows);
        EXPECT_EQ(t.counts.loops, c.loops);
    }
    // No other type has input pages, flows, loops outside the LCD multi-loop types, or a record page.
    for (int i = 0; i < kTypeCount; ++i) {
        SCOPED_TRACE(i);
        const TypeRow& t = kTypeRows[i];
        const bool recorder = t.pages == PageSet::Recorder;
        EXPECT_EQ(t.counts.inputChannels > 0, recorder);
        if (!recorder) {
            EXPECT_EQ(t.counts.loops, In(i, {T::GC00, T::GF00}) ? 4 : 0);
            EXPECT_EQ(t.counts.flows, 0);
        }
        EXPECT_EQ(t.counts.recordRegBase > 0, recorder || In(i, {T::ZD00, T::XT00}));
    }
}

// Which system page the sheet shows and which section the file keeps, per version.
TEST(TypeRowTest, SystemPageRulesOfTheSheetAndTheFile) {
    struct Case { T type; const char* version; bool sheetOlder; bool fileOlder; };
    const Case cases[] = {
        {T::XD00, "V2.17", true, true}, {T::XD00, "V2.40", false, false}, {T::XP00, "V4.13", true, true},
        {T::XP00, "V4.30", false, true}, {T::XF00, "V3.10", true, true}, {T::XF00, "V3.40", false, true},
        {T::XD00C, "V1.00", true, true}, {T::XD00C, "V2.00", false, false}, {T::XP00C, "V1.05", true, false},
        {T::XP00C, "V2.00", false, false}, {T::XF00C, "V2.00", true, false}, {T::XF00C, "V3.00", false, false},
        {T::NZ10, "V1.05", true, true}, {T::NZ10, "V1.32", false, true}, {T::XR00F, "V1.00", false, false},
        {T::VB10, "V1.00", false, false}, {T::VE60, "V1.00", false, false}, {T::VH30, "V1.00", false, false},
        {T::GA00T, "V1.00", false, false}, {T::XD00, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(IndexOf(c.type)) + " " + c.version);
        EXPECT_EQ(TypeRowOf(c.type).sheetSystem.UsesOlder(c.version), c.sheetOlder);
        EXPECT_EQ(TypeRowOf(c.type).file.system.UsesOlder(c.version), c.fileOlder);
    }
}

// The file each type keeps: its layout and header, as the file page's dispatch had them.
TEST(TypeRowTest, FileForms) {
    struct Case { T type; FileLayout layout; const char* header; };
    using L = FileLayout;
    const Case files[] = {
        {T::RB00, L::RB00, nullptr}, {T::RC00, L::RC00, nullptr}, {T::RD00, L::RD00, nullptr},
        {T::RD01, L::RD01, nullptr}, {T::RF00_60, L::RF00, nullptr}, {T::RF01, L::RF01, nullptr},
        {T::RF00_50, L::Dorvik, nullptr}, {T::RH00, L::RH00, nullptr}, {T::LG00, L::LG00, nullptr},
        {T::LG10, L::LG10, nullptr}, {T::LG20, L::LG20, nullptr}, {T::LJ00, L::LJ00, nullptr},
        {T::LJ40, L::LJ40, nullptr}, {T::LJ02, L::LJ00, nullptr}, {T::GL02, L::LJ00, nullptr},
        {T::NS00, L::NS00, nullptr}, {T::NW00, L::NW00, nullptr}, {T::NW60, L::NW00, nullptr},
        {T::GA00, L::GA00, nullptr}, {T::GC00, L::GC00, nullptr}, {T::GE00, L::GE00, nullptr},
        {T::GF00, L::GF00, nullptr}, {T::GH00, L::GH00, nullptr}, {T::GK00, L::GK00, nullptr},
        {T::GK20, L::GK20, nullptr}, {T::GK30, L::GK30, nullptr}, {T::XD00, L::V16Recorder, nullptr},
        {T::XP00, L::FlowRecorder, "[QTVXP00 Config]"}, {T::XF00, L::XF00, nullptr},
        {T::XD00C, L::V16Recorder, nullptr}, {T::NZ10, L::V16Recorder, nullptr}, {T::ZD00, L::ZD00, nullptr},
        {T::VB10, L::UltraThin, "[DUZ-VB10 Config]"}, {T::VB60, L::FlowRecorder, "[DUZ-VB60 Config]"},
        {T::VB30, L::UltraThin, "[DUZ-VB30 Config]"}, {T::VE10, L::UltraThin, "[DUZ-VE10 Config]"},
        {T::VE60, L::FlowRecorder, "[DUZ-VE60 Config]"}, {T::VE30, L::UltraThin, "[DUZ-VE30 Config]"},
        {T::VH10, L::UltraThin, "[DUZ-VH10 Config]"}, {T::VH60, L::FlowRecorder, "[DUZ-VH60 Config]"},
        {T::VH30, L::UltraThin, "[DUZ-VH30 Config]"}, {T::GA00T, L::UltraThin, "[DUZ-GA00T Config]"},
        {T::XT00, L::XT00, nullptr},
    };
    std::set<int> withFile;
    for (const Case& c : files) {
        SCOPED_TRACE(IndexOf(c.type));
        withFile.insert(IndexOf(c.type));
        const FileForm& f = TypeRowOf(c.type).file;
        EXPECT_EQ(f.kind, c.type == T::XT00 ? FileKind::Tabbed : FileKind::KeyValue);
        EXPECT_EQ(f.layout, c.layout);
        if (c.header) {
            EXPECT_STREQ(f.header, c.header);
        } else {
            EXPECT_EQ(f.header, nullptr);
        }
    }
    for (int i = 0; i < kTypeCount; ++i) {
        if (withFile.count(i)) continue;
        SCOPED_TRACE(i);
        // The page is there but says the type keeps no file; the others have no file page.
        EXPECT_EQ(kTypeRows[i].file.kind,
                  In(i, {T::NU00, T::NW70, T::XP00C, T::XF00C}) ? FileKind::NoFile : FileKind::NoPage);
        EXPECT_EQ(kTypeRows[i].file.layout, FileLayout::None);
    }
}

}  // namespace
