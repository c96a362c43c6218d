// The pages of the KM00 and KM40 simple regulators against the simulator:
// the menu page's two read and two write blocks split apart, every value
// through its scaling for each decimal point, scaled values rounded to
// nearest and refused when their register cannot hold them, the registers
// always written as 0, the curve page's header, decimal point and segments,
// the model check on register 0, and link failures part way.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/common/regfield.h"
#include "pages/led/ledspidcfgdlg.h"
#include "pages/led/ledsppidsvcfgdlg.h"
#include "platform/headless.h"
#include "tests/support/blockpagetest.h"
#include "tests/support/pagepdus.h"

namespace {

using Pdu = std::vector<uint8_t>;
using pagetest::WriteHead;

// The template check of the block-page tests, for pages tested on their own here.
struct TemplateCheck : BlockPageTest {
    using BlockPageTest::ExpectTemplateHoldsPlan;
};

uint16_t U(int v) { return static_cast<uint16_t>(v & 0xFFFF); }

class SimpleRegulatorMenu : public PageSimTest {
protected:
    void Open(TypeId model) {
        UseModel(model);
        Show(page);
        ClearRequests();
    }
    // Every register 10 to 54 holds its own number; the decimal point register dp.
    void Fill(int dp) {
        for (int r = 10; r <= 54; ++r) sim.SetReg(static_cast<uint16_t>(r), static_cast<uint16_t>(r));
        sim.SetReg(21, static_cast<uint16_t>(dp));
        sim.SetReg(43, 3);  // "采样滤波" entry "3"
    }
    void Clear() { sim.SetRegs(10, std::vector<uint16_t>(45, 0)); }
    // Every value 0 (any decimal point then holds them), the decimal point register dp.
    void Zeros(int dp) {
        Clear();
        sim.SetReg(21, static_cast<uint16_t>(dp));
        sim.SetReg(43, 3);
    }
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1022)); }

    LedsPidCfgDlg page;
};

TEST_F(SimpleRegulatorMenu, ReadsAt33And34AndWritesAt39And40) {
    Open(TypeId::KM00);
    Fill(2);
    for (int r : {18, 19, 45, 46, 47, 48, 49}) sim.SetReg(static_cast<uint16_t>(r), 0x5A5A);
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(10, 24), ReadPdu(34, 21)}));
    EXPECT_TRUE(Boxes().empty());

    Clear();
    for (int r : {18, 19, 45, 46, 47, 48, 49}) sim.SetReg(static_cast<uint16_t>(r), 0x5A5A);
    ClearRequests();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    const std::vector<Pdu> sent = Pdus();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], ModelCheckPdu(0));
    EXPECT_EQ(pagetest::Head(sent[1]), WriteHead(10, 30));
    EXPECT_EQ(sent[1].size(), 6u + 60u);
    EXPECT_EQ(pagetest::Head(sent[2]), WriteHead(40, 15));
    EXPECT_EQ(sent[2].size(), 6u + 30u);
    // Every value went back as it came; the registers the page does not show went out as 0.
    for (int r = 10; r <= 54; ++r) {
        const bool zero = r == 18 || r == 19 || (r >= 45 && r <= 49);
        const int want = zero ? 0 : r == 21 ? 2 : r == 43 ? 3 : r;
        EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(r)), want) << "register " << r;
    }
}

