// The device, fluid, coal-gas and alarm pages of the flow recorders against
// the simulator, for both register sets: the flow select before every flow,
// the nested selects (segment, component, alarm) read and written with their
// index, values kept as they came, and what each page refuses or converts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/flow/llv16almdlg.h"
#include "pages/flow/llv16coalgas.h"
#include "pages/flow/llv16fluiddlg.h"
#include "pages/flow/llv16meterdlg.h"
#include "platform/headless.h"
#include "tests/pages/flow/flowrecsim.h"
#include "tests/sim/modelbanks.h"

namespace {

using namespace flowrec;
using pagetest::Concat;
using pagetest::FloatRegs;
using pagetest::SelectPdu;
using pagetest::SelectWritePdu;
using pagetest::WritePdu;

std::string LayoutName(const ::testing::TestParamInfo<Layout>& info) { return info.param.name; }

// Flow 0 gets 0.25, 0.5 and so on, and each later flow lies 10 lower, so flow 2 starts at -9.75.
// With at most ten values per flow the ranges do not meet, and a value under the wrong flow shows.
// Quarters are exact in binary.
float Val(int n, int k) { return 0.25f * static_cast<float>(k + 1) - 10.0f * static_cast<float>(n); }

// The requests a read and a write of every flow in use send: the model check, then per flow
// the flow select and what add(requests, n) gives.
struct Requests {
    // The model check is a read even when a write follows. The faults below that count reads must
    // include it, and those that count writes must not.
    std::vector<Pdu> reads = {ReadRegsPdu(0, 1)};
    std::vector<Pdu> writes = {ReadRegsPdu(0, 1)};
    // Items behind a nested select: read as select and window, written with their index.
    void Items(int sel, int window, int items, const std::function<Regs(int)>& regs) {
        for (int i = 0; i < items; ++i) {
            reads.push_back(SelectPdu(sel, i));
            reads.push_back(ReadRegsPdu(sel + 1, window));
            // Index and window go out together, so an item costs two requests when read and one
            // when written.
            writes.push_back(SelectWritePdu(sel, i, regs(i)));
        }
    }
    // A block read and written as it stands.
    void Block(int start, const Regs& regs) {
        // A block carries no index of its own. It reaches the right flow only because PerFlow()
        // has put the flow select before it.
        reads.push_back(ReadRegsPdu(start, static_cast<int>(regs.size())));
        writes.push_back(WritePdu(start, regs));
    }
};

// A write sends the flow select too, because neither a block nor an item behind a nested select
// names the flow. The callback adds the rest of a flow in the order the page sends it.
Requests PerFlow(const Layout& l, const std::function<void(Requests&, int n)>& add) {
    Requests r;
    for (int n = 0; n < l.flows; ++n) {
        r.reads.push_back(SelectFlow(l, n));
        r.writes.push_back(SelectFlow(l, n));
        add(r, n);
    }
    return r;
}

// A page of type P on the simulator, with the flows of the layout.
template <class P>
class FlowPageTest : public PageSimTest, public ::testing::WithParamInterface<Layout> {
protected:
    // Called at the end of each fixture's SetUp() and not from a SetUp() here, because the
    // simulator's bank and any extra count of the page have to be in place before the page is
    // shown.
    void Open() {
        UseModel(L().model);
        page.m_nFlowCount = L().flows;
        Show(page);
        ClearRequests();
    }
    const Layout& L() const { return GetParam(); }
    uint16_t U(int reg) const { return static_cast<uint16_t>(reg); }
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    // The button is a parameter because the coal-gas page writes with 1023.
    void Write(int id = 1022) { ASSERT_TRUE(headless::Click(page, id)); }

