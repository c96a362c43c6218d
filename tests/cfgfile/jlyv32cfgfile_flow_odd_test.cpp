// The flow meters' files after a read of an instrument that holds codes the lists do not hold,
// codes below channel 1's offset lists and minutes the shift lists fold: the file carries what the
// members hold (a hand-written file), the pages write back what they read, and a hand-written
// file goes out as its lines give, or is refused by the page that would refuse it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "tests/support/simfilesheet.h"

namespace {

using filetest::Edits;
using filetest::SimReg;

const std::string kGoldenDir = filetest::GoldenDir(__FILE__, "flow");

struct OddFamily {
    const char* name;
    TypeId model;
    const char* golden;         // what the read gives, written by hand
    std::vector<SimReg> odd;    // what the instrument holds besides zeros
    Edits edits;                // the file loaded: the golden with these lines
    std::vector<SimReg> sent;   // registers after every page wrote it
    Edits refusedEdits;         // a file some pages refuse
    std::vector<std::string> refusals;
    std::vector<SimReg> fixed = {};  // plain registers a write sets whatever was read
};

std::vector<OddFamily> Families() {
    // Shift 1 starts at minute 15 and ends at 45 (both read as half past), shift 2 starts at 30;
    // the shift count 0 is none.
    const std::vector<SimReg> shifts = {{203, 0, 205, 15}, {203, 0, 207, 45}, {203, 1, 205, 30}};
    auto with = [](std::vector<SimReg> regs, const std::vector<SimReg>& more) {
        regs.insert(regs.end(), more.begin(), more.end());
        return regs;
    };
    // Codes beyond the lists (index = code): baud 9, channel 4's name 9, channel 1's signal 40,
    // channel 4's totalising switch 3, contact 6's alarm type 9, device 200, flow unit 20.
    const std::vector<SimReg> gk = with({{0, 0, 83, 9}, {0, 0, 93, 9}, {40, 0, 41, 40}, {40, 3, 59, 3},
                                         {60, 5, 62, 9}, {0, 0, 102, 200}, {0, 0, 137, 20}},
                                        shifts);
    // The shift count 3 goes out as 3; folded minutes, loaded as 1 as the read left them, as read.
    const std::vector<SimReg> gkSent = {{40, 0, 41, 40}, {40, 3, 59, 3}, {60, 5, 62, 9}, {0, 0, 93, 9},
                                        {0, 0, 202, 3},  {203, 0, 205, 15}, {203, 0, 207, 45}};
    const Edits gkRefused = {{"signal=40", "signal=-5"}, {"classnum=0", "classnum=4"}};
    const std::vector<std::string> gkMessages = {"输入参数: 通道1信号类型超出范围(0～255)",
                                                 "报表参数: 班次总数超出范围(0～2)"};
    // The NW00 channel 1: signal code 5 below the list's 18, unit code 0 below its 1; channel 2's
    // signal 30 beyond its list, and codes beyond the other lists.
    const std::vector<SimReg> nw = with({{0, 0, 83, 9}, {0, 0, 95, 0xC000}, {40, 0, 41, 5}, {40, 1, 41, 30},
                                         {67, 0, 69, 9}, {60, 0, 61, 7}, {60, 1, 62, 6}, {0, 0, 102, 200},
                                         {0, 0, 125, 200}, {0, 0, 137, 20}},
                                        shifts);
    // Channel 1's signal -13 goes out as 5, its unit 22 as 23.
    const std::vector<SimReg> nwSent = {{40, 0, 41, 5},   {40, 0, 42, 23},   {40, 1, 41, 30},
                                        {0, 0, 95, 0xC000}, {0, 0, 202, 3},  {203, 0, 205, 15},
                                        {203, 0, 207, 45}, {0, 0, 102, 200}};
    const Edits nwRefused = {{"classnum=0", "classnum=3"},
                             {"startminute=1\nendhour=0\nendminute=0\nstarthour=0\nstartminute=0",
                              "startminute=1\nendhour=0\nendminute=0\nstarthour=0\nstartminute=7"}};
    return {
        {"NW00", TypeId::NW00, "nw00_odd.kvf", nw, {{"unit=-1", "unit=22"}, {"classnum=0", "classnum=3"}}, nwSent,
         nwRefused, {"输入参数: 请选择通道1单位", "报表参数: 3班起始时间(分)超出范围(0～1)"}},
        {"GK00", TypeId::GK00, "gk00_odd.kvf", gk, {{"classnum=0", "classnum=3"}}, gkSent, gkRefused, gkMessages},
        {"GK30", TypeId::GK30, "gk30_odd.kvf", gk, {{"classnum=0", "classnum=3"}}, gkSent, gkRefused, gkMessages,
         {{0, 0, 201, 1}}},  // the composition's write marks it new
    };
}

class FlowOddCodes : public filetest::SimFileSheetTest, public ::testing::WithParamInterface<OddFamily> {};

TEST_P(FlowOddCodes, ReadSavesTheMembersAndLoadedFilesGoOutAsTheyRead) {
    const OddFamily& f = GetParam();
    OpenOnSim(f.model, "V5.00");
    Hold(f.odd);
    ReadPages();
    const std::string golden = filetest::Slurp(kGoldenDir + f.golden);
    EXPECT_EQ(SaveFileQuietly(), golden);

    // What was read goes back as read, the codes kept beside the members included.
    sim::InstrumentSim::Snapshot read = sim.Save();
    for (const SimReg& r : f.fixed) read.regs[r.addr] = r.value;
    sim.ClearAll();
    const std::vector<CRegPage*> pages = RegPages();
    EXPECT_EQ(WritePages(), AllWritten(pages));
    ExpectSameInstrument(sim.Save(), read);

    // A loaded file replaces what the read kept where it changes a member; what it leaves as
    // the read did goes back as read.
    sim.ClearAll();
    LoadFileQuietly(Edited(golden, f.edits));
    EXPECT_EQ(WritePages(), AllWritten(pages));
    ExpectHeld(f.sent);

    // An index a page refuses stops that page before it sends anything.
    sim.ClearAll();
    LoadFileQuietly(Edited(golden, f.refusedEdits));
    EXPECT_EQ(WritePages(), WrittenBut(pages, f.refusals));
    EXPECT_EQ(sim.GetItemReg(40, 0, 41), 0);
    EXPECT_EQ(sim.GetReg(202), 0);
    EXPECT_EQ(sim.GetReg(102), 200);  // the other pages wrote
}

INSTANTIATE_TEST_SUITE_P(Flow, FlowOddCodes, ::testing::ValuesIn(Families()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
