// What the configuration-file page saves it loads back: for every type the file page
// dispatches, pages holding unusual states (a list at nothing chosen, codes kept from the
// instrument that no list holds) either save and load back unchanged, or the save is
// refused naming the field and writes nothing. And a file that may not be written stays; the
// path the file page shows is that of the file that last loaded.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "pages/common/regpage.h"
#include "platform/headless.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"
#include "tests/support/tempworkdir.h"

namespace {

using filetest::Slurp;
using filetest::NamesAField;
using filetest::Spit;
using filetest::Tabs;

bool Exists(const char* path) { return access(path, F_OK) == 0; }

// The keys of a saved file: "key=value" lines and "key<TAB>value" lines.
std::vector<std::string> Keys(const std::string& file) {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    size_t p = 0;
    while (p < file.size()) {
        size_t end = file.find('\n', p);
        if (end == std::string::npos) end = file.size();
        const std::string line = file.substr(p, end - p);
        p = end + 1;
        const size_t cut = line.find_first_of("=\t");
        if (cut == std::string::npos || cut == 0 || line[0] == '[') continue;
        const std::string key = line.substr(0, cut);
        if (seen.insert(key).second) keys.push_back(key);
    }
    return keys;
}

class SavedStatesTest : public ::testing::Test, protected filetest::FileSheets {
protected:
    void SetUp() override {
        headless::Install();
        m_work.emplace("cfgstates", false);
    }
    void TearDown() override {
        CloseSheets();
        m_mains.clear();
        m_work.reset();
        headless::Install();
    }

    // The int member behind a file key on any page of the sheet (the first that has it).
    static int* IntMember(CSetCfgSheet& s, const std::string& key) {
        for (int i = 0; i < s.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CRegPage*>(s.GetPage(i)))
                if (CRegMemberRef m = page->FindMember(key.c_str()); m.pInt) return m.pInt;
        return nullptr;
    }

