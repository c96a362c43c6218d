#include "pages/led/ledllcfg1dlg.h"

#include "resources/pagetemplates.h"

CLedLLCfg1Dlg::CLedLLCfg1Dlg() : CRegPage(IDD) {
    EnsurePageTemplate(IDD, &LedLLCfg1DlgTemplate);
    m_bTakeBeforeCheck = true;  // the flow meter takes the controls before the model check
}

CLedLLCfg1Dlg::~CLedLLCfg1Dlg() = default;

void CLedLLCfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 31);
    b.Word(30, m_loc, "loc", "LoC", 1098);
    b.Float(31, m_almvalue1, "almvalue1", "第一报警值", 1092);
    b.Float(33, m_almvalue2, "almvalue2", "第二报警值", 1093);
    b.Float(35, m_almband1, "almband1", "第一报警回差", 1099);
    b.Float(37, m_almband2, "almband2", "第二报警回差", 1100);
    b.Float(39, m_K1, "K1", "流量系数K1", 1146);
    b.Float(41, m_K2, "K2", "流量系数K2", 1147);
    b.Float(43, m_K3, "K3", "流量系数K3", 1148);
    b.Float(45, m_K4, "K4", "流量系数K4", 1149);
    b.Float(47, m_A1, "A1", "密度系数A1", 1150);
    b.Float(49, m_A2, "A2", "密度系数A2", 1151);
    b.Float(51, m_lu, "lu", "工况密度", 1152);
    b.Float(53, m_lu0, "lu0", "标况密度", 1153);
    b.Float(55, m_T, "T", "工况温度", 1154);
    b.Float(57, m_P, "P", "工况压力", 1155);
    b.List(59, m_pvdisp, "pvdisp", "PV显示内容", 1156);
    b.List(60, m_fqsel, "fqsel", "流量选择", 1179);
}
