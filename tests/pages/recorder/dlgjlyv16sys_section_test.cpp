// The "[System Config]" and "[AO Config]" sections of the system and output
// pages: the exact text written, a load back through the engines, and
// loads that fail and change nothing (a section that stops early, a key
// that does not match, a value that does not fit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "core/maindlg.h"
#include "core/types/typeid.h"
#include "pages/recorder/dlgjlyv16sys.h"
#include "pages/recorder/jlyv16aodlg.h"
#include "platform/headless.h"
#include "tests/support/filesections.h"
#include "tests/support/sectioncases.h"

namespace {

using pagetest::Replaced;
// ---- "[System Config]" ------------------------------------------------------------------------

const char kSystemSection[] =
    "[System Config]\n"
    "Language=1\n"
    "MachineName=XD00-炉温A\n"
    "TypeStartHour=8\n"
    "TypeStartMinute=30\n"
    "AlmType=1\n"
    "TypeInt=60\n"
    "ColdAdj=-15\n"
    "BurnMode=2\n"
    "Addr=17\n"
    "Baud=3\n"
    "IP=192.168.1.20\n"
    "IPPort=502\n"
    "\n";

// A snapshot of the twelve values the section carries, so that one comparison covers the whole
// page. The defaulted == compares member by member, floats exactly. The members stand in the order
// in which Of lists its values: the nine ints are filled by position, so swapping two of them here
// alone still compiles and mixes up the values.
struct SysValues {
    int language, hour, minute, alm, interval, burn, addr, baud, port;
    float cold;
    CString name;
    std::vector<int> ip;
    bool operator==(const SysValues&) const = default;
};

// Copies the four address numbers out of the page's array, because a plain array would not fit the
// brace list and a vector compares by content. A new member of the section needs a place both here
// and in SysValues, or the tests do not notice when it is lost.
SysValues Of(const CDlgJlyV16Sys& p) {
    return {p.m_Language, p.m_TypeStartHour, p.m_TypeStartMinute, p.m_AlmType, p.m_TypeInt, p.m_BurnMode,
            p.m_Addr,     p.m_Baud,          p.m_IPPort,          p.m_ColdAdj, p.m_MachineName,
            std::vector<int>(p.m_IPAddr, p.m_IPAddr + 4)};
}

// Page a is the source of the saves and b the target of the loads, so a value found in b has come
// through the text. The dialog main is declared before both pages and is therefore destroyed after
// them, while they have been given its address.
class SystemSection : public ::testing::Test {
protected:
    // The model is set before either page gets the dialog, so neither is handed one that still
    // names another model.
    void SetUp() override {
        headless::Install();
        main.m_nModelIndex = IndexOf(TypeId::XD00);
        a.SetMainDlg(&main);
        b.SetMainDlg(&main);
    }
    // These are the values behind kSystemSection and have to change together with it. Two of them
    // look different in the text: -1.5 is written as ColdAdj=-15, and the four address numbers are
    // joined by dots to IP=192.168.1.20.
    static void Fill(CDlgJlyV16Sys& p) {
        p.m_Language = 1;
        p.m_MachineName = "XD00-炉温A";
        p.m_TypeStartHour = 8;
        p.m_TypeStartMinute = 30;
        p.m_AlmType = 1;
        p.m_TypeInt = 60;
        p.m_ColdAdj = -1.5f;
        p.m_BurnMode = 2;
        p.m_Addr = 17;
        p.m_Baud = 3;
        const int ip[4] = {192, 168, 1, 20};
        for (int i = 0; i < 4; ++i) p.m_IPAddr[i] = ip[i];
        p.m_IPPort = 502;
    }
    // Loads into b and commits only when the load succeeded.
    bool Load(const std::string& bytes) {
        // Load stages its values in the reader, and Commit moves them into the page. When the load
        // fails the reader goes out of scope uncommitted, which is why the tests can compare b
        // with a page that was never touched.
        CCfgReader r(bytes);
        const bool ok = filesections::Load(b, r) != FALSE;
        if (ok) r.Commit();
        return ok;
    }
    CMainDlg main;
    CDlgJlyV16Sys a;
    CDlgJlyV16Sys b;
};

TEST_F(SystemSection, WritesItsLinesAndLoadsThemBack) {
    Fill(a);
    CCfgWriter w;
    ASSERT_NE(filesections::Save(a, w), 0) << "a page without a window carries its address too";
    EXPECT_EQ(w.Bytes(), kSystemSection);

    // The header of a following section is put behind the text so that the end of this one can be
    // checked: after the load the reader has to stand exactly on that header, with the empty line
    // already consumed.
    CCfgReader r(w.Bytes() + "[Record Config]\n");
    ASSERT_TRUE(filesections::Load(b, r));
    EXPECT_EQ(b.m_Language, -1) << "nothing changes before the file is committed";
    r.Commit();
    EXPECT_EQ(Of(b), Of(a));
    EXPECT_TRUE(r.Literal("[Record Config]\n")) << "the section ends where the next begins";

    // Never read nor loaded: lists as -1, which load back.
    CDlgJlyV16Sys blank;
    CCfgWriter w2;
    ASSERT_NE(filesections::Save(blank, w2), 0);
    // The search text runs across the line break, so it also proves that an empty name leaves
    // nothing between the equals sign and the end of its line.
    EXPECT_NE(w2.Bytes().find("Language=-1\nMachineName=\n"), std::string::npos);
    EXPECT_NE(w2.Bytes().find("IP=0.0.0.0\n"), std::string::npos);
    // At this point b still holds the values committed above, for instance language 1. The
    // comparison that follows therefore fails if the load skips a -1 or an empty name instead of
    // writing it over the old value.
    ASSERT_TRUE(Load(w2.Bytes()));
    EXPECT_EQ(Of(b), Of(blank));
}

TEST_F(SystemSection, ColdJunctionInRoundedTenthsAndANameUpToThirteenBytes) {
    struct Case {
        float cold;
        const char* line;
        float back;
        const char* name;
    };
    // The tenths round to the nearest integer, halves away from zero: 1.25 gives 12.5 and is
    // written as 13, -0.05 gives -0.5 and is written as -1. What is loaded back is thus 1.3 and
    // -0.1, not the value that was saved. The second name is six double-byte characters and one
    // letter, 13 bytes, the longest that comes back whole.
    const Case cases[] = {
        {-1.5f, "ColdAdj=-15\n", -1.5f, "ABCDEFGHIJKLM"},
        {-0.05f, "ColdAdj=-1\n", -0.1f, "温度温度温度A"},
        {1.25f, "ColdAdj=13\n", 1.3f, ""},
        {-1.25f, "ColdAdj=-13\n", -1.3f, "a b"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        a.m_ColdAdj = k.cold;
        a.m_MachineName = k.name;
        CCfgWriter w;
        ASSERT_NE(filesections::Save(a, w), 0);
        EXPECT_NE(w.Bytes().find(k.line), std::string::npos);
        ASSERT_TRUE(Load(w.Bytes()));
        // The floats are compared exactly: the value loaded from the integer has to be the same
        // float that the literal in the table gives.
        EXPECT_EQ(b.m_ColdAdj, k.back);
        EXPECT_EQ(b.m_MachineName, k.name);
    }
}

TEST_F(SystemSection, ASectionThatStopsEarlyStraysOrHoldsWhatDoesNotFitFailsAndChangesNothing) {
    const std::string full = kSystemSection;
    // Each pass cuts the text after one more whole line, from the header alone up to the IP line.
    // The break before "IPPort" is the last one below the limit, so the longest piece lacks just
    // the port, and all twelve pieces have to fail.
    for (size_t end = full.find('\n'); end < full.rfind("IPPort"); end = full.find('\n', end + 1)) {
        SCOPED_TRACE(full.substr(0, end));
        EXPECT_FALSE(Load(full.substr(0, end + 1)));
        // The lines before the cut were well formed, so this shows that their values do not reach
        // the page either. It compares with an untouched page and so has to run before the
        // complete load below, which commits to b.
        EXPECT_EQ(Of(b), Of(CDlgJlyV16Sys()));
    }
    EXPECT_TRUE(Load(full.substr(0, full.size() - 1))) << "the empty line may be missing at the end";

    // The limits come in pairs, the last value that loads beside the first that does not: 255 and
    // 256 for the address and the language code, 65535 and 65536 for the port. The cold junction
    // is counted in tenths within 16 signed bits, so -32768 loads and 32768 fails. Each case
    // changes one place in an otherwise complete section, which leaves that place as the sole
    // reason for a failure.
    pagetest::ExpectSectionLoads<CDlgJlyV16Sys>(
        {
            {"address 255", Replaced(full, "Addr=17", "Addr=255"), true},
            {"address 256", Replaced(full, "Addr=17", "Addr=256"), false},
            {"octet 256", Replaced(full, "IP=192.168.1.20", "IP=192.168.1.256"), false},
            {"octet -1", Replaced(full, "IP=192.168.1.20", "IP=-1.168.1.20"), false},
            {"three octets", Replaced(full, "IP=192.168.1.20", "IP=192.168.1"), false},
            {"port 65535", Replaced(full, "IPPort=502", "IPPort=65535"), true},
            {"port 65536", Replaced(full, "IPPort=502", "IPPort=65536"), false},
            {"interval -1", Replaced(full, "TypeInt=60", "TypeInt=-1"), false},
            {"language code 255", Replaced(full, "Language=1", "Language=255"), true},
            {"language code 256", Replaced(full, "Language=1", "Language=256"), false},
            {"cold junction -32768", Replaced(full, "ColdAdj=-15", "ColdAdj=-32768"), true},
            {"cold junction 32768", Replaced(full, "ColdAdj=-15", "ColdAdj=32768"), false},
            {"misspelt key", Replaced(full, "BurnMode", "BurnMod"), false},
            {"number that is no number", Replaced(full, "Baud=3", "Baud=x"), false},
            {"wrong section line", Replaced(full, "[System Config]", "[System config]"), false},
        },
        {.load = [](CDlgJlyV16Sys& p, CCfgReader& r) { return filesections::Load(p, r); },
         .failed = [](const CDlgJlyV16Sys& p) {
             EXPECT_EQ(Of(p), Of(CDlgJlyV16Sys())) << "a failed load stages, it never sets";
         },
         .loaded = [](const CDlgJlyV16Sys& p) { EXPECT_EQ(p.m_MachineName, "XD00-炉温A"); }});

    // A name of 14 bytes or more is no damage: it loads as its first 13, the rest with it.
    for (const char* name : {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMNOPQRST"}) {
        SCOPED_TRACE(name);
        // The bytes past the thirteenth have to be read and dropped up to the end of the line: N
        // in the first name, the seven letters N to T in the second. If they stayed in the input,
        // the next key would not match and the load would fail.
        ASSERT_TRUE(Load(Replaced(full, "XD00-炉温A", name)));
        EXPECT_EQ(b.m_MachineName, "ABCDEFGHIJKLM");
        EXPECT_EQ(b.m_IPPort, 502);
    }
}

// ---- "[AO Config]" ----------------------------------------------------------------------------

// Outputs 1 and 2 with the values of the five-digit rule's edges; 3 to 12 never set.
std::string AoGolden() {
    // Each value is written as an integer, and its "_point" line says how many decimal places that
    // integer holds. Range 4.0 with 5 places becomes 400000, Low -12.5 with 3 becomes -12500, and
    // in the second block b -3.5 with 4 becomes -35000. The numbers belong to Fill below and
    // change with it.
    std::string s =
        "[AO Config]\n"
        "[Ao 01]\n"
        "Channel=24\n"
        "Type=3\n"
        "Range_point=5\n"
        "Low_point=3\n"
        "b_point=1\n"
        "k_point=0\n"
        "Range=400000\n"
        "Low=-12500\n"
        "b=0\n"
        "k=150000\n"
        "\n"
        "[Ao 02]\n"
        "Channel=0\n"
        "Type=0\n"
        "Range_point=3\n"
        "Low_point=0\n"
        "b_point=4\n"
        "k_point=5\n"
        "Range=123400\n"
        "Low=-20000\n"
        "b=-35000\n"
        "k=250000\n"
        "\n";
    // An output that was never set is still written as a full block, with -1 for its two codes and
    // 0 with one decimal place for its four values.
    const char* const numbers[] = {"03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    for (const char* n : numbers)
        s += std::string("[Ao ") + n +
             "]\nChannel=-1\nType=-1\nRange_point=1\nLow_point=1\nb_point=1\nk_point=1\nRange=0\nLow=0\nb=0\nk=0\n\n";
    return s;
}

struct AoValues {
    std::vector<int> channel, type;
    std::vector<float> low, range, k, b;
    bool operator==(const AoValues&) const = default;
};

// The order is that of AoValues: low, range, k, b. All four are vectors of float, so a wrong order
// would compile. Twelve entries are copied from each array whatever m_nAoCount says, so the
// comparison covers the unused outputs as well.
AoValues Of(const CJlyV16AoDlg& p) {
    return {std::vector<int>(p.m_Channel, p.m_Channel + 12), std::vector<int>(p.m_Type, p.m_Type + 12),
            std::vector<float>(p.m_Low, p.m_Low + 12),       std::vector<float>(p.m_Range, p.m_Range + 12),
            std::vector<float>(p.m_k, p.m_k + 12),           std::vector<float>(p.m_b, p.m_b + 12)};
}

class AoSection : public ::testing::Test {
protected:
    void SetUp() override { headless::Install(); }
    // Sets entries 0 and 1 and leaves 2 to 11 at their defaults, which are what the ten repeated
    // blocks in AoGolden show.
    static void Fill(CJlyV16AoDlg& p) {
        p.m_Channel[0] = 24;
        p.m_Type[0] = 3;
        p.m_Range[0] = 4.0f;
        p.m_Low[0] = -12.5f;
        p.m_b[0] = 0.0f;
        p.m_k[0] = 150000.0f;
        p.m_Channel[1] = 0;
        p.m_Type[1] = 0;
        p.m_Range[1] = 123.4f;
        p.m_Low[1] = -20000.0f;
        p.m_b[1] = -3.5f;
        p.m_k[1] = 2.5f;
    }
    bool Load(const std::string& bytes) {
        CCfgReader r(bytes);
        const bool ok = filesections::Load(b, r) != FALSE;
        if (ok) r.Commit();
        return ok;
    }
    CJlyV16AoDlg a;
    CJlyV16AoDlg b;
};

TEST_F(AoSection, WritesTwelveBlocksWhateverTheOutputCountAndLoadsThemBack) {
    Fill(a);
    // The count is set below the two outputs that Fill sets, yet the text has to hold both of them
    // and the ten unset ones.
    a.m_nAoCount = 1;
    CCfgWriter w;
    ASSERT_NE(filesections::Save(a, w), 0);
    EXPECT_EQ(w.Bytes(), AoGolden());

    CCfgReader r(w.Bytes() + "[Input Config]\n");
    ASSERT_TRUE(filesections::Load(b, r));
    EXPECT_EQ(b.m_Channel[0], -1) << "nothing changes before the file is committed";
    r.Commit();
    EXPECT_EQ(Of(b), Of(a));
    EXPECT_TRUE(r.Literal("[Input Config]\n"));

    // Values read back as integer / 10^count.
    a.m_Range[5] = 0.1f;
    // These four values strain the scaling from different sides: 99999.9 needs at least one
    // decimal place, -0.0001 at least four, and 1e9 has to stay within an int, whose largest value
    // is 2147483647. All of them must come back as the same float.
    a.m_Low[5] = 99999.9f;
    a.m_k[5] = -0.0001f;
    a.m_b[5] = 1e9f;
    CCfgWriter w2;
    ASSERT_NE(filesections::Save(a, w2), 0);
    ASSERT_TRUE(Load(w2.Bytes()));
    EXPECT_EQ(b.m_Range[5], 0.1f);
    EXPECT_EQ(b.m_Low[5], 99999.9f);
    EXPECT_EQ(b.m_k[5], -0.0001f);
    EXPECT_EQ(b.m_b[5], 1e9f);
}

TEST_F(AoSection, ASectionThatStopsEarlyOrHoldsWhatDoesNotFitFailsAndChangesNothing) {
    const std::string full = AoGolden();
    // Cut inside the seventh block: after its block line, after "Type", before "k".
    const size_t seventh = full.find("[Ao 07]");
    for (const char* after : {"[Ao 07]\n", "Type=-1\n", "b=0\n"}) {
        SCOPED_TRACE(after);
        // The search starts at the seventh block because "Type=-1" and "b=0" also stand in earlier
        // ones. The end lies behind the line that was found, so the cut after "b=0" leaves a block
        // that lacks nothing but its k line and its empty line.
        const size_t end = full.find(after, seventh) + std::string(after).size();
        EXPECT_FALSE(Load(full.substr(0, end)));
        // Six complete blocks were read before the cut, and none of their values may reach the
        // page.
        EXPECT_EQ(Of(b), Of(CJlyV16AoDlg()));
    }
    EXPECT_TRUE(Load(full.substr(0, full.size() - 1))) << "the last empty line may be missing";

    // A count of decimal places loads from 0 to 6. The case with block 02 renamed to 09 loads, and
    // the check on m_Channel[1] then shows that a block goes to the output given by its position
    // in the section, not by the number in its header.
    pagetest::ExpectSectionLoads<CJlyV16AoDlg>(
        {
            {"count 6", Replaced(full, "Range_point=5", "Range_point=6"), true},
            {"count 7", Replaced(full, "Range_point=5", "Range_point=7"), false},
            {"count -1", Replaced(full, "Low_point=3", "Low_point=-1"), false},
            {"channel 255", Replaced(full, "Channel=24", "Channel=255"), true},
            {"channel 256", Replaced(full, "Channel=24", "Channel=256"), false},
            {"type -2", Replaced(full, "Type=3", "Type=-2"), false},
            {"value beyond an int", Replaced(full, "Range=400000", "Range=4000000000"), false},
            {"misspelt key", Replaced(full, "b_point=1", "b_piont=1"), false},
            {"block number not compared", Replaced(full, "[Ao 02]", "[Ao 09]"), true},
            {"wrong section line", Replaced(full, "[AO Config]", "[Ao Config]"), false},
        },
        {.load = [](CJlyV16AoDlg& p, CCfgReader& r) { return filesections::Load(p, r); },
         .failed = [](const CJlyV16AoDlg& p) {
             EXPECT_EQ(Of(p), Of(CJlyV16AoDlg())) << "a failed load stages, it never sets";
         },
         .loaded = [](const CJlyV16AoDlg& p) { EXPECT_EQ(p.m_Channel[1], 0); }});
}

}  // namespace