// Register values and what the page shows of them, for each decimal point the instrument holds.
TEST_F(SimpleRegulatorMenu, ValuesScaleByTheDecimalPointReadAndFixedDecimals) {
    struct Case {
        int reg;
        int value;
        int dp;
        int ctrl;
        const char* shown;
    };
    const Case cases[] = {
        {11, -1234, 0, 1092, "-1234"},  {11, -1234, 1, 1092, "-123.4"}, {11, -1234, 2, 1092, "-12.34"},
        {11, -1234, 3, 1092, "-1.234"}, {13, 32767, 3, 1891, "32.767"}, {16, 5, 1, 1728, "0.5"},
        {28, -32768, 2, 1083, "-327.68"}, {33, 1600, 1, 1082, "160"},  {36, 25, 2, 1085, "0.25"},
        {38, 999, 3, 1892, "0.999"},    {50, 125, 1, 1104, "12.5"},     {29, 1002, 2, 1084, "1.002"},
        {37, -500, 0, 1086, "-0.5"},    {30, 45, 3, 1094, "4.5"},       {31, 1000, 0, 1095, "100"},
        {34, 8, 2, 1108, "0.8"},        {40, -25, 1, 1088, "-0.025"},   {41, 998, 1, 1089, "0.998"},
        {54, 125, 3, 1309, "1.25"},     {10, -2, 2, 1098, "-2"},        {51, 1200, 2, 1105, "1200"},
    };
    Open(TypeId::KM00);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reg);
        SCOPED_TRACE(c.dp);
        Fill(c.dp);
        sim.SetReg(static_cast<uint16_t>(c.reg), U(c.value));
        Read();
        EXPECT_EQ(Text(page, c.ctrl), c.shown);
        EXPECT_EQ(Selection(page, 1080), c.dp);
        Clear();
        Write();
        EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(c.reg)), U(c.value));
        EXPECT_EQ(sim.GetReg(21), c.dp);
    }
    EXPECT_EQ(Boxes(), std::vector<CString>(std::size(cases), "写入成功"));
}

// The decimal point chosen on the page scales the values typed in the same write, to nearest.
TEST_F(SimpleRegulatorMenu, TypedValuesScaleByTheChosenPointRoundedToNearest) {
    struct Case {
        int dp;
        int ctrl;
        const char* typed;
        int reg;
        int sent;
    };
    const Case cases[] = {
        {2, 1092, "12.34", 11, 1234}, {2, 1092, "0.53", 11, 53},  {3, 1093, "-1.001", 12, -1001},
        {0, 1891, "250", 13, 250},    {1, 1104, "2.25", 50, 23},  {1, 1104, "-2.25", 50, -23},
        {2, 1084, "0.99951", 29, 1000}, {0, 1095, "99.96", 31, 1000}, {3, 1309, "0.016", 54, 2},
        {0, 1108, "0.06", 34, 1},
    };
    Open(TypeId::KM40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Zeros(0);
        Read();
        ASSERT_TRUE(headless::Pick(page, 1080, c.dp));
        ASSERT_TRUE(headless::Type(page, c.ctrl, c.typed));
        Write();
        EXPECT_EQ(sim.GetReg(21), c.dp);
        EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(c.reg)), U(c.sent));
    }
    EXPECT_EQ(Boxes(), std::vector<CString>(std::size(cases), "写入成功"));
}

// A value its register cannot hold at the chosen point, and a list without a choice, stop the
// write before anything goes out.
TEST_F(SimpleRegulatorMenu, ValuesTheRegistersCannotHoldStopTheWrite) {
    struct Case {
        int dp;
        int ctrl;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {2, 1092, "400", "第一报警值超出范围(-327.68～327.67)"},
        {0, 1092, "32768", "第一报警值超出范围(-32768～32767)"},
        {3, 1104, "-32.769", "比例带 P超出范围(-32.768～32.767)"},
        {1, 1084, "33", "输入迁移比例超出范围(-32.768～32.767)"},
        {1, 1309, "327.68", "抑制系数超出范围(-327.68～327.67)"},
        {0, 1105, "40000", "积分时间 I超出范围(-32768～32767)"},
        {0, 1098, "-32769", "LoC超出范围(-32768～32767)"},
    };
    Open(TypeId::KM00);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Zeros(0);
        Read();
        Clear();
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Pick(page, 1080, c.dp));
        ASSERT_TRUE(headless::Type(page, c.ctrl, c.typed));
        Write();
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, c.message);
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        EXPECT_EQ(sim.GetReg(10), 0);
    }
    // Before any read nothing is chosen in the lists.
    LedsPidCfgDlg fresh;
    Show(fresh);
    ClearRequests();
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(fresh, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择信号类型"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
}

