// The two recorder display pages against the simulator's group and curve
// select registers: lists, registers, curves and touch sound by model; the
// exact requests of a read and a write on both pages; what a failure part
// way keeps, shows and sends; the writes refused before anything goes out;
// codes no list holds kept; the mismatch text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/recorder/dlgjlyv16dis.h"
#include "pages/recorder/dlgjlyv16dis2.h"
#include "platform/headless.h"
#include "tests/support/pagesimfixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Page = CDlgJlyV16Dis;
// Control id of the write button; the read button is the 1087 clicked in the tests below.
constexpr int kWrite = 1023;

// Builds a Modbus write of several registers: function, start, register count, byte count, then
// each value with its high byte first. Start 250 with {4, 3, 6} gives 10 00 FA 00 03 06 00 04 00
// 03 00 06. The high byte of the count is fixed at 0 and the byte count is one byte, so at most
// 127 registers fit.
Pdu WriteBlockPdu(int start, const std::vector<uint16_t>& regs) {
    Pdu p = {0x10, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start & 0xFF), 0x00,
             static_cast<uint8_t>(regs.size()), static_cast<uint8_t>(2 * regs.size())};
    for (uint16_t r : regs) {
        p.push_back(static_cast<uint8_t>(r >> 8));
        p.push_back(static_cast<uint8_t>(r & 0xFF));
    }
    return p;
}

// A select is a block write of one register, so it counts as function 16 when a fault is aimed at
// it.
Pdu SelectPdu(int reg, int value) { return WriteBlockPdu(reg, {static_cast<uint16_t>(value)}); }

// The count has to stay below 256 because its high byte is fixed at 0.
Pdu ReadRegsPdu(int start, int count) {
    return {0x03, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start & 0xFF), 0x00,
            static_cast<uint8_t>(count)};
}

CString Entry(CComboBox& cb, int index) {
    CString t;
    cb.GetLBText(index, t);
    return t;
}

// What the simulated instrument holds, as a function of group item (0..9) and curve.
uint16_t ChanCode(int item, int m, int channels) { return static_cast<uint16_t>((7 * item + m + 1) % (channels + 1)); }
// These codes stay within the lists: 0 or 1 here and for the groups, 0 to 5 for colours, 0 up to
// the channel count for channels. A list selection can therefore be compared directly with the
// register value.
uint16_t DrawnCode(int item, int m) { return static_cast<uint16_t>((item + m) % 2); }
uint16_t ColorCode(int item, int m) { return static_cast<uint16_t>((item + 2 * m) % 6); }
uint16_t GroupCode(int item) { return static_cast<uint16_t>((item + 1) % 2); }

// What is expected of both pages for one model. Showing the touch sound and exchanging it are
// separate flags, since XD00C and XF00C show the control but send no request for it.
struct ModelCase {
    const char* name;
    TypeId model;
    // First register of the screen block; the group, curve and touch-sound registers follow at
    // fixed distances from it.
    int screenReg;
    int channels;
    // Curves per group that can be used; the controls of the curves beyond are disabled and no
    // requests go out for them.
    int curves;
    bool beepShown;
    bool beepSent;
    const char* screen3;  // start-up screen entry 3
    const char* screen1;
};

// Covers both register bases, 53 and 250, the different start-up lists, and GA00T as the one entry
// with four curves instead of six.
const ModelCase kModels[] = {
    {"XD00", TypeId::XD00, 53, 60, 6, false, false, "历史曲线", "棒图画面"},
    {"XP00", TypeId::XP00, 53, 24, 6, false, false, "历史曲线", "棒图画面"},
    {"XR00F", TypeId::XR00F, 250, 24, 6, false, false, "历史曲线", "棒图画面"},
    {"XD00C", TypeId::XD00C, 53, 32, 6, true, false, "历史曲线", "棒图画面"},
    {"XF00C", TypeId::XF00C, 53, 24, 6, true, false, "历史曲线", "棒图画面"},
    {"NZ10", TypeId::NZ10, 53, 12, 6, false, false, "历史曲线", "棒图画面"},
    {"VB10", TypeId::VB10, 250, 4, 6, true, true, "历史曲线", "棒图画面"},
    {"VB60", TypeId::VB60, 250, 3, 6, true, true, "流量画面", "棒图画面"},
    {"VB30", TypeId::VB30, 250, 4, 6, true, true, "数显画面", "实时控制"},
    {"VE60", TypeId::VE60, 250, 6, 6, true, true, "流量画面", "棒图画面"},
    {"VH10", TypeId::VH10, 250, 10, 6, true, true, "历史曲线", "棒图画面"},
    {"VH30", TypeId::VH30, 250, 8, 6, true, true, "数显画面", "实时控制"},
    {"GA00T", TypeId::GA00T, 250, 8, 4, false, false, "历史曲线", "棒图画面"},
};