    std::optional<TempWorkDir> m_work;
};

TEST_F(SavedStatesTest, EveryFamilySavesOnlyWhatItLoadsBack) {
    // -1: a list at nothing chosen; 7: a code that lists may not hold; -9: the unknown code 7
    // kept by a mapped list.
    const int kStates[] = {-1, 7, -9};
    int families = 0, tried = 0, refused = 0;
    for (int model = 0; model < kTypeCount; ++model) {
        if (!CJlyV32CfgFile::KeepsFile(TypeRowOf(model))) continue;
        SCOPED_TRACE("model " + std::to_string(model));
        ++families;
        CSetCfgSheet& s = Open(model);
        // The keys the family writes (whether or not the fresh sheet's save is refused).
        CCfgWriter probe;
        s.m_jlyV32CfgFile.WriteFile(probe);
        for (const std::string& key : Keys(probe.Bytes())) {
            int* member = IntMember(s, key);
            if (!member) continue;
            const int kept = *member;
            // Where several pages answer a key, the member found may not be the one the family
            // writes: a state that leaves the saved bytes as they were tells nothing.
            unlink("base.kvf");
            headless::ClearMessageBoxes();
            Save(s, "base.kvf");
            const std::string base = Exists("base.kvf") ? Slurp("base.kvf") : std::string();
            for (int state : kStates) {
                SCOPED_TRACE(key + " = " + std::to_string(state));
                ++tried;
                *member = state;
                unlink("state.kvf");
                headless::ClearMessageBoxes();
                Save(s, "state.kvf");
                if (!headless::MessageBoxTexts().empty()) {
                    ++refused;
                    ASSERT_EQ(headless::MessageBoxTexts().size(), 1u);
                    EXPECT_TRUE(NamesAField(headless::MessageBoxTexts()[0], Tabs(s))) << headless::MessageBoxTexts()[0].str();
                    EXPECT_FALSE(Exists("state.kvf"));
                    continue;
                }
                // Saved: it loads back, every member as it was saved.
                ASSERT_TRUE(Exists("state.kvf"));
                if (!base.empty() && Slurp("state.kvf") == base) continue;
                *member = 12345;
                Load(s, "state.kvf");
                EXPECT_TRUE(headless::MessageBoxTexts().empty());
                EXPECT_EQ(*member, state);
                unlink("again.kvf");
                Save(s, "again.kvf");
                EXPECT_EQ(Slurp("again.kvf"), Slurp("state.kvf"));
            }
            *member = kept;
        }
    }
    EXPECT_GT(families, 0);
    EXPECT_GT(tried, 0);
    RecordProperty("refused", refused);
}

TEST_F(SavedStatesTest, ARefusedSaveLeavesTheOldFile) {
    const TypeId model = TypeId::RB00;
    ASSERT_TRUE(CJlyV32CfgFile::KeepsFile(TypeRowOf(model)));
    CSetCfgSheet& s = Open(model);
    struct Case {
        const char* what;
        bool readOnly;
        float value;  // of the first float the file carries; NaN: the value saves
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c : {Case{"read-only file", true, std::nanf("")}, Case{"not finite", false, inf},
                          Case{"not a number", false, -std::nanf("")}}) {
        SCOPED_TRACE(c.what);
        Spit("old.kvf", "old\n");
        chmod("old.kvf", c.readOnly ? 0444 : 0644);
        float* member = nullptr;
        // The first float key the family writes.
        CCfgWriter probe;
        s.m_jlyV32CfgFile.WriteFile(probe);
        for (const std::string& key : Keys(probe.Bytes())) {
            for (int i = 0; i < s.GetPageCount() && !member; ++i)
                if (auto* page = dynamic_cast<CRegPage*>(s.GetPage(i)))
                    if (CRegMemberRef m = page->FindMember(key.c_str()); m.pFloat) member = m.pFloat;
            if (member) break;
        }
        ASSERT_NE(member, nullptr);
        const float kept = *member;
        if (!c.readOnly) *member = c.value;
        headless::ClearMessageBoxes();
        headless::AnswerMessageBox(IDYES);  // replace the existing file
        Save(s, "old.kvf");
        *member = kept;
        ASSERT_FALSE(headless::MessageBoxTexts().empty());
        const CString box = headless::MessageBoxTexts().back();
        if (c.readOnly) EXPECT_EQ(box, CString("无法保存文件：old.kvf\n") + std::strerror(EACCES));
        else EXPECT_TRUE(NamesAField(box, Tabs(s))) << box.str();
        EXPECT_EQ(Slurp("old.kvf"), "old\n");
        struct stat st;
        ASSERT_EQ(stat("old.kvf", &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.readOnly ? 0444u : 0644u);
        chmod("old.kvf", 0644);
    }
}

// Edit 1725 names the file that last loaded: a refused file, and a save, whether it fails or
// writes, leave it as it was.
TEST_F(SavedStatesTest, ThePathShownIsTheFileThatLastLoaded) {
    CSetCfgSheet& s = Open(TypeId::RB00);
    CJlyV32CfgFile& page = s.m_jlyV32CfgFile;
    auto shown = [&page] {
        CString text;
        page.GetDlgItem(1725)->GetWindowText(text);
        return text;
    };
    Save(s, "good.kvf");
    EXPECT_EQ(shown(), "");
    Load(s, "good.kvf");
    ASSERT_TRUE(headless::MessageBoxTexts().empty());
    ASSERT_EQ(shown(), "good.kvf");

    Spit("bad.kvf", "[QTVRB00 Config]\nVersion=1.0\n\nnonsense\n");
    Spit("large.kvf", std::string(CJlyV32CfgFile::kMaxFileBytes + 1, '\n'));
    Spit("ro.kvf", "old\n");
    chmod("ro.kvf", 0444);
    struct Case {
        const char* what;
        bool save;
        const char* path;
        std::string message;  // "": none
    } cases[] = {
        {"refused file", false, "bad.kvf", "文件格式有误！"},
        {"file too large", false, "large.kvf", "文件格式有误！"},
        {"failed save", true, "ro.kvf", std::string("无法保存文件：ro.kvf\n") + std::strerror(EACCES)},
        {"save", true, "new.kvf", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless::ClearMessageBoxes();
        if (c.save) {
            if (Exists(c.path)) headless::AnswerMessageBox(IDYES);  // replace it
            Save(s, c.path);
        } else {
            Load(s, c.path);
        }
        const std::vector<CString>& boxes = headless::MessageBoxTexts();
        EXPECT_EQ(boxes.empty() ? CString() : boxes.back(), CString(c.message.c_str()));
        EXPECT_EQ(page.m_strFilePath, "good.kvf");
        EXPECT_EQ(shown(), "good.kvf");
    }
    EXPECT_EQ(Slurp("ro.kvf"), "old\n");
    chmod("ro.kvf", 0644);
}

}  // namespace
