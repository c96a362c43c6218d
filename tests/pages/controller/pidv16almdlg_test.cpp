// The per-loop control-alarm page against the simulator, for each model's
// registers and counts: the loop behind its select register and each of its
// four alarms behind the alarm select nested in it, loops switched without a
// request, the contact lists the relay count gives, a contact code no list
// holds going back unchanged, failures part-way, and writes refused before
// anything goes out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "pages/controller/pidv16almdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using namespace pagetest;

// One row per instrument type. loops and relays are handed to the page as its counts, loopSel and
// almSel are the register addresses the simulator banks are built on, and mismatch is the text
// expected when another type answers.
struct AlarmModel {
    const char* name;
    TypeId model;
    int loops;
    int relays;
    int loopSel;
    int almSel;
    const char* mismatch;
};

// GoogleTest finds this overload by argument lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const AlarmModel& m, std::ostream* os) { *os << m.name; }

const AlarmModel kAlarmModels[] = {
    {"XF00", TypeId::XF00, 8, 18, 77, 101, "该仪表不是XF00调节器"},
    {"XF00C", TypeId::XF00C, 8, 12, 77, 101, "该仪表不是XF00C触摸式调节器"},
    {"VB30", TypeId::VB30, 1, 1, 400, 460, "该仪表不是VB30超薄调节仪"},
    {"VE30", TypeId::VE30, 2, 2, 400, 460, "该仪表不是VE30超薄调节仪"},
    {"VH30", TypeId::VH30, 2, 2, 400, 460, "该仪表不是VH30超薄调节仪"},
};

// In these five tables the index is the alarm, from 0. The fourth alarm's ids do not follow on
// from the third's, so an id cannot be computed from the first one plus k.
constexpr int kFuncCtrl[] = {1667, 1668, 1669, 1670};
constexpr int kTypeCtrl[] = {1671, 1672, 1673, 1659};
constexpr int kPointCtrl[] = {1674, 1675, 1676, 1661};
constexpr int kValueCtrl[] = {1677, 1678, 1679, 1662};
constexpr int kDBandCtrl[] = {1680, 1681, 1682, 1663};

// Differs for every loop and alarm and is exact in binary: alarm 1 of loop 1 gives 100.125, alarm
// 4 of loop 2 gives 197.25. An alarm read into the wrong record therefore shows up.
float Value(int n, int k) { return 100.125f * static_cast<float>(n + 1) - static_cast<float>(k); }
// Mostly tenths that binary floats cannot hold exactly, such as 1.4 for alarm 4 of loop 2, so a
// value rebuilt from its shortened text could differ in its last bits from the one read.
float DBand(int n, int k) { return 0.1f * static_cast<float>(k + 1) + static_cast<float>(n); }

class AlarmPage : public PageSimTest, public ::testing::WithParamInterface<AlarmModel> {
protected:
    // The counts must be set before Show, because the tests expect the loop buttons and contact
    // lists to match them with no further call. Clearing the requests last lets each test compare
    // the complete list of what it caused.
    void SetUp() override {
        PageSimTest::SetUp();
        const AlarmModel& m = GetParam();
        UseModel(m.model);
        // Eight loops whatever the type has: those beyond its count show the page leaves them alone.
        sim.AddSelectBank(S(), 15, 8);
        // Nested under the loop select, so each of the eight loops has its own four alarm windows
        // of seven registers.
        sim.AddSelectBank(A(), 7, 4, S());
        page.m_nLoopCount = m.loops;
        page.m_nDoCount = m.relays;
        Show(page);
        ClearRequests();
    }
    int S() const { return GetParam().loopSel; }
    int A() const { return GetParam().almSel; }
    int Loops() const { return GetParam().loops; }
    // Registers A+1 .. A+7 of alarm k of loop n. Loop 1's fourth alarm has a contact beyond
    // the relays, its third a type code beyond the list.
    Regs AlarmRegs(int n, int k) const {
        // Contact codes run from 0 to the relay count, hence the modulus of relays + 1. With one
        // relay the list holds codes 0 and 1, and loop 1's fourth alarm gets 2.
        const int contact = n == 0 && k == 3 ? GetParam().relays + 1 : (n + k) % (GetParam().relays + 1);
        const int type = n == 0 && k == 2 ? 9 : (n + k) % 8;
        // Function, type and contact take one register each and the two floats two each, which
        // makes the seven of the window.
        return Concat({{static_cast<uint16_t>((n + k) % 2), static_cast<uint16_t>(type), static_cast<uint16_t>(contact)},
                       FloatRegs(Value(n, k)),
                       FloatRegs(DBand(n, k))});
    }
    void LoadAll() {
        for (int n = 0; n < 8; ++n)
            for (int k = 0; k < 4; ++k) sim.SetItemRegs(A(), k, A() + 1, AlarmRegs(n, k), n);
    }
    // The filler matches no register set that AlarmRegs produces, so after a write it marks every
    // window that was left alone.
    void ClearAll() {
        for (int n = 0; n < 8; ++n)
            for (int k = 0; k < 4; ++k) sim.SetItemRegs(A(), k, A() + 1, Regs(7, 0x5A5A), n);
    }
    Regs Stored(int n, int k) const { return sim.GetItemRegs(A(), k, A() + 1, 7, n); }
    // A failed ASSERT inside a helper returns from the helper only. The test goes on, and its own
    // checks then fail as well.
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1022)); }

    CPidV16AlmDlg page;
};