// Hosts both pages against one simulated instrument. Each test calls Prepare first, since that
// sets the model, S and the register contents that the helpers rely on.
class DisplayPages : public PageSimTest {
protected:
    // The instrument of `model` with its group and curve banks filled; both pages hosted and
    // shown once (their set-up runs), the first page shown last.
    void Prepare(TypeId model, int channels) {
        UseModel(model);
        // S comes from the page's own lookup; the test by model checks it against the number in
        // the table.
        S = Page::ScreenRegOf(TypeRowOf(model));
        // and the groups behind S + 3
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(model), static_cast<uint16_t>(S + 5)));
        // Light-off type 4, loop time 3 and start-up screen 6, three different values so that a
        // mix-up among the registers shows.
        sim.SetRegs(static_cast<uint16_t>(S), {4, 3, 6});
        sim.SetReg(static_cast<uint16_t>(S + 9), 1);
        for (int item = 0; item < 10; ++item) {
            // Register S + 3 selects the group and S + 4 is the window on it.
            sim.SetItemReg(static_cast<uint16_t>(S + 3), item, static_cast<uint16_t>(S + 4), GroupCode(item));
            // The curve window S + 6 to S + 8 depends on two selects: the curve in S + 5 and the
            // group chosen before it. That is why the group item is passed as well.
            for (int m = 0; m < 6; ++m)
                sim.SetItemRegs(static_cast<uint16_t>(S + 5), m, static_cast<uint16_t>(S + 6),
                                {ChanCode(item, m, channels), DrawnCode(item, m), ColorCode(item, m)}, item);
        }
        Host(dis);
        Host(dis2);
        // Each page is shown once so that its set-up has run, and the first page comes last
        // because most tests click there.
        Show(dis2);
        Show(dis);
        // Drops whatever the set-up sent, so the log of a test begins with its own click.
        ClearRequests();
    }

    // Every register of the instrument the pages reach: screen block, touch sound, and each
    // group's and curve's window.
    std::vector<uint16_t> Image() const {
        // Collects 3 + 1 + 10 * (1 + 6 * 3) = 194 values. Groups and curves are addressed by item,
        // so the comparison does not depend on which select values the last exchange left behind.
        std::vector<uint16_t> v = sim.GetRegs(static_cast<uint16_t>(S), 3);
        v.push_back(sim.GetReg(static_cast<uint16_t>(S + 9)));
        for (int item = 0; item < 10; ++item) {
            v.push_back(sim.GetItemReg(static_cast<uint16_t>(S + 3), item, static_cast<uint16_t>(S + 4)));
            for (int m = 0; m < 6; ++m)
                for (uint16_t r : sim.GetItemRegs(static_cast<uint16_t>(S + 5), m, static_cast<uint16_t>(S + 6), 3,
                                                  item))
                    v.push_back(r);
        }
        return v;
    }

    // The requests of a read: the screen block (first page), the groups behind select values
    // first.. first+4 and their curves, the touch sound.
    std::vector<Pdu> ReadRequests(bool firstPage, int curves, bool beep) const {
        // The order is part of the expectation: a window shows the right data only after its
        // select has gone out. With six curves the first page needs 1 + 1 + 5 * 14 = 72 requests,
        // plus one for the touch sound where the model has it.
        std::vector<Pdu> v = {ModelCheckPdu(0)};
        if (firstPage) v.push_back(ReadRegsPdu(S, 3));
        for (int g = 0; g < 5; ++g) {
            v.push_back(SelectPdu(S + 3, (firstPage ? 0 : 5) + g));
            v.push_back(ReadRegsPdu(S + 4, 1));
            for (int m = 0; m < curves; ++m) {
                v.push_back(SelectPdu(S + 5, m));
                v.push_back(ReadRegsPdu(S + 6, 3));
            }
        }
        if (beep) v.push_back(ReadRegsPdu(S + 9, 1));
        return v;
    }

    // Only a starting value; Prepare replaces it with the base of the model.
    int S = 53;
    CDlgJlyV16Dis dis;
    CDlgJlyV16Dis2 dis2;
};

