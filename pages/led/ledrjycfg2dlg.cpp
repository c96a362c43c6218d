/*
 * Maps the second menu onto registers 48 to 104 in two adjoining blocks. Each entry ties a
 * register to a member, a key, a label and a control id, and Template finds the fields by those
 * same ids. Lists, bytes and words take one register and floats two, so the register numbers run
 * on without gap or overlap.
 */
#include "pages/led/ledrjycfg2dlg.h"

#include "pages/common/listtable.h"

namespace {

// One table serves all four alarm lists, so an entry added or moved here changes every one of
// them.
const CListTable kAlarmTypes({"无报警", "液位下限", "液位上限", "容积下限", "容积上限", "质量下限", "质量上限"});

}  // namespace

CLedRjyCfg2Dlg::CLedRjyCfg2Dlg() : CRegPage(IDD) { UseTemplate(&Template); }

CLedRjyCfg2Dlg::~CLedRjyCfg2Dlg() = default;

void CLedRjyCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    // 29 registers, 48 to 76: 17 single ones up to 64, then six floats of two registers each, the
    // last in 75 and 76. A field added here changes this count and moves the start of the next
    // block.
    CRegBlock& b = plan.Block(48, 29);
    b.List(48, m_signal, "signal", "信号类型", kSignalId)
        .Entries({"0～20mA", "0～10mA", "4～20mA", "0～5V", "1～5V", "-5～5V", "0～10V"});
    b.List(49, m_almtype1, "almtype1", "第一报警类型", kAlmtype1Id).Entries(kAlarmTypes);
    b.List(50, m_almtype2, "almtype2", "第二报警类型", kAlmtype2Id).Entries(kAlarmTypes);
    b.List(51, m_almtype3, "almtype3", "第三报警类型", kAlmtype3Id).Entries(kAlarmTypes);
    b.List(52, m_almtype4, "almtype4", "第四报警类型", kAlmtype4Id).Entries(kAlarmTypes);
    b.Byte(53, m_filter, "filter", "滤波系数", kFilterId);
    b.Byte(54, m_addr, "addr", "设备号", kAddrId);
    // The literal ids in this and the following lists equal the header's constants, 1099 being
    // kBaudId for instance. Template uses the constants, so a changed id must be changed in both
    // places.
    b.List(55, m_baud, "baud", "波特率", 1099, &kLedBaudList);
    b.List(56, m_prtalm, "prtalm", "报警打印", 1100, &kYesNoList);
    b.Word(57, m_prttime, "prttime", "定时打印间隔", kPrttimeId);
    b.List(58, m_unit, "unit", "液位单位", 1109, &kLedUnitList);
    b.List(59, m_vunit, "vunit", "容积单位", 1110, &kLedUnitList);
    b.List(60, m_munit, "munit", "质量单位", 1111, &kLedUnitList);
    b.List(61, m_point, "point", "液位小数点", 1080, &kDecimalPointList);
    b.List(62, m_vpoint, "vpoint", "容积小数点", 1097, &kDecimalPointList);
    b.List(63, m_mpoint, "mpoint", "质量小数点", 1098, &kDecimalPointList);
    b.List(64, m_kpoint, "kpoint", "质量系数小数点", 1105, &kDecimalPointList);
    b.Float(65, m_pb, "pb", "输入迁移零点", kPbId);
    b.Float(67, m_pk, "pk", "输入迁移比例", kPkId);
    b.Float(69, m_vb, "vb", "容积迁移零点", kVbId);
    b.Float(71, m_vk, "vk", "容积迁移比例", kVkId);
    b.Float(73, m_mb, "mb", "质量迁移零点", kMbId);
    b.Float(75, m_mk, "mk", "质量迁移比例", kMkId);

    // 28 registers, 77 to 104: fourteen floats, with m_range filling 103 and 104.
    CRegBlock& c = plan.Block(77, 28);
    c.Float(77, m_out1b, "out1b", "第1变送迁移零点", kOut1bId);
    c.Float(79, m_out1k, "out1k", "第1变送迁移比例", kOut1kId);
    c.Float(81, m_out2b, "out2b", "第2变送迁移零点", kOut2bId);
    c.Float(83, m_out2k, "out2k", "第2变送迁移比例", kOut2kId);
    c.Float(85, m_outlow, "outlow", "第1变送量程下限", kOutlowId);
    c.Float(87, m_outrange, "outrange", "第1变送量程上限", kOutrangeId);
    c.Float(89, m_outlow2, "outlow2", "第2变送量程下限", kOutlow2Id);
    c.Float(91, m_outrange2, "outrange2", "第2变送量程上限", kOutrange2Id);
    c.Float(93, m_gzlow, "gzlow", "PV光柱下限", kGzlowId);
    c.Float(95, m_gzhigh, "gzhigh", "PV光柱上限", kGzhighId);
    c.Float(97, m_gzlow2, "gzlow2", "SV光柱下限", kGzlow2Id);
    c.Float(99, m_gzhigh2, "gzhigh2", "SV光柱上限", kGzhigh2Id);
    c.Float(101, m_low, "low", "测量量程下限", kLowId);
    c.Float(103, m_range, "range", "测量量程上限", kRangeId);
}
