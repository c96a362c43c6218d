/*
 * Edits the parameters of 14 control loops and a few registers common to them. LoopColumns is the
 * centre: it lists a loop's fields with control, label, encoding and member. Two maps place those
 * fields, kRuns column by column across all loops and kWindow loop by loop, and both go through
 * AddSpot. DoDataExchange binds the same columns to the controls of the one loop shown, while
 * m_input and m_ctrl hold all loops. A write takes the controls, checks everything, then sends the
 * loops and last the common registers.
 */
#include "pages/controller/etherpidctrldlg.h"

#include "core/maindlg.h"
#include "core/numcodec.h"
#include "pages/common/itemlabel.h"
#include "pages/common/listtable.h"
#include "pages/common/pagelink.h"
#include "platform/ddx.h"

namespace {

using Page = CEtherPIDCtrlDlg;

const char kWriteDone[] = "写入成功";
const char kLoopItem[] = "回路%d";
const char kOutputLowLabel[] = "输出下限";
const char kOutputHighLabel[] = "输出上限";
const char kAlarmWordLabel[] = "报警开关";

// An entry's position is the code in the register, so the order is fixed: "Pt100" is 14.
const CListTable kSignalTypes({"B", "S", "K", "E", "T", "J", "R", "N", "F2", "Wre3-25", "Wre5-26", "Cu50", "Cu53",
                               "Cu100", "Pt100", "BA1", "BA2", "0-400Ω", "0-20mV", "0-100mV", "±20mV", "±100mV",
                               "0-20mA", "0-10mA", "4-20mA", "0-5V", "1-5V", "±5V", "0-10V", "√0-10mA", "√4-20mA",
                               "√0-5V", "√1-5V", "无"});
const CListTable kDecimalsList({"无", "1位", "2位", "3位"});
// Position is again the value, 0 off and 1 on, which lets the same list show a switch's bit.
const CListTable kOffOn({"关闭", "开启"});
const CListTable kCtrlTypes({"温度控制", "经典控制"});
const CListTable kActions({"正作用", "反作用"});
const CListTable kOutputTypes({"PWM", "模拟量"});
const CListTable kAlmTypes({"偏差内", "偏差外", "下偏差", "上偏差", "输出下限", "输出上限", "曲线停止", "环路断线"});

// How a column's value travels.
enum class Enc {
    kList,    // the entry index in one register
    kFloat,   // two registers, high-order word first
    kTenths,  // a float member as tenths in the low byte
    kByte,    // the low byte
    kWord,    // one register
    kUnits,   // tenths in one register, typed in units
    kSwitch,  // a bit of the alarm-enable word (关闭 or 开启), shown on a list of its own
};

// One column of a loop's records: its control (the loop shown's), its name without the loop
// (an alarm's names its alarm as an item: "报警1" "报警功能"), how it travels, its member and
// list entries, and of a switch its bit in the alarm-enable word.
struct Column {
    // Also the key by which kRuns and kWindow find the column, so it has to be unique within
    // LoopColumns and must not be 0, the key of the alarm word.
    int id;
    CItemLabel name;
    Enc enc;
    // Either i or f is set, to suit enc: f for kFloat and kTenths, i for the rest. AddColumn
    // dereferences the one it expects without a check.
    int* i = nullptr;
    float* f = nullptr;
    const CListTable* entries = nullptr;
    int bit = -1;
};

Column List(int id, CItemLabel name, int& m, const CListTable& entries) {
    return {id, name, Enc::kList, &m, nullptr, &entries};
}
Column Float(int id, CItemLabel name, float& m) { return {id, name, Enc::kFloat, nullptr, &m}; }
Column Tenths(int id, CItemLabel name, float& m) { return {id, name, Enc::kTenths, nullptr, &m}; }
Column Int(int id, CItemLabel name, Enc enc, int& m) { return {id, name, enc, &m}; }
Column Switch(int id, int bit, CItemLabel name, int& m) {
    return {id, name, Enc::kSwitch, &m, nullptr, &kOffOn, bit};
}

// The measurement alarms are named by their level, the control alarms by their number.
const char* const kMeasLevel[4] = {"下下限", "下限", "上限", "上上限"};
CItemLabel MeasAlarm(int k, const char* name) { return CItemLabel::Unnumbered(kMeasLevel[k], name); }
CItemLabel CtrlAlarm(int k, const char* name) { return ItemLabel("报警%d", k + 1, name); }

// The columns of one loop's records, one row each, in the order the loop shown exchanges them.
std::vector<Column> LoopColumns(EtherPidLoopInput& in, EtherPidLoopCtrl& c) {
    // The table holds pointers into in and c, so both records have to outlive it.
    std::vector<Column> t = {
        List(Page::kSignalTypeId, "信号类型", in.signalType, kSignalTypes),
        List(Page::kDecimalsId, "小数点", in.decimals, kDecimalsList),
        Float(Page::kRangeLowId, "测量量程下限", in.rangeLow),
        Float(Page::kRangeHighId, "测量量程上限", in.rangeHigh),
        Tenths(Page::kFilterId, "滤波系数", in.filter),
        Tenths(Page::kCutoffId, "小信号切除", in.cutoff),
        Float(Page::kShiftRatioId, "输入迁移比例", in.shiftRatio),
        Float(Page::kZeroShiftId, "输入迁移零点", in.zeroShift),
    };
    // Level k takes bits 2k and 2k + 1 of the alarm-enable word: "上上限" (k = 3) has its function in
    // bit 6 and its output in bit 7.
    for (int k = 0; k < 4; ++k)
        t.insert(t.end(), {Switch(Page::kMeasAlmFunctionId[k], 2 * k, MeasAlarm(k, "报警功能"),
                                  in.measAlmFunction[k]),
                           Switch(Page::kMeasAlmOutputId[k], 2 * k + 1, MeasAlarm(k, "报警输出"),
                                  in.measAlmOutput[k]),
                           Float(Page::kMeasAlmValueId[k], MeasAlarm(k, "报警值"), in.measAlmValue[k]),
                           Float(Page::kMeasAlmHystId[k], MeasAlarm(k, "报警回差"), in.measAlmHyst[k])});
    // The three switches here take bits 8 to 10, after the eight of the measurement alarms.
    t.insert(t.end(), {
        Float(Page::kOuterDevAlarmId, "外偏差报警值", in.outerDevAlarm),
        Float(Page::kInnerDevAlarmId, "内偏差报警值", in.innerDevAlarm),
        Switch(Page::kBreakAlmFunctionId, 8, "断线报警功能", in.breakAlmFunction),
        Switch(Page::kBreakAlmOutputId, 9, "断线报警输出", in.breakAlmOutput),
        Switch(Page::kCtrlFunctionId, 10, "控制功能", c.ctrlFunction),
        List(Page::kCtrlTypeId, "控制类型", c.ctrlType, kCtrlTypes),
        List(Page::kActionId, "作用方式", c.action, kActions),
        List(Page::kOutputTypeId, "输出类型", c.outputType, kOutputTypes),
        Int(Page::kOutputPeriodId, "输出周期", Enc::kByte, c.outputPeriod),
        Int(Page::kOutputLowId, kOutputLowLabel, Enc::kUnits, c.outputLow),
        Int(Page::kOutputHighId, kOutputHighLabel, Enc::kUnits, c.outputHigh),
        Int(Page::kSuppressionId, "抑制系数", Enc::kByte, c.suppression),
        Float(Page::kSetValueId, "设定值", c.setValue),
        Float(Page::kPropBandId, "比例带", c.propBand),
        Int(Page::kIntegralTimeId, "积分时间", Enc::kWord, c.integralTime),
        Int(Page::kDerivativeTimeId, "微分时间", Enc::kWord, c.derivativeTime),
    });
    // Unlike the measurement alarms, these on/off choices are lists with a register each and have
    // no bit in the alarm-enable word.
    for (int k = 0; k < 4; ++k)
        t.insert(t.end(), {List(Page::kAlmFunctionId[k], CtrlAlarm(k, "报警功能"), c.almFunction[k], kOffOn),
                           List(Page::kAlmOutputId[k], CtrlAlarm(k, "报警输出"), c.almOutput[k], kOffOn),
                           List(Page::kAlmTypeId[k], CtrlAlarm(k, "报警类型"), c.almType[k], kAlmTypes),
                           Float(Page::kAlmValueId[k], CtrlAlarm(k, "报警值"), c.almValue[k]),
                           Float(Page::kAlmHystId[k], CtrlAlarm(k, "报警回差"), c.almHyst[k])});
    return t;
}

// The key of the alarm-enable word in the board's maps (the other keys are the columns' controls):
// one register of the switches' bits.
constexpr int kAlarmWord = 0;
// One more than the highest bit a Switch uses. A new switch needs this raised, because Switches
// stores by bit number without a range check.
constexpr int kAlarmBits = 11;

// Where a column lies: the first register of its run of fourteen loops in the parameter blocks,
// or its offset in a loop's window.
struct Spot {
    int key;
    int reg;
};

// Registers start .. start + count - 1, described as one block of the plan.
struct Span {
    int start;
    int count;
};

// The cuts fall between runs, so that each run lies whole in one block: 4420 with 70 registers
// holds a float run of 28 and three runs of 14.
const Span kLoopBlocks[] = {{4000, 84}, {4084, 84}, {4168, 84}, {4252, 84}, {4336, 84}, {4420, 70}, {4490, 84},
                            {4574, 84}, {4658, 84}, {4742, 70}, {4812, 84}, {4896, 84}, {5020, 56}};

// A run is 14 registers long, or 28 for a float, with the loops side by side. The lower range
// limit starts at 4028, so loop 3 has it in 4032 and 4033.
const Spot kRuns[] = {
    {Page::kSignalTypeId, 4000}, {Page::kDecimalsId, 4014}, {Page::kRangeLowId, 4028}, {Page::kRangeHighId, 4056},
    {Page::kFilterId, 4084}, {Page::kCutoffId, 4098}, {Page::kShiftRatioId, 4112}, {Page::kMeasAlmHystId[0], 4140},
    {Page::kMeasAlmHystId[1], 4168}, {Page::kMeasAlmHystId[2], 4196}, {Page::kMeasAlmHystId[3], 4224},
    {Page::kCtrlTypeId, 4252}, {Page::kActionId, 4266}, {Page::kOutputTypeId, 4280}, {Page::kOutputPeriodId, 4294},
    {Page::kOutputLowId, 4308}, {Page::kOutputHighId, 4322},
    {Page::kSuppressionId, 4336}, {Page::kAlmFunctionId[0], 4350}, {Page::kAlmOutputId[0], 4364},
    {Page::kAlmTypeId[0], 4378}, {Page::kAlmValueId[0], 4392},
    {Page::kAlmHystId[0], 4420}, {Page::kAlmFunctionId[1], 4448}, {Page::kAlmOutputId[1], 4462},
    {Page::kAlmTypeId[1], 4476},
    {Page::kAlmValueId[1], 4490}, {Page::kAlmHystId[1], 4518}, {Page::kAlmFunctionId[2], 4546},
    {Page::kAlmOutputId[2], 4560},
    {Page::kAlmTypeId[2], 4574}, {Page::kAlmValueId[2], 4588}, {Page::kAlmHystId[2], 4616},
    {Page::kAlmFunctionId[3], 4644},
    {Page::kAlmOutputId[3], 4658}, {Page::kAlmTypeId[3], 4672}, {Page::kAlmValueId[3], 4686},
    {Page::kAlmHystId[3], 4714},
    {kAlarmWord, 4742}, {Page::kZeroShiftId, 4756}, {Page::kIntegralTimeId, 4784}, {Page::kDerivativeTimeId, 4798},
    {Page::kPropBandId, 4812}, {Page::kSetValueId, 4840}, {Page::kMeasAlmValueId[0], 4868},
    {Page::kMeasAlmValueId[1], 4896}, {Page::kMeasAlmValueId[2], 4924}, {Page::kMeasAlmValueId[3], 4952},
    {Page::kOuterDevAlarmId, 5020}, {Page::kInnerDevAlarmId, 5048},
};

constexpr int kWindowCount = 70;
// Loop 0 starts at 100 and loop 13 at 1400; steps of 100 keep the 70-register windows apart.
int WindowStart(int loop) { return 100 + 100 * loop; }

// A float takes two offsets, so the last entry, at 68, fills the window up to 69. The outer and
// inner deviation alarm values have no place here; only the parameter blocks carry them, and a
// window exchange does not touch them.
const Spot kWindow[] = {
    {Page::kSignalTypeId, 0}, {Page::kDecimalsId, 1}, {Page::kRangeLowId, 2}, {Page::kRangeHighId, 4},
    {Page::kFilterId, 6}, {Page::kCutoffId, 7}, {Page::kShiftRatioId, 8}, {Page::kZeroShiftId, 10},
    {Page::kMeasAlmValueId[0], 12}, {Page::kMeasAlmValueId[1], 14}, {Page::kMeasAlmValueId[2], 16},
    {Page::kMeasAlmValueId[3], 18},
    {Page::kMeasAlmHystId[0], 20}, {Page::kMeasAlmHystId[1], 22}, {Page::kMeasAlmHystId[2], 24},
    {Page::kMeasAlmHystId[3], 26},
    {kAlarmWord, 28}, {Page::kCtrlTypeId, 29}, {Page::kActionId, 30}, {Page::kOutputTypeId, 31},
    {Page::kOutputPeriodId, 32}, {Page::kOutputLowId, 33}, {Page::kOutputHighId, 34}, {Page::kSuppressionId, 35},
    {Page::kIntegralTimeId, 36}, {Page::kDerivativeTimeId, 37}, {Page::kPropBandId, 38}, {Page::kSetValueId, 40},
    {Page::kAlmFunctionId[0], 42}, {Page::kAlmOutputId[0], 43}, {Page::kAlmTypeId[0], 44}, {Page::kAlmValueId[0], 45},
    {Page::kAlmHystId[0], 47},
    {Page::kAlmFunctionId[1], 49}, {Page::kAlmOutputId[1], 50}, {Page::kAlmTypeId[1], 51}, {Page::kAlmValueId[1], 52},
    {Page::kAlmHystId[1], 54},
    {Page::kAlmFunctionId[2], 56}, {Page::kAlmOutputId[2], 57}, {Page::kAlmTypeId[2], 58}, {Page::kAlmValueId[2], 59},
    {Page::kAlmHystId[2], 61},
    {Page::kAlmFunctionId[3], 63}, {Page::kAlmOutputId[3], 64}, {Page::kAlmTypeId[3], 65}, {Page::kAlmValueId[3], 66},
    {Page::kAlmHystId[3], 68},
};

// The switches of the alarm-enable word, in bit order.
std::vector<const Column*> Switches(const std::vector<Column>& columns) {
    // Sorted by bit rather than by place in the table. An unclaimed bit would stay null, and the
    // users read the pointers unchecked; LoopColumns claims all of bits 0 to 10.
    std::vector<const Column*> bits(kAlarmBits, nullptr);
    for (const Column& c : columns)
        if (c.enc == Enc::kSwitch) bits[static_cast<size_t>(c.bit)] = &c;
    return bits;
}

// Adds a column of loop's records at register reg, on its control when the loop is the one shown
// (a switch alone: the loop shown binds it so; the board carries it in the alarm-enable word).
void AddColumn(CRegBlock& b, int reg, const Column& col, int loop, CShownRecord& shown) {
    const CItemLabel label = ItemLabel(kLoopItem, loop + 1, col.name);
    const int ctrl = shown.Ctrl(col.id, loop);
    switch (col.enc) {
    case Enc::kList: case Enc::kSwitch: b.List(reg, *col.i, nullptr, label, ctrl).Entries(*col.entries); break;
    case Enc::kFloat: b.FloatBE(reg, *col.f, nullptr, label, ctrl); break;
    case Enc::kTenths: b.Scaled(reg, RegEnc::kByte, 1, *col.f, nullptr, label, ctrl); break;
    case Enc::kByte: b.Byte(reg, *col.i, nullptr, label, ctrl); break;
    case Enc::kWord: b.Word(reg, *col.i, nullptr, label, ctrl); break;
    // The limits are tenths, typed in units.
    case Enc::kUnits: b.Word(reg, *col.i, nullptr, label, ctrl).InUnits(1, shown); break;
    }
}

// Adds what the board's maps key by key at register reg: a column, or the alarm-enable word of
// the switches, each on its own control.
void AddSpot(CRegBlock& b, int reg, int key, const std::vector<Column>& columns, int loop, CShownRecord& shown) {
    if (key == kAlarmWord) {
        // Each switch is a two-valued part that weighs 1 << bit, so the break alarm's output, bit
        // 9, adds 512. Each part keeps its own label and list.
        CRegField& w = b.Packed(reg, RegEnc::kWord, ItemLabel(kLoopItem, loop + 1, kAlarmWordLabel));
        for (const Column* s : Switches(columns))
            w.Part(*s->i, 1 << s->bit, 2, shown.Ctrl(s->id, loop), RegBind::kList)
                .PartLabel(ItemLabel(kLoopItem, loop + 1, s->name))
                .PartEntries(*s->entries);
        return;
    }
    // A key that no column carries adds nothing and reports nothing, so a new map entry also needs
    // its row in LoopColumns.
    for (const Column& c : columns)
        if (c.id == key) return AddColumn(b, reg, c, loop, shown);
}

// Gives the step from one loop to the next within a run. The alarm-enable word matches no column
// and falls through to 1, which is right for its single register.
int Width(int key, const std::vector<Column>& columns) {
    for (const Column& c : columns)
        if (c.id == key) return c.enc == Enc::kFloat ? 2 : 1;
    return 1;
}

}  // namespace

