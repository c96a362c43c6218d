/*
 * Binds the page's sixteen registers to members and dialog controls, and adapts the page to the
 * connected type when it opens. DescribeExchange ties register, member, key, label and control
 * together in one entry per field. DoDataExchange attaches the two channel-4 controls, which
 * OnInitDialog then shows or hides.
 */
#include "pages/lcd/lcdjlysyscfgdlg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "platform/ddx.h"

CLcdJlySysCfgDlg::CLcdJlySysCfgDlg() : CLcdSysPage(IDD, kRegs) { UseTemplate(&Template); }

CLcdJlySysCfgDlg::~CLcdJlySysCfgDlg() = default;

void CLcdJlySysCfgDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = SysBlock(plan);
    // Entries run in alphabetical order of their keys, not in register order. The two floats take
    // a pair each, 74..75 and 76..77, and the rest take one register each, up to 89.
    b.Byte(78, m_addr, "addr", "设备地址", kAddr);
    b.List(84, m_almprint, "almprint", "报警打印", kAlmPrint).Entries(kYesNoList);
    b.List(79, m_baud, "baud", "波特率", kBaud).Entries(kLedBaudList);
    b.List(86, m_channame1, "channame1", "通道1名称", kChanName1).Entries(ChannelNames(1, false));
    b.List(87, m_channame2, "channame2", "通道2名称", kChanName2).Entries(ChannelNames(2, false));
    b.List(88, m_channame3, "channame3", "通道3名称", kChanName3).Entries(ChannelNames(3, false));
    b.List(89, m_channame4, "channame4", "通道4名称", kChanName4).Entries(ChannelNames(4, false));
    b.Float(74, m_coldb, "coldb", "冷端校对零点", kColdB);
    b.Float(76, m_coldk, "coldk", "冷端校对比例", kColdK);
    b.List(80, m_printer, "printer", "打印机", kPrinter).Entries(kLcdSysPrinterList);
    b.Word(81, m_printint, "printint", "打印间隔", kPrintInt);
    b.List(85, m_recint, "recint", "记录间隔", kRecInt).Entries(kLcdSysRecordList);
    b.List(82, m_starthour, "starthour", "开始时间(时)", kStartHour).Entries(kLcdSysHourList);
    b.List(83, m_startminute, "startminute", "开始时间(分)", kStartMinute).Entries(kLcdSysMinuteList);
}

void CLcdJlySysCfgDlg::DoDataExchange(CDataExchange* pDX) {
    CLcdSysPage::DoDataExchange(pDX);
    DDX_Control(pDX, kChanName4, m_cbChanName4);
    DDX_Control(pDX, kChanName4Label, m_stcChanName4);
}

BOOL CLcdJlySysCfgDlg::OnInitDialog() {
    // The base call comes first, because ShowWindow below needs the controls that DoDataExchange
    // attaches.
    CLcdSysPage::OnInitDialog();
    const TypeRow& type = Type();
    // Types without this flag keep the visibility the template gave the controls.
    if ((type.lcdPages & kLcdRecorderLists) != 0) {
        const int show = type.counts.channels >= 4 ? SW_SHOW : SW_HIDE;
        m_cbChanName4.ShowWindow(show);
        m_stcChanName4.ShowWindow(show);
    }
    UpdateData(FALSE);
    return TRUE;
}
