#include "pages/recorder/jlyv32comcfgdlg.h"

#include "resources/pagetemplates.h"

const CListTable CJlyV32ComCfgDlg::kBaudList({"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"});
const CListTable CJlyV32ComCfgDlg::kDataBitsList({"5位", "6位", "7位", "8位"});
const CListTable CJlyV32ComCfgDlg::kParityList({"无校验", "奇校验", "偶校验"});
const CListTable CJlyV32ComCfgDlg::kStopBitsList({"1位", "1.5位", "2位"});
const CListTable CJlyV32ComCfgDlg::kOrderList({"1-2 3-4", "2-1 4-3", "3-4 1-2", "4-3 2-1"});

CJlyV32ComCfgDlg::CJlyV32ComCfgDlg() : CRegPage(IDD) {
    EnsurePageTemplate(IDD, &JlyV32ComCfgDlgTemplate);
    m_nModelReg = 0;
    m_nModelMode = 1;
}

CJlyV32ComCfgDlg::~CJlyV32ComCfgDlg() = default;

BOOL CJlyV32ComCfgDlg::OnInitDialog() {
    m_nRegBase = 120;
    return CRegPage::OnInitDialog();
}

void CJlyV32ComCfgDlg::DescribeExchange(CPagePlan& plan) {
    const int R = m_nRegBase;
    CRegBlock& b = plan.Block(R, 6);
    b.Byte(R, m_Address, "Address", "设备地址", kAddressId);
    b.List(R + 1, m_Baudrate, "Baudrate", "波特率", kBaudId);
    b.List(R + 2, m_Data_bits, "Data_bits", "数据位", kDataBitsId);
    b.List(R + 3, m_Parity, "Parity", "校验位", kParityId);
    b.List(R + 4, m_Stop_bits, "Stop_bits", "停止位", kStopBitsId);
    b.List(R + 5, m_Data_order, "Data_order", "字节顺序", kOrderId);
}
