/*
 * Defines the manual-station lists and exchanges the page's settings as one register block. Each
 * field entry names its register, member, key, label and control, and list fields also name their
 * table.
 */
#include "pages/lcd/lcdmanmandlg.h"

const CListTable kLcdManOutTypeList({"模拟量输出", "无反馈正反转", "带反馈正反转"});
const CListTable kLcdManModeList({"触点输出", "点动输出"});
const CListTable kLcdManLimitList({"无限位", "有限位"});
const CListTable kLcdManPowerOnList({"手动状态", "自动状态", "记忆状态"});

CLcdManManDlg::CLcdManManDlg() : CRegPage(IDD) {
    m_nModelReg = 39;
    m_nModelMode = 1;
    UseTemplate(&Template);
}

CLcdManManDlg::~CLcdManManDlg() = default;

void CLcdManManDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(kFirstReg, kRegs);
    // Entries follow the alphabetical order of their keys. By register, the floats at 93, 95, 97
    // and 101 take two each and the six others one, which fills the 14 registers 90..103.
    b.Float(93, m_ah, "ah", "切换限幅", kAhCtrl);
    b.Byte(100, m_alltime, "alltime", "行程时间", kAllTimeCtrl);
    b.List(92, m_fatype, "fatype", "限位方式", kLimitCtrl, &kLcdManLimitList);
    b.Byte(99, m_mani, "mani", "积分时间", kManICtrl);
    b.Float(101, m_outdv, "outdv", "输出回差", kOutDvCtrl);
    b.Float(95, m_outlow, "outlow", "输出下限", kOutLowCtrl);
    b.Float(97, m_outrange, "outrange", "输出上限", kOutRangeCtrl);
    b.List(90, m_outtype, "outtype", "输出类型", kOutTypeCtrl, &kLcdManOutTypeList);
    b.List(103, m_post, "post", "上电模式", kPostCtrl, &kLcdManPowerOnList);
    b.List(91, m_zfzmode, "zfzmode", "手动方式", kModeCtrl, &kLcdManModeList);
}
