// The flow sections of the VE60 file after its flow pages read an instrument holding codes the
// lists do not hold, a device code 255, a segment count 0 and minutes the shift lists fold: the
// sections carry what the records hold (written by hand), the pages write back what they read,
// and hand-edited sections go out as their lines give or are refused by the page that would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "tests/support/simfilesheet.h"
#include "tests/cfgfile/recorderodd.h"

namespace {

using filetest::SimReg;

const std::string kGoldenDir = filetest::GoldenDir(__FILE__, "recorder");

// "[Flow Config]" up to "[AO Config]".
std::string FlowSections(const std::string& file) {
    const size_t from = file.find("[Flow Config]");
    const size_t to = file.find("[AO Config]");
    return from == std::string::npos || to == std::string::npos ? std::string() : file.substr(from, to - from);
}

class FlowSectionsOdd : public filetest::SimFileSheetTest {};

TEST_F(FlowSectionsOdd, VE60ReadSavesTheRecordsAndLoadedSectionsGoOutAsTheyRead) {
    CSetCfgSheet& s = OpenOnSim(TypeId::VE60, "V1.00");
    const std::vector<CRegPage*> pages = {&s.m_LLV16CompDlg, &s.m_LLV16MeterDlg, &s.m_LLV16FluidDlg,
                                          &s.m_LLV16COALGAS, &s.m_LLV16AlmDlg,   &s.m_LLV16ClassDlg};
    // Flow 1: input channel 10 of 6, device 255 with no segment count, medium 30 of 26,
    // humidity 200, contact 9 of 5 on its flow upper-limit alarm; flow 2: device 200 and three
    // segments; no shift count, shift 1 from 8:15, shift 2 until 23:45.
    Hold(recorderodd::kFlowsOddCodes);
    ReadPages(pages);
    const std::string golden = filetest::Slurp(kGoldenDir + "ve60_flows_odd.kvf");
    const std::string saved = SaveFileQuietly();
    EXPECT_EQ(FlowSections(saved), golden);

    const sim::InstrumentSim::Snapshot read = sim.Save();
    sim.ClearAll();
    EXPECT_EQ(WritePages(pages), AllWritten(pages));
    ExpectSameInstrument(sim.Save(), read);

    // Loaded: device -56 goes out as 200; the rest, folded minutes included, as read.
    sim.ClearAll();
    LoadFileQuietly(filetest::Replaced(
        saved, golden,
        Edited(golden, {{"[Meter Config]\n[Flow 01]\nType=-1\n", "[Meter Config]\n[Flow 01]\nType=-56\n"},
                        {"KNum=0", "KNum=2"},
                        {"ClassSum=0", "ClassSum=2"}})));
    EXPECT_EQ(WritePages(pages), AllWritten(pages));
    ExpectHeld({{400, 0, 407, 10},
                {400, 0, 500, 200},
                {400, 0, 516, 2},
                {400, 1, 500, 200},
                {400, 0, 606, 200},
                {700, 1, 704, 9, 0},
                {0, 0, 720, 2},
                {721, 0, 722, 0x080F},
                {721, 1, 723, 0x172D}});

    // Loaded after a file that changed them, a segment count 0 and a shift count 0 are nothing
    // chosen: the read no longer stands for them.
    sim.ClearAll();
    LoadFileQuietly(saved);
    EXPECT_EQ(WritePages(pages), WrittenBut(pages, {"装置参数: 请选择流量1系数段数", "报表组态: 请选择班次总数"}));
    EXPECT_EQ(sim.GetItemReg(400, 1, 500), 0);
    EXPECT_EQ(sim.GetItemReg(400, 0, 407), 10);  // the other pages wrote
}

}  // namespace
