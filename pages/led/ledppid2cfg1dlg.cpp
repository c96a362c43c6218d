/*
 * Describes registers 30 to 56 as one block, from which the dialog's labels and lists are also
 * taken. Unlike the menus with four alarms, this page describes its two alarms itself instead of
 * using a shared alarm helper.
 */
#include "pages/led/ledppid2cfg1dlg.h"

CLedPPid2Cfg1Dlg::CLedPPid2Cfg1Dlg() : CRegPage(IDD) { UseTemplate(&Template); }

CLedPPid2Cfg1Dlg::~CLedPPid2Cfg1Dlg() = default;

void CLedPPid2Cfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 27);
    b.Word(30, m_loc, "loc", "LoC", kLocId);
    // A float takes two registers, so this one covers 31 and 32 and the next starts at 33.
    b.Float(31, m_almvalue1, "almvalue1", "第一报警值", kAlmvalue1Id);
    b.Float(33, m_almvalue2, "almvalue2", "第二报警值", kAlmvalue2Id);
    b.Word(35, m_almlba, "almlba", "控制环断线报警", kAlmlbaId);
    b.Float(36, m_almband1, "almband1", "第一报警回差", kAlmband1Id);
    b.Float(38, m_almband2, "almband2", "第二报警回差", kAlmband2Id);
    b.Zero(40);
    b.Zero(41);
    b.Float(42, m_P1, "P1", "比例带", kP1Id);
    b.Word(44, m_I1, "I1", "积分时间", kI1Id);
    b.Word(45, m_D1, "D1", "微分时间", kD1Id);
    b.Byte(46, m_T1, "T1", "输出周期", kT1Id);
    b.Byte100(47, m_SF, "SF", "抑制系数", kSFId);
    // Zero fills the registers that have no field here, so the block runs on without gaps.
    for (int r = 48; r <= 51; ++r) b.Zero(r);
    b.Byte(52, m_T2, "T2", "输出周期2", kT2Id);
    b.Zero(53);
    b.List(54, m_auto, "auto", "自整定", kAutoId).Entries({"停止", "进行"});
    b.Float(55, m_pidautodv, "pidautodv", "逻辑回差值", kPidautodvId);
}
