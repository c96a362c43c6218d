// The configuration files of the patrol meters (LJ00, LJ02 and GL02 share
// one layout, the LJ40 has its own): golden files whose every value is its
// own line number, so a key bound to the wrong member or block shows at
// once; round trips into a fresh sheet; files cut short, misspelt or of the
// other family, refused with "文件格式有误！" and changing nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "platform/headless.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"
#include "tests/support/sourcepath.h"
#include "tests/support/tempworkdir.h"

namespace {

using filetest::Slurp;
using filetest::Spit;

const std::string kGoldenDir = (filetest::SourcePath(__FILE__).parent_path() / "golden" / "patrol").string() + "/";

// One carried member: its key and where it lives.
struct Carried {
    std::string key;
    int* pInt;
    float* pFloat;
};

struct Members {
    std::vector<Carried> list;
    void I(const char* k, int* p) { list.push_back({k, p, nullptr}); }
    void F(const char* k, float* p) { list.push_back({k, nullptr, p}); }

    template <class Page>
    void Channel(Page& p, int k) {
        I("enable", &p.m_enable[k]);
        I("signal", &p.m_signal[k]);
        I("point", &p.m_point[k]);
        I("unit", &p.m_unit[k]);
        I("alg", &p.m_alg[k]);
        I("filter", &p.m_filter[k]);
        I("brkdis", &p.m_brkdis[k]);
        F("pb", &p.m_pb[k]);
        F("pk", &p.m_pk[k]);
        F("galow", &p.m_galow[k]);
        F("gahigh", &p.m_gahigh[k]);
        F("low", &p.m_low[k]);
        F("range", &p.m_range[k]);
        F("aok", &p.m_aok[k]);
        F("cutoff", &p.m_cutoff[k]);
    }
    void Channels8(CXjAi8Page& p) {
        for (int k = 0; k < 8; ++k) {
            Channel(p, k);
            I("alm1type", &p.m_alm1type[k]);
            I("alm2type", &p.m_alm2type[k]);
            F("alm2value", &p.m_alm1value[k]);
            F("alm2value", &p.m_alm2value[k]);
            F("alm1dband", &p.m_alm1dband[k]);
            F("alm2dband", &p.m_alm2dband[k]);
        }
    }
    template <class Page>
    void Outputs(Page& p) {
        for (int i = 0; i < Page::kOutputs; ++i) {
            I("type", &p.m_type[i]);
            I("signal", &p.m_signal[i]);
            I("enable", &p.m_enable[i]);
            F("outb", &p.m_outb[i]);
            F("outk", &p.m_outk[i]);
            F("outlow", &p.m_outlow[i]);
            F("outrange", &p.m_outrange[i]);
        }
    }
    template <class Page>
    void Alarms(Page& p) {
        for (int i = 0; i < Page::kOutputs; ++i) {
            I("almchan", &p.m_almchan[i]);
            I("almtype", &p.m_almtype[i]);
            I("almpoint", &p.m_almpoint[i]);
            F("almvalue", &p.m_almvalue[i]);
            F("almband", &p.m_almband[i]);
        }
    }
};

// The carried members of the family of `model`, in file order.
std::vector<Carried> CarriedOf(CSetCfgSheet& s, TypeId model) {
    Members m;
    if (model == TypeId::LJ40) {
        CLedXJ4SysDlg& y = s.m_ledXJ4SysDlg;
        m.I("loc", &y.m_loc);
        m.I("addr", &y.m_addr);
        m.I("baud", &y.m_baud);
        m.I("prtalm", &y.m_prtalm);
        m.I("prttime", &y.m_prttime);
        m.I("almmode", &y.m_almmode);
        m.F("coldb", &y.m_coldb);
        m.F("coldk", &y.m_coldk);
        m.I("caltype", &y.m_caltype);
        m.I("calpoint", &y.m_calpoint);
        for (int k = 0; k < 4; ++k) m.Channel(s.m_ledXJ4AiDlg, k);
        m.Outputs(s.m_ledXJ4AoDlg);
        m.Alarms(s.m_ledXJ4AlmDlg);
    } else {
        CLedXjSysDlg& y = s.m_ledXjSysDlg;
        m.I("loc", &y.m_loc);
        m.I("addr", &y.m_addr);
        m.I("baud", &y.m_baud);
        m.I("prtalm", &y.m_prtalm);
        m.I("prttime", &y.m_prttime);
        m.I("chantime", &y.m_chantime);
        m.I("almmode", &y.m_almmode);
        m.I("almrec", &y.m_almrec);
        m.F("coldb", &y.m_coldb);
        m.F("coldk", &y.m_coldk);
        m.Channels8(s.m_ledXjAiDlg);
        m.Channels8(s.m_ledXjAi2Dlg);
        m.Outputs(s.m_ledXjAoDlg);
        m.Alarms(s.m_ledXjAlmDlg);
    }
    return m.list;
}

// Every carried member as a key line.
std::vector<std::string> Values(CSetCfgSheet& s, TypeId model) {
    std::vector<std::string> out;
    for (const Carried& c : CarriedOf(s, model)) {
        char buf[64];
        if (c.pInt) std::snprintf(buf, sizeof buf, "%d", *c.pInt);
        else std::snprintf(buf, sizeof buf, "%f", static_cast<double>(*c.pFloat));
        out.push_back(c.key + "=" + buf);
    }
    return out;
}

// The key lines of a file, in order.
std::vector<std::string> KeyLines(const std::string& file) {
    std::vector<std::string> out;
    std::istringstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.find('=') != std::string::npos && line.rfind("Version=", 0) != 0) out.push_back(line);
    return out;
}

