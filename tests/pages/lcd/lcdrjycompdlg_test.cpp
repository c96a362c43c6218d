// The GK20 volume meter's compensation page against the simulator, whose
// register 92 selects the level channel shown in 93..100: the request
// sequences of a read and a write, which channel and register each value
// lands in, failures part way through the channel loop, round trips that
// keep the floats exact, entries that stop the write and the type check.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/lcd/lcdrjycompdlg.h"
#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;
using P = CLcdRjyCompDlg;

// Register 92 holds the channel index, 0 or 1. The window behind it is 93..100, four floats of two
// registers each.
constexpr int kSel = 92;

// Splits the float's bits as they lie in memory, without converting the value; 1.5f is 0x3FC00000,
// so its high word is 0x3FC0 and its low word 0.
uint16_t Word(float f, bool high) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return static_cast<uint16_t>(high ? u >> 16 : u & 0xFFFF);
}

// Value v (容积比例, 容积零点, 质量比例, 质量零点) of channel c: more digits than the edits show.
float Value(int c, int v) { return 1.2345678f + 10.0f * static_cast<float>(c) - 0.5f * static_cast<float>(v); }

// Builds the eight registers of a channel, low word first, with value v at registers 93 + 2v and
// 94 + 2v. The eight values of the two channels all differ, from about -0.27 to 11.23, so a
// swapped channel or row shows up.
Regs Window(int c) {
    Regs r;
    for (int v = 0; v < 4; ++v) {
        r.push_back(Word(Value(c, v), false));
        r.push_back(Word(Value(c, v), true));
    }
    return r;
}

// A read needs this request on its own before each window.
Pdu SelectPdu(int c) { return pagetest::SelectPdu(kSel, c); }
// The channel index and its window travel in one request, so the expected writes have no separate
// select in front.
Pdu WritePdu(int c, const Regs& w) { return pagetest::SelectWritePdu(kSel, c, w); }

class VolumeCompPage : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::GK20);
        // The bank for register 92 must exist before the windows are loaded into it per channel.
        // If this assertion fails, the test body is not run.
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::GK20), kSel));
        for (int c = 0; c < 2; ++c) sim.SetItemRegs(kSel, c, 93, Window(c));
        Show(page);
        ClearRequests();
    }
    // Looks into the simulator's bank by channel, whichever channel register 92 selects at the
    // moment.
    Regs Held(int c) const { return sim.GetItemRegs(kSel, c, 93, 8); }
    // Zeroes both windows so that what a test finds there afterwards was put there by the write.
    void Clear() {
        for (int c = 0; c < 2; ++c) sim.SetItemRegs(kSel, c, 93, Regs(8, 0));
    }
    // The row order must match the v of Value() and P::Control(). Each member array is indexed by
    // channel, so Member(1, 2) is page.m_mk[1].
    float Member(int c, int v) const {
        const float* m[] = {page.m_vk, page.m_vb, page.m_mk, page.m_mb};
        return m[v][c];
    }
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1022)); }
    // With fromInstrument false the channel must still hold zeros. The member is compared exactly,
    // the text with six digits: Value(1, 0) is about 11.2345678 and shows as "11.2346".
    void ExpectChannel(int c, bool fromInstrument) {
        for (int v = 0; v < 4; ++v) {
            SCOPED_TRACE("channel " + std::to_string(c) + " value " + std::to_string(v));
            const float want = fromInstrument ? Value(c, v) : 0.0f;
            EXPECT_EQ(Member(c, v), want);
            EXPECT_EQ(Text(page, P::Control(c, v)), CString::Formatted("%.6g", want));
        }
    }

    CLcdRjyCompDlg page;
};

TEST_F(VolumeCompPage, ReadSelectsEachChannelAndFillsItsColumn) {
    Read();
    // The select has to precede its window each time, since the same registers 93..100 serve both
    // channels.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), SelectPdu(0), ReadPdu(93, 8), SelectPdu(1), ReadPdu(93, 8)}));
    EXPECT_TRUE(Boxes().empty());
    ExpectChannel(0, true);
    ExpectChannel(1, true);
    // The read does not put register 92 back; it stays on the last channel.
    EXPECT_EQ(sim.SelectedItem(kSel), 1);
}

// Six-digit texts nobody changed give back the floats exactly as the instrument held them.
TEST_F(VolumeCompPage, WriteAfterAReadLeavesTheInstrumentAsItWas) {
    Read();
    Clear();
    ClearRequests();
    Write();
    // Value(0, 0) shows as "1.23457", which would parse to another float, so these requests match
    // only if the page sends the floats it held.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), WritePdu(0, Window(0)), WritePdu(1, Window(1))}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Held(0), Window(0));
    EXPECT_EQ(Held(1), Window(1));
}

