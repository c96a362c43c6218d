#include "pages/controller/etherpidctrldlg.h"

#include "core/maindlg.h"
#include "core/numcodec.h"
#include "pages/common/itemlabel.h"
#include "pages/common/listtable.h"
#include "pages/common/pagelink.h"
#include "platform/ddx.h"

namespace {

const char kWriteDone[] = "写入成功";
const char kLoopItem[] = "回路%d";
const int kLoopHeading = 1658;  // heads the loop shown
const char kOutputLowLabel[] = "输出下限";
const char kOutputHighLabel[] = "输出上限";

// The loop settings as the board lays them out.
enum Field {
    kSignalType, kDecimals, kRangeLow, kRangeHigh, kFilter, kCutoff, kShiftRatio, kZeroShift,
    kMeasAlmValue, kMeasAlmHyst, kAlarmWord, kOuterDevAlarm, kInnerDevAlarm,
    kCtrlType, kAction, kOutputType, kOutputPeriod, kOutputLow, kOutputHigh, kSuppression,
    kSetValue, kPropBand, kIntegralTime, kDerivativeTime,
    kAlmFunction, kAlmOutput, kAlmType, kAlmValue, kAlmHyst,
};

bool IsFloat(Field f) {
    switch (f) {
    case kRangeLow: case kRangeHigh: case kShiftRatio: case kZeroShift: case kMeasAlmValue: case kMeasAlmHyst:
    case kOuterDevAlarm: case kInnerDevAlarm: case kSetValue: case kPropBand: case kAlmValue: case kAlmHyst:
        return true;
    default: return false;
    }
}

// Where a field (entry k of an alarm array) lies: the first register of its run of fourteen
// loops in the parameter blocks, or its offset in a loop's window.
struct Spot {
    Field field;
    int k;
    int reg;
};

struct Span {
    int start;
    int count;
};

const Span kLoopBlocks[] = {{4000, 84}, {4084, 84}, {4168, 84}, {4252, 84}, {4336, 84}, {4420, 70}, {4490, 84},
                            {4574, 84}, {4658, 84}, {4742, 70}, {4812, 84}, {4896, 84}, {5020, 56}};

const Spot kRuns[] = {
    {kSignalType, 0, 4000}, {kDecimals, 0, 4014}, {kRangeLow, 0, 4028}, {kRangeHigh, 0, 4056},
    {kFilter, 0, 4084}, {kCutoff, 0, 4098}, {kShiftRatio, 0, 4112}, {kMeasAlmHyst, 0, 4140},
    {kMeasAlmHyst, 1, 4168}, {kMeasAlmHyst, 2, 4196}, {kMeasAlmHyst, 3, 4224},
    {kCtrlType, 0, 4252}, {kAction, 0, 4266}, {kOutputType, 0, 4280}, {kOutputPeriod, 0, 4294},
    {kOutputLow, 0, 4308}, {kOutputHigh, 0, 4322},
    {kSuppression, 0, 4336}, {kAlmFunction, 0, 4350}, {kAlmOutput, 0, 4364}, {kAlmType, 0, 4378}, {kAlmValue, 0, 4392},
    {kAlmHyst, 0, 4420}, {kAlmFunction, 1, 4448}, {kAlmOutput, 1, 4462}, {kAlmType, 1, 4476},
    {kAlmValue, 1, 4490}, {kAlmHyst, 1, 4518}, {kAlmFunction, 2, 4546}, {kAlmOutput, 2, 4560},
    {kAlmType, 2, 4574}, {kAlmValue, 2, 4588}, {kAlmHyst, 2, 4616}, {kAlmFunction, 3, 4644},
    {kAlmOutput, 3, 4658}, {kAlmType, 3, 4672}, {kAlmValue, 3, 4686}, {kAlmHyst, 3, 4714},
    {kAlarmWord, 0, 4742}, {kZeroShift, 0, 4756}, {kIntegralTime, 0, 4784}, {kDerivativeTime, 0, 4798},
    {kPropBand, 0, 4812}, {kSetValue, 0, 4840}, {kMeasAlmValue, 0, 4868},
    {kMeasAlmValue, 1, 4896}, {kMeasAlmValue, 2, 4924}, {kMeasAlmValue, 3, 4952},
    {kOuterDevAlarm, 0, 5020}, {kInnerDevAlarm, 0, 5048},
};

constexpr int kWindowCount = 70;
int WindowStart(int loop) { return 100 + 100 * loop; }

const Spot kWindow[] = {
    {kSignalType, 0, 0}, {kDecimals, 0, 1}, {kRangeLow, 0, 2}, {kRangeHigh, 0, 4}, {kFilter, 0, 6}, {kCutoff, 0, 7},
    {kShiftRatio, 0, 8}, {kZeroShift, 0, 10},
    {kMeasAlmValue, 0, 12}, {kMeasAlmValue, 1, 14}, {kMeasAlmValue, 2, 16}, {kMeasAlmValue, 3, 18},
    {kMeasAlmHyst, 0, 20}, {kMeasAlmHyst, 1, 22}, {kMeasAlmHyst, 2, 24}, {kMeasAlmHyst, 3, 26},
    {kAlarmWord, 0, 28}, {kCtrlType, 0, 29}, {kAction, 0, 30}, {kOutputType, 0, 31}, {kOutputPeriod, 0, 32},
    {kOutputLow, 0, 33}, {kOutputHigh, 0, 34}, {kSuppression, 0, 35}, {kIntegralTime, 0, 36},
    {kDerivativeTime, 0, 37}, {kPropBand, 0, 38}, {kSetValue, 0, 40},
    {kAlmFunction, 0, 42}, {kAlmOutput, 0, 43}, {kAlmType, 0, 44}, {kAlmValue, 0, 45}, {kAlmHyst, 0, 47},
    {kAlmFunction, 1, 49}, {kAlmOutput, 1, 50}, {kAlmType, 1, 51}, {kAlmValue, 1, 52}, {kAlmHyst, 1, 54},
    {kAlmFunction, 2, 56}, {kAlmOutput, 2, 57}, {kAlmType, 2, 58}, {kAlmValue, 2, 59}, {kAlmHyst, 2, 61},
    {kAlmFunction, 3, 63}, {kAlmOutput, 3, 64}, {kAlmType, 3, 65}, {kAlmValue, 3, 66}, {kAlmHyst, 3, 68},
};

// The measurement alarms 下下限, 下限, 上限, 上上限.
const char* const kMeasAlmFunctionLabel[4] = {"下下限报警功能", "下限报警功能", "上限报警功能", "上上限报警功能"};
const char* const kMeasAlmOutputLabel[4] = {"下下限报警输出", "下限报警输出", "上限报警输出", "上上限报警输出"};
const char* const kMeasAlmValueLabel[4] = {"下下限报警值", "下限报警值", "上限报警值", "上上限报警值"};
const char* const kMeasAlmHystLabel[4] = {"下下限报警回差", "下限报警回差", "上限报警回差", "上上限报警回差"};

// A field's label without its loop ("下限报警值", "报警2报警类型").
CItemLabel FieldLabel(Field f, int k) {
    switch (f) {
    case kSignalType: return "信号类型";
    case kDecimals: return "小数点";
    case kRangeLow: return "测量量程下限";
    case kRangeHigh: return "测量量程上限";
    case kFilter: return "滤波系数";
    case kCutoff: return "小信号切除";
    case kShiftRatio: return "输入迁移比例";
    case kZeroShift: return "输入迁移零点";
    case kMeasAlmValue: return kMeasAlmValueLabel[k];
    case kMeasAlmHyst: return kMeasAlmHystLabel[k];
    case kAlarmWord: return "报警开关";
    case kOuterDevAlarm: return "外偏差报警值";
    case kInnerDevAlarm: return "内偏差报警值";
    case kCtrlType: return "控制类型";
    case kAction: return "作用方式";
    case kOutputType: return "输出类型";
    case kOutputPeriod: return "输出周期";
    case kOutputLow: return kOutputLowLabel;
    case kOutputHigh: return kOutputHighLabel;
    case kSuppression: return "抑制系数";
    case kSetValue: return "设定值";
    case kPropBand: return "比例带";
    case kIntegralTime: return "积分时间";
    case kDerivativeTime: return "微分时间";
    case kAlmFunction: return ItemLabel("报警%d", k + 1, "报警功能");
    case kAlmOutput: return ItemLabel("报警%d", k + 1, "报警输出");
    case kAlmType: return ItemLabel("报警%d", k + 1, "报警类型");
    case kAlmValue: return ItemLabel("报警%d", k + 1, "报警值");
    case kAlmHyst: return ItemLabel("报警%d", k + 1, "报警回差");
    }
    return "";
}

// The switches of the alarm-enable word, in bit order.
constexpr int kAlarmBits = 11;

template <class In, class Ctrl>
auto& AlarmBit(In& in, Ctrl& c, int bit) {
    if (bit < 8) return bit % 2 ? in.measAlmOutput[bit / 2] : in.measAlmFunction[bit / 2];
    if (bit == 8) return in.breakAlmFunction;
    if (bit == 9) return in.breakAlmOutput;
    return c.ctrlFunction;
}

const char* AlarmBitLabel(int bit) {
    if (bit < 8) return bit % 2 ? kMeasAlmOutputLabel[bit / 2] : kMeasAlmFunctionLabel[bit / 2];
    if (bit == 8) return "断线报警功能";
    if (bit == 9) return "断线报警输出";
    return "控制功能";
}

const CListTable kSignalTypes({"B", "S", "K", "E", "T", "J", "R", "N", "F2", "Wre3-25", "Wre5-26", "Cu50", "Cu53",
                               "Cu100", "Pt100", "BA1", "BA2", "0-400Ω", "0-20mV", "0-100mV", "±20mV", "±100mV",
                               "0-20mA", "0-10mA", "4-20mA", "0-5V", "1-5V", "±5V", "0-10V", "√0-10mA", "√4-20mA",
                               "√0-5V", "√1-5V", "无"});
const CListTable kDecimalsList({"无", "1位", "2位", "3位"});
const CListTable kOffOn({"关闭", "开启"});
const CListTable kCtrlTypes({"温度控制", "经典控制"});
const CListTable kActions({"正作用", "反作用"});
const CListTable kOutputTypes({"PWM", "模拟量"});
const CListTable kAlmTypes({"偏差内", "偏差外", "下偏差", "上偏差", "输出下限", "输出上限", "曲线停止", "环路断线"});

// The controls of the loop shown, in the order they are exchanged: a field (of the alarm-enable
// word: switch k) and its control.
struct Column {
    Field field;
    int k;
    int ctrl;
};

std::vector<Column> MakeColumns() {
    std::vector<Column> c = {{kSignalType, 0, 1762}, {kDecimals, 0, 1763}, {kRangeLow, 0, 1764},
                             {kRangeHigh, 0, 1765},  {kFilter, 0, 1766},   {kCutoff, 0, 1767},
                             {kShiftRatio, 0, 1769}, {kZeroShift, 0, 1768}};
    for (int k = 0; k < 4; ++k) {
        c.push_back({kAlarmWord, 2 * k, 1730 + 2 * k});
        c.push_back({kAlarmWord, 2 * k + 1, 1731 + 2 * k});
        c.push_back({kMeasAlmValue, k, 1738 + k});
        c.push_back({kMeasAlmHyst, k, 1742 + k});
    }
    c.insert(c.end(), {{kOuterDevAlarm, 0, 1782}, {kInnerDevAlarm, 0, 1783}, {kAlarmWord, 8, 1778},
                       {kAlarmWord, 9, 1779}, {kAlarmWord, 10, 1729}, {kCtrlType, 0, 1668},
                       {kAction, 0, 1661}, {kOutputType, 0, 1662}, {kOutputPeriod, 0, 1663},
                       {kOutputLow, 0, 1664}, {kOutputHigh, 0, 1665}, {kSuppression, 0, 1666},
                       {kSetValue, 0, 1587}, {kPropBand, 0, 1588}, {kIntegralTime, 0, 1589},
                       {kDerivativeTime, 0, 1590}});
    for (int k = 0; k < 4; ++k)
        c.insert(c.end(), {{kAlmFunction, k, 1746 + 2 * k}, {kAlmOutput, k, 1747 + 2 * k},
                           {kAlmType, k, 1770 + k}, {kAlmValue, k, 1754 + k}, {kAlmHyst, k, 1758 + k}});
    return c;
}

const std::vector<Column>& Columns() {
    static const std::vector<Column> columns = MakeColumns();
    return columns;
}

int ControlOf(Field f, int k) {
    for (const Column& c : Columns())
        if (c.field == f && c.k == k) return c.ctrl;
    return 0;
}

}  // namespace

