// The flow meters' metering-device, medium and shift-report pages against
// the simulator: blocks exchanged in sequence and items behind a select
// register. Per model layout the request sequences of a read and a write;
// the failure rules of each page's sequence; the shift minutes (on the hour,
// half past, or another minute kept as read) both ways; the entries that
// stop a write.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/flow/mfclassdlg.h"
#include "pages/flow/mffluiddlg.h"
#include "pages/flow/mfmeterdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/typearg.h"

namespace {

using pagetest::FloatRegs;
using pagetest::Pdu;
using pagetest::Regs;

Regs Cat(std::initializer_list<Regs> parts) { return pagetest::Concat(parts); }

class FlowTradePages : public PageSimTest {
protected:
    void Open(TypeId model, CRegPage& page) {
        UseModel(model);
        Show(page);
        ClearRequests();
    }
    void Read(CRegPage& page) { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write(CRegPage& page) { ASSERT_TRUE(headless::Click(page, 1022)); }
    // The nth function-16 request from now fails with an exception reply.
    void FailWrite(int skip) { sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, skip}); }
    void FailRead(int skip) { sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, skip}); }

    CMfMeterDlg meter;
    CMfFluidDlg fluid;
    CMfClassDlg shifts;
};

// ---- metering device ------------------------------------------------------------------------

// Block 102..113: device 13, materials 17 and 4, bores, coefficients, "3段".
Regs MeterMain() {
    return Cat({{13, 17, 4}, FloatRegs(100.0f), FloatRegs(62.5f), FloatRegs(11.5f), FloatRegs(16.25f), {2}});
}
Regs Segment(int s) { return Cat({FloatRegs(10.0f * static_cast<float>(s + 1)), FloatRegs(0.5f + static_cast<float>(s))}); }

class MeterPage : public FlowTradePages, public ::testing::WithParamInterface<TypeId> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(GetParam()), 114));
        Open(GetParam(), meter);
        Load();
    }
    void Load() {
        sim.SetRegs(102, MeterMain());
        for (int s = 0; s < 8; ++s) sim.SetItemRegs(114, s, 115, Segment(s));
        sim.SetReg(220, 1);
    }
    void Clear() {
        sim.SetRegs(102, Regs(12, 0));
        for (int s = 0; s < 8; ++s) sim.SetItemRegs(114, s, 115, Regs(4, 0));
        sim.SetReg(220, 0);
    }
    static std::vector<Pdu> Reads(int segments, bool mode) {
        std::vector<Pdu> out = {ModelCheckPdu(39), ReadPdu(102, 12)};
        for (int s = 0; s < segments; ++s) {
            out.push_back(pagetest::SelectPdu(114, s));
            out.push_back(ReadPdu(115, 4));
        }
        if (mode) out.push_back(ReadPdu(220, 1));
        return out;
    }
};

TEST_P(MeterPage, ReadAndWriteCarryTheMainBlockEverySegmentAndTheRootMode) {
    Read(meter);
    EXPECT_EQ(Pdus(), Reads(8, true));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Selection(meter, 1370), 2);  // "3段": all eight segments still exchanged
    EXPECT_EQ(Selection(meter, 1367), 13);
    EXPECT_EQ(Selection(meter, 1372), 1);
    EXPECT_EQ(Text(meter, 1338), "100");
    EXPECT_EQ(Text(meter, 1371), "20");    // segment 2's upper limit
    EXPECT_EQ(Text(meter, 1342), "7.5");   // segment 8's coefficient

    Clear();
    ClearRequests();
    Write(meter);
    std::vector<Pdu> want = {ModelCheckPdu(39), pagetest::WritePdu(102, MeterMain())};
    for (int s = 0; s < 8; ++s) want.push_back(pagetest::SelectWritePdu(114, s, Segment(s)));
    want.push_back(pagetest::WritePdu(220, {1}));
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int s = 0; s < 8; ++s) EXPECT_EQ(sim.GetItemRegs(114, s, 115, 4), Segment(s)) << "segment " << s;
}

INSTANTIATE_TEST_SUITE_P(Models, MeterPage, ::testing::Values(TypeId::NW00, TypeId::GK00, TypeId::GK30));

