#include "pages/led/ledxj4sysdlg.h"

#include "pages/led/xjlists.h"
CLedXJ4SysDlg::CLedXJ4SysDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 29;
    m_nModelMode = 1;
}

CLedXJ4SysDlg::~CLedXJ4SysDlg() = default;

void CLedXJ4SysDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 12);
    b.Word(30, m_loc, "loc", "Loc", 1211);
    b.Word(31, m_addr, "addr", "设备号", 1208);
    b.List(32, m_baud, "baud", "波特率", 1207).Entries(kLedBaudList);
    b.List(33, m_prtalm, "prtalm", "报警打印", 1206).Entries(kYesNoList);
    b.Word(34, m_prttime, "prttime", "定时打印", 1205);
    b.Zero(35);
    b.List(36, m_almmode, "almmode", "统一报警选择", 1209).Entries(kXj4AlarmModeList);
    b.Zero(37);
    b.Float(38, m_coldb, "coldb", "冷端补偿迁移零点", 1109);
    b.Float(40, m_coldk, "coldk", "冷端补偿迁移比例", 1110);

    CRegBlock& c = plan.Block(86, 2);
    c.List(86, m_caltype, "caltype", "运算单元", 1210).Entries(kXj4ComputeList);
    c.List(87, m_calpoint, "calpoint", "运算结果小数点", 1568).Entries(kDecimalPointList);
}