    P page;
};

// ---- device page ------------------------------------------------------------------------------

// Device block of flow n: flow 0 holds the device code 255 and three segments.
Regs DeviceRegs(int n) {
    // 17 registers: the device code, two floats, two list codes, four floats, one more code and
    // the segment count. The count is last, at offset 16, where the tests below look for it.
    return Concat({{static_cast<uint16_t>(n == 0 ? 255 : n)}, FloatRegs(Val(n, 0)), FloatRegs(Val(n, 1)),
                   {static_cast<uint16_t>(n), static_cast<uint16_t>(n + 1)}, FloatRegs(150.0f), FloatRegs(Val(n, 3)),
                   FloatRegs(11.6f), FloatRegs(Val(n, 5)), {1, static_cast<uint16_t>(n == 0 ? 3 : 8)}});
}
// Upper limit and coefficient of a segment, two registers each. For flow 1 and segment 8 the base
// value is 2, which gives 6 and 2.5.
Regs SegmentRegs(int n, int s) { return Concat({FloatRegs(Val(n, s) * 3.0f), FloatRegs(Val(n, s) + 0.5f)}); }

class FlowRecMeterPage : public FlowPageTest<CLLV16MeterDlg> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(L().model), U(L().seg)));
        Open();
    }
    // The segments sit behind two selects, so the last argument of SetItemRegs names the flow and
    // the second the segment. The parameter replaces the segment count of flow 1 only.
    void Load(int knum0 = 3) {
        for (int n = 0; n < 8; ++n) {
            Regs d = DeviceRegs(n);
            if (n == 0) d.back() = static_cast<uint16_t>(knum0);
            sim.SetItemRegs(U(L().sel), n, U(L().dev), d);
            for (int s = 0; s < 8; ++s) sim.SetItemRegs(U(L().seg), s, U(L().seg + 1), SegmentRegs(n, s), n);
        }
    }
    void Clear() {
        for (int n = 0; n < 8; ++n) {
            sim.SetItemRegs(U(L().sel), n, U(L().dev), Regs(17, 0x5A5A));
            for (int s = 0; s < 8; ++s) sim.SetItemRegs(U(L().seg), s, U(L().seg + 1), Regs(4, 0x5A5A), n);
        }
    }
};

TEST_P(FlowRecMeterPage, ReadsTheDeviceAndEverySegmentAndWritesThemBack) {
    Load();
    Read();
    // The order is part of the expectation: flow select, device block, then the segments, flow by
    // flow.
    const Requests expected = PerFlow(L(), [this](Requests& r, int n) {
        r.Block(L().dev, DeviceRegs(n));
        r.Items(L().seg, 4, 8, [n](int s) { return SegmentRegs(n, s); });  // all eight, whatever the count
    });
    EXPECT_EQ(Pdus(), expected.reads);
    EXPECT_EQ(Selection(page, 1606), -1);  // device code 255: the signed byte -1, kept
    // The record's -1 equals the value of a list never chosen, yet the write below has to return
    // 255. The page must therefore keep what it read and not refuse the code.
    EXPECT_EQ(page.m_flow[0].Type, -1);
    EXPECT_EQ(Selection(page, 1614), 2);   // "3段"
    EXPECT_EQ(page.m_flow[0].KNum, 3);
    EXPECT_EQ(Text(page, 1609), "150");
    EXPECT_EQ(Text(page, 1611), "11.6");
    EXPECT_EQ(Text(page, 1629), "6");  // segment 8 upper limit: 2 x 3
    EXPECT_FLOAT_EQ(page.m_flow[L().flows - 1].K[7], Val(L().flows - 1, 7) + 0.5f);

    // With the marker on the instrument, the stored values checked below can only come from this
    // write.
    Clear();
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), expected.writes);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetItemRegs(U(L().sel), 0, U(L().dev), 17), DeviceRegs(0));
    // The last segment of the last flow in use, the final item a complete write reaches.
    EXPECT_EQ(sim.GetItemRegs(U(L().seg), 7, U(L().seg + 1), 4, L().flows - 1), SegmentRegs(L().flows - 1, 7));
}