// The ids jump after loop 8 and again after loop 9; the message map below repeats them in the same
// order.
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
    m_shown.Heading(kLoopHeadingId, kLoopItem);
    UseTemplate(&Template);
    // The model id is looked up in register 0, and mode 1 compares its low byte only.
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {1087, 1022};
}

CEtherPIDCtrlDlg::~CEtherPIDCtrlDlg() = default;

WORD CEtherPIDCtrlDlg::PackAlarmWord(int loop) const {
    if (loop < 0 || loop >= kLoops) return 0;
    EtherPidLoopInput in = m_input[loop];  // the columns name members of records they may change
    EtherPidLoopCtrl c = m_ctrl[loop];
    // Kept in a named variable, because Switches returns pointers into it that the loop below
    // follows.
    const std::vector<Column> columns = LoopColumns(in, c);
    WORD w = 0;
    // Anything but 0 sets the bit. With only the "下下限" function (bit 0) and the control function
    // (bit 10) on, the word is 1 + 1024 = 1025.
    for (const Column* s : Switches(columns))
        if (*s->i != 0) w = static_cast<WORD>(w | (1u << s->bit));
    return w;
}

void CEtherPIDCtrlDlg::UnpackAlarmWord(int loop, WORD word) {
    if (loop < 0 || loop >= kLoops) return;
    for (const Column* s : Switches(LoopColumns(m_input[loop], m_ctrl[loop]))) *s->i = (word >> s->bit) & 1;
}