TEST_F(VolumeCompPage, EachEditReachesItsChannelAndRegister) {
    for (int c = 0; c < 2; ++c)
        for (int v = 0; v < 4; ++v)
            ASSERT_TRUE(headless::Type(page, P::Control(c, v), CString::Formatted("%d.5", 10 * c + v + 1)));
    // Eight different numbers were typed, 1.5 to 4.5 for channel 0 and 11.5 to 14.5 for channel 1.
    // Channel 1 value 3, for example, is 14.5 and must land in register 99. Halves are exact in
    // binary, so equality can be asked for.
    Write();
    for (int c = 0; c < 2; ++c)
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(sim.GetItemFloat(kSel, c, static_cast<uint16_t>(93 + 2 * v)), static_cast<float>(10 * c + v + 1) + 0.5f)
                << "channel " << c << " value " << v;
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
}

TEST_F(VolumeCompPage, FailureOfTheSecondChannelKeepsWhatTheFirstBrought) {
    struct Case {
        const char* name;
        sim::Fault fault;
        std::vector<Pdu> sent;
    };
    // The last number in a fault is the index among requests of the named function. For function 3
    // the model check is 0 and the two windows are 1 and 2; for function 0x10 the selects are 0
    // and 1. Both cases therefore strike channel 1, one after its select and one at it.
    const std::vector<Case> cases = {
        {"channel-2 window", {sim::Fault::kException, 4, 50, 3, 2},
         {ModelCheckPdu(39), SelectPdu(0), ReadPdu(93, 8), SelectPdu(1), ReadPdu(93, 8)}},
        {"channel-2 select", {sim::Fault::kException, 4, 50, 0x10, 1},
         {ModelCheckPdu(39), SelectPdu(0), ReadPdu(93, 8), SelectPdu(1)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Resets what the round before brought; otherwise channel 0 would pass on old values even
        // if this read did not fill it.
        for (int c = 0; c < 2; ++c) page.m_vk[c] = page.m_vb[c] = page.m_mk[c] = page.m_mb[c] = 0.0f;
        page.UpdateData(FALSE);
        headless::ClearMessageBoxes();
        ClearRequests();
        sim.InjectFault(k.fault);
        Read();
        EXPECT_EQ(Pdus(), k.sent);
        EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
        // Channel 0 is shown although the read as a whole failed, and channel 1 keeps its zeros.
        ExpectChannel(0, true);
        ExpectChannel(1, false);
    }
}

TEST_F(VolumeCompPage, FailedChannel2WriteLeavesChannel1WrittenAndReportsNoSuccess) {
    Read();
    Clear();
    ClearRequests();
    // Counting starts when the fault is injected: the two selects of the earlier read were
    // function 0x10 too, yet index 1 means the second write.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 1});
    Write();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), WritePdu(0, Window(0)), WritePdu(1, Window(1))}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Held(0), Window(0));

    // The first request failing sends no second one.
    headless::ClearMessageBoxes();
    Clear();
    ClearRequests();
    // Index 0 now hits the write of channel 0. No reply comes, the page reports a timeout, and
    // channel 1 keeps its zeros.
    sim.InjectFault({sim::Fault::kSilence, 0, 50, 0x10, 0});
    Write();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), WritePdu(0, Window(0))}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"与仪表通讯超时"}));
    EXPECT_EQ(Held(1), Regs(8, 0));
}

// A value the exchange cannot take ends the handler before anything is sent, in either channel.
TEST_F(VolumeCompPage, TextThatIsNotANumberSendsNothing) {
    struct Case {
        int channel;
        int value;
        const char* text;
    };
    // Covers plain letters, a number with a letter after it, a number too large for a float and an
    // empty edit. The bad entries in channel 1 must hold back channel 0 as well, so values are
    // checked before the first window is sent.
    for (const Case& k : std::vector<Case>{{0, 0, "abc"}, {1, 3, "1.5x"}, {1, 1, "1e39"}, {0, 2, ""}}) {
        SCOPED_TRACE(std::string(k.text));
        Read();
        // The windows are emptied after the read, so a window sent by mistake would leave values
        // that are not zero.
        Clear();
        headless::ClearMessageBoxes();
        ClearRequests();
        ASSERT_TRUE(headless::Type(page, P::Control(k.channel, k.value), k.text));
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
        EXPECT_EQ(Held(0), Regs(8, 0));
        EXPECT_EQ(Held(1), Regs(8, 0));
    }
}