TEST_P(AlarmPage, ReadSelectsLoopThenEachAlarmAndWriteSendsEachAlarmWithItsNumber) {
    LoadAll();
    Read();
    // Each loop costs nine requests: its select, then a select and a read for each of four alarms.
    // Two loops make 1 + 18 = 19.
    std::vector<Pdu> reads = {ModelCheckPdu(0)};
    for (int n = 0; n < Loops(); ++n) {
        reads.push_back(SelectPdu(S(), n));
        for (int k = 0; k < 4; ++k) {
            reads.push_back(SelectPdu(A(), k));
            reads.push_back(ReadPdu(A() + 1, 7));
        }
    }
    EXPECT_EQ(Pdus(), reads);
    EXPECT_TRUE(Boxes().empty());

    // Everything goes back as it came, codes no list holds included.
    ClearAll();
    ClearRequests();
    Write();
    std::vector<Pdu> writes = {ModelCheckPdu(0)};
    for (int n = 0; n < Loops(); ++n) {
        writes.push_back(SelectPdu(S(), n));
        // A write carries the alarm number and its seven registers in one request, so a loop costs
        // five requests here: its select and four alarms.
        for (int k = 0; k < 4; ++k) writes.push_back(SelectWritePdu(A(), k, AlarmRegs(n, k)));
    }
    EXPECT_EQ(Pdus(), writes);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int n = 0; n < 8; ++n)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Stored(n, k), n < Loops() ? AlarmRegs(n, k) : Regs(7, 0x5A5A)) << "loop " << n + 1 << " alarm " << k + 1;
}

TEST_P(AlarmPage, ControlsShowTheLoopAndSwitchingLoopsSendsNothing) {
    LoadAll();
    Read();
    ClearRequests();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Selection(page, kFuncCtrl[k]), k % 2);
        // Type code 9 lies past the eight entries, so nothing is selected for the third alarm.
        EXPECT_EQ(Selection(page, kTypeCtrl[k]), k == 2 ? -1 : k);
        EXPECT_EQ(Selection(page, kPointCtrl[k]), k == 3 ? -1 : k % (GetParam().relays + 1));
        EXPECT_EQ(Text(page, kValueCtrl[k]), CString::Formatted("%g", static_cast<double>(Value(0, k))));
    }
    // The record keeps the code as read although the list shows no selection. That is what lets a
    // later write send it back.
    EXPECT_EQ(page.m_loop[0].alm[3].AlmPoint, GetParam().relays + 1);
    EXPECT_EQ(page.m_loop[0].alm[2].Type, 9);
    if (Loops() == 1) return;

    // Alarm 2 of loop 1 was loaded with function 1, so picking 0 is a real change. Leaving the
    // loop has to store it, and coming back has to show it.
    ASSERT_TRUE(headless::Pick(page, kFuncCtrl[1], 0));
    ASSERT_TRUE(headless::Click(page, 1651));
    EXPECT_EQ(Text(page, 1658), "回路2");
    EXPECT_EQ(Selection(page, kFuncCtrl[0]), 1);
    EXPECT_EQ(Text(page, kDBandCtrl[3]), CString::Formatted("%g", static_cast<double>(DBand(1, 3))));
    ASSERT_TRUE(headless::Click(page, 1650));
    EXPECT_EQ(Selection(page, kFuncCtrl[1]), 0);
    EXPECT_EQ(page.m_loop[0].alm[1].Func, 0);
    EXPECT_EQ(page.m_loop[0].alm[3].AlmPoint, GetParam().relays + 1);  // still the code read
    EXPECT_TRUE(Pdus().empty());
    EXPECT_TRUE(Boxes().empty());

    // The hysteresis values (0.1, 1.2, ...) the edits show shortened go back with every bit.
    ClearAll();
    Write();
    Regs edited = AlarmRegs(0, 1);
    // Only the function register of this one alarm may differ from what was loaded.
    edited[0] = 0;
    EXPECT_EQ(Stored(0, 1), edited);
    for (int n = 0; n < Loops(); ++n)
        for (int k = 0; k < 4; ++k)
            if (n != 0 || k != 1) { EXPECT_EQ(Stored(n, k), AlarmRegs(n, k)) << "loop " << n + 1 << " alarm " << k + 1; }
}

