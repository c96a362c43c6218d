// The flow recorders' report page against the simulator, for both register
// sets: the shift count and all five shifts with their index, packed hours
// and minutes, codes no list holds and minutes the list folds kept as they came, and the
// failure rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/flow/llv16classdlg.h"
#include "platform/headless.h"
#include "tests/pages/flow/flowrecsim.h"
#include "tests/sim/modelbanks.h"

namespace {

using namespace flowrec;
using pagetest::SelectPdu;
using pagetest::SelectWritePdu;
using pagetest::WritePdu;

// Start and end of shift k; shift 2 starts at 4:15, a minute the list shows as half past.
Regs ShiftRegs(int k) {
    // The hour is in the high byte of each register and the minute in the low byte. Shift k runs
    // from hour 4k to 4k + 4, so k = 1 gives {0x040F, 0x0800}, and the last end hour is 20, still
    // inside a list of 24 hours.
    const int start = 4 * k;
    return {static_cast<uint16_t>(start << 8 | (k == 1 ? 15 : 30)), static_cast<uint16_t>((start + 4) << 8)};
}

// Runs its tests once per register layout. B() holds the shift count, B() + 1 the shift index, and
// the two registers from B() + 2 show the start and end of the shift that the index selects.
class ClassPage : public PageSimTest, public ::testing::WithParamInterface<Layout> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(L().model);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(L().model), static_cast<uint16_t>(B() + 1)));
        Show(page);
        // Drops the requests recorded so far, so that Pdus() lists just what the clicks of a test
        // send.
        ClearRequests();
    }
    const Layout& L() const { return GetParam(); }
    int B() const { return L().cls; }
    void Load(uint16_t count = 3) {
        sim.SetReg(static_cast<uint16_t>(B()), count);
        for (int k = 0; k < 5; ++k) sim.SetItemRegs(static_cast<uint16_t>(B() + 1), k, static_cast<uint16_t>(B() + 2), ShiftRegs(k));
    }
    // Overwrites the count and the shifts with a marker, so a value found there after a write must
    // have come from the page and not from Load().
    void Clear() {
        sim.SetReg(static_cast<uint16_t>(B()), 0x5A5A);
        for (int k = 0; k < 5; ++k)
            sim.SetItemRegs(static_cast<uint16_t>(B() + 1), k, static_cast<uint16_t>(B() + 2), Regs(2, 0x5A5A));
    }
    Regs Stored(int k) const { return sim.GetItemRegs(static_cast<uint16_t>(B() + 1), k, static_cast<uint16_t>(B() + 2), 2); }
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1022)); }

    CLLV16ClassDlg page;
};

// The count is a plain register, while a shift takes a select and a read of two registers. A write
// puts the index and both registers into one request, hence five shift writes against ten shift
// read requests.
TEST_P(ClassPage, ReadsTheCountAndEveryShiftAndWritesThemBackAsTheyCame) {
    Load();
    Read();
    std::vector<Pdu> reads = {ModelCheckPdu(0), ReadPdu(B(), 1)};
    std::vector<Pdu> writes = {ModelCheckPdu(0), WritePdu(B(), {3})};
    for (int k = 0; k < 5; ++k) {
        reads.push_back(SelectPdu(B() + 1, k));
        reads.push_back(ReadPdu(B() + 2, 2));
        writes.push_back(SelectWritePdu(B() + 1, k, ShiftRegs(k)));
    }
    EXPECT_EQ(Pdus(), reads);
    EXPECT_EQ(Selection(page, CLLV16ClassDlg::kCountId), 2);  // "3班"
    EXPECT_EQ(Selection(page, CLLV16ClassDlg::kStartHourIds[4]), 16);
    EXPECT_EQ(Selection(page, CLLV16ClassDlg::kStartMinuteIds[0]), 1);  // "30"
    EXPECT_EQ(Selection(page, CLLV16ClassDlg::kStartMinuteIds[1]), 1);  // 15 reads as half past
    // The member holds the list index 1, which stands for 30, yet the write below must still send
    // 15. The minute as read therefore has to survive next to the index until someone picks an
    // entry.
    EXPECT_EQ(page.m_StartMinute[1], 1);
    EXPECT_EQ(Selection(page, CLLV16ClassDlg::kEndHourIds[2]), 12);
    EXPECT_EQ(Selection(page, CLLV16ClassDlg::kEndMinuteIds[2]), 0);

    Clear();
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), writes);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Stored(1), ShiftRegs(1));

    // A pick replaces the kept minute: shift 2 goes from 0x040F to 0x0400 with its hour untouched.
    // The count list starts at one, so index 4 is written as 5.
    ASSERT_TRUE(headless::Pick(page, CLLV16ClassDlg::kStartMinuteIds[1], 0));
    ASSERT_TRUE(headless::Pick(page, CLLV16ClassDlg::kEndHourIds[4], 23));
    ASSERT_TRUE(headless::Pick(page, CLLV16ClassDlg::kCountId, 4));
    Write();
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(B())), 5);
    EXPECT_EQ(Stored(1), (Regs{4 << 8, 8 << 8}));
    EXPECT_EQ(Stored(4)[1], 23 << 8);
}

