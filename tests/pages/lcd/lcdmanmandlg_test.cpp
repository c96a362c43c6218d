// The GH00 manual-station page against the simulator: one block of
// registers 90..103, read with one request and written with one. The tests
// check the request sequences, where each value lands, round trips that
// leave the instrument as it was, failed requests, entries the write
// refuses and the type check.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/lcd/lcdmanmandlg.h"
#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;
using P = CLcdManManDlg;

// The block runs from register 90 to 103 inclusive, so index k of a Regs vector stands for
// register 90 + k: index 9 is register 99 and index 13 is register 103.
constexpr int kFirst = 90;
constexpr int kCount = 14;

// Takes one half of the float's bit pattern. memcpy copies the bits without breaking the aliasing
// rules and needs float to be four bytes. For 2.5f the bits are 0x40200000, which gives 0x4020 as
// the high word and 0x0000 as the low one.
uint16_t Word(float f, bool high) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return static_cast<uint16_t>(high ? u >> 16 : u & 0xFFFF);
}

// The low word goes to the lower register and the high word to the next. reg is a register number,
// not an index, and must lie in 90..102 so that both words fall inside the vector: PutFloat(r, 95,
// -10.0f) sets r[5] to 0x0000 and r[6] to 0xC120.
void PutFloat(Regs& r, int reg, float f) {
    r[static_cast<size_t>(reg - kFirst)] = Word(f, false);
    r[static_cast<size_t>(reg + 1 - kFirst)] = Word(f, true);
}

// Floats whose six-digit text reads back as another value.
const float kAh = 1.2345678f;
const float kOutLow = -0.98765432f;
const float kOutRange = 99.999994f;
const float kOutDv = 0.33333334f;

// The instrument's block: the output type holds a code beyond its list.
Regs Image() {
    // PutFloat fills the indexes not set by hand: register 93 is indexes 3 and 4, 95 is 5 and 6,
    // 97 is 7 and 8, 101 is 11 and 12.
    Regs r(kCount, 0);
    r[0] = 7;    // 输出类型: no such entry
    r[1] = 1;    // 手动方式 点动输出
    r[2] = 1;    // 限位方式 有限位
    PutFloat(r, 93, kAh);
    PutFloat(r, 95, kOutLow);
    PutFloat(r, 97, kOutRange);
    r[9] = 250;  // 积分时间
    r[10] = 37;  // 行程时间
    PutFloat(r, 101, kOutDv);
    r[13] = 2;   // 上电模式 记忆状态
    return r;
}

Pdu WritePdu(const Regs& regs) { return pagetest::WritePdu(kFirst, regs); }

class ManualStationPage : public PageSimTest {
protected:
    // Requests are cleared last, once the page is up, so Pdus() starts with what the test's own
    // clicks send. The page has read nothing yet and still holds its starting values.
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::GH00);
        sim.SetRegs(kFirst, Image());
        Show(page);
        ClearRequests();
    }
    Regs Held() const { return sim.GetRegs(kFirst, kCount); }
    // A fatal assertion inside a helper leaves the helper, not the test, so the checks after a
    // failed click still run.
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1022)); }
    // Members and controls are checked separately because they may differ: a float member must
    // equal the instrument's value exactly while its text has six digits, and code 7 stays in
    // m_outtype although its list, with entries 0 to 2, shows no selection.
    void ExpectImageShown() {
        EXPECT_EQ(page.m_outtype, 7);
        EXPECT_EQ(Selection(page, P::kOutTypeCtrl), -1);
        EXPECT_EQ(page.m_zfzmode, 1);
        EXPECT_EQ(Text(page, P::kModeCtrl), "点动输出");
        EXPECT_EQ(page.m_fatype, 1);
        EXPECT_EQ(Text(page, P::kLimitCtrl), "有限位");
        EXPECT_EQ(page.m_ah, kAh);
        EXPECT_EQ(Text(page, P::kAhCtrl), "1.23457");
        EXPECT_EQ(page.m_outlow, kOutLow);
        EXPECT_EQ(Text(page, P::kOutLowCtrl), "-0.987654");
        EXPECT_EQ(page.m_outrange, kOutRange);
        EXPECT_EQ(Text(page, P::kOutRangeCtrl), "100");
        EXPECT_EQ(page.m_mani, 250);
        EXPECT_EQ(Text(page, P::kManICtrl), "250");
        EXPECT_EQ(page.m_alltime, 37);
        EXPECT_EQ(Text(page, P::kAllTimeCtrl), "37");
        EXPECT_EQ(page.m_outdv, kOutDv);
        EXPECT_EQ(Text(page, P::kOutDvCtrl), "0.333333");
        EXPECT_EQ(page.m_post, 2);
        EXPECT_EQ(Text(page, P::kPostCtrl), "记忆状态");
    }

    CLcdManManDlg page;
};

