/*
 * Describes the indicator's second menu, registers 48 to 96, in two adjoining blocks. Lists and
 * whole numbers take one register each and come first; the floats that follow take two. The floats
 * travel unscaled, so m_point is just another setting here and does not affect how they are
 * transferred.
 */
#include "pages/led/ledx1cfg2dlg.h"

#include "pages/common/listtable.h"

namespace {

// Shared by the first three alarms; the position, 0 to 2, is the register code.
const CListTable kAlarmTypes({"无报警", "下限报警", "上限报警"});

}  // namespace

CLedx1Cfg2Dlg::CLedx1Cfg2Dlg() : CRegPage(IDD) { UseTemplate(&Template); }

CLedx1Cfg2Dlg::~CLedx1Cfg2Dlg() = default;

void CLedx1Cfg2Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(48, 25);
    // Some ids in this function are written as numbers. They have to equal the header's constants,
    // here kSignalId, since Template looks the fields up by those.
    b.List(48, m_signal, "signal", "信号类型", 1079, &kLedSignalTypeList);
    b.List(49, m_point, "point", "小数点", 1080, &kDecimalPointList);
    b.List(50, m_almtype1, "almtype1", "第一报警类型", kAlmtype1Id).Entries(kAlarmTypes);
    b.List(51, m_almtype2, "almtype2", "第二报警类型", kAlmtype2Id).Entries(kAlarmTypes);
    b.List(52, m_almtype3, "almtype3", "第三报警类型", kAlmtype3Id).Entries(kAlarmTypes);
    // The fourth alarm has an extra entry, code 3 for a broken line, so it cannot use kAlarmTypes.
    b.List(53, m_almtype4, "almtype4", "第四报警类型", kAlmtype4Id).Entries({"无报警", "下限报警", "上限报警", "断线报警"});
    b.List(54, m_alg, "alg", "闪烁报警", 1098, &kYesNoList);
    b.Byte(55, m_filter, "filter", "滤波系数", kFilterId);
    b.Byte(56, m_almfun, "almfun", "报警功能", kAlmfunId);
    b.List(57, m_brkdis, "brkdis", "断线显示值", 1097, &kBreakDisplayList);
    b.Byte(58, m_addr, "addr", "设备号", kAddrId);
    b.List(59, m_baud, "baud", "波特率", 1099, &kLedBaudList);
    b.List(60, m_prtalm, "prtalm", "报警打印", 1100, &kYesNoList);
    b.Word(61, m_prttime, "prttime", "定时打印间隔", kPrttimeId);
    b.List(62, m_prtunit, "prtunit", "打印单位", 1109, &kLedUnitList);
    b.Float(63, m_pb, "pb", "输入迁移零点", kPbId);
    b.Float(65, m_pk, "pk", "输入迁移比例", kPkId);
    b.Float(67, m_cb, "cb", "冷端迁移零点", kCbId);
    b.Float(69, m_ck, "ck", "冷端迁移比例", kCkId);
    // Fills 71 and 72, the last two registers of the block, so no float is split between the
    // blocks.
    b.Float(71, m_out1b, "out1b", "输出1迁移零点", kOut1bId);

    // Twelve floats of two registers each make up the 24, ending with 95 and 96.
    CRegBlock& c = plan.Block(73, 24);
    c.Float(73, m_out1k, "out1k", "输出1迁移比例", kOut1kId);
    c.Float(75, m_out2b, "out2b", "输出2迁移零点", kOut2bId);
    c.Float(77, m_out2k, "out2k", "输出2迁移比例", kOut2kId);
    c.Float(79, m_outlow, "outlow", "变送量程下限", kOutlowId);
    c.Float(81, m_outrange, "outrange", "变送量程上限", kOutrangeId);
    c.Float(83, m_galow, "galow", "闪烁报警下限", kGalowId);
    c.Float(85, m_gahigh, "gahigh", "闪烁报警上限", kGahighId);
    c.Float(87, m_gzlow, "gzlow", "光柱下限", kGzlowId);
    c.Float(89, m_gzhigh, "gzhigh", "光柱上限", kGzhighId);
    c.Float(91, m_low1, "low1", "测量量程下限", kLow1Id);
    c.Float(93, m_range1, "range1", "测量量程上限", kRange1Id);
    c.Float(95, m_cutoff, "cutoff", "小信号切除", kCutoffId);
}