// A count of 0 selects nothing, just like a page that was never read, but here the write must
// succeed and return the 0. An empty selection alone is therefore no ground to refuse.
TEST_P(ClassPage, ShiftCountNoListHoldsIsKept) {
    Load(0);
    Read();
    EXPECT_EQ(Selection(page, CLLV16ClassDlg::kCountId), -1);
    Clear();
    Write();
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(B())), 0);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
}

// Lists are checked in order: the count, then the start hour and start minute of shift 1. Picking
// the first two moves the message on to the minute. Both attempts still send the model check,
// which comes before the checks.
TEST_P(ClassPage, ListsNeverChosenStopTheWrite) {
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择班次总数"}));
    ASSERT_TRUE(headless::Pick(page, CLLV16ClassDlg::kCountId, 0));
    ASSERT_TRUE(headless::Pick(page, CLLV16ClassDlg::kStartHourIds[0], 8));
    headless::ClearMessageBoxes();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择1班起始时间(分)"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ModelCheckPdu(0)}));
}

TEST_P(ClassPage, FailedCountLeavesTheControlsAndAFailedShiftShowsWhatArrived) {
    Load();
    Read();
    ASSERT_TRUE(headless::Pick(page, CLLV16ClassDlg::kStartHourIds[0], 9));
    sim.SetReg(static_cast<uint16_t>(B()), 1);
    // The last number is how many requests of function 3 pass before the fault strikes. One passes
    // here, the model check, so the count read is the one left unanswered.
    sim.InjectFault({sim::Fault::kSilence, 0, 50, 3, 1});  // the shift count
    Read();
    EXPECT_EQ(Selection(page, CLLV16ClassDlg::kStartHourIds[0]), 9);
    EXPECT_EQ(Selection(page, CLLV16ClassDlg::kCountId), 2);

    // Function 3 reads let through: the model check, the count and shifts 1 and 2. Selects are not
    // reads and do not count.
    sim.InjectFault({sim::Fault::kSilence, 0, 50, 3, 1 + 1 + 2});  // shift 3
    headless::ClearMessageBoxes();
    ClearRequests();
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"与仪表通讯超时"}));
    EXPECT_EQ(Pdus().size(), 1u + 1 + 2 * 3);
    EXPECT_EQ(Selection(page, CLLV16ClassDlg::kCountId), 0);  // "1班"
    // Shift 1 arrived before the failure, so its start hour 0 replaces the 9 picked above.
    EXPECT_EQ(Selection(page, CLLV16ClassDlg::kStartHourIds[0]), 0);
}

INSTANTIATE_TEST_SUITE_P(Models, ClassPage, ::testing::Values(kXP00, kVB60),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