TEST_P(AlarmPage, LoopButtonsContactListsAndRegistersFollowTheModel) {
    for (int k = 0; k < 8; ++k) EXPECT_EQ(page.GetDlgItem(1650 + k)->IsWindowVisible() != FALSE, k < Loops()) << k;
    for (int id : kPointCtrl) {
        const std::vector<CString>& items = page.GetDlgItem(id)->m_hWnd->items;
        // Entry 0 stands for no contact, so an entry's index equals its contact code: 18 relays
        // give 19 entries, ending in DO18.
        ASSERT_EQ(items.size(), static_cast<size_t>(GetParam().relays + 1));
        EXPECT_EQ(items[0], "无");
        EXPECT_EQ(items[1], "DO01");
        EXPECT_EQ(items.back(), CString::Formatted("DO%02d", GetParam().relays));
    }
    EXPECT_EQ(page.GetDlgItem(kTypeCtrl[3])->m_hWnd->items.size(), 8u);
    // The fixture gives the page its counts but neither select register, so these have to follow
    // from the model in use.
    EXPECT_EQ(page.m_nSelReg, S());
    EXPECT_EQ(page.m_nAlmSelReg, A());
}

TEST_P(AlarmPage, FailedAlarmStopsTheReadWithTheAlarmsBeforeItDone) {
    LoadAll();
    const int loop = Loops() - 1;  // the last loop's third alarm window
    // The last number is how many function 3 requests pass before the fault: the model check, four
    // per earlier loop and two in this one. Selects go out as function 0x10 and do not count. With
    // two loops, 1 + 4 + 2 = 7 pass.
    sim.InjectFault({sim::Fault::kException, 2, 50, 3, 1 + 4 * loop + 2});
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    // Model check, nine per finished loop, this loop's select, then three pairs of select and
    // read, the last read being the one that fails: 17 for two loops.
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 9 * loop + 1 + 2 * 3));
    EXPECT_FLOAT_EQ(page.m_loop[loop].alm[1].AlmValue, Value(loop, 1));
    // The failing alarm and the one after it keep the unset value they started with.
    EXPECT_EQ(page.m_loop[loop].alm[2].Func, -1);
    EXPECT_EQ(page.m_loop[loop].alm[3].Func, -1);
    if (loop > 0) { EXPECT_FLOAT_EQ(page.m_loop[0].alm[3].AlmDBand, DBand(0, 3)); }
    EXPECT_TRUE(page.GetDlgItem(1087)->IsWindowEnabled());

    // A write failing at the same alarm: the alarms before it went out, no success.
    sim.ClearFaults();
    // A complete read is needed first, since records still at -1 would stop the write with a
    // request to choose an entry.
    Read();
    ClearAll();
    ClearRequests();
    headless::ClearMessageBoxes();
    // Five function 0x10 requests pass for each earlier loop, then this loop's select and its
    // first two alarms, so the fault hits the third alarm.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 5 * loop + 3});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 5 * loop + 4));
    EXPECT_EQ(Stored(loop, 1), AlarmRegs(loop, 1));
    // The fourth alarm still holds the filler, which shows that nothing was sent after the
    // failure.
    EXPECT_EQ(Stored(loop, 3), Regs(7, 0x5A5A));
    EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());
}

TEST_P(AlarmPage, OtherInstrumentGetsTheMismatchTextAndNothingElse) {
    LoadAll();
    // XF00 is answered by XF00C and every other type by XF00, so the simulator's model differs
    // from the page's in each row.
    sim.SetModel(IndexOf(GetParam().model == TypeId::XF00 ? TypeId::XF00C : TypeId::XF00));
    Read();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{GetParam().mismatch, GetParam().mismatch}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ModelCheckPdu(0)}));
    EXPECT_EQ(page.m_loop[0].alm[0].Func, -1);
}

