// The per-loop set-point curve pages against the simulator, the regulating
// recorders' (eight loops, head at 93) and the ultra-thin regulators' (one or
// two loops, head at 440 with the segment hysteresis): the loop behind its
// select register, the head, the 36 segments behind the segment select nested
// in the loop, loops switched without a request, failures part-way through a
// curve, and values their registers cannot hold refused before anything goes
// out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "pages/common/segmentctrls.h"
#include "pages/controller/pidv16svscfg.h"
#include "pages/controller/vh30svsdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/pages/controller/looppagetest.h"

namespace {

using namespace pagetest;

// One instrument per row. `loops` is the count given to the page before it is shown, and
// `ultraThin` picks both the page class and the register map the tests expect.
struct CurveModel {
    const char* name;
    TypeId model;
    int loops;
    bool ultraThin;  // VH30SVsDlg: registers 400/440, the head with the hysteresis
};

// Found by GoogleTest through argument lookup, so a failure names the instrument instead of
// dumping the struct's bytes.
void PrintTo(const CurveModel& m, std::ostream* os) { *os << m.name; }

const CurveModel kCurveModels[] = {
    {"XF00", TypeId::XF00, 8, false}, {"XF00C", TypeId::XF00C, 8, false}, {"VB30", TypeId::VB30, 1, true},
    {"VE30", TypeId::VE30, 2, true}, {"VH30", TypeId::VH30, 2, true},
};

// Segments of one loop span only 3.5 and loops lie 50 apart, so no two loops share a value:
// SegSv(1, 3) is -49.7. Most steps of 0.1 have no exact float, so a value rebuilt from rounded
// text could differ in its bits.
float SegSv(int n, int e) { return 0.1f * static_cast<float>(e) - 50.0f * static_cast<float>(n); }
// Loop 1's last segment holds 65535, the largest value of one register; the rest encode their
// place, so loop 2, segment 33 gives 132.
uint16_t SegT(int n, int e) { return static_cast<uint16_t>(n == 0 && e == 35 ? 65535 : 100 * n + e); }

class CurvePage : public LoopPageTest, public ::testing::WithParamInterface<CurveModel> {
protected:
    void SetUp() override {
        LoopPageTest::SetUp();
        const CurveModel& m = GetParam();
        UseModel(m.model);
        // Eight loops whatever the type has: those beyond its count show the page leaves them alone.
        sim.AddSelectBank(S(), C() + HeadRegs() - S() - 1, 8);
        // The segment bank is nested in the loop bank through its last argument: each loop has its
        // own 36 segments of three registers, which begin right after the select register E().
        sim.AddSelectBank(E(), 3, 36, S());
        if (m.ultraThin) {
            vh.m_nLoopCount = m.loops;
            Show(vh);
        } else {
            pid.m_nLoopCount = m.loops;
            Show(pid);
        }
        // Expected request lists begin with the test's own click, so whatever went out during
        // set-up is dropped.
        ClearRequests();
    }
    // The cast gives both arms of the conditional a common base type; the two page classes do not
    // convert to each other. Only the page chosen here has been shown.
    CLoopPage& page() { return GetParam().ultraThin ? static_cast<CLoopPage&>(vh) : pid; }
    CLoopCurve& Rec(int n) { return GetParam().ultraThin ? static_cast<CLoopCurve&>(vh.m_loop[n]) : pid.m_loop[n]; }
    int S() const { return GetParam().ultraThin ? 400 : 77; }
    int C() const { return GetParam().ultraThin ? 440 : 93; }
    int HeadRegs() const { return GetParam().ultraThin ? 6 : 4; }
    // The segment select follows the head directly: 93 + 4 = 97, or 440 + 6 = 446 for the
    // ultra-thin models.
    int E() const { return C() + HeadRegs(); }
    int Loops() const { return GetParam().loops; }

