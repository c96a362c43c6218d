// The pages that move one register block with one request each way: the
// rail-mount system pages, the flow computer's compensation page and the
// acquisition boards' channel pages, against the simulator. One table of
// cases, one per page and type: every register read and written back as it
// was, a failed read that leaves the page as it was, a failed write, the
// model check of each page, and the templates; then what only one page has
// (addresses, display rows, the hidden channels of the small board).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/controller/aicardai.h"
#include "pages/controller/aicardv32ai.h"
#include "pages/controller/bq30syscfgdlg.h"
#include "pages/controller/bq60compdlg.h"
#include "pages/controller/bq60syscfgdlg.h"
#include "platform/headless.h"
#include "tests/support/blockpagetest.h"
#include "tests/support/templatechecks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

struct Pages {
    BQ30SysCfgDlg sys30;
    BQ60SysCfgDlg sys60;
    BQ60CompDlg comp;
    CAiCardAi card;
    CAiCardV32Ai card32;
};

struct PageCase {
    const char* name;
    TypeId model;
    CRegPage& (*page)(Pages&);
    int writeButton;
    int modelReg;
    std::vector<std::pair<int, int>> blocks;
    int anEdit;         // an edit the pattern shows
    bool lowByteOnly;   // the model check compares the id's low byte only
};

const std::vector<PageCase> kCases = {
    {"Bq10System", TypeId::BQ10, [](Pages& p) -> CRegPage& { return p.sys30; }, 1022, 39, {{90, 14}}, 1304, false},
    {"Bq30System", TypeId::BQ30, [](Pages& p) -> CRegPage& { return p.sys30; }, 1022, 39, {{90, 14}}, 1302, false},
    {"Bq60System", TypeId::BQ60, [](Pages& p) -> CRegPage& { return p.sys60; }, 1022, 39, {{90, 18}}, 1304, false},
    // The compensation page compares the id's low byte only, as the boards' pages do.
    {"Bq60Compensation", TypeId::BQ60, [](Pages& p) -> CRegPage& { return p.comp; }, 1022, 39, {{120, 32}}, 1378, true},
    {"Xb00Board", TypeId::XB00, [](Pages& p) -> CRegPage& { return p.card; }, 1023, 50, {{30, 12}}, 0, true},
    {"Ga00tBoard", TypeId::GA00TAcq, [](Pages& p) -> CRegPage& { return p.card; }, 1023, 50, {{30, 4}}, 0, true},
    {"Zc00Board", TypeId::ZC00Acq, [](Pages& p) -> CRegPage& { return p.card32; }, 1023, 50, {{30, 14}}, 0, true},
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class BqBlockPage : public BlockPageTest, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(C().model);
        Show(page());
        ClearRequests();
    }
    const PageCase& C() const { return GetParam(); }
    CRegPage& page() override { return C().page(pages); }
    const Blocks& PageBlocks() const override { return C().blocks; }
    int ModelRegister() const override { return C().modelReg; }
    int WriteButton() const override { return C().writeButton; }

    Pages pages;
};

// Every register holds its own number: codes no list holds, odd floats, addresses and nibbles
// all go back as they came.
TEST_P(BqBlockPage, ReadAndWriteCarryEveryRegister) { ExpectPatternRoundTrip(); }

TEST_P(BqBlockPage, FailedReadLeavesThePageAndFailedWriteShowsNoSuccess) {
    FillPattern();
    Read();
    const int edit = C().anEdit ? C().anEdit : 1253;
    const CString before = C().anEdit ? Text(page(), edit) : CString::Formatted("%d", Selection(page(), edit));
    sim.SetRegs(static_cast<uint16_t>(C().blocks[0].first), Regs(static_cast<size_t>(C().blocks[0].second), 1));
    ClearRequests();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1});
    Read();
    EXPECT_EQ(Pdus(), ExpectedReads());
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(C().anEdit ? Text(page(), edit) : CString::Formatted("%d", Selection(page(), edit)), before);

    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kException, 2, 50, 0x10, 0});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
}

