// The two-menu LED pages against the simulator, one table of cases per
// instrument family: request sequences of a read and a write, values through
// the registers, the model mismatch, a link failure after the first block,
// and the checks that stop a write before it goes out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/led/ledllcfg1dlg.h"
#include "pages/led/ledllcfg2dlg.h"
#include "pages/led/ledmancfg1dlg.h"
#include "pages/led/ledmancfg2dlg.h"
#include "pages/led/ledx1cfg1dlg.h"
#include "pages/led/ledx1cfg2dlg.h"
#include "pages/led/ledx2cfg1dlg.h"
#include "pages/led/ledx2cfg2dlg.h"
#include "platform/headless.h"
#include "tests/support/blockpagechecks.h"
#include "tests/support/pagesimfixture.h"

namespace {

using Pdu = std::vector<uint8_t>;

// One of each page, held together so that the static tables can name a page by a captureless
// function over this struct instead of a pointer to an object that does not exist yet when the
// tables are built.
struct Pages {
    CLedLLCfg1Dlg ll1;
    CLedLLCfg2Dlg ll2;
    CLedManCfg1Dlg man1;
    CLedManCfg2Dlg man2;
    CLedx1Cfg1Dlg x11;
    CLedx1Cfg2Dlg x12;
    CLedx2Cfg1Dlg x21;
    CLedx2Cfg2Dlg x22;
};

using pagetest::Refusal;
using pagetest::Spot;

// One page with all that the shared tests need to know of it. The tests hold no knowledge of a
// single page, so a new page needs a row here and no new test.
struct PageCase {
    const char* name;
    TypeId model;
    CRegPage& (*page)(Pages&);
    // The blocks of a page follow on without gap or overlap: 61+31=92 and 92+28=120 for LedLLCfg2,
    // whose last block ends at register 129.
    std::vector<std::pair<int, int>> blocks;  // start, count, in request order
    const char* mismatch;
    // True when a write takes the controls over before it sends anything, so bad text stops it
    // with no request out. False when the model check goes out first and a wrong model hides the
    // bad text.
    bool takesControlsFirst;
    // Register contents with the value, control and text or list selection they must lead to.
    // Registers of one byte are given a high byte on purpose: 0x012C in "addr" reads as 44,
    // whereas the same word in "prttime" is a full 300. A selection of -1 stands for a code the
    // list does not have.
    std::vector<Spot> spots;
    // A control, a text outside the range its register takes, such as 256 for a byte or -1 for a
    // word, and the message that must name the range.
    Refusal refusal;
    const char* firstUnchosenList;  // message of a write before any read, nullptr: the page has no list
    int floatEdit;                  // an edit bound to a float
};

// The bits are copied with memcpy because reading a float through an integer pointer is undefined.
// 1.25f is 0x3FA00000, so this gives 0x3FA0 and F(1.25f) is {0x0000, 0x3FA0}.
uint16_t Hi(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return static_cast<uint16_t>(u >> 16);
}
// For 101.325f, stored as 0x42CAA666, this is 0xA666; for 1.25f it is 0.
uint16_t Lo(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return static_cast<uint16_t>(u & 0xFFFF);
}
// A float as its two registers, low-order word first.
std::vector<uint16_t> F(float f) { return {Lo(f), Hi(f)}; }

// ---- the tables ------------------------------------------------------------------------------

const std::vector<PageCase> kFlowMeterPages = {
    {"LedLLCfg1",
     TypeId::LG00,
     [](Pages& p) -> CRegPage& { return p.ll1; },
     {{30, 31}},
     "该仪表不是LG00流量仪",
     true,
     {{"loc", 30, {0xFFFF}, 65535, 1098, "65535", 0, {}},
      {"almband2", 37, F(-2.5f), -2.5, 1100, "-2.5", 0, {}},
      {"P", 57, F(101.325f), 101.325f, 1155, "101.325", 0, {}},
      {"pvdisp", 59, {0x1203}, 3, 1156, nullptr, 3, {}},
      {"fqsel", 60, {0x0001}, 1, 1179, nullptr, 1, {}}},
     {1098, "65536", "LoC超出范围(0～65535)"},
     "请选择PV显示内容",
     1092},
    {"LedLLCfg2",
     TypeId::LG00,
     [](Pages& p) -> CRegPage& { return p.ll2; },
     {{61, 31}, {92, 28}, {120, 10}},
     "该仪表不是LG00流量仪",
     true,
     {{"comptype", 61, {28}, 28, 1103, nullptr, 28, {}},
      {"addr", 65, {0x012C}, 44, 1106, "44", 0, {}},
      {"signal3", 79, {27}, 27, 1092, nullptr, 27, {}},
      {"pk3", 90, F(0.5f), 0.5, 1124, "0.5", 0, {}},
      {"cutoff", 118, F(1.25f), 1.25, 1108, "1.25", 0, {}},
      {"unit3", 122, {45}, 45, 1171, nullptr, 45, {}},
      {"prttime", 126, {0x012C}, 300, 1107, "300", 0, {}},
      {"chanin2", 129, {1}, 1, 1175, nullptr, 1, {}}},
     {1106, "300", "设备号超出范围(0～255)"},
     "请选择公式模型",
     1114},
};

// These pages ask for the model before they look at the controls. LedManCfg1 binds no list, hence
// its nullptr. Its "VT" holds 0x01FF to show that the high byte is dropped on reading, giving 255.
const std::vector<PageCase> kManualStationPages = {
    {"LedManCfg1",
     TypeId::RH00,
     [](Pages& p) -> CRegPage& { return p.man1; },
     {{30, 18}},
     "该仪表不是RH00手操器",
     false,
     {{"almband1", 33, F(0.75f), 0.75, 1099, "0.75", 0, {}},
      {"almvalue4", 43, F(-40.0f), -40.0, 1097, "-40", 0, {}},
      {"VT", 47, {0x01FF}, 255, 1133, "255", 0, {}}},
     {1133, "256", "阀门行程时间超出范围(0～255)"},
     nullptr,
     1102},
    {"LedManCfg2",
     TypeId::RH00,
     [](Pages& p) -> CRegPage& { return p.man2; },
     {{48, 27}, {75, 27}, {102, 21}, {123, 13}},
     "该仪表不是RH00手操器",
     false,
     {{"almtype3", 55, {9}, 9, 1094, "9", 0, {}},
      {"outlow2", 71, F(4.0f), 4.0, 1122, "4", 0, {}},
      {"cb", 84, F(0.125f), 0.125, 1085, "0.125", 0, {}},
      {"filter2", 106, {0x0010}, 16, 1113, "16", 0, {}},
      {"gzhigh2", 117, F(100.0f), 100.0, 1127, "100", 0, {}},
      {"mtoatime", 131, {200}, 200, 1115, "200", 0, {}},
      {"vtype", 135, {1}, 1, 1138, nullptr, 1, {}}},
     {1115, "256", "手转自动积分时间超出范围(0～255)"},
     "请选择波特率",
     1108},
};

// "point" holds 7, a code its list lacks: the member takes 7, the selection is -1, and the write
// has to send 7 back. "sdis" joins both concerns of a byte list: 0xFF07 reads as 7, which is a
// valid choice.
const std::vector<PageCase> kRb00Pages = {
    {"Ledx1Cfg1",
     TypeId::RB00,
     [](Pages& p) -> CRegPage& { return p.x11; },
     {{30, 18}},
     "该仪表不是RB00单显表",
     false,
     {{"loc", 30, {0x8000}, 32768, 1098, "32768", 0, {}},
      {"almvalue4", 37, F(12.25f), 12.25, 1097, "12.25", 0, {}},
      {"almband1", 39, F(1.0f), 1.0, 1099, "1", 0, {}},
      {"sdis", 47, {0xFF07}, 7, 1103, nullptr, 7, {}}},
     {1098, "-1", "LoC超出范围(0～65535)"},
     "请选择SV显示内容",
     1092},
    {"Ledx1Cfg2",
     TypeId::RB00,
     [](Pages& p) -> CRegPage& { return p.x12; },
     {{48, 25}, {73, 24}},
     "该仪表不是RB00单显表",
     false,
     {{"point", 49, {7}, 7, 1080, nullptr, -1, {}},
      {"almtype4", 53, {3}, 3, 1096, nullptr, 3, {}},
      {"prttime", 61, {0xFFFF}, 65535, 1107, "65535", 0, {}},
      {"prtunit", 62, {45}, 45, 1109, nullptr, 45, {}},
      {"out1b", 71, F(-1.5f), -1.5, 1088, "-1.5", 0, {}},
      {"out1k", 73, F(2.0f), 2.0, 1089, "2", 0, {}},
      {"cutoff", 95, F(0.5f), 0.5, 1108, "0.5", 0, {}}},
     {1106, "300", "设备号超出范围(0～255)"},
     "请选择信号类型",
     1083},
};

// The alarm registers of LedLedx2Cfg2 carry a source in the tens and a type in the units, so 21 in
// register 61 gives type 1. 255 in register 101 gives type 5, which is not in the list, and must
// still be written back as 255.
const std::vector<PageCase> kRc00Pages = {
    {"Ledx2Cfg1",
     TypeId::RC00,
     [](Pages& p) -> CRegPage& { return p.x21; },
     {{30, 24}},
     "该仪表不是RC00双显表",
     false,
     {{"almvalue3", 39, F(3.5f), 3.5, 1094, "3.5", 0, {}},
      {"k2", 49, F(0.001f), 0.001f, 1105, "0.001", 0, {}},
      {"sub", 51, {2}, 2, 1107, nullptr, 2, {}},
      {"sdis", 53, {3}, 3, 1103, nullptr, 3, {}}},
     {1098, "70000", "LoC超出范围(0～65535)"},
     "请选择运算符号",
     1104},
    {"Ledx2Cfg2",
     TypeId::RC00,
     [](Pages& p) -> CRegPage& { return p.x22; },
     {{54, 4}, {58, 21}, {79, 18}, {97, 21}, {118, 18}},
     "该仪表不是RC00双显表",
     false,
     {{"prttime", 57, {0x012C}, 300, 1107, "300", 0, {}},
      {"almtype1", 61, {21}, 1, 1090, nullptr, 1, {}},
      {"cb2", 110, F(-0.25f), -0.25, 1131, "-0.25", 0, {}},
      {"almtype4", 101, {255}, 5, 1096, nullptr, -1, {}},
      {"cutoff2", 134, F(2.0f), 2.0, 1130, "2", 0, {}}},
     {1113, "256", "第二路滤波系数超出范围(0～255)"},
     "请选择波特率",
     1117},
};

// GoogleTest finds this by argument-dependent lookup and so prints the case name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// ---- fixture ---------------------------------------------------------------------------------

class LedMenuPage : public BlockPageTable<PageCase, Pages> {};

TEST_P(LedMenuPage, ReadAndWriteCarryEveryRegisterInBlockOrder) { ExpectPatternRoundTrip(); }

TEST_P(LedMenuPage, ReadDecodesEachEncodingIntoItsMemberAndControl) { ReadSpots(GetParam().spots); }

// The spots are set over the pattern, so every other register of the page has content too while
// the spots have the exact encodings of the table. What is compared is the register after a full
// read and write, not the value in between.
TEST_P(LedMenuPage, WriteSendsWhatTheControlsHold) {
    FillPattern();
    for (const Spot& s : GetParam().spots) sim.SetRegs(static_cast<uint16_t>(s.reg), s.regs);
    Read();
    ClearBlocks();
    Write();
    // High bytes of byte registers are written as 0; an unknown list code goes back as it came.
    for (const Spot& s : GetParam().spots) {
        SCOPED_TRACE(s.key);
        std::vector<uint16_t> want = s.regs;
        // Floats take two registers and are left alone, and "loc" and "prttime" use the whole
        // word. The rest are bytes: 0x1203 read into "pvdisp" must come back as 0x0003. A new spot
        // with a full-word register has to be added to this condition. The std::string makes it a
        // comparison of contents.
        if (want.size() == 1 && std::string(s.key) != "loc" && std::string(s.key) != "prttime") want[0] &= 0xFF;
        EXPECT_EQ(sim.GetRegs(static_cast<uint16_t>(s.reg), static_cast<int>(want.size())), want);
    }
}

TEST_P(LedMenuPage, OtherInstrumentTypeGetsTheMismatchTextAndNothingElse) {
    // No table is for RD00, so RD00 serves as the foreign model; the switch to RD01 keeps the
    // model foreign if a table for RD00 is ever added.
    ExpectMismatchOnly(IndexOf(GetParam().model == TypeId::RD00 ? TypeId::RD01 : TypeId::RD00), GetParam().mismatch);
}

// A read and a write failing after the first block: the controls stay, no success; the first
// block stays written.
TEST_P(LedMenuPage, LinkFailureAfterTheFirstBlockLeavesTheControlsAndReportsNoSuccess) {
    const PageCase& c = GetParam();
    if (ExpectFailurePartWay(c.spots.front(), sim::Fault::kBadCrc, 0, "CRC校验错") > 0) {
        // The register is compared with 0 alone, so this tells a written block from an unwritten
        // one only while the first register of the block is sent a value other than 0.
        EXPECT_NE(sim.GetReg(static_cast<uint16_t>(c.blocks[0].first)), 0);
    }
}

TEST_P(LedMenuPage, ValueItsRegisterCannotHoldStopsTheWrite) { ExpectRefusalsStopTheWrite({GetParam().refusal}); }

TEST_P(LedMenuPage, ListWithNothingChosenStopsTheWrite) {
    // The skip returns from the test, so the helper below never gets a nullptr message. LedManCfg1
    // is the one case that takes this way.
    if (!GetParam().firstUnchosenList) GTEST_SKIP() << "no list on this page";
    ExpectUnchosenListStopsTheWrite(GetParam().firstUnchosenList);
}

TEST_P(LedMenuPage, TextThatIsNotANumberEndsTheWrite) {
    const PageCase& c = GetParam();
    // and the instrument is of another type
    sim.SetModel(IndexOf(c.model == TypeId::RD00 ? TypeId::RD01 : TypeId::RD00));
    ASSERT_TRUE(headless::Type(page(), c.floatEdit, "1.2.3"));
    Write();
    // Two things are wrong at once, the text and the model, and the single message shown tells
    // which is looked at first. With the controls first, no request may go out; otherwise the
    // model check is the one request and the text is never complained about.
    if (c.takesControlsFirst) {
        EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
        EXPECT_TRUE(Pdus().empty());
    } else {
        EXPECT_EQ(Boxes(), (std::vector<CString>{c.mismatch}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu()}));
    }
}

