// The model check against the simulator: both comparison modes, the
// mismatch box, and failures of the read itself.
#include <gtest/gtest.h>

#include <cstring>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "linkfixture.h"
#include "platform/headless.h"
#include "tests/sim/instrumentsim.h"

namespace {

// Each test talks over a pty to a simulated instrument at address 1, reached through COM1 in the
// data directory. Both sim and dlg are built anew for each test, so registers and faults set in
// one do not carry over to the next.
class ModelCheckTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        headless::Install();
        ASSERT_FALSE(sim.StartPty().empty());
        ASSERT_TRUE(sim.LinkCom(1, "data"));
        // Open comes last because COM1 leads to the simulator only once StartPty has made the pty
        // and LinkCom has linked it.
        ASSERT_TRUE(dlg.m_comm[0].Open("COM1", 115200, 0, 0));
    }
    void TearDown() override {
        sim.Stop();
        WorkDirTest::TearDown();
    }
    sim::InstrumentSim sim{IndexOf(TypeId::RD00), 1};
    CMainDlg dlg;
};

// The simulator and the dialog are set to the same index on each pass, then the check runs over
// the link on each id register and once more on id bytes handed straight to CheckModelId.
TEST_F(ModelCheckTest, EveryTypeAcceptsItsOwnInstrument) {
    // The simulator takes its ids from the protocol description, not from our table.
    for (int i = 0; i < kTypeCount; ++i) {
        sim.SetModel(i);
        dlg.m_nModelIndex = i;
        for (uint16_t reg : sim::InstrumentSim::ModelIdRegisters(i)) {
            EXPECT_TRUE(dlg.CheckModel(static_cast<BYTE>(reg), 1)) << "index " << i << " register " << reg;
            // Whole-register mode is tried over the link just for indices from BQ10 to BQ60, so
            // this relies on those types standing together in the table.
            if (i >= IndexOf(TypeId::BQ10) && i <= IndexOf(TypeId::BQ60)) {
                EXPECT_TRUE(dlg.CheckModel(static_cast<BYTE>(reg), 2)) << "index " << i;
            }
        }
        // Either of the instrument's id bytes passes the low-byte comparison, and both the whole one.
        const auto [first, second] = sim::InstrumentSim::ModelIdBytes(i);
        EXPECT_TRUE(dlg.CheckModelId(first, 1)) << "index " << i;
        EXPECT_TRUE(dlg.CheckModelId(second, 1)) << "index " << i;
        EXPECT_TRUE(dlg.CheckModelId(first * 256 + second, 2)) << "index " << i;
    }
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

// The BQ types here share the high byte 0x02, so in mode 2 the low byte separates them: 0x02C9
// passes as BQ30 and is refused as BQ60.
TEST_F(ModelCheckTest, ComparisonModes) {
    const struct { TypeId type; uint16_t value; int mode; bool match; } cases[] = {
        {TypeId::LJ00, 0x0141, 1, true},   // only the low byte counts in mode 1
        {TypeId::LJ00, 0x0040, 1, true},   // either id byte
        {TypeId::LJ00, 0x4100, 1, false},
        {TypeId::LJ00, 0x0141, 2, false},  // 40 41 as a whole is 0x4041
        {TypeId::LJ00, 0x4041, 2, true},
        {TypeId::RD00, 0x002E, 1, true},
        {TypeId::RD00, 0x002F, 1, false},
        {TypeId::BQ10, 0x02B5, 2, true},
        {TypeId::BQ10, 0x00B5, 2, false},  // the rail-mount types need the whole register
        {TypeId::BQ10, 0x00B5, 1, true},
        {TypeId::BQ10, 0x7702, 1, true},   // mode 1 takes the first id byte too
        {TypeId::BQ60, 0x02E7, 2, true},
        {TypeId::BQ60, 0x02C9, 2, false},
        {TypeId::BQ30, 0x02C9, 2, true},
    };
    for (const auto& c : cases) {
        // Boxes pile up until cleared, so without this the count of one below would include
        // earlier cases.
        headless::ClearMessageBoxes();
        sim.SetReg(39, c.value);
        dlg.m_nModelIndex = IndexOf(c.type);
        EXPECT_EQ(dlg.CheckModel(39, c.mode), c.match)
            << IndexOf(c.type) << " " << std::hex << c.value << " mode " << c.mode;
        // Either mode sends the same request: address 1, function 3, one register from 39. The
        // mode affects just the comparison made on the reply.
        std::vector<uint8_t> req = sim.LastRequest();
        EXPECT_EQ(req, sim::InstrumentSim::WithCrc({1, 0x03, 0x00, 39, 0x00, 0x01}));
        if (c.match) {
            EXPECT_TRUE(headless::MessageBoxes().empty());
            continue;
        }
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        const headless::MessageBoxRecord& r = headless::MessageBoxes()[0];
        EXPECT_EQ(r.text, CString(TypeRowOf(c.type).mismatch));
        EXPECT_EQ(r.caption, CString("错误"));
        EXPECT_EQ(r.Icon(), MB_ICONERROR);
    }
}

// The mismatch box of every type listed so far.
TEST_F(ModelCheckTest, MismatchTexts) {
    // The low byte 0xFF must match no type in the list, so that each mode 1 check below ends in a
    // mismatch.
    sim.SetReg(0, 0xFFFF);
    // The texts are written out rather than taken from the type row, so a changed row is noticed.
    // The name shown can differ from the enumerator: RF00_60 is reported as RF02 and XD00 as XB00.
    const struct { TypeId type; const char* text; } cases[] = {
        {TypeId::KM00, "该仪表不是KM00简易调节器"}, {TypeId::KM40, "该仪表不是KM40简易多段调节器"},
        {TypeId::RB00, "该仪表不是RB00单显表"}, {TypeId::RC00, "该仪表不是RC00双显表"},
        {TypeId::RD00, "该仪表不是RD00调节器"}, {TypeId::RD01, "该仪表不是RD01调节器"},
        {TypeId::RF00_60, "该仪表不是RF02六十段调节器"}, {TypeId::RF01, "该仪表不是RF00五十段双输出调节器"},
        {TypeId::RF00_50, "该仪表不是RF01五十段调节器"}, {TypeId::RH00, "该仪表不是RH00手操器"},
        {TypeId::LG00, "该仪表不是LG00流量仪"}, {TypeId::LG10, "该仪表不是LG10热量仪"},
        {TypeId::LG20, "该仪表不是LG20容积仪"}, {TypeId::LJ00, "该仪表不是LJ00巡检仪"},
        {TypeId::LJ40, "该仪表不是LJ40四显巡检仪"}, {TypeId::LJ02, "该仪表不是LJ02巡检仪"},
        {TypeId::GL02, "该仪表不是GL02巡检仪"}, {TypeId::LJ03, "该仪表不是LJ03巡检仪"},
        {TypeId::NS00, "该仪表不是NS00三通道流量仪"}, {TypeId::NU00, "该仪表不是NU00调节器"},
        {TypeId::NW00, "该仪表不是NW00三通道流量仪"}, {TypeId::NW60, "该仪表不是NW60三通道流量仪"},
        {TypeId::NW70, "该仪表不是NW70定量仪"}, {TypeId::GA00, "该仪表不是GA00记录仪"},
        {TypeId::GC00, "该仪表不是GC00液晶多回路PID"}, {TypeId::GE00, "该仪表不是GE00液晶单回路PID"},
        {TypeId::GF00, "该仪表不是GF00液晶多回路PID"}, {TypeId::GH00, "该仪表不是GH00液晶手操器"},
        {TypeId::GK00, "该仪表不是GK00贸易结算仪"}, {TypeId::GK20, "该仪表不是GK20液晶容积仪"},
        {TypeId::GK30, "该仪表不是GK30天然气积算仪"}, {TypeId::XB00, "该仪表不是XB01采集板卡"},
        {TypeId::XD00, "该仪表不是XB00记录仪"}, {TypeId::XP00, "该仪表不是XP00流量仪"},
        {TypeId::XR00F, "该仪表不是XR00F流量仪"}, {TypeId::XF00, "该仪表不是XF00调节器"},
        {TypeId::XD00C, "该仪表不是XD00C触摸式记录仪"}, {TypeId::XP00C, "该仪表不是XP00C触摸式流量仪"},
        {TypeId::XF00C, "该仪表不是XF00C触摸式调节器"}, {TypeId::NZ10, "该仪表不是NZ10记录仪"},
        {TypeId::ZC00Acq, "该仪表不是ZC01采集板卡"}, {TypeId::ZC00Tx, "该仪表不是ZC02变送板"},
        {TypeId::ZD00, "该仪表不是ZD00记录仪"}, {TypeId::EtherPid, "该仪表不是ZPID以太网PID板"},
        {TypeId::VB10, "该仪表不是VB10超薄记录仪"}, {TypeId::VB60, "该仪表不是VB60超薄流量仪"},
        {TypeId::VB30, "该仪表不是VB30超薄调节仪"}, {TypeId::VE10, "该仪表不是VE10超薄记录仪"},
        {TypeId::VE60, "该仪表不是VE60超薄流量仪"}, {TypeId::VE30, "该仪表不是VE30超薄调节仪"},
        {TypeId::VH10, "该仪表不是VH10超薄记录仪"}, {TypeId::VH60, "该仪表不是VH60超薄流量仪"},
        {TypeId::VH30, "该仪表不是VH30超薄调节仪"}, {TypeId::BQ10, "该仪表不是BQ10导轨多回路采集器"},
        {TypeId::BQ30, "该仪表不是BQ30导轨多回路调节仪"}, {TypeId::BQ60, "该仪表不是BQ60导轨流量仪"},
        {TypeId::GA00T, "该仪表不是GA00T记录仪"}, {TypeId::GA00TAcq, "该仪表不是GA00T采集板"},
        {TypeId::XT00, "该仪表不是XT00记录仪"},
    };
    for (const auto& c : cases) {
        headless::ClearMessageBoxes();
        dlg.m_nModelIndex = IndexOf(c.type);
        EXPECT_FALSE(dlg.CheckModel(0, 1));
        // Comparing the whole list also proves that one failed check raises exactly one box.
        EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{c.text});
    }
}