TEST_F(ManualStationPage, ReadIsOneBlockRequestAndShowsEveryValue) {
    Read();
    // The model check reads register 39 and has to come before the block.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ReadPdu(kFirst, kCount)}));
    EXPECT_TRUE(Boxes().empty());
    ExpectImageShown();
}

// The output type the list does not hold and floats nobody retyped go back as they were; the
// high bytes of one-byte values are not part of them.
TEST_F(ManualStationPage, WriteAfterAReadLeavesTheInstrumentAsItWas) {
    Regs dirty = Image();
    // Sets the high byte of registers 90, 91, 92, 99, 100 and 103, so 7 arrives as 0x5A07 and 250
    // as 0x5AFA. The page must still show 7 and 250, and the write sends them with a zero high
    // byte.
    for (int k : {0, 1, 2, 9, 10, 13}) dirty[static_cast<size_t>(k)] |= 0x5A00;
    sim.SetRegs(kFirst, dirty);
    Read();
    ExpectImageShown();
    // With the registers zeroed, finding the image there afterwards proves that the write stored
    // it.
    sim.SetRegs(kFirst, Regs(kCount, 0));
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), WritePdu(Image())}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Held(), Image());
}

TEST_F(ManualStationPage, EnteredValuesLandInTheirRegisters) {
    // No read comes first, so each value sent is one entered here. All four lists need a pick,
    // because a list still at -1 stops the write.
    ASSERT_TRUE(headless::Pick(page, P::kOutTypeCtrl, 2));
    ASSERT_TRUE(headless::Pick(page, P::kModeCtrl, 0));
    ASSERT_TRUE(headless::Pick(page, P::kLimitCtrl, 1));
    ASSERT_TRUE(headless::Type(page, P::kAhCtrl, "2.5"));
    ASSERT_TRUE(headless::Type(page, P::kOutLowCtrl, "-10"));
    ASSERT_TRUE(headless::Type(page, P::kOutRangeCtrl, "110"));
    // 255 and the 0 typed below it are the two ends of the range a time accepts.
    ASSERT_TRUE(headless::Type(page, P::kManICtrl, "255"));
    ASSERT_TRUE(headless::Type(page, P::kAllTimeCtrl, "0"));
    ASSERT_TRUE(headless::Type(page, P::kOutDvCtrl, "0.75"));
    ASSERT_TRUE(headless::Pick(page, P::kPostCtrl, 0));
    Write();
    Regs want(kCount, 0);
    want[0] = 2;
    want[1] = 0;
    want[2] = 1;
    PutFloat(want, 93, 2.5f);
    PutFloat(want, 95, -10.0f);
    PutFloat(want, 97, 110.0f);
    want[9] = 255;
    want[10] = 0;
    PutFloat(want, 101, 0.75f);
    want[13] = 0;
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), WritePdu(want)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Held(), want);
}

TEST_F(ManualStationPage, FailedRequestChangesNothingAndReportsNoSuccess) {
    // The fault names function 3 and the index of the request it hits, counted from 0. The model
    // check is also a function 3 request and takes index 0, so index 1 is the block. The 4 is the
    // exception code that appears in the message.
    sim.InjectFault({sim::Fault::kException, 4, 50, 3, 1});  // the block, after the model check
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ReadPdu(kFirst, kCount)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    // The starting values are -1 for a list without a choice and 0 for numbers; a failed block
    // must leave them so.
    EXPECT_EQ(page.m_outtype, -1);
    EXPECT_EQ(page.m_mani, 0);
    EXPECT_EQ(page.m_ah, 0.0f);
    EXPECT_EQ(Text(page, P::kManICtrl), "0");

    // The fault has been used up, so this read succeeds and gives the page an image to write.
    Read();
    headless::ClearMessageBoxes();
    ClearRequests();
    sim.SetRegs(kFirst, Regs(kCount, 0));
    // The write is the first function 0x10 request, hence index 0; the model check before it does
    // not count.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 0});
    Write();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), WritePdu(Image())}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
}