// The template and the description were written apart: every described control is there, of
// the kind its binding needs, no two controls share an id or a place, and all lie on the page.
TEST_P(LedMenuPage, TemplateHoldsEveryDescribedControlWithoutOverlaps) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    // Gives the first control with the id. That is enough here, as a second one with the same id
    // is caught by the pairwise check further down.
    auto find = [t](int id) -> const DlgControl* {
        for (const DlgControl& c : t->controls)
            if (c.id == id) return &c;
        return nullptr;
    };
    // An id of 0 means the field has no control of its own. ASSERT_NE leaves only this lambda, so
    // one missing control does not keep the remaining fields from being checked.
    auto expectKind = [&](int id, RegBind bind) {
        if (id == 0) return;
        const DlgControl* c = find(id);
        ASSERT_NE(c, nullptr) << "control " << id;
        WndKind want = bind == RegBind::kList ? WndKind::ComboList : bind == RegBind::kCheck ? WndKind::Check : WndKind::Edit;
        EXPECT_EQ(c->kind, want) << "control " << id;
        // A list without items could never show a selection, and its page could then never be
        // written.
        if (bind == RegBind::kList) {
            EXPECT_FALSE(c->items.empty()) << "control " << id;
        }
    };
    // The fields come from the page's own description, so a control bound later is covered without
    // a change to this test.
    CPagePlan plan(CPagePlan::kRead);
    page().DescribeExchange(plan);
    int fields = 0;
    plan.ForEachField([&](const CRegField& f) {
        ++fields;
        expectKind(f.Control(), f.Binding());
        // A field may be split into parts with a control each; these would be missed if only the
        // control of the field were looked at.
        for (const auto& part : f.Parts()) expectKind(part.ctrl, part.bind);
    });
    // With no fields described the loop above would pass without having checked anything.
    EXPECT_GT(fields, 0);
    // 1087 and 1022 are the buttons the tests click to read and to write, so their captions are
    // fixed here as well.
    ASSERT_NE(find(1087), nullptr);
    EXPECT_EQ(find(1087)->text, "读取");
    ASSERT_NE(find(1022), nullptr);
    EXPECT_EQ(find(1022)->text, "写入");

    // In a dialog template the height of a drop-down list includes the opened part. Only the
    // closed line, taken as 12 units, occupies room on the page; the full height would report
    // overlaps with whatever lies below.
    auto height = [](const DlgControl& c) { return c.kind == WndKind::ComboList ? 12 : c.cy; };
    for (size_t i = 0; i < t->controls.size(); ++i) {
        const DlgControl& a = t->controls[i];
        EXPECT_LE(a.x + a.cx, t->cx) << "control " << a.id << " " << a.text.GetString();
        EXPECT_LE(a.y + height(a), t->cy) << "control " << a.id << " " << a.text.GetString();
        // A group box encloses other controls and would overlap them all. It still has to lie
        // within the page, which is why this comes after the two bounds checks.
        if (a.kind == WndKind::Group) continue;
        for (size_t j = i + 1; j < t->controls.size(); ++j) {
            const DlgControl& b = t->controls[j];
            if (b.kind == WndKind::Group) continue;
            // Labels share IDC_STATIC, so only other ids have to be unique.
            if (a.id != IDC_STATIC) {
                EXPECT_NE(a.id, b.id) << "id used twice";
            }
            // Touching edges count as apart: with a at x 10 and 40 wide, b may begin at 50, while
            // at 49 the two overlap unless one lies wholly above the other.
            bool apart = a.x + a.cx <= b.x || b.x + b.cx <= a.x || a.y + height(a) <= b.y || b.y + height(b) <= a.y;
            EXPECT_TRUE(apart) << "overlap: " << a.id << " \"" << a.text.GetString() << "\" and " << b.id << " \""
                               << b.text.GetString() << "\"";
        }
    }
}

