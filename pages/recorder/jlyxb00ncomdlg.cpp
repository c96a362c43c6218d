/*
 * Ties four list choices to four consecutive registers and to four keys of a configuration
 * section. The field names given in DescribeExchange are the ones the section's keys use, so a
 * name must be changed in both places.
 */
#include "pages/recorder/jlyxb00ncomdlg.h"

const CListTable CJlyXB00NComDlg::kBaudList({"2400", "4800", "9600", "19200", "38400", "57600"});
const CListTable CJlyXB00NComDlg::kDataBitsList({"7位", "8位"});
const CListTable CJlyXB00NComDlg::kParityList({"无校验", "偶校验", "奇校验"});
const CListTable CJlyXB00NComDlg::kStopBitsList({"1位", "2位"});

CJlyXB00NComDlg::CJlyXB00NComDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
}

CJlyXB00NComDlg::~CJlyXB00NComDlg() = default;

void CJlyXB00NComDlg::DescribeExchange(CPagePlan& plan) {
    const int R = m_nRegBase;
    // The block covers R to R + 3, which is 150 to 153 with the default m_nRegBase.
    CRegBlock& b = plan.Block(R, 4);
    b.List(R, m_Baud, "Baud", "波特率", kBaudId).Entries(kBaudList);
    b.List(R + 1, m_databits, "databits", "数据位", kDataBitsId).Entries(kDataBitsList);
    b.List(R + 2, m_parity, "parity", "校验位", kParityId).Entries(kParityList);
    b.List(R + 3, m_stopbits, "stopbits", "停止位", kStopBitsId).Entries(kStopBitsList);
}

CTabSection CJlyXB00NComDlg::DescribeSerialSection() {
    CTabSection s("[SERIAL Config]");
    s.Fields(*this).Key("Baud").Key("databits").Key("parity").Key("stopbits");
    return s;
}