TEST_P(BqBlockPage, ModelCheckOfThePage) {
    struct Id {
        uint16_t value;
        bool passes;
    };
    const uint16_t own = sim::InstrumentSim::ModelIdValue(IndexOf(C().model));
    const Id ids[] = {{own, true},
                      {static_cast<uint16_t>(own ^ 0x0100), C().lowByteOnly},  // another high byte
                      {static_cast<uint16_t>(own + 1), false}};
    FillPattern();
    for (const Id& id : ids) {
        SCOPED_TRACE(id.value);
        sim.SetReg(static_cast<uint16_t>(C().modelReg), id.value);
        ClearRequests();
        headless::ClearMessageBoxes();
        Read();
        Write();
        if (id.passes) {
            EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
            EXPECT_EQ(Pdus().size(), 4u);
        } else {
            ASSERT_EQ(Boxes().size(), 2u);
            EXPECT_EQ(Boxes()[0].Left(10), "该仪表不是");
            EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(C().modelReg), ModelCheckPdu(C().modelReg)}));
        }
    }
}

TEST_P(BqBlockPage, WriteBeforeAnythingWasReadAsksForAChoice) {
    Write();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Left(6), "请选择");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(C().modelReg)}));
}

TEST_P(BqBlockPage, TemplateHoldsEveryDescribedControl) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    const pagetest::BoundCount n = pagetest::ExpectBoundControls(page(), *t);
    EXPECT_GE(n.bound, 4);
    pagetest::ExpectReadWriteButtons(*t, C().writeButton);
    pagetest::LayoutRules rules;
    rules.groupsHold = true;
    pagetest::ExpectControlsApart(*t, rules);
    EXPECT_LE(t->cx * kPixelsPerDlgUnit, 1240);
    EXPECT_LE(t->cy * kPixelsPerDlgUnit, 740);
}

std::string CaseName(const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(RailAndBoards, BqBlockPage, ::testing::ValuesIn(kCases), CaseName);

// ---- the system pages' addresses and display rows ----------------------------------------------

class BqSystemPages : public PageSimTest {
protected:
    DWORD Shown(CIPAddressCtrl& c) {
        DWORD a = 0;
        c.GetAddress(a);
        return a;
    }
    BQ30SysCfgDlg sys30;
    BQ60SysCfgDlg sys60;
};

// Addresses travel first octet first; the port is one 16-bit register. Each lands one register
// earlier on the flow computer.
TEST_F(BqSystemPages, AddressesAndPortTravelInTheirRegisters) {
    struct TypeCase {
        TypeId model;
        CBqSysPage* page;
        int ipReg, portReg;
    };
    for (const TypeCase& tc : {TypeCase{TypeId::BQ30, &sys30, 97, 103}, TypeCase{TypeId::BQ60, &sys60, 96, 102}}) {
        SCOPED_TRACE(IndexOf(tc.model));
        UseModel(tc.model);
        sim.SetRegs(90, Regs(18, 0));
        sim.SetRegs(static_cast<uint16_t>(tc.ipReg), {0xC0A8, 0x010A, 0xFFFF, 0xFF00, 0xC0A8, 0x0101});
        sim.SetReg(static_cast<uint16_t>(tc.portReg), 0x01F6);
        Show(*tc.page);
        ASSERT_TRUE(headless::Click(*tc.page, 1087));
        EXPECT_EQ(Shown(tc.page->m_ipAddr), 0xC0A8010Au);
        EXPECT_EQ(Shown(tc.page->m_ipMask), 0xFFFFFF00u);
        EXPECT_EQ(Shown(tc.page->m_ipGateway), 0xC0A80101u);
        EXPECT_EQ(Text(*tc.page, 1304), "502");

        ASSERT_TRUE(headless::SetIp(*tc.page, 1504, 0x0A000002));
        sim.SetRegs(static_cast<uint16_t>(tc.ipReg), Regs(6, 0));
        for (int id : {1312, 1303, 1307}) ASSERT_TRUE(headless::Pick(*tc.page, id, 0));
        const std::vector<int> more = tc.model == TypeId::BQ30 ? std::vector<int>{1313}
                                                               : std::vector<int>{1311, 1313, 1314, 1315, 1322, 1316,
                                                                                  1317, 1318, 1319, 1323, 1321};
        for (int id : more) ASSERT_TRUE(headless::Pick(*tc.page, id, 0));
        ASSERT_TRUE(headless::Click(*tc.page, 1022));
        EXPECT_EQ(Boxes().back(), "写入成功");
        EXPECT_EQ(sim.GetRegs(static_cast<uint16_t>(tc.ipReg), 6), (Regs{0x0A00, 0x0002, 0xFFFF, 0xFF00, 0xC0A8, 0x0101}));
        EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(tc.portReg)), 0x01F6);
    }
}

