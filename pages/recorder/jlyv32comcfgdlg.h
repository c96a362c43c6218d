// Serial-port pages "串口组态" of the large recorders: the recorder's own
// port settings in one block of consecutive registers, each value in the
// low byte. CJlyV32ComCfgDlg (dialog 372, ZD00): address, baud rate, data
// bits, parity, stop bits and byte order from register 120; CJlyXB00NComDlg
// (jlyxb00ncomdlg.h, dialog 432, XT00): baud rate, data bits, parity and stop
// bits from register 150. The ZD00 file carries the first as "[Com Config]",
// the XT00 file the second as a "[SERIAL Config]" tab-form section.
#pragma once

#include <initializer_list>

#include "cfgfile/kvlayout.h"
#include "pages/common/listtable.h"
#include "pages/common/regpage.h"

// The template of either page: the fields shown on rows in a group "串行通讯", then "读取" and
// "写入".
DlgTemplate SerialPortTemplate(const CPageFields& f, std::initializer_list<int> rows);

class CJlyV32ComCfgDlg : public CRegPage {
public:
    enum { IDD = 372 };
    enum { kAddressId = 1302, kBaudId = 1303, kDataBitsId = 1304, kParityId = 1305, kStopBitsId = 1306, kOrderId = 1307 };

    CJlyV32ComCfgDlg();
    ~CJlyV32ComCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // "[Com Config]" of the ZD00 file: the address, then the serial settings as the texts of
    // fixed tables.
    void DescribeComSection(CKvLayout& layout);

    static const CListTable kBaudList;      // "1200" .. "115200"
    static const CListTable kDataBitsList;  // "5位" .. "8位"
    static const CListTable kParityList;    // "无校验", "奇校验", "偶校验"
    static const CListTable kStopBitsList;  // "1位", "1.5位", "2位"
    static const CListTable kOrderList;     // "1-2 3-4" .. "4-3 2-1"

    int m_Address = 0;
    int m_Baudrate = -1;
    int m_Data_bits = -1;
    int m_Parity = -1;
    int m_Stop_bits = -1;
    int m_Data_order = -1;
    int m_nRegBase = 150;  // the block's first register; 120 once the window is made

protected:
    BOOL OnInitDialog() override;
};