// "采样滤波" shows entry "n" for n in the register, its member holding n - 1; a value it has no
// entry for goes back as is (0, whose member -1 means nothing chosen, too).
TEST_F(SimpleRegulatorMenu, SampleFilterShowsTheNumberTheInstrumentHolds) {
    Open(TypeId::KM00);
    for (const auto& [reg, shown] : std::vector<std::pair<int, int>>{{1, 0}, {5, 4}, {0, -1}, {9, -1}}) {
        SCOPED_TRACE(reg);
        Fill(1);
        sim.SetReg(43, static_cast<uint16_t>(reg));
        Read();
        EXPECT_EQ(Selection(page, 1110), shown);
        EXPECT_EQ(page.m_sampfilter, reg - 1);
        Clear();
        Write();
        EXPECT_EQ(sim.GetReg(43), reg);
    }
    ASSERT_TRUE(headless::Pick(page, 1110, 2));
    Write();
    EXPECT_EQ(sim.GetReg(43), 3);
    // Nothing chosen that no read brought stops the write.
    page.m_sampfilter = -1;
    CRegPage::ForgetRead(&page, page.m_sampfilter);  // as a file load does
    page.UpdateData(FALSE);
    headless::ClearMessageBoxes();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择采样滤波"}));
}

TEST_F(SimpleRegulatorMenu, ModelCheckReadsRegister0AndTakesEitherIdByte) {
    struct Case {
        TypeId model;
        uint16_t reg0;
        bool passes;
    };
    const Case cases[] = {{TypeId::KM00, 0x000B, true},  {TypeId::KM00, 0x001D, true},
                          {TypeId::KM00, 0x470B, true},  {TypeId::KM40, 0x000B, true},
                          {TypeId::KM40, 0x0047, true},  {TypeId::KM00, 0x0047, false},
                          {TypeId::KM40, 0x001D, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reg0);
        if (!page.m_hWnd) Open(c.model);
        UseModel(c.model);
        Fill(0);
        sim.SetReg(0, c.reg0);
        ClearRequests();
        headless::ClearMessageBoxes();
        Read();
        if (c.passes) {
            EXPECT_EQ(Pdus().size(), 3u);
            EXPECT_TRUE(Boxes().empty());
        } else {
            EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
            EXPECT_EQ(Boxes(), (std::vector<CString>{c.model == TypeId::KM00 ? "该仪表不是KM00简易调节器"
                                                                             : "该仪表不是KM40简易多段调节器"}));
        }
    }
}

TEST_F(SimpleRegulatorMenu, LinkFailureInTheSecondBlockShowsNothingNewAndReportsNoSuccess) {
    Open(TypeId::KM00);
    Fill(1);
    sim.SetReg(11, 125);
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 2});
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(10, 24), ReadPdu(34, 21)}));
    EXPECT_FLOAT_EQ(page.m_almvalue1, 12.5f);  // decoded, not shown
    EXPECT_EQ(Text(page, 1092), "0");

    Read();
    Clear();
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 1});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Pdus().size(), 3u);
    EXPECT_EQ(sim.GetReg(11), 125);  // the first block is written
}

TEST_F(SimpleRegulatorMenu, TemplateHoldsEveryDescribedControlWithoutOverlaps) {
    TemplateCheck::ExpectTemplateHoldsPlan(page);
}

// ---- the curve page ---------------------------------------------------------------------------

class SimpleRegulatorCurve : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::KM40);
        Show(page);
        ClearRequests();
    }
    // Header 120 to 124 and the segments 125 to 244, each holding its own number.
    void Fill(int dp) {
        for (int r = 120; r <= 244; ++r) sim.SetReg(static_cast<uint16_t>(r), static_cast<uint16_t>(r));
        sim.SetRegs(120, {1, 3, 1, 2, 60});
        sim.SetReg(21, static_cast<uint16_t>(dp));
    }
    void Clear() { sim.SetRegs(120, std::vector<uint16_t>(125, 0)); }
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1022)); }
    static int SvCtrl(int n) { return TimeCtrl(n) + 1; }
    static int TimeCtrl(int n) {
        if (n == 1) return 1097;
        if (n == 33) return 1099;
        return n < 33 ? 1157 + 2 * n : 1155 + 2 * n;
    }

    LedSPPidSVCfgDlg page;
};