const int CEtherPIDCtrlDlg::kLoopButton[kLoops] = {1650, 1651, 1652, 1653, 1654, 1655, 1656,
                                                   1657, 1660, 1669, 1670, 1671, 1672, 1673};

BEGIN_MESSAGE_MAP(CEtherPIDCtrlDlg, CRegPage)
    ON_BN_CLICKED(1650, &CEtherPIDCtrlDlg::OnLoop1)
    ON_BN_CLICKED(1651, &CEtherPIDCtrlDlg::OnLoop2)
    ON_BN_CLICKED(1652, &CEtherPIDCtrlDlg::OnLoop3)
    ON_BN_CLICKED(1653, &CEtherPIDCtrlDlg::OnLoop4)
    ON_BN_CLICKED(1654, &CEtherPIDCtrlDlg::OnLoop5)
    ON_BN_CLICKED(1655, &CEtherPIDCtrlDlg::OnLoop6)
    ON_BN_CLICKED(1656, &CEtherPIDCtrlDlg::OnLoop7)
    ON_BN_CLICKED(1657, &CEtherPIDCtrlDlg::OnLoop8)
    ON_BN_CLICKED(1660, &CEtherPIDCtrlDlg::OnLoop9)
    ON_BN_CLICKED(1669, &CEtherPIDCtrlDlg::OnLoop10)
    ON_BN_CLICKED(1670, &CEtherPIDCtrlDlg::OnLoop11)
    ON_BN_CLICKED(1671, &CEtherPIDCtrlDlg::OnLoop12)
    ON_BN_CLICKED(1672, &CEtherPIDCtrlDlg::OnLoop13)
    ON_BN_CLICKED(1673, &CEtherPIDCtrlDlg::OnLoop14)
