/*
 * Maps the first menu onto registers 30 to 47 as one block. The count of 18 is one register for
 * the lock, eight floats of two registers each and one register for the valve time, so a field
 * added or widened changes both the count and the numbers after it.
 */
#include "pages/led/ledmancfg1dlg.h"

CLedManCfg1Dlg::CLedManCfg1Dlg() : CRegPage(IDD) { UseTemplate(&Template); }

CLedManCfg1Dlg::~CLedManCfg1Dlg() = default;

void CLedManCfg1Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 18);
    b.Word(30, m_loc, "loc", "LoC", kLocId);
    b.Float(31, m_almvalue1, "almvalue1", "第一报警值", kAlmvalue1Id);
    b.Float(33, m_almband1, "almband1", "第一报警回差", kAlmband1Id);
    b.Float(35, m_almvalue2, "almvalue2", "第二报警值", kAlmvalue2Id);
    b.Float(37, m_almband2, "almband2", "第二报警回差", kAlmband2Id);
    b.Float(39, m_almvalue3, "almvalue3", "第三报警值", kAlmvalue3Id);
    b.Float(41, m_almband3, "almband3", "第三报警回差", kAlmband3Id);
    b.Float(43, m_almvalue4, "almvalue4", "第四报警值", kAlmvalue4Id);
    b.Float(45, m_almband4, "almband4", "第四报警回差", kAlmband4Id);
    b.Byte(47, m_VT, "VT", "阀门行程时间", kVTId);
}
