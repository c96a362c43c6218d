/*
 * Describes the system registers in one of two extents, depending on whether the cold-junction
 * pair has been read.
 */
#include "pages/lcd/lcdspidsysdlg.h"

CLcdsPidSysDlg::CLcdsPidSysDlg() : CLcdSysPage(IDD, kRegs) { UseTemplate(&Template); }

CLcdsPidSysDlg::~CLcdsPidSysDlg() = default;

void CLcdsPidSysDlg::DescribeExchange(CPagePlan& plan) {
    // A read takes the whole range; a write before the first read shrinks to the three registers
    // 78..80, and the two floats must then stay undescribed because 74..77 lie outside that block.
    const bool withCold = plan.IsRead() || m_bColdRead;
    CRegBlock& b = withCold ? SysBlock(plan) : plan.Block(78, 3);
    b.Byte(78, m_addr, "addr", "设备地址", kAddr);
    b.List(79, m_baud, "baud", "波特率", kBaud).Entries(kLedBaudList);
    b.List(80, m_channame1, "channame1", "通道1名称", kChanName1).Entries(ChannelNames(1, false));
    if (withCold) {
        b.Float(74, m_coldb, "coldb", "冷端校对零点", 0);
        b.Float(76, m_coldk, "coldk", "冷端校对比例", 0);
    }
    // The flag is set by a step that runs with the plan, behind the block. Setting it directly
    // here would count a plan that was only described as a read.
    if (plan.IsRead()) plan.Call([this](CPageLink&) {
        m_bColdRead = true;
        return true;
    });
}