END_MESSAGE_MAP()

CEtherPIDCtrlDlg::CEtherPIDCtrlDlg() : CRegPage(IDD) {
    m_shown.Heading(kLoopHeading, kLoopItem);
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {1087, 1022};
}

CEtherPIDCtrlDlg::~CEtherPIDCtrlDlg() = default;

WORD CEtherPIDCtrlDlg::PackAlarmWord(int loop) const {
    if (loop < 0 || loop >= kLoops) return 0;
    WORD w = 0;
    for (int bit = 0; bit < kAlarmBits; ++bit)
        if (AlarmBit(m_input[loop], m_ctrl[loop], bit) != 0) w = static_cast<WORD>(w | (1u << bit));
    return w;
}

void CEtherPIDCtrlDlg::UnpackAlarmWord(int loop, WORD word) {
    if (loop < 0 || loop >= kLoops) return;
    for (int bit = 0; bit < kAlarmBits; ++bit) AlarmBit(m_input[loop], m_ctrl[loop], bit) = (word >> bit) & 1;
}

void CEtherPIDCtrlDlg::AddField(CRegBlock& b, int reg, int field, int k, int loop) {
    EtherPidLoopInput& in = m_input[loop];
    EtherPidLoopCtrl& c = m_ctrl[loop];
    const Field f = static_cast<Field>(field);
    const CItemLabel label = ItemLabel(kLoopItem, loop + 1, FieldLabel(f, k));
    const int ctrl = m_shown.Ctrl(ControlOf(f, k), loop);
    switch (f) {
    case kSignalType: b.List(reg, in.signalType, nullptr, label, ctrl).Entries(kSignalTypes); break;
    case kDecimals: b.List(reg, in.decimals, nullptr, label, ctrl).Entries(kDecimalsList); break;
    case kRangeLow: b.FloatBE(reg, in.rangeLow, nullptr, label, ctrl); break;
    case kRangeHigh: b.FloatBE(reg, in.rangeHigh, nullptr, label, ctrl); break;
    case kFilter: b.Scaled(reg, RegEnc::kByte, 1, in.filter, nullptr, label, ctrl); break;
    case kCutoff: b.Scaled(reg, RegEnc::kByte, 1, in.cutoff, nullptr, label, ctrl); break;
    case kShiftRatio: b.FloatBE(reg, in.shiftRatio, nullptr, label, ctrl); break;
    case kZeroShift: b.FloatBE(reg, in.zeroShift, nullptr, label, ctrl); break;
    case kMeasAlmValue: b.FloatBE(reg, in.measAlmValue[k], nullptr, label, ctrl); break;
    case kMeasAlmHyst: b.FloatBE(reg, in.measAlmHyst[k], nullptr, label, ctrl); break;
    case kAlarmWord: {
        CRegField& w = b.Packed(reg, RegEnc::kWord, label);
        for (int bit = 0; bit < kAlarmBits; ++bit)
            w.Part(AlarmBit(in, c, bit), 1 << bit, 2, m_shown.Ctrl(ControlOf(kAlarmWord, bit), loop), RegBind::kList)
                .PartLabel(ItemLabel(kLoopItem, loop + 1, AlarmBitLabel(bit)))
                .PartEntries(kOffOn);
        break;
    }
    case kOuterDevAlarm: b.FloatBE(reg, in.outerDevAlarm, nullptr, label, ctrl); break;
    case kInnerDevAlarm: b.FloatBE(reg, in.innerDevAlarm, nullptr, label, ctrl); break;
    case kCtrlType: b.List(reg, c.ctrlType, nullptr, label, ctrl).Entries(kCtrlTypes); break;
    case kAction: b.List(reg, c.action, nullptr, label, ctrl).Entries(kActions); break;
    case kOutputType: b.List(reg, c.outputType, nullptr, label, ctrl).Entries(kOutputTypes); break;
    case kOutputPeriod: b.Byte(reg, c.outputPeriod, nullptr, label, ctrl); break;
    // The limits are tenths, typed in units.
    case kOutputLow: b.Word(reg, c.outputLow, nullptr, label, ctrl).InUnits(1, m_shown); break;
    case kOutputHigh: b.Word(reg, c.outputHigh, nullptr, label, ctrl).InUnits(1, m_shown); break;
    case kSuppression: b.Byte(reg, c.suppression, nullptr, label, ctrl); break;
    case kSetValue: b.FloatBE(reg, c.setValue, nullptr, label, ctrl); break;
    case kPropBand: b.FloatBE(reg, c.propBand, nullptr, label, ctrl); break;
    case kIntegralTime: b.Word(reg, c.integralTime, nullptr, label, ctrl); break;
    case kDerivativeTime: b.Word(reg, c.derivativeTime, nullptr, label, ctrl); break;
    case kAlmFunction: b.List(reg, c.almFunction[k], nullptr, label, ctrl).Entries(kOffOn); break;
    case kAlmOutput: b.List(reg, c.almOutput[k], nullptr, label, ctrl).Entries(kOffOn); break;
    case kAlmType: b.List(reg, c.almType[k], nullptr, label, ctrl).Entries(kAlmTypes); break;
    case kAlmValue: b.FloatBE(reg, c.almValue[k], nullptr, label, ctrl); break;
    case kAlmHyst: b.FloatBE(reg, c.almHyst[k], nullptr, label, ctrl); break;
    }
}