void CEtherPIDCtrlDlg::DescribeLoopBlocks(CPagePlan& plan) {
    // Made for all loops up front, because the runs go through the loops column by column.
    std::vector<Column> columns[kLoops];
    for (int m = 0; m < kLoops; ++m) columns[m] = LoopColumns(m_input[m], m_ctrl[m]);
    for (const Span& s : kLoopBlocks) {
        CRegBlock& b = plan.Block(s.start, s.count);
        for (const Spot& run : kRuns) {
            // A run belongs to the block that holds its first register; its end is not tested, so
            // a run must not cross a block's end.
            if (run.reg < s.start || run.reg >= s.start + s.count) continue;
            const int width = Width(run.key, columns[0]);
            // The set value run starts at 4840 with width 2, so loop 14 (m = 13) lies at 4866 and
            // 4867, just before the next run at 4868.
            for (int m = 0; m < kLoops; ++m) AddSpot(b, run.reg + width * m, run.key, columns[m], m, m_shown);
        }
    }
}

void CEtherPIDCtrlDlg::DescribeCommon(CPagePlan& plan) {
    CRegBlock& a = plan.Block(12, 5);
    a.FloatBE(12, m_fOverHighHyst, nullptr, "超高报警回差", kOverHighHystId);
    a.Byte(14, m_nIpByte[0], nullptr, "IP地址前3字节", kIpByteId[0]);
    a.Byte(15, m_nIpByte[1], nullptr, "IP地址前3字节", kIpByteId[1]);
    a.Byte(16, m_nIpByte[2], nullptr, "IP地址前3字节", kIpByteId[2]);
    // Starts right where the loops' block from 4896 ends; kLoopBlocks steps over these eight
    // registers and resumes at 5020.
    CRegBlock& b = plan.Block(4980, 8);
    b.FloatBE(4980, m_fHotBoxUpperAlarm, nullptr, "上热箱超高报警值", kHotBoxUpperAlarmId);
    b.FloatBE(4982, m_fHotBoxLowerAlarm, nullptr, "下热箱超高报警值", kHotBoxLowerAlarmId);
    b.FloatBE(4984, m_fDev1314Value, nullptr, "第13,14回路偏差报警值", kDev1314ValueId);
    b.List(4986, m_nDev1314Output, nullptr, "第13,14回路偏差报警输出", kDev1314OutputId).Entries(kOffOn);
    b.List(4987, m_nRelayAction, nullptr, "继电器动作", kRelayActionId).Entries(kOffOn);
}

