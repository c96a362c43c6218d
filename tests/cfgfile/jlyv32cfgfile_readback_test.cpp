// Every type with a configuration file against a simulator whose registers hold values of their
// own (codes past the lists, numbers outside the ranges the pages type, and the odd values each
// family is known for): what "写入" sends straight after "读取" it sends again after the sheet
// saved its file and loaded it back. The requests are compared on the wire, page by page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/types/typerow.h"
#include "tests/support/randomreadsheet.h"
#include "tests/support/sheetcases.h"

namespace {

using filetest::SimReg;

struct Family {
    const char* name;
    std::vector<TypeId> models;
    bool seeded;                // every register drawn (else the simulator's own values)
    filetest::SeedBytes bytes;  // what the drawn registers hold
    std::vector<SimReg> odd;    // held besides
    std::vector<std::string> saved;  // what the saved file says of them
};

// Alarm-trigger channel -5 on the record page at base.
SimReg AlarmChannel(uint16_t base) { return {0, 0, static_cast<uint16_t>(base + 6), 0xFFFB}; }

const std::string kAlarmChannel = "\nRecAlmChan=-5\n";
const std::string kNoBaud = std::string("\nBaudrate=") + std::string(7, '\0') + "\n";

std::vector<Family> Families() {
    using filetest::kAnyBytes;
    using filetest::kWholeFloats;
    // Flow 1 of a flow recorder: device 255, humidity 200 (a signed byte); shift count 0. A
    // segment count 0 stops its page before the device is checked: it has rows of its own.
    const std::vector<SimReg> flowRec = {{400, 0, 500, 255}, {400, 0, 607, 200}, {0, 0, 720, 0}, AlarmChannel(300)};
    const std::vector<std::string> flowRecSaved = {"[Flow 01]\nType=-1\n", "\nHumid0=-56\n", "\nClassSum=0\n",
                                                   kAlarmChannel};
    return {
        {"LED",
         {TypeId::RB00, TypeId::RC00, TypeId::RD00, TypeId::RD01, TypeId::RF00_60, TypeId::RF01, TypeId::RF00_50,
          TypeId::RH00, TypeId::LG00, TypeId::LG10, TypeId::LG20, TypeId::LJ00, TypeId::LJ40, TypeId::LJ02, TypeId::GL02,
          TypeId::NS00},
         true, kAnyBytes, {}, {}},
        {"LCD", {TypeId::GA00, TypeId::GC00, TypeId::GE00, TypeId::GF00, TypeId::GH00, TypeId::GK20}, true, kAnyBytes, {}, {}},
        // Humidity 200 on the medium page (which the NW60 lacks), shift count 0.
        {"FlowMeter", {TypeId::NW00, TypeId::GK00, TypeId::GK30}, true, kAnyBytes, {{0, 0, 243, 200}, {0, 0, 202, 0}},
         {"\nHumid0=200\n", "\nclassnum=0\n"}},
        {"NW60", {TypeId::NW60}, true, kAnyBytes, {{0, 0, 202, 0}}, {"\nclassnum=0\n"}},
        {"Recorder", {TypeId::XD00, TypeId::XF00, TypeId::XD00C, TypeId::NZ10}, true, kWholeFloats, {AlarmChannel(62)},
         {kAlarmChannel}},
        // The same behind its own registers.
        {"XP00", {TypeId::XP00}, true, kWholeFloats, {{77, 0, 117, 255}, {77, 0, 146, 200}, {0, 0, 176, 0}, AlarmChannel(62)},
         flowRecSaved},
        {"XP00NoSegments", {TypeId::XP00}, true, kWholeFloats, {{77, 0, 133, 0}}, {"\nKNum=0\n"}},
        {"UltraThin",
         {TypeId::VB10, TypeId::VB30, TypeId::VE10, TypeId::VE30, TypeId::VH10, TypeId::VH30, TypeId::GA00T}, true,
         kWholeFloats, {AlarmChannel(300)}, {kAlarmChannel}},
        {"FlowRecorder", {TypeId::VB60, TypeId::VE60, TypeId::VH60}, true, kWholeFloats, flowRec, flowRecSaved},
        {"FlowRecorderNoSegments", {TypeId::VB60, TypeId::VE60, TypeId::VH60}, true, kWholeFloats, {{400, 0, 516, 0}},
         {"\nKNum=0\n"}},
        // Baud code 9, which the baud list does not hold.
        {"ZD00", {TypeId::ZD00}, true, kWholeFloats, {{0, 0, 121, 9}, AlarmChannel(100)}, {kNoBaud, kAlarmChannel}},
        // The XT00 file takes only part of what its registers can hold: the simulator's own
        // values, with group 1 of 0 channels and the alarm-trigger channel -5; then (a slot that
        // names no channel stops the page before the counts are checked) group 2 of 3 whose
        // second slot names no channel, and output 6 on no channel.
        {"XT00", {TypeId::XT00}, false, kAnyBytes, {{107, 0, 116, 0}, AlarmChannel(130)},
         {"\nChanCount\t0\n", "\nRecAlmChan\t\n"}},
        {"XT00Channels", {TypeId::XT00}, false, kAnyBytes, {{107, 1, 116, 3}, {107, 1, 118, 0}, {80, 5, 81, 0}}, {}},
    };
}

struct Sheet {
    Family family;
    sheetcases::SheetCase sheet;
};

void PrintTo(const Sheet& s, std::ostream* os) { *os << s.family.name << " " << s.sheet.model << " " << s.sheet.version; }

std::vector<Sheet> Sheets() {
    std::vector<Sheet> out;
    for (const Family& f : Families())
        for (const sheetcases::SheetCase& c : sheetcases::AllSheets(true))
            for (TypeId m : f.models)
                if (c.model == IndexOf(m)) out.push_back({f, c});
    return out;
}

class ReadSaveLoadWrite : public RandomReadSheetTest, public ::testing::WithParamInterface<Sheet> {};

TEST_P(ReadSaveLoadWrite, SendsWhatTheReadSent) {
    const Family& f = GetParam().family;
    const sheetcases::SheetCase& c = GetParam().sheet;
    UseType(c.model, c.version);
    if (f.seeded) filetest::HoldRandomRegs(sim, c.model, 1000u + static_cast<uint32_t>(c.model), f.bytes);
    Hold(f.odd);
    Open();
    for (const auto& [page, boxes] : ReadEveryPage()) EXPECT_EQ(boxes, std::vector<CString>{}) << PageName(page) << Shown(boxes);
    const PageWrites read = WriteOnWire();
    ExpectAllWritten(read);
    size_t requests = 0;
    for (const PageWrite& w : read) requests += w.requests.size();
    EXPECT_GT(requests, 0u);

    const std::string file = SaveFile();
    ASSERT_FALSE(file.empty()) << Shown(Boxes());
    for (const std::string& line : f.saved) EXPECT_NE(file.find(line), std::string::npos) << line;
    LoadFile(file);
    ASSERT_EQ(Boxes(), std::vector<CString>{}) << Shown(Boxes());
    ExpectSameWrites(WriteOnWire(), read);
}

// A gas component read as NaN (oxygen, on the pages of coal gas and of natural gas) goes back
// with its bits, but no file carries it: the save names it and writes nothing.
struct NaNGas {
    TypeId model;
    uint16_t reg;  // the oxygen's first register
};

void PrintTo(const NaNGas& g, std::ostream* os) { *os << "model " << IndexOf(g.model); }

class NaNGasReadBack : public RandomReadSheetTest, public ::testing::WithParamInterface<NaNGas> {};

TEST_P(NaNGasReadBack, GoesBackAsReadAndStopsTheSave) {
    UseType(GetParam().model, "V5.00");
    filetest::HoldRandomRegs(sim, GetParam().model, 7u, filetest::kAnyBytes);
    const uint16_t nan[] = {0x0001, 0x7FC0};  // low-order word first, with bits of its own
    Hold({{0, 0, GetParam().reg, nan[0]}, {0, 0, static_cast<uint16_t>(GetParam().reg + 1), nan[1]}});
    Open();
    for (const auto& [page, boxes] : ReadEveryPage()) EXPECT_EQ(boxes, std::vector<CString>{}) << PageName(page) << Shown(boxes);
    sim.SetReg(GetParam().reg, 0);
    sim.SetReg(static_cast<uint16_t>(GetParam().reg + 1), 0);
    ExpectAllWritten(WriteOnWire());
    EXPECT_EQ(sim.GetReg(GetParam().reg), nan[0]);
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(GetParam().reg + 1)), nan[1]);
    EXPECT_EQ(SaveFile(), "");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].Find("氧气O2超出范围(-3.40282e+38～3.40282e+38)"), -1) << Shown(Boxes());
}

INSTANTIATE_TEST_SUITE_P(Gases, NaNGasReadBack,
                         ::testing::Values(NaNGas{TypeId::NW00, 163}, NaNGas{TypeId::GK00, 163}, NaNGas{TypeId::GK30, 177}),
                         [](const auto& info) { return "Model" + std::to_string(IndexOf(info.param.model)); });

// Every type that has a file, and only such a type, is in the rows.
TEST(ReadSaveLoadWriteFamilies, HoldEveryTypeWithAFile) {
    std::vector<TypeId> listed;
    for (const Family& f : Families()) listed.insert(listed.end(), f.models.begin(), f.models.end());
    for (int m = 0; m < kTypeCount; ++m)
        EXPECT_EQ(std::count(listed.begin(), listed.end(), static_cast<TypeId>(m)) > 0, CJlyV32CfgFile::KeepsFile(TypeRowOf(m))) << "model " << m;
}

INSTANTIATE_TEST_SUITE_P(Families, ReadSaveLoadWrite, ::testing::ValuesIn(Sheets()), [](const auto& info) {
    return std::string(info.param.family.name) + "_" + sheetcases::CaseName(info.param.sheet);
});

}  // namespace
