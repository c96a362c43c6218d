/*
 * Describes six serial-port settings twice: as a block of consecutive registers for the page's
 * exchange, and as a configuration-file section. Both descriptions work on the same members, which
 * hold a list index for everything but the address. The index is therefore the link between the
 * page's list entries, the register codes and the file's texts, and the entry order of the tables
 * must agree. The register base is a member read on each call, and the dialog's initialisation
 * sets it.
 */
#include "pages/recorder/jlyv32comcfgdlg.h"

#include <string>
#include <vector>

#include "cfgfile/kvlayout.h"

const CListTable CJlyV32ComCfgDlg::kBaudList({"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"});
// The page shows these entries while the file uses its own shorter texts, matched by index alone:
// index 3 is "8位" here and "8" in the file. Reordering one table without the other would change
// what a saved file means.
const CListTable CJlyV32ComCfgDlg::kDataBitsList({"5位", "6位", "7位", "8位"});
const CListTable CJlyV32ComCfgDlg::kParityList({"无校验", "奇校验", "偶校验"});
const CListTable CJlyV32ComCfgDlg::kStopBitsList({"1位", "1.5位", "2位"});
const CListTable CJlyV32ComCfgDlg::kOrderList({"1-2 3-4", "2-1 4-3", "3-4 1-2", "4-3 2-1"});

CJlyV32ComCfgDlg::CJlyV32ComCfgDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
}

CJlyV32ComCfgDlg::~CJlyV32ComCfgDlg() = default;

BOOL CJlyV32ComCfgDlg::OnInitDialog() {
    // The base moves from its initial 150 to 120 before the base class initialises, so a
    // description made from there on covers registers 120 to 125.
    m_nRegBase = 120;
    return CRegPage::OnInitDialog();
}

void CJlyV32ComCfgDlg::DescribeExchange(CPagePlan& plan) {
    const int R = m_nRegBase;
    CRegBlock& b = plan.Block(R, 6);
    b.Byte(R, m_Address, "Address", "设备地址", kAddressId);
    b.List(R + 1, m_Baudrate, "Baudrate", "波特率", kBaudId).Entries(kBaudList);
    b.List(R + 2, m_Data_bits, "Data_bits", "数据位", kDataBitsId).Entries(kDataBitsList);
    b.List(R + 3, m_Parity, "Parity", "校验位", kParityId).Entries(kParityList);
    b.List(R + 4, m_Stop_bits, "Stop_bits", "停止位", kStopBitsId).Entries(kStopBitsList);
    b.List(R + 5, m_Data_order, "Data_order", "字节顺序", kOrderId).Entries(kOrderList);
}

// ---- configuration-file section ---------------------------------------------------------------

void CJlyV32ComCfgDlg::DescribeComSection(CKvLayout& layout) {
    // The serial settings' texts by list index, in fields of fixed widths.
    static const std::vector<std::string> kBauds = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
    // Each width passed to TableText below is one more than its longest text: 7 for the six
    // characters of "115200", 2 for "8", 5 for "EVEN". A longer entry needs a wider field.
    static const std::vector<std::string> kDataBits = {"5", "6", "7", "8"};
    static const std::vector<std::string> kParities = {"NO", "ODD", "EVEN"};
    static const std::vector<std::string> kStopBits = {"1", "1.5", "2"};
    static const std::vector<std::string> kOrders = {"1-2 3-4", "2-1 4-3", "3-4 1-2", "4-3 2-1"};
    // A list never chosen, or a code read that no entry holds, goes out as an empty field:
    // loaded on the page that read the code, the code stays; otherwise nothing is chosen.
    layout.Section("[Com Config]").Fields(*this)
        .Key("Address").Range(0, 255)
        .TableText("Baudrate", kBauds, 7).Range(0, 255)
        .TableText("Data_bits", kDataBits, 2).Range(0, 255)
        .TableText("Parity", kParities, 5).Range(0, 255)
        .TableText("Stop_bits", kStopBits, 4).Range(0, 255)
        .TableText("Data_order", kOrders, 8).Range(0, 255)
        .Blank();
}