// A segment count 0 read goes back as 0; one never read (or loaded as 0) stops the write.
TEST_P(FlowRecMeterPage, SegmentCountPickedIsTheCountAndNoneStopsTheWrite) {
    // On a new page the count is 0 because nothing was read. The write stops at the model check
    // and names the flow and the list.
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择流量1系数段数"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));

    Load(0);  // no segment count on the instrument
    Read();
    EXPECT_EQ(Selection(page, 1614), -1);
    // The record again holds 0, as on the new page, but this time the instrument sent it. The
    // write that follows succeeds, so the page must tell the two cases apart by more than this
    // number.
    EXPECT_EQ(page.m_flow[0].KNum, 0);
    Clear();
    headless::ClearMessageBoxes();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetItemReg(U(L().sel), 0, U(L().dev + 16)), 0);
    EXPECT_EQ(sim.GetItemReg(U(L().sel), 0, U(L().dev)), 255);

    // Index 7 stands for 8 segments, and the pick overrides the 0 kept from the read.
    ASSERT_TRUE(headless::Pick(page, 1614, 7));
    ClearRequests();
    Write();
    EXPECT_EQ(page.m_flow[0].KNum, 8);
    EXPECT_EQ(sim.GetItemReg(U(L().sel), 0, U(L().dev + 16)), 8);
}

TEST_P(FlowRecMeterPage, FailureInASegmentKeepsWhatArrivedBeforeIt) {
    Load();
    sim.InjectFault({sim::Fault::kSilence, 0, 50, 3, 1 + 1 + 2});  // model check, device block, segments 1 and 2
    Read();
    // The model check, the flow select with the device block, and a select and a read for three
    // segments: 1 + 2 + 6 = 9. Nothing follows the read that got no answer.
    EXPECT_EQ(Pdus().size(), 1u + 2 + 2 * 3);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"与仪表通讯超时"}));
    EXPECT_EQ(page.m_flow[0].KNum, 3);
    // Segment 2 arrived with 0.5 * 3 = 1.5, while segment 3 keeps the 0 of a new record. Flow 2
    // was not reached and its device code is still -1.
    EXPECT_FLOAT_EQ(page.m_flow[0].qmax[1], Val(0, 1) * 3.0f);
    EXPECT_EQ(page.m_flow[0].qmax[2], 0.0f);
    EXPECT_EQ(page.m_flow[1].Type, -1);
}

INSTANTIATE_TEST_SUITE_P(Models, FlowRecMeterPage, ::testing::Values(kXP00, kVB60), LayoutName);

// ---- fluid page -------------------------------------------------------------------------------

// Medium block of flow n: flow 0 holds the medium code 25 and a humidity byte of 200.
Regs FluidRegs(int n) {
    // 25 registers: the medium code, a float, a list code, another float, three percentages of one
    // register each, and eight floats. The humidity is the first percentage, at offset 6.
    Regs r = Concat({{static_cast<uint16_t>(n == 0 ? 25 : n)}, FloatRegs(Val(n, 0)), {1}, FloatRegs(Val(n, 1)),
                     {static_cast<uint16_t>(n == 0 ? 200 : 50), 100, 0x7F}});
    for (int k = 2; k < 10; ++k) r = Concat({r, FloatRegs(Val(n, k))});
    return r;
}

class FluidPage : public FlowPageTest<CLLV16FluidDlg> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(L().model), U(L().sel)));
        Open();
    }
    void Load() {
        for (int n = 0; n < 8; ++n) sim.SetItemRegs(U(L().sel), n, U(L().fluid), FluidRegs(n));
    }
    Regs Stored(int n) const { return sim.GetItemRegs(U(L().sel), n, U(L().fluid), 25); }
};

