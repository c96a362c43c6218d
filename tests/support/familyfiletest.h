// The checks every configuration-file family's test runs on its golden files: a fixture with
// headless windows in a fresh working folder, and the golden, round-trip and refused-file
// checks over "what the sheet's members print", a function the family's test gives.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/setcfgsheet.h"
#include "pages/common/regfield.h"
#include "platform/headless.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"
#include "tests/support/sourcepath.h"
#include "tests/support/tempworkdir.h"
#include "tests/support/typearg.h"

namespace filetest {

// The golden folder of a family beside a test source: GoldenDir(__FILE__, "led") + "name.kvf"
// (tests/cfgfile/golden/led/). A relative source path (the compiler's, from the build folder)
// is made absolute here, before a test enters its working folder: call it at start-up.
inline std::string GoldenDir(const char* source, const char* family) {
    return std::filesystem::absolute(SourcePath(source).parent_path() / "golden" / family).string() + "/";
}

// The text a member prints in its line: "%d" or "%f", "?" where there is none.
inline std::string Printed(const CRegMemberRef& m) {
    char buf[64] = "?";
    if (m.pInt) std::snprintf(buf, sizeof buf, "%d", *m.pInt);
    if (m.pFloat) std::snprintf(buf, sizeof buf, "%f", static_cast<double>(*m.pFloat));
    return buf;
}

// bytes with the first `from` replaced by `to` (a failure where there is none).
inline std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    const size_t at = bytes.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << from;
        return bytes;
    }
    return bytes.replace(at, from.size(), to);
}

// Files to refuse: what each is, and its bytes.
using BadFiles = std::vector<std::pair<std::string, std::string>>;

class FamilyFileTest : public ::testing::Test, protected FileSheets {
protected:
    explicit FamilyFileTest(const char* workDir) : m_workDir(workDir) {}
    void SetUp() override {
        headless::Install();
        m_work.emplace(m_workDir, false);
    }
    void TearDown() override {
        CloseSheets();
        m_work.reset();
        headless::Install();
    }

    // "label=value" of every key line, as the file holds it.
    template <class Key, class Label>
    static std::vector<std::string> Expected(const std::vector<Key>& keys, Label label) {
        std::vector<std::string> out;
        for (const Key& k : keys) out.push_back(label(k) + "=" + k.value);
        return out;
    }

    // What a sheet's members print, "label=value" a key line, as a function of the sheet;
    // print(sheet, key line) gives a line's value text. keys must outlive the function.
    template <class Key, class Label, class Print>
    static auto PrintedValues(const std::vector<Key>& keys, Label label, Print print) {
        return [&keys, label, print](CSetCfgSheet& s) {
            std::vector<std::string> out;
            for (const Key& k : keys) out.push_back(label(k) + "=" + print(s, k));
            return out;
        };
    }
    // The key alone labels the lines of files whose keys name one member each.
    template <class Key>
    static std::string KeyOf(const Key& k) {
        return k.key;
    }

    // Two-section files ("[Level-1 Config]", "[Level-2 Config]"): the member a key names on its
    // section's page, f.first(sheet) or f.second(sheet), and what those members print.
    template <class Family>
    static CRegMemberRef SectionMember(const Family& f, CSetCfgSheet& s, const KeyLine& k) {
        return (k.section == 1 ? f.first(s) : f.second(s))->FindMember(k.key.c_str());
    }
    template <class Family>
    static auto SectionValues(const Family& f, const std::vector<KeyLine>& keys) {
        return PrintedValues(keys, KeyOf<KeyLine>,
                             [&f](CSetCfgSheet& s, const KeyLine& k) { return Printed(SectionMember(f, s, k)); });
    }

    // The member of every key line takes a random value: ints -1000..999, floats in steps of 1/1024.
    template <class Key, class MemberOf>
    static void FillRandomly(CSetCfgSheet& s, const std::vector<Key>& keys, MemberOf member, unsigned seed) {
        std::mt19937 rng(seed);
        for (const Key& k : keys) {
            const CRegMemberRef m = member(s, k);
            if (m.pInt) *m.pInt = static_cast<int>(rng() % 2000) - 1000;
            if (m.pFloat) *m.pFloat = static_cast<float>(static_cast<int>(rng() % 2000000) - 1000000) / 1024.0f;
        }
    }

    // The golden file loads with no message into members that print `expected`, and saving
    // writes it back byte for byte. values(sheet) gives what the members print.
    template <class ValuesOf>
    void ExpectGoldenLoadsAndSaves(CSetCfgSheet& s, const std::string& golden, const std::vector<std::string>& expected,
                                   ValuesOf values) {
        ASSERT_FALSE(golden.empty());
        LoadBytes(s, golden, "golden.kvf");
        EXPECT_EQ(values(s), expected);
        ExpectSavesAs(s, golden, "again.kvf");
    }

    // What `a` holds, saved and loaded into a fresh sheet of `model`, prints alike there; the
    // fresh sheet, for further checks.
    template <class ValuesOf>
    CSetCfgSheet& ExpectRoundTrip(CSetCfgSheet& a, TypeArg model, ValuesOf values) {
        Save(a, "trip.kvf");
        CSetCfgSheet& b = Open(model);
        Load(b, "trip.kvf");
        EXPECT_TRUE(headless::MessageBoxTexts().empty());
        EXPECT_EQ(values(b), values(a));
        return b;
    }

    // Each file is refused with the one message "文件格式有误！" (caption "错误", owned by the
    // sheet) and changes nothing the members print, nor the path the file page shows.
    template <class ValuesOf>
    void ExpectRefused(CSetCfgSheet& s, const BadFiles& bad, ValuesOf values) {
        const std::vector<std::string> before = values(s);
        const CString path = s.m_jlyV32CfgFile.m_strFilePath;
        for (const auto& [what, bytes] : bad) {
            SCOPED_TRACE(what);
            headless::ClearMessageBoxes();
            Spit("bad.kvf", bytes);
            Load(s, "bad.kvf");
            ASSERT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"文件格式有误！"});
            EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
            EXPECT_EQ(headless::MessageBoxes()[0].owner, &s);
            ASSERT_EQ(values(s), before);
            EXPECT_EQ(s.m_jlyV32CfgFile.m_strFilePath, path);
        }
    }

    std::optional<TempWorkDir> m_work;
    const char* m_workDir;
};

}  // namespace filetest
