// Every model index through the configuration-file page: a type whose sheet has the page either
// has a family (its golden file loads, saves back byte for byte, and what was saved loads into a
// fresh sheet and saves the same bytes again) or keeps no file and says so; a type without the
// page has no family.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/maindlg.h"
#include "core/modeltable.h"
#include "core/setcfgsheet.h"
#include "platform/headless.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"
#include "tests/support/tempworkdir.h"

namespace {

using filetest::Slurp;

// Two levels up from this source, the tests directory, since the golden files are spread over the
// directories of several test groups.
const std::filesystem::path kTests = std::filesystem::path(__FILE__).parent_path().parent_path();

// What one model index needs for its walk. A file may serve several types: 13, 15 and 16 share
// lj00.kvf, and 20 and 21 share nw00.kvf.
struct Golden {
    const char* file;  // under tests/
    // Goes to the main dialog before the sheet is built; the recorder types are opened with
    // versions of their own, such as V2.17 for 32.
    const char* version;
};

// The golden file each type's family loads, and the version its sheet opens with.
const std::map<int, Golden> kGoldens = {
    {2, {"unit_cfgfile/golden/rb00.kvf", "V5.00"}},         {3, {"unit_cfgfile/golden/rc00.kvf", "V5.00"}},
    {4, {"unit_cfgfile_regulator/golden/rd00.kvf", "V5.00"}}, {5, {"unit_cfgfile_regulator/golden/rd01.kvf", "V5.00"}},
    {6, {"unit_cfgfile_progreg/golden/rf00.kvf", "V5.00"}},  {7, {"unit_cfgfile_progreg/golden/rf01.kvf", "V5.00"}},
    {8, {"unit_cfgfile_progreg/golden/dorvik.kvf", "V5.00"}}, {9, {"unit_cfgfile/golden/rh00.kvf", "V5.00"}},
    {10, {"unit_cfgfile/golden/lg00.kvf", "V5.00"}},         {11, {"unit_cfgfile/golden/lg10.kvf", "V5.00"}},
    {12, {"unit_cfgfile/golden/lg20.kvf", "V5.00"}},         {13, {"unit_cfgfile_patrol/golden/lj00.kvf", "V5.00"}},
    {14, {"unit_cfgfile_patrol/golden/lj40.kvf", "V5.00"}},  {15, {"unit_cfgfile_patrol/golden/lj00.kvf", "V5.00"}},
    {16, {"unit_cfgfile_patrol/golden/lj00.kvf", "V5.00"}},  {18, {"unit_cfgfile_lcd/golden/ns00.kvf", "V5.00"}},
    {20, {"unit_cfgfile_flow/golden/nw00.kvf", "V5.00"}},    {21, {"unit_cfgfile_flow/golden/nw00.kvf", "V5.00"}},
    {23, {"unit_cfgfile_lcd/golden/ga00.kvf", "V5.00"}},     {24, {"unit_cfgfile_lcd/golden/gc00.kvf", "V5.00"}},
    {25, {"unit_cfgfile_lcd/golden/ge00.kvf", "V5.00"}},     {26, {"unit_cfgfile_lcd/golden/gf00.kvf", "V5.00"}},
    {27, {"unit_cfgfile_lcd/golden/gh00.kvf", "V5.00"}},     {28, {"unit_cfgfile_flow/golden/gk00.kvf", "V5.00"}},
    {29, {"unit_cfgfile_lcd/golden/gk20.kvf", "V5.00"}},     {30, {"unit_cfgfile_flow/golden/gk30.kvf", "V5.00"}},
    {32, {"unit_cfgfile_recorder/golden/xd00_v217.kvf", "V2.17"}},
    {33, {"unit_cfgfile_recorder/golden/xp00.kvf", "V4.13"}},
    {35, {"unit_cfgfile_recorder/golden/xf00.kvf", "V3.10"}},
    {36, {"unit_cfgfile_recorder/golden/xd00c_v200.kvf", "V2.00"}},
    {39, {"unit_cfgfile_recorder/golden/nz10.kvf", "V1.05"}},
    {42, {"unit_cfgfile_zd00/golden/zd00.kvf", "V5.00"}},
    {44, {"unit_cfgfile_recorder/golden/vb10.kvf", "V1.00"}}, {45, {"unit_cfgfile_recorder/golden/vb60.kvf", "V1.00"}},
    {46, {"unit_cfgfile_recorder/golden/vb30.kvf", "V1.00"}}, {47, {"unit_cfgfile_recorder/golden/ve10.kvf", "V1.00"}},
    {48, {"unit_cfgfile_recorder/golden/ve60.kvf", "V1.00"}}, {49, {"unit_cfgfile_recorder/golden/ve30.kvf", "V1.00"}},
    {50, {"unit_cfgfile_recorder/golden/vh10.kvf", "V1.00"}}, {51, {"unit_cfgfile_recorder/golden/vh60.kvf", "V1.00"}},
    {52, {"unit_cfgfile_recorder/golden/vh30.kvf", "V1.00"}}, {56, {"unit_cfgfile_recorder/golden/ga00t.kvf", "V1.00"}},
    {58, {"unit_cfgfile_xt00/golden/xt00.kvf", "V1.00"}},
};

class ModelWalkTest : public ::testing::Test, protected filetest::FileSheets {
protected:
    void SetUp() override {
        headless::Install();
        m_work.emplace("cfgwalk", false);
    }
    void TearDown() override {
        // Sheets go before the main dialogs, because a sheet is built with a pointer to its main
        // dialog.
        CloseSheets();
        m_mains.clear();
        m_work.reset();
        headless::Install();
    }
    // The file page is a member of every sheet, so its existence tells nothing; only its address
    // in the page list shows that this type offers it.
    static bool HasFilePage(CSetCfgSheet& s) {
        for (int i = 0; i < s.GetPageCount(); ++i)
            if (s.GetPage(i) == &s.m_jlyV32CfgFile) return true;
        return false;
    }
    // Saves and returns the bytes written. Old messages are cleared first, so one found afterwards
    // belongs to this save. If no file appears the result is empty, and the caller's comparison
    // with the expected bytes fails.
    std::string SaveAs(CSetCfgSheet& s, const std::string& path) {
        headless::ClearMessageBoxes();
        Save(s, path.c_str());
        EXPECT_TRUE(headless::MessageBoxTexts().empty());
        return std::filesystem::exists(path) ? Slurp(path) : std::string();
    }
    std::optional<TempWorkDir> m_work;
};

// Sorts each model index into one of three outcomes: no file page, a page that refuses with a
// message, or a page with a family that must reproduce its golden file.
TEST_F(ModelWalkTest, EveryModelSavesAndLoadsThroughTheFilePage) {
    // Counts the types that reach the load and save part, for the comparison with the table at the
    // end.
    int families = 0;
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        const auto golden = kGoldens.find(model);
        // Types without a golden file are opened as V5.00, so they too go through the checks for
        // having no family.
        const char* version = golden != kGoldens.end() ? golden->second.version : "V5.00";
        {
            // A trial sheet, built just to list its pages. Model and version are set before the
            // constructor runs, and the sheet is destroyed before the main dialog it points to,
            // being declared after it.
            CMainDlg main;
            main.m_nModelIndex = model;
            main.m_strVersion = version;
            CSetCfgSheet pages("参数设置", &main, 0);
            if (!HasFilePage(pages)) {
                EXPECT_EQ(CJlyV32CfgFile::FamilyOf(model), nullptr);
                // A golden file listed for a type without the page would be a wrong table entry.
                EXPECT_EQ(golden, kGoldens.end());
                continue;
            }
        }
        CSetCfgSheet& s = Open(model, version);
        if (CJlyV32CfgFile::HasNoFile(model)) {
            EXPECT_EQ(CJlyV32CfgFile::FamilyOf(model), nullptr);
            // No file dialog is answered: none may open.
            headless::ClearMessageBoxes();
            // The list of dialogs is not cleared here, so the count before the clicks is kept and
            // must be the same after them.
            const size_t dialogs = headless::FileDialogs().size();
            EXPECT_TRUE(headless::Click(s.m_jlyV32CfgFile, 1022));
            EXPECT_TRUE(headless::Click(s.m_jlyV32CfgFile, 1087));
            const CString text = "该仪表类型没有组态文件";
            // One message for each of the two clicks; a button that stayed silent or spoke twice
            // would change the list.
            EXPECT_EQ(headless::MessageBoxTexts(), (std::vector<CString>{text, text}));
            EXPECT_EQ(headless::FileDialogs().size(), dialogs);
            continue;
        }
        // Every type with a file is dispatched.
        ASSERT_NE(CJlyV32CfgFile::FamilyOf(model), nullptr);
        // Stops the test before the iterator is dereferenced: a type that has a family but no
        // table entry must be added to kGoldens.
        ASSERT_NE(golden, kGoldens.end());
        ++families;
        const std::string bytes = Slurp((kTests / golden->second.file).string());
        ASSERT_FALSE(bytes.empty());
        headless::ClearMessageBoxes();
        LoadBytes(s, bytes);
        // The model index in the name keeps a file saved for an earlier type from being taken for
        // this one's.
        const std::string saved = SaveAs(s, "saved" + std::to_string(model) + ".kvf");
        EXPECT_EQ(saved, bytes);
        // A second sheet that has not seen the golden file: its values can come only from the
        // saved bytes or its own defaults, so a value lost in saving cannot hide behind what the
        // first sheet still holds.
        CSetCfgSheet& again = Open(model, version);
        headless::ClearMessageBoxes();
        LoadBytes(again, saved);
        EXPECT_EQ(SaveAs(again, "again" + std::to_string(model) + ".kvf"), saved);
        // Closes both sheets of this type before the next one. A type that keeps no file skips
        // this, and its sheet stays open until a later type or TearDown closes it.
        CloseSheets();
    }
    // Each table entry must have been walked: an index at or above kModelCount would never be
    // reached and would leave the count short.
    EXPECT_EQ(families, static_cast<int>(kGoldens.size()));
}

}  // namespace