TEST_P(FluidPage, ReadsTheMediumBlockAndWritesItBackUnchanged) {
    Load();
    Read();
    const Requests expected = PerFlow(L(), [this](Requests& r, int n) { r.Block(L().fluid, FluidRegs(n)); });
    EXPECT_EQ(Pdus(), expected.reads);
    EXPECT_EQ(Selection(page, 1372), 25);  // "F26：人工煤气"
    EXPECT_EQ(Selection(page, 1374), 1);
    // A percentage is the low byte read as a signed number: 200 - 256 = -56. Writing it back must
    // give 200 again, which the comparison with FluidRegs(0) confirms.
    EXPECT_EQ(Text(page, 1376), "-56");   // the signed byte 200
    EXPECT_EQ(Text(page, 1386), "100");
    EXPECT_EQ(Text(page, 1377), "127");
    EXPECT_EQ(Text(page, 1384), "2.5");

    for (int n = 0; n < 8; ++n) sim.SetItemRegs(U(L().sel), n, U(L().fluid), Regs(25, 0x5A5A));
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), expected.writes);
    EXPECT_EQ(Stored(0), FluidRegs(0));
}

// Accepted numbers go out as one byte with the upper half of the register clear, so -1 becomes
// 0x00FF and not 0xFFFF. Values outside -128 to 127 would change on the way and are refused before
// any flow is sent.
TEST_P(FluidPage, PercentagesTravelAsSignedBytesAndOthersAreRefused) {
    Load();
    Read();
    const struct {
        const char* typed;
        uint16_t reg;  // written; 0: refused
    } cases[] = {{"-128", 0x80}, {"127", 0x7F}, {"-1", 0xFF}, {"0", 0}, {"128", 0}, {"300", 0}, {"-129", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(headless::Type(page, 1376, c.typed));
        // The marker makes the accepted 0 visible, since the register must change from 0x5A5A to
        // 0.
        sim.SetItemReg(U(L().sel), 0, U(L().fluid + 6), 0x5A5A);
        ClearRequests();
        headless::ClearMessageBoxes();
        Write();
        // A register value of 0 in the table means refusal, except in the row that types 0.
        const bool refused = c.reg == 0 && CString(c.typed) != "0";
        if (refused) {
            EXPECT_EQ(Boxes(), (std::vector<CString>{"流量1相对湿度超出范围(-128～127)"}));
            EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        } else {
            EXPECT_EQ(sim.GetItemReg(U(L().sel), 0, U(L().fluid + 6)), c.reg);
        }
    }
}

// A read failing at a flow's block keeps the flows before it; a write failing there sends nothing
// after it, and neither reports success.
TEST_P(FluidPage, FailureAtAFlowsBlockKeepsTheFlowsBeforeIt) {
    // The second flow fails where there is one, so that an earlier flow can show its data was
    // kept. On a single-flow layout the first fails and the loops over earlier flows do nothing.
    const int failing = L().flows > 1 ? 1 : 0;
    Load();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1 + failing});  // the model check, the blocks before
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 2 * (failing + 1)));
    for (int n = 0; n < failing; ++n) EXPECT_EQ(page.m_flow[n].Type, n == 0 ? 25 : n) << "flow " << n + 1;
    EXPECT_EQ(page.m_flow[failing].Type, -1);

    // Reads again after the fault is spent, since a write needs the records of the later flows
    // filled.
    Read();
    for (int n = 0; n < 8; ++n) sim.SetItemRegs(U(L().sel), n, U(L().fluid), Regs(25, 0x5A5A));
    ClearRequests();
    headless::ClearMessageBoxes();
    // Each earlier flow uses two writes, its select and its block, and one more passes for the
    // select of the failing flow. With failing = 1 that is 3, so the fourth write gets the
    // exception.
    sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, 2 * failing + 1});  // its select goes through
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 2 * (failing + 1)));
    for (int n = 0; n < failing; ++n) EXPECT_EQ(Stored(n), FluidRegs(n)) << "flow " << n + 1;
    for (int n = failing; n < L().flows; ++n) EXPECT_EQ(Stored(n), Regs(25, 0x5A5A)) << "flow " << n + 1;
}

INSTANTIATE_TEST_SUITE_P(Models, FluidPage, ::testing::Values(kXP00, kVB60), LayoutName);