    // Loop 1's power-on mode is a code no list holds.
    Regs HeadOf(int n) const {
        // Power-on mode, start segment, loop segment and unit, in register order. Loop 2 gives {1,
        // 2, 35, 1}; the ultra-thin head adds its hysteresis as a float in two more registers, 2.5
        // for that loop.
        Regs r = {static_cast<uint16_t>(n == 0 ? 7 : n % 4), static_cast<uint16_t>(n + 1), static_cast<uint16_t>(36 - n),
                  static_cast<uint16_t>(n % 3)};
        if (GetParam().ultraThin) r = Concat({r, FloatRegs(1.5f + static_cast<float>(n))});
        return r;
    }
    Regs SegmentOf(int n, int e) const { return Concat({FloatRegs(SegSv(n, e)), {SegT(n, e)}}); }
    // Fills all eight loops of the simulator, also those the page does not have, so that a page
    // reading too far would get plausible values.
    void LoadAll() {
        for (int n = 0; n < 8; ++n) {
            sim.SetItemRegs(S(), n, C(), HeadOf(n));
            for (int e = 0; e < 36; ++e) sim.SetItemRegs(E(), e, E() + 1, SegmentOf(n, e), n);
        }
    }
    // The pattern differs from every value the tests expect back, zeros included, so a register
    // the page never wrote can be told from one it wrote.
    void ClearAll() {
        for (int n = 0; n < 8; ++n) {
            sim.SetItemRegs(S(), n, C(), Regs(HeadRegs(), 0x5A5A));
            for (int e = 0; e < 36; ++e) sim.SetItemRegs(E(), e, E() + 1, Regs(3, 0x5A5A), n);
        }
    }
    Regs StoredHead(int n) const { return sim.GetItemRegs(S(), n, C(), HeadRegs()); }
    Regs StoredSegment(int n, int e) const { return sim.GetItemRegs(E(), e, E() + 1, 3, n); }
    // The ASSERT inside a helper returns from the helper only; the calling test runs on after a
    // failed click.
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), 1022)); }

    CPidV16SVsCfg pid;
    VH30SVsDlg vh;
};

TEST_P(CurvePage, ReadAndWriteGoLoopByLoopThroughHeadAndSegments) {
    LoadAll();
    Read();
    std::vector<Pdu> reads = {ModelCheckPdu(0)};
    for (int n = 0; n < Loops(); ++n) {
        reads.push_back(SelectPdu(S(), n));
        reads.push_back(ReadPdu(C(), HeadRegs()));
        // Reading takes two requests a segment, so a loop costs 2 + 2 * 36 = 74, and two loops
        // with the model check make 149.
        for (int e = 0; e < 36; ++e) {
            reads.push_back(SelectPdu(E(), e));
            reads.push_back(ReadPdu(E() + 1, 3));
        }
    }
    EXPECT_EQ(Pdus(), reads);
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 74 * Loops()));
    EXPECT_TRUE(Boxes().empty());

    ClearAll();
    ClearRequests();
    Write();
    std::vector<Pdu> writes = {ModelCheckPdu(0)};
    for (int n = 0; n < Loops(); ++n) {
        writes.push_back(SelectPdu(S(), n));
        writes.push_back(WritePdu(C(), HeadOf(n)));
        // In writing, the segment select and its three registers travel in one request, so a loop
        // costs 2 + 36 = 38. The head needs its own select because it does not adjoin the loop
        // select register.
        for (int e = 0; e < 36; ++e) writes.push_back(SelectWritePdu(E(), e, SegmentOf(n, e)));
    }
    EXPECT_EQ(Pdus(), writes);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    // Runs over all eight loops: those past the page's count must still hold the pattern.
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(StoredHead(n), n < Loops() ? HeadOf(n) : Regs(HeadRegs(), 0x5A5A)) << "loop " << n + 1;
        EXPECT_EQ(StoredSegment(n, 35), n < Loops() ? SegmentOf(n, 35) : Regs(3, 0x5A5A)) << "loop " << n + 1;
    }
}