struct Refusal {
    int ctrl;
    const char* text;
    const char* message;
};

// Times beyond one byte, lists with nothing chosen and text that is no number stop the write
// before anything is sent.
TEST_F(ManualStationPage, EntriesTheRegistersCannotHoldStopTheWrite) {
    // 256 is the first value past one byte. 7.5 fails as an integer before the range is looked at,
    // so its message differs from that of 1000. 1e39 is beyond the largest float, about 3.4e38,
    // and is reported like text that is no number.
    const std::vector<Refusal> refusals = {
        {P::kManICtrl, "256", "积分时间超出范围(0～255)"},
        {P::kManICtrl, "300", "积分时间超出范围(0～255)"},
        {P::kAllTimeCtrl, "-1", "行程时间超出范围(0～255)"},
        {P::kAllTimeCtrl, "1000", "行程时间超出范围(0～255)"},
        {P::kAllTimeCtrl, "7.5", "请输入一个整数。"},
        {P::kAhCtrl, "abc", "请输入一个数字。"},
        {P::kOutDvCtrl, "1e39", "请输入一个数字。"},
    };
    // Each round reads again so that the bad text of the round before is replaced by good values
    // and one entry alone can cause the refusal.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(std::string(r.text));
        Read();
        headless::ClearMessageBoxes();
        ClearRequests();
        ASSERT_TRUE(headless::Type(page, r.ctrl, r.text));
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{r.message}));
        // The model check goes out before the entries are judged, so it is the one request seen.
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
        EXPECT_EQ(Held(), Image());
    }
}

TEST_F(ManualStationPage, WriteWithAListLeftEmptySendsNothing) {
    struct Empty {
        int* member;
        const char* message;
    };
    // A member at -1 means nothing was chosen and is refused, unlike code 7, which no list entry
    // matches either but which is sent back as it was.
    const std::vector<Empty> cases = {
        {&page.m_fatype, "请选择限位方式"},
        {&page.m_outtype, "请选择输出类型"},
        {&page.m_post, "请选择上电模式"},
        {&page.m_zfzmode, "请选择手动方式"},
    };
    for (const Empty& e : cases) {
        SCOPED_TRACE(e.message);
        Read();
        *e.member = -1;
        // Carries the -1 into the list. Without this, a list such as the one of m_fatype would
        // still show the entry the read selected, and the write takes choices from the controls.
        page.UpdateData(FALSE);
        headless::ClearMessageBoxes();
        ClearRequests();
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{e.message}));
        EXPECT_EQ(headless::MessageBoxes().back().caption, "错误");
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
        EXPECT_EQ(Held(), Image());
    }
}

TEST_F(ManualStationPage, AnotherTypeOnTheLineIsRefusedWithItsText) {
    const auto ids = sim::InstrumentSim::ModelIdBytes(IndexOf(TypeId::GH00));
    // Steps down from 0xEE past the two codes of this type. At most two steps are needed, so the
    // result is 0xEE, 0xED or 0xEC.
    uint16_t other = 0xEE;
    while (other == ids.first || other == ids.second) --other;
    sim.SetReg(39, other);
    Read();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"该仪表不是GH00液晶手操器", "该仪表不是GH00液晶手操器"}));
    // Both clicks end after their model check: neither the block read nor the block write follows.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ModelCheckPdu(39)}));
    EXPECT_EQ(page.m_post, -1);
    EXPECT_EQ(Held(), Image());
}