// ---- coal-gas page ----------------------------------------------------------------------------

// Component i of flow n; flow 0 holds 10, 20 and 70 percent of three components.
float Component(int n, int i) {
    // Flow 1 adds up to exactly 100. In the others component i is i / 2 plus the flow index, so
    // flow 2 has 94.5 in total.
    if (n == 0) return i == 1 ? 10.0f : i == 4 ? 20.0f : i == 10 ? 70.0f : 0.0f;
    return 0.5f * static_cast<float>(i) + static_cast<float>(n);
}

class CoalGasPage : public FlowPageTest<CLLV16COALGAS> {
protected:
    // The components use a nested select like the segments: the bank is registered at the
    // component select, and the flow is the last argument of each access.
    void SetUp() override {
        PageSimTest::SetUp();
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(L().model), U(L().gas)));
        Open();
    }
    void Load() {
        for (int n = 0; n < 8; ++n)
            for (int i = 0; i < 18; ++i) sim.SetItemRegs(U(L().gas), i, U(L().gas + 1), FloatRegs(Component(n, i)), n);
    }
};

// The expected writes hold 18 components per flow and nothing else, so a total sent along would
// fail the comparison.
TEST_P(CoalGasPage, EachComponentBehindItsSelectAndTheTotalNeverSent) {
    Load();
    Read();
    const Requests expected = PerFlow(
        L(), [this](Requests& r, int n) { r.Items(L().gas, 2, 18, [n](int i) { return FloatRegs(Component(n, i)); }); });
    EXPECT_EQ(Pdus(), expected.reads);
    EXPECT_EQ(Text(page, CLLV16COALGAS::kSumId), "100");
    EXPECT_EQ(Text(page, CLLV16COALGAS::kFirstComponentId + 10), "70");

    for (int n = 0; n < 8; ++n)
        for (int i = 0; i < 18; ++i) sim.SetItemRegs(U(L().gas), i, U(L().gas + 1), Regs(2, 0x5A5A), n);
    ClearRequests();
    // This page has no button 1022, so a click with the default of Write() would not start a
    // write.
    EXPECT_EQ(page.GetDlgItem(1022), nullptr);
    Write(1023);
    EXPECT_EQ(Pdus(), expected.writes);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
}

TEST_P(CoalGasPage, TotalFollowsTheButtonAndTheFlowShownOnly) {
    Load();
    Read();
    ClearRequests();
    ASSERT_TRUE(headless::Type(page, CLLV16COALGAS::kFirstComponentId + 10, "67.5"));
    EXPECT_EQ(Text(page, CLLV16COALGAS::kSumId), "100");  // until asked
    // The button adds up what the boxes show, 10 + 20 + 67.5, without storing the typed text: the
    // record keeps 70 until the write takes it over.
    ASSERT_TRUE(headless::Click(page, CLLV16COALGAS::kSumButtonId));
    EXPECT_EQ(Text(page, CLLV16COALGAS::kSumId), "97.5");
    EXPECT_EQ(page.m_flow[0].Gasx[10], 70.0f);  // no record changes
    EXPECT_TRUE(Pdus().empty());

    // 97.5 percent is written as it stands.
    Write(1023);
    EXPECT_EQ(sim.GetItemRegs(U(L().gas), 10, U(L().gas + 1), 2, 0), FloatRegs(67.5f));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
}

TEST_P(CoalGasPage, SwitchingFlowsFormsTheirTotals) {
    if (L().flows < 2) GTEST_SKIP() << "one flow";
    Load();
    Read();
    ClearRequests();
    // Raises the first component of flow 1 from 0 to 5. Switching away stores it, and coming back
    // forms the total anew: 100 + 5.
    ASSERT_TRUE(headless::Type(page, CLLV16COALGAS::kFirstComponentId, "5"));
    ASSERT_TRUE(headless::Click(page, CLLV16FlowPage::kFlowButtons[1]));
    float sum = 0.0f;
    // Adds in component order, and each term is a multiple of one half, so the float sum is exact
    // and may be compared for equality.
    for (int i = 0; i < 18; ++i) sum += Component(1, i);
    EXPECT_EQ(page.m_sum, sum);
    ASSERT_TRUE(headless::Click(page, CLLV16FlowPage::kFlowButtons[0]));
    EXPECT_EQ(Text(page, CLLV16COALGAS::kSumId), "105");
    EXPECT_EQ(page.m_flow[0].Sum, 105.0f);
    EXPECT_TRUE(Pdus().empty());
}

