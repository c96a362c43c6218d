// The configuration-file page on the flow meters' sheets: the NW00 file
// (the NW00 and NW60), the GK00 and GK30 files. Golden files read into the
// member each line names and written back byte for byte, round trips into a
// fresh sheet, the shift count stored as the number of shifts, the NW00 file
// moving between the NW00 and NW60, and damaged files that change nothing.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "platform/headless.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"

namespace {

using filetest::Slurp;
using filetest::Spit;

const std::string kGoldenDir = filetest::GoldenDir(__FILE__, "flow");

// One key line: its section, key, value text, and how many lines of that key the section
// held before it (the channel, output, contact, segment, component or shift it carries).
struct KeyLine {
    std::string section, key, value;
    int index;
};

std::vector<KeyLine> KeyLines(const std::string& file) {
    std::vector<KeyLine> out;
    std::istringstream in(file);
    std::string line, section;
    std::map<std::string, int> seen;
    for (int n = 0; std::getline(in, line); ++n) {
        if (n < 2 || line.empty()) continue;
        if (line[0] == '[') {
            if (line.find(" Config]") != std::string::npos) {
                section = line;
                seen.clear();
            }
            continue;
        }
        const size_t eq = line.find('=');
        const std::string key = line.substr(0, eq);
        out.push_back({section, key, line.substr(eq + 1), seen[key]++});
    }
    return out;
}

// The page that owns a section on the sheet of `model`.
CRegPage* Owner(CSetCfgSheet& s, TypeId model, const std::string& section) {
    const bool three = model == TypeId::NW00 || model == TypeId::NW60;
    if (section == "[Sys Config]") return three ? static_cast<CRegPage*>(&s.m_MF3SysDlg) : &s.m_mfSysDlg;
    if (section == "[AI Config]") return three ? static_cast<CRegPage*>(&s.m_MF3AiDlg) : &s.m_mfAiDlg;
    if (section == "[AO Config]") return three ? static_cast<CRegPage*>(&s.m_MF3AoDlg) : &s.m_mfAoDlg;
    if (section == "[ALM Config]") return three ? static_cast<CRegPage*>(&s.m_MF3AlmDlg) : &s.m_lcdLLAlmDlg;
    if (section == "[Meter Config]") return &s.m_mfMeterDlg;
    if (section == "[Fluid Config]") return &s.m_mfFluidDlg;
    if (section == "[Coal Config]") return model == TypeId::GK30 ? static_cast<CRegPage*>(&s.m_dlgFluidGasX) : &s.m_dlgCoalGas;
    if (section == "[Class Config]") return &s.m_mfClassDlg;
    if (section == "[Pay Config]") return &s.m_mfPayDlg;
    if (section == "[Trade Config]") return &s.m_mfTradeDlg;
    if (section == "[Ctrl Config]") return &s.m_MFCtrDlg;
    return nullptr;
}

// The member of the index-th field (or part) with the line's key in the owner's description.
CRegMemberRef Resolve(CSetCfgSheet& s, TypeId model, const KeyLine& l) {
    CRegPage* page = Owner(s, model, l.section);
    if (!page) return {};
    CPagePlan plan(CPagePlan::kRead);
    page->DescribeExchange(plan);
    CRegMemberRef found;
    int n = 0;
    auto take = [&](const CRegField& f, const char* key) {
        if (!found && key && l.key == key && n++ == l.index) found = f.FindMember(key);
    };
    plan.ForEachField([&](const CRegField& f) {
        take(f, f.Key());
        for (const CRegField::PackedPart& p : f.Parts()) take(f, p.key);
    });
    return found;
}

struct Family {
    TypeId model;
    const char* golden;
    int lines;
};

const Family kFamilies[] = {
    {TypeId::NW00, "nw00.kvf", 211}, {TypeId::NW60, "nw00.kvf", 211}, {TypeId::GK00, "gk00.kvf", 269},
    {TypeId::GK30, "gk30.kvf", 251},
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.golden << " on model " << IndexOf(f.model); }

class FlowFileTest : public filetest::FamilyFileTest, public ::testing::WithParamInterface<Family> {
protected:
    FlowFileTest() : FamilyFileTest("cfgfile_flow") {}

    static std::string Label(const KeyLine& k) { return k.section + " " + std::to_string(k.index) + " " + k.key; }

