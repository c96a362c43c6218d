/*
 * Describes the serial port, recording, printing and display settings as one register block. Seven
 * of the eight values are list choices and the device address is a plain number; the lists define
 * what each stored code means.
 */
#include "pages/flow/mfcsysdlg.h"


const CListTable& MfcSysDlg::ComModeList() {
    static const CListTable list({"PC机", "打印机"});
    return list;
}

// The register holds the position, not the rate: 9600 is stored as 3.
const CListTable& MfcSysDlg::BaudList() {
    static const CListTable list({"1200", "2400", "4800", "9600", "19200", "38400", "57600"});
    return list;
}

const CListTable& MfcSysDlg::ParityList() {
    static const CListTable list({"无校验", "奇校验", "偶校验"});
    return list;
}

const CListTable& MfcSysDlg::StopBitsList() {
    static const CListTable list({"1位", "2位"});
    return list;
}

// The steps are uneven, so the code cannot be worked out from the seconds: "15s" is code 4.
const CListTable& MfcSysDlg::RecordIntervalList() {
    static const CListTable list({"1s", "2s", "4s", "6s", "15s", "30s", "60s", "120s", "240s"});
    return list;
}

const CListTable& MfcSysDlg::CopiesList() {
    static const CListTable list({"0", "1", "2"});
    return list;
}

// Here the position equals the seconds, as "0s" comes first.
const CListTable& MfcSysDlg::CycleList() {
    static const CListTable list({"0s", "1s", "2s", "3s", "4s", "5s"});
    return list;
}

MfcSysDlg::MfcSysDlg() : CFlowPage(IDD) { UseTemplate(&Template); }

MfcSysDlg::~MfcSysDlg() = default;

void MfcSysDlg::DescribeExchange(CPagePlan& plan) {
    // Every value takes one register, so eight values fill 80 to 87.
    CRegBlock& b = plan.Block(80, 8);
    b.List(80, m_commode, "commode", "通讯方式", kCommodeId).Entries(ComModeList());
    b.Byte(81, m_addr, "addr", "设备地址", kAddrId);
    b.List(82, m_baud, "baud", "波特率", kBaudId).Entries(BaudList());
    b.List(83, m_parity, "parity", "校验方式", kParityId).Entries(ParityList());
    // The one list in this block whose codes start at 1: "2位" is index 1, code 2.
    b.List(84, m_stopbits, "stopbits", "停止位", kStopbitsId).Offset(-1).Entries(StopBitsList());
    b.List(85, m_recint, "recint", "记录间隔", kRecintId).Entries(RecordIntervalList());
    b.List(86, m_copies, "copies", "打印联数", kCopiesId).Entries(CopiesList());
    b.List(87, m_cycdisp, "cycdisp", "巡显切换", kCycdispId).Entries(CycleList());
}