int LineCount(const std::string& file) {
    int n = 0;
    for (char c : file) n += c == '\n';
    return n;
}

struct Family {
    TypeId model;
    const char* golden;
    int lines;
};

const Family kFamilies[] = {
    {TypeId::LJ00, "lj00.kvf", 570},
    {TypeId::LJ02, "lj00.kvf", 570},
    {TypeId::GL02, "lj00.kvf", 570},
    {TypeId::LJ40, "lj40.kvf", 178},
};

void PrintTo(const Family& f, std::ostream* os) { *os << "model " << IndexOf(f.model); }

class PatrolFileTest : public ::testing::Test, protected filetest::FileSheets {
protected:
    void SetUp() override {
        headless::Install();
        m_work.emplace("cfgfile_patrol", false);
    }
    void TearDown() override {
        CloseSheets();
        m_work.reset();
        headless::Install();
    }

    // Loads bytes into s and expects the refusal and no member changed.
    void ExpectRefused(CSetCfgSheet& s, TypeId model, const std::string& bytes, const std::string& what) {
        const std::vector<std::string> before = Values(s, model);
        headless::ClearMessageBoxes();
        Spit("bad.kvf", bytes);
        Load(s, "bad.kvf");
        ASSERT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"文件格式有误！"}) << what;
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误") << what;
        ASSERT_EQ(Values(s, model), before) << what;
    }

    std::optional<TempWorkDir> m_work;
};

class PatrolFamilyTest : public PatrolFileTest, public ::testing::WithParamInterface<Family> {};

// The golden file fills every carried member in file order and is written back byte for byte.
TEST_P(PatrolFamilyTest, GoldenFileLoadsEveryMemberAndSavesByteForByte) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    ASSERT_EQ(LineCount(golden), f.lines);
    CSetCfgSheet& s = Open(f.model);
    Spit("golden.kvf", golden);
    Load(s, "golden.kvf");
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(Values(s, f.model), KeyLines(golden));

    Save(s, "again.kvf");
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(Slurp("again.kvf"), golden);
}

// Random values in every carried member come back in a fresh sheet.
TEST_P(PatrolFamilyTest, RoundTripIntoAFreshSheet) {
    const Family& f = GetParam();
    CSetCfgSheet& a = Open(f.model);
    std::mt19937 rng(IndexOf(f.model));
    for (const Carried& c : CarriedOf(a, f.model)) {
        if (c.pInt) *c.pInt = static_cast<int>(rng() % 2000) - 1000;
        if (c.pFloat) *c.pFloat = static_cast<float>(static_cast<int>(rng() % 2000000) - 1000000) / 1024.0f;
    }
    Save(a, "trip.kvf");
    EXPECT_EQ(LineCount(Slurp("trip.kvf")), f.lines);
    CSetCfgSheet& b = Open(f.model);
    Load(b, "trip.kvf");
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(Values(b, f.model), Values(a, f.model));
}