// The loops and the common registers together. OnWrite uses it for its check, whereas the
// transfers there run as two separate plans.
void CEtherPIDCtrlDlg::DescribeExchange(CPagePlan& plan) {
    DescribeLoopBlocks(plan);
    DescribeCommon(plan);
}

void CEtherPIDCtrlDlg::DescribeLoopWindow(CPagePlan& plan, int loop) {
    if (loop < 0 || loop >= kLoops) return;
    const int start = WindowStart(loop);
    CRegBlock& w = plan.Block(start, kWindowCount);
    const std::vector<Column> columns = LoopColumns(m_input[loop], m_ctrl[loop]);
    for (const Spot& s : kWindow) AddSpot(w, start + s.reg, s.key, columns, loop, m_shown);
}

bool CEtherPIDCtrlDlg::Run(CPagePlan& plan) {
    CMainDlg* pMain = GetMainDlg();
    // Without a main dialog the exchange counts as failed and RunPlan is not called.
    return pMain && RunPlan(plan, pMain);
}

bool CEtherPIDCtrlDlg::ReadAllLoops() {
    CPagePlan plan(CPagePlan::kRead);
    DescribeLoopBlocks(plan);
    return Run(plan);
}

// Sends the records as they stand: neither the controls are taken over nor the values checked
// here, so the caller does both first, as OnWrite does.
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
    // DescribeLoopWindow adds nothing for a loop out of range; the test here turns that into a
    // failure instead of running an empty plan.
    if (loop < 0 || loop >= kLoops) return false;
    CPagePlan plan(CPagePlan::kRead);
    DescribeLoopWindow(plan, loop);
    return Run(plan);
}

