// Every type with a configuration file, against the simulator holding random codes and values:
// the file saved after reading every page opens again, into the sheet that read it and into a
// fresh one, and saves byte for byte the same; a save refused names a page and a field and
// writes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/types/typerow.h"
#include "tests/support/goldenfiles.h"
#include "tests/support/randomreadsheet.h"
#include "tests/support/typearg.h"

namespace {

using filetest::RandomRegs;

struct Type {
    TypeArg model;
    const char* version;
};
void PrintTo(const Type& t, std::ostream* os) { *os << "model " << t.model << " " << t.version; }

std::vector<Type> TypesWithFiles() {
    std::vector<Type> types;
    for (const auto& [model, golden] : filetest::GoldenFiles()) types.push_back({model, golden.version});
    return types;
}

class RandomReadFiles : public RandomReadSheetTest, public ::testing::WithParamInterface<Type> {
protected:
    // A save after the read either wrote a file that loads and saves the same bytes, on this
    // sheet and on a fresh one, or was refused naming the field: true when a file was written.
    bool ExpectSavedLoadsAndSavesAgain(unsigned seed, RandomRegs kind) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Type& t = GetParam();
        const std::string saved = ReadRandomAndSave(t.model, t.version, seed, kind);
        if (saved.empty()) {
            EXPECT_EQ(Boxes().size(), 1u);
            if (!Boxes().empty()) {
                EXPECT_TRUE(filetest::NamesAField(Boxes()[0], filetest::Tabs(*m_sheet))) << Boxes()[0].str();
            }
            return false;
        }
        EXPECT_EQ(Boxes(), std::vector<CString>{});
        LoadFile(saved);
        EXPECT_EQ(Boxes(), std::vector<CString>{});
        EXPECT_EQ(SaveFile(), saved);
        EXPECT_EQ(Boxes(), std::vector<CString>{});
        Open();
        LoadFile(saved);
        EXPECT_EQ(Boxes(), std::vector<CString>{});
        EXPECT_EQ(SaveFile(), saved);
        EXPECT_EQ(Boxes(), std::vector<CString>{});
        return true;
    }
};

TEST_P(RandomReadFiles, SavedAfterARandomReadOpensAndSavesTheSame) {
    ASSERT_TRUE(CJlyV32CfgFile::KeepsFile(TypeRowOf(GetParam().model)));
    // Codes past the lists, numbers past the pages' ranges: the file carries them all.
    for (unsigned seed = 1; seed <= 4; ++seed)
        EXPECT_TRUE(ExpectSavedLoadsAndSavesAgain(seed, RandomRegs::kSavable))
            << "seed " << seed << " refused: " << (Boxes().empty() ? std::string() : Boxes()[0].str());
    // Texts with line ends, values that no file carries (huge floats, NaN): saved, or refused
    // with a name.
    ExpectSavedLoadsAndSavesAgain(100, RandomRegs::kLineEnds);
    ExpectSavedLoadsAndSavesAgain(200, RandomRegs::kAny);
}

INSTANTIATE_TEST_SUITE_P(Families, RandomReadFiles, ::testing::ValuesIn(TypesWithFiles()),
                         [](const auto& info) { return "Model" + std::to_string(info.param.model); });

}  // namespace
