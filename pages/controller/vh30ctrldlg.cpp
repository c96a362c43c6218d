/*
 * Describes the PID page of the one- or two-loop regulators and fills its control-kind list.
 * DescribeLoop ties the registers of a loop's block to record members, file keys and controls;
 * both loops share one set of control ids, resolved through m_shownRecord with the loop number.
 * DoDataExchange must bind the control-kind box before InitLoopControls runs, which stores the
 * model's heating and cooling option first because PrepareLoopControls reads it.
 */
#include "pages/controller/vh30ctrldlg.h"

#include "core/types/typerow.h"
#include "pages/common/itemlabel.h"
#include "pages/controller/recordkeys.h"
#include "platform/ddx.h"

namespace {
const char kLoopItem[] = "回路%d";
constexpr int kSelectReg = 400;
}  // namespace

// The three keys added here are tried first, then the PID keys: "T2" is found at once, while "T"
// misses and goes to the base. The function is not virtual, so a call through a CPidV16CtrlLoop
// reference would not find the added keys.
CRegMemberRef VH30CtrlDlg::Loop::FindMember(const char* key) {
    CRegMemberRef ref = FindRecordKey(key, {{"HCmode", &HCmode, nullptr}, {"OutMode2", &OutMode2, nullptr}, {"T2", &T2, nullptr}});
    return ref ? ref : CPidV16CtrlLoop::FindMember(key);
}

VH30CtrlDlg::VH30CtrlDlg() : CPidLoopPage(IDD) {
    m_nRecords = kLoops;
    m_nSelReg = kSelectReg;
    UseLoopTemplate(&Template);
}

VH30CtrlDlg::~VH30CtrlDlg() = default;

void VH30CtrlDlg::DescribeLoop(CPagePlan& plan, int n) {
    const int R = kSelectReg;
    Loop& r = m_loop[n];
    auto label = [n](const char* name) { return ItemLabel(kLoopItem, n + 1, name); };
    auto ctrl = [this, n](int id) { return m_shownRecord.Ctrl(id, n); };
    // The window is 401..422. A float fills two registers, which is why the offsets skip after R +
    // 9 and R + 15, and why the last field, at 421, ends the block at 422.
    CRegBlock& w = plan.SelectWindow(R, 22, n);
    w.List(R + 1, r.PVin, "PVin", label("输入通道"), ctrl(kInputChannelId));
    w.List(R + 2, r.Pgain, "Pgain", label("控制类型"), ctrl(kControlTypeId)).Entries(kControlTypes);
    w.List(R + 3, r.FuncMode, "FuncMode", label("作用方式"), ctrl(kActionId)).Entries(kActions);
    // The template's entries; the window offers "加热制冷" only where the model has it.
    w.List(R + 4, r.HCmode, "HCmode", label("加热制冷"), ctrl(kControlKindId)).Entries({"常规控制", "加热制冷"});
    // The limits are tenths, typed in units.
    w.Word(R + 5, r.Low, "Low", label("输出下限"), ctrl(kOutputLowId)).InUnits(1, m_shownRecord);
    w.Word(R + 6, r.Range, "Range", label("输出上限"), ctrl(kOutputHighId)).InUnits(1, m_shownRecord);
    w.Byte(R + 7, r.SF, "SF", label("抑制系数"), ctrl(kSuppressionId));
    w.List(R + 8, r.SvType, "SvType", label("设定输入"), ctrl(kSetInputId));
    w.Float(R + 9, r.SV, "SV", label("设定值"), ctrl(kSetValueId));
    w.List(R + 11, r.OutMode, "OutMode", label("输出类型"), ctrl(kOutputTypeId)).Entries(kOutputTypes);
    w.Byte(R + 12, r.T, "T", label("输出周期"), ctrl(kOutputPeriodId));
    w.Word(R + 13, r.I, "I", label("积分时间"), ctrl(kIntegralTimeId));
    w.Word(R + 14, r.D, "D", label("微分时间"), ctrl(kDerivativeTimeId));
    w.Float(R + 15, r.P, "P", label("比例带"), ctrl(kPropBandId));
    w.List(R + 17, r.OutMode2, "OutMode2", label("输出类型2"), ctrl(kOutputType2Id)).Entries(kOutputTypes);
    w.Byte(R + 18, r.T2, "T2", label("输出周期2"), ctrl(kOutputPeriod2Id));
    // A null key and control 0 keep the second PID set out of the file and off the page; it is
    // described so that writing the block returns the values read.
    w.Word(R + 19, r.I2, nullptr, label("积分时间2"), 0);
    w.Word(R + 20, r.D2, nullptr, label("微分时间2"), 0);
    w.Float(R + 21, r.P2, nullptr, label("比例带2"), 0);
}

void VH30CtrlDlg::DoDataExchange(CDataExchange* pDX) {
    CPidLoopPage::DoDataExchange(pDX);
    ExchangeLoopShown(pDX, {kControlKindId, kOutputType2Id, kOutputPeriod2Id});
    for (int k = 0; k < kLoops; ++k) DDX_Control(pDX, kFirstLoopButton + k, m_btnLoop[k]);
    DDX_Control(pDX, kControlKindId, m_cbControlKind);
}

void VH30CtrlDlg::InitLoopControls() {
    CPidLoopPage::InitLoopControls();
    m_bHeatCool = Type().page.heatCool;
    PrepareLoopControls(m_nCurLoop);
}

// The list is rebuilt for each loop because its length depends on the loop. The entries keep the
// order given in DescribeLoop, since the record stores the entry index.
void VH30CtrlDlg::PrepareLoopControls(int n) {
    m_cbControlKind.ResetContent();
    m_cbControlKind.AddString("常规控制");
    if (m_bHeatCool && n == 0) m_cbControlKind.AddString("加热制冷");
}
