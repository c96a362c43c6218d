// Every recorder family and the ZD00 against the simulator: the file saved after a read, tiny
// values among what was read, loads and saves again byte for byte; the same file holding a value
// its own writer could not write again is refused whole and changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "tests/support/simfilesheet.h"

namespace {

struct Family {
    const char* name;
    TypeId model;
    const char* version;
    uint16_t chanSel;  // channel 1's select bank (0: the sheet does not read the channels)
    uint16_t aoSel;    // output 1's
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

const Family kFamilies[] = {
    {"XD00", TypeId::XD00, "V2.17", 14, 42},         {"XD00_V100", TypeId::XD00, "V1.00", 14, 42},
    {"XD00C", TypeId::XD00C, "V2.00", 14, 42},       {"XD00C_V100", TypeId::XD00C, "V1.00", 14, 42},
    {"NZ10", TypeId::NZ10, "V1.05", 14, 42},         {"XF00", TypeId::XF00, "V3.10", 14, 42},
    {"XP00", TypeId::XP00, "V4.13", 14, 42},         {"XP00_V430", TypeId::XP00, "V4.30", 14, 42},
    {"VB10", TypeId::VB10, "V1.00", 100, 200},       {"VE10", TypeId::VE10, "V1.00", 100, 200},
    {"VH10", TypeId::VH10, "V1.00", 100, 200},       {"GA00T", TypeId::GA00T, "V1.00", 100, 200},
    {"VB30", TypeId::VB30, "V1.00", 100, 200},       {"VE30", TypeId::VE30, "V1.00", 100, 200},
    {"VH30", TypeId::VH30, "V1.00", 100, 200},       {"VB60", TypeId::VB60, "V1.00", 100, 200},
    {"VE60", TypeId::VE60, "V1.00", 100, 200},       {"VH60", TypeId::VH60, "V1.00", 100, 200},
    {"ZD00", TypeId::ZD00, "V5.00", 0, 70},
};

// Output 1: a range below the fifth decimal, a lower limit that rounds up to the next power of
// ten, a ratio that rounds to 0; channel 1: a ratio and a zero below the fifth decimal.
void HoldTinyValues(sim::InstrumentSim& sim, const Family& f) {
    const uint16_t O = f.aoSel;
    sim.SetItemFloat(O, 0, O + 3, 9.999996f);
    sim.SetItemFloat(O, 0, O + 5, 0.00004f);
    sim.SetItemFloat(O, 0, O + 7, 0.000004f);
    if (!f.chanSel) return;
    const uint16_t R = f.chanSel;
    sim.SetItemFloat(R, 0, R + 12, 0.00004f);
    sim.SetItemFloat(R, 0, R + 17, 0.00004f);
    sim.SetItemFloat(R, 0, R + 19, -0.000036f);
}

// file with the first line after anchor that starts with key replaced by line.
std::string WithLine(const std::string& file, const std::string& anchor, const std::string& key,
                     const std::string& line) {
    const size_t from = file.find(anchor);
    const size_t at = from == std::string::npos ? from : file.find("\n" + key, from);
    if (at == std::string::npos) return file;
    const size_t end = file.find('\n', at + 1);
    return file.substr(0, at + 1) + line + file.substr(end);
}

class SaveLoadSave : public filetest::SimFileSheetTest, public ::testing::WithParamInterface<Family> {};

TEST_P(SaveLoadSave, ASavedReadLoadsAndSavesByteForByteAndWhatCannotBeWrittenAgainIsRefused) {
    const Family& f = GetParam();
    UseType(f.model, f.version);
    HoldTinyValues(sim, f);
    Open();
    ReadPages();
    const std::string first = SaveFileQuietly();
    ASSERT_FALSE(first.empty());
    // The tiny output range is carried, not lost to a count that cannot hold it.
    EXPECT_NE(first.find("Range_point=5\n"), std::string::npos);

    LoadFileQuietly(first);
    EXPECT_EQ(SaveFileQuietly(), first);

    const struct {
        const char* what;
        std::string file;
    } refused[] = {
        // The count 0 makes the integer the value itself, one no int can give back.
        {"output range 2^31 - 1",
         WithLine(WithLine(first, "[Ao 01]", "Range_point=", "Range_point=0"), "[Ao 01]", "Range=", "Range=2147483647")},
        // Six decimals from the channel's line: the alarm value, scaled at its own count 0,
        // is beyond what the channel's scaling can carry.
        {"alarm value at 6 decimals",
         WithLine(WithLine(WithLine(first, "[Channel 01]", "point=", "point=6"), "[Channel 01]", "AlmValue_point[0]=",
                           "AlmValue_point[0]=0"),
                  "[Channel 01]", "AlmValue[0]=", "AlmValue[0]=30000000")},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        ASSERT_NE(r.file, first);
        LoadFile(r.file);
        EXPECT_EQ(Boxes(), std::vector<CString>{"文件格式有误！"});
        EXPECT_EQ(SaveFileQuietly(), first) << "nothing changed";
    }
    // The same lines with values the writer can write again load.
    LoadFileQuietly(WithLine(WithLine(first, "[Channel 01]", "point=", "point=6"), "[Channel 01]", "AlmValue[0]=",
                             "AlmValue[0]=3"));
}

INSTANTIATE_TEST_SUITE_P(Recorders, SaveLoadSave, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
