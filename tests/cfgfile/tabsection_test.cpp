// The tab-separated section engine: its lines as written, and the reading
// rules line by line (section line, [END], keys, numbers, ranges, texts,
// runs of numbers, blocks, line ends), always staged until Commit(); keys
// taken from a page's fields; saves that load and save again byte for byte,
// and reads refused where the writer could not write the value again.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "cfgfile/tabsection.h"
#include "pages/common/regpage.h"

namespace {

// A page whose fields carry the record keys, none with a label (a refused save names the key):
// a list, a text, a byte, and a time of three numbers.
class Rec : public CRegPage {
public:
    Rec() : CRegPage(9814) {}
    void DescribeExchange(CPagePlan& plan) override {
        CRegBlock& b = plan.Block(1, 20);
        b.List(1, mode, "RecMode", nullptr, 0);
        b.Text(2, 4, chan, "RecAlmChan", nullptr, 0);
        b.Byte(5, relay, "RecRelay", nullptr, 0);
        b.Byte(6, h, "StartTime", nullptr, 0);
        b.Byte(7, m, "StartTime", nullptr, 0);
        b.Byte(8, s, "StartTime", nullptr, 0);
    }
    int mode = 1;
    int relay = 7;
    CString chan = "0101";
    int h = 1, m = 2, s = 3;
};

CTabSection RecSection(Rec& r) {
    CTabSection sec("[REC Config]");
    sec.Fields(r)
        .Key("RecMode")
        .Sends(0, 1)
        .Key("RecAlmChan")
        .Key("RecRelay")
        .Sends(0, 24)
        .Ints("StartTime", 3, {{0, 23}, {0, 59}, {0, 59}});
    return sec;
}

TEST(TabWrite, SectionLineKeysAndEnd) {
    Rec r;
    CCfgWriter w;
    ASSERT_TRUE(RecSection(r).Write(w));
    EXPECT_EQ(w.Bytes(), "[REC Config]\nRecMode\t1\nRecAlmChan\t0101\nRecRelay\t7\nStartTime\t1 2 3\n[END]\n");
}

// A key's Sends (what the page sends) is what its line carries: a save writes it, reading
// takes it back, and refuses what a save would.
TEST(TabWrite, SendsBoundsTheSaveAndTheRead) {
    Rec p;
    int& mode = p.mode;
    int& minute = p.m;
    mode = 7, minute = 60, p.s = 2;
    auto describe = [&p] {
        CTabSection sec("[REC Config]");
        sec.Fields(p).Key("RecMode").Sends(0, 255);
        sec.Ints("StartTime", 3, {{0, 23}, {0, 59}, {0, 59}}).Sends(0, 255);
        return sec;
    };
    CCfgWriter w;
    ASSERT_TRUE(describe().Write(w));
    EXPECT_EQ(w.Bytes(), "[REC Config]\nRecMode\t7\nStartTime\t1 60 2\n[END]\n");
    mode = minute = 0;
    CCfgReader r(w.Bytes());
    ASSERT_TRUE(describe().Read(r));
    r.Commit();
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(minute, 60);
    for (const char* refused : {"[REC Config]\nRecMode\t256\n", "[REC Config]\nRecMode\t-1\n",
                                "[REC Config]\nStartTime\t1 256 2\n"}) {
        CCfgReader back(refused);
        EXPECT_FALSE(describe().Read(back)) << refused;
    }

    struct Case {
        int mode, minute;
        const char* error;
    } cases[] = {{-1, 0, "请选择RecMode"}, {256, 0, "RecMode超出范围(0～255)"}, {0, 256, "StartTime超出范围(0～255)"}};
    for (const Case& c : cases) {
        mode = c.mode;
        minute = c.minute;
        CCfgWriter refused;
        EXPECT_FALSE(describe().Write(refused));
        EXPECT_EQ(refused.Error(), c.error);
    }
}

struct TabCase {
    const char* what;
    std::string file;
    bool ok;
    int mode, relay;
    const char* chan;
    int h, m, s;
};
void PrintTo(const TabCase& c, std::ostream* os) { *os << c.what; }
TabCase Bad(const char* what, std::string file) { return {what, std::move(file), false, 0, 0, "", 0, 0, 0}; }

class TabReadRules : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabReadRules, ReadsOrRefuses) {
    const TabCase& c = GetParam();
    Rec r;
    CTabSection sec = RecSection(r);
    CCfgReader rd(c.file);
    ASSERT_EQ(sec.Read(rd), c.ok) << c.what;
    EXPECT_EQ(r.mode, 1);  // untouched before the commit
    EXPECT_EQ(r.relay, 7);
    if (!c.ok) return;
    rd.Commit();
    EXPECT_EQ(r.mode, c.mode);
    EXPECT_EQ(r.relay, c.relay);
    EXPECT_EQ(r.chan, c.chan);
    EXPECT_EQ(r.h, c.h);
    EXPECT_EQ(r.m, c.m);
    EXPECT_EQ(r.s, c.s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabReadRules,
    ::testing::Values(
        TabCase{"as written", "[REC Config]\nRecMode\t0\nRecAlmChan\tH001\nRecRelay\t24\nStartTime\t23 59 59\n[END]\n",
                true, 0, 24, "H001", 23, 59, 59},
        TabCase{"CR LF, and CRs anywhere", "[REC Config]\r\nRec\rMode\t0\r\nRecRelay\t2\r\r\n[END]\r\n", true, 0, 2,
                "0101", 1, 2, 3},
        TabCase{"blank then number", "[REC Config]\nRecRelay\t 2\n", true, 1, 2, "0101", 1, 2, 3},
        TabCase{"number then letter", "[REC Config]\nRecRelay\t2a\n", true, 1, 2, "0101", 1, 2, 3},
        TabCase{"no digits is 0", "[REC Config]\nRecRelay\tx\n", true, 1, 0, "0101", 1, 2, 3},
        TabCase{"unknown key, key in other case, line without tab, empty line skipped",
                "[REC Config]\nFoo\t99\nrecrelay\t99\nRecRelay 99\n\nRecRelay\t3\n[END]\n", true, 1, 3, "0101", 1, 2,
                3},
        TabCase{"text keeps blanks and further tabs", "[REC Config]\nRecAlmChan\t a\tb \n[END]\n", true, 1, 7,
                " a\tb ", 1, 2, 3},
        TabCase{"empty text", "[REC Config]\nRecAlmChan\t\n[END]\n", true, 1, 7, "", 1, 2, 3},
        TabCase{"no [END]: the end of the file closes the section", "[REC Config]\nRecRelay\t5\n", true, 1, 5, "0101",
                1, 2, 3},
        TabCase{"lines after [END] belong to the next section", "[REC Config]\n[END]\nRecRelay\t9\n", true, 1, 7,
                "0101", 1, 2, 3},
        TabCase{"a later line wins", "[REC Config]\nRecRelay\t5\nRecRelay\t6\n", true, 1, 6, "0101", 1, 2, 3},
        TabCase{"time with one number", "[REC Config]\nStartTime\t4\n", true, 1, 7, "0101", 4, 0, 0},
        Bad("section line in lower case", "[rec config]\n[END]\n"),
        Bad("section line with a trailing blank", "[REC Config] \n[END]\n"),
        Bad("empty file", ""),
        Bad("value above its range", "[REC Config]\nRecRelay\t25\n[END]\n"),
        Bad("value below its range", "[REC Config]\nRecMode\t-1\n[END]\n"),
        Bad("value too long for an int", "[REC Config]\nRecRelay\t99999999999\n[END]\n"),
        Bad("minute 60", "[REC Config]\nStartTime\t23 60 59\n[END]\n")));

// Each number of a run but the last ends at the next single space: a double space leaves an
// empty number (0) and the last takes the rest.

TEST(TabRead, TimeNumbersSplitAtSingleSpaces) {
    Rec r;
    CTabSection sec = RecSection(r);
    CCfgReader rd("[REC Config]\nStartTime\t1  2 3\n");
    ASSERT_TRUE(sec.Read(rd));
    rd.Commit();
    EXPECT_EQ(r.h, 1);
    EXPECT_EQ(r.m, 0);
    EXPECT_EQ(r.s, 2);
}

TEST(TabRead, TextLimit) {
    CString name = "x";
    CTabSection sec("[AI Config]");
    sec.Text("Name", [&name] { return name; }, [&name](const CString& t) { name = t; }, 4);
    CCfgReader rd("[AI Config]\nName\tabcd\n");
    EXPECT_TRUE(sec.Read(rd));
    CCfgReader longer("[AI Config]\nName\tabcde\n");
    EXPECT_FALSE(sec.Read(longer));
}

// A unit, and three channels of a type, a name and a span of two numbers.
class ChanPage : public CRegPage {
public:
    struct Chan {
        int type = 0;
        CString name;
        int lo = 0, hi = 0;
    };
    ChanPage() : CRegPage(9815) {}
    void DescribeExchange(CPagePlan& plan) override {
        plan.Block(1, 1).Word(1, unit, "Unit", nullptr, 0);
        plan.Loop(3, [this](CPagePlan& item, int i) {
            CRegBlock& w = item.SelectWindow(10, 3, i);
            w.Byte(11, chans[i].type, "Type", nullptr, 0);
            w.SWord(12, chans[i].lo, "Span", nullptr, 0);
            w.SWord(13, chans[i].hi, "Span", nullptr, 0);
        });
    }
    int unit = 4;
    Chan chans[3];
};

TEST(TabBlocks, WrittenPerBlockAndReadIntoTheSelectedRecord) {
    ChanPage saved;
    saved.chans[0] = {1, "A", 0, 100};
    saved.chans[1] = {2, "B", -5, 5};
    saved.chans[2] = {3, "C", 1, 2};
    int commits = 0;
    auto describe = [&](ChanPage& p) {
        ChanPage::Chan* c = p.chans;
        CTabSection sec("[AI Config]");
        sec.Fields(p)
            .Key("Unit")
            .Blocks("[Channel]", 3, true)
            .KeyAt("Type")
            .Sends(0, 5)
            .TextAt("ChanName", [c](int i) { return &c[i].name; })
            .IntsAt("Span", 2)
            .Sends(-100, 100)
            .OnCommit([&] { ++commits; });
        return sec;
    };
    CCfgWriter w;
    ASSERT_TRUE(describe(saved).Write(w));
    EXPECT_EQ(w.Bytes(),
              "[AI Config]\nUnit\t4\n[Channel]\t1\nType\t1\nChanName\tA\nSpan\t0 100\n\n"
              "[Channel]\t2\nType\t2\nChanName\tB\nSpan\t-5 5\n\n"
              "[Channel]\t3\nType\t3\nChanName\tC\nSpan\t1 2\n\n[END]\n");

    ChanPage page;
    page.unit = 0;
    const ChanPage::Chan* got = page.chans;
    CTabSection sec = describe(page);
    CCfgReader rd("[AI Config]\n[Channel]\t3\nType\t5\n[Channel]\t1\nChanName\tZ\nSpan\t-1 1\n[END]\n");
    ASSERT_TRUE(sec.Read(rd));
    EXPECT_EQ(commits, 0);
    rd.Commit();
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(got[2].type, 5);
    EXPECT_EQ(got[0].name, "Z");
    EXPECT_EQ(got[1].type, 0);
    EXPECT_EQ(got[0].lo, -1);
    EXPECT_EQ(got[0].hi, 1);

    for (const char* bad : {"[AI Config]\n[Channel]\t0\n", "[AI Config]\n[Channel]\t4\n",
                            "[AI Config]\n[Channel]\t1\nType\t6\n", "[AI Config]\n[Channel]\t2\nSpan\t0 101\n"}) {
        CCfgReader r2(bad);
        EXPECT_FALSE(sec.Read(r2)) << bad;
    }
}

TEST(TabFile, HeaderLinesExactlyThenWhiteSpace) {
    CCfgWriter w;
    CTabSection::WriteFileHeader(w, "[XB00N config]", "qvz", "1.0");
    EXPECT_EQ(w.Bytes(), "[XB00N config]\nFileType\tqvz\nVersion\t1.0\n\n");
    struct Case {
        std::string file;
        bool ok;
    } cases[] = {
        {w.Bytes() + "[SYS Config]\n", true},
        {"[XB00N config]\r\nFileType\tqvz\r\nVersion\t1.0\r\n\r\n\r\n \t[SYS Config]\n", true},
        {"[XB00N Config]\nFileType\tqvz\nVersion\t1.0\n\n[SYS Config]\n", false},
        {"[XB00N config]\nFileType\tqvz\nVersion\t1.0\n\n", false},  // nothing after the header
        {"[XB00N config]\nFileType qvz\nVersion\t1.0\n\n[SYS Config]\n", false},
        {"[XB00N config]\r\r\nFileType\tqvz\nVersion\t1.0\n\n[SYS Config]\n", false},
    };
    for (const Case& c : cases) {
        CCfgReader rd(c.file);
        EXPECT_EQ(CTabSection::ReadFileHeader(rd, "[XB00N config]", "qvz", "1.0"), c.ok) << c.file;
    }
}

// A page whose fields carry the keys: a list, a word, a scaled word, a text, three times.
class TabPage : public CRegPage {
public:
    TabPage() : CRegPage(9812) {}
    void DescribeExchange(CPagePlan& plan) override {
        CRegBlock& b = plan.Block(1, 20);
        b.List(1, m_mode, "Mode", "记录模式", 1001);
        b.Word(2, m_interval, "Interval", "打印间隔", 1002);
        b.Scaled(3, RegEnc::kSWord, 1, m_adj, "Adj", "冷端调整", 1003);
        b.Text(4, 8, m_name, "Name", "设备名称", 1004);
        b.List(9, m_h, "Hour", "开始时间", 1005);
        b.List(10, m_m, "Minute", "开始时间", 1006);
    }
    int m_mode = 1, m_interval = 600, m_h = 1, m_m = 2;
    float m_adj = -1.5f;
    CString m_name = "XT";
};

CTabSection PageSection(TabPage& p) {
    CTabSection s("[SYS Config]");
    s.Fields(p).Key("Mode").Key("Interval").Fixed("Adj", 1).Key("Name").Ints("Start", {"Hour", "Minute"});
    return s;
}

// A key reaches its field's member; its line carries what the field's register holds: a save
// writes it (a code read goes back as it came) and reading takes it back; a save refuses the
// rest naming the field by its label, and reading refuses it too.
TEST(TabPageKeys, MembersFromTheFieldsSavesBoundByTheirRegisters) {
    TabPage p;
    CCfgWriter w;
    ASSERT_TRUE(PageSection(p).Write(w));
    EXPECT_EQ(w.Bytes(), "[SYS Config]\nMode\t1\nInterval\t600\nAdj\t-15\nName\tXT\nStart\t1 2\n[END]\n");
    CCfgReader r("[SYS Config]\nMode\t0\nInterval\t9999\nAdj\t25\nName\tXT-2\nStart\t23 59\n[END]\n");
    ASSERT_TRUE(PageSection(p).Read(r));
    EXPECT_EQ(p.m_mode, 1) << "nothing changes before the commit";
    r.Commit();
    EXPECT_EQ(p.m_mode, 0);
    EXPECT_EQ(p.m_interval, 9999);
    EXPECT_FLOAT_EQ(p.m_adj, 2.5f);
    EXPECT_EQ(p.m_name, "XT-2");
    EXPECT_EQ(p.m_m, 59);

    struct Case {
        const char* what;
        std::function<void(TabPage&)> edit;
        const char* error;  // null: saved, and read back as saved
    } cases[] = {
        {"a code past the list", [](TabPage& q) { q.m_mode = 255; }, nullptr},
        {"a code past the byte", [](TabPage& q) { q.m_mode = 256; }, "记录模式超出范围(0～255)"},
        {"nothing chosen", [](TabPage& q) { q.m_mode = -1; }, "请选择记录模式"},
        {"a word past its range", [](TabPage& q) { q.m_interval = 65535; }, nullptr},
        {"a word past the register", [](TabPage& q) { q.m_interval = 65536; }, "打印间隔超出范围(0～65535)"},
        {"tenths at the register's end", [](TabPage& q) { q.m_adj = -3276.8f; }, nullptr},
        {"tenths past the register", [](TabPage& q) { q.m_adj = 3276.8f; }, "冷端调整超出范围(-3276.8～3276.7)"},
        {"a minute past its list", [](TabPage& q) { q.m_m = 255; }, nullptr},
        {"an hour past the byte", [](TabPage& q) { q.m_h = 300; }, "开始时间超出范围(0～255)"},
        {"a name holding a line feed", [](TabPage& q) { q.m_name = "X\nT"; }, "设备名称不能含有换行符"},
        {"a name ending in a carriage return", [](TabPage& q) { q.m_name = "XT\r"; }, "设备名称不能含有换行符"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TabPage q;
        c.edit(q);
        CCfgWriter saved;
        EXPECT_EQ(PageSection(q).Write(saved), c.error == nullptr);
        EXPECT_EQ(saved.Error(), c.error ? c.error : "");
        if (c.error) continue;
        TabPage back;
        CCfgReader in(saved.Bytes());
        ASSERT_TRUE(PageSection(back).Read(in));
        in.Commit();
        CCfgWriter again;
        ASSERT_TRUE(PageSection(back).Write(again));
        EXPECT_EQ(again.Bytes(), saved.Bytes());
    }
    for (const char* line : {"Mode\t256", "Mode\t-1", "Interval\t65536", "Adj\t32768", "Start\t1 256", "Start\t-1 0"}) {
        CCfgReader refused(std::string("[SYS Config]\n") + line + "\n[END]\n");
        EXPECT_FALSE(PageSection(p).Read(refused)) << line;
    }

    CTabSection missing("[SYS Config]");
    missing.Fields(p).Key("Mode").Key("Nothing");
    EXPECT_EQ(missing.MissingKeys(), std::vector<std::string>{"Nothing"});
    CCfgWriter none;
    EXPECT_FALSE(missing.Write(none));
    CCfgReader noneBack("[SYS Config]\nNothing\t1\n");
    EXPECT_FALSE(missing.Read(noneBack));
}

// A page keeping two channels of which it exchanges only the shown one; its file description
// holds both: per channel a decimal count, a tag and two alarms (a list and a value each), and
// an address of two packed parts.
class TabStorePage : public CRegPage {
public:
    struct Chan {
        int point = 1;
        CString tag;
        int on[2] = {0, 1};
        float value[2] = {1.5f, -2.0f};
    };
    TabStorePage() : CRegPage(9813) {
        m_chan[0].tag = "A1";
        m_chan[1].tag = "B2";
    }
    void DescribeExchange(CPagePlan& plan) override { DescribeChan(plan, m_shown); }
    void DescribeFile(CPagePlan& plan) override {
        plan.Loop(2, [this](CPagePlan& item, int n) { DescribeChan(item, n); });
        plan.Block(40, 1).Packed(40, RegEnc::kWord, "地址")
            .Part(m_addr[0], 256, 256, 0, RegBind::kNone, "Addr")
            .Part(m_addr[1], 1, 256, 0, RegBind::kNone, "Addr");
    }
    void DescribeChan(CPagePlan& item, int n) {
        Chan& c = m_chan[n];
        CRegBlock& w = item.SelectWindow(10, 12, n);
        w.Byte(11, c.point, "point", ItemLabel("通道%d", n + 1, "小数点"), 0);
        w.Text(12, 4, c.tag, "Tag", ItemLabel("通道%d", n + 1, "位号"), 0);
        for (int a = 0; a < 2; ++a) {
            w.List(14 + 3 * a, c.on[a], "On", ItemLabel("通道%d", n + 1, a ? "报警2" : "报警1"), 0);
            w.Float(15 + 3 * a, c.value[a], "Value", ItemLabel("通道%d", n + 1, a ? "报警值2" : "报警值1"), 0);
        }
    }
    Chan m_chan[2];
    int m_addr[2] = {192, 168};
    int m_shown = 0;
};

CTabSection StoreSection(TabStorePage& p) {
    CTabSection s("[AI Config]");
    s.Fields(p).Ints("Addr", 2, {{0, 255}, {0, 255}}).Blocks("[Channel]", 2);
    s.KeyAt("point").TextAt("Tag", 4).IntsAt("On", 2).FixedAt("Value", 2, "point");
    return s;
}

// Block keys take the b-th run of the fields carrying them, also of channels the page does not
// show; a refused save names the field of the number refused.
TEST(TabPageKeys, BlockRunsByKeyReachEveryChannelOfTheStore) {
    TabStorePage p;
    CCfgWriter w;
    ASSERT_TRUE(StoreSection(p).Write(w));
    EXPECT_EQ(w.Bytes(),
              "[AI Config]\nAddr\t192 168\n"
              "[Channel]\t1\npoint\t1\nTag\tA1\nOn\t0 1\nValue\t15 -20\n"
              "[Channel]\t2\npoint\t1\nTag\tB2\nOn\t0 1\nValue\t15 -20\n[END]\n");
    CCfgReader r("[AI Config]\nAddr\t10 1\n[Channel]\t2\npoint\t2\nTag\tC3\nOn\t2 3\nValue\t125 7\n[END]\n");
    ASSERT_TRUE(StoreSection(p).Read(r));
    r.Commit();
    EXPECT_EQ(p.m_addr[0], 10);
    EXPECT_EQ(p.m_addr[1], 1);
    EXPECT_EQ(p.m_chan[0].point, 1);
    EXPECT_EQ(p.m_chan[1].tag, "C3");
    EXPECT_EQ(p.m_chan[1].on[1], 3);
    EXPECT_FLOAT_EQ(p.m_chan[1].value[0], 1.25f);  // by the block's own decimals
    EXPECT_FLOAT_EQ(p.m_chan[1].value[1], 0.07f);

    struct Case {
        const char* what;
        std::function<void(TabStorePage&)> edit;
        const char* error;
    } cases[] = {
        {"decimals of channel 2", [](TabStorePage& q) { q.m_chan[1].point = 256; }, "通道2小数点超出范围(0～255)"},
        {"an alarm list of channel 2", [](TabStorePage& q) { q.m_chan[1].on[0] = -1; }, "请选择通道2报警1"},
        {"the second alarm list of channel 2", [](TabStorePage& q) { q.m_chan[1].on[1] = -1; }, "请选择通道2报警2"},
        {"the second alarm value of channel 1", [](TabStorePage& q) { q.m_chan[0].value[1] = 3e9f; },
         "通道1报警值2超出范围(-214748364.8～214748364.7)"},
        {"an address part", [](TabStorePage& q) { q.m_addr[1] = 256; }, "地址超出范围(0～255)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TabStorePage q;
        c.edit(q);
        CCfgWriter refused;
        EXPECT_FALSE(StoreSection(q).Write(refused));
        EXPECT_EQ(refused.Error(), c.error);
    }

    // A page describing fewer channels than the blocks: the keys are missing, nothing is saved.
    struct ShownOnly : TabStorePage {
        void DescribeFile(CPagePlan& plan) override { DescribeExchange(plan); }
    } shown;
    CTabSection s = StoreSection(shown);
    EXPECT_EQ(s.MissingKeys().size(), 5u);
    CCfgWriter none;
    EXPECT_FALSE(s.Write(none));
}

// A channel of a self-scaled value, a decimal count, and a value at that count.
class PointPage : public CRegPage {
public:
    PointPage() : CRegPage(9816) {}
    void DescribeExchange(CPagePlan& plan) override {
        CRegBlock& b = plan.Block(1, 10);
        b.Float(1, k, "k", nullptr, 0);
        b.Long(3, point, "point", nullptr, 0);
        b.Float(5, low, "Low", nullptr, 0);
    }
    float k = 1.0f, low = 1.0f;
    int point = 0;
};

CTabSection PointSection(PointPage& p) {
    CTabSection s("[AO Config]");
    s.Fields(p).Key("point").Blocks("[Channel]", 1).ScaledAt("k_point", "k").FixedAt("Low", 1, "point");
    return s;
}

// What a section saves loads and saves again byte for byte, tiny, huge and negative values
// included (a self-scaled value picks its decimal count after rounding; one whose integer is 0
// goes out as 0 does); what cannot be written stops the save.
TEST(TabFixedPoint, SaveLoadSaveIsByteIdentical) {
    struct Case {
        float value;
        const char* saved;  // the count and value lines; null: the save is refused
    } cases[] = {
        {0.0f, "k_point\t1\nk\t0\n"},
        {1e-7f, "k_point\t1\nk\t0\n"},
        {4e-6f, "k_point\t1\nk\t0\n"},
        {-4e-5f, "k_point\t1\nk\t0\n"},
        {6e-6f, "k_point\t5\nk\t1\n"},
        {-0.00049f, "k_point\t4\nk\t-5\n"},
        {9.999996f, "k_point\t4\nk\t100000\n"},
        {1.5f, "k_point\t5\nk\t150000\n"},
        {-9999.96f, "k_point\t0\nk\t-10000\n"},
        {99999.95f, "k_point\t0\nk\t100000\n"},
        {-1e9f, "k_point\t0\nk\t-1000000000\n"},
        {2147483520.0f, "k_point\t0\nk\t2147483520\n"},
        {2147483648.0f, nullptr},
        {-3e9f, nullptr},
        {std::numeric_limits<float>::infinity(), nullptr},
        {std::nanf(""), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PointPage p;
        p.k = p.low = c.value;
        CCfgWriter w;
        const bool ok = PointSection(p).Write(w);
        EXPECT_EQ(ok, c.saved != nullptr);
        if (!c.saved) continue;
        EXPECT_NE(w.Bytes().find(c.saved), std::string::npos) << w.Bytes();
        PointPage back;
        back.k = back.low = 7.0f;
        CCfgReader r(w.Bytes());
        ASSERT_TRUE(PointSection(back).Read(r));
        r.Commit();
        CCfgWriter again;
        ASSERT_TRUE(PointSection(back).Write(again));
        EXPECT_EQ(again.Bytes(), w.Bytes());
    }
}

// A value its writer could not write again is refused (the family then refuses the file whole).
TEST(TabFixedPoint, ReadRefusesWhatCouldNotBeWrittenAgain) {
    PointPage p;
    struct Case {
        const char* body;
        bool ok;
    } cases[] = {
        {"k_point\t0\nk\t2147483520\n", true},
        {"k_point\t0\nk\t2147483647\n", false},
        {"k_point\t0\nk\t-2147483648\n", true},
        {"k_point\t5\nk\t-2147483648\n", true},
        {"k_point\t6\nk\t1\n", false},
        {"point\t0\nLow\t2147483520\n", true},
        {"point\t0\nLow\t2147483647\n", false},
        {"point\t1\nLow\t2147483647\n", false},
        {"point\t1\nLow\t-2147483000\n", true},
        // The decimals the channel holds once the section is in scale the value written.
        {"point\t0\nLow\t2000000000\npoint\t1\n", false},
        {"point\t1\nLow\t2000000000\npoint\t0\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CCfgReader r(std::string("[AO Config]\n") + c.body + "[END]\n");
        EXPECT_EQ(PointSection(p).Read(r), c.ok);
    }
}

}  // namespace
