/*
 * Exchanges one loop's control parameters together with its cooling output and feed-forward
 * settings. The shared loop fields come from DescribeLoopFields, and the page's own fields are
 * added to the same block.
 */
#include "pages/lcd/lcdmppidctrldlg.h"

#include "pages/common/listtable.h"

namespace {

const CListTable kCtrlTypes({"关闭控制", "温度算式", "经典算式", "位式控制"});
const CListTable kOutTypes({"继电器输出", "模拟量输出", "无反馈阀门", "带反馈阀门"});

}  // namespace

CLcdMPPidCtrlDlg::CLcdMPPidCtrlDlg() : CLcdCtrlPage(IDD) {
    UseTemplate(&Template);
}

CLcdMPPidCtrlDlg::~CLcdMPPidCtrlDlg() = default;

void CLcdMPPidCtrlDlg::DescribeExchange(CPagePlan& plan) {
    // Selecting the loop comes first, since the block's addresses are shared by all loops.
    plan.Select(kLoopSelectReg, m_nLoop);
    CRegBlock& b = plan.Block(kFirstReg, kRegCount);
    // Offset 31 places 自整定 at 107 + 31 = 138, behind the page's own fields.
    DescribeLoopFields(b, 31, true, &kCtrlTypes, &kOutTypes);
    const int B = kFirstReg;
    // The own fields fill offsets 18..30 without a gap: P2, ffk and ffb take two registers each,
    // so P2 at 21 puts I2 at 23.
    b.List(B + 26, m_ffin, "ffin", "前馈输入", kFfInCtrl).Entries({"通道1", "通道2", "通道3", "通道4"});
    b.Float(B + 27, m_ffk, "ffk", "前馈比例", kFfkCtrl);
    b.Float(B + 29, m_ffb, "ffb", "前馈零点", kFfbCtrl);
    b.List(B + 18, m_HCmode, "HCmode", "加热制冷模式", kHCModeCtrl).Entries({"标准模式", "加热制冷双输出"});
    b.List(B + 19, m_outtype2, "outtype2", "制冷输出类型", kOutType2Ctrl).Entries({"继电器输出", "模拟量输出"});
    b.Byte(B + 20, m_outtime2, "outtime2", "制冷输出周期", kOutTime2Ctrl);
    b.Float(B + 21, m_P2, "P2", "制冷比例带", kP2Ctrl);
    b.Word(B + 24, m_D2, "D2", "制冷微分时间", kD2Ctrl);
    b.Word(B + 23, m_I2, "I2", "制冷积分时间", kI2Ctrl);
    b.Byte(B + 25, m_SF2, "SF2", "制冷抑制系数", kSF2Ctrl);
}

void CLcdMPPidCtrlDlg::DoDataExchange(CDataExchange* pDX) {
    ShowHeading(pDX);
    CLcdCtrlPage::DoDataExchange(pDX);
}
