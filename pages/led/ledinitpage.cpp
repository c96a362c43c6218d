/*
 * Describes two function lists with the same no/yes entries, tied to the members that the derived
 * pages send.
 */
#include "pages/led/ledinitpage.h"

#include "pages/common/listtable.h"

void CLedInitPage::DescribeCommList(CInitValues& v) {
    v.FunctionList(m_nComm, m_cbComm, "通讯功能", kCommList).Entries(kYesNoList);
}

void CLedInitPage::DescribePrintList(CInitValues& v) {
    v.FunctionList(m_nPrint, m_cbPrint, "打印功能", kPrintList).Entries(kYesNoList);
}