// A read failing at a component keeps those before it; a write failing at one sends no later
// component or flow, and neither reports success.
TEST_P(CoalGasPage, FailureAtAComponentKeepsTheComponentsBeforeIt) {
    Load();
    sim.InjectFault({sim::Fault::kException, 2, 50, 3, 1 + 4});  // the model check, components 1 to 4
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    // The model check, the flow select, and a select and a read for five components: 1 + 1 + 10 =
    // 12. The fifth read is the one answered with the exception.
    EXPECT_EQ(Pdus().size(), 1u + 1 + 2 * 5);
    EXPECT_EQ(page.m_flow[0].Gasx[1], 10.0f);
    EXPECT_EQ(page.m_flow[0].Gasx[4], 0.0f);  // 20 on the instrument
    EXPECT_EQ(page.m_flow[0].Gasx[10], 0.0f);

    Read();
    for (int n = 0; n < 8; ++n)
        for (int i = 0; i < 18; ++i) sim.SetItemRegs(U(L().gas), i, U(L().gas + 1), Regs(2, 0x5A5A), n);
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 1 + 5});  // the flow select, components 1 to 5
    Write(1023);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    // The model check, the flow select and six component writes, one request each because the
    // index travels with the value.
    EXPECT_EQ(Pdus().size(), 1u + 1 + 6);
    EXPECT_EQ(sim.GetItemRegs(U(L().gas), 4, U(L().gas + 1), 2, 0), FloatRegs(20.0f));
    // The check starts at component 7 of flow 1. Component 6 is left out because a bad checksum on
    // the reply does not tell whether the instrument had already stored the value.
    for (int n = 0; n < L().flows; ++n)
        for (int i = n == 0 ? 6 : 0; i < 18; ++i)
            EXPECT_EQ(sim.GetItemRegs(U(L().gas), i, U(L().gas + 1), 2, n), Regs(2, 0x5A5A)) << n << " " << i;
}

TEST_P(CoalGasPage, OtherInstrumentTypeGetsTheMismatchTextAndNothingElse) {
    Load();
    sim.SetModel(IndexOf(L().otherModel));
    Read();
    Write(1023);
    EXPECT_EQ(Boxes(), (std::vector<CString>{L().mismatch, L().mismatch}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ModelCheckPdu(0)}));
    // The instrument holds 70 for this component, so the 0 shows that no component was taken over.
    EXPECT_EQ(page.m_flow[0].Gasx[10], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Models, CoalGasPage, ::testing::Values(kXP00, kVE60), LayoutName);

// ---- alarm page -------------------------------------------------------------------------------

// Alarm a of flow n; alarm 4 of flow 1 holds contact 40, which no list offers.
Regs AlarmRegs(int n, int a) {
    // Eight registers: four list codes and two floats. The codes differ between alarms, so swapped
    // alarms show. The contact is the output number, with 0 left for none.
    return Concat({{static_cast<uint16_t>(a % 2), 1, static_cast<uint16_t>(a == 0 ? 1 : 0),
                    static_cast<uint16_t>(n == 0 && a == 3 ? 40 : a + 1)},
                   FloatRegs(Val(n, a)), FloatRegs(Val(n, a) / 2.0f)});
}

