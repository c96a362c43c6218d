// The LED initialisation pages that turn communication and printing on or
// off: the two functions' members and lists, and sending by the instrument
// version chosen in the main window unless a page sends otherwise.
#pragma once

#include "pages/init/orderinitpage.h"

class CLedInitPage : public COrderInitPage {
public:
    enum { kCommList = 1098, kPrintList = 1102 };
    int m_nComm = 1;
    int m_nPrint = 0;
    CComboBox m_cbComm, m_cbPrint;

protected:
    using COrderInitPage::COrderInitPage;

    // "通讯功能" in list 1098, "否" or "是".
    void DescribeCommList(CInitValues& v);
    // "打印功能" in list 1102, "否" or "是".
    void DescribePrintList(CInitValues& v);
    void Send() override { SendByVersion(); }
};
