/*
 * Maps the system parameters in registers 78 to 98 onto the page's members, with one description
 * for reading and writing. A derived page supplies the place of the fourth channel's name, whether
 * the printing group has controls, and the entries of the screen lines. The constructor only
 * stores the first two; DescribeExchange consults them each time it runs, so the block keeps its
 * size and layout whichever controls a page has.
 */
#include "pages/flow/flowsyspage.h"

#include "pages/flow/flowlists.h"
#include "pages/flow/screenlines.h"
#include "pages/lcd/lcdsyspage.h"

// The pointer is only stored here, so a derived class may pass the address of its own member
// before that member is initialised.
CFlowSysPage::CFlowSysPage(UINT idTemplate, int* channame4, bool printingShown)
    : CFlowPage(idTemplate), m_pChanName4(channame4), m_bPrintingShown(printingShown) {}

const CListTable& CFlowSysPage::ChannelNameList(int n) {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. n must be 1 to 4.
    static const CListTable names[4] = {{{"1路", "温度", "压力", "流量", "差压", "入温", "出温", "空白"}},
                                        {{"2路", "温度", "压力", "流量", "差压", "入温", "出温", "空白"}},
                                        {{"3路", "温度", "压力", "流量", "差压", "入温", "出温", "空白"}},
                                        {{"4路", "温度", "压力", "流量", "差压", "入温", "出温", "空白"}}};
    return names[n - 1];
}

void CFlowSysPage::DescribeExchange(CPagePlan& plan) {
    using L = CLcdSysPage;
    CRegBlock& b = plan.Block(kFirstReg, kRegs);
    const bool shown = m_bPrintingShown;
    // Without its control an enumeration goes back as last read, -1 (never read) as 0xFF.
    auto choice = [&b, shown](int reg, int& member, const char* key, const char* label, int ctrl,
                              const CListTable& entries) {
        if (shown)
            b.List(reg, member, key, label, ctrl).Entries(entries);
        else
            b.Byte(reg, member, key, label, 0).Range(-1, 255);
    };
    // A float takes two registers, here 78 and 79, so the next one starts at 80. Control id 0
    // leaves the value without a control.
    b.Float(78, m_coldb, "coldb", "冷端校对零点", shown ? L::kColdB : 0);
    b.Float(80, m_coldk, "coldk", "冷端校对比例", shown ? L::kColdK : 0);
    b.Byte(82, m_addr, "addr", "设备地址", L::kAddr);
    b.List(83, m_baud, "baud", "波特率", L::kBaud).Entries(kFlowBaudList);
    choice(84, m_printer, "printer", "打印机", L::kPrinter, kLcdSysPrinterList);
    b.Word(85, m_printint, "printint", "打印间隔", shown ? L::kPrintInt : 0);
    choice(86, m_starthour, "starthour", "开始时间", kStartHour, kFlowHourList);
    choice(87, m_startminute, "startminute", "开始时间", kStartMinute, kFlowMinuteList);
    choice(88, m_almprint, "almprint", "报警打印", L::kAlmPrint, kYesNoList);
    choice(89, m_recint, "recint", "记录间隔", L::kRecInt, kLcdSysRecordList);
    b.List(90, m_channame1, "channame1", "通道1名称", L::kChanName1).Entries(ChannelNameList(1));
    b.List(91, m_channame2, "channame2", "通道2名称", L::kChanName2).Entries(ChannelNameList(2));
    b.List(92, m_channame3, "channame3", "通道3名称", L::kChanName3).Entries(ChannelNameList(3));
    if (m_pChanName4) {
        b.List(93, *m_pChanName4, "channame4", "通道4名称", kChanName4).Entries(ChannelNameList(4));
    } else {
        b.Zero(93);  // reserved: read and ignored, written as 0
    }
    b.List(94, m_autopage, "autopage", "自动翻屏", kAutoPage).Entries(kFlowOnOffList);
    // Each row is one register's four lines as nibbles, the first line on top: indexes 1, 2, 3 and
    // 4 make 0x1234.
    int* const lines[2][4] = {{&m_fp1line1, &m_fp1line2, &m_fp1line3, &m_fp1line4},
                              {&m_fp2line1, &m_fp2line2, &m_fp2line3, &m_fp2line4}};
    DescribeScreenLines(b, 95, 16, lines, kScreenLineCtrls, ScreenLines());
    b.List(97, m_popage, "popage", "掉电时间", kPoPage).Entries(kFlowOnOffList);
    b.List(98, m_copy, "copy", "报表显示", kCopy).Entries(kFlowOnOffList);
}
