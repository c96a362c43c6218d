#include "pages/led/ledppid2cfg1dlg.h"

CLedPPid2Cfg1Dlg::CLedPPid2Cfg1Dlg() : CRegPage(IDD) { UseTemplate(&Template); }

CLedPPid2Cfg1Dlg::~CLedPPid2Cfg1Dlg() = default;

void CLedPPid2Cfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 27);
    b.Word(30, m_loc, "loc", "LoC", 1098);
    b.Float(31, m_almvalue1, "almvalue1", "第一报警值", 1092);
    b.Float(33, m_almvalue2, "almvalue2", "第二报警值", 1093);
    b.Word(35, m_almlba, "almlba", "控制环断线报警", 1103);
    b.Float(36, m_almband1, "almband1", "第一报警回差", 1099);
    b.Float(38, m_almband2, "almband2", "第二报警回差", 1100);
    b.Zero(40);
    b.Zero(41);
    b.Float(42, m_P1, "P1", "比例带", 1104);
    b.Word(44, m_I1, "I1", "积分时间", 1105);
    b.Word(45, m_D1, "D1", "微分时间", 1106);
    b.Byte(46, m_T1, "T1", "输出周期", 1134);
    b.Byte100(47, m_SF, "SF", "抑制系数", 1309);
    for (int r = 48; r <= 51; ++r) b.Zero(r);
    b.Byte(52, m_T2, "T2", "输出周期2", 1135);
    b.Zero(53);
    b.List(54, m_auto, "auto", "自整定", 1108).Entries({"停止", "进行"});
    b.Float(55, m_pidautodv, "pidautodv", "逻辑回差值", 1721);
}