TEST_F(SimpleRegulatorCurve, ReadsHeaderPointAndSegmentsAndWritesAllButThePoint) {
    Fill(2);
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(120, 5), ReadPdu(21, 1), ReadPdu(125, 30),
                                        ReadPdu(155, 30), ReadPdu(185, 30), ReadPdu(215, 30)}));
    EXPECT_EQ(Selection(page, 1081), 1);
    EXPECT_EQ(Selection(page, 1143), 3);
    EXPECT_EQ(Selection(page, 1080), 1);
    EXPECT_EQ(Text(page, 1102), "2");
    EXPECT_EQ(Text(page, 1101), "60");
    EXPECT_EQ(Text(page, SvCtrl(1)), "1.25");    // register 125
    EXPECT_EQ(Text(page, TimeCtrl(1)), "126");
    EXPECT_EQ(Text(page, SvCtrl(33)), "1.89");   // register 189
    EXPECT_EQ(Text(page, TimeCtrl(60)), "244");

    Clear();
    sim.SetReg(21, 7);
    ClearRequests();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    const std::vector<Pdu> sent = Pdus();
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[1], pagetest::WritePdu(120, {1, 3, 1, 2, 60}));
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(pagetest::Head(sent[2 + b]), WriteHead(125 + 30 * b, 30));
        EXPECT_EQ(sent[2 + b].size(), 66u);
    }
    for (int r = 125; r <= 244; ++r) EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(r)), r) << "register " << r;
    EXPECT_EQ(sim.GetReg(21), 7);  // not this page's register
}

// The point read last scales the set values both ways; before any read it is 0.
TEST_F(SimpleRegulatorCurve, SetValuesScaleByThePointThisPageRead) {
    sim.SetRegs(120, {0, 0, 0, 1, 1});
    ASSERT_TRUE(headless::Type(page, SvCtrl(5), "12.4"));
    ASSERT_TRUE(headless::Pick(page, 1081, 0));
    ASSERT_TRUE(headless::Pick(page, 1143, 0));
    ASSERT_TRUE(headless::Pick(page, 1080, 0));
    Write();
    EXPECT_EQ(sim.GetReg(125 + 2 * 4), 12);

    struct Case {
        int dp;
        int reg;
        const char* shown;
        const char* typed;
        int sent;
    };
    const Case cases[] = {{1, -125, "-12.5", "12.5", 125}, {0, 300, "300", "-7", -7},
                          {3, 32767, "32.767", "0.0006", 1}, {2, -1, "-0.01", "-0.006", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Fill(c.dp);
        sim.SetReg(125 + 2 * 10, U(c.reg));
        Read();
        EXPECT_EQ(Text(page, SvCtrl(11)), c.shown);
        ASSERT_TRUE(headless::Type(page, SvCtrl(11), c.typed));
        sim.SetReg(21, 0);  // changed on the menu page: this page keeps the point it read
        Write();
        EXPECT_EQ(sim.GetReg(125 + 2 * 10), U(c.sent));
    }
}

TEST_F(SimpleRegulatorCurve, ValuesTheRegistersCannotHoldStopTheWrite) {
    struct Case {
        int ctrl;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {TimeCtrl(7), "40000", "第7段时间超出范围(-32768～32767)"},
        {SvCtrl(60), "327.68", "第60段设定值超出范围(-327.68～327.67)"},
        {1102, "256", "起始段号超出范围(0～255)"},
        {1101, "-1", "循环段号超出范围(0～255)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Fill(2);
        Read();
        Clear();
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page, c.ctrl, c.typed));
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{c.message}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        ASSERT_TRUE(headless::Type(page, c.ctrl, "1"));
    }
    LedSPPidSVCfgDlg fresh;
    Show(fresh);
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(fresh, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择设定类型"}));
}

TEST_F(SimpleRegulatorCurve, LinkFailurePartWayLeavesTheControlsAndReportsNoSuccess) {
    Fill(1);
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 4});  // the second segment block
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Pdus().size(), 5u);
    EXPECT_FLOAT_EQ(page.m_segSV[0], 12.5f);  // decoded, not shown
    EXPECT_EQ(Text(page, SvCtrl(1)), "0");

    Read();
    Clear();
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 2});  // the second segment block
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Pdus().size(), 4u);
    EXPECT_EQ(sim.GetReg(125), 125);
    EXPECT_EQ(sim.GetReg(185), 0);  // the blocks after the failed one are not sent
}

TEST_F(SimpleRegulatorCurve, TemplateHoldsEveryDescribedControlWithoutOverlaps) {
    TemplateCheck::ExpectTemplateHoldsPlan(page);
}

}  // namespace