    // Every carried member as its line prints it (the shift count as the number of shifts).
    static auto Values(TypeId model, const std::vector<KeyLine>& keys) {
        return PrintedValues(keys, Label, [model](CSetCfgSheet& s, const KeyLine& k) {
            CRegMemberRef m = Resolve(s, model, k);
            int shifts = 0;
            if (m.pInt && k.key == "classnum") {
                shifts = *m.pInt + 1;
                m.pInt = &shifts;
            }
            return filetest::Printed(m);
        });
    }
};

TEST_P(FlowFileTest, GoldenFileLoadsEveryLineAndSavesByteForByte) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    ASSERT_EQ(std::count(golden.begin(), golden.end(), '\n'), f.lines);
    const std::vector<KeyLine> keys = KeyLines(golden);
    CSetCfgSheet& s = Open(f.model);
    for (const KeyLine& k : keys) ASSERT_TRUE(Resolve(s, f.model, k)) << "no member for " << k.section << " " << k.key;
    ExpectGoldenLoadsAndSaves(s, golden, Expected(keys, Label), Values(f.model, keys));
}

TEST_P(FlowFileTest, RoundTripIntoAFreshSheet) {
    const Family& f = GetParam();
    const std::vector<KeyLine> keys = KeyLines(Slurp(kGoldenDir + f.golden));
    CSetCfgSheet& a = Open(f.model);
    FillRandomly(a, keys, [&f](CSetCfgSheet& s, const KeyLine& k) { return Resolve(s, f.model, k); },
                 static_cast<unsigned>(IndexOf(f.model)));
    ExpectRoundTrip(a, f.model, Values(f.model, keys));
}

// A file cut short after any line, a misspelt key, a value that is not a number and another
// family's file show "文件格式有误！" and change no member.
TEST_P(FlowFileTest, DamagedFilesChangeNothing) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    filetest::BadFiles bad = CutShort(golden);
    bad.emplace_back("misspelt key", filetest::Replaced(golden, "\nkftype=", "\nkftyp="));
    std::string notNumber = golden;
    notNumber[notNumber.find("\nclassnum=") + 10] = 'x';
    bad.emplace_back("not a number", notNumber);
    // A shift count whose list index no int holds.
    std::string count = golden;
    const size_t at = count.find("\nclassnum=") + 10;
    bad.emplace_back("shift count", count.replace(at, count.find('\n', at) - at, "-2147483648"));
    for (const char* other : {"nw00.kvf", "gk00.kvf", "gk30.kvf"})
        if (std::string(other) != f.golden) bad.emplace_back(other, Slurp(kGoldenDir + other));
    const std::vector<KeyLine> keys = KeyLines(golden);
    ExpectRefused(Open(f.model), bad, Values(f.model, keys));
}

INSTANTIATE_TEST_SUITE_P(Flow, FlowFileTest, ::testing::ValuesIn(kFamilies));

// The file holds the number of shifts; the page the list index; block numbers go by position.
TEST_F(FlowFileTest, ShiftCountIsTheNumberOfShiftsAndBlockNumbersAreNotCompared) {
    CSetCfgSheet& s = Open(TypeId::GK00);
    s.m_mfClassDlg.m_classnum = 0;
    Save(s, "one.kvf");
    EXPECT_NE(Slurp("one.kvf").find("\n[Class Config]\nclassnum=1\nstarthour="), std::string::npos);
    std::string file = Slurp(kGoldenDir + "gk00.kvf");
    file.replace(file.find("classnum=2"), 10, "classnum=3");
    for (const char* block : {"[CHAN 01]", "[CHAN 02]", "[CHAN 03]", "[CHAN 04]"}) file.replace(file.find(block), 9, "[CHAN 07]");
    LoadBytes(s, file);
    EXPECT_EQ(s.m_mfClassDlg.m_classnum, 2);
    EXPECT_EQ(s.m_mfAiDlg.m_sumfunc[3], 0);
    EXPECT_EQ(s.m_mfAiDlg.m_sumfunc[2], 1);
}

// A file saved on the NW60 loads on the NW00 and the reverse; the NW60's own input page is
// neither saved nor changed.
TEST_F(FlowFileTest, NW00FileMovesBetweenTheThreeChannelModels) {
    CSetCfgSheet& simple = Open(TypeId::NW60);
    simple.m_mfs3AiDlg.m_filter[0] = 7;
    LoadBytes(simple, Slurp(kGoldenDir + "nw00.kvf"));
    EXPECT_EQ(simple.m_mfs3AiDlg.m_filter[0], 7);
    simple.m_MFCtrDlg.m_sum = 42.5f;
    Save(simple, "simple.kvf");
    CSetCfgSheet& three = Open(TypeId::NW00);
    LoadBytes(three, Slurp("simple.kvf"));
    EXPECT_EQ(three.m_MFCtrDlg.m_sum, 42.5f);
    ExpectSavesAs(three, Slurp("simple.kvf"));
}

}  // namespace
