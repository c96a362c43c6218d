// Serial-port page "串口组态" (dialog 432) of the XT00 recorder: baud rate,
// data bits, parity and stop bits from register 150 (see jlyv32comcfgdlg.h).
// Its "[SERIAL Config]" section is part of the XT00 configuration file.
#pragma once

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/tabsection.h"
#include "pages/common/listtable.h"
#include "pages/common/regpage.h"

class CJlyXB00NComDlg : public CRegPage {
public:
    enum { IDD = 432 };
    enum { kBaudId = 1303, kDataBitsId = 1304, kParityId = 1305, kStopBitsId = 1306 };

    CJlyXB00NComDlg();
    ~CJlyXB00NComDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // "[SERIAL Config]".
    CTabSection DescribeSerialSection();

    static const CListTable kBaudList;      // "2400" .. "57600"
    static const CListTable kDataBitsList;  // "7位", "8位"
    static const CListTable kParityList;    // "无校验", "偶校验", "奇校验"
    static const CListTable kStopBitsList;  // "1位", "2位"

    int m_Baud = -1;
    int m_databits = -1;
    int m_parity = -1;
    int m_stopbits = -1;
    int m_nRegBase = 150;
};
