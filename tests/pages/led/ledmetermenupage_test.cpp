// The menu pages of the LG10 heat meter and the LG20 volume meter against
// the simulator, one table row per page: the requests of a read and of a
// write, values through each encoding, the model mismatch, a link failure
// after the first block, and the checks that stop a write before anything
// goes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/led/ledrjycfg1dlg.h"
#include "pages/led/ledrjycfg2dlg.h"
#include "pages/led/ledrlcfg1dlg.h"
#include "pages/led/ledrlcfg2dlg.h"
#include "pages/led/ledx1cfg1dlg.h"
#include "platform/headless.h"
#include "tests/support/blockpagechecks.h"
#include "tests/support/blockpagetest.h"

namespace {

using Pdu = std::vector<uint8_t>;
using pagetest::Refusal;
using pagetest::Spot;

struct Pages {
    CLedRLCfg1Dlg rl1;
    CLedRLCfg2Dlg rl2;
    CLedRjyCfg1Dlg rjy1;
    CLedRjyCfg2Dlg rjy2;
};

struct PageCase {
    const char* name;
    TypeId model;
    CRegPage& (*page)(Pages&);
    std::vector<std::pair<int, int>> blocks;  // start, count, in request order
    const char* mismatch;
    bool takesControlsFirst;  // on writing, before the model check
    std::vector<Spot> spots;
    std::vector<Refusal> refusals;
    const char* firstUnchosenList;  // message of a write before any read
    int floatEdit;                  // an edit bound to a float
};

std::vector<uint16_t> F(float f) { return pagetest::FloatRegs(f); }

int OtherMeter(TypeId model) { return IndexOf(model == TypeId::LG10 ? TypeId::LG20 : TypeId::LG10); }

// ---- the tables ------------------------------------------------------------------------------

const std::vector<PageCase> kCases = {
    {"HeatMeterFirstMenu", TypeId::LG10, [](Pages& p) -> CRegPage& { return p.rl1; }, {{30, 25}}, "该仪表不是LG10热量仪",
     true,
     {{"loc", 30, {0xFFFF}, 65535, 1098, "65535", 0, {}},
      {"almband2", 37, F(-2.5f), -2.5, 1100, "-2.5", 0, {}},
      {"K4", 45, F(0.625f), 0.625, 1149, "0.625", 0, {}},
      {"KK", 47, F(4.1868f), 4.1868f, 1182, "4.1868", 0, {}},
      {"Tin", 49, F(85.0f), 85.0, 1180, "85", 0, {}},
      {"Tou", 51, F(60.5f), 60.5, 1181, "60.5", 0, {}},
      {"pvdisp", 53, {0x1207}, 7, 1156, nullptr, 7, {0x0007}},  // the low byte only
      {"fqsel", 54, {1}, 1, 1179, nullptr, 1, {}}},
     {{1098, "65536", "LoC超出范围(0～65535)"}},
     "请选择PV显示内容", 1182},
    {"HeatMeterSecondMenu", TypeId::LG10, [](Pages& p) -> CRegPage& { return p.rl2; }, {{55, 30}, {85, 28}, {113, 10}},
     "该仪表不是LG10热量仪", true,
     {{"comptype", 55, {4}, 4, 1103, nullptr, 4, {}},
      {"almtype1", 56, {6}, 6, 1090, nullptr, -1, {}},  // beyond its six entries: kept
      {"addr", 58, {0x012C}, 44, 1106, "44", 0, {0x002C}},
      {"heatpoint", 65, {3}, 3, 1162, nullptr, 3, {}},
      {"point1", 66, {2}, 2, 1163, nullptr, 2, {}},
      {"filter", 69, {16}, 16, 1104, "16", 0, {}},
      {"signal2", 71, {35}, 35, 1080, nullptr, 35, {}},
      {"pb1", 73, F(0.5f), 0.5, 1167, "0.5", 0, {}},
      {"pk3", 83, F(1.25f), 1.25, 1124, "1.25", 0, {}},
      {"out1b", 85, F(-0.0625f), -0.0625, 1088, "-0.0625", 0, {}},
      {"comppa", 97, F(101.325f), 101.325f, 1114, "101.325", 0, {}},
      {"range3", 109, F(800.0f), 800.0, 1094, "800", 0, {}},
      {"cutoff", 111, F(1.5f), 1.5, 1108, "1.5", 0, {}},
      {"unit1", 113, {45}, 45, 1169, nullptr, 45, {}},
      {"heatunit", 117, {30}, 30, 1177, nullptr, 30, {}},
      {"prttime", 119, {0xFFFF}, 65535, 1107, "65535", 0, {}},
      {"compktype", 120, {1}, 1, 1172, nullptr, 1, {}},
      {"chanin2", 122, {1}, 1, 1175, nullptr, 1, {}}},
     {{1106, "256", "设备号超出范围(0～255)"},
      {1104, "-1", "滤波系数超出范围(0～255)"},
      {1107, "65536", "定时打印超出范围(0～65535)"}},
     "请选择公式模型", 1114},
    {"VolumeMeterFirstMenu", TypeId::LG20, [](Pages& p) -> CRegPage& { return p.rjy1; }, {{30, 18}},
     "该仪表不是LG20容积仪", false,
     {{"loc", 30, {0x8000}, 32768, 1098, "32768", 0, {}},
      {"almvalue3", 35, F(30.0f), 30.0, 1094, "30", 0, {}},
      {"almband4", 45, F(0.25f), 0.25, 1102, "0.25", 0, {}},
      {"pvdisp", 47, {3}, 3, 1103, nullptr, 3, {}}},
     {{1098, "-1", "LoC超出范围(0～65535)"}},
     "请选择SV显示内容", 1092},
    {"VolumeMeterSecondMenu", TypeId::LG20, [](Pages& p) -> CRegPage& { return p.rjy2; }, {{48, 29}, {77, 28}},
     "该仪表不是LG20容积仪", false,
     {{"signal", 48, {6}, 6, 1079, nullptr, 6, {}},
      {"almtype4", 52, {9}, 9, 1096, nullptr, -1, {}},  // beyond its seven entries: kept
      {"addr", 54, {0x0107}, 7, 1106, "7", 0, {0x0007}},
      {"prttime", 57, {0x0E10}, 3600, 1107, "3600", 0, {}},
      {"unit", 58, {12}, 12, 1109, nullptr, 12, {}},
      {"vunit", 59, {25}, 25, 1110, nullptr, 25, {}},
      {"munit", 60, {31}, 31, 1111, nullptr, 31, {}},
      {"point", 61, {1}, 1, 1080, nullptr, 1, {}},
      {"vpoint", 62, {2}, 2, 1097, nullptr, 2, {}},
      {"kpoint", 64, {3}, 3, 1105, nullptr, 3, {}},
      {"pb", 65, F(-0.01f), -0.01f, 1083, "-0.01", 0, {}},
      {"mk", 75, F(1.5f), 1.5, 1112, "1.5", 0, {}},
      {"out1b", 77, F(0.125f), 0.125, 1088, "0.125", 0, {}},
      {"outrange2", 91, F(99.0f), 99.0, 1123, "99", 0, {}},
      {"gzhigh2", 99, F(95.0f), 95.0, 1127, "95", 0, {}},
      {"range", 103, F(16.0f), 16.0, 1082, "16", 0, {}}},
     {{1106, "300", "设备号超出范围(0～255)"}, {1107, "70000", "定时打印间隔超出范围(0～65535)"}},
     "请选择信号类型", 1084},
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// ---- fixture ---------------------------------------------------------------------------------

class MeterMenuPage : public BlockPageTable<PageCase, Pages> {};

TEST_P(MeterMenuPage, ReadAndWriteCarryEveryRegisterInBlockOrder) { ExpectPatternRoundTrip(); }

TEST_P(MeterMenuPage, ReadShowsEachEncodingAndWriteSendsItBack) { ExpectSpotsReadAndWrittenBack(GetParam().spots); }

TEST_P(MeterMenuPage, OtherInstrumentTypeGetsTheMismatchTextAndNothingElse) {
    ExpectMismatchOnly(OtherMeter(GetParam().model), GetParam().mismatch);
}

// A read and a write failing after the first block: nothing new shown, no success; the first
// block stays written.
TEST_P(MeterMenuPage, LinkFailureAfterTheFirstBlockShowsNothingNewAndReportsNoSuccess) {
    const Spot& first = GetParam().spots.front();  // a field of the first block
    if (ExpectFailurePartWay(first, sim::Fault::kBadCrc, 0, "CRC校验错") > 0) {
        EXPECT_EQ(sim.GetRegs(static_cast<uint16_t>(first.reg), static_cast<int>(first.regs.size())),
                  first.written.empty() ? first.regs : first.written);
    }
}

TEST_P(MeterMenuPage, ValueItsRegisterCannotHoldStopsTheWrite) { ExpectRefusalsStopTheWrite(GetParam().refusals); }

TEST_P(MeterMenuPage, ListWithNothingChosenStopsTheWrite) { ExpectUnchosenListStopsTheWrite(GetParam().firstUnchosenList); }

// The heat meter takes the controls first: a bad entry speaks before the model check, and with
// an instrument of another type the members already hold what was typed.
TEST_P(MeterMenuPage, TextThatIsNotANumberEndsTheWriteInTheModelCheckOrder) {
    const PageCase& c = GetParam();
    sim.SetModel(OtherMeter(c.model));
    ASSERT_TRUE(headless::Type(page(), c.floatEdit, "1.2.3"));
    Write();
    if (c.takesControlsFirst) {
        EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
        EXPECT_TRUE(Pdus().empty());
    } else {
        EXPECT_EQ(Boxes(), (std::vector<CString>{c.mismatch}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu()}));
    }

    headless::ClearMessageBoxes();
    ClearRequests();
    ASSERT_TRUE(headless::Type(page(), c.floatEdit, "7.25"));
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{c.mismatch}));
    CPagePlan plan(CPagePlan::kRead);
    page().DescribeExchange(plan);
    const char* key = nullptr;
    plan.ForEachField([&](const CRegField& f) {
        if (f.Control() == c.floatEdit) key = f.Key();
    });
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(*page().FindMember(key).pFloat, c.takesControlsFirst ? 7.25f : 0.0f);
}

