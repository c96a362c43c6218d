// The XT00 sheet against the simulator holding codes that no list of its pages holds (list
// codes past their entries, decimals 6 and 7, a count of 0 below the count list's first entry
// and one past it, an alarm channel that names no channel) and numbers past the file's ranges
// (print interval, address, cold junction, filter, cut-off, an output range): every page reads
// them, writes them back unchanged, and the saved file carries them as the key tables print
// them (the golden file, written by hand), and that file opens again. A hand-written file with
// indexes past the lists and negative ones loads, and every page then sends what the file gave
// or refuses what it cannot.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "platform/textcodec.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/pagepdus.h"
#include "tests/support/sheetfilesim.h"

namespace {

using pagetest::Concat;
using pagetest::TextRegs;

const std::string kGoldenDir = filetest::GoldenDir(__FILE__, "xt00");

// The channel select values of the three kinds, the alarm select behind them, the output and
// curve-group selects.
constexpr uint16_t kChanSel = 30, kAlarmSel = 64, kOutSel = 80, kGroupSel = 107;
constexpr int kDigital = 100, kCustom = 200;

void HoldOddCodes(sim::InstrumentSim& sim) {
    // System: language 5, hour 24, minute 60, second 99, alarm printing 2, burn-out 9, byte
    // order 4; print interval 10000, cold junction 100.1, address 255.
    sim.SetRegs(1, Concat({{5}, TextRegs("XT-ODD", 24), {1001, 9, 2, 10000, 24, 60, 99, 255, 4}}));
    // Record: every code past its list, the alarm channel -5.
    sim.SetRegs(130, {3, 20, 7, 4, 9, 2, 0xFFFB, 6, 99, 24, 61, 99, 200, 60, 255});
    // Screen: grid 9, width 3, bar 2, screen-off 5, touch sound 2, cycle 4, start-up screen 7.
    sim.SetRegs(100, {9, 3, 2, 5, 2, 4, 7});
    // Groups: group 1 enabled with 2 and 11 channels, group 2 with a count of 0, group 3
    // enabled with 255; slot numbers that name no channel in group 3 past its count (301) and
    // in group 50 within it (0 and 33).
    for (int g = 0; g < 50; ++g) {
        std::vector<uint16_t> slots;
        for (int j = 0; j < 10; ++j) slots.push_back(static_cast<uint16_t>((g + j) % 32 + 1));
        if (g == 2) slots[5] = 301;
        if (g == 49) {
            slots[8] = 0;
            slots[9] = 33;
        }
        const uint16_t enable = g == 0 ? 2 : g == 2 ? 255 : static_cast<uint16_t>(g % 2);
        const uint16_t count = g == 0 ? 11 : g == 1 ? 0 : static_cast<uint16_t>(g % 10 + 1);
        sim.SetItemRegs(kGroupSel, g, 108,
                        Concat({{enable}, TextRegs(g == 0 ? "ODD-组合" : "", 14), {count}, slots}));
    }
    // Serial: baud 6, data bits 2, parity 3, stop bits 2.
    sim.SetRegs(150, {6, 2, 3, 2});
    // Network: kind 3, IP and DNS acquisition 2, port 65535.
    sim.SetRegs(160, {3, 2, 0xC0A8, 0x0114, 0xFFFF, 0xFF00, 0xC0A8, 0x0101, 2, 0x0808, 0x0808, 0, 0});
    sim.SetRegs(173, TextRegs("xt-odd", 24));
    sim.SetReg(217, 65535);
    // Outputs: a channel code each but outputs 6 and 7 (0 and 0xFFFF name no channel); types 9
    // and 7 past the list; output 1's range 2000000.
    for (int o = 0; o < 12; ++o) {
        const uint16_t chan = o == 0    ? 5
                              : o == 11 ? 201
                              : o == 5  ? 0
                              : o == 6  ? 0xFFFF
                                        : static_cast<uint16_t>(101 + o);
        const uint16_t type = o == 0 ? 9 : o == 11 ? 7 : static_cast<uint16_t>(o % 7);
        sim.SetItemRegs(kOutSel, o, 81, {chan, type});
        sim.SetItemFloat(kOutSel, o, 85, o == 0 ? 2000000.0f : 20.0f);
        sim.SetItemFloat(kOutSel, o, 87, 1.0f);
    }
    // Channels the simulator starts with that this file leaves blank: analog 17 to 32 and the
    // units of the digital and custom inputs.
    for (int c = 16; c < 32; ++c) sim.SetItemRegs(kChanSel, c, 31, std::vector<uint16_t>(23, 0));
    for (int n = 0; n < 12; ++n) sim.SetItemRegs(kChanSel, kDigital + n, 43, std::vector<uint16_t>(5, 0));
    for (int n = 0; n < 100; ++n) sim.SetItemRegs(kChanSel, kCustom + n, 43, std::vector<uint16_t>(5, 0));
    // Analog 1: type 40, decimals 7 (values unscaled), filter 11, cut-off -25.7 %, red 255;
    // alarm functions 3 and 200 and contact 25, past their lists.
    // (The tag whole: the simulator's model id register lies in its bytes 16 and 17, behind
    // the text's end, which a write clears.)
    sim.SetItemRegs(kChanSel, 0, 31, TextRegs("CH01", 24));
    sim.SetItemRegs(kChanSel, 0, 48, {40, 7});
    sim.SetItemRegs(kChanSel, 0, 55, {11, 0xFEFF});
    sim.SetItemReg(kChanSel, 0, 61, 255);
    sim.SetItemRegs(kAlarmSel, 0, 65, {3, 25}, 0);
    sim.SetItemFloat(kAlarmSel, 0, 67, 40.0f, 0);
    sim.SetItemReg(kAlarmSel, 2, 65, 200, 0);
    sim.SetItemFloat(kAlarmSel, 2, 69, 2.0f, 0);
    // Analog 2: decimals 6 (scaled by a million); an alarm value of 1.5.
    sim.SetItemReg(kChanSel, 1, 49, 6);
    sim.SetItemFloat(kAlarmSel, 0, 67, 1.5f, 1);
    // Analog 32: type 255, alarm 4's contact 255.
    sim.SetItemReg(kChanSel, 31, 48, 255);
    sim.SetItemReg(kAlarmSel, 3, 66, 255, 31);
    // Digital 1: type 2 past "DI", "无"; cut-off 100.1 %. Custom 100: type 9, filter 255.
    sim.SetItemReg(kChanSel, kDigital, 48, 2);
    sim.SetItemReg(kChanSel, kDigital, 56, 1001);
    sim.SetItemReg(kChanSel, kCustom + 99, 48, 9);
    sim.SetItemReg(kChanSel, kCustom + 99, 55, 255);
}

using XT00OddCodes = SheetFileSimTest;

TEST_F(XT00OddCodes, ReadSavedAsTheKeyTablesPrintThemAndLoadedIndexesSentOrRefused) {
    UseType(TypeId::XT00, "V1.00");
    HoldOddCodes(sim);
    CSetCfgSheet& sheet = Open();
    ExpectReadWrittenBackAndSaved(filetest::Slurp(kGoldenDir + "xt00_odd.kvf"));

    // Indexes past the lists (baud 6, grid 9, cycle 4, relay 24, alarm functions 3, 4 and 7)
    // go out as the file gives them; a negative signal type stops its page's write.
    ExpectLoadedAndWritten(filetest::Slurp(kGoldenDir + "xt00_load.kvf"),
                           {{&sheet.m_jlyXB00NAiDlgDigital, "通道3信号类型超出范围(0～255)"},
                            {&sheet.m_jlyXB00NAiDlgCustom, "请选择通道3信号类型"}});
    const std::vector<filetest::SimReg> sent = {
        {0, 0, 1, 1},           {0, 0, 14, 0xFFF1},     {0, 0, 17, 600},        {0, 0, 22, 3},
        {0, 0, 138, 24},        {0, 0, 136, 105},       {0, 0, 100, 9},         {0, 0, 105, 4},
        {0, 0, 150, 6},         {0, 0, 160, 1},         {0, 0, 163, 0x010A},    {0, 0, 217, 8883},
        {kGroupSel, 0, 116, 1},  {kGroupSel, 0, 117, 4},  {kGroupSel, 0, 118, 1},  {kOutSel, 0, 81, 6},
        {kOutSel, 5, 82, 6},     {kChanSel, 0, 48, 7},    {kChanSel, 0, 55, 7},    {kChanSel, 0, 56, 0xFFCC},
        {kAlarmSel, 1, 65, 3},   {kAlarmSel, 2, 65, 4},   {kAlarmSel, 3, 65, 7},   {kAlarmSel, 0, 66, 7},
        {kChanSel, kDigital, 48, 2}, {kChanSel, kCustom + 99, 48, 9},  // refused: as read
    };
    ExpectHeld(sent);
}

// The file saved after that read opens again, on the sheet that read it and on a fresh one, and
// saves byte for byte the same.
TEST_F(XT00OddCodes, TheFileSavedAfterTheReadOpensAgain) {
    UseType(TypeId::XT00, "V1.00");
    HoldOddCodes(sim);
    Open();
    for (const auto& [page, boxes] : ReadEveryPage()) EXPECT_EQ(boxes, std::vector<CString>{}) << PageName(page);
    const std::string golden = filetest::Slurp(kGoldenDir + "xt00_odd.kvf");
    ASSERT_EQ(SaveFile(), golden);
    for (bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "fresh sheet" : "the sheet that read");
        if (fresh) Open();
        LoadFile(golden);
        EXPECT_EQ(Boxes(), std::vector<CString>{});
        EXPECT_EQ(SaveFile(), golden);
        EXPECT_EQ(Boxes(), std::vector<CString>{});
    }
}

