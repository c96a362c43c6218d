#include "pages/led/ledinitpage.h"

#include "pages/common/listtable.h"

void CLedInitPage::DescribeCommList(CInitValues& v) {
    v.FunctionList(m_nComm, m_cbComm, "通讯功能", 1098).Entries(kYesNoList);
}

void CLedInitPage::DescribePrintList(CInitValues& v) {
    v.FunctionList(m_nPrint, m_cbPrint, "打印功能", 1102).Entries(kYesNoList);
}
