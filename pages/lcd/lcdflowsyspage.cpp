/*
 * Describes the system block of the flow and heat meters from register 74 upwards. Registers up to
 * 81 are fixed; after them a running register number takes over, because the optional start time
 * shifts what follows. The layout given to the constructor selects the variant: start time, digit
 * radix, fourth name control and list entries. The derived page supplies the entries of the screen
 * lines.
 */
#include "pages/lcd/lcdflowsyspage.h"

#include "pages/flow/flowlists.h"
#include "pages/flow/screenlines.h"
#include "pages/lcd/lcdailists.h"

// The layout is held by reference and must outlive the page; its register count sizes the base
// class's block.
CLcdFlowSysPage::CLcdFlowSysPage(UINT idTemplate, const Layout& layout)
    : CLcdSysPage(idTemplate, layout.regs), m_layout(layout) {}

// n must be 1 to 4, as it indexes the table unchecked. The table is static, so the returned
// reference stays valid. The first entry of each list is the channel's own number.
const CListTable& CLcdFlowSysPage::ChannelNameList(int n) {
    static const CListTable names[4] = {{{"1路", "温度", "压力", "流量", "液位", "空白"}},
                                        {{"2路", "温度", "压力", "流量", "液位", "空白"}},
                                        {{"3路", "温度", "压力", "流量", "液位", "空白"}},
                                        {{"4路", "温度", "压力", "流量", "液位", "空白"}}};
    return names[n - 1];
}

void CLcdFlowSysPage::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = SysBlock(plan);
    b.Float(74, m_coldb, "coldb", "冷端校对零点", kColdB);
    b.Float(76, m_coldk, "coldk", "冷端校对比例", kColdK);
    b.Byte(78, m_addr, "addr", "设备地址", kAddr);
    b.List(79, m_baud, "baud", "波特率", kBaud).Entries(m_layout.bauds);
    b.List(80, m_printer, "printer", "打印机", kPrinter).Entries(m_layout.printers);
    b.Word(81, m_printint, "printint", m_layout.startTime ? "打印间隔" : "定时打印", kPrintInt);
    // From here each field's address depends on the ones before it, so adding or dropping one
    // moves the rest. Without a start time 报警打印 is at 82 and 瞬热单位 at 95; with one they are at 84
    // and 97, so regs must be at least 22 or 24.
    int r = 82;
    if (m_layout.startTime) {
        b.List(r++, m_starthour, "starthour", "开始时间", kFlowStartHour).Entries(kFlowHourList);
        b.List(r++, m_startminute, "startminute", "开始时间", kFlowStartMinute).Entries(kFlowMinuteList);
    }
    b.List(r++, m_almprint, "almprint", "报警打印", kAlmPrint).Entries(kYesNoList);
    b.List(r++, m_recint, "recint", "记录间隔", kRecInt).Entries(kLcdSysRecordList);
    b.List(r++, m_channame1, "channame1", "通道1名称", kChanName1).Entries(ChannelNameList(1));
    b.List(r++, m_channame2, "channame2", "通道2名称", kChanName2).Entries(ChannelNameList(2));
    b.List(r++, m_channame3, "channame3", "通道3名称", kChanName3).Entries(ChannelNameList(3));
    // Both branches use up one register, so 自动翻屏 keeps its address whether or not the name is
    // shown. The range admits -1 because the member starts with it.
    if (m_layout.chanName4Ctrl) {
        b.List(r++, m_channame4, "channame4", "通道4名称", m_layout.chanName4Ctrl).Entries(ChannelNameList(4));
    } else {
        // No control: the code goes back as the last read left it, 255 before any read.
        b.Byte(r++, m_channame4, "channame4", "通道4名称", 0).Range(-1, 255);
    }
    b.List(r++, m_autopage, "autopage", "自动翻屏", kAutoPage).Entries(kFlowOnOffList);
    int* const lines[2][4] = {{&m_fp1line1, &m_fp1line2, &m_fp1line3, &m_fp1line4},
                              {&m_fp2line1, &m_fp2line2, &m_fp2line3, &m_fp2line4}};
    DescribeScreenLines(b, r, m_layout.radix, lines, kScreenLineCtrls, ScreenLines());
    // Each screen packs its four lines into one register, so the two screens take two.
    r += 2;
    b.List(r++, m_popage, "popage", "掉电时间", kPoPage).Entries(kFlowOnOffList);
    b.List(r++, m_copy, "copy", "流量抄录", kCopy).Entries(kFlowOnOffList);
    b.Word(r++, m_copyint, "copyint", "抄录间隔", kCopyInt);
    b.List(r++, m_flowunit, "flowunit", "瞬时单位", kFlowUnit).Entries(kLcdUnitList);
    b.List(r++, m_heatunit, "heatunit", "瞬热单位", kHeatUnit).Entries(kLcdUnitList);
}
