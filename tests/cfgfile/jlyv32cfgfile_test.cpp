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
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "platform/headless.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"
#include "tests/support/goldenfiles.h"
#include "tests/support/tempworkdir.h"

namespace {

using filetest::Slurp;

using filetest::GoldenFiles;
using filetest::TestsDir;

class ModelWalkTest : public ::testing::Test, protected filetest::FileSheets {
protected:
    void SetUp() override {
        headless::Install();
        m_work.emplace("cfgwalk", false);
    }
    void TearDown() override {
        CloseSheets();
        m_mains.clear();
        m_work.reset();
        headless::Install();
    }
    static bool HasFilePage(CSetCfgSheet& s) {
        for (int i = 0; i < s.GetPageCount(); ++i)
            if (s.GetPage(i) == &s.m_jlyV32CfgFile) return true;
        return false;
    }
    std::string SaveAs(CSetCfgSheet& s, const std::string& path) {
        headless::ClearMessageBoxes();
        Save(s, path.c_str());
        EXPECT_TRUE(headless::MessageBoxTexts().empty());
        return std::filesystem::exists(path) ? Slurp(path) : std::string();
    }
    std::optional<TempWorkDir> m_work;
};

TEST_F(ModelWalkTest, EveryModelSavesAndLoadsThroughTheFilePage) {
    int families = 0;
    for (int model = 0; model < kTypeCount; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        const auto golden = GoldenFiles().find(model);
        const char* version = golden != GoldenFiles().end() ? golden->second.version : "V5.00";
        {
            CMainDlg main;
            main.m_nModelIndex = model;
            main.m_strVersion = version;
            CSetCfgSheet pages("参数设置", &main, 0);
            if (!HasFilePage(pages)) {
                EXPECT_FALSE(CJlyV32CfgFile::KeepsFile(TypeRowOf(model)));
                EXPECT_EQ(golden, GoldenFiles().end());
                continue;
            }
        }
        CSetCfgSheet& s = Open(model, version);
        if (TypeRowOf(model).file.kind == FileKind::NoFile) {
            EXPECT_FALSE(CJlyV32CfgFile::KeepsFile(TypeRowOf(model)));
            // No file dialog is answered: none may open.
            headless::ClearMessageBoxes();
            const size_t dialogs = headless::FileDialogs().size();
            EXPECT_TRUE(headless::Click(s.m_jlyV32CfgFile, 1022));
            EXPECT_TRUE(headless::Click(s.m_jlyV32CfgFile, 1087));
            const CString text = "该仪表类型没有组态文件";
            EXPECT_EQ(headless::MessageBoxTexts(), (std::vector<CString>{text, text}));
            EXPECT_EQ(headless::FileDialogs().size(), dialogs);
            continue;
        }
        // Every type with a file is dispatched.
        ASSERT_TRUE(CJlyV32CfgFile::KeepsFile(TypeRowOf(model)));
        ASSERT_NE(golden, GoldenFiles().end());
        ++families;
        const std::string bytes = Slurp((TestsDir() / golden->second.file).string());
        ASSERT_FALSE(bytes.empty());
        headless::ClearMessageBoxes();
        LoadBytes(s, bytes);
        const std::string saved = SaveAs(s, "saved" + std::to_string(model) + ".kvf");
        EXPECT_EQ(saved, bytes);
        CSetCfgSheet& again = Open(model, version);
        headless::ClearMessageBoxes();
        LoadBytes(again, saved);
        EXPECT_EQ(SaveAs(again, "again" + std::to_string(model) + ".kvf"), saved);
        CloseSheets();
    }
    EXPECT_EQ(families, static_cast<int>(GoldenFiles().size()));
}

}  // namespace
