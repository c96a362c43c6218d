// Key lines that take their member, kind and label from the page field
// declaring the key: which member each key (and each item of a loop)
// reaches, what a refused save names, texts, keys no field carries, and the
// lines of a form of their own (dotted addresses, numbers across pages).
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

// An address in four octet parts and one in a 32-bit register (its range makes a read of it
// noted), and a loop of two switches, as two pages of one line carry them.
class AddressPage : public CRegPage {
public:
    AddressPage() : CRegPage(9812) {}
    void DescribeExchange(CPagePlan& plan) override {
        CRegBlock& b = plan.Block(1, 6);
        for (int w = 0; w < 2; ++w)
            b.Packed(1 + w, RegEnc::kWord, "IP地址")
                .Part(m_ip[2 * w], 256, 256, 0, RegBind::kNone, "IP")
                .Part(m_ip[2 * w + 1], 1, 256, 0, RegBind::kNone, "IP");
        b.LongBE(3, m_mask, "MASK", "子网掩码", 0).Range(0, 0x7FFFFFFF);
        plan.Loop(2, [this](CPagePlan& item, int i) {
            item.SelectWindow(10, 1, i).List(11, m_on[i], "on", CItemLabel(m_name, i + 1, "启用"), 1020 + i);
        });
    }
    const char* m_name = "组%d";
    int m_ip[4] = {192, 168, 1, 7};
    int m_mask = 0x00FFFF00;
    int m_on[2] = {0, 1};
};

// A dotted address goes out and comes back through the fields carrying its key, four octets or
// 32 bits, octets 0..255 only; a load of it, like one of a line of numbers across pages, tells
// each page whether its last read still speaks for the member: only where the load left it as
// the read did.
TEST(PageKeys, AddressesAndNumberLinesAcrossPagesComeFromTheirFields) {
    AddressPage a, b;
    b.m_name = "组%d'";
    b.m_on[1] = -1;
    auto layout = [&a, &b] {
        CKvLayout lay;
        lay.Fields(a).Address("IP").Address("MASK", "NETMASK");
        lay.KeyInts("On[4]=%d,%d,%d,%d", "on", {&a, &b}).Range(-1, 255);
        return lay;
    };
    EXPECT_TRUE(layout().MissingKeys().empty());
    CCfgWriter w;
    EXPECT_EQ(Written(layout(), w), "IP=192.168.1.7\nNETMASK=0.255.255.0\nOn[4]=0,1,0,-1\n");
    EXPECT_TRUE(w.Ok());

    const std::string file = "IP=10.0.0.255\nNETMASK=0.255.255.0\nOn[4]=1,0,1,1\n";
    a.Snapshot().Note(a.m_mask, a.m_mask);  // as a read leaves them; the file holds the same mask
    b.Snapshot().Note(b.m_on[1], 7);
    CCfgReader r(file);
    ASSERT_TRUE(layout().Read(r));
    EXPECT_EQ(a.m_ip[0], 192) << "nothing changes before the commit";
    r.Commit();
    EXPECT_EQ(std::vector<int>(a.m_ip, a.m_ip + 4), (std::vector<int>{10, 0, 0, 255}));
    EXPECT_EQ(a.m_mask, 0x00FFFF00);
    EXPECT_EQ((std::vector<int>{a.m_on[0], a.m_on[1], b.m_on[0], b.m_on[1]}), (std::vector<int>{1, 0, 1, 1}));
    long long read = 0;
    EXPECT_TRUE(a.Snapshot().AsRead(a.m_mask, read));
    EXPECT_EQ(read, 0x00FFFF00);
    EXPECT_TRUE(b.Snapshot().Empty());

    for (const char* bad : {"IP=10.0.0.256\n", "IP=10.0.-1.0\n", "IP=10.0.0\n", "IP=10.0.0.1.2\n"}) {
        CCfgReader odd(bad + file.substr(file.find('\n') + 1));
        EXPECT_FALSE(layout().Read(odd)) << bad;
    }
    a.m_ip[2] = 300;
    CCfgWriter refused;
    Written(layout(), refused);
    EXPECT_EQ(refused.Error(), "IP地址超出范围(0～255)");
    a.m_ip[2] = 0;
    b.m_on[0] = -2;
    CCfgWriter refused2;
    Written(layout(), refused2);
    EXPECT_EQ(refused2.Error(), "组1'启用超出范围(-1～255)");

    CKvLayout spelled;
    spelled.Fields(a).KeyAs("Mask", "MASK").Address("on").KeyInts("On[3]=%d,%d,%d", "on", {&a});
    EXPECT_EQ(spelled.MissingKeys(), (std::vector<std::string>{"on", "on#2"}));
    CCfgWriter own;
    spelled.Write(own);
    EXPECT_EQ(own.Bytes().substr(0, 14), "Mask=16776960\n");
}

}  // namespace