// A failed segment ends the segments; 220 is still read and the page shows what arrived.
TEST_F(FlowTradePages, MeterSegmentFailureStillReadsTheRootModeAndShows) {
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::NW00), 114));
    Open(TypeId::NW00, meter);
    sim.SetRegs(102, MeterMain());
    for (int s = 0; s < 8; ++s) sim.SetItemRegs(114, s, 115, Segment(s));
    sim.SetReg(220, 1);
    FailRead(2 + 4);  // model check, main block and segments 1..4 pass; segment 5 fails
    Read(meter);
    std::vector<Pdu> want = {ModelCheckPdu(39), ReadPdu(102, 12)};
    for (int s = 0; s < 5; ++s) {
        want.push_back(pagetest::SelectPdu(114, s));
        want.push_back(ReadPdu(115, 4));
    }
    want.push_back(ReadPdu(220, 1));
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_FLOAT_EQ(meter.m_qmax[3], 40.0f);
    for (int s = 4; s < 8; ++s) EXPECT_EQ(meter.m_qmax[s], 0.0f) << "segment " << s;
    EXPECT_EQ(Text(meter, 1338), "100");
    EXPECT_EQ(Text(meter, 1349), "40");
    EXPECT_EQ(Selection(meter, 1372), 1);

    // A failure at 220: the members hold what was read, the controls what they showed.
    sim.SetRegs(105, FloatRegs(250.0f));
    headless::ClearMessageBoxes();
    FailRead(2 + 8);
    Read(meter);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_FLOAT_EQ(meter.m_D, 250.0f);
    EXPECT_FLOAT_EQ(meter.m_qmax[7], 80.0f);
    EXPECT_EQ(Text(meter, 1338), "100");
    EXPECT_EQ(Text(meter, 1353), "0");
}

// A failed write ends the sequence: earlier requests stay written, no success.
TEST_F(FlowTradePages, MeterWriteFailureEndsTheSequence) {
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::GK00), 114));
    Open(TypeId::GK00, meter);
    Write(meter);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择测量装置"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));

    sim.SetRegs(102, MeterMain());
    for (int s = 0; s < 8; ++s) sim.SetItemRegs(114, s, 115, Segment(s));
    sim.SetReg(220, 1);
    Read(meter);
    for (int s = 0; s < 8; ++s) sim.SetItemRegs(114, s, 115, Regs(4, 0));
    sim.SetReg(220, 0);
    ClearRequests();
    headless::ClearMessageBoxes();
    FailWrite(4);  // main block and segments 1..3 pass
    Write(meter);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    EXPECT_EQ(Pdus().size(), 2u + 4u);
    EXPECT_EQ(sim.GetItemRegs(114, 2, 115, 4), Segment(2));
    EXPECT_EQ(sim.GetItemRegs(114, 4, 115, 4), Regs(4, 0));
    EXPECT_EQ(sim.GetReg(220), 0);
}

// ---- medium --------------------------------------------------------------------------------

Regs FluidBlock1() {
    return Cat({{26}, FloatRegs(0.101325f), {1}, FloatRegs(0.7174f), {200, 95}, FloatRegs(0.998f), FloatRegs(1.3f),
                FloatRegs(10.5f), FloatRegs(1.5f), FloatRegs(-2.0f)});
}
Regs FluidBlock2() { return Cat({FloatRegs(2675.5f), FloatRegs(0.25f), FloatRegs(-0.125f)}); }