class FlowRecAlarmPage : public FlowPageTest<CLLV16AlmDlg> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(L().model), U(L().alm)));
        // The relay count has to be set before Open(), because the contact lists are already
        // filled when the page is shown.
        page.m_nDoCount = L().dos;
        Open();
    }
    void Load() {
        for (int n = 0; n < 8; ++n)
            for (int a = 0; a < 4; ++a) sim.SetItemRegs(U(L().alm), a, U(L().alm + 1), AlarmRegs(n, a), n);
    }
};

TEST_P(FlowRecAlarmPage, FourAlarmsPerFlowWithTheirIndexAndContactsKept) {
    Load();
    Read();
    const Requests expected =
        PerFlow(L(), [this](Requests& r, int n) { r.Items(L().alm, 8, 4, [n](int a) { return AlarmRegs(n, a); }); });
    EXPECT_EQ(Pdus(), expected.reads);
    EXPECT_EQ(Selection(page, 1637), 1);   // alarm 2 on
    EXPECT_EQ(Selection(page, 1633), 1);   // alarm 1 clears
    // Entry 0 is no contact, so the index equals the output number.
    EXPECT_EQ(Selection(page, 1646), 3);   // alarm 3 contact DO03
    // Contact 40 selects nothing but has to stay with the record, as the write below must send it
    // back.
    EXPECT_EQ(Selection(page, 1652), -1);  // contact 40
    // Alarm 4 of flow 1 has the value 0.25 * 4 = 1, and its second float is half of that.
    EXPECT_EQ(Text(page, 1650), "1");      // alarm 4 value
    EXPECT_EQ(Text(page, 1651), "0.5");

    for (int n = 0; n < 8; ++n)
        for (int a = 0; a < 4; ++a) sim.SetItemRegs(U(L().alm), a, U(L().alm + 1), Regs(8, 0x5A5A), n);
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), expected.writes);
    EXPECT_EQ(sim.GetItemRegs(U(L().alm), 3, U(L().alm + 1), 8, 0), AlarmRegs(0, 3));
}

TEST_P(FlowRecAlarmPage, ContactListsOfferTheRelayOutputsAndANewPageItsDefaults) {
    for (int id : CLLV16AlmDlg::kPointIds) {
        const std::vector<CString>& items = page.GetDlgItem(id)->m_hWnd->items;
        ASSERT_EQ(items.size(), static_cast<size_t>(L().dos + 1));
        EXPECT_EQ(items[0], "无");
        EXPECT_EQ(items[1], "DO01");
        EXPECT_EQ(items.back(), CString::Formatted("DO%02d", L().dos));
    }
    // Nothing has been read, so these are the defaults of the records as the controls show them:
    // the low alarms have a choice for clearing, the high ones none.
    EXPECT_EQ(Selection(page, 1633), 0);  // "不清零" for the low alarms
    EXPECT_EQ(Selection(page, 1648), 0);
    EXPECT_EQ(Selection(page, 1642), -1);
    EXPECT_EQ(Selection(page, 1654), -1);
    EXPECT_EQ(page.m_nAlmReg, L().alm);
    // The first list without a choice is the function of the lower flow alarm, and the write stops
    // there with just the model check sent.
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择流量1流量下限报警功能"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
}

TEST_P(FlowRecAlarmPage, FailureOnAnAlarmKeepsTheAlarmsBeforeIt) {
    Load();
    sim.InjectFault({sim::Fault::kException, 2, 50, 3, 1 + 2});  // model check, alarms 1 and 2 read
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    // The model check, the flow select, and a select and a read for three alarms, which makes 8.
    // Alarm 3 was asked for but keeps the -1 of a new record.
    EXPECT_EQ(Pdus().size(), 1u + 1 + 2 * 3);
    EXPECT_EQ(page.m_flow[0].alm[1].AlmFunc, 1);
    EXPECT_EQ(page.m_flow[0].alm[2].AlmFunc, -1);
}

INSTANTIATE_TEST_SUITE_P(Models, FlowRecAlarmPage, ::testing::Values(kXP00, kVB60, kVE60), LayoutName);

}  // namespace