// An address the page holds with an octet its register cannot carry stops the write; one
// held while the window was never open still goes out.
TEST_F(BqSystemPages, OctetOutsideItsRangeIsRefused) {
    UseModel(TypeId::BQ30);
    sim.SetRegs(90, Regs(14, 0));
    Show(sys30);
    ASSERT_TRUE(headless::Click(sys30, 1087));
    ClearRequests();
    sys30.m_nIpMask[2] = 300;
    ASSERT_TRUE(headless::Click(sys30, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"子网掩码超出范围(0～255)"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));

    // A page not yet shown takes the address it holds into its control and sends it.
    BQ60SysCfgDlg fresh;
    UseModel(TypeId::BQ60);
    sim.SetRegs(90, Regs(18, 0));
    for (int& o : fresh.m_nIpGateway) o = 7;
    fresh.m_recint = fresh.m_baud = fresh.m_byteorder = fresh.m_report = 0;
    for (int r = 0; r < 5; ++r) fresh.m_screen1[r] = fresh.m_screen2[r] = 0;
    Show(fresh);
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(fresh, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetRegs(100, 2), (Regs{0x0707, 0x0707}));
}

// Four row codes in one register, row 1 on top; a row with nothing chosen is asked for.
TEST_F(BqSystemPages, FlowComputerScreenRowsShareARegister) {
    UseModel(TypeId::BQ60);
    sim.SetRegs(90, Regs(18, 0));
    sim.SetRegs(103, {0x4710, 0x0008, 0x0123, 0x0004});
    Show(sys60);
    ASSERT_TRUE(headless::Click(sys60, 1087));
    EXPECT_EQ(Selection(sys60, 1311), 4);  // "瞬时"
    EXPECT_EQ(Selection(sys60, 1313), 7);  // "累积"
    EXPECT_EQ(Selection(sys60, 1314), 1);  // "路1"
    EXPECT_EQ(Selection(sys60, 1315), 0);  // "空行"
    EXPECT_EQ(Selection(sys60, 1322), 8);  // "热累"
    EXPECT_EQ(Selection(sys60, 1319), 3);
    for (int id : {1312, 1303, 1307, 1321}) ASSERT_TRUE(headless::Pick(sys60, id, 0));
    ASSERT_TRUE(headless::Pick(sys60, 1316, 5));
    sim.SetRegs(103, Regs(4, 0));
    ASSERT_TRUE(headless::Click(sys60, 1022));
    EXPECT_EQ(sim.GetRegs(103, 4), (Regs{0x4710, 0x0008, 0x5123, 0x0004}));

    sys60.m_screen2[1] = -1;  // nothing chosen in the second row of screen 2
    sys60.UpdateData(FALSE);
    ClearRequests();
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(sys60, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择屏2第二行"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
}

// ---- the small acquisition board ---------------------------------------------------------------

class SmallBoard : public PageSimTest {
protected:
    CAiCardAi page;
};

TEST_F(SmallBoard, ShowsFourChannelsAndNeverSendsTheOthers) {
    UseModel(TypeId::GA00TAcq);
    sim.SetRegs(30, {0x0118, 0, 33, 14, 5, 5, 5, 5});
    Show(page);
    for (int c = 4; c < 12; ++c) EXPECT_FALSE(page.GetDlgItem(CAiCardPage::SignalCombo(c))->IsWindowVisible()) << c;
    for (int id = 2022; id <= 2031; ++id) EXPECT_FALSE(page.GetDlgItem(id)->IsWindowVisible()) << id;
    for (int id = 2018; id <= 2021; ++id) EXPECT_TRUE(page.GetDlgItem(id)->IsWindowVisible()) << id;
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(50), ReadPdu(30, 4)}));
    EXPECT_EQ(Selection(page, 1253), 24);  // "4-20mA": the high byte is not the code
    EXPECT_EQ(page.m_nSignalType[4], -1);
    ASSERT_TRUE(headless::Pick(page, 1257, 1));
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1023));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(50), pagetest::WritePdu(30, {24, 1, 33, 14})}));
    EXPECT_EQ(sim.GetReg(34), 5);
}

}  // namespace