TEST_F(VolumeCompPage, AnotherTypeOnTheLineIsRefusedWithItsText) {
    const auto ids = sim::InstrumentSim::ModelIdBytes(IndexOf(TypeId::GK20));
    // Looks for a code that is neither of this type's two, going down from 0xEE, and puts it in
    // register 39, which the model check reads.
    uint16_t other = 0xEE;
    while (other == ids.first || other == ids.second) --other;
    sim.SetReg(39, other);
    Read();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"该仪表不是GK20液晶容积仪", "该仪表不是GK20液晶容积仪"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ModelCheckPdu(39)}));
    // The refused read must not fill the page, and the refused write must not send the page's
    // zeros over the stored window.
    ExpectChannel(0, false);
    EXPECT_EQ(Held(0), Window(0));
}

TEST_F(VolumeCompPage, TemplateHasTwoColumnsOfFourEdits) {
    const DlgTemplate* t = FindDlgTemplate(P::IDD);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "补偿参数");
    auto find = [t](int id) -> const DlgControl* {
        for (const DlgControl& c : t->controls)
            if (c.id == id) return &c;
        return nullptr;
    };
    // Finds a static control by its text, as find() does by id; null means the label is missing.
    auto label = [t](const char* text) -> const DlgControl* {
        for (const DlgControl& c : t->controls)
            if (c.kind == WndKind::Static && c.text == text) return &c;
        return nullptr;
    };
    const char* rows[] = {"容积比例", "容积零点", "质量比例", "质量零点"};
    const DlgControl* col1 = label("液位通道1");
    const DlgControl* col2 = label("液位通道2");
    ASSERT_NE(col1, nullptr);
    ASSERT_NE(col2, nullptr);
    EXPECT_LT(col1->x, col2->x);
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(rows[v]);
        const DlgControl* row = label(rows[v]);
        const DlgControl* e1 = find(P::Control(0, v));
        const DlgControl* e2 = find(P::Control(1, v));
        ASSERT_NE(row, nullptr);
        ASSERT_NE(e1, nullptr);
        ASSERT_NE(e2, nullptr);
        EXPECT_EQ(e1->kind, WndKind::Edit);
        EXPECT_EQ(e2->kind, WndKind::Edit);
        // For whole numbers this means the label may end exactly where the edit begins, but not
        // beyond.
        EXPECT_LT(row->x + row->cx, e1->x + 1);
        EXPECT_LT(e1->x, e2->x);
        EXPECT_GT(e1->y, col1->y);
        // Both edits of a row share one height on the page, and the check below makes each row lie
        // under the one before.
        EXPECT_EQ(e1->y, e2->y);
        if (v > 0) {
            EXPECT_GT(e1->y, find(P::Control(0, v - 1))->y);
        }
    }
    // The first and last edit of each column pin the ids: 1364 to 1367 for channel 0 and 1368 to
    // 1371 for channel 1.
    EXPECT_EQ((std::vector<int>{P::Control(0, 0), P::Control(0, 3), P::Control(1, 0), P::Control(1, 3)}),
              (std::vector<int>{1364, 1367, 1368, 1371}));
    ASSERT_NE(find(1087), nullptr);
    EXPECT_EQ(find(1087)->text, "读取");
    ASSERT_NE(find(1022), nullptr);
    EXPECT_EQ(find(1022)->text, "写入");
    for (size_t i = 0; i < t->controls.size(); ++i) {
        const DlgControl& a = t->controls[i];
        EXPECT_LE(a.x + a.cx, t->cx) << "control " << a.id;
        EXPECT_LE(a.y + a.cy, t->cy) << "control " << a.id;
        for (size_t j = i + 1; j < t->controls.size(); ++j) {
            const DlgControl& b = t->controls[j];
            // Static controls may share IDC_STATIC; other ids must be unique, because find()
            // returns the first match.
            if (a.id != IDC_STATIC) {
                EXPECT_NE(a.id, b.id) << "id used twice";
            }
            // The full template height counts here for each control. One side ending at or before
            // the other's start is enough, so controls may touch.
            const bool apart = a.x + a.cx <= b.x || b.x + b.cx <= a.x || a.y + a.cy <= b.y || b.y + b.cy <= a.y;
            EXPECT_TRUE(apart) << "overlap: " << a.id << " and " << b.id;
        }
    }
}

}  // namespace
