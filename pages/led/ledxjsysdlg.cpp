#include "pages/led/ledxjsysdlg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/led/xjlists.h"
#include "platform/ddx.h"

namespace {
const int kAlmrecCtrl = 1210;
}  // namespace

CLedXjSysDlg::CLedXjSysDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 29;
    m_nModelMode = 1;
}

CLedXjSysDlg::~CLedXjSysDlg() = default;

void CLedXjSysDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 12);
    b.Word(30, m_loc, "loc", "Loc", 1211);
    b.Word(31, m_addr, "addr", "设备号", 1208);
    b.List(32, m_baud, "baud", "波特率", 1207).Entries(kLedBaudList);
    b.List(33, m_prtalm, "prtalm", "报警打印", 1206).Entries(kYesNoList);
    b.Word(34, m_prttime, "prttime", "定时打印", 1205);
    b.Byte(35, m_chantime, "chantime", "通道显示时间", 1108);
    b.List(36, m_almmode, "almmode", "报警类型选择", 1209).Entries(kXjAlarmModeList);
    b.List(37, m_almrec, "almrec", "报警记忆功能", kAlmrecCtrl).Entries(kXjAlarmMemoryList);
    b.Float(38, m_coldb, "coldb", "冷端补偿迁移零点", 1109);
    b.Float(40, m_coldk, "coldk", "冷端补偿迁移比例", 1110);
}

BOOL CLedXjSysDlg::OnInitDialog() {
    CRegPage::OnInitDialog();
    if (Type().patrol.fixedAlarms) {
        // The member takes this choice at the next exchange from the controls.
        m_cbAlmrec.EnableWindow(FALSE);
        m_cbAlmrec.SetCurSel(1);
    }
    return TRUE;
}

void CLedXjSysDlg::DoDataExchange(CDataExchange* pDX) {
    CRegPage::DoDataExchange(pDX);
    DDX_Control(pDX, kAlmrecCtrl, m_cbAlmrec);
}