// GoogleTest takes only letters, digits and underscores here, and no name twice within an
// instantiation; the names in the tables have to keep to that.
std::string CaseName(const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; }

// The prefix and the case name make up the full test name, as in
// FlowMeter/LedMenuPage.WriteSendsWhatTheControlsHold/LedLLCfg2, so one family or one page can be
// picked by a filter.
INSTANTIATE_TEST_SUITE_P(FlowMeter, LedMenuPage, ::testing::ValuesIn(kFlowMeterPages), CaseName);
INSTANTIATE_TEST_SUITE_P(ManualStation, LedMenuPage, ::testing::ValuesIn(kManualStationPages), CaseName);
INSTANTIATE_TEST_SUITE_P(Rb00Indicator, LedMenuPage, ::testing::ValuesIn(kRb00Pages), CaseName);
INSTANTIATE_TEST_SUITE_P(Rc00Indicator, LedMenuPage, ::testing::ValuesIn(kRc00Pages), CaseName);

// ---- behaviour of single pages -----------------------------------------------------------------

class Rc00Alarms : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::RC00);
        Show(pages.x22);
        // Registers 54 to 135 are the five blocks of this page. A 1 in an alarm register is source
        // 0 with type 1, so after the read the alarm lists have a selection and a write is refused
        // only for what a test itself changes.
        for (int r = 54; r < 136; ++r) sim.SetReg(static_cast<uint16_t>(r), 1);
        ASSERT_TRUE(headless::Click(pages.x22, 1087));
        // Drops the requests of the read, so that Pdus() later shows just those of the click under
        // test.
        ClearRequests();
    }
    Pages pages;
};

