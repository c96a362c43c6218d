// The system page's "[System Config]" section through the configuration-file
// engines: the text it writes, a round trip, loads that fail and change
// nothing, and the addresses reaching the IP-address controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "core/types/typeid.h"
#include "pages/recorder/jlyvh00syscfg.h"
#include "platform/headless.h"
#include "tests/support/filesections.h"
#include "tests/support/pagesimfixture.h"

namespace {

using Page = CJlyVH00SysCfg;

// Fill must come out as this text, byte for byte. ColdAdj counts tenths, so the member's -0.5f is
// written as -5. The last "\n" makes an empty line that a file may lack and still load.
const char kSection[] =
    "[System Config]\n"
    "Language=1\n"
    "MachineName=记录仪A1\n"
    "TypeStartHour=23\n"
    "TypeStartMinute=59\n"
    "AlmType=1\n"
    "TypeInt=600\n"
    "ColdAdj=-5\n"
    "BurnMode=3\n"
    "Addr=17\n"
    "Baud=2\n"
    "Parity=2\n"
    "Order=3\n"
    "IP=192.168.1.7\n"
    "IPmask=255.255.255.0\n"
    "Gateway=192.168.1.1\n"
    "IPPort=502\n"
    "\n";

// Gives the page the values of kSection, so a change to one needs the same change in the other.
void Fill(Page& p) {
    p.m_Language = 1;
    p.m_MachineName = "记录仪A1";
    p.m_TypeStartHour = 23;
    p.m_TypeStartMinute = 59;
    p.m_AlmType = 1;
    p.m_TypeInt = 600;
    p.m_ColdAdj = -0.5f;
    p.m_BurnMode = 3;
    p.m_Addr = 17;
    p.m_Baud = 2;
    p.m_Parity = 2;
    p.m_Order = 3;
    p.SetAddressFields(Page::kIPAddress, {192, 168, 1, 7});
    p.SetAddressFields(Page::kSubnetMask, {255, 255, 255, 0});
    p.SetAddressFields(Page::kGateway, {192, 168, 1, 1});
    p.m_IPPort = 502;
}

// Everything the section carries, for comparisons.
struct Carried {
    std::vector<int> ints;
    float coldAdj;
    CString name;
    std::vector<int> ip, mask, gateway;
    // Floats compare exactly here, so a loaded adjustment has to be the very same float, not a
    // near one.
    bool operator==(const Carried&) const = default;
};

Carried Of(const Page& p) {
    return {{p.m_Language, p.m_TypeStartHour, p.m_TypeStartMinute, p.m_AlmType, p.m_TypeInt, p.m_BurnMode, p.m_Addr,
             p.m_Baud, p.m_Parity, p.m_Order, p.m_IPPort},
            p.m_ColdAdj,
            p.m_MachineName,
            p.GetAddressFields(Page::kIPAddress),
            p.GetAddressFields(Page::kSubnetMask),
            p.GetAddressFields(Page::kGateway)};
}

std::string Save(Page& p) {
    CCfgWriter w;
    EXPECT_NE(filesections::Save(p, w), 0);
    EXPECT_TRUE(w.Ok());
    return w.Bytes();
}

// Loads into p; the reader commits only when the section loaded.
bool Load(Page& p, const std::string& bytes) {
    CCfgReader r(bytes);
    const bool ok = filesections::Load(p, r) != FALSE;
    // A good load leaves the page as it was until Commit; after a failed one the reader is dropped
    // uncommitted.
    if (ok) r.Commit();
    return ok;
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    // Changes the first match only. The text must be there: for an absent one find gives npos and
    // replace throws std::out_of_range, so a typo in a case cannot pass as an unchanged section.
    s.replace(s.find(from), from.size(), to);
    return s;
}

std::string CrLf(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

class SysSection : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Install();
        main.m_nModelIndex = IndexOf(TypeId::VB10);
        a.SetMainDlg(&main);
        b.SetMainDlg(&main);
    }
    // Declared before the pages, which are handed its address in SetUp, so it is destroyed after
    // them.
    CMainDlg main;
    Page a;
    Page b;
};

