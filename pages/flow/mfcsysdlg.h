// Page "系统参数" (dialog 420) of the NW70 batch controller:
// the serial port, the record interval, printing and the cyclic display, one
// block of registers 80-87, every value in a low byte.
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class MfcSysDlg : public CFlowPage {
public:
    enum { IDD = 420 };
    enum {
        kAddrId = 1302,
        kBaudId = 1303,
        kCommodeId = 1304,
        kParityId = 1305,
        kStopbitsId = 1306,
        kCopiesId = 1308,
        kCycdispId = 1309,
        kRecintId = 1312,
    };

    MfcSysDlg();
    ~MfcSysDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    static const CListTable& ComModeList();
    static const CListTable& BaudList();
    static const CListTable& ParityList();
    static const CListTable& StopBitsList();  // code = index + 1
    static const CListTable& RecordIntervalList();
    static const CListTable& CopiesList();
    static const CListTable& CycleList();

    int m_commode = -1;
    int m_addr = 0;
    int m_baud = -1;
    int m_parity = -1;
    int m_stopbits = -1;
    int m_recint = -1;
    int m_copies = -1;
    int m_cycdisp = -1;
};