TEST_F(Rc00Alarms, SourceAndTypeShareOneRegister) {
    // 21 is 2 * 10 + 1: index 2 in the source list and index 1 in the type list.
    sim.SetReg(61, 21);  // "运算", "下限报警"
    ASSERT_TRUE(headless::Click(pages.x22, 1087));
    EXPECT_EQ(Selection(pages.x22, 1133), 2);
    EXPECT_EQ(Selection(pages.x22, 1090), 1);
    ASSERT_TRUE(headless::Pick(pages.x22, 1133, 1));  // "通道2"
    ASSERT_TRUE(headless::Pick(pages.x22, 1090, 2));  // "上限报警"
    ASSERT_TRUE(headless::Click(pages.x22, 1022));
    // Source 1 and type 2 make 1 * 10 + 2.
    EXPECT_EQ(sim.GetReg(61), 12);
}

TEST_F(Rc00Alarms, AlarmWithoutSourceIsRefused) {
    pages.x22.m_almsrc3 = -1;  // a configuration file loads types only
    pages.x22.m_almtype3 = 0;
    // Moves the members into the controls, where -1 clears the source list; the click on write
    // then meets a type without a source.
    pages.x22.UpdateData(FALSE);
    ASSERT_TRUE(headless::Click(pages.x22, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择第二路第一报警类型"}));
    // The refusal comes after the model check but before the first block, so no register is
    // changed by a write that cannot be completed.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu()}));
}

TEST_F(Rc00Alarms, LoadedTypesGoOutWithTheSourcesRead) {
    // 12 sets source 1 and type 2. Only the type is replaced below, so the 10 expected at the end
    // is the source from this read with the new type 0.
    sim.SetReg(100, 12);
    ASSERT_TRUE(headless::Click(pages.x22, 1087));
    pages.x22.m_almtype3 = 0;  // as a configuration file would set it
    pages.x22.UpdateData(FALSE);
    ASSERT_TRUE(headless::Click(pages.x22, 1022));
    EXPECT_EQ(sim.GetReg(100), 10);
}

}  // namespace