void CEtherPIDCtrlDlg::DescribeLoopBlocks(CPagePlan& plan) {
    for (const Span& s : kLoopBlocks) {
        CRegBlock& b = plan.Block(s.start, s.count);
        for (const Spot& run : kRuns) {
            if (run.reg < s.start || run.reg >= s.start + s.count) continue;
            const int width = IsFloat(run.field) ? 2 : 1;
            for (int m = 0; m < kLoops; ++m) AddField(b, run.reg + width * m, run.field, run.k, m);
        }
    }
}

void CEtherPIDCtrlDlg::DescribeCommon(CPagePlan& plan) {
    CRegBlock& a = plan.Block(12, 5);
    a.FloatBE(12, m_fOverHighHyst, nullptr, "超高报警回差", 1775);
    a.Byte(14, m_nIpByte[0], nullptr, "IP地址前3字节", 1667);
    a.Byte(15, m_nIpByte[1], nullptr, "IP地址前3字节", 1674);
    a.Byte(16, m_nIpByte[2], nullptr, "IP地址前3字节", 1675);
    CRegBlock& b = plan.Block(4980, 8);
    b.FloatBE(4980, m_fHotBoxUpperAlarm, nullptr, "上热箱超高报警值", 1774);
    b.FloatBE(4982, m_fHotBoxLowerAlarm, nullptr, "下热箱超高报警值", 1777);
    b.FloatBE(4984, m_fDev1314Value, nullptr, "第13,14回路偏差报警值", 1780);
    b.List(4986, m_nDev1314Output, nullptr, "第13,14回路偏差报警输出", 1781).Entries(kOffOn);
    b.List(4987, m_nRelayAction, nullptr, "继电器动作", 1776).Entries(kOffOn);
}