TEST_F(SysSection, WritesTheSectionAndReadsItBack) {
    Fill(a);
    const std::string bytes = Save(a);
    EXPECT_EQ(bytes, kSection);

    const Carried before = Of(b);
    // The reader is used directly instead of through Load, to look at the page between the load
    // and Commit. The extra header gives the section something to stop at.
    CCfgReader r(bytes + "[Record Config]\n");
    ASSERT_TRUE(filesections::Load(b, r));
    EXPECT_EQ(Of(b), before) << "nothing changes before the file is committed";
    r.Commit();
    EXPECT_EQ(Of(b), Of(a));
    EXPECT_TRUE(r.Literal("[Record Config]\n")) << "the section ends where the next begins";

    // A page never read writes its lists as -1 and blank addresses as zeros; that loads back.
    Page blank;
    blank.SetMainDlg(&main);
    const std::string unset = Save(blank);
    EXPECT_NE(unset.find("Language=-1\nMachineName=\nTypeStartHour=-1\n"), std::string::npos);
    EXPECT_NE(unset.find("IP=0.0.0.0\n"), std::string::npos);
    ASSERT_TRUE(Load(b, unset));
    EXPECT_EQ(Of(b), Of(blank));
}

TEST_F(SysSection, ColdAdjustmentTravelsInTenthsRoundedHalvesAwayFromZero) {
    // In tenths -0.05 is -0.5 and goes to -1, 1.25 is 12.5 and goes to 13, and 0.04 is 0.4 and
    // goes to a plain 0.
    const std::pair<float, const char*> cases[] = {
        {-0.05f, "ColdAdj=-1\n"}, {1.25f, "ColdAdj=13\n"}, {-1.25f, "ColdAdj=-13\n"}, {0.04f, "ColdAdj=0\n"}};
    for (auto [value, line] : cases) {
        a.m_ColdAdj = value;
        EXPECT_NE(Save(a).find(line), std::string::npos) << value;
    }
    ASSERT_TRUE(Load(b, Replace(kSection, "ColdAdj=-5", "ColdAdj=-1")));
    EXPECT_EQ(b.m_ColdAdj, -0.1f);
}

TEST_F(SysSection, LoadsThatFailChangeNothing) {
    const std::string full = kSection;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Some entries lie one step past a limit: 256 for Addr, 65536 for the port, -32769 tenths
    // where 16 signed bits end at -32768. The lower-case "parity=" and "[System config]" show that
    // keys and the section line are matched by case.
    std::vector<Case> cases = {
        {"field above 255", Replace(full, "IP=192.168.1.7", "IP=300.168.1.7")},
        {"negative field", Replace(full, "Gateway=192.168.1.1", "Gateway=192.168.-1.1")},
        {"three fields", Replace(full, "IPmask=255.255.255.0", "IPmask=255.255.255")},
        {"address above 255", Replace(full, "Addr=17", "Addr=256")},
        {"port above 65535", Replace(full, "IPPort=502", "IPPort=65536")},
        {"interval below 0", Replace(full, "TypeInt=600", "TypeInt=-1")},
        {"tenths beyond 16 bits", Replace(full, "ColdAdj=-5", "ColdAdj=-32769")},
        {"list below -1", Replace(full, "Baud=2", "Baud=-2")},
        {"no number", Replace(full, "Order=3", "Order=x")},
        {"Addr line missing", Replace(full, "Addr=17\n", "")},
        {"misspelt key", Replace(full, "Parity=", "parity=")},
        {"wrong section line", Replace(full, "[System Config]", "[System config]")},
    };
    // A section that stops after any of its lines up to the last value.
    for (size_t end = full.find('\n'); end < full.rfind("IPPort"); end = full.find('\n', end + 1))
        cases.push_back({"ends early", full.substr(0, end + 1)});
    // "IPPort=" is seven characters, so the text stops right after the equals sign with no digit
    // to read. The loop above cuts after whole lines, from the section line alone up to the
    // Gateway line.
    cases.push_back({"ends inside the last value line", full.substr(0, full.rfind("IPPort") + 7)});

    Fill(b);
    // Fill alone would make b equal to the section, and an Addr stored by a failing load would go
    // unnoticed; with 99 a stray 17 shows up.
    b.m_Addr = 99;  // differs from the section
    const Carried before = Of(b);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name + (": " + k.bytes.substr(0, 40)));
        EXPECT_FALSE(Load(b, k.bytes));
        EXPECT_EQ(Of(b), before);
    }
}

