/*
 * Describes the indicator's first menu as one block of registers 30 to 47. The base class fills in
 * the lock and alarm fields, and the page adds its display choice in the last register.
 */
#include "pages/led/ledx1cfg1dlg.h"

CLedx1Cfg1Dlg::CLedx1Cfg1Dlg() : CLedIndicatorMenuPage(IDD) { UseTemplate(&Template); }

CLedx1Cfg1Dlg::~CLedx1Cfg1Dlg() = default;

void CLedx1Cfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 18);
    DescribeIndicatorAlarms(b);
    b.List(47, m_sdis, "sdis", "SV显示内容", kSdisId)
        .Entries({"分度号", "第一报警值", "第二报警值", "第三报警值", "第四报警值", "时间", "摄氏度", "不显示"});
}