TEST_P(CurvePage, ControlsShowTheLoopAndSwitchingLoopsSendsNothing) {
    LoadAll();
    Read();
    ClearRequests();
    // The list has no entry for code 7 and shows nothing selected, while the record keeps the code
    // so that a later write can return it.
    EXPECT_EQ(Selection(page(), 1082), -1);  // code 7
    EXPECT_EQ(Rec(0).Post, 7);
    EXPECT_EQ(Text(page(), 1102), "1");
    EXPECT_EQ(Text(page(), 1101), "36");
    EXPECT_EQ(Selection(page(), 1080), 0);
    // A sample around the places where the control numbers break their run: segment 1, and segment
    // 33 between 32 and 34.
    const struct {
        int seg, sv, t;
    } controls[] = {{0, 1098, 1097}, {1, 1162, 1161}, {31, 1222, 1221}, {32, 1100, 1099}, {33, 1224, 1223}, {35, 1228, 1227}};
    for (const auto& c : controls) {
        EXPECT_EQ(Text(page(), c.sv), CString::Formatted("%g", static_cast<double>(SegSv(0, c.seg)))) << c.seg;
        EXPECT_EQ(Text(page(), c.t), CString::Formatted("%d", SegT(0, c.seg))) << c.seg;
    }
    EXPECT_EQ(Text(page(), 1227), "65535");
    if (GetParam().ultraThin) { EXPECT_EQ(Text(page(), 1103), "1.5"); }
    // What follows needs a second loop to switch to.
    if (Loops() == 1) return;

    // Typed but not written: leaving the loop has to move the text into its record before the
    // controls are refilled.
    ASSERT_TRUE(headless::Type(page(), 1161, "777"));
    ASSERT_TRUE(headless::Click(page(), 1651));
    EXPECT_EQ(Text(page(), 1658), "回路2");
    EXPECT_EQ(Text(page(), 1102), "2");
    EXPECT_EQ(Text(page(), 1099), "132");
    EXPECT_EQ(Rec(0).T[1], 777);
    ASSERT_TRUE(headless::Click(page(), 1650));
    EXPECT_EQ(Text(page(), 1161), "777");
    EXPECT_EQ(Rec(0).Post, 7);
    EXPECT_TRUE(Pdus().empty());

    // Every set value goes back with all its bits after the switches; the edited time too.
    ClearAll();
    Write();
    // The head still carries code 7, although its list was empty each time the controls were taken
    // over.
    EXPECT_EQ(StoredHead(0), HeadOf(0));
    EXPECT_EQ(StoredSegment(0, 1), Concat({FloatRegs(SegSv(0, 1)), {777}}));
    for (int e = 2; e < 36; ++e) EXPECT_EQ(StoredSegment(0, e), SegmentOf(0, e)) << e;
}

TEST_P(CurvePage, FailureInsideACurveLeavesItPartlyDone) {
    LoadAll();
    // Failing in the last loop also shows that the loops before it were passed in full.
    const int loop = Loops() - 1;
    // The eleventh segment's window of the last loop.
    sim.InjectFault({sim::Fault::kException, 4, 50, 3, 1 + 37 * loop + 1 + 10});
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    // Selects count here as well: the head's pair and eleven segment pairs, the last one failing.
    // With two loops that is 1 + 74 + 24 = 99, so nothing is sent after the exception.
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 74 * loop + 2 + 2 * 11));
    // The failing loop's head and first ten segments have reached the record; from the eleventh
    // on, it keeps its initial zeros.
    EXPECT_EQ(Rec(loop).Start, loop + 1);
    EXPECT_FLOAT_EQ(Rec(loop).SV[9], SegSv(loop, 9));
    EXPECT_EQ(Rec(loop).T[10], 0);
    EXPECT_EQ(Rec(loop).T[35], 0);
    EXPECT_TRUE(page().GetDlgItem(1087)->IsWindowEnabled());

    // The records are only partly filled after the failure, so a full read has to come before the
    // write under test.
    sim.ClearFaults();
    Read();
    ClearAll();
    ClearRequests();
    headless::ClearMessageBoxes();
    // The skip counts requests of function 0x10, which leaves out the model check: 38 for each
    // earlier loop, then select, head and twenty segments. With two loops 60 pass and the
    // twenty-first segment of loop 2 fails.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 38 * loop + 2 + 20});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 38 * loop + 2 + 21));
    EXPECT_EQ(StoredHead(loop), HeadOf(loop));
    // The segments on either side of the failed one are compared: the one before is stored, the
    // one after was never sent.
    EXPECT_EQ(StoredSegment(loop, 19), SegmentOf(loop, 19));
    EXPECT_EQ(StoredSegment(loop, 21), Regs(3, 0x5A5A));
    EXPECT_TRUE(page().GetDlgItem(1022)->IsWindowEnabled());
}

TEST_P(CurvePage, ValueItsRegisterCannotHoldStopsTheWrite) {
    LoadAll();
    Read();
    // Start and loop segment are limited to 0..255 although each has a whole register; times may
    // use all 16 bits. The last two rows fail earlier, when the text is converted to a number. The
    // callback reads the curve again.
    ExpectRefused(page(),
                  {{"StartAboveByte", 1102, "300", "回路1起始段号超出范围(0～255)"},
                   {"LoopNegative", 1101, "-1", "回路1循环段号超出范围(0～255)"},
                   {"TimeAboveWord", 1161, "70000", "回路1第2段时间超出范围(0～65535)"},
                   {"TimeNegative", 1227, "-5", "回路1第36段时间超出范围(0～65535)"},
                   {"TimeNotAnInteger", 1099, "1.5", "请输入一个整数。"},
                   {"SetValueNotANumber", 1100, "x", "请输入一个数字。"}},
                  [this] { Read(); });
}