TEST_F(SysSection, LoadsThatSucceed) {
    const std::string full = kSection;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The checks after the loop pick entries 2 to 5 by index, so the order matters. A Chinese
    // character takes two bytes here: 东南西北中发A is 6 x 2 + 1 = 13.
    const Case cases[] = {
        {"carriage returns", CrLf(full)},
        {"no empty line at the end of the file", full.substr(0, full.size() - 1)},
        {"13-byte name", Replace(full, "记录仪A1", "东南西北中发A")},
        {"extremes", Replace(Replace(Replace(full, "IPPort=502", "IPPort=65535"), "Addr=17", "Addr=255"),
                             "Language=1", "Language=-1")},
        {"14-byte name", Replace(full, "记录仪A1", "ABCDEFGHIJKLMN")},
        {"longer name", Replace(full, "记录仪A1", "东南西北中发白ABCDEF")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Page fresh;
        fresh.SetMainDlg(&main);
        ASSERT_TRUE(Load(fresh, k.bytes));
        // Gateway and Parity come after the name in the section, so they also show that a long
        // name does not upset the lines behind it.
        EXPECT_EQ(fresh.GetAddressFields(Page::kGateway), (std::vector<int>{192, 168, 1, 1}));
        EXPECT_EQ(fresh.m_Parity, 2);
    }
    Page fresh;
    fresh.SetMainDlg(&main);
    ASSERT_TRUE(Load(fresh, cases[2].bytes));
    EXPECT_EQ(fresh.m_MachineName, "东南西北中发A");
    ASSERT_TRUE(Load(fresh, cases[3].bytes));
    EXPECT_EQ(fresh.m_Addr, 255);
    EXPECT_EQ(fresh.m_IPPort, 65535);
    EXPECT_EQ(fresh.m_Language, -1);
    // A longer name loads as its first 13 bytes, cut at a whole character.
    ASSERT_TRUE(Load(fresh, cases[4].bytes));
    EXPECT_EQ(fresh.m_MachineName, "ABCDEFGHIJKLM");
    // Six characters fill 12 bytes and the seventh would need bytes 13 and 14, so it is dropped
    // whole.
    ASSERT_TRUE(Load(fresh, cases[5].bytes));
    EXPECT_EQ(fresh.m_MachineName, "东南西北中发");
}

// ---- addresses in their controls ---------------------------------------------------------------

class SysSectionOnPage : public PageSimTest {
protected:
    Page shown;
    Page later;
};

TEST_F(SysSectionOnPage, LoadedAddressesShowAtOnceAndSavedOnesComeFromTheControls) {
    UseModel(TypeId::VE10);
    Show(shown);
    ASSERT_TRUE(Load(shown, kSection));
    BYTE f[4] = {};
    // GetAddress returns how many fields are not blank; 4 means that the whole address is in the
    // control.
    ASSERT_EQ(shown.m_IPmask.GetAddress(f[0], f[1], f[2], f[3]), 4);
    EXPECT_EQ((std::vector<int>{f[0], f[1], f[2], f[3]}), (std::vector<int>{255, 255, 255, 0}));

    // What the operator sets in a control is what the section carries.
    ASSERT_TRUE(headless::SetIp(shown, 1504, 0x0A0B0C0D));
    EXPECT_NE(Save(shown).find("IP=10.11.12.13\n"), std::string::npos);

    // A page without a window keeps a loaded address and shows it once its window is made.
    ASSERT_TRUE(Load(later, kSection));
    EXPECT_EQ(later.GetAddressFields(Page::kIPAddress), (std::vector<int>{192, 168, 1, 7}));
    Show(later);
    ASSERT_EQ(later.m_IP.GetAddress(f[0], f[1], f[2], f[3]), 4);
    EXPECT_EQ((std::vector<int>{f[0], f[1], f[2], f[3]}), (std::vector<int>{192, 168, 1, 7}));
    EXPECT_EQ(Selection(later, 1303), 2) << "the members show too";
}

}  // namespace
