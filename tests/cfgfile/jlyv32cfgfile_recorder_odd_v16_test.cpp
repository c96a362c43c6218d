// The odd-code test of the recorders (oddcodes_test.cpp) over the other V16 families: the
// NZ10 and XD00C of the XD00's file, the XF00 with its loops and the XP00 with its flows. The
// families' own pages get codes of their own (holdMore); their goldens are hand-edited copies
// of the families' hand-written files. The XD00C and XP00 also run in the version whose sheet
// shows the other system page.
#include <gtest/gtest.h>

#include "tests/cfgfile/recorderodd.h"

namespace {

using namespace recorderodd;

CRegPage* Inputs(CSetCfgSheet& s, int page) { return &s.m_jlyV16AiDlg[page]; }

// The newer system page's second block: parity 9 and byte order 4 of no list, a mask and a
// gateway. The XD00C reads it from its newer version on; the older page leaves it alone.
const std::vector<uint16_t> kSecondSystemBlock = {9, 4, 0xFFFF, 0xFF00, 0xC0A8, 0x0101};
void HoldXD00CSystem(sim::InstrumentSim& sim) { sim.SetRegs(190, kSecondSystemBlock); }

// The second block as held.
std::vector<SimReg> SecondBlockHeld() {
    std::vector<SimReg> held;
    for (uint16_t k = 0; k < kSecondSystemBlock.size(); ++k)
        held.push_back({0, 0, static_cast<uint16_t>(190 + k), kSecondSystemBlock[k]});
    return held;
}

// XF00 loops behind 77: loop 1 on channel 99, control type 9, output type 200, period 255 and
// set-value input 7; loop 2 with output limits -1.0 and 120.0; loop 8 with action mode 5,
// power-on mode 9 and time unit 5; the third alarm of loop 1 with function 50 on contact 30.
void HoldXF00Loops(sim::InstrumentSim& sim) {
    sim.SetItemReg(77, 0, 78, 99);
    sim.SetItemReg(77, 0, 79, 9);
    sim.SetItemReg(77, 0, 81, 200);
    sim.SetItemReg(77, 0, 82, 255);
    sim.SetItemReg(77, 0, 86, 7);
    sim.SetItemRegs(77, 1, 83, {0xFFF6, 1200});
    sim.SetItemReg(77, 7, 80, 5);
    sim.SetItemReg(77, 7, 93, 9);
    sim.SetItemReg(77, 7, 96, 5);
    sim.SetItemReg(101, 2, 102, 50, 0);
    sim.SetItemReg(101, 2, 104, 30, 0);
}

// XP00 flows behind 77: flow 1 on input 99, device 255 with no segment count, medium 30,
// humidity 200, contact 9 on its flow upper-limit alarm; flow 2 device 200 with three segments,
// the others none; flow 8 unit 50; no shift count, shift 1 from 8:15, shift 2 until 23:45.
void HoldXP00Flows(sim::InstrumentSim& sim) {
    sim.SetItemReg(77, 0, 84, 99);
    sim.SetItemReg(77, 0, 117, 255);
    sim.SetItemReg(77, 1, 117, 200);
    for (int f = 0; f < 8; ++f) sim.SetItemReg(77, f, 133, f == 1 ? 3 : 0);
    sim.SetReg(176, 0);
    sim.SetItemReg(77, 0, 139, 30);
    sim.SetItemReg(77, 0, 145, 200);
    sim.SetItemReg(77, 7, 82, 50);
    sim.SetItemReg(167, 1, 171, 9, 0);
    sim.SetItemReg(177, 0, 178, 0x080F);
    sim.SetItemReg(177, 1, 179, 0x172D);
}

// XP00 from its newer version: the flows, and the system page's second block.
void HoldXP00FlowsAndSystem(sim::InstrumentSim& sim) {
    HoldXP00Flows(sim);
    HoldXD00CSystem(sim);
}

// What the system lines the loads share with the XD00 load send; the name's first register is
// the family's own.
std::vector<SimReg> SystemSent(uint16_t nameFirst) {
    return {{0, 0, 1, 7},        {0, 0, 3, 0xFFF0},      {0, 0, 4, 18},    {0, 0, 5, 4},
            {0, 0, 6, 7},        {0, 0, 7, 0x0A01},      {0, 0, 8, 0x0203}, {0, 0, 9, 503},
            {0, 0, 10, 61},      {0, 0, 11, 24},         {0, 0, 12, 60},   {0, 0, 13, 2},
            {0, 0, 180, nameFirst}, {0, 0, 183, 0x4400}};
}

// What the other lines they share send: record, display, outputs 1 and `lastOutput` + 1,
// channels 1 and 7.
std::vector<SimReg> RestSent(uint16_t lastOutput) {
    return {{0, 0, 68, 0xFFFB}, {0, 0, 53, 9},
            {56, 5, 57, 3},       {58, 0, 59, 61, 5},         {58, 5, 59, 62, 5},   {58, 5, 61, 6, 9},
            {42, 0, 43, 60},      {42, 0, 44, 7},          {42, lastOutput, 43, 255},
            {42, lastOutput, 44, 8},
            {14, 0, 19, 34},      {14, 0, 23, 4},          {35, 0, 37, 19},   {35, 1, 36, 2},
            {14, 6, 19, 4}};
}

std::vector<SimReg> With(std::vector<SimReg> a, const std::vector<SimReg>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<SimReg> CommonSent(uint16_t nameFirst, uint16_t lastOutput) {
    return With(SystemSent(nameFirst), RestSent(lastOutput));
}

// The system block as HoldOddCodes holds it, name "XP-ODD".
std::vector<SimReg> XP00SystemHeld() {
    const uint16_t regs[] = {5, 0, 0xFFF1, 17, 9, 200, 0xC0A8, 0x0114, 502, 60, 30, 77, 5};
    std::vector<SimReg> held;
    for (uint16_t k = 0; k < 13; ++k) held.push_back({0, 0, static_cast<uint16_t>(1 + k), regs[k]});
    held.push_back({0, 0, 180, 0x5850});
    held.push_back({0, 0, 183, 0});
    return held;
}

// What the XP00 flow and shift lines of its loads send.
const std::vector<SimReg> kXP00FlowsSent = {
    {35, 2, 37, 0, 12},        {77, 0, 84, 99},        {77, 7, 82, 60},  {77, 0, 117, 200},
    {77, 0, 133, 2},        {77, 1, 133, 3},
    {77, 0, 139, 30},  // the fluid page refused: as held
    {0, 0, 176, 2},        {177, 0, 178, 0x080F}, {177, 1, 179, 0x172D}};  // minutes left as read, as read

using Refusals = decltype(OddFamily::refusals);

const Refusals kXD00CRefusals = {{Display, "请选择循环间隔"},
                                 {[](CSetCfgSheet& s) { return Inputs(s, 1); }, "请选择通道7信号类型"},
                                 {[](CSetCfgSheet& s) { return Inputs(s, 2); }, "请选择通道13上限触点"},
                                 {[](CSetCfgSheet& s) { return Inputs(s, 5); }, "请选择通道32小数点"}};

const Refusals kXP00Refusals = {
    {Display, "请选择循环间隔"},
    {[](CSetCfgSheet& s) { return Inputs(s, 1); }, "请选择通道7信号类型"},
    {[](CSetCfgSheet& s) { return Inputs(s, 2); }, "请选择通道13上限触点"},
    {[](CSetCfgSheet& s) -> CRegPage* { return &s.m_LLV16AlmDlg; }, "请选择流量8热量上限报警触点"},
    {[](CSetCfgSheet& s) -> CRegPage* { return &s.m_LLV16FluidDlg; }, "请选择流量2测量介质"}};

const OddFamily kFamilies[] = {
    {"NZ10", TypeId::NZ10, "V1.05", false, "NZ-ODD", 14, 42, 53, 62, 12, 6, "nz10_odd.kvf", "nz10_load.kvf",
     {{Display, "请选择循环间隔"},
      {[](CSetCfgSheet& s) { return Inputs(s, 1); }, "请选择通道7信号类型"}},
     CommonSent(0x4E5A, 5)},
    {"XD00C", TypeId::XD00C, "V2.00", false, "XC-ODD", 14, 42, 53, 62, 32, 12, "xd00c_odd.kvf", "xd00c_load.kvf",
     kXD00CRefusals,
     With(CommonSent(0x5843, 11), {{0, 0, 190, 6},      {0, 0, 191, 5},      {0, 0, 192, 0xFFFF},
                                   {0, 0, 193, 0x0000}, {0, 0, 194, 0x0A01}, {0, 0, 195, 0x02FE},
                                   {35, 2, 37, 0, 12},      {14, 31, 19, 34}}),
     HoldXD00CSystem},
    // The older system page: the file has no second block, and the instrument's stays as held.
    {"XD00C_V100", TypeId::XD00C, "V1.00", false, "XC-ODD", 14, 42, 53, 62, 32, 12, "xd00c_v100_odd.kvf",
     "xd00c_v100_load.kvf", kXD00CRefusals,
     With(With(CommonSent(0x5843, 11), {{35, 2, 37, 0, 12}, {14, 31, 19, 34}}), SecondBlockHeld()),
     HoldXD00CSystem},
    {"XF00", TypeId::XF00, "V3.10", false, "XF-ODD", 14, 42, 53, 62, 24, 12, "xf00_odd.kvf", "xf00_load.kvf",
     {{Display, "请选择循环间隔"},
      {[](CSetCfgSheet& s) { return Inputs(s, 1); }, "请选择通道7信号类型"},
      {[](CSetCfgSheet& s) { return Inputs(s, 2); }, "请选择通道13上限触点"},
      {[](CSetCfgSheet& s) -> CRegPage* { return &s.m_pidV16AlmDlg; }, "请选择回路8报警4报警功能"},
      {[](CSetCfgSheet& s) -> CRegPage* { return &s.m_pidV16SVsCfg; }, "请选择回路2时间单位"}},
     With(CommonSent(0x5846, 11), {{35, 2, 37, 0, 12},
                                   {77, 0, 78, 30},
                                   {77, 0, 79, 9},
                                   {77, 0, 81, 9},
                                   {77, 0, 82, 255},
                                   {77, 1, 83, 0xFFEC},
                                   {77, 1, 84, 1200},
                                   {77, 7, 80, 6},
                                   {77, 7, 93, 9},  // the curve page refused: as held
                                   {101, 2, 102, 50}}),
     HoldXF00Loops},
    {"XP00", TypeId::XP00, "V4.13", false, "XP-ODD", 14, 42, 53, 62, 24, 12, "xp00_odd.kvf", "xp00_load.kvf",
     kXP00Refusals, With(CommonSent(0x5850, 11), kXP00FlowsSent), HoldXP00Flows},
    // The newer system page, which the file does not carry: its section is the older page's,
    // which this sheet neither reads nor shows, so it saves as that page stands and loads into
    // it. The instrument's system stays as read, and a list that section leaves unchosen
    // refuses no write.
    {"XP00_V430", TypeId::XP00, "V4.30", false, "XP-ODD", 14, 42, 53, 62, 24, 12, "xp00_v430_odd.kvf",
     "xp00_v430_load.kvf", kXP00Refusals,
     With(With(With(XP00SystemHeld(), SecondBlockHeld()), RestSent(11)), kXP00FlowsSent),
     HoldXP00FlowsAndSystem},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(V16, RecorderOddCodes, ::testing::ValuesIn(kFamilies), RowName);