class DisplayPagesByModel : public DisplayPages, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(DisplayPagesByModel, ListsRegistersAndTheExchangesOfBothPages) {
    const ModelCase& k = GetParam();
    Prepare(k.model, k.channels);

    // Set-up by model.
    EXPECT_EQ(dis.m_nScreenReg, k.screenReg);
    // The pages must derive these registers from the base, so a model at 250 selects its groups at
    // 253 and its curves at 255.
    EXPECT_EQ(dis.m_nGroupSelReg, k.screenReg + 3);
    EXPECT_EQ(dis.m_nGroupReg, k.screenReg + 4);
    EXPECT_EQ(dis.m_nCurveSelReg, k.screenReg + 5);
    EXPECT_EQ(dis.m_nCurveReg, k.screenReg + 6);
    EXPECT_EQ(dis2.m_nGroupSelReg, k.screenReg + 3);
    EXPECT_EQ(dis2.m_nCurveSelReg, k.screenReg + 5);
    // Samples lists from both pages. Entry 0 stands for no channel, which makes the list one
    // longer than the channel count and lets the index equal the channel number.
    for (CComboBox* cb : {&dis.m_cbCurveChan[0][0], &dis.m_cbCurveChan[4][3], &dis2.m_cbCurveChan[2][1]}) {
        ASSERT_EQ(cb->GetCount(), k.channels + 1);
        EXPECT_EQ(Entry(*cb, 0), "无");
        EXPECT_EQ(Entry(*cb, k.channels), CString::Formatted("通道%d", k.channels));
    }
    EXPECT_EQ(Entry(dis.m_cbPowerOnDisp, 1), k.screen1);
    EXPECT_EQ(Entry(dis.m_cbPowerOnDisp, 3), k.screen3);
    EXPECT_EQ(dis.GetDlgItem(Page::kTouchBeepId)->IsWindowVisible() != FALSE, k.beepShown);
    EXPECT_EQ(dis.GetDlgItem(Page::kTouchBeepLabelId)->IsWindowVisible() != FALSE, k.beepShown);
    // Control ids run as base + 10 * group + curve, so 10 * 4 + m is the last group row of a page.
    // On GA00T curves 4 and 5 must be disabled.
    for (CRegPage* p : {static_cast<CRegPage*>(&dis), static_cast<CRegPage*>(&dis2)})
        for (int m = 0; m < 6; ++m)
            for (int base : {Page::kCurveChanId, Page::kCurveOnOffId, Page::kCurveColorId})
                EXPECT_EQ(p->GetDlgItem(base + 10 * 4 + m)->IsWindowEnabled() != FALSE, m < k.curves) << m;