bool CEtherPIDCtrlDlg::WriteLoopWindow(int loop) {
    if (loop < 0 || loop >= kLoops) return false;
    CPagePlan plan(CPagePlan::kWrite);
    DescribeLoopWindow(plan, loop);
    // The range is half open, so only this loop's limits are checked, and a refused value stops
    // the write before any request.
    return CheckRecords(plan, loop, loop + 1) && Run(plan);
}

bool CEtherPIDCtrlDlg::CheckRecords(const CPagePlan& plan, int first, int end) {
    // The limits travel as unsigned tenths: say so in the units the operator types.
    for (int m = first; m < end; ++m) {
        const EtherPidLoopCtrl& c = m_ctrl[m];
        // The low limit is tested before the high one, and the first fault ends the check. Typed
        // 6553.5 is 65535 and passes; 6553.6 would be 65536 and is refused.
        const char* label = c.outputLow < 0 || c.outputLow > 65535     ? kOutputLowLabel
                            : c.outputHigh < 0 || c.outputHigh > 65535 ? kOutputHighLabel
                                                                       : nullptr;
        if (label) {
            MessageBox(CString::Formatted("%s超出范围(%s～%s)", ItemLabel(kLoopItem, m + 1, label).Text(), "0", "6553.5"), "错误",
                       MB_OK | MB_ICONERROR);
            return false;
        }
    }
    // The limits come first so that their message appears in units; the plan's fields are checked
    // after that.
    return CheckFields(plan);
}

