// The key=value engine: what the writer prints, and how the reader takes a
// file line by line (white space, numbers, texts, line ends, a file cut
// short), always staging and never touching a member before Commit().
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "cfgfile/kvlayout.h"
#include "pages/common/regpage.h"

namespace {

// A page whose fields carry the keys a test names, without labels (a refused save names the key)
// but where a text is given one: ints, floats and texts of a width, declared before the layout
// takes the page's fields; a key declared again is its next item.
class KvPage : public CRegPage {
public:
    KvPage() : CRegPage(9821) {}
    int& Int(const char* key, int value = 0) { return Add(m_ints, key, value); }
    float& Float(const char* key, float value = 0) { return Add(m_floats, key, value); }
    CString& Text(const char* key, int width, const char* value = "", const char* label = nullptr) {
        m_widths.push_back(width);
        m_labels.push_back(label);
        return Add(m_texts, key, CString(value));
    }
    void DescribeExchange(CPagePlan&) override {}
    void DescribeFile(CPagePlan& plan) override {
        CRegBlock& b = plan.Unsent();
        int reg = 0;
        for (auto& [key, v] : m_ints) b.Long(reg += 100, v, key, nullptr, 0);
        for (auto& [key, v] : m_floats) b.Float(reg += 100, v, key, nullptr, 0);
        for (size_t i = 0; i < m_texts.size(); ++i)
            b.Text(reg += 100, m_widths[i], m_texts[i].second, m_texts[i].first, m_labels[i], 0);
    }

private:
    template <class T>
    T& Add(std::deque<std::pair<const char*, T>>& fields, const char* key, T value) {
        return fields.emplace_back(key, std::move(value)).second;
    }
    std::deque<std::pair<const char*, int>> m_ints;
    std::deque<std::pair<const char*, float>> m_floats;
    std::deque<std::pair<const char*, CString>> m_texts;
    std::vector<int> m_widths;
    std::vector<const char*> m_labels;
};

// key_point=%d then key=%d: the pair of the field carrying key, its two lines together.
CKvLayout& Scaled(CKvLayout& lay, const char* key, const int* point = nullptr) {
    const int h = lay.Pair(key, 0, point);
    return lay.PairCount((std::string(key) + "_point").c_str(), h).PairValue(key, h);
}

struct Members {
    KvPage page;
    int& a = page.Int("a", 11);
    float& f = page.Float("f", 2.5f);
    CString& name = page.Text("name", 4, "old");
    int& r = page.Int("r", 4);
};

CKvLayout SmallLayout(Members& m) {
    CKvLayout lay;
    lay.Header("[T Config]")
        .Section("[Level-1 Config]")
        .Fields(m.page)
        .Key("a")
        .Key("f")
        .Blank()
        .Section("[Level-2 Config]")
        .Key("name")
        .Key("r")
        .Range(0, 9);
    return lay;
}

const char kGood[] =
    "[T Config]\nVersion=1.0\n\n[Level-1 Config]\na=-3\nf=12.500000\n\n[Level-2 Config]\nname=ab\nr=9\n";

struct ReadCase {
    const char* what;
    std::string file;
    bool ok;
    int a;      // expected after a successful read
    float f;
    const char* name;
    int r;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

ReadCase Bad(const char* what, std::string file) { return ReadCase{what, std::move(file), false, 0, 0, "", 0}; }

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    size_t p = s.find(from);
    if (p != std::string::npos) s.replace(p, from.size(), to);
    return s;
}

std::string Crlf(std::string s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

class KvReadRules : public ::testing::TestWithParam<ReadCase> {};

TEST_P(KvReadRules, ReadsOrRefusesWithoutTouchingMembersBeforeCommit) {
    const ReadCase& c = GetParam();
    Members m;
    CKvLayout lay = SmallLayout(m);
    CCfgReader rd(c.file);
    bool ok = lay.Read(rd);
    ASSERT_EQ(ok, c.ok) << c.what;
    // Nothing changes before the commit, whatever was read.
    EXPECT_EQ(m.a, 11);
    EXPECT_EQ(m.name, "old");
    if (!ok) return;
    rd.Commit();
    EXPECT_EQ(m.a, c.a) << c.what;
    EXPECT_FLOAT_EQ(m.f, c.f) << c.what;
    EXPECT_EQ(m.name, c.name) << c.what;
    EXPECT_EQ(m.r, c.r) << c.what;
}

const std::string G = kGood;

INSTANTIATE_TEST_SUITE_P(
    Cases, KvReadRules,
    ::testing::Values(
        ReadCase{"as written", G, true, -3, 12.5f, "ab", 9},
        ReadCase{"CR LF line ends", Crlf(G), true, -3, 12.5f, "ab", 9},
        ReadCase{"no empty lines", Replace(Replace(G, "\n\n[Level-1", "\n[Level-1"), "\n\n[Level-2", "\n[Level-2"),
                 true, -3, 12.5f, "ab", 9},
        ReadCase{"extra empty lines, blanks and tabs between lines",
                 Replace(Replace(G, "\na=", "\n\n \t\n  a="), "\nr=", "\n\t\r\nr="), true, -3, 12.5f, "ab", 9},
        ReadCase{"blank inside a section line matches any white space",
                 Replace(G, "[Level-1 Config]", "[Level-1 \t Config]"), true, -3, 12.5f, "ab", 9},
        ReadCase{"blank before a number", Replace(G, "a=-3", "a= -3"), true, -3, 12.5f, "ab", 9},
        ReadCase{"float with exponent", Replace(G, "f=12.500000", "f=1.25e1"), true, -3, 12.5f, "ab", 9},
        ReadCase{"float without integer digits", Replace(G, "f=12.500000", "f=.5"), true, -3, 0.5f, "ab", 9},
        ReadCase{"integer for a float", Replace(G, "f=12.500000", "f=7"), true, -3, 7.0f, "ab", 9},
        ReadCase{"text at its limit", Replace(G, "name=ab", "name=abcd"), true, -3, 12.5f, "abcd", 9},
        ReadCase{"GBK text at its limit (bytes)", Replace(G, "name=ab", "name=通道"), true, -3, 12.5f, "通道", 9},
        ReadCase{"empty text", Replace(G, "name=ab", "name="), true, -3, 12.5f, "", 9},
        ReadCase{"text keeps its blanks", Replace(G, "name=ab", "name= a "), true, -3, 12.5f, " a ", 9},
        ReadCase{"text over its limit keeps its first bytes", Replace(G, "name=ab", "name=abcde"), true, -3, 12.5f,
                 "abcd", 9},
        ReadCase{"text far over its limit", Replace(G, "name=ab", "name=abcdefghij k"), true, -3, 12.5f, "abcd", 9},
        ReadCase{"GBK text over its limit, cut at a whole character", Replace(G, "name=ab", "name=a通道"), true, -3,
                 12.5f, "a通", 9},
        ReadCase{"range low end", Replace(G, "r=9", "r=0"), true, -3, 12.5f, "ab", 0},
        ReadCase{"last line without line feed", G.substr(0, G.size() - 1), true, -3, 12.5f, "ab", 9},
        ReadCase{"trailing lines after the layout", G + "\nmore=1\n", true, -3, 12.5f, "ab", 9},
        // refused
        Bad("empty file", ""),
        Bad("header with trailing blank", Replace(G, "[T Config]\n", "[T Config] \n")),
        Bad("header in other case", Replace(G, "[T Config]", "[T config]")),
        Bad("byte-order mark", "\xEF\xBB\xBF" + G),
        Bad("header only, no line feed", "[T Config]"),
        Bad("blank line before the header", "\n" + G),
        Bad("version 1.1", Replace(G, "Version=1.0", "Version=1.1")),
        Bad("version line with CR left alone", Replace(G, "Version=1.0\n", "Version=1.0\r\r\n")),
        Bad("misspelt key", Replace(G, "a=-3", "aa=-3")),
        Bad("key in other case", Replace(G, "a=-3", "A=-3")),
        Bad("blank before =", Replace(G, "a=-3", "a =-3")),
        Bad("int value not a number", Replace(G, "a=-3", "a=x")),
        Bad("int value with trailing letters", Replace(G, "a=-3", "a=3x")),
        Bad("int value with a fraction", Replace(G, "a=-3", "a=3.5")),
        Bad("int value too large", Replace(G, "a=-3", "a=2147483648")),
        Bad("int value missing", Replace(G, "a=-3", "a=")),
        Bad("float not a number", Replace(G, "f=12.500000", "f=abc")),
        Bad("float nan", Replace(G, "f=12.500000", "f=nan")),
        Bad("float beyond float range", Replace(G, "f=12.500000", "f=1e39")),
        Bad("text holding a carriage return", Replace(G, "name=ab", "name=a\rb")),
        Bad("text ending in a lone carriage return", Replace(G, "name=ab\n", "name=ab\r\r\n")),
        Bad("value outside its range", Replace(G, "r=9", "r=10")),
        Bad("negative outside its range", Replace(G, "r=9", "r=-1")),
        Bad("section line misspelt", Replace(G, "[Level-2 Config]", "[Level-3 Config]")),
        Bad("sections swapped", Replace(G, "[Level-1 Config]", "[Level-2 Config]"))));

// A file cut anywhere before its last value is refused, and nothing is staged for commit that
// could change a member.
TEST(KvRead, FileCutShortAtEveryByteFails) {
    const std::string g = kGood;
    const size_t lastValue = g.rfind("9");
    for (size_t cut = 0; cut < lastValue; ++cut) {
        Members m;
        CKvLayout lay = SmallLayout(m);
        CCfgReader rd(g.substr(0, cut));
        EXPECT_FALSE(lay.Read(rd)) << "cut at " << cut;
    }
}

TEST(KvWrite, PrintsTheLayoutByteForByte) {
    Members m;
    m.a = -3;
    m.f = 12.5f;
    m.name = "ab";
    m.r = 9;
    CCfgWriter w;
    ASSERT_TRUE(SmallLayout(m).Write(w));
    EXPECT_EQ(w.Bytes(), kGood);
}

TEST(KvWrite, FloatsWithSixDecimalsAndNoExponent) {
    struct Case {
        float v;
        const char* text;
    } cases[] = {{12.5f, "v=12.500000\n"}, {-0.1f, "v=-0.100000\n"}, {0.0f, "v=0.000000\n"},
                 {123456.0f, "v=123456.000000\n"}, {1e-7f, "v=0.000000\n"}};
    for (const Case& c : cases) {
        KvPage p;
        p.Float("v", c.v);
        CKvLayout lay;
        lay.Fields(p).Key("v");
        CCfgWriter w;
        lay.Write(w);
        EXPECT_EQ(w.Bytes(), c.text);
    }
}

// Scaled pairs: the decimal count by the size of the value (one more digit than five places), or
// by a decimal-point choice; the integer rounded to nearest; lines may stand apart.
TEST(KvPairs, WriteCountsAndRoundedIntegers) {
    int point = 2;
    struct Pairs {
        KvPage page;
        float& bore = page.Float("D20");
        float& expansion = page.Float("AD");
        float& small = page.Float("small");
        float& zero = page.Float("zero");
        float& cut = page.Float("cut");
        float& byPoint = page.Float("pt");
    };
    auto layout = [&point](Pairs& p) {
        CKvLayout lay;
        lay.Fields(p.page);
        const int hBore = lay.Pair("D20"), hExp = lay.Pair("AD");
        lay.PairCount("D20_point", hBore).PairCount("AD_point", hExp).PairValue("D20", hBore).PairValue("AD", hExp);
        Scaled(lay, "small");
        Scaled(lay, "zero");
        Scaled(lay, "cut");
        Scaled(lay, "pt", &point);
        return lay;
    };
    Pairs out;
    out.bore = 150.0f, out.expansion = 11.6f, out.small = 2.5f, out.zero = 0.0f, out.cut = 0.29f, out.byPoint = 0.57f;
    CCfgWriter w;
    ASSERT_TRUE(layout(out).Write(w));
    EXPECT_EQ(w.Bytes(),
              "D20_point=3\nAD_point=4\nD20=150000\nAD=116000\n"
              "small_point=5\nsmall=250000\nzero_point=1\nzero=0\n"
              "cut_point=5\ncut=29000\n"  // 0.29f x 100000 is 28999.998: rounded, not cut
              "pt_point=2\npt=57\n");     // 0.57f x 100 is 56.999998

    Pairs back;
    back.zero = 1;
    CCfgReader rd(w.Bytes());
    ASSERT_TRUE(layout(back).Read(rd));
    rd.Commit();
    EXPECT_FLOAT_EQ(back.bore, 150.0f);
    EXPECT_FLOAT_EQ(back.expansion, 11.6f);
    EXPECT_FLOAT_EQ(back.small, 2.5f);
    EXPECT_FLOAT_EQ(back.zero, 0.0f);
    EXPECT_FLOAT_EQ(back.cut, 0.29f);
    EXPECT_FLOAT_EQ(back.byPoint, 0.57f);
}

TEST(KvPairs, CountOutsideZeroToSixFails) {
    for (const char* file : {"v_point=7\nv=1\n", "v_point=-1\nv=1\n"}) {
        KvPage p;
        p.Float("v", 3);
        CKvLayout lay;
        Scaled(lay.Fields(p), "v");
        CCfgReader rd(file);
        EXPECT_FALSE(lay.Read(rd)) << file;
    }
    KvPage p;
    float& v = p.Float("v", 3);
    CKvLayout lay;
    Scaled(lay.Fields(p), "v");
    CCfgReader rd("v_point=6\nv=1234567\n");
    ASSERT_TRUE(lay.Read(rd));
    rd.Commit();
    EXPECT_FLOAT_EQ(v, 1.234567f);
}

// A save is a fixed point: what a self-scaled pair writes, loaded and written again, is the
// same bytes, the count chosen after rounding (a value whose integer rounds to 0 goes out as a
// zero does, one that rounds up to the next power of ten with the count of its new size).
TEST(KvPairs, SaveLoadSaveIsByteIdentical) {
    const struct {
        float value;
        const char* first;  // the first save; null: only the round trip is checked
    } cases[] = {
        {0.0f, "v_point=1\nv=0\n"},
        {0.000004f, "v_point=1\nv=0\n"},
        {-0.0000004f, "v_point=1\nv=0\n"},
        {0.00001f, "v_point=5\nv=1\n"},
        {9.999996f, "v_point=4\nv=100000\n"},
        {-9.99996f, "v_point=3\nv=-10000\n"},
        {99999.96f, nullptr},
        {-99999.6f, nullptr},
        {123456.7f, nullptr},
        {1e-30f, "v_point=1\nv=0\n"},
        {2147483520.0f, nullptr},
        {-2147483648.0f, nullptr},
    };
    for (const auto& c : cases) {
        KvPage p, back;
        p.Float("v", c.value);
        back.Float("v", 42.0f);
        CKvLayout lay, again;
        Scaled(lay.Fields(p), "v");
        Scaled(again.Fields(back), "v");
        CCfgWriter first, second;
        ASSERT_TRUE(lay.Write(first)) << c.value;
        if (c.first) {
            EXPECT_EQ(first.Bytes(), c.first) << c.value;
        }
        CCfgReader r(first.Bytes());
        ASSERT_TRUE(again.Read(r)) << c.value;
        r.Commit();
        ASSERT_TRUE(again.Write(second)) << c.value;
        EXPECT_EQ(second.Bytes(), first.Bytes()) << c.value;
    }
}

// A file holding a value its own writer could not write again is refused whole: a pair's
// integer that lands outside an int, a count line other than the channel's decimals (read
// earlier in the same file) at which the channel cannot carry the value, tenths too large.
TEST(KvPairs, ValueTheWriterCouldNotWriteAgainIsRefused) {
    const struct {
        const char* file;
        bool ok;
    } cases[] = {
        {"pt=2\nv_point=0\nv=2147483647\nw_point=2\nw=1\nt=1\n", false},
        {"pt=2\nv_point=0\nv=-2147483648\nw_point=2\nw=1\nt=1\n", true},
        {"pt=6\nv_point=1\nv=1\nw_point=1\nw=100000000\nt=1\n", false},
        {"pt=6\nv_point=1\nv=1\nw_point=6\nw=100000000\nt=1\n", true},
        {"pt=1\nv_point=1\nv=1\nw_point=6\nw=2000000000\nt=1\n", true},
        {"pt=2\nv_point=1\nv=1\nw_point=0\nw=30000000\nt=1\n", false},
        {"pt=2\nv_point=1\nv=1\nw_point=2\nw=1\nt=2147483647\n", false},
        {"pt=2\nv_point=1\nv=1\nw_point=2\nw=1\nt=-2147483647\n", true},
        {"pt=2\nv_point=1\nv=1\nw_point=2\nw=1\nt=214748364\n", true},
    };
    for (const auto& c : cases) {
        KvPage p;
        const int& point = p.Int("pt");
        p.Float("v", 5.0f);
        p.Float("w", 6.0f);
        p.Float("t", 7.0f);
        CKvLayout lay;
        Scaled(lay.Fields(p).Key("pt"), "v");
        Scaled(lay, "w", &point).Tenths("t");
        CCfgReader r(c.file);
        ASSERT_EQ(lay.Read(r), c.ok) << c.file;
        if (!c.ok) continue;
        r.Commit();
        CCfgWriter again;
        EXPECT_TRUE(lay.Write(again)) << c.file;
    }
}

// The message names the range the file's integer can carry at the decimals the value has (or
// could have); a value that is no number, the float range; a text holding a line end (which
// reading would take as the line's end, or drop with it), the text.
TEST(KvWrite, ValueThatCannotBeWrittenFailsTheWriter) {
    int point = 6;
    const struct {
        float value;
        int* point;
        const char* error;
    } cases[] = {
        {1e12f, &point, "v_point超出范围(-2147.483648～2147.483647)"},
        {3e9f, nullptr, "v_point超出范围(-2147483648～2147483647)"},
        {std::nanf(""), nullptr, "v_point超出范围(-3.40282e+38～3.40282e+38)"},
    };
    for (const auto& c : cases) {
        KvPage p;
        p.Float("v", c.value);
        CKvLayout lay;
        Scaled(lay.Fields(p), "v", c.point);
        CCfgWriter w;
        EXPECT_FALSE(lay.Write(w));
        EXPECT_EQ(w.Error(), c.error);
    }
    // Tenths whose integer does not fit an int, and a float line that is no number.
    for (const float value : {3e9f, -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(value);
        KvPage p;
        p.Float("t", value);
        CKvLayout tenths, plain;
        tenths.Fields(p).Tenths("t");
        plain.Fields(p).Key("t");
        CCfgWriter wt, wp;
        EXPECT_FALSE(tenths.Write(wt));
        EXPECT_EQ(wt.Error(), "t超出范围(-214748364.8～214748364.7)");
        EXPECT_EQ(plain.Write(wp), std::isfinite(value));
        EXPECT_EQ(wp.Error(), std::isfinite(value) ? "" : "t超出范围(-3.40282e+38～3.40282e+38)");
    }
    for (const CString& text : {CString("a\nb"), CString("ab\r"), CString("a\rb"), CString("\r\n")}) {
        SCOPED_TRACE(text.str());
        KvPage p;
        p.Text("t", 10, text.GetString());
        p.Text("f", 13, text.GetString(), "设备名称");
        CKvLayout lay;
        lay.Fields(p).Key("t");
        CCfgWriter w;
        EXPECT_FALSE(lay.Write(w));
        EXPECT_EQ(w.Error(), "t不能含有换行符");
        CKvLayout fixed;
        fixed.Fields(p).FixedText("f", 6);
        CCfgWriter wf;
        EXPECT_FALSE(fixed.Write(wf));
        EXPECT_EQ(wf.Error(), "设备名称不能含有换行符");
    }
}

TEST(KvBlocks, NumberWrittenTwoDigitsReadAndIgnored) {
    struct Chans {
        KvPage page;
        int* v[3] = {&page.Int("v", 1), &page.Int("v", 2), &page.Int("v", 3)};
    };
    auto layout = [](Chans& chans) {
        CKvLayout lay;
        lay.Section("[AI Config]").Fields(chans.page);
        for (int c = 0; c < 3; ++c) lay.Block("[CHAN %02d]", c + 1).Key("v", c).Blank();
        return lay;
    };
    Chans v;
    CCfgWriter w;
    layout(v).Write(w);
    EXPECT_EQ(w.Bytes(), "[AI Config]\n[CHAN 01]\nv=1\n\n[CHAN 02]\nv=2\n\n[CHAN 03]\nv=3\n\n");

    struct Case {
        const char* file;
        bool ok;
    } cases[] = {
        {"[AI Config]\n[CHAN 7]\nv=4\n[CHAN 01]\nv=5\n[CHAN 99]\nv=6\n", true},
        {"[AI Config]\n[CHAN x]\nv=4\n[CHAN 01]\nv=5\n[CHAN 99]\nv=6\n", false},
        {"[AI Config]\n[CHAN 123]\nv=4\n[CHAN 01]\nv=5\n[CHAN 99]\nv=6\n", false},
        {"[AI Config]\n[CHAN]\nv=4\n[CHAN 01]\nv=5\n[CHAN 99]\nv=6\n", false},
    };
    for (const Case& c : cases) {
        Chans got;
        CKvLayout lay = layout(got);
        CCfgReader rd(c.file);
        ASSERT_EQ(lay.Read(rd), c.ok) << c.file;
        rd.Commit();
        if (c.ok) {
            EXPECT_EQ(*got.v[0], 4);
            EXPECT_EQ(*got.v[2], 6);
        }
    }
}

// A block written with two digits may be read with a pattern of its own that takes any number.
TEST(KvBlocks, ReadPatternOfItsOwn) {
    KvPage p;
    const int& v = p.Int("v");
    CKvLayout lay;
    lay.Fields(p).Block("[Flow %02d]", 1, "[Flow %d]").Key("v");
    CCfgWriter w;
    lay.Write(w);
    EXPECT_EQ(w.Bytes(), "[Flow 01]\nv=0\n");
    CCfgReader rd("[Flow 123]\nv=4\n");
    ASSERT_TRUE(lay.Read(rd));
    rd.Commit();
    EXPECT_EQ(v, 4);
}

TEST(KvFields, BytesTenthsRunsAccessorsFieldsAndCommitOrder) {
    KvPage p;
    const int& humid = p.Int("Humid", -5);
    const float& filter = p.Float("FilterK", 1.26f);
    const CString& tag = p.Text("FlowName", 8, "FT-101");
    int ip[4] = {192, 168, 1, 20};
    int shown = 2;  // list index; the file holds index + 1
    std::string order;
    CKvLayout lay;
    lay.Fields(p)
        .Key("Humid")
        .Range(-128, 127)
        .Tenths("FilterK")
        .Ints("IP=%d.%d.%d.%d", [&ip] { return std::vector<int>(ip, ip + 4); },
              [&ip](const std::vector<int>& v) { std::copy(v.begin(), v.end(), ip); })
        .Range(0, 255)
        .Int("ClassSum", [&] { return shown + 1; }, [&](int v) { shown = v - 1; order += "set;"; })
        .Key("FlowName")
        .OnCommit([&] { order += "show;"; });
    CCfgWriter w;
    ASSERT_TRUE(lay.Write(w));
    EXPECT_EQ(w.Bytes(), "Humid=-5\nFilterK=13\nIP=192.168.1.20\nClassSum=3\nFlowName=FT-101\n");

    struct Case {
        const char* file;
        bool ok;
    } cases[] = {
        {"Humid=-128\nFilterK=7\nIP=10.0.0.255\nClassSum=5\nFlowName=12345678\n", true},
        {"Humid=128\nFilterK=7\nIP=10.0.0.255\nClassSum=5\nFlowName=12345678\n", false},
        {"Humid=1\nFilterK=7\nIP=10.0.0.256\nClassSum=5\nFlowName=12345678\n", false},
        {"Humid=1\nFilterK=7\nIP=10.0.0\nClassSum=5\nFlowName=12345678\n", false},
    };
    for (const Case& c : cases) {
        order.clear();
        CCfgReader rd(c.file);
        ASSERT_EQ(lay.Read(rd), c.ok) << c.file;
        if (!c.ok) continue;
        EXPECT_EQ(order, "");
        rd.Commit();
        EXPECT_EQ(order, "set;show;");
        EXPECT_EQ(humid, -128);
        EXPECT_FLOAT_EQ(filter, 0.7f);
        EXPECT_EQ(ip[3], 255);
        EXPECT_EQ(shown, 4);
        EXPECT_EQ(tag, "12345678");
    }
}

// A Range after a Tenths line bounds the integer it writes and reads, not the line before it.
TEST(KvFields, RangeAfterTenthsBoundsItsInteger) {
    KvPage p;
    p.Int("point", -1);
    float& filter = p.Float("FilterK");
    CKvLayout lay;
    lay.Fields(p).Key("point").Range(-1, 255).Tenths("FilterK").Range(0, 255);
    const struct {
        float filter;
        const char* saved;  // null: the save is refused
    } saves[] = {{25.5f, "point=-1\nFilterK=255\n"}, {25.6f, nullptr}, {-0.2f, nullptr}};
    for (const auto& c : saves) {
        filter = c.filter;
        CCfgWriter w;
        EXPECT_EQ(lay.Write(w), c.saved != nullptr) << c.filter;
        EXPECT_EQ(c.saved ? w.Bytes() : w.Error(), c.saved ? c.saved : "FilterK超出范围(0～255)") << c.filter;
    }
    const struct {
        const char* file;
        bool ok;
    } loads[] = {{"point=-1\nFilterK=255\n", true}, {"point=-1\nFilterK=256\n", false}, {"point=-2\nFilterK=0\n", false}};
    for (const auto& c : loads) {
        CCfgReader rd(c.file);
        EXPECT_EQ(lay.Read(rd), c.ok) << c.file;
    }
}

TEST(KvFields, OnWriteRunsBeforeTheLinesAfterIt) {
    KvPage p;
    int& record = p.Int("v");
    const int shownRecord = 5;
    CKvLayout lay;
    lay.Fields(p).OnWrite([&] { record = shownRecord; }).Key("v");
    CCfgWriter w;
    lay.Write(w);
    EXPECT_EQ(w.Bytes(), "v=5\n");
}

// A later line for the same member wins, since the staged values apply in file order.
TEST(KvRead, RepeatedKeyTakesTheLastValue) {
    KvPage p;
    const float& low = p.Float("low");
    CKvLayout lay;
    lay.Fields(p).Key("low").Key("low");
    CCfgReader rd("low=1.0\nlow=2.0\n");
    ASSERT_TRUE(lay.Read(rd));
    rd.Commit();
    EXPECT_FLOAT_EQ(low, 2.0f);
}

// Fixed-width fields: exactly W bytes padded with zero bytes, read back whatever they hold.
TEST(KvFixedFields, FixedTextTableTextAndFiller) {
    using namespace std::string_literals;
    const std::vector<std::string> bauds = {"1200", "2400", "4800", "9600", "19200"};
    struct Machine {
        KvPage page;
        CString& name = page.Text("MachineName", 13, "XD-7");
        int& baud = page.Int("Baudrate", 3);
        int& x = page.Int("x", 3);
    };
    auto layout = [&bauds](Machine& m) {
        CKvLayout lay;
        lay.Fields(m.page)
            .FixedText("MachineName", 6)
            .TableText("Baudrate", bauds, 7)
            .Filler("Passwd", "000000")
            .Key("x");
        return lay;
    };
    Machine saved;
    CCfgWriter w;
    ASSERT_TRUE(layout(saved).Write(w));
    EXPECT_EQ(w.Bytes(), "MachineName=XD-7\0\0\nBaudrate=9600\0\0\0\nPasswd=000000\nx=3\n"s);

    // A text no entry holds is nothing chosen; an empty field (a code no entry holds) leaves
    // such a code where the member holds one and is nothing chosen elsewhere.
    struct Case {
        std::string file;
        bool ok;
        const char* name;
        int baud;
        int held = 2;  // the member before the load
    } cases[] = {
        {w.Bytes(), true, "XD-7", 3},
        {"MachineName=ABCDEF\nBaudrate=19200  \nPasswd=123456\nx=3\n"s, true, "ABCDE", 4},
        {"MachineName=AB\0\0\0\nBaudrate=1200   \nPasswd=\0\0\0\0\0\0\nx=3\n"s, true, "AB", 0},
        // A line end in the text, which a save could not write again.
        {"MachineName=A\nB\0\0\nBaudrate=1200   \nPasswd=\0\0\0\0\0\0\nx=3\n"s, false, "", 0},
        {"MachineName=A\rB\0\0\nBaudrate=1200   \nPasswd=\0\0\0\0\0\0\nx=3\n"s, false, "", 0},
        {"MachineName=ABC\nBaudrate=9600\0\0\0\nPasswd=000000\nx=3\n"s, false, "", 0},
        {"MachineName=ABCDEF\nBaudrate=9601   \nPasswd=000000\nx=3\n"s, true, "ABCDE", -1},
        {"MachineName=ABCDEF\nBaudrate=9601   \nPasswd=000000\nx=3\n"s, true, "ABCDE", -1, 9},
        {"MachineName=ABCDEF\nBaudrate=\0\0\0\0\0\0\0\nPasswd=000000\nx=3\n"s, true, "ABCDE", -1},
        {"MachineName=ABCDEF\nBaudrate=\0\0\0\0\0\0\0\nPasswd=000000\nx=3\n"s, true, "ABCDE", 9, 9},
        {"MachineName=ABCDEF\nBaudrate=\0\0\0\0\0\0\0\nPasswd=000000\nx=3\n"s, true, "ABCDE", 5, 5},
        {"MachineName=ABCDEF\nBaudrate=9600   \nPasswd=00\n"s, false, "", 0},
    };
    for (const Case& c : cases) {
        Machine m;
        m.name = "old";
        m.baud = c.held;
        CKvLayout lay = layout(m);
        CCfgReader rd(c.file);
        ASSERT_EQ(lay.Read(rd), c.ok) << c.file;
        rd.Commit();
        if (!c.ok) continue;
        EXPECT_EQ(m.name, c.name);
        EXPECT_EQ(m.baud, c.baud);
    }

    // Nothing chosen, or an index no entry holds, goes out as an empty field; an index outside
    // the Range, or below nothing chosen, cannot go out.
    KvPage keptPage;
    int& past = keptPage.Int("Baudrate", 9);
    CKvLayout kept;
    kept.Fields(keptPage).TableText("Baudrate", bauds, 7).Range(0, 255);
    for (int empty : {9, -1}) {
        past = empty;
        CCfgWriter w2;
        ASSERT_TRUE(kept.Write(w2)) << empty;
        EXPECT_EQ(w2.Bytes(), "Baudrate=\0\0\0\0\0\0\0\n"s);
    }
    for (int refused : {-2, 256}) {
        past = refused;
        CCfgWriter w3;
        EXPECT_FALSE(kept.Write(w3)) << refused;
        EXPECT_EQ(w3.Error(), "Baudrate超出范围(0～255)");
    }
    KvPage barePage;
    int& none = barePage.Int("Baudrate", -1);
    CKvLayout bare;
    bare.Fields(barePage).TableText("Baudrate", bauds, 7);
    // Without a Range: an index past the table goes out empty too; one below -1 cannot go out.
    CCfgWriter w4;
    EXPECT_TRUE(bare.Write(w4));
    none = 8;
    CCfgWriter w5;
    EXPECT_TRUE(bare.Write(w5));
    EXPECT_EQ(w5.Bytes(), "Baudrate=\0\0\0\0\0\0\0\n"s);
    none = -2;
    CCfgWriter w6;
    EXPECT_FALSE(bare.Write(w6));
    EXPECT_EQ(w6.Error(), "Baudrate超出范围(0～4)");
}

// Cut: a text goes out cut to its limit at a whole character, as the field would hold it (a key's
// text at the field's width, a fixed field at one byte less than its width), so that it loads
// back as written; without it, as held (a fixed field: its first width bytes). A fixed field's
// key may be spelt the file's own way; one no field carries fails.
TEST(KvFixedFields, CutWritesTheTextAsItsFieldHoldsIt) {
    using namespace std::string_literals;
    const struct {
        const char* text;
        bool cut;
        std::string saved;
    } cases[] = {
        {"abcdef", false, "tag=abcdef\nName[6]=abcdef\n"s},
        {"abcdef", true, "tag=abcd\nName[6]=abcde\0\n"s},
        {"abcdefgh", false, "tag=abcdefgh\nName[6]=abcdef\n"s},
        {"a通道", true, "tag=a通\nName[6]=a通道\0\n"s},
        {"ab通道", true, "tag=ab通\nName[6]=ab通\0\0\n"s},
        {"ab", true, "tag=ab\nName[6]=ab\0\0\0\0\n"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto layout = [&c](KvPage& p) {
            CKvLayout lay;
            lay.Fields(p).Key("tag");
            if (c.cut) lay.Cut();
            lay.FixedText("name", 6, 0, "Name[6]");
            if (c.cut) lay.Cut();
            return lay;
        };
        KvPage p;
        p.Text("tag", 4, c.text);
        p.Text("name", 8, c.text);
        CCfgWriter w;
        ASSERT_TRUE(layout(p).Write(w));
        EXPECT_EQ(w.Bytes(), c.saved);
        if (!c.cut) continue;
        KvPage back;
        back.Text("tag", 4);
        back.Text("name", 8);
        CCfgReader r(w.Bytes());
        ASSERT_TRUE(layout(back).Read(r));
        r.Commit();
        CCfgWriter again;
        ASSERT_TRUE(layout(back).Write(again));
        EXPECT_EQ(again.Bytes(), w.Bytes());
    }
    KvPage p;
    p.Int("name");
    CKvLayout lay;
    lay.Fields(p).FixedText("name", 6).FixedText("none", 6);
    EXPECT_EQ(lay.MissingKeys(), (std::vector<std::string>{"name", "none"}));
    CCfgWriter w;
    EXPECT_FALSE(lay.Write(w));
}

}  // namespace