    // First page: read, then a write of what was read leaves the instrument as it was.
    const std::vector<uint16_t> before = Image();
    ASSERT_TRUE(headless::Click(dis, 1087));
    EXPECT_EQ(Pdus(), ReadRequests(true, k.curves, k.beepSent));
    EXPECT_EQ(dis.m_LedOffType, 4);
    EXPECT_EQ(dis.m_LoopTime, 3);
    EXPECT_EQ(dis.m_PowerOnDisp, 6);
    // Without the touch-sound request the member stays at -1, even on models that show the
    // control.
    EXPECT_EQ(dis.m_TouchBeep, k.beepSent ? 1 : -1);
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ(dis.m_GroupOnOff[g], GroupCode(g));
        EXPECT_EQ(dis2.m_GroupOnOff[g], -1) << "the second page reads its own groups";
        for (int m = 0; m < 6; ++m) {
            // Curves the model does not have are never asked for and keep -1.
            const bool sent = m < k.curves;
            EXPECT_EQ(dis.m_CurveChan[g][m], sent ? ChanCode(g, m, k.channels) : -1) << g << m;
            EXPECT_EQ(dis.m_CurveOnOff[g][m], sent ? DrawnCode(g, m) : -1) << g << m;
            EXPECT_EQ(dis.m_CurveColor[g][m], sent ? ColorCode(g, m) : -1) << g << m;
        }
    }
    EXPECT_EQ(Selection(dis, Page::kPowerOnDispId), 6);
    EXPECT_EQ(Selection(dis, Page::kCurveColorId + 10 * 2 + 1), ColorCode(2, 1));

    ClearRequests();
    ASSERT_TRUE(headless::Click(dis, kWrite));
    std::vector<Pdu> writes = {ModelCheckPdu(0), WriteBlockPdu(S, {4, 3, 6})};
    for (int g = 0; g < 5; ++g) {
        // A write needs no separate select: the group number and its on/off value go out in one
        // block of two registers. Curves work alike, with the curve number followed by channel,
        // drawn and colour.
        writes.push_back(WriteBlockPdu(S + 3, {static_cast<uint16_t>(g), GroupCode(g)}));
        for (int m = 0; m < k.curves; ++m)
            writes.push_back(WriteBlockPdu(
                S + 5, {static_cast<uint16_t>(m), ChanCode(g, m, k.channels), DrawnCode(g, m), ColorCode(g, m)}));
    }
    if (k.beepSent) writes.push_back(WriteBlockPdu(S + 9, {1}));
    EXPECT_EQ(Pdus(), writes);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Image(), before);

    // A choice goes out in its register.
    ASSERT_TRUE(headless::Pick(dis, Page::kCurveChanId + 10 * 3 + 2, k.channels));
    ASSERT_TRUE(headless::Pick(dis, Page::kLoopTimeId, 0));
    ASSERT_TRUE(headless::Click(dis, kWrite));
    // Id offset 10 * 3 + 2 is group 3, curve 2, so the value has to arrive behind select values 3
    // and 2.
    EXPECT_EQ(sim.GetItemReg(static_cast<uint16_t>(S + 5), 2, static_cast<uint16_t>(S + 6), 3), k.channels);
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(S + 1)), 0);

    // Second page: groups 6 to 10 behind the select values 5 to 9.
    headless::ClearMessageBoxes();
    // The image is taken again because the two picks above changed the instrument.
    const std::vector<uint16_t> before2 = Image();
    Show(dis2);
    ClearRequests();
    ASSERT_TRUE(headless::Click(dis2, 1087));
    // The second page asks for neither the screen block nor the touch sound, which leaves 1 + 5 *
    // 14 = 71 requests with six curves.
    EXPECT_EQ(Pdus(), ReadRequests(false, k.curves, false));
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ(dis2.m_GroupOnOff[g], GroupCode(5 + g));
        for (int m = 0; m < k.curves; ++m) {
            EXPECT_EQ(dis2.m_CurveChan[g][m], ChanCode(5 + g, m, k.channels));
            EXPECT_EQ(dis2.m_CurveColor[g][m], ColorCode(5 + g, m));
        }
    }
    // Row 4 of the second page is group item 9.
    EXPECT_EQ(Selection(dis2, Page::kCurveOnOffId + 10 * 4 + 1), DrawnCode(9, 1));
    ClearRequests();
    ASSERT_TRUE(headless::Click(dis2, kWrite));
    std::vector<Pdu> writes2 = {ModelCheckPdu(0)};
    for (int g = 0; g < 5; ++g) {
        // The page counts its rows from 0, but the select value has to go on from 5.
        writes2.push_back(WriteBlockPdu(S + 3, {static_cast<uint16_t>(5 + g), GroupCode(5 + g)}));
        for (int m = 0; m < k.curves; ++m)
            writes2.push_back(WriteBlockPdu(S + 5, {static_cast<uint16_t>(m), ChanCode(5 + g, m, k.channels),
                                                    DrawnCode(5 + g, m), ColorCode(5 + g, m)}));
    }
    EXPECT_EQ(Pdus(), writes2);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Image(), before2);
}

// The model name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Models, DisplayPagesByModel, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(info.param.name); });