void CEtherPIDCtrlDlg::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    // The model check comes first: if it fails, nothing is read and the page stays as it is.
    if (!pMain || !pMain->CheckModel(m_nModelReg, m_nModelMode)) return;
    EnableButtons(FALSE);
    // Neither read's result is tested, so after a failed loop read the common registers are still
    // read and the page is refreshed.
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
    // Brings in the edits of the loop shown; those of the other loops are already in their
    // records, since OnLoop stores them on each switch.
    bool ok = UpdateData(TRUE);
    if (ok) {
        // This plan is never run. It lets all loops and the common registers be checked before the
        // first request, so a bad value in loop 14 cannot stop a write halfway.
        CPagePlan plan(CPagePlan::kWrite);
        DescribeExchange(plan);
        ok = CheckRecords(plan, 0, kLoops);
    }
    // Stops at the first failure: if the loops fail, the common registers are not sent and no
    // success message appears.
    ok = ok && WriteAllLoops() && WriteCommon();
    if (ok) MessageBox(kWriteDone);
    EnableButtons(TRUE);
}

bool CEtherPIDCtrlDlg::OnLoop(int n) {
    if (n < 0 || n >= kLoops) return false;
    // Must run while m_nCurLoop still names the old loop, since DoDataExchange stores the controls
    // in that loop's records. If a value is refused, the old loop stays on show.
    if (!UpdateData(TRUE)) return false;
    // From here on the exchange binds the records of the new loop, which UpdateData(FALSE) then
    // puts into the same controls.
    m_nCurLoop = n;
    m_shown.Reshow();
    UpdateData(FALSE);
    return true;
}

