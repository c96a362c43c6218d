// Key lines that take their member, kind and label from the page field
// declaring the key: which member each key (and each item of a loop)
// reaches, what a refused save names, texts, and keys no field carries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "cfgfile/kvlayout.h"
#include "pages/common/regpage.h"

namespace {

// A list, a float, a packed register with a keyed part, a text, and a loop of three items.
class KeysPage : public CRegPage {
public:
    KeysPage() : CRegPage(9811) {}
    void DescribeExchange(CPagePlan& plan) override {
        CRegBlock& b = plan.Block(10, 8);
        b.List(10, m_mode, "mode", "工作模式", 1001);
        b.Float(11, m_span, "span", "量程上限", 1002);
        b.Packed(13, RegEnc::kWord, "报警方式")
            .Part(m_src, 10, 0, 1003, RegBind::kList)
            .Part(m_kind, 1, 10, 1004, RegBind::kList, "kind");
        b.Text(14, 8, m_name, "name", "名称", 1005);
        plan.Loop(3, [this](CPagePlan& item, int i) {
            item.SelectWindow(20, 2, i).Word(21, m_gain[i], "gain", CItemLabel("通道%d", i + 1, "增益"), 1010 + i);
        });
    }
    int m_mode = 1, m_src = 0, m_kind = 2;
    float m_span = 100.0f;
    CString m_name = "abc";
    int m_gain[3] = {10, 11, 12};
};

CKvLayout Layout(KeysPage& p) {
    CKvLayout lay;
    lay.Section("[S]").Fields(p).Keys({"mode", "span", "kind"}).Key("gain", 2).Key("gain");
    return lay;
}

std::string Written(const CKvLayout& lay, CCfgWriter& w) {
    lay.Write(w);
    return w.Bytes();
}

// Each key reaches the member its field declares (a loop's by item), written and read as that
// member's kind; the loop's other items stay as they were.
TEST(PageKeys, EveryKeyReachesItsFieldsMember) {
    KeysPage p;
    CCfgWriter w;
    EXPECT_EQ(Written(Layout(p), w), "[S]\nmode=1\nspan=100.000000\nkind=2\ngain=12\ngain=10\n");
    EXPECT_TRUE(w.Ok());

    CCfgReader r("[S]\nmode=-1\nspan=2.5\nkind=7\ngain=300\ngain=-4\n");
    ASSERT_TRUE(Layout(p).Read(r));
    EXPECT_EQ(p.m_mode, 1) << "nothing changes before the commit";
    r.Commit();
    EXPECT_EQ(p.m_mode, -1);
    EXPECT_FLOAT_EQ(p.m_span, 2.5f);
    EXPECT_EQ(p.m_kind, 7);
    EXPECT_EQ(p.m_src, 0);
    EXPECT_EQ(std::vector<int>(p.m_gain, p.m_gain + 3), (std::vector<int>{-4, 11, 300}));
}

// A value the file cannot carry is named by the label of the field that declares its key.
TEST(PageKeys, RefusedSaveNamesTheFieldsLabel) {
    KeysPage p;
    p.m_span = std::numeric_limits<float>::infinity();
    CCfgWriter w;
    Written(Layout(p), w);
    EXPECT_FALSE(w.Ok());
    EXPECT_EQ(w.Error(), "量程上限超出范围(-3.40282e+38～3.40282e+38)");
}

// A key no field carries (or an item past the loop's last, or a text, whose line states the
// form the file cuts it to) is listed, and neither a save nor a load goes through.
TEST(PageKeys, KeyNoFieldCarriesFailsBothWays) {
    KeysPage p;
    CKvLayout lay;
    lay.Fields(p).Key("mode").Key("nothing").Key("gain", 3);
    EXPECT_EQ(lay.MissingKeys(), (std::vector<std::string>{"nothing", "gain#3"}));
    CCfgWriter w;
    EXPECT_FALSE(lay.Write(w));
    CCfgReader r("mode=1\n");
    EXPECT_FALSE(lay.Read(r));

    CKvLayout noPage;
    noPage.Key("mode");
    EXPECT_EQ(noPage.MissingKeys(), std::vector<std::string>{"mode"});
}

// A text key is the member's text as it stands; read back, it is cut to the field's width at a
// whole character.
TEST(PageKeys, TextKeyIsCutToItsFieldsWidthOnReading) {
    KeysPage p;
    CKvLayout lay;
    lay.Fields(p).Key("name");
    EXPECT_TRUE(lay.MissingKeys().empty());
    CCfgWriter w;
    EXPECT_EQ(Written(lay, w), "name=abc\n");
    CCfgReader r("name=1234567\xB0\xA1\n");
    ASSERT_TRUE(lay.Read(r));
    r.Commit();
    EXPECT_EQ(p.m_name, "1234567");
}

// A page that keeps more than it exchanges describes it for the file: an item the page does not
// exchange is reached by key and item like the others.
class KeepsMorePage : public KeysPage {
public:
    void DescribeFile(CPagePlan& plan) override {
        DescribeExchange(plan);
        plan.Unsent().Word(0, m_fourth, "gain", "通道4增益", 0);
    }
    int m_fourth = 5;
};

TEST(PageKeys, ItemThePageDoesNotExchangeComesFromItsFileDescription) {
    KeepsMorePage p;
    CKvLayout lay;
    lay.Fields(p).Key("gain", 1).Key("gain", 3);
    EXPECT_TRUE(lay.MissingKeys().empty());
    CCfgWriter w;
    EXPECT_EQ(Written(lay, w), "gain=11\ngain=5\n");
    CCfgReader r("gain=7\ngain=8\n");
    ASSERT_TRUE(lay.Read(r));
    r.Commit();
    EXPECT_EQ(p.m_gain[1], 7);
    EXPECT_EQ(p.m_fourth, 8);
}

}  // namespace
