// The fixed-block pages of the NW70 batch controller, of the NW60 simple
// flow meter and the flow meters' trade, payment and batch-control pages
// (their blocks placed by model) against the simulator, one table row per
// page and layout: the model check
// on register 39, the requests of a read and of a write, values through each
// encoding and list mapping, codes no list holds kept, a failure part-way,
// and what stops a write before anything goes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/flow/mfcalmdlg.h"
#include "pages/flow/mfccompdlg.h"
#include "pages/flow/mfcqualitydlg.h"
#include "pages/flow/mfcsysdlg.h"
#include "pages/flow/mfctrdlg.h"
#include "pages/flow/mfpaydlg.h"
#include "pages/flow/mfs3compdlg.h"
#include "pages/flow/mfs3sysdlg.h"
#include "pages/flow/mftradedlg.h"
#include "platform/headless.h"
#include "tests/support/blockpagechecks.h"
#include "tests/support/blockpagetest.h"

namespace {

using Pdu = std::vector<uint8_t>;
using pagetest::Refusal;
using pagetest::Spot;

constexpr TypeId kSimpleFlow = TypeId::NW60;
constexpr TypeId kBatch = TypeId::NW70;

struct Pages {
    MfcQualityDlg quality;
    MfcAlmDlg alarm;
    MfcCompDlg comp;
    MfcSysDlg sys;
    CMfs3CompDlg mfs3comp;
    CMFs3SysDlg mfs3sys;
    CMfTradeDlg trade;
    CMfPayDlg pay;
    CMFCtrDlg ctr;
};

struct PageCase {
    const char* name;
    TypeId model;
    CRegPage& (*page)(Pages&);
    std::vector<std::pair<int, int>> blocks;  // start, count, in request order
    std::vector<int> zeros;                   // registers always written as 0
    std::vector<Spot> spots;                  // the first one lies in the first block
    std::vector<Refusal> refusals;
    const char* firstUnchosenList;            // message of a write before any read
    int boundFields;                          // fields shown in a control
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

std::vector<uint16_t> F(float f) { return pagetest::FloatRegs(f); }

const char* MismatchOf(TypeId model) { return TypeRowOf(model).mismatch; }

// The payment page with its block at B.
PageCase Pay(const char* name, TypeId model, int B) {
    return {name, model, [](Pages& p) -> CRegPage& { return p.pay; }, {{B, 12}}, {},
            {{"highprice", B + 5, F(1.25f), 1.25, 1558, "1.25", 0, {}},
             {"seperate", B, {1}, 1, 1549, nullptr, 1, {}},
             {"highstarthour", B + 1, {0x081E}, 8, 1550, nullptr, 8, {}},  // 8:30
             {"highstartminute", B + 1, {0x081E}, 30, 1551, nullptr, 30, {}},
             {"lowendhour", B + 4, {0x1F3B}, 31, 1556, nullptr, -1, {}},  // no such hour: kept
             {"lowendminute", B + 4, {0x1F3B}, 59, 1557, nullptr, 59, {}},
             {"lowprice", B + 7, F(-0.5f), -0.5, 1559, "-0.5", 0, {}},
             {"normalprice", B + 9, F(1e6f), 1e6, 1560, "1e+06", 0, {}},
             {"amountctrl", B + 11, {0x0101}, 1, 1561, nullptr, 1, {0x0001}}},
            {{1558, "1.5.", "请输入一个数字。"}},
            "请选择分时计费", 5};  // the packed times are not counted
}

// The batch-control page with its block at B.
PageCase Ctr(const char* name, TypeId model, int B) {
    return {name, model, [](Pages& p) -> CRegPage& { return p.ctr; }, {{B, 8}}, {},
            {{"sum", B + 4, F(1500.5f), 1500.5, 1566, "1500.5", 0, {}},
             {"onoff", B, {1}, 1, 1562, nullptr, 1, {}},
             {"start", B + 1, {0}, 0, 1563, nullptr, 0, {}},
             {"out", B + 2, {2}, 2, 1564, nullptr, -1, {}},  // beyond "闭合": kept
             {"autozero", B + 3, {0x0201}, 1, 1565, nullptr, 1, {0x0001}},
             {"dband", B + 6, F(0.25f), 0.25, 1567, "0.25", 0, {}}},
            {{1567, "x", "请输入一个数字。"}},
            "请选择定量控制", 6};
}

const std::vector<PageCase> kCases = {
    {"BatchQuantity", kBatch, [](Pages& p) -> CRegPage& { return p.quality; }, {{150, 5}, {160, 8}, {170, 17}}, {},
     {{"quantity", 151, F(1250.5f), 1250.5, 2012, "1250.5", 0, {}},
      {"qtyunit", 150, {3}, 3, 2011, nullptr, 3, {}},
      {"batches", 153, {0xFFFF}, 65535, 2013, "65535", 0, {}},
      {"interval", 154, {300}, 300, 2014, "300", 0, {}},
      {"valves", 160, {3}, 2, 2015, nullptr, 2, {}},  // "大小阀泵"
      {"smalladvance", 163, F(-0.75f), -0.75, 2017, "-0.75", 0, {}},
      {"pumpdelay", 167, {0x1234}, 0x1234, 2019, "4660", 0, {}},
      {"presets", 170, {8}, 7, 2020, nullptr, 7, {}},  // "8"
      {"preset1", 171, F(0.125f), 0.125, 2021, "0.125", 0, {}},
      {"preset8", 185, F(99.5f), 99.5, 2028, "99.5", 0, {}}},
     {{2013, "70000", "发料批数超出范围(0～65535)"},
      {2019, "-1", "开泵延时超出范围(0～65535)"},
      {2027, "abc", "请输入一个数字。"}},
     "请选择定量单位", 18},
    {"BatchAlarmOutput", kBatch, [](Pages& p) -> CRegPage& { return p.alarm; }, {{61, 6}, {68, 6}}, {},
     {{"almvalue", 63, F(12.5f), 12.5, 1269, "12.5", 0, {}},
      {"almchan", 61, {3}, 3, 1257, nullptr, 3, {}},  // "瞬时"
      {"almtype", 62, {4}, 4, 1263, nullptr, -1, {}},  // beyond the list: kept
      {"almband", 65, F(0.5f), 0.5, 1275, "0.5", 0, {}},
      {"outchan", 68, {1}, 1, 1286, nullptr, 1, {}},
      {"outtype", 69, {6}, 6, 1282, nullptr, 6, {}},  // "0～10V"
      {"outrange", 72, F(1000.0f), 1000.0, 1291, "1000", 0, {}}},
     {{1269, "x", "请输入一个数字。"}},
     "请选择报警输入通道", 8},
    {"BatchCompensation", kBatch, [](Pages& p) -> CRegPage& { return p.comp; }, {{90, 17}}, {},
     {{"meterk", 92, F(3.5f), 3.5, 1374, "3.5", 0, {}},
      {"device", 90, {3}, 3, 1367, nullptr, 3, {}},
      {"medium", 91, {6}, 6, 1375, nullptr, 6, {}},  // "液体"
      {"atmpress", 94, F(0.101325f), 0.101325f, 1373, "0.101325", 0, {}},
      {"stddens", 98, F(1.293f), 1.293f, 1376, "1.293", 0, {}},
      {"a2", 102, F(-2.0f), -2.0, 1379, "-2", 0, {}},
      {"instrange", 104, F(500.0f), 500.0, 1380, "500", 0, {}},
      {"sqrttype", 106, {1}, 1, 1372, nullptr, 1, {}}},  // "差变开方"
     {{1380, "1e", "请输入一个数字。"}},
     "请选择测量装置", 10},
    {"BatchSystem", kBatch, [](Pages& p) -> CRegPage& { return p.sys; }, {{80, 8}}, {},
     {{"addr", 81, {0x1201}, 1, 1302, "1", 0, {0x0001}},  // the low byte only
      {"commode", 80, {1}, 1, 1304, nullptr, 1, {}},
      {"baud", 82, {6}, 6, 1303, nullptr, 6, {}},
      {"stopbits", 84, {2}, 1, 1306, nullptr, 1, {}},  // "2位"
      {"parity", 83, {2}, 2, 1305, nullptr, 2, {}},
      {"recint", 85, {8}, 8, 1312, nullptr, 8, {}},
      {"copies", 86, {2}, 2, 1308, nullptr, 2, {}},
      {"cycdisp", 87, {5}, 5, 1309, nullptr, 5, {}}},
     {{1302, "300", "设备地址超出范围(0～255)"}, {1302, "-1", "设备地址超出范围(0～255)"}},
     "请选择通讯方式", 8},
    {"SimpleFlowCompensation", kSimpleFlow, [](Pages& p) -> CRegPage& { return p.mfs3comp; }, {{200, 28}}, {},
     {{"meterk1", 203, F(1.5f), 1.5, 1388, "1.5", 0, {}},
      {"metertype", 200, {0}, 0, 1367, nullptr, 0, {}},  // "孔板流量计"
      {"medium", 201, {5}, 5, 1375, nullptr, 5, {}},
      {"segments", 202, {7}, 7, 1370, nullptr, 7, {}},  // "8段"
      {"meterk8", 217, F(8.25f), 8.25, 1395, "8.25", 0, {}},
      {"atmpressure", 219, F(0.1f), 0.1f, 1373, "0.1", 0, {}},
      {"workdensity", 221, F(2.5f), 2.5, 1377, "2.5", 0, {}},
      {"stddensity", 223, F(1.25f), 1.25, 1376, "1.25", 0, {}},
      {"flowunit", 225, {14}, 14, 1386, nullptr, 14, {}},  // "Nm3/s"
      {"heatunit", 226, {12}, 12, 1387, nullptr, -1, {}},  // beyond "KC/s": kept
      {"sqrttype", 227, {0}, 0, 1372, nullptr, 0, {}}},
     {{1395, "--1", "请输入一个数字。"}},
     "请选择测量装置", 17},
    {"SimpleFlowSystem", kSimpleFlow, [](Pages& p) -> CRegPage& { return p.mfs3sys; }, {{78, 21}}, {93},
     {{"addr", 82, {0x0105}, 5, 1302, "5", 0, {0x0005}},
      {"baud", 83, {4}, 4, 1303, nullptr, 4, {}},
      {"channame1", 90, {3}, 3, 1308, nullptr, 3, {}},
      {"channame2", 91, {0}, 0, 1310, nullptr, 0, {}},
      {"channame3", 92, {7}, 7, 1309, nullptr, 7, {}},
      {"autopage", 94, {1}, 1, 1307, nullptr, 1, {}},
      {"fp1line1", 95, {0x8123}, 8, 1311, nullptr, 8, {}},  // "热累", "路1", "路2", "路3"
      {"fp1line4", 95, {0x8123}, 3, 1315, nullptr, 3, {}},
      {"fp2line2", 96, {0x0C40}, 12, 1317, nullptr, -1, {}},  // code 12: nothing shown, kept
      {"fp2line3", 96, {0x0C40}, 4, 1318, nullptr, 4, {}},
      {"popage", 97, {1}, 1, 1320, nullptr, 1, {}},
      {"copy", 98, {0}, 0, 1321, nullptr, 0, {}}},
     {{1302, "256", "设备地址超出范围(0～255)"}},
     "请选择波特率", 8},  // the fields without a control do not ask
    {"FlowTrade", TypeId::GK00, [](Pages& p) -> CRegPage& { return p.trade; }, {{137, 22}}, {},
     {{"lowlimit", 139, F(12.5f), 12.5, 1386, "12.5", 0, {}},
      {"flowunit", 137, {14}, 14, 1384, nullptr, 14, {}},  // "Nm3/s"
      {"heatunit", 138, {12}, 12, 1385, nullptr, -1, {}},  // beyond "KC/s": kept
      {"lowvalue", 141, F(2.0f), 2.0, 1387, "2", 0, {}},
      {"highlimit", 143, F(300.0f), 300.0, 1388, "300", 0, {}},  // before the surcharge rate
      {"highk", 145, F(1.5f), 1.5, 1389, "1.5", 0, {}},
      {"sumk", 147, F(10.0f), 10.0, 1390, "10", 0, {}},
      {"poffheat", 151, F(-4.75f), -4.75, 1392, "-4.75", 0, {}},
      {"tcutoff", 155, F(-20.25f), -20.25, 1394, "-20.25", 0, {}},
      {"flowpoint", 157, {5}, 5, 1395, nullptr, 5, {}},  // "5位"
      {"heatpoint", 158, {0x0103}, 3, 1396, nullptr, 3, {0x0003}}},
     {{1393, "--2", "请输入一个数字。"}},
     "请选择瞬时单位", 13},
    Pay("FlowPay", TypeId::NW00, 208),
    Pay("SimpleFlowPay", kSimpleFlow, 450),
    Ctr("FlowBatchControl_NW00", TypeId::NW00, 227),
    Ctr("FlowBatchControl_NW60", kSimpleFlow, 500),
    Ctr("FlowBatchControl_GK00", TypeId::GK00, 227),
    Ctr("FlowBatchControl_BQ60", TypeId::BQ60, 170),
};

class FlowBlockPage : public BlockPageTable<PageCase, Pages> {
protected:
    int ModelRegister() const override { return 39; }
};

TEST_P(FlowBlockPage, ReadAndWriteCarryEveryRegisterInBlockOrder) {
    const auto [start, count] = GetParam().blocks.back();
    if (start + count <= 256) {
        ExpectPatternRoundTrip();
        return;
    }
    // Low bytes cannot hold numbers of registers beyond 255: the requests, with the spots' values.
    ReadSpots(GetParam().spots);
    EXPECT_EQ(Pdus(), ExpectedReads());
    ClearRequests();
    Write();
    ASSERT_EQ(Pdus().size(), GetParam().blocks.size() + 1);
    for (size_t b = 0; b < GetParam().blocks.size(); ++b)
        EXPECT_EQ(pagetest::Head(Pdus()[b + 1]), pagetest::WriteHead(GetParam().blocks[b].first, GetParam().blocks[b].second));
}

TEST_P(FlowBlockPage, ReadShowsEachEncodingAndWriteSendsItBack) { ExpectSpotsReadAndWrittenBack(GetParam().spots); }

TEST_P(FlowBlockPage, OtherInstrumentTypeGetsTheMismatchTextAndNothingElse) {
    const TypeId model = GetParam().model;
    ExpectMismatchOnly(IndexOf(model == TypeId::NW00 ? TypeId::GK00 : TypeId::NW00), MismatchOf(model));
}

// A read that fails keeps the controls; members of blocks read before the failure hold their
// new values. A write that fails leaves earlier blocks written and no later one, with no success.
TEST_P(FlowBlockPage, FailurePartWayShowsNothingNewAndReportsNoSuccess) {
    const Spot& first = GetParam().spots.front();
    ASSERT_NE(first.shown, nullptr);
    EXPECT_EQ(Text(page(), first.ctrl), "0");  // before any read; the failing read keeps it
    if (ExpectFailurePartWay(first, sim::Fault::kException, 4, "仪表返回异常码4") > 0) {
        EXPECT_EQ(sim.GetRegs(static_cast<uint16_t>(first.reg), 2), first.regs);
    }
}

TEST_P(FlowBlockPage, ValueItsRegisterCannotHoldStopsTheWrite) { ExpectRefusalsStopTheWrite(GetParam().refusals); }

TEST_P(FlowBlockPage, ListWithNothingChosenStopsTheWrite) { ExpectUnchosenListStopsTheWrite(GetParam().firstUnchosenList); }

TEST_P(FlowBlockPage, TemplateHoldsEveryDescribedControlWithoutOverlaps) {
    ExpectTemplateHoldsPlan(page(), GetParam().boundFields);
}

INSTANTIATE_TEST_SUITE_P(BatchAndSimpleFlow, FlowBlockPage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
