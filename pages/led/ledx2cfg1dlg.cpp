/*
 * Describes a two-channel menu in one block, registers 30 to 53: the lock, ten floats for alarms
 * and calculation, then three lists. Values travel as floats, without any scaling by a decimal
 * point.
 */
#include "pages/led/ledx2cfg1dlg.h"

#include "pages/common/listtable.h"

namespace {

// What the upper and the lower display show.
const CListTable kShows({"第1路", "第2路", "运算值", "循环"});

}  // namespace

CLedx2Cfg1Dlg::CLedx2Cfg1Dlg() : CRegPage(IDD) { UseTemplate(&Template); }

CLedx2Cfg1Dlg::~CLedx2Cfg1Dlg() = default;

void CLedx2Cfg1Dlg::DescribeExchange(CPagePlan& plan) {
    // One word, ten floats of two registers and three lists make 1 + 20 + 3 = 24 registers.
    CRegBlock& b = plan.Block(30, 24);
    b.Word(30, m_loc, "loc", "LoC", kLocId);
    b.Float(31, m_almvalue1, "almvalue1", "第一路第一报警值", kAlmvalue1Id);
    b.Float(33, m_almvalue2, "almvalue2", "第一路第二报警值", kAlmvalue2Id);
    b.Float(35, m_almband1, "almband1", "第一路第一报警回差", kAlmband1Id);
    b.Float(37, m_almband2, "almband2", "第一路第二报警回差", kAlmband2Id);
    // Member numbers run on across the channels: 3 and 4 are the second channel's first and second
    // alarm.
    b.Float(39, m_almvalue3, "almvalue3", "第二路第一报警值", kAlmvalue3Id);
    b.Float(41, m_almvalue4, "almvalue4", "第二路第二报警值", kAlmvalue4Id);
    b.Float(43, m_almband3, "almband3", "第二路第一报警回差", kAlmband3Id);
    b.Float(45, m_almband4, "almband4", "第二路第二报警回差", kAlmband4Id);
    b.Float(47, m_k1, "k1", "第一路运算系数K1", kK1Id);
    b.Float(49, m_k2, "k2", "第二路运算系数K2", kK2Id);
    b.List(51, m_sub, "sub", "运算符号", kSubId).Entries({"乘法", "除法", "加法"});
    // Both displays share kShows, so a change to its entries alters the codes of registers 52 and
    // 53 alike.
    b.List(52, m_pdis, "pdis", "PV显示内容", kPdisId).Entries(kShows);
    b.List(53, m_sdis, "sdis", "SV显示内容", kSdisId).Entries(kShows);
}