void CEtherPIDCtrlDlg::DescribeExchange(CPagePlan& plan) {
    DescribeLoopBlocks(plan);
    DescribeCommon(plan);
}

void CEtherPIDCtrlDlg::DescribeLoopWindow(CPagePlan& plan, int loop) {
    if (loop < 0 || loop >= kLoops) return;
    const int start = WindowStart(loop);
    CRegBlock& w = plan.Block(start, kWindowCount);
    for (const Spot& s : kWindow) AddField(w, start + s.reg, s.field, s.k, loop);
}

bool CEtherPIDCtrlDlg::Run(CPagePlan& plan) {
    CMainDlg* pMain = GetMainDlg();
    return pMain && RunPlan(plan, pMain);
}

bool CEtherPIDCtrlDlg::ReadAllLoops() {
    CPagePlan plan(CPagePlan::kRead);
    DescribeLoopBlocks(plan);
    return Run(plan);
}

bool CEtherPIDCtrlDlg::WriteAllLoops() {
    CPagePlan plan(CPagePlan::kWrite);
    DescribeLoopBlocks(plan);
    return Run(plan);
}

bool CEtherPIDCtrlDlg::ReadCommon() {
    CPagePlan plan(CPagePlan::kRead);
    DescribeCommon(plan);
    return Run(plan);
}