TEST_F(FlowTradePages, MediumExchangesItsThreeBlocksInOrder) {
    for (TypeId model : {TypeId::NW00, TypeId::GK00, TypeId::GK30}) {
        SCOPED_TRACE(IndexOf(model));
        sim.SetModel(IndexOf(model));
        main.m_nModelIndex = IndexOf(model);
        if (model == TypeId::NW00) Open(model, fluid);
        sim.SetRegs(119, FluidBlock1());
        sim.SetRegs(221, FluidBlock2());
        sim.SetReg(243, 60);
        ClearRequests();
        headless::ClearMessageBoxes();
        Read(fluid);
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ReadPdu(119, 18), ReadPdu(221, 6), ReadPdu(243, 1)}));
        EXPECT_EQ(Selection(fluid, 1372), 26);  // "F27：天然气"
        EXPECT_EQ(Text(fluid, 1376), "200");    // relative humidity: no range of its own
        EXPECT_EQ(Text(fluid, 1386), "60");
        EXPECT_EQ(Text(fluid, 1385), "2675.5");
        sim.SetRegs(119, Regs(18, 0));
        sim.SetRegs(221, Regs(6, 0));
        sim.SetReg(243, 0);
        ClearRequests();
        Write(fluid);
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), pagetest::WritePdu(119, FluidBlock1()),
                                            pagetest::WritePdu(221, FluidBlock2()), pagetest::WritePdu(243, {60})}));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    }
}

// A read failing at block 2 keeps block 1 in the members only; a write failing there sends
// nothing after it.
TEST_F(FlowTradePages, MediumFailureEndsTheSequence) {
    Open(TypeId::GK00, fluid);
    sim.SetRegs(119, FluidBlock1());
    FailRead(2);
    Read(fluid);
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ReadPdu(119, 18), ReadPdu(221, 6)}));
    EXPECT_EQ(fluid.m_fluidtype, 26);
    EXPECT_EQ(Selection(fluid, 1372), -1);
    EXPECT_EQ(Text(fluid, 1373), "0");

    Read(fluid);
    ClearRequests();
    headless::ClearMessageBoxes();
    FailWrite(1);
    Write(fluid);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    EXPECT_EQ(Pdus().size(), 3u);
}

// The reference humidity outside 0..100 stops the write before anything is sent.
TEST_F(FlowTradePages, ReferenceHumidityOutsideItsRangeStopsTheWrite) {
    Open(TypeId::NW00, fluid);
    sim.SetRegs(119, FluidBlock1());
    Read(fluid);
    struct Case {
        const char* ctrl1376;
        const char* ctrl1386;
        const char* box;
    } cases[] = {{"50", "101", "标况湿度超出范围(0～100)"},
                 {"50", "-1", "标况湿度超出范围(0～100)"},
                 {"256", "50", "相对湿度超出范围(0～255)"},
                 {"255", "100", "写入成功"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ctrl1386);
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(fluid, 1376, c.ctrl1376));
        ASSERT_TRUE(headless::Type(fluid, 1386, c.ctrl1386));
        Write(fluid);
        EXPECT_EQ(Boxes(), (std::vector<CString>{c.box}));
        EXPECT_EQ(Pdus().size(), std::string(c.box) == "写入成功" ? 4u : 1u);
    }
    EXPECT_EQ(sim.GetReg(125), 255);
    EXPECT_EQ(sim.GetReg(243), 100);
}

// ---- shift report --------------------------------------------------------------------------

struct ShiftCase {
    TypeId model;
    int base;
};

class ShiftPage : public FlowTradePages, public ::testing::WithParamInterface<ShiftCase> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(GetParam().model), static_cast<uint16_t>(Sel())));
        Open(GetParam().model, shifts);
    }
    int B() const { return GetParam().base; }
    int Sel() const { return B() + 1; }
    void Shift(int s, Regs regs) { sim.SetItemRegs(static_cast<uint16_t>(Sel()), s, static_cast<uint16_t>(B() + 2), regs); }
    Regs Held(int s) const { return sim.GetItemRegs(static_cast<uint16_t>(Sel()), s, static_cast<uint16_t>(B() + 2), 4); }
};