void CEtherPIDCtrlDlg::DoDataExchange(CDataExchange* pDX) {
    // Goes straight to CPropertyPage, past CRegPage; the page binds its fields itself below.
    CPropertyPage::DoDataExchange(pDX);
    // Serves only to list the common fields for binding and is never run, so its direction starts
    // no read.
    CPagePlan board(CPagePlan::kRead);
    DescribeCommon(board);
    board.ForEachField([this, pDX](const CRegField& f) { f.Exchange(pDX, &Snapshot()); });
    DDX_Control(pDX, 1087, m_btnRead);
    DDX_Control(pDX, 1022, m_btnWrite);
    m_shown.ShowHeading(pDX);

    // The loop shown, control by control; each switch of its alarm-enable word on its own.
    const int loop = m_nCurLoop;
    // The block spans all 16-bit register numbers, and every column may sit at register 0 because
    // only the binding to controls matters.
    CRegBlock shown(0, 0x10000);  // bound only, never sent
    // Uses AddColumn rather than AddSpot, so each switch is a list field of its own instead of a
    // part of the packed word.
    for (const Column& col : LoopColumns(m_input[loop], m_ctrl[loop])) AddColumn(shown, 0, col, loop, m_shown);
    for (const CRegField& f : shown.Fields()) f.Exchange(pDX, &Snapshot());
}