// Spells out the bytes so that the request builders used by the other tests are themselves held to
// a fixed result. VB10 is handy here because its registers run from 250 across the byte boundary
// at 256.
TEST_F(DisplayPages, TheFirstRequestsOfAReadAndAWriteByteForByte) {
    Prepare(TypeId::VB10, 4);
    ASSERT_TRUE(headless::Click(dis, 1087));
    const std::vector<Pdu> got = Pdus();
    // Stops the test before the indexing below if too few requests were logged.
    ASSERT_GE(got.size(), 7u);
    EXPECT_EQ(got[1], (Pdu{0x03, 0x00, 0xFA, 0x00, 0x03}));
    EXPECT_EQ(got[2], (Pdu{0x10, 0x00, 0xFD, 0x00, 0x01, 0x02, 0x00, 0x00}));
    EXPECT_EQ(got[3], (Pdu{0x03, 0x00, 0xFE, 0x00, 0x01}));
    EXPECT_EQ(got[4], (Pdu{0x10, 0x00, 0xFF, 0x00, 0x01, 0x02, 0x00, 0x00}));
    // The curve window is register 256, the first with a high byte of 1; a start address cut to
    // its low byte would fail here.
    EXPECT_EQ(got[5], (Pdu{0x03, 0x01, 0x00, 0x00, 0x03}));
    EXPECT_EQ(got.back(), (Pdu{0x03, 0x01, 0x03, 0x00, 0x01})) << "touch sound at 259";
    ClearRequests();
    ASSERT_TRUE(headless::Click(dis, kWrite));
    const std::vector<Pdu> put = Pdus();
    ASSERT_GE(put.size(), 4u);
    EXPECT_EQ(put[1], (Pdu{0x10, 0x00, 0xFA, 0x00, 0x03, 0x06, 0x00, 0x04, 0x00, 0x03, 0x00, 0x06}));
    EXPECT_EQ(put[2], (Pdu{0x10, 0x00, 0xFD, 0x00, 0x02, 0x04, 0x00, 0x00, 0x00, 0x01}));
    // Curve 0 of group 0 carries channel (0 + 0 + 1) % 5 = 1, drawn 0 and colour 0 behind its
    // select value 0.
    EXPECT_EQ(put[3], (Pdu{0x10, 0x00, 0xFF, 0x00, 0x04, 0x08, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(put.back(), (Pdu{0x10, 0x01, 0x03, 0x00, 0x01, 0x02, 0x00, 0x01}));
}

TEST_F(DisplayPages, AFailedCurveMovesOnToTheNextGroupAndAFailedGroupEndsTheGroups) {
    Prepare(TypeId::XD00, 60);
    // Function-3 requests of a read: model check, screen block, group 0, its curves 0 .. 5.
    sim::Fault curve{sim::Fault::kException, 2};
    curve.function = 3;
    // Five requests pass: model check, screen block, group 0, curve 0 and curve 1. The sixth is
    // the read of curve 2.
    curve.skip = 5;  // curve 2 of group 0
    sim.InjectFault(curve);
    ASSERT_TRUE(headless::Click(dis, 1087));
    std::vector<Pdu> want = ReadRequests(true, 6, false);
    // Curve 2's read fails: curves 3 .. 5 of group 0 are not asked for.
    want.erase(want.begin() + 4 + 2 * 3, want.begin() + 4 + 2 * 6);
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(dis.m_CurveChan[0][1], ChanCode(0, 1, 60));
    EXPECT_EQ(dis.m_CurveChan[0][2], -1);
    EXPECT_EQ(dis.m_CurveChan[0][5], -1);
    EXPECT_EQ(dis.m_CurveChan[1][0], ChanCode(1, 0, 60)) << "the next group is read";
    EXPECT_EQ(dis.m_CurveColor[4][5], ColorCode(4, 5));
    EXPECT_EQ(Selection(dis, Page::kLedOffTypeId), 4) << "what was read is shown";

    // A failed group select ends the groups; the second page shows what it has.
    headless::ClearMessageBoxes();
    Show(dis2);
    ClearRequests();
    sim::Fault group{sim::Fault::kException, 3};
    group.function = 16;
    // Each group sends seven selects, its own and six for curves, so fourteen pass and the next
    // one fails.
    group.skip = 7 * 2;  // group 0 and its six curves, group 1 and its six curves: group 2's select
    sim.InjectFault(group);
    ASSERT_TRUE(headless::Click(dis2, 1087));
    std::vector<Pdu> want2 = ReadRequests(false, 6, false);
    // Keeps the model check, two complete groups of 14 requests, and the failed select as the
    // last: 30 in all.
    want2.resize(1 + 2 * 14 + 1);
    EXPECT_EQ(Pdus(), want2);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码3"}));
    EXPECT_EQ(dis2.m_GroupOnOff[1], GroupCode(6));
    // Nothing from the failed group onwards is read, so these members keep their initial -1.
    EXPECT_EQ(dis2.m_GroupOnOff[2], -1);
    EXPECT_EQ(dis2.m_CurveChan[4][0], -1);
    EXPECT_EQ(Selection(dis2, Page::kGroupOnOffId + 1), GroupCode(6));
    EXPECT_EQ(Selection(dis2, Page::kCurveChanId + 10 * 1 + 5), ChanCode(6, 5, 60));
}

TEST_F(DisplayPages, AFailedTouchSoundReadLeavesTheControlsAndAFailedScreenBlockEndsTheRead) {
    Prepare(TypeId::VH10, 10);
    sim::Fault beep{sim::Fault::kException, 2};
    beep.function = 3;
    // 2 + 35 = 37 reads pass, which leaves the touch sound as the one that fails. It is the last
    // request, so the full list still goes out.
    beep.skip = 2 + 5 * 7;  // model check, screen block, five groups of one + six reads
    sim.InjectFault(beep);
    ASSERT_TRUE(headless::Click(dis, 1087));
    EXPECT_EQ(Pdus(), ReadRequests(true, 6, true));
    EXPECT_EQ(dis.m_LedOffType, 4) << "read into the member";
    EXPECT_EQ(dis.m_CurveChan[4][5], ChanCode(4, 5, 10));
    EXPECT_EQ(Selection(dis, Page::kLedOffTypeId), -1) << "but not shown";
    EXPECT_EQ(Selection(dis, Page::kCurveChanId + 45), -1);
    // A failed read must leave both buttons usable for another try.
    EXPECT_TRUE(dis.GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(dis.GetDlgItem(kWrite)->IsWindowEnabled());

    headless::ClearMessageBoxes();
    ClearRequests();
    // The registers now differ from the members, so a block taken over despite the failure would
    // show as 0 instead of 4.
    sim.SetRegs(static_cast<uint16_t>(S), {0, 0, 0});
    sim::Fault screen{sim::Fault::kException, 2};
    screen.function = 3;
    // Only the model check passes, and the screen block behind it fails.
    screen.skip = 1;
    sim.InjectFault(screen);
    ASSERT_TRUE(headless::Click(dis, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadRegsPdu(S, 3)}));
    EXPECT_EQ(dis.m_LedOffType, 4);
}

TEST_F(DisplayPages, AWriteStopsAtTheFirstFailedRequestWithoutSuccess) {
    Prepare(TypeId::XD00C, 32);
    // Everything has to be chosen first, or the write would be refused before the block that is
    // meant to fail.
    ASSERT_TRUE(headless::Click(dis, 1087));
    struct Case {
        int skip;       // function-16 requests let through
        size_t sent;    // requests in the log, model check included
    };
    // Screen block, group 0, its six curves, group 1, ...
    const Case cases[] = {{0, 2}, {1, 3}, {4, 6}, {9, 11}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.skip);
        headless::ClearMessageBoxes();
        ClearRequests();
        sim::Fault f{sim::Fault::kException, 4};
        f.function = 16;
        f.skip = k.skip;
        sim.InjectFault(f);
        ASSERT_TRUE(headless::Click(dis, kWrite));
        EXPECT_EQ(Pdus().size(), k.sent);
        EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    }
    headless::ClearMessageBoxes();
    Show(dis2);
    ASSERT_TRUE(headless::Click(dis2, 1087));
    ClearRequests();
    sim::Fault f{sim::Fault::kBadCrc};
    f.function = 16;
    // The second page has no screen block: its first group and curves 0 and 1 pass, curve 2 fails,
    // and 1 + 3 + 1 gives the 5 requests.
    f.skip = 3;
    sim.InjectFault(f);
    ASSERT_TRUE(headless::Click(dis2, kWrite));
    EXPECT_EQ(Pdus().size(), 5u);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
}

TEST_F(DisplayPages, WritesThatCannotGoOutAreRefusedBeforeAnyRequest) {
    Prepare(TypeId::XD00, 60);
    struct Case {
        const char* name;
        std::function<void()> set;
        const char* message;
    };
    // Messages count groups from 1 across both pages, so row 4 of the second page is group 10.
    // Curves are counted from 1 too: index 2 is the third. The first case relies on every value
    // still being unset, and the first one checked is reported.
    const Case cases[] = {
        {"never read", [] {}, "请选择关闭液晶显示"},
        {"group", [this] { dis.m_GroupOnOff[3] = -1; }, "请选择曲线组合4启用"},
        {"colour", [this] { dis.m_CurveColor[1][2] = -1; }, "请选择曲线组合2曲线三颜色"},
        {"channel beyond a byte", [this] { dis.m_CurveChan[0][5] = 300; }, "曲线组合1曲线六通道超出范围(0～255)"},
        {"second page", [this] { dis2.m_CurveOnOff[4][0] = -1; }, "请选择曲线组合10曲线一显示"},
    };
    // Stays false for the first case only, which needs pages that were never read; later cases
    // start from a full read so that just one value is wrong.
    bool read = false;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (read) {
            // Everything chosen again from the instrument.
            ASSERT_TRUE(headless::Click(dis, 1087));
            Show(dis2);
            ASSERT_TRUE(headless::Click(dis2, 1087));
            Show(dis);
        }
        read = true;
        k.set();
        // Puts the altered members into the controls, because the write collects its values from
        // there.
        dis.UpdateData(FALSE);
        dis2.UpdateData(FALSE);
        CRegPage& page = std::string(k.name) == "second page" ? static_cast<CRegPage&>(dis2) : dis;
        if (&page == &dis2) Show(dis2);
        headless::ClearMessageBoxes();
        ClearRequests();
        ASSERT_TRUE(headless::Click(page, kWrite));
        EXPECT_EQ(Boxes(), (std::vector<CString>{k.message}));
        EXPECT_EQ(headless::MessageBoxes().back().caption, "错误");
        // The model check still goes out, but no register is written.
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        // The next case begins by clicking on the first page, which has to be the one shown.
        Show(dis);
    }
}

TEST_F(DisplayPages, CodesNoListHoldsAreKeptAndWrittenBackUnchanged) {
    Prepare(TypeId::NZ10, 12);
    // The codes 9 and 200 are in neither list, while 3 is a regular loop time.
    sim.SetRegs(static_cast<uint16_t>(S), {9, 3, 200});
    // Group 1, curve 4 gets channel 40 on a model with 12 channels, together with a drawn and a
    // colour code outside their lists.
    sim.SetItemRegs(static_cast<uint16_t>(S + 5), 4, static_cast<uint16_t>(S + 6), {40, 2, 7}, 1);
    ASSERT_TRUE(headless::Click(dis, 1087));
    EXPECT_EQ(Selection(dis, Page::kLedOffTypeId), -1);
    // An offset of 14 is 10 * 1 + 4, the same group and curve.
    EXPECT_EQ(Selection(dis, Page::kCurveChanId + 14), -1);
    EXPECT_EQ(dis.m_CurveChan[1][4], 40);
    const std::vector<uint16_t> before = Image();
    // Clearing the registers makes the write restore them; without this the image would match even
    // if nothing had been sent.
    sim.SetRegs(static_cast<uint16_t>(S), {0, 0, 0});
    sim.SetItemRegs(static_cast<uint16_t>(S + 5), 4, static_cast<uint16_t>(S + 6), {0, 0, 0}, 1);
    ASSERT_TRUE(headless::Click(dis, kWrite));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Image(), before);
}

TEST_F(DisplayPages, AnotherInstrumentGetsTheMismatchTextAndNothingElse) {
    Prepare(TypeId::XD00, 60);
    // Register 0 holds the model id. The simulator now answers as a VB10 while the program is
    // still set to XD00.
    sim.SetReg(0, sim::InstrumentSim::ModelIdValue(IndexOf(TypeId::VB10)));
    Show(dis2);
    for (CRegPage* page : {static_cast<CRegPage*>(&dis), static_cast<CRegPage*>(&dis2)}) {
        Show(*page);
        // Reading and writing have to stop at the same check, on both pages.
        for (int button : {1087, kWrite}) {
            headless::ClearMessageBoxes();
            ClearRequests();
            ASSERT_TRUE(headless::Click(*page, button));
            EXPECT_EQ(Boxes(), (std::vector<CString>{TypeRowOf(TypeId::XD00).mismatch}));
            EXPECT_EQ(headless::MessageBoxes().back().caption, "错误");
            EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        }
    }
    // Still the initial value, so no read got past the model check.
    EXPECT_EQ(dis.m_LedOffType, -1);
}

}  // namespace
