/*
 * Describes the registers that the first menus of the four-alarm LED regulators have in common,
 * for derived pages to add to their own block.
 */
#include "pages/led/ledalarmmenupage.h"

CLedAlarmMenuPage::CLedAlarmMenuPage(UINT idTemplate) : CLedIndicatorMenuPage(idTemplate) {}

CLedAlarmMenuPage::~CLedAlarmMenuPage() = default;

// The loop-break word at 39 puts the hystereses one register later than in
// DescribeIndicatorAlarms. A float takes two registers, so the last fills 46 and 47.
void CLedAlarmMenuPage::DescribeAlarms(CRegBlock& b) {
    b.Word(30, m_loc, "loc", "LoC", 1098);
    b.Float(31, m_almvalue1, "almvalue1", "第一报警值", 1092);
    b.Float(33, m_almvalue2, "almvalue2", "第二报警值", 1093);
    b.Float(35, m_almvalue3, "almvalue3", "第三报警值", 1094);
    b.Float(37, m_almvalue4, "almvalue4", "第四报警值", 1097);
    b.Word(39, m_almlba, "almlba", "控制环断线报警", kLoopBreakAlarmId);
    b.Float(40, m_almband1, "almband1", "第一报警回差", 1099);
    b.Float(42, m_almband2, "almband2", "第二报警回差", 1100);
    b.Float(44, m_almband3, "almband3", "第三报警回差", 1101);
    b.Float(46, m_almband4, "almband4", "第四报警回差", 1102);
}
