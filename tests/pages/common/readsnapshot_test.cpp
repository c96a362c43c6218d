// Numbers read from the instrument outside the range a page gives typed
// values: a field takes them back as read, for the page that read them and
// only while its member still holds them; every page whose range is
// narrower than its register writes such a value back untouched and still
// refuses one that did not come from the instrument.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/common/readsnapshot.h"
#include "pages/common/regblock.h"
#include "pages/flow/mffluiddlg.h"
#include "pages/recorder/jlyxb00naidlg.h"
#include "pages/recorder/jlyxb00ndisdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/pagesimfixture.h"

namespace {

using pagetest::Concat;
using pagetest::FloatRegs;
using pagetest::Pdu;
using pagetest::Regs;
using pagetest::TextRegs;

// ---- the field -------------------------------------------------------------------------------

struct FieldCase {
    const char* name;
    BYTE reg[2];          // what the instrument holds, outside the range
    int other, fine;      // the member (tenths when scaled): outside the range, inside it
    const char* refusal;  // the range message for a value typed or loaded
};

TEST(ReadBack, AFieldTakesBackWhatItsPageReadWhileItsMemberHoldsIt) {
    const FieldCase cases[] = {
        {"byte", {0x00, 0x00}, 11, 2, "数超出范围(1～10)"},
        {"offset", {0x00, 0x14}, 22, 2, "数超出范围(1～8)"},         // member 21: a count kept from 0
        {"scaled", {0x01, 0xF4}, 501, 5, "数超出范围(-10.0～10.0)"},  // 50.0
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        int count = 0;
        float value = 0;
        CRegBlock b(0, 1);
        const std::string kind = c.name;
        CRegField& f = kind == "byte"     ? b.Byte(0, count, nullptr, "数", 0).Range(1, 10)
                       : kind == "offset" ? b.SWord(0, count, nullptr, "数", 0).Offset(1).Range(1, 8)
                                          : b.Scaled(0, RegEnc::kSWord, 1, value, nullptr, "数", 0).Range(-100, 100);
        auto put = [&](int v) { kind == "scaled" ? void(value = static_cast<float>(v) / 10.0f) : void(count = v); };
        CReadSnapshot page(&b);
        f.Decode(c.reg, &page);
        const int read = kind == "scaled" ? static_cast<int>(value * 10.0f) : count;
        CString error;
        EXPECT_TRUE(f.Check(error, &page)) << error.str();
        BYTE out[2] = {0xEE, 0xEE};
        f.Encode(out, &page);
        EXPECT_EQ(out[0], c.reg[0]);
        EXPECT_EQ(out[1], c.reg[1]);
        EXPECT_TRUE(f.Check(error, &page)) << "written once, still what the instrument holds";

        // Checked without reads, or by a page that did not read (a member at the address of
        // one read before it), the range holds.
        const CReadSnapshot another(&b);
        for (const CReadSnapshot* s : {static_cast<const CReadSnapshot*>(nullptr), &another}) {
            error.Empty();
            EXPECT_FALSE(f.Check(error, s));
            EXPECT_EQ(error, c.refusal);
        }
        // Another value outside the range is the operator's; the value read again is not once
        // a value was typed or loaded.
        put(c.other);
        EXPECT_FALSE(f.Check(error, &page));
        put(read);
        EXPECT_TRUE(f.Check(error, &page));
        put(c.fine);
        EXPECT_TRUE(f.Check(error, &page));
        page.Forget(kind == "scaled" ? static_cast<const void*>(&value) : &count);
        put(read);
        EXPECT_FALSE(f.Check(error, &page));
        EXPECT_EQ(error, c.refusal);
    }
}

// ---- the pages -------------------------------------------------------------------------------

// Registers 119 to 136 of the flow meters' medium page.
Regs FluidBlock1() {
    return Concat({{26}, FloatRegs(0.101325f), {1}, FloatRegs(0.7174f), {200, 95}, FloatRegs(0.998f), FloatRegs(1.3f),
                   FloatRegs(10.5f), FloatRegs(1.5f), FloatRegs(-2.0f)});
}
// Registers 108 to 126 of an XT00 curve group.
Regs GroupRegs(int g, uint16_t count) {
    return Concat({{1}, TextRegs(CString::Formatted("组%d", g + 1), 14), {count, 1, 101, 300, 0, 0, 0, 0, 0, 0, 0}});
}
// Registers 31 to 63 of an XT00 input channel and 65 to 70 of one of its alarms.
Regs ChanRegs(uint16_t point) {
    return Concat({TextRegs("TI-1", 24), TextRegs("KPa", 10), {3, point}, FloatRegs(0.0f), FloatRegs(100.0f), {0, 2, 5},
                   FloatRegs(1.0f), FloatRegs(0.0f), {255, 0, 0}});
}
Regs AlarmRegs(int a) {
    return Concat({{static_cast<uint16_t>(a % 3), static_cast<uint16_t>(a + 1)}, FloatRegs(10.0f), FloatRegs(0.5f)});
}

class ReadBackPages;

// One page whose range is narrower than its register: how it is opened, where the instrument
// holds the value, the buttons, and a value outside the range that the operator typed or a
// file put in (with the message that refuses it).
struct PageCase {
    const char* name;
    std::function<void(ReadBackPages&)> open;
    std::function<void(ReadBackPages&, uint16_t)> hold;
    std::function<uint16_t(ReadBackPages&)> held;
    int readId, writeId;
    std::function<void(ReadBackPages&)> change;
    uint16_t odd, fine;  // outside the page's range, inside it
    const char* refusal;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class ReadBackPages : public PageSimTest, public ::testing::WithParamInterface<PageCase> {
public:
    using PageSimTest::Show;
    using PageSimTest::sim;
    using PageSimTest::UseModel;

    CMfFluidDlg fluid;
    CJlyXB00NDisDlg groups;
    CJlyXB00NAiDlg inputs;

    void Click(CRegPage& page, int id) { ASSERT_TRUE(headless::Click(page, id)); }
    CRegPage& Page() {
        const std::string n = GetParam().name;
        return n == "medium" ? static_cast<CRegPage&>(fluid) : n == "curve groups" ? static_cast<CRegPage&>(groups) : inputs;
    }
};

const PageCase kPageCases[] = {
    {"medium",
     [](ReadBackPages& t) {
         t.UseModel(TypeId::NW00);
         t.sim.SetRegs(119, FluidBlock1());
         t.Show(t.fluid);
     },
     [](ReadBackPages& t, uint16_t v) { t.sim.SetReg(243, v); }, [](ReadBackPages& t) { return t.sim.GetReg(243); },
     1087, 1022, [](ReadBackPages& t) { ASSERT_TRUE(headless::Type(t.fluid, 1386, "201")); }, 200, 50,
     "标况湿度超出范围(0～100)"},
    {"curve groups",
     [](ReadBackPages& t) {
         t.UseModel(TypeId::XT00);
         sim::AddModelBank(t.sim, IndexOf(TypeId::XT00), 107);
         t.sim.SetRegs(100, {2, 1, 0, 4, 1, 3, 6});
         for (int g = 0; g < 50; ++g) t.sim.SetItemRegs(107, g, 108, GroupRegs(g, 3));
         t.Show(t.groups);
     },
     [](ReadBackPages& t, uint16_t v) { t.sim.SetItemRegs(107, 3, 108, GroupRegs(3, v)); },
     [](ReadBackPages& t) { return t.sim.GetItemRegs(107, 3, 108, 19)[8]; }, CJlyXB00NDisDlg::kReadAllId,
     CJlyXB00NDisDlg::kWriteAllId,
     [](ReadBackPages& t) {  // group 5, read with three channels
         t.groups.m_group[4].ChanCount = 0;
         t.groups.ShowGroupPage(0);
         t.groups.UpdateData(FALSE);
     },
     0, 2, "组合5通道数超出范围(1～10)"},
    {"inputs",
     [](ReadBackPages& t) {
         t.UseModel(TypeId::XT00);
         sim::AddModelBank(t.sim, IndexOf(TypeId::XT00), 64);
         for (int n = 0; n < 6; ++n) {
             t.sim.SetItemRegs(30, n, 31, ChanRegs(1));
             for (int a = 0; a < 4; ++a) t.sim.SetItemRegs(64, a, 65, AlarmRegs(a), n);
         }
         t.inputs.m_nKind = 0;
         t.inputs.m_nChanCount = 6;
         t.Show(t.inputs);
     },
     [](ReadBackPages& t, uint16_t v) { t.sim.SetItemRegs(30, 0, 31, ChanRegs(v)); },
     [](ReadBackPages& t) { return t.sim.GetItemRegs(30, 0, 31, 33)[18]; }, CJlyXB00NAiDlg::kReadGroupId,
     CJlyXB00NAiDlg::kWriteGroupId,
     [](ReadBackPages& t) {  // channel 2, read with 1
         t.inputs.m_chan[1].point = 6;
         t.inputs.ShowGroup(0);
         t.inputs.UpdateData(FALSE);
     },
     7, 3, "通道2小数点超出范围(0～5)"},
};

TEST_P(ReadBackPages, AValueReadOutsideThePagesRangeGoesBackAsReadAndOneTypedOrLoadedDoesNot) {
    const PageCase& c = GetParam();
    c.open(*this);
    c.hold(*this, c.odd);
    Click(Page(), c.readId);
    ASSERT_TRUE(Boxes().empty()) << Boxes()[0].str();
    for (int round = 0; round < 2; ++round) {  // the second write: still as read
        SCOPED_TRACE(round);
        c.hold(*this, c.fine);
        headless::ClearMessageBoxes();
        Click(Page(), c.writeId);
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        EXPECT_EQ(c.held(*this), c.odd);
    }

    c.change(*this);
    ClearRequests();
    headless::ClearMessageBoxes();
    Click(Page(), c.writeId);
    EXPECT_EQ(Boxes(), (std::vector<CString>{c.refusal}));
    ASSERT_EQ(Pdus().size(), 1u) << "the model check only";
}

INSTANTIATE_TEST_SUITE_P(Pages, ReadBackPages, ::testing::ValuesIn(kPageCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (ch == ' ') ch = '_';
    return n;
});

}  // namespace