// After a failed read there is no id to compare, so CheckModel must return false with just the
// link's own message and no mismatch box.
TEST_F(ModelCheckTest, AFailedReadShowsOnlyTheLinkBox) {
    dlg.m_nModelIndex = IndexOf(TypeId::RD00);
    // The silence covers this one request; the next check is answered again, as its exception box
    // shows.
    sim.InjectFault({sim::Fault::kSilence});
    EXPECT_FALSE(dlg.CheckModel(29, 1));
    EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"与仪表通讯超时"});

    // An exception reply is no id: the exception is reported, not a mismatch.
    headless::ClearMessageBoxes();
    // Register 29 is no longer held, so reading it draws exception code 2; this stays in force for
    // ReadModelId below.
    sim.SetHeld(29, 1, false);
    EXPECT_FALSE(dlg.CheckModel(29, 1));
    EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"仪表返回异常码2"});

    // No 16-bit register value can give -1, so finding it again shows that a failed read leaves
    // the caller's variable untouched.
    int id = -1;
    headless::ClearMessageBoxes();
    EXPECT_FALSE(dlg.ReadModelId(29, &id));
    EXPECT_EQ(id, -1);
}

// 0xBEEF has its top bit set: the id must come back as 48879, not sign-extended to -16657.
TEST_F(ModelCheckTest, ReadModelIdGivesTheWholeRegister) {
    sim.SetReg(50, 0xBEEF);
    int id = 0;
    ASSERT_TRUE(dlg.ReadModelId(50, &id));
    EXPECT_EQ(id, 0xBEEF);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST(CheckModelIdTest, TheMismatchBoxBelongsToTheMainWindowEvenWhileASheetIsOpen) {
    headless::Install();
    CMainDlg dlg;
    dlg.m_nModelIndex = IndexOf(TypeId::RD00);
    DlgTemplate t;
    t.caption = "参数设置";
    t.cx = 100;
    t.cy = 50;
    CDialog sheet(t);
    // Queued before DoModal because that call blocks until the dialog ends. The check thus runs
    // while the sheet is open, and EndDialog is what lets DoModal return.
    headless::Then([&] {
        EXPECT_FALSE(dlg.CheckModelId(0, 1));
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    // Without a window of its own the main window's box has no owner window; never the sheet's.
    EXPECT_NE(headless::MessageBoxes()[0].owner, &sheet);
}

// No port is opened in this test, so CheckModelId has to decide from the value passed in and the
// selected model index alone.
TEST(CheckModelIdTest, ComparesWithoutReading) {
    headless::Install();
    CMainDlg dlg;
    dlg.m_nModelIndex = IndexOf(TypeId::LJ00);
    EXPECT_TRUE(dlg.CheckModelId(0x0141, 1));
    EXPECT_TRUE(headless::MessageBoxes().empty());
    EXPECT_FALSE(dlg.CheckModelId(0x0141, 2));
    EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"该仪表不是LJ00巡检仪"});
}

}  // namespace