TEST_P(CurvePage, NewPageShowsTheDefaultsAndAsksForTheLists) {
    EXPECT_EQ(Text(page(), 1102), "1");
    EXPECT_EQ(Text(page(), 1101), "0");
    EXPECT_EQ(Selection(page(), 1082), -1);
    EXPECT_EQ(Selection(page(), 1080), -1);
    EXPECT_EQ(Text(page(), 1228), "0");
    if (GetParam().ultraThin) { EXPECT_EQ(Text(page(), 1103), "0.5"); }
    // GetDlgItem may give null for a button the page lacks; the && then counts it as not visible.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(page().GetDlgItem(1650 + k) && page().GetDlgItem(1650 + k)->IsWindowVisible(), k < Loops()) << k;
    Write();
    // An untouched mode is -1 in the record and is refused, unlike code 7, which also shows no
    // selection but is written. The model check has already gone out by then.
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择回路1上电模式"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
}

TEST_P(CurvePage, OtherInstrumentGetsTheMismatchTextAndNothingElse) {
    LoadAll();
    // Any model other than the page's own will do; XF00 itself gets its sibling XF00C.
    sim.SetModel(IndexOf(GetParam().model == TypeId::XF00 ? TypeId::XF00C : TypeId::XF00));
    Read();
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    // The registers hold 7 for this loop, so -1 proves the record was not touched.
    EXPECT_EQ(Rec(0).Post, -1);
}

INSTANTIATE_TEST_SUITE_P(Models, CurvePage, ::testing::ValuesIn(kCurveModels),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- records ------------------------------------------------------------------------------------

TEST(CurveRecords, ConfigurationFileKeysReachTheirFields) {
    VH30SVsDlg::Curve c;
    // Comparing addresses proves that the key leads to the field itself, so a value stored through
    // the pointer lands in this record.
    EXPECT_EQ(c.FindMember("Post").pInt, &c.Post);
    EXPECT_EQ(c.FindMember("Start").pInt, &c.Start);
    EXPECT_EQ(c.FindMember("Loop").pInt, &c.Loop);
    EXPECT_EQ(c.FindMember("Unit").pInt, &c.Unit);
    EXPECT_EQ(c.FindMember("SV01").pFloat, &c.SV[0]);
    EXPECT_EQ(c.FindMember("SV36").pFloat, &c.SV[35]);
    EXPECT_EQ(c.FindMember("T01").pInt, &c.T[0]);
    EXPECT_EQ(c.FindMember("T19").pInt, &c.T[18]);
    EXPECT_EQ(c.FindMember("T36").pInt, &c.T[35]);
    // Near misses: numbers outside 01..36, one or three digits, a non-digit, wrong case, and an
    // empty or null key. None may resolve to a field.
    for (const char* other : std::initializer_list<const char*>{"SV00", "SV37", "SV1", "SV001", "SV_point01", "T0x", "T", "SegDBand", "post", "", nullptr})
        EXPECT_FALSE(c.FindMember(other)) << (other ? other : "null");
    EXPECT_EQ(c.SegDBand, 0.5f);
    EXPECT_EQ(c.Start, 1);
}

TEST(CurveRecords, SegmentControlsOfTheProgramPages) {
    // Written out in full so the expected numbers do not repeat the arithmetic under test. Numbers
    // rise by two from segment 2 on, except that segment 33 uses 1099; each set value control is
    // the time control plus one.
    const int times[36] = {1097, 1161, 1163, 1165, 1167, 1169, 1171, 1173, 1175, 1177, 1179, 1181,
                           1183, 1185, 1187, 1189, 1191, 1193, 1195, 1197, 1199, 1201, 1203, 1205,
                           1207, 1209, 1211, 1213, 1215, 1217, 1219, 1221, 1099, 1223, 1225, 1227};
    for (int e = 0; e < 36; ++e) {
        EXPECT_EQ(SegmentTimeCtrl(e), times[e]) << e;
        EXPECT_EQ(SegmentSvCtrl(e), times[e] + 1) << e;
    }
}

}  // namespace
