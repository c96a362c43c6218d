// The VH10, VH30, VH60 and GA00T sheets against the simulator holding codes that no list of
// their pages holds: the recorder pages as for the VB10, then the regulator's control, alarm and
// curve pages (codes past their lists, limits that read as large unsigned tenths, a second PID
// set no control shows) and the flow recorder's flow pages (an input past its list, a device
// code 255, a segment count 0, minutes the shift lists fold). The saved files and the files
// loaded are written by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "pages/controller/looppage.h"
#include "platform/headless.h"
#include "tests/sim/instrumentsim.h"
#include "tests/cfgfile/recorderodd.h"

namespace {

using namespace recorderodd;

// Two loops of the VH30: loop 1 with codes past every list, limits read as 6553.1 and 6553.5,
// a second PID set; loop 2 heating and cooling, which only loop 1 offers; alarms past their
// lists; a curve head past its lists, a segment hysteresis the file does not carry.
void HoldLoops(sim::InstrumentSim& sim) {
    sim.SetItemRegs(400, 0, 401, {9, 7, 5, 200, 0xFFFB, 0xFFFF, 250, 40});
    sim.SetItemFloat(400, 0, 409, 12.5f);
    sim.SetItemRegs(400, 0, 411, {3, 200, 60000, 65535});
    sim.SetItemFloat(400, 0, 415, 2.5f);
    sim.SetItemRegs(400, 0, 417, {9, 255, 7, 8});
    sim.SetItemFloat(400, 0, 421, 1.5f);
    sim.SetItemRegs(400, 1, 401, {3, 1, 1, 1});
    sim.SetItemRegs(460, 0, 461, {5, 12, 9}, 0);
    sim.SetItemFloat(460, 0, 464, -2.5f, 0);
    sim.SetItemRegs(460, 3, 461, {1, 7, 3}, 1);
    sim.SetItemRegs(400, 0, 440, {7, 0, 200, 9});
    sim.SetItemFloat(400, 0, 444, 0.75f);
    sim.SetItemFloat(400, 1, 444, 0.25f);
    sim.SetItemFloat(446, 0, 447, 12.5f, 0);
    sim.SetItemReg(446, 0, 449, 65535, 0);
    sim.SetItemReg(446, 35, 449, 40000, 1);
}

// Two flows of the VH60 (channel 10 of 8, medium 30 of 26, contact 9 of 5 on its second alarm).
void HoldFlows(sim::InstrumentSim& sim) { filetest::HoldRegs(sim, kFlowsOddCodes); }

CRegPage* Alarms(CSetCfgSheet& s) { return &s.m_pidV16AlmDlg; }
CRegPage* FlowAlarms(CSetCfgSheet& s) { return &s.m_LLV16AlmDlg; }

// What every ultra-thin file below loads into the system, record and display pages.
const std::vector<SimReg> kSystemSent = {
    {0, 0, 1, 7}, {0, 0, 4, 5}, {0, 0, 5, 3}, {0, 0, 6, 4}, {0, 0, 17, 60}, {0, 0, 300, 3},
    {0, 0, 250, 5}};

std::vector<SimReg> With(std::vector<SimReg> more) {
    std::vector<SimReg> all = kSystemSent;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

const OddFamily kFamilies[] = {
    {"VH10", TypeId::VH10, "V1.00", true, "VH-ODD", 100, 200, 250, 300, 10, 4, "vh10_odd.kvf", "vh10_load.kvf",
     {{Record, "请选择记录模式"}, {Display2, "请选择曲线组合8启用"}, {Outputs, "请选择输出通道1输入通道"}},
     With({{0, 0, 259, 2},
           {255, 0, 256, 11},
           {100, 0, 105, 99},
           {100, 0, 109, 7},
           {100, 0, 114, 0xFF},
           {121, 0, 123, 6},
           {100, 6, 105, 40},
           {121, 3, 122, 5, 9}})},
    {"GA00T", TypeId::GA00T, "V1.00", true, "GA-ODD", 100, 200, 250, 300, 8, 4, "ga00t_odd.kvf", "ga00t_load.kvf",
     {{Record, "请选择记录模式"}, {Display2, "请选择曲线组合8启用"}, {Outputs, "请选择输出通道1输入通道"}},
     With({{0, 0, 259, 5},  // no touch sound: what the instrument held
           {255, 0, 256, 9},
           {255, 3, 256, 8},
           {255, 5, 256, 0},  // four curves a group
           {100, 0, 105, 99},
           {100, 0, 109, 7},
           {100, 0, 114, 0xFF},
           {121, 0, 123, 6},
           {100, 6, 105, 40},
           {121, 3, 122, 5, 7}})},
    {"VH30", TypeId::VH30, "V1.00", true, "VH30-ODD", 100, 200, 250, 300, 4, 2, "vh30_odd.kvf", "vh30_load.kvf",
     {{Record, "请选择记录模式"}, {Display2, "请选择曲线组合8启用"}, {Alarms, "请选择回路2报警4报警触点"}},
     With({{0, 0, 259, 2},
           {255, 0, 256, 5},
           {200, 0, 201, 5},
           {200, 1, 201, 60},
           {100, 0, 105, 99},
           {100, 3, 105, 34},
           {400, 0, 401, 11},
           {400, 0, 404, 7},
           {400, 0, 405, 50},
           {400, 0, 408, 9},
           {400, 0, 419, 7},  // the second PID set as read
           {400, 0, 422, 0x3FC0},
           {400, 1, 404, 1},
           {400, 0, 440, 9},
           {400, 0, 443, 5},
           {400, 0, 445, 0x3F40},  // the segment hysteresis as read
           {446, 35, 449, 4464, 1}}),
     HoldLoops},
    {"VH60", TypeId::VH60, "V1.00", true, "VH60-ODD", 100, 200, 250, 300, 8, 2, "vh60_odd.kvf", "vh60_load.kvf",
     {{Record, "请选择记录模式"}, {Display2, "请选择曲线组合8启用"}, {FlowAlarms, "请选择流量2流量下限报警触点"}},
     With({{0, 0, 259, 2},
           {255, 0, 256, 13},
           {200, 0, 201, 5},
           {100, 0, 105, 99},
           {100, 7, 105, 31},
           {400, 0, 407, 12},
           {400, 0, 500, 200},
           {400, 0, 516, 2},
           {0, 0, 720, 2},
           {721, 0, 722, 0x080F},  // minutes the file leaves as read, as read
           {721, 1, 723, 0x172D}}),
     HoldFlows},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(VHGA, RecorderOddCodes, ::testing::ValuesIn(kFamilies), RowName);

namespace {

// The second loop or flow shown on every page that shows one at a time: the records the read
// brought stay as they are (a control kind that loop 2's list lacks, codes past the lists), so
// the file and the instrument get them back unchanged.
struct SecondShown {
    const char* name;
    TypeId model;
    void (*hold)(sim::InstrumentSim&);
    std::vector<CRegPage* (*)(CSetCfgSheet&)> pages;
    int button;  // the second record's
    const char* load;
    std::vector<SimReg> sent;  // the second records' codes the file gave
};

class SecondRecordShown : public SheetFileSimTest, public ::testing::WithParamInterface<SecondShown> {};

TEST_P(SecondRecordShown, KeepsWhatTheReadBrought) {
    const SecondShown& c = GetParam();
    UseType(c.model, "V1.00");
    c.hold(sim);
    CSetCfgSheet& sheet = Open();
    for (const auto& [page, boxes] : ReadEveryPage()) EXPECT_EQ(boxes, std::vector<CString>{}) << PageName(page);
    const std::string first = SaveFile();
    const sim::InstrumentSim::Snapshot read = sim.Save();
    for (auto pageOf : c.pages) {
        CRegPage* page = pageOf(sheet);
        ASSERT_TRUE(sheet.SetActivePage(page));
        EXPECT_TRUE(headless::Click(*page, c.button)) << PageName(page);
        EXPECT_EQ(dynamic_cast<CLoopPage&>(*page).m_nCurLoop, 1) << PageName(page);
    }
    EXPECT_EQ(SaveFile(), first);
    for (const auto& [page, boxes] : WriteEveryPage()) EXPECT_EQ(boxes, std::vector<CString>{"写入成功"}) << PageName(page);
    EXPECT_EQ(sim.Save().cells, read.cells);
    EXPECT_EQ(sim.Save().regs, read.regs);

    LoadFile(filetest::Slurp(kGoldenDir + c.load));
    ASSERT_TRUE(Boxes().empty()) << Boxes()[0].str();
    for (const auto& [page, boxes] : WriteEveryPage()) EXPECT_EQ(boxes.size(), 1u) << PageName(page);
    ExpectHeld(c.sent);
}

const SecondShown kSecond[] = {
    {"VH30", TypeId::VH30, HoldLoops,
     {[](CSetCfgSheet& s) -> CRegPage* { return &s.m_VH30CtrlDlg; }, Alarms,
      [](CSetCfgSheet& s) -> CRegPage* { return &s.m_VH30SVsDlg; }},
     1651, "vh30_load.kvf", {{400, 1, 404, 1}, {400, 1, 401, 3}, {446, 35, 449, 4464, 1}}},
    {"VH60", TypeId::VH60, HoldFlows,
     {[](CSetCfgSheet& s) -> CRegPage* { return &s.m_LLV16CompDlg; },
      [](CSetCfgSheet& s) -> CRegPage* { return &s.m_LLV16MeterDlg; },
      [](CSetCfgSheet& s) -> CRegPage* { return &s.m_LLV16FluidDlg; },
      [](CSetCfgSheet& s) -> CRegPage* { return &s.m_LLV16COALGAS; }, FlowAlarms},
     1587, "vh60_load.kvf", {{400, 1, 500, 200}, {400, 1, 516, 3}}},
};

INSTANTIATE_TEST_SUITE_P(VHGA, SecondRecordShown, ::testing::ValuesIn(kSecond),
                         [](const ::testing::TestParamInfo<SecondShown>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// A file the read saved, loaded into a fresh sheet and written to a fresh instrument: every page
// sends what the file filled, so reading that instrument saves the same file again. A negative
// alarm channel, a device -1, a segment count 0 and a shift count 0 from a file choose nothing,
// which their pages refuse: here channel 4, device 200, two segments and two shifts.
class SavedFileRoundTrip : public RecorderOddCodes {};

TEST_P(SavedFileRoundTrip, WrittenAndReadBackSavesTheSameFile) {
    const OddFamily& f = GetParam();
    UseType(f.model, f.version);
    Open();
    std::string golden = filetest::Slurp(kGoldenDir + f.golden);
    for (const auto& [from, to] : {std::pair{"\nRecAlmChan=-5\n", "\nRecAlmChan=3\n"}, {"\nKNum=0\n", "\nKNum=2\n"},
                                   {"[Flow 01]\nType=-1\n", "[Flow 01]\nType=-56\n"}, {"\nClassSum=0\n", "\nClassSum=2\n"}})
        if (const size_t at = golden.find(from); at != std::string::npos) golden.replace(at, std::strlen(from), to);
    LoadFile(golden);
    ASSERT_TRUE(Boxes().empty()) << Boxes()[0].str();
    for (const auto& [page, boxes] : WriteEveryPage()) EXPECT_EQ(boxes, std::vector<CString>{"写入成功"}) << PageName(page);
    Open();
    for (const auto& [page, boxes] : ReadEveryPage()) EXPECT_EQ(boxes, std::vector<CString>{}) << PageName(page);
    EXPECT_EQ(SaveFile(), golden);
}

INSTANTIATE_TEST_SUITE_P(VHGA, SavedFileRoundTrip, ::testing::ValuesIn(kFamilies), RowName);

}  // namespace
