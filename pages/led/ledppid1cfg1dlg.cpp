#include "pages/led/ledppid1cfg1dlg.h"

#include "resources/pagetemplates.h"

CLedPPid1Cfg1Dlg::CLedPPid1Cfg1Dlg() : CRegPage(IDD) { EnsurePageTemplate(IDD, &LedPPid1Cfg1DlgTemplate); }

CLedPPid1Cfg1Dlg::~CLedPPid1Cfg1Dlg() = default;

void CLedPPid1Cfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 32);
    b.Word(30, m_loc, "loc", "LoC", 1098);
    b.Float(31, m_almvalue1, "almvalue1", "第一报警值", 1092);
    b.Float(33, m_almvalue2, "almvalue2", "第二报警值", 1093);
    b.Float(35, m_almvalue3, "almvalue3", "第三报警值", 1094);
    b.Float(37, m_almvalue4, "almvalue4", "第四报警值", 1097);
    b.Word(39, m_almlba, "almlba", "控制环断线报警", 1103);
    b.Float(40, m_almband1, "almband1", "第一报警回差", 1099);
    b.Float(42, m_almband2, "almband2", "第二报警回差", 1100);
    b.Float(44, m_almband3, "almband3", "第三报警回差", 1101);
    b.Float(46, m_almband4, "almband4", "第四报警回差", 1102);
    b.Zero(48);
    b.Float(49, m_P1, "P1", "比例带 P", 1104);
    b.Word(51, m_I1, "I1", "积分时间 I", 1105);
    b.Word(52, m_D1, "D1", "微分时间 D", 1106);
    b.Byte100(53, m_SF, "SF", "抑制系数", 1309);
    for (int r = 54; r <= 57; ++r) b.Zero(r);
    b.Byte(58, m_T1, "T1", "输出周期", 1134);
    b.List(59, m_auto, "auto", "自整定", 1108);
    b.Float(60, m_pidautodv, "pidautodv", "逻辑回差值", 1721);
}
