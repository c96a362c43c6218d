// The ultra-thin recorders and regulators VB30, VB60, VE10, VE30 and VE60 in the odd-code test of
// oddcodes_test.cpp: besides the codes every recorder holds there, the regulators' loop pages hold
// inputs, kinds, outputs, contacts and curve modes past their lists and an output limit above
// 32767, and the flow recorders' flow pages a device 255, a medium and a contact past their
// lists, no segment count, no shift count and shift minutes the lists fold.
#include <gtest/gtest.h>

#include <vector>

#include "tests/cfgfile/recorderodd.h"

namespace {

using namespace recorderodd;

CRegPage* Control(CSetCfgSheet& s) { return &s.m_VH30CtrlDlg; }
CRegPage* LoopAlarms(CSetCfgSheet& s) { return &s.m_pidV16AlmDlg; }
CRegPage* Curves(CSetCfgSheet& s) { return &s.m_VH30SVsDlg; }
CRegPage* FlowComp(CSetCfgSheet& s) { return &s.m_LLV16CompDlg; }

// Loop 1 (select 400, item 0): input 9, control type 5, action 3, control kind 2, output low
// 0xFFCE, set-point input 7, outputs 6 and 4; its first alarm (select 460) function 9, type 8,
// contact 12; its curve's power-on mode 5 and time unit 4.
void HoldLoop1(sim::InstrumentSim& sim) {
    sim.SetItemRegs(400, 0, 401, {9, 5, 3, 2, 0xFFCE});
    sim.SetItemReg(400, 0, 408, 7);
    sim.SetItemReg(400, 0, 411, 6);
    sim.SetItemReg(400, 0, 417, 4);
    sim.SetItemRegs(460, 0, 461, {9, 8, 12}, 0);
    sim.SetItemReg(400, 0, 440, 5);
    sim.SetItemReg(400, 0, 443, 4);
}

// The same, and loop 2: input 20, the contact of its fourth alarm 7.
void HoldLoops12(sim::InstrumentSim& sim) {
    HoldLoop1(sim);
    sim.SetItemReg(400, 1, 401, 20);
    sim.SetItemReg(460, 3, 463, 7, 1);
}

void HoldFlow1(sim::InstrumentSim& sim) { filetest::HoldRegs(sim, kFlow1OddCodes); }

// The same, and flow 1's unit 40, decimals 9, pipe material 30, root mode 4, reference
// temperature 5 and the function 7 of its flow lower-limit alarm.
void HoldFlow1More(sim::InstrumentSim& sim) {
    HoldFlow1(sim);
    sim.SetItemReg(400, 0, 405, 40);
    sim.SetItemReg(400, 0, 410, 9);
    sim.SetItemReg(400, 0, 505, 30);
    sim.SetItemReg(400, 0, 515, 4);
    sim.SetItemReg(400, 0, 603, 5);
    sim.SetItemReg(700, 0, 701, 7, 0);
}

void HoldFlows12(sim::InstrumentSim& sim) { filetest::HoldRegs(sim, kFlowsOddCodes); }

// What every family's load file gives the common pages, as oddcodes_test.cpp checks for the
// VB10: language 7, minute 60, baud 5, parity 3, order 4; display 5, touch sound 2, the first
// curve's channel 5; channel 1's signal 99, decimals 7, no totalising, alarm number 3. The
// record and output pages refuse, so record mode 3 and output channel 98 stay.
std::vector<SimReg> CommonSent(std::vector<SimReg> more) {
    std::vector<SimReg> sent = {{0, 0, 1, 7},       {0, 0, 4, 5},      {0, 0, 5, 3},
                                  {0, 0, 6, 4},       {0, 0, 17, 60},    {0, 0, 300, 3},
                                  {0, 0, 250, 5},     {0, 0, 259, 2},    {255, 0, 256, 5},
                                  {200, 0, 201, 98},   {100, 0, 105, 99},  {100, 0, 109, 7},
                                  {100, 0, 114, 0xFF}, {121, 0, 123, 3}};
    sent.insert(sent.end(), more.begin(), more.end());
    return sent;
}

const std::vector<std::pair<CRegPage* (*)(CSetCfgSheet&), const char*>> kCommonRefusals = {
    {Record, "请选择记录模式"}, {Display2, "请选择曲线组合8启用"}, {Outputs, "请选择输出通道1输入通道"}};

std::vector<std::pair<CRegPage* (*)(CSetCfgSheet&), const char*>> CommonRefusals(
    std::vector<std::pair<CRegPage* (*)(CSetCfgSheet&), const char*>> more) {
    auto all = kCommonRefusals;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

const OddFamily kFamilies[] = {
    // Loop 1 loaded with input 11, second output 9, output low 10.0 and time unit 7; its first
    // alarm with no function.
    {"VB30", TypeId::VB30, "V1.00", true, "VB-ODD", 100, 200, 250, 300, 2, 1, "vb30_odd.kvf", "vb30_load.kvf",
     CommonRefusals({{LoopAlarms, "请选择回路1报警1报警功能"}}),
     CommonSent({{400, 0, 401, 11},
                 {400, 0, 402, 5},
                 {400, 0, 405, 100},
                 {400, 0, 417, 9},
                 {400, 0, 440, 5},
                 {400, 0, 443, 7}}),
     HoldLoop1},
    // Loop 2 loaded with no control kind and no power-on mode; the contact of its fourth
    // alarm 15.
    {"VE30", TypeId::VE30, "V1.00", true, "VE-ODD", 100, 200, 250, 300, 4, 2, "ve30_odd.kvf", "ve30_load.kvf",
     CommonRefusals({{Control, "请选择回路2加热制冷"}, {Curves, "请选择回路2上电模式"}}),
     CommonSent({{460, 3, 463, 15, 1}, {460, 0, 461, 9}, {200, 1, 201, 60}}), HoldLoops12},
    // Flow 1 loaded with no input channel; device -56, two segments, root mode 6, alarm contact
    // 11, medium 40, reference temperature 3, three shifts.
    {"VB60", TypeId::VB60, "V1.00", true, "VB-ODD", 100, 200, 250, 300, 3, 1, "vb60_odd.kvf", "vb60_load.kvf",
     CommonRefusals({{FlowComp, "请选择流量1流量输入"}}),
     CommonSent({{400, 0, 500, 200},
                 {400, 0, 516, 2},
                 {400, 0, 515, 6},
                 {400, 0, 505, 30},
                 {400, 0, 603, 3},
                 {700, 0, 701, 7},
                 {700, 1, 704, 11},
                 {400, 0, 600, 40},
                 {400, 0, 606, 200},
                 {0, 0, 720, 2},
                 {721, 0, 722, 0x080F},  // minutes the file leaves as read, as read
                 {721, 1, 723, 0x172D}}),
     HoldFlow1More},
    // Channel 5 loaded with decimals 6, channel 8 with signal 40.
    {"VE10", TypeId::VE10, "V1.00", true, "VE-ODD", 100, 200, 250, 300, 8, 3, "ve10_odd.kvf", "ve10_load.kvf",
     kCommonRefusals, CommonSent({{100, 4, 109, 6}, {100, 7, 105, 40}, {200, 2, 202, 7}})},
    // Flow 2 loaded with input channel 12, dryness -5 and the input of its heat upper-limit
    // alarm 7; flow 1 with no segment count and no shift count, as read.
    {"VE60", TypeId::VE60, "V1.00", true, "VE-ODD", 100, 200, 250, 300, 6, 2, "ve60_odd.kvf", "ve60_load.kvf",
     kCommonRefusals,
     CommonSent({{400, 1, 407, 12}, {400, 0, 407, 10}, {400, 1, 608, 0xFB}, {700, 3, 702, 7, 1},
                 {700, 1, 704, 9}}),
     HoldFlows12},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(UltraThin, RecorderOddCodes, ::testing::ValuesIn(kFamilies), RowName);