TEST_P(AlarmPage, ListLeftEmptyStopsTheWriteNamingLoopAndAlarm) {
    Write();  // a new page: nothing chosen anywhere
    // Every list is unset, and the message names the first one in checking order: loop 1, alarm 1,
    // function.
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择回路1报警1报警功能"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));

    // A loop not shown that has no type chosen.
    if (Loops() == 1) return;
    LoadAll();
    Read();
    // The gap is in the last alarm of the last loop. Loop 1 keeping its filler below proves that
    // all loops are checked before the first one is sent.
    page.m_loop[Loops() - 1].alm[3].Type = -1;
    ClearAll();
    ClearRequests();
    headless::ClearMessageBoxes();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{CString::Formatted("请选择回路%d报警4报警类型", Loops())}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    EXPECT_EQ(Stored(0, 0), Regs(7, 0x5A5A));
}

TEST_P(AlarmPage, ValueThatIsNotANumberEndsTheWrite) {
    LoadAll();
    Read();
    ClearRequests();
    // A decimal comma is not accepted as part of a number. The model check has already gone out by
    // the time the text is refused.
    ASSERT_TRUE(headless::Type(page, kValueCtrl[2], "1,5"));
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
}

INSTANTIATE_TEST_SUITE_P(Models, AlarmPage, ::testing::ValuesIn(kAlarmModels),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- records, and the page on its sheet ---------------------------------------------------------

TEST(AlarmRecords, StartEmptyAndKeysReachTheirFields) {
    CPidV16AlmDlg page;
    for (const CPidV16AlmDlg::Loop& r : page.m_loop)
        for (const CPidV16AlmDlg::Alarm& a : r.alm) {
            EXPECT_EQ(a.Func, -1);
            EXPECT_EQ(a.Type, -1);
            EXPECT_EQ(a.AlmPoint, -1);
            EXPECT_EQ(a.AlmValue, 0.0f);
            EXPECT_EQ(a.AlmDBand, 0.0f);
        }
    EXPECT_EQ(page.m_shownRecord.HeadingText(), "回路1");
    // A record from the middle of the arrays, so the pointers must lead into that very alarm and
    // not into the first one.
    CPidV16AlmDlg::Alarm& a = page.m_loop[5].alm[2];
    EXPECT_EQ(a.FindMember("Func").pInt, &a.Func);
    EXPECT_EQ(a.FindMember("Type").pInt, &a.Type);
    EXPECT_EQ(a.FindMember("AlmPoint").pInt, &a.AlmPoint);
    EXPECT_EQ(a.FindMember("AlmValue").pFloat, &a.AlmValue);
    EXPECT_EQ(a.FindMember("AlmDBand").pFloat, &a.AlmDBand);
    // Keys match whole and with their case. An unknown, empty or null key gives a result that
    // tests false.
    for (const char* other : std::initializer_list<const char*>{"AlmValue_point", "AlmDBand_point", "func", "", nullptr}) EXPECT_FALSE(a.FindMember(other));
}

// The page here belongs to the sheet, so unlike in AlarmPage its counts are not set by the test.
class AlarmOnSheet : public PageSimTest, public ::testing::WithParamInterface<AlarmModel> {};

TEST_P(AlarmOnSheet, SheetGivesTheCountsAndThePageReadsThroughIt) {
    const AlarmModel& m = GetParam();
    UseModel(m.model);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(m.model), static_cast<uint16_t>(m.almSel)));  // and the loop select
    // Register almSel + 3 is the contact, the third of the seven. It is set to the highest relay
    // for the fourth alarm of the last loop, which the final check looks for.
    sim.SetItemRegs(static_cast<uint16_t>(m.almSel), 3, static_cast<uint16_t>(m.almSel + 3),
                    {static_cast<uint16_t>(m.relays)}, m.loops - 1);
    CSetCfgSheet sheet("参数设置", &main, 0);
    ASSERT_TRUE(sheet.Create());
    CPidV16AlmDlg& page = sheet.m_pidV16AlmDlg;
    const int index = sheet.GetPageIndex(&page);
    ASSERT_GE(index, 0);
    ASSERT_TRUE(headless::SelectTab(sheet, index));
    EXPECT_EQ(page.m_nLoopCount, m.loops);
    EXPECT_EQ(page.m_nDoCount, m.relays);
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1087));
    // One model check and nine requests per loop: 73 for eight loops, 10 for one.
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 9 * m.loops));
    // The contact set above belongs to the last loop, so that loop has to be shown first. With a
    // single loop it already is.
    if (m.loops > 1) { ASSERT_TRUE(headless::Click(page, 1650 + m.loops - 1)); }
    EXPECT_EQ(Selection(page, 1661), m.relays);  // the last relay on the fourth alarm
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Models, AlarmOnSheet, ::testing::ValuesIn(kAlarmModels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
