/*
 * Sets the model register for the patrol meters' system pages and describes two runs of registers
 * that derived pages add to their own block.
 */
#include "pages/led/ledpatrolsyspage.h"

#include "pages/common/listtable.h"

CLedPatrolSysPage::CLedPatrolSysPage(UINT idTemplate) : CRegPage(idTemplate) {
    m_nModelReg = 29;
    m_nModelMode = 1;
}

CLedPatrolSysPage::~CLedPatrolSysPage() = default;

void CLedPatrolSysPage::DescribeLink(CRegBlock& b) {
    b.Word(30, m_loc, "loc", "Loc", 1211);
    b.Word(31, m_addr, "addr", "设备号", 1208);
    b.List(32, m_baud, "baud", "波特率", 1207).Entries(kLedBaudList);
    b.List(33, m_prtalm, "prtalm", "报警打印", 1206).Entries(kYesNoList);
    b.Word(34, m_prttime, "prttime", "定时打印", 1205);
}

// Two floats fill 38 to 41. Registers 35 to 37, between the link fields and these, belong to
// neither run.
void CLedPatrolSysPage::DescribeColdJunction(CRegBlock& b) {
    b.Float(38, m_coldb, "coldb", "冷端补偿迁移零点", 1109);
    b.Float(40, m_coldk, "coldk", "冷端补偿迁移比例", 1110);
}
