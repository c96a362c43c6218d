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

class ModelCheckTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        headless::Install();
        ASSERT_FALSE(sim.StartPty().empty());
        ASSERT_TRUE(sim.LinkCom(1, "data"));
        ASSERT_TRUE(dlg.m_comm[0].Open("COM1", 115200, 0, 0));
    }
    void TearDown() override {
        sim.Stop();
        WorkDirTest::TearDown();
    }
    sim::InstrumentSim sim{IndexOf(TypeId::RD00), 1};
    CMainDlg dlg;
};

TEST_F(ModelCheckTest, EveryTypeAcceptsItsOwnInstrument) {
    // The simulator takes its ids from the protocol description, not from our table.
    for (int i = 0; i < kTypeCount; ++i) {
        sim.SetModel(i);
        dlg.m_nModelIndex = i;
        for (uint16_t reg : sim::InstrumentSim::ModelIdRegisters(i)) {
            EXPECT_TRUE(dlg.CheckModel(static_cast<BYTE>(reg), 1)) << "index " << i << " register " << reg;
            if (i >= IndexOf(TypeId::BQ10) && i <= IndexOf(TypeId::BQ60)) {
                EXPECT_TRUE(dlg.CheckModel(static_cast<BYTE>(reg), 2)) << "index " << i;
            }
        }
    }
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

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
        headless::ClearMessageBoxes();
        sim.SetReg(39, c.value);
        dlg.m_nModelIndex = IndexOf(c.type);
        EXPECT_EQ(dlg.CheckModel(39, c.mode), c.match)
            << IndexOf(c.type) << " " << std::hex << c.value << " mode " << c.mode;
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

TEST_F(ModelCheckTest, MismatchTexts) {
    sim.SetReg(0, 0xFFFF);
    const struct { TypeId type; const char* text; } cases[] = {
        {TypeId::RD00, "该仪表不是RD00调节器"},
        {TypeId::RF01, "该仪表不是RF00五十段双输出调节器"},
        {TypeId::XD00, "该仪表不是XB00记录仪"},
        {TypeId::BQ30, "该仪表不是BQ30导轨多回路调节仪"},
    };
    for (const auto& c : cases) {
        headless::ClearMessageBoxes();
        dlg.m_nModelIndex = IndexOf(c.type);
        EXPECT_FALSE(dlg.CheckModel(0, 1));
        EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{c.text});
    }
}

TEST_F(ModelCheckTest, AFailedReadShowsOnlyTheLinkBox) {
    dlg.m_nModelIndex = IndexOf(TypeId::RD00);
    sim.InjectFault({sim::Fault::kSilence});
    EXPECT_FALSE(dlg.CheckModel(29, 1));
    EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"与仪表通讯超时"});

    // An exception reply is no id: the exception is reported, not a mismatch.
    headless::ClearMessageBoxes();
    sim.SetHeld(29, 1, false);
    EXPECT_FALSE(dlg.CheckModel(29, 1));
    EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"仪表返回异常码2"});

    int id = -1;
    headless::ClearMessageBoxes();
    EXPECT_FALSE(dlg.ReadModelId(29, &id));
    EXPECT_EQ(id, -1);
}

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
    headless::Then([&] {
        EXPECT_FALSE(dlg.CheckModelId(0, 1));
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    // Without a window of its own the main window's box has no owner window; never the sheet's.
    EXPECT_NE(headless::MessageBoxes()[0].owner, &sheet);
}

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
