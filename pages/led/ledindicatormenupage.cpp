/*
 * Describes the LoC and alarm registers that indicator-type first menus share; a derived page
 * calls it with its own block and adds what follows.
 */
#include "pages/led/ledindicatormenupage.h"

CLedIndicatorMenuPage::CLedIndicatorMenuPage(UINT idTemplate) : CRegPage(idTemplate) {}

CLedIndicatorMenuPage::~CLedIndicatorMenuPage() = default;

// One word and eight floats of two registers each make 17 registers, 30 to 46, without a gap.
void CLedIndicatorMenuPage::DescribeIndicatorAlarms(CRegBlock& b) {
    b.Word(30, m_loc, "loc", "LoC", kLocId);
    b.Float(31, m_almvalue1, "almvalue1", "第一报警值", kAlarmValue1Id);
    b.Float(33, m_almvalue2, "almvalue2", "第二报警值", kAlarmValue2Id);
    b.Float(35, m_almvalue3, "almvalue3", "第三报警值", kAlarmValue3Id);
    b.Float(37, m_almvalue4, "almvalue4", "第四报警值", kAlarmValue4Id);
    b.Float(39, m_almband1, "almband1", "第一报警回差", kAlarmBand1Id);
    b.Float(41, m_almband2, "almband2", "第二报警回差", kAlarmBand2Id);
    b.Float(43, m_almband3, "almband3", "第三报警回差", kAlarmBand3Id);
    b.Float(45, m_almband4, "almband4", "第四报警回差", kAlarmBand4Id);
}