// Cut before its last key line at any line end, a misspelt key, a block number of three digits:
// refused, nothing changed.
TEST_P(PatrolFamilyTest, RefusedFilesChangeNothing) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    CSetCfgSheet& s = Open(f.model);
    // A file ending after the last alarm's hysteresis lacks only its closing blank line: accepted.
    const size_t lastKeyEnd = golden.size() - 1;
    for (size_t end = golden.find('\n'); end + 1 < lastKeyEnd; end = golden.find('\n', end + 1))
        ExpectRefused(s, f.model, golden.substr(0, end + 1), "cut after byte " + std::to_string(end));

    std::string misspelt = golden;
    misspelt.replace(misspelt.find("\nalmband="), 9, "\nalmbnad=");
    ExpectRefused(s, f.model, misspelt, "misspelt key");
    std::string wide = golden;
    wide.replace(wide.find("[AO 01]"), 7, "[AO 001]");
    ExpectRefused(s, f.model, wide, "three-digit block number");

    headless::ClearMessageBoxes();
    Spit("short.kvf", golden.substr(0, lastKeyEnd));
    Load(s, "short.kvf");
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(Values(s, f.model), KeyLines(golden));
}

INSTANTIATE_TEST_SUITE_P(Patrol, PatrolFamilyTest, ::testing::ValuesIn(kFamilies));

// The LJ00 layout is shared by the LJ00, LJ02 and GL02; the LJ40 refuses it and the LJ00 types
// refuse the LJ40's.
TEST_F(PatrolFileTest, SharedLayoutLoadsAcrossTypesAndNotIntoTheOtherFamily) {
    CSetCfgSheet& lj02 = Open(TypeId::LJ02);
    const std::string golden = Slurp(kGoldenDir + "lj00.kvf");
    Spit("g.kvf", golden);
    Load(lj02, "g.kvf");
    Save(lj02, "lj02.kvf");
    for (TypeId model : {TypeId::LJ00, TypeId::GL02}) {
        CSetCfgSheet& s = Open(model);
        headless::ClearMessageBoxes();
        Load(s, "lj02.kvf");
        EXPECT_TRUE(headless::MessageBoxTexts().empty()) << IndexOf(model);
        EXPECT_EQ(Values(s, model), KeyLines(golden)) << IndexOf(model);
    }
    ExpectRefused(Open(TypeId::LJ40), TypeId::LJ40, golden, "LJ00 file on the LJ40");
    ExpectRefused(Open(TypeId::LJ00), TypeId::LJ00, Slurp(kGoldenDir + "lj40.kvf"), "LJ40 file on the LJ00");
}

// Blocks are taken by position whatever their numbers; the two "alm2value" lines of a channel are
// alarm 1's and alarm 2's value, channels 9 to 16 land on the second input page, and an output's
// "enable" is its decimal point.
TEST_F(PatrolFileTest, BlocksByPositionAndTheirOddKeys) {
    std::string file = Slurp(kGoldenDir + "lj00.kvf");
    for (int c = 2; c <= 16; ++c) {
        char from[16], to[16];
        std::snprintf(from, sizeof from, "[CHAN %02d]", c);
        std::snprintf(to, sizeof to, "[CHAN %d]", c == 9 ? 7 : 1);
        file.replace(file.find(from), std::strlen(from), to);
    }
    Spit("renumbered.kvf", file);
    CSetCfgSheet& s = Open(TypeId::LJ00);
    Load(s, "renumbered.kvf");
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(Values(s, TypeId::LJ00), KeyLines(Slurp(kGoldenDir + "lj00.kvf")));
    // [CHAN 09] stands at line 201: alm1type 217, alm2type 218, the two alm2value lines 219 and 220.
    EXPECT_EQ(s.m_ledXjAi2Dlg.m_alm1type[0], 217);
    EXPECT_FLOAT_EQ(s.m_ledXjAi2Dlg.m_alm1value[0], 219.5f);
    EXPECT_FLOAT_EQ(s.m_ledXjAi2Dlg.m_alm2value[0], 220.5f);
    EXPECT_FLOAT_EQ(s.m_ledXjAiDlg.m_alm1value[0], 35.5f);
    EXPECT_EQ(s.m_ledXjAoDlg.m_enable[0], 389);  // [AO 01] at line 386

    CSetCfgSheet& lj40 = Open(TypeId::LJ40);
    lj40.m_ledXJ4AoDlg.m_enable[1] = 2;
    Save(lj40, "lj40.kvf");
    const std::string saved = Slurp("lj40.kvf");
    const size_t ao2 = saved.find("[AO 02]\n");
    ASSERT_NE(ao2, std::string::npos);
    EXPECT_EQ(saved.find("enable=", ao2), saved.find("enable=2\n", ao2));
    EXPECT_EQ(saved.find("alm1type"), std::string::npos);
}

}  // namespace