TEST_P(MeterMenuPage, TemplateHoldsEveryDescribedControlWithoutOverlaps) { ExpectTemplateHoldsPlan(page(), 10); }

std::string CaseName(const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Meters, MeterMenuPage, ::testing::ValuesIn(kCases), CaseName);

// ---- behaviour of single pages -----------------------------------------------------------------

class VolumeMeterFirstMenu : public PageSimTest {
protected:
    Pages pages;
    CLedx1Cfg1Dlg rb00;
};

// An LG20 and an RB00 answer the same first-menu requests: equal values, equal frames.
TEST_F(VolumeMeterFirstMenu, SendsTheIndicatorsFramesForEqualValues) {
    std::vector<std::vector<Pdu>> sent;
    for (TypeId model : {TypeId::LG20, TypeId::RB00}) {
        UseModel(model);
        CLedIndicatorMenuPage& p = model == TypeId::LG20 ? static_cast<CLedIndicatorMenuPage&>(pages.rjy1) : rb00;
        Show(p);
        p.m_loc = 258;
        p.m_almvalue1 = 1.5f;
        p.m_almvalue4 = -40.0f;
        p.m_almband2 = 0.125f;
        (model == TypeId::LG20 ? pages.rjy1.m_pvdisp : rb00.m_sdis) = 2;
        p.UpdateData(FALSE);
        ClearRequests();
        ASSERT_TRUE(headless::Click(p, 1022));
        sent.push_back(Pdus());
    }
    ASSERT_EQ(sent[0].size(), 2u);
    EXPECT_EQ(sent[0][1].size(), 6u + 36u);
    EXPECT_EQ(sent[0], sent[1]);
}

}  // namespace
