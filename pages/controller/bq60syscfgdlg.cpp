/*
 * Describes the page once, as fields that tie a register to a member, a label and a control id;
 * the exchange and the dialog template are both made from that description. DescribeExchange goes
 * through the registers in order, leaving the two screens to ScreenFields and the Ethernet
 * addresses to the base class.
 */
#include "pages/controller/bq60syscfgdlg.h"

#include "pages/controller/bqlists.h"

namespace {

// The row combos of both screens.
const auto& kScreenIds = BQ60SysCfgDlg::kScreenLineIds;
const char* const kRowNames[BQ60SysCfgDlg::kRows] = {"第一行", "第二行", "第三行", "第四行", "第五行"};

// Rows 1-4 of a screen in register reg, four bits each, row 1 on top; row 5 in reg + 1.
void ScreenFields(CRegBlock& b, int reg, int screen, int (&rows)[BQ60SysCfgDlg::kRows]) {
    const char* name = screen == 0 ? "屏1" : "屏2";
    CRegField& f = b.Packed(reg, RegEnc::kWord, name);
    // Row r weighs 4096, 256, 16 or 1, so "瞬时" (4) in row 2 adds 4 * 256 = 1024; an entry index
    // has to stay below 16.
    for (int r = 0; r < 4; ++r)
        f.Part(rows[r], 1 << (12 - 4 * r), 16, kScreenIds[screen][r], RegBind::kList)
            .PartLabel(CItemLabel::Unnumbered(name, kRowNames[r]))
            .PartEntries(kBq60ScreenRowList);
    b.List(reg + 1, rows[4], nullptr, CItemLabel::Unnumbered(name, kRowNames[4]), kScreenIds[screen][4])
        .Entries(kBq60ScreenRowList);
}

}  // namespace

BQ60SysCfgDlg::BQ60SysCfgDlg() : CBqSysPage(IDD) {
    UseTemplate(&Template);
}

BQ60SysCfgDlg::~BQ60SysCfgDlg() = default;

void BQ60SysCfgDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(90, 18);
    b.Float(90, m_coldzero, nullptr, "冷补零点", kColdZeroEdit);
    b.List(92, m_recint, nullptr, "记录间隔", 1312).Entries(kBqRecordIntervalList);
    b.Byte(93, m_addr, nullptr, "设备地址", kAddrId);
    b.List(94, m_baud, nullptr, "波特率", kBaudId).Entries(kBqBaudList);
    b.List(95, m_byteorder, nullptr, "字节顺序", kByteOrderId).Entries(kBqByteOrderList);
    DescribeAddresses(b, 96);
    b.Word(102, m_port, nullptr, "端口", kPortId);
    ScreenFields(b, 103, 0, m_screen1);
    ScreenFields(b, 105, 1, m_screen2);
    b.List(107, m_report, nullptr, "报表统计", 1321).Entries(kBq60ReportList);
    DescribeAddressControls(plan);
}
