#include "pages/led/ledx2cfg2dlg.h"

#include "pages/common/listtable.h"

namespace {

// An alarm type is the value it watches and the kind of alarm.
const CListTable kAlarmSources({"通道1", "通道2", "运算"});
const CListTable kAlarmTypes({"无报警", "下限报警", "上限报警"});

}  // namespace

CLedx2Cfg2Dlg::CLedx2Cfg2Dlg() : CRegPage(IDD) { UseTemplate(&Template); }

CLedx2Cfg2Dlg::~CLedx2Cfg2Dlg() = default;

void CLedx2Cfg2Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(54, 4);
    b.Byte(54, m_addr, "addr", "设备号", 1106);
    b.List(55, m_baud, "baud", "波特率", 1099, &kLedBaudList);
    b.List(56, m_prtalm, "prtalm", "报警打印", 1100, &kYesNoList);
    b.Word(57, m_prttime, "prttime", "定时打印", 1107);

    // Loop 1; loop 2 lies 39 registers further on.
    CRegBlock& l1a = plan.Block(58, 21);
    l1a.List(58, m_signal1, "signal1", "第一路信号类型", 1079, &kLedSignalTypeList);
    l1a.List(59, m_point1, "point1", "第一路小数点", 1080, &kDecimalPointList);
    l1a.List(60, m_prtunit1, "prtunit1", "第一路单位", 1109, &kLedUnitList);
    l1a.Packed(61, RegEnc::kByte, "第一路第一报警类型")
        .Part(m_almsrc1, 10, 0, 1133, RegBind::kList)
        .PartEntries(kAlarmSources)
        .Part(m_almtype1, 1, 10, 1090, RegBind::kList, "almtype1")
        .PartEntries(kAlarmTypes);
    l1a.Packed(62, RegEnc::kByte, "第一路第二报警类型")
        .Part(m_almsrc2, 10, 0, 1134, RegBind::kList)
        .PartEntries(kAlarmSources)
        .Part(m_almtype2, 1, 10, 1091, RegBind::kList, "almtype2")
        .PartEntries(kAlarmTypes);
    l1a.List(63, m_alg1, "alg1", "第一路闪烁报警", 1098, &kYesNoList);
    l1a.Byte(64, m_filter1, "filter1", "第一路滤波系数", 1104);
    l1a.Byte(65, m_almfun1, "almfun1", "第一路报警功能", 1105);
    l1a.List(66, m_brkdis1, "brkdis1", "第一路断线显示值", 1097, &kBreakDisplayList);
    l1a.Float(67, m_pb1, "pb1", "第一路输入迁移零点", 1083);
    l1a.Float(69, m_pk1, "pk1", "第一路输入迁移比例", 1084);
    l1a.Float(71, m_cb1, "cb1", "第一路冷端迁移零点", 1085);
    l1a.Float(73, m_ck1, "ck1", "第一路冷端迁移比例", 1086);
    l1a.Float(75, m_out1b, "out1b", "第一路输出迁移零点", 1088);
    l1a.Float(77, m_out1k, "out1k", "第一路输出迁移比例", 1089);

    CRegBlock& l1b = plan.Block(79, 18);
    l1b.Float(79, m_outlow1, "outlow1", "第一路变送量程下限", 1092);
    l1b.Float(81, m_outrange1, "outrange1", "第一路变送量程上限", 1093);
    l1b.Float(83, m_galow1, "galow1", "第一路闪烁报警下限", 1095);
    l1b.Float(85, m_gahigh1, "gahigh1", "第一路闪烁报警上限", 1101);
    l1b.Float(87, m_gzlow1, "gzlow1", "PV光柱下限", 1102);
    l1b.Float(89, m_gzhigh1, "gzhigh1", "PV光柱上限", 1103);
    l1b.Float(91, m_low1, "low1", "第一路测量量程下限", 1081);
    l1b.Float(93, m_range1, "range1", "第一路测量量程上限", 1082);
    l1b.Float(95, m_cutoff1, "cutoff1", "第一路小信号切除", 1108);

    CRegBlock& l2a = plan.Block(97, 21);
    l2a.List(97, m_signal2, "signal2", "第二路信号类型", 1110, &kLedSignalTypeList);
    l2a.List(98, m_point2, "point2", "第二路小数点", 1111, &kDecimalPointList);
    l2a.List(99, m_prtunit2, "prtunit2", "第二路单位", 1116, &kLedUnitList);
    l2a.Packed(100, RegEnc::kByte, "第二路第一报警类型")
        .Part(m_almsrc3, 10, 0, 1132, RegBind::kList)
        .PartEntries(kAlarmSources)
        .Part(m_almtype3, 1, 10, 1094, RegBind::kList, "almtype3")
        .PartEntries(kAlarmTypes);
    l2a.Packed(101, RegEnc::kByte, "第二路第二报警类型")
        .Part(m_almsrc4, 10, 0, 1135, RegBind::kList)
        .PartEntries(kAlarmSources)
        .Part(m_almtype4, 1, 10, 1096, RegBind::kList, "almtype4")
        .PartEntries(kAlarmTypes);
    l2a.List(102, m_alg2, "alg2", "第二路闪烁报警", 1112, &kYesNoList);
    l2a.Byte(103, m_filter2, "filter2", "第二路滤波系数", 1113);
    l2a.Byte(104, m_almfun2, "almfun2", "第二路报警功能", 1114);
    l2a.List(105, m_brkdis2, "brkdis2", "第二路断线显示值", 1115, &kBreakDisplayList);
    l2a.Float(106, m_pb2, "pb2", "第二路输入迁移零点", 1117);
    l2a.Float(108, m_pk2, "pk2", "第二路输入迁移比例", 1118);
    l2a.Float(110, m_cb2, "cb2", "第二路冷端迁移零点", 1131);
    l2a.Float(112, m_ck2, "ck2", "第二路冷端迁移比例", 1119);
    l2a.Float(114, m_out2b, "out2b", "第二路输出迁移零点", 1120);
    l2a.Float(116, m_out2k, "out2k", "第二路输出迁移比例", 1121);

    CRegBlock& l2b = plan.Block(118, 18);
    l2b.Float(118, m_outlow2, "outlow2", "第二路变送量程下限", 1122);
    l2b.Float(120, m_outrange2, "outrange2", "第二路变送量程上限", 1123);
    l2b.Float(122, m_galow2, "galow2", "第二路闪烁报警下限", 1124);
    l2b.Float(124, m_gahigh2, "gahigh2", "第二路闪烁报警上限", 1125);
    l2b.Float(126, m_gzlow2, "gzlow2", "SV光柱下限", 1126);
    l2b.Float(128, m_gzhigh2, "gzhigh2", "SV光柱上限", 1127);
    l2b.Float(130, m_low2, "low2", "第二路测量量程下限", 1128);
    l2b.Float(132, m_range2, "range2", "第二路测量量程上限", 1129);
    l2b.Float(134, m_cutoff2, "cutoff2", "第二路小信号切除", 1130);
}
