/*
 * Maps the PID record of each loop onto the registers behind its select register and adds the loop
 * buttons to the shared PID page. The device type chooses the select register once, when the
 * window starts, and DescribeLoop counts its addresses from there. The same description serves the
 * exchange, the field check and the controls of the loop shown.
 */
#include "pages/controller/pidv16ctrldlg.h"

#include "core/types/typerow.h"
#include "pages/common/itemlabel.h"
#include "platform/ddx.h"

namespace {
const char kLoopItem[] = "回路%d";
}  // namespace

CPidV16CtrlDlg::CPidV16CtrlDlg() : CPidLoopPage(IDD) { UseLoopTemplate(&Template); }

CPidV16CtrlDlg::~CPidV16CtrlDlg() = default;

int CPidV16CtrlDlg::SelectRegister(const TypeRow& type) {
    // A type without loops gives 0 whatever its map, and so does a type with loops but no map. The
    // alarm page derives its own register from this result, so a new value here needs a matching
    // case there.
    if (type.counts.loops == 0) return 0;
    switch (type.page.map) {
    case RecorderMap::V16: return 77;
    case RecorderMap::Wide: return 400;
    case RecorderMap::None: break;
    }
    return 0;
}

void CPidV16CtrlDlg::DescribeLoop(CPagePlan& plan, int n) {
    const int R = m_nSelReg;
    Loop& r = m_loop[n];
    auto label = [n](const char* name) { return ItemLabel(kLoopItem, n + 1, name); };
    auto ctrl = [this, n](int id) { return m_shownRecord.Ctrl(id, n); };
    // The window covers R + 1 to R + 15: eleven fields of one register, then two floats of two
    // registers each, the last at R + 14 and R + 15.
    CRegBlock& w = plan.SelectWindow(R, 15, n);
    w.List(R + 1, r.PVin, "PVin", label("输入通道"), ctrl(kInputChannelId));
    w.List(R + 2, r.Pgain, "Pgain", label("控制类型"), ctrl(kControlTypeId)).Entries(kControlTypes);
    w.List(R + 3, r.FuncMode, "FuncMode", label("作用方式"), ctrl(kActionId)).Entries(kActions);
    w.List(R + 4, r.OutMode, "OutMode", label("输出类型"), ctrl(kOutputTypeId)).Entries(kOutputTypes);
    w.Byte(R + 5, r.T, "T", label("输出周期"), ctrl(kOutputPeriodId));
    // The limits are tenths, typed in units.
    w.Word(R + 6, r.Low, "Low", label("输出下限"), ctrl(kOutputLowId)).InUnits(1, m_shownRecord);
    w.Word(R + 7, r.Range, "Range", label("输出上限"), ctrl(kOutputHighId)).InUnits(1, m_shownRecord);
    w.Byte(R + 8, r.SF, "SF", label("抑制系数"), ctrl(kSuppressionId));
    w.List(R + 9, r.SvType, "SvType", label("设定输入"), ctrl(kSetInputId));
    w.Word(R + 10, r.I, "I", label("积分时间"), ctrl(kIntegralTimeId));
    w.Word(R + 11, r.D, "D", label("微分时间"), ctrl(kDerivativeTimeId));
    w.Float(R + 12, r.P, "P", label("比例带"), ctrl(kPropBandId));
    w.Float(R + 14, r.SV, "SV", label("设定值"), ctrl(kSetValueId));
}

void CPidV16CtrlDlg::DoDataExchange(CDataExchange* pDX) {
    CPidLoopPage::DoDataExchange(pDX);
    for (int k = 0; k < kMaxLoops; ++k) DDX_Control(pDX, kFirstLoopButton + k, m_btnLoop[k]);
}

// The base fills the source lists; the select register is set here because it depends on the type,
// and it must be in place before a loop is exchanged.
void CPidV16CtrlDlg::InitLoopControls() {
    CPidLoopPage::InitLoopControls();
    m_nSelReg = SelectRegister(Type());
}