TEST_F(ManualStationPage, ConfigurationFileKeysReachTheMembers) {
    struct Key {
        const char* key;
        void* member;
    };
    const std::vector<Key> keys = {
        {"outtype", &page.m_outtype}, {"zfzmode", &page.m_zfzmode},   {"fatype", &page.m_fatype},
        {"ah", &page.m_ah},           {"outlow", &page.m_outlow},     {"outrange", &page.m_outrange},
        {"mani", &page.m_mani},       {"alltime", &page.m_alltime},   {"outdv", &page.m_outdv},
        {"post", &page.m_post},
    };
    for (const Key& k : keys) {
        // The reference holds either an int or a float pointer. Comparing plain addresses lets one
        // table cover both kinds, and a key that is not found gives null and fails.
        CRegMemberRef ref = page.FindMember(k.key);
        const void* got = ref.pInt ? static_cast<void*>(ref.pInt) : static_cast<void*>(ref.pFloat);
        EXPECT_EQ(got, k.member) << k.key;
    }
}

TEST_F(ManualStationPage, TemplateHoldsTheListsAndFieldsWithoutOverlaps) {
    const DlgTemplate* t = FindDlgTemplate(P::IDD);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "手操参数");
    // Returns the first control with the id, or null, so callers assert before they dereference.
    auto find = [t](int id) -> const DlgControl* {
        for (const DlgControl& c : t->controls)
            if (c.id == id) return &c;
        return nullptr;
    };
    struct ListCase {
        int ctrl;
        std::vector<CString> items;
    };
    for (const ListCase& l : std::vector<ListCase>{
             {P::kOutTypeCtrl, {"模拟量输出", "无反馈正反转", "带反馈正反转"}},
             {P::kModeCtrl, {"触点输出", "点动输出"}},
             {P::kLimitCtrl, {"无限位", "有限位"}},
             {P::kPostCtrl, {"手动状态", "自动状态", "记忆状态"}},
         }) {
        const DlgControl* c = find(l.ctrl);
        ASSERT_NE(c, nullptr) << l.ctrl;
        EXPECT_EQ(c->kind, WndKind::ComboList) << l.ctrl;
        EXPECT_EQ(c->items, l.items) << l.ctrl;
    }
    for (int id : {P::kAhCtrl, P::kOutLowCtrl, P::kOutRangeCtrl, P::kManICtrl, P::kAllTimeCtrl, P::kOutDvCtrl}) {
        const DlgControl* c = find(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->kind, WndKind::Edit) << id;
    }
    // Labels are looked up by text because static controls may share the id IDC_STATIC.
    for (const char* label : {"输出类型", "手动方式", "限位方式", "切换限幅", "输出下限", "输出上限", "积分时间", "行程时间",
                              "输出回差", "上电模式"}) {
        bool found = false;
        for (const DlgControl& c : t->controls) found = found || (c.kind == WndKind::Static && c.text == label);
        EXPECT_TRUE(found) << label;
    }
    ASSERT_NE(find(1087), nullptr);
    EXPECT_EQ(find(1087)->text, "读取");
    ASSERT_NE(find(1022), nullptr);
    EXPECT_EQ(find(1022)->text, "写入");
    // Starting j at i + 1 compares each pair once and no control with itself.
    for (size_t i = 0; i < t->controls.size(); ++i) {
        const DlgControl& a = t->controls[i];
        EXPECT_LE(a.x + a.cx, t->cx) << "control " << a.id;
        for (size_t j = i + 1; j < t->controls.size(); ++j) {
            const DlgControl& b = t->controls[j];
            if (a.id != IDC_STATIC) {
                EXPECT_NE(a.id, b.id) << "id used twice";
            }
            // The template height of a combo box includes its dropped list, so the closed height
            // of 12 is used instead; otherwise a list would seem to cover the rows below it. Here
            // ah and bh are heights, unrelated to m_ah.
            const int ah = a.kind == WndKind::ComboList ? 12 : a.cy;
            const int bh = b.kind == WndKind::ComboList ? 12 : b.cy;
            // Two boxes are apart when one ends at or before the other's start in x or in y.
            // Touching edges pass: x 10 with width 40 ends at 50, where a neighbour may begin.
            const bool apart = a.x + a.cx <= b.x || b.x + b.cx <= a.x || a.y + ah <= b.y || b.y + bh <= a.y;
            EXPECT_TRUE(apart) << "overlap: " << a.id << " and " << b.id;
        }
    }
}

}  // namespace
