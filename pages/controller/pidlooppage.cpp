#include "pages/controller/pidlooppage.h"

#include "core/numcodec.h"
#include "pages/common/itemlabel.h"
#include "platform/ddx.h"
#include "pages/controller/looptemplate.h"
#include "platform/dlglayout.h"

namespace {
const char kChannelItem[] = "通道%d";
const char kLoopItem[] = "回路%d";
}  // namespace

CPidLoopPage::CPidLoopPage(UINT idTemplate) : CLoopPage(idTemplate) {}

void CPidLoopPage::ShowPid(const CPidV16CtrlLoop& r) {
    m_PVin = r.PVin;
    m_Pgain = r.Pgain;
    m_FuncMode = r.FuncMode;
    m_OutMode = r.OutMode;
    m_T = r.T;
    m_Low = static_cast<float>(r.Low) / 10.0f;
    m_Range = static_cast<float>(r.Range) / 10.0f;
    m_SF = r.SF;
    m_SvType = r.SvType;
    m_SV = r.SV;
    m_P = r.P;
    m_I = r.I;
    m_D = r.D;
}

void CPidLoopPage::StorePid(CPidV16CtrlLoop& r) const {
    r.PVin = m_PVin;
    r.Pgain = m_Pgain;
    r.FuncMode = m_FuncMode;
    r.OutMode = m_OutMode;
    r.T = m_T;
    r.Low = numcodec::RoundToInt(m_Low * 10.0f);
    r.Range = numcodec::RoundToInt(m_Range * 10.0f);
    r.SF = m_SF;
    r.SvType = m_SvType;
    r.SV = m_SV;
    r.P = m_P;
    r.I = m_I;
    r.D = m_D;
}

void CPidLoopPage::ExchangeList(CDataExchange* pDX, int ctrl, int& member) {
    CRegField::ExchangeKeptList(pDX, ctrl, member, &Snapshot());
}

bool CPidLoopPage::CheckLoops(const CPagePlan& plan) {
    // The limits travel as unsigned tenths: say so in the units the operator types.
    for (int n = 0; n < LoopsInUse(); ++n) {
        const CPidV16CtrlLoop& r = PidRecord(n);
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
    DDX_Text(pDX, 1658, m_strCurLoop);
    DDX_Text(pDX, 1590, m_D);
    DDX_Text(pDX, 1589, m_I);
    ExchangeList(pDX, 1661, m_FuncMode);
    DDX_Text(pDX, 1663, m_T);
    DDX_Text(pDX, 1664, m_Low);
    ExchangeList(pDX, 1662, m_OutMode);
    DDX_Text(pDX, 1665, m_Range);
    DDX_Text(pDX, 1588, m_P);
    ExchangeList(pDX, 1668, m_Pgain);
    ExchangeList(pDX, 1659, m_PVin);
    DDX_Text(pDX, 1666, m_SF);
    DDX_Text(pDX, 1587, m_SV);
    ExchangeList(pDX, 1667, m_SvType);
    DDX_Control(pDX, 1659, m_cbInputChannel);
    DDX_Control(pDX, 1667, m_cbSetInput);
}

void CPidLoopPage::InitLoopControls() {
    m_cbInputChannel.ResetContent();
    m_cbSetInput.ResetContent();
    m_cbSetInput.AddString("固定值");
    m_cbSetInput.AddString("设定曲线");
    for (int i = 1; i <= m_nChannelCount; ++i) {
        const CString item = CString::Formatted(kChannelItem, i);
        m_cbInputChannel.AddString(item);
        m_cbSetInput.AddString(item);
    }
    for (int j = 1; j <= LoopsInUse(); ++j) m_cbSetInput.AddString(CString::Formatted(kLoopItem, j));
}

DlgTemplate CPidLoopPage::Template(UINT id, int loops, bool secondOutput) {
    DlgTemplate t;
    t.id = id;
    t.caption = "控制参数";
    AddLoopButtons(t, loops);
    DlgLayout l(t, 57, 21);
    l.labelWidth = 44;
    l.controlWidth = 70;
    l.Row("输入通道", DropList(1659))
        .Row("控制类型", DropList(1668, {"温度控制", "经典控制"}))
        .Row("作用方式", DropList(1661, {"正作用", "反作用"}))
        .Row("输出类型", DropList(1662, {"PWM", "模拟量"}))
        .Row("输出周期", EditBox(1663))
        .Row("输出下限", EditBox(1664))
        .Row("输出上限", EditBox(1665))
        .NextColumn(14)
        .Row("抑制系数", EditBox(1666))
        .Row("设定输入", DropList(1667))
        .Row("设定值", EditBox(1587))
        .Row("比例带", EditBox(1588))
        .Row("积分时间", EditBox(1589))
        .Row("微分时间", EditBox(1590));
    if (secondOutput) {
        l.Row("加热制冷", DropList(1669, {"常规控制", "加热制冷"}))
            .Row("输出类型2", DropList(1670, {"PWM", "模拟量"}))
            .Row("输出周期2", EditBox(1671));
    }
    l.Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 40, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 30, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