TEST_P(ShiftPage, EveryShiftIsReadAndWrittenWithItsIndexAndMinutesNoListHoldsGoBackAsRead) {
    sim.SetReg(static_cast<uint16_t>(B()), 1);  // one shift: all three still exchanged
    Shift(0, {8, 0, 16, 30});
    Shift(1, {16, 15, 23, 0x0100});  // 15: shown as half past, kept; the high byte is not a minute
    Shift(2, {23, 30, 30, 0});       // hour 30: no such entry, kept
    Read(shifts);
    std::vector<Pdu> reads = {ModelCheckPdu(39), ReadPdu(B(), 1)};
    for (int s = 0; s < 3; ++s) {
        reads.push_back(pagetest::SelectPdu(Sel(), s));
        reads.push_back(ReadPdu(B() + 2, 4));
    }
    EXPECT_EQ(Pdus(), reads);
    EXPECT_EQ(Selection(shifts, 1546), 0);
    EXPECT_EQ(Selection(shifts, 1548), 0);  // "0"
    EXPECT_EQ(Selection(shifts, 1550), 1);  // "30"
    EXPECT_EQ(Selection(shifts, 1552), 1);  // 15 reads as "30"
    EXPECT_EQ(shifts.m_startminute[1], 1);
    EXPECT_EQ(Selection(shifts, 1554), 0);
    EXPECT_EQ(Selection(shifts, 1557), -1);
    EXPECT_EQ(Selection(shifts, 1555), 23);

    ClearRequests();
    Write(shifts);
    const Regs want[3] = {{8, 0, 16, 30}, {16, 15, 23, 0}, {23, 30, 30, 0}};
    std::vector<Pdu> writes = {ModelCheckPdu(39), pagetest::WritePdu(B(), {1})};
    for (int s = 0; s < 3; ++s) writes.push_back(pagetest::SelectWritePdu(Sel(), s, want[s]));
    EXPECT_EQ(Pdus(), writes);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Held(s), want[s]) << "shift " << s;

    ASSERT_TRUE(headless::Pick(shifts, 1552, 0));  // a minute chosen replaces the one kept
    Write(shifts);
    EXPECT_EQ(Held(1), (Regs{16, 0, 23, 0}));
}

// A count of 0 shows nothing chosen and goes back as 0; a shift that fails still shows the
// count and the shifts before it; a write that fails leaves earlier shifts written.
TEST_P(ShiftPage, FailuresPartWay) {
    sim.SetReg(static_cast<uint16_t>(B()), 0);
    Shift(0, {6, 30, 14, 0});
    FailRead(3);  // model check, count and shift 1 pass; shift 2's window fails
    Read(shifts);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Pdus().size(), 6u);
    EXPECT_EQ(Selection(shifts, 1546), -1);
    EXPECT_EQ(Selection(shifts, 1547), 6);
    EXPECT_EQ(Selection(shifts, 1548), 1);

    sim.SetReg(static_cast<uint16_t>(B()), 3);
    headless::ClearMessageBoxes();
    ClearRequests();
    FailWrite(2);  // count and shift 1 pass
    Write(shifts);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    EXPECT_EQ(Pdus().size(), 4u);
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(B())), 0);
    EXPECT_EQ(Held(0), (Regs{6, 30, 14, 0}));

    // A failed count read changes nothing on the page.
    sim.SetReg(static_cast<uint16_t>(B()), 2);
    Shift(0, {1, 0, 2, 0});
    headless::ClearMessageBoxes();
    FailRead(1);
    Read(shifts);
    EXPECT_EQ(Selection(shifts, 1547), 6);
    EXPECT_EQ(Selection(shifts, 1546), -1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShiftPage,
                         ::testing::Values(ShiftCase{TypeId::NW00, 202}, ShiftCase{TypeId::NW60, 400},
                                           ShiftCase{TypeId::GK00, 202}),
                         [](const auto& info) { return "Model" + std::to_string(IndexOf(info.param.model)); });

// ---- templates -----------------------------------------------------------------------------

TEST_F(FlowTradePages, TemplatesHoldEveryDescribedControl) {
    for (CRegPage* p : std::initializer_list<CRegPage*>{&meter, &fluid, &shifts}) {
        const DlgTemplate* t = FindDlgTemplate(p->GetTemplateId());
        ASSERT_NE(t, nullptr);
        pagetest::ExpectBoundControls(*p, *t);
        pagetest::ExpectReadWriteButtons(*t);
        pagetest::LayoutRules rules;
        rules.groupsHold = true;
        pagetest::ExpectControlsApart(*t, rules);
    }
}

}  // namespace
