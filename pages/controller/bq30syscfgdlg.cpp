/*
 * Moves the system settings as one block and leaves the address fields to CBqSysPage.
 * DescribeAddresses works inside the block, and DescribeAddressControls is called on the plan once
 * the block's fields are described.
 */
#include "pages/controller/bq30syscfgdlg.h"

#include "pages/controller/bqlists.h"

BQ30SysCfgDlg::BQ30SysCfgDlg() : CBqSysPage(IDD) {
    UseTemplate(&Template);
}

BQ30SysCfgDlg::~BQ30SysCfgDlg() = default;

void BQ30SysCfgDlg::DescribeExchange(CPagePlan& plan) {
    // Registers 90 to 103; the float at 90 also takes 91.
    CRegBlock& b = plan.Block(90, 14);
    b.Float(90, m_coldzero, nullptr, "冷补零点", kColdZeroEdit);
    b.List(92, m_sample, nullptr, "采样周期", 1313).Entries(kBqSamplePeriodList);
    b.List(93, m_recint, nullptr, "记录间隔", 1312).Entries(kBqRecordIntervalList);
    b.Byte(94, m_addr, nullptr, "设备地址", kAddrId);
    b.List(95, m_baud, nullptr, "波特率", kBaudId).Entries(kBqBaudList);
    b.List(96, m_byteorder, nullptr, "字节顺序", kByteOrderId).Entries(kBqByteOrderList);
    // Registers 97 to 102 are the room left for the addresses before the port at 103.
    DescribeAddresses(b, 97);
    b.Word(103, m_port, nullptr, "端口", kPortId);
    DescribeAddressControls(plan);
}
