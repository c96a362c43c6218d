// Recorder sheets against the simulator holding codes that no list of the pages holds: the
// fixture and the table row of a family. The test itself is in oddcodes_test.cpp; a file of
// families instantiates it over its own rows:
//   INSTANTIATE_TEST_SUITE_P(Name, RecorderOddCodes, ::testing::ValuesIn(rows), recorderodd::RowName);
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/types/typeid.h"
#include "platform/textcodec.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/sheetfilesim.h"

namespace recorderodd {

// The golden folder of this test binary.
inline const std::string kGoldenDir = filetest::GoldenDir(__FILE__, "recorder");

using filetest::SimReg;

struct OddFamily {
    const char* name;
    TypeId model;
    const char* version;
    bool ultraThin;  // the system in registers 1-25 (the name at 19) and a touch sound; else the
                     // system in 1-13 with the name at 180
    const char* machineName;
    uint16_t chanSel, aoSel, screen, record;
    int channels, outputs;
    const char* golden;  // what the read gives
    const char* load;    // indexes past the lists, and negative ones
    std::vector<std::pair<CRegPage* (*)(CSetCfgSheet&), const char*>> refusals;  // what a page cannot send
    std::vector<SimReg> sent;                     // what the instrument then holds
    // Codes of the family's own pages, held after the common ones (none when null).
    void (*holdMore)(sim::InstrumentSim&) = nullptr;
};

inline void PrintTo(const OddFamily& f, std::ostream* os) { *os << f.name; }
inline std::string RowName(const ::testing::TestParamInfo<OddFamily>& info) { return info.param.name; }

// Flow 1 of an ultra-thin flow recorder (select 400, item 0): input channel 10, device 255 with
// no segment count, medium 30, humidity 200, contact 9 on its flow upper-limit alarm (select
// 700); no shift count, shift 1 from 8:15, shift 2 until 23:45.
inline const std::vector<SimReg> kFlow1OddCodes = {{400, 0, 407, 10}, {400, 0, 500, 255}, {400, 0, 516, 0},
                                                   {400, 0, 600, 30},  {400, 0, 606, 200}, {700, 1, 704, 9},
                                                   {0, 0, 720, 0},     {721, 0, 722, 0x080F}, {721, 1, 723, 0x172D}};
// Those, and flow 2: device 200 and three segments.
inline const std::vector<SimReg> kFlowsOddCodes = [] {
    std::vector<SimReg> regs = kFlow1OddCodes;
    regs.insert(regs.end(), {{400, 1, 500, 200}, {400, 1, 516, 3}});
    return regs;
}();

inline CRegPage* Record(CSetCfgSheet& s) { return &s.m_dlgJlyV16Rec; }
inline CRegPage* Display(CSetCfgSheet& s) { return &s.m_dlgJlyV16Dis; }
inline CRegPage* Display2(CSetCfgSheet& s) { return &s.m_dlgJlyV16Dis2; }
inline CRegPage* Outputs(CSetCfgSheet& s) { return &s.m_jlyV16AoDlg; }

}  // namespace recorderodd

class RecorderOddCodes : public SheetFileSimTest, public ::testing::WithParamInterface<recorderodd::OddFamily> {};
