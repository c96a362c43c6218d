// Recorder sheets against the simulator: an instrument holding codes that no list of the pages
// holds (decimals 9 and 255, a signal type, screens, times and contacts past their lists, an
// alarm channel that names no channel) is read page by page, written back unchanged, and saved
// as the key tables print those codes (the golden files, written by hand); a hand-written file
// carrying indexes past the lists and negative ones loads, and every page then sends what the
// file gave (values it leaves as the read did, such as the alarm channel -5, as read) or
// refuses what it cannot send.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/textcodec.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/pagepdus.h"
#include "tests/support/sheetfilesim.h"
#include "tests/cfgfile/recorderodd.h"

namespace {

using pagetest::Concat;
using pagetest::Regs;
using pagetest::TextRegs;

using namespace recorderodd;

// Codes the pages' lists do not hold, and values that show the encodings around them.
void HoldOddCodes(sim::InstrumentSim& sim, const OddFamily& f) {
    if (f.ultraThin) {
        sim.SetRegs(1, Concat({{5, 0xFFF1, 17, 200, 7, 9, 9, 0xC0A8, 0x0114, 0xFFFF, 0xFF00, 0xC0A8, 0x0101, 502, 60, 30,
                                77, 5},
                               TextRegs(f.machineName, 14)}));
    } else {
        sim.SetRegs(1, {5, 0, 0xFFF1, 17, 9, 200, 0xC0A8, 0x0114, 502, 60, 30, 77, 5});
        sim.SetRegs(180, TextRegs(f.machineName, 14));
    }
    sim.SetRegs(f.record, {3, 20, 7, 4, 9, 2, 0xFFFB, 6, 99, 24, 61, 99, 200, 60, 255});  // alarm channel -5

    const uint16_t S = f.screen;
    sim.SetRegs(S, {9, 4, 12});
    if (f.ultraThin) sim.SetReg(S + 9, 5);  // the touch sound
    sim.SetItemReg(S + 3, 0, S + 4, 2);
    sim.SetItemReg(S + 3, 9, S + 4, 7);
    sim.SetItemRegs(S + 5, 0, S + 6, {99, 3, 8}, 0);
    sim.SetItemRegs(S + 5, 5, S + 6, {61, 1, 6}, 7);

    sim.SetItemRegs(f.aoSel, 0, f.aoSel + 1, {98, 9});
    sim.SetItemFloat(f.aoSel, 0, f.aoSel + 5, 20.0f);
    if (f.outputs > 1) sim.SetItemRegs(f.aoSel, f.outputs - 1, f.aoSel + 1, {60, 7});

    const uint16_t R = f.chanSel, A = R + 21;
    sim.SetItemReg(R, 0, R + 5, 60);
    sim.SetItemReg(R, 0, R + 9, 9);
    sim.SetItemReg(R, 0, R + 14, 3);
    sim.SetItemRegs(A, 0, A + 1, {4, 40}, 0);
    sim.SetItemReg(A, 2, A + 2, 19, 0);
    sim.SetItemReg(R, 1, R + 9, 255);
    sim.SetItemReg(R, f.channels - 1, R + 5, 34);
    sim.SetItemReg(A, 3, A + 1, 2, f.channels - 1);
    if (f.holdMore) f.holdMore(sim);
}


const OddFamily kFamilies[] = {
    {"XD00", TypeId::XD00, "V2.17", false, "XD-ODD", 14, 42, 53, 62, 60, 12, "xd00_odd.kvf", "xd00_load.kvf",
     {{Display, "请选择循环间隔"},
      {[](CSetCfgSheet& s) -> CRegPage* { return &s.m_jlyV16AiDlg[1]; }, "请选择通道7信号类型"},
      {[](CSetCfgSheet& s) -> CRegPage* { return &s.m_jlyV16AiDlg[2]; }, "请选择通道13上限触点"}},
     {{0, 0, 1, 7},          {0, 0, 3, 0xFFF0},     {0, 0, 4, 18},     {0, 0, 5, 4},
      {0, 0, 6, 7},          {0, 0, 7, 0x0A01},     {0, 0, 8, 0x0203}, {0, 0, 9, 503},
      {0, 0, 10, 61},        {0, 0, 11, 24},        {0, 0, 12, 60},    {0, 0, 13, 2},
      {0, 0, 180, 0x5844},   {0, 0, 183, 0x4400},   {0, 0, 68, 0xFFFB}, {0, 0, 53, 9},
      {56, 5, 57, 3},         {58, 0, 59, 61, 5},        {58, 5, 59, 62, 5},    {58, 5, 61, 6, 9},
      {42, 0, 43, 60},        {42, 0, 44, 7},         {42, 11, 43, 255},  {42, 11, 44, 8},
      {14, 0, 19, 34},        {14, 0, 23, 4},         {35, 0, 37, 19},    {35, 1, 36, 2},
      {14, 6, 19, 4},         {35, 2, 37, 0, 12},        {14, 59, 19, 34}}},
    {"VB10", TypeId::VB10, "V1.00", true, "VB-ODD", 100, 200, 250, 300, 4, 1, "vb10_odd.kvf", "vb10_load.kvf",
     {{Record, "请选择记录模式"}, {Display2, "请选择曲线组合8启用"}, {Outputs, "请选择输出通道1输入通道"}},
     {{0, 0, 1, 7},        {0, 0, 4, 5},       {0, 0, 5, 3},     {0, 0, 6, 4},
      {0, 0, 17, 60},      {0, 0, 300, 3},     {0, 0, 250, 5},   {0, 0, 259, 2},
      {255, 0, 256, 5},     {200, 0, 201, 98},   {100, 0, 105, 99}, {100, 0, 109, 7},
      {100, 0, 114, 0xFF},  {121, 0, 123, 3}}},  // totalising, disabled here, goes out unchosen
};

}  // namespace

TEST_P(RecorderOddCodes, ReadSavedAsTheKeyTablesPrintThemAndLoadedIndexesSentOrRefused) {
    const OddFamily& f = GetParam();
    UseType(f.model, f.version);
    HoldOddCodes(sim, f);
    CSetCfgSheet& sheet = Open();
    ExpectReadWrittenBackAndSaved(filetest::Slurp(kGoldenDir + f.golden));
    Refusals refusals;
    for (const auto& [page, message] : f.refusals) refusals.emplace_back(page(sheet), message);
    ExpectLoadedAndWritten(filetest::Slurp(kGoldenDir + f.load), refusals);
    ExpectHeld(f.sent);
}

INSTANTIATE_TEST_SUITE_P(Recorders, RecorderOddCodes, ::testing::ValuesIn(kFamilies), RowName);