// Tiny, huge and negative numbers read from the instrument: the file saved after the read loads
// and saves again byte for byte (a value below the last decimal its size leaves is written as a
// zero is).
TEST_F(XT00OddCodes, ReadSavedLoadedAndSavedAgainByteForByte) {
    OpenOnSim(TypeId::XT00, "V1.00");
    struct Out {
        float low, range, k, b;
    } outs[] = {{-9999.96f, 999999.0f, 4e-6f, -0.00049f},
                {0.0f, 9.999996f, -4e-5f, 6e-6f},
                {-999999.0f, 99999.95f, 1e-9f, -1e-5f}};
    for (int o = 0; o < 3; ++o) {
        sim.SetItemFloat(kOutSel, o, 83, outs[o].low);
        sim.SetItemFloat(kOutSel, o, 85, outs[o].range);
        sim.SetItemFloat(kOutSel, o, 87, outs[o].k);
        sim.SetItemFloat(kOutSel, o, 89, outs[o].b);
    }
    // Analog 1 with 3 decimals: a range and alarm value below the last; transfer factors tiny.
    sim.SetItemReg(kChanSel, 0, 49, 3);
    sim.SetItemFloat(kChanSel, 0, 50, -0.0004f);
    sim.SetItemFloat(kChanSel, 0, 52, 2147.4836f);
    sim.SetItemFloat(kChanSel, 0, 57, 4e-6f);
    sim.SetItemFloat(kChanSel, 0, 59, -1e-7f);
    sim.SetItemFloat(kAlarmSel, 0, 67, 0.0004f, 0);
    sim.SetItemFloat(kChanSel, kDigital, 57, -12345.678f);
    for (const auto& [page, boxes] : ReadEveryPage()) EXPECT_EQ(boxes, std::vector<CString>{}) << PageName(page);
    const std::string saved = SaveFile();
    ASSERT_FALSE(saved.empty()) << (Boxes().empty() ? "" : Boxes()[0].str());
    EXPECT_NE(saved.find("k_point\t1\nk\t0\nb_point\t4\nb\t-5\n"), std::string::npos);
    LoadFile(saved);
    ASSERT_EQ(Boxes(), std::vector<CString>{});
    EXPECT_EQ(SaveFile(), saved);
    EXPECT_EQ(Boxes(), std::vector<CString>{});
}

}  // namespace
