/*
 * Describes the system registers as one block and extends that description for the configuration
 * file. The file variant starts from the exchange, so a setting added there reaches the file as
 * well. The fields stand in an order of their own, not by register; the register number in each
 * call places the value.
 */
#include "pages/lcd/lcdrjysysdlg.h"

#include "pages/lcd/lcdailists.h"

namespace {

// The LED baud rates and two faster ones.
const CListTable kBauds({"1200", "2400", "4800", "9600", "19200", "38400", "57600"});

}  // namespace

CLcdRjySysDlg::CLcdRjySysDlg() : CLcdSysPage(IDD, kRegs) { UseTemplate(&Template); }

CLcdRjySysDlg::~CLcdRjySysDlg() = default;

void CLcdRjySysDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = SysBlock(plan);
    // The registers run without gaps from 74 to 91: two floats in 74..77, single registers from 78
    // to 87, two zeros, then the two units. A new field must not overlap these.
    b.Byte(78, m_addr, "addr", "设备地址", kAddr);
    b.List(84, m_almprint, "almprint", "报警打印", kAlmPrint).Entries(kYesNoList);
    b.List(79, m_baud, "baud", "波特率", kBaud).Entries(kBauds);
    b.List(86, m_channame1, "channame1", "通道1名称", kChanName1).Entries(ChannelNames(1, false));
    b.List(87, m_channame2, "channame2", "通道2名称", kChanName2).Entries(ChannelNames(2, false));
    b.Float(74, m_coldb, "coldb", "冷端校对零点", kColdB);
    b.Float(76, m_coldk, "coldk", "冷端校对比例", kColdK);
    b.List(80, m_printer, "printer", "打印机", kPrinter).Entries(kLcdSysPrinterList);
    b.Word(81, m_printint, "printint", "打印间隔", kPrintInt);
    b.List(85, m_recint, "recint", "记录间隔", kRecInt).Entries(kLcdSysRecordList);
    // Volume and mass unit choose from the same unit list but keep separate members and registers.
    b.List(90, m_vunit, "vunit", "容积单位", kVUnitCtrl).Entries(kLcdUnitList);
    b.List(91, m_munit, "munit", "质量单位", kMUnitCtrl).Entries(kLcdUnitList);
    b.List(82, m_starthour, "starthour", "开始时间(时)", kStartHourCtrl).Entries(kLcdSysHourList);
    b.List(83, m_startminute, "startminute", "开始时间(分)", kStartMinuteCtrl).Entries(kLcdSysMinuteList);
    // Both registers lie inside the block, so a write has to give them a value although no member
    // stands behind them.
    b.Zero(88);
    b.Zero(89);
}

void CLcdRjySysDlg::DescribeFile(CPagePlan& plan) {
    DescribeExchange(plan);
    // These names belong to no register and no control, hence the zeros. Placing them in the
    // unsent block keeps register 0 from being taken as a real address.
    CRegBlock& file = plan.Unsent();
    file.List(0, m_channame3, "channame3", "通道3名称", 0);
    file.List(0, m_channame4, "channame4", "通道4名称", 0);
}
