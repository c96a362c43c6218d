/*
 * Gives the PID pages their shared lists, control binding and limit check. InitLoopControls fills
 * the two source lists from the channel and loop counts, so both must be set before the window
 * starts. On writing, CheckLoops tests the limits of the loops in use and only then hands the plan
 * to the general field check.
 */
#include "pages/controller/pidlooppage.h"

#include "pages/common/itemlabel.h"
#include "platform/ddx.h"

namespace {
const char kChannelItem[] = "通道%d";
const char kLoopItem[] = "回路%d";
}  // namespace

CPidLoopPage::CPidLoopPage(UINT idTemplate) : CLoopPage(idTemplate) {}

const CListTable CPidLoopPage::kControlTypes({"温度控制", "经典控制"});
const CListTable CPidLoopPage::kActions({"正作用", "反作用"});
const CListTable CPidLoopPage::kOutputTypes({"PWM", "模拟量"});

bool CPidLoopPage::CheckLoops(const CPagePlan& plan) {
    // The limits travel as unsigned tenths: say so in the units the operator types.
    for (int n = 0; n < LoopsInUse(); ++n) {
        const CPidV16CtrlLoop& r = PidRecord(n);
        // Low and Range are tenths, so 65535 is the 6553.5 named in the message. The lower limit
        // is tested first, and the first value out of range ends the whole check.
        const char* label = r.Low < 0 || r.Low > 65535 ? "输出下限" : r.Range < 0 || r.Range > 65535 ? "输出上限" : nullptr;
        if (label) {
            MessageBox(CString::Formatted("%s超出范围(%s～%s)", ItemLabel(kLoopItem, n + 1, label).Text(), "0", "6553.5"), "错误",
                       MB_OK | MB_ICONERROR);
            return false;
        }
    }
    return CheckFields(plan);
}

void CPidLoopPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1022, m_btnWrite);
    DDX_Control(pDX, 1087, m_btnRead);
    ExchangeLoopShown(pDX, {kDerivativeTimeId, kIntegralTimeId, kActionId, kOutputPeriodId, kOutputLowId, kOutputTypeId,
                            kOutputHighId, kPropBandId, kControlTypeId, kInputChannelId, kSuppressionId, kSetValueId,
                            kSetInputId});
    DDX_Control(pDX, kInputChannelId, m_cbInputChannel);
    DDX_Control(pDX, kSetInputId, m_cbSetInput);
}

void CPidLoopPage::InitLoopControls() {
    m_cbInputChannel.ResetContent();
    m_cbSetInput.ResetContent();
    // The order of adding gives the entry index: with 2 channels, 0 and 1 are these fixed entries,
    // 2 and 3 the channels, and 4 the first loop. A different channel count therefore moves the
    // loop entries.
    m_cbSetInput.AddString("固定值");
    m_cbSetInput.AddString("设定曲线");
    for (int i = 1; i <= m_nChannelCount; ++i) {
        const CString item = CString::Formatted(kChannelItem, i);
        m_cbInputChannel.AddString(item);
        m_cbSetInput.AddString(item);
    }
    for (int j = 1; j <= LoopsInUse(); ++j) m_cbSetInput.AddString(CString::Formatted(kLoopItem, j));
}