bool CEtherPIDCtrlDlg::WriteCommon() {
    CPagePlan plan(CPagePlan::kWrite);
    DescribeCommon(plan);
    return Run(plan);
}

bool CEtherPIDCtrlDlg::ReadLoopWindow(int loop) {
    if (loop < 0 || loop >= kLoops) return false;
    CPagePlan plan(CPagePlan::kRead);
    DescribeLoopWindow(plan, loop);
    return Run(plan);
}

bool CEtherPIDCtrlDlg::WriteLoopWindow(int loop) {
    if (loop < 0 || loop >= kLoops) return false;
    CPagePlan plan(CPagePlan::kWrite);
    DescribeLoopWindow(plan, loop);
    return CheckRecords(plan, loop, loop + 1) && Run(plan);
}

bool CEtherPIDCtrlDlg::CheckRecords(const CPagePlan& plan, int first, int end) {
    // The limits travel as unsigned tenths: say so in the units the operator types.
    for (int m = first; m < end; ++m) {
        const EtherPidLoopCtrl& c = m_ctrl[m];
        const char* label = c.outputLow < 0 || c.outputLow > 65535     ? kOutputLowLabel
                            : c.outputHigh < 0 || c.outputHigh > 65535 ? kOutputHighLabel
                                                                       : nullptr;
        if (label) {
            MessageBox(CString::Formatted("%s超出范围(%s～%s)", ItemLabel(kLoopItem, m + 1, label).Text(), "0", "6553.5"), "错误",
                       MB_OK | MB_ICONERROR);
            return false;
        }
    }
    return CheckFields(plan);
}

void CEtherPIDCtrlDlg::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(m_nModelReg, m_nModelMode)) return;
    EnableButtons(FALSE);
    ReadAllLoops();
    m_shown.Reshow();
    ReadCommon();
    UpdateData(FALSE);
    EnableButtons(TRUE);
}

void CEtherPIDCtrlDlg::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(m_nModelReg, m_nModelMode)) return;
    EnableButtons(FALSE);
    bool ok = UpdateData(TRUE);
    if (ok) {
        CPagePlan plan(CPagePlan::kWrite);
        DescribeExchange(plan);
        ok = CheckRecords(plan, 0, kLoops);
    }
    ok = ok && WriteAllLoops() && WriteCommon();
    if (ok) MessageBox(kWriteDone);
    EnableButtons(TRUE);
}

bool CEtherPIDCtrlDlg::OnLoop(int n) {
    if (n < 0 || n >= kLoops) return false;
    if (!UpdateData(TRUE)) return false;
    m_nCurLoop = n;
    m_shown.Reshow();
    UpdateData(FALSE);
    return true;
}

void CEtherPIDCtrlDlg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    CPagePlan board(CPagePlan::kRead);
    DescribeCommon(board);
    board.ForEachField([this, pDX](const CRegField& f) { f.Exchange(pDX, &Snapshot()); });
    DDX_Control(pDX, 1087, m_btnRead);
    DDX_Control(pDX, 1022, m_btnWrite);
    m_shown.ShowHeading(pDX);

    // The loop shown, control by control; each switch of its alarm-enable word on its own.
    const int loop = m_nCurLoop;
    CRegBlock shown(0, 0x10000);  // bound only, never sent
    for (const Column& col : Columns()) {
        if (col.field != kAlarmWord) {
            AddField(shown, 0, col.field, col.k, loop);
            continue;
        }
        shown.List(0, AlarmBit(m_input[loop], m_ctrl[loop], col.k), nullptr, AlarmBitLabel(col.k), col.ctrl);
    }
    for (const CRegField& f : shown.Fields()) f.Exchange(pDX, &Snapshot());
}
