#include "pages/led/ledmancfg2dlg.h"

#include "pages/common/listtable.h"

namespace {

const CListTable kOutputTypes({"外给定变送", "阀位反馈变送", "模拟控制"});

}  // namespace

CLedManCfg2Dlg::CLedManCfg2Dlg() : CRegPage(IDD) { UseTemplate(&Template); }

CLedManCfg2Dlg::~CLedManCfg2Dlg() = default;

void CLedManCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(48, 27);
    b.Byte(48, m_addr, "addr", "设备号", 1106);
    b.List(49, m_baud, "baud", "波特率", 1099, &kLedBaudList);
    b.List(50, m_prtalm, "prtalm", "报警打印", 1100, &kYesNoList);
    b.Word(51, m_prttime, "prttime", "定时打印", 1107);
    b.List(52, m_disp, "disp", "显示方式", 1132).Entries({"PV:外给定,SV:阀位反馈", "SV:外给定,PV:阀位反馈"});
    b.Byte(53, m_almtype1, "almtype1", "第一报警类型", 1090);
    b.Byte(54, m_almtype2, "almtype2", "第二报警类型", 1091);
    b.Byte(55, m_almtype3, "almtype3", "第三报警类型", 1094);
    b.Byte(56, m_almtype4, "almtype4", "第四报警类型", 1096);
    b.List(57, m_outtype, "outtype", "第一输出方式", 1133).Entries(kOutputTypes);
    b.Float(58, m_out1b, "out1b", "第一输出方式输出迁移零点", 1088);
    b.Float(60, m_out1k, "out1k", "第一输出方式输出迁移比例", 1089);
    b.Float(62, m_outlow, nullptr, "第一输出方式输出下限", 1092);
    b.Float(64, m_outrange, nullptr, "第一输出方式输出上限", 1093);
    b.List(66, m_outtype2, "outtype2", "第二输出方式", 1134).Entries(kOutputTypes);
    b.Float(67, m_out2b, "out2b", "第二输出方式输出迁移零点", 1120);
    b.Float(69, m_out2k, "out2k", "第二输出方式输出迁移比例", 1121);
    b.Float(71, m_outlow2, "outlow2", "第二输出方式输出下限", 1122);
    b.Float(73, m_outrange2, "outrange2", "第二输出方式输出上限", 1123);

    CRegBlock& c = plan.Block(75, 27);
    c.List(75, m_signal, "signal", "外给定信号类型", 1079, &kLedSignalTypeList);
    c.List(76, m_point, "point", "外给定小数点", 1080, &kDecimalPointList);
    c.List(77, m_unit, "unit", "外给定单位", 1109, &kLedUnitList);
    c.List(78, m_alg, "alg", "外给定闪烁报警", 1098, &kYesNoList);
    c.Byte(79, m_filter, "filter", "外给定滤波系数", 1104);
    c.Float(80, m_pb, "pb", "外给定输入迁移零点", 1083);
    c.Float(82, m_pk, "pk", "外给定输入迁移比例", 1084);
    c.Float(84, m_cb, "cb", "冷端迁移零点", 1085);
    c.Float(86, m_ck, "ck", "冷端迁移比例", 1086);
    c.Float(88, m_galow, "galow", "外给定闪烁报警下限", 1095);
    c.Float(90, m_gahigh, "gahigh", "外给定闪烁报警上限", 1101);
    c.Float(92, m_gzlow, "gzlow", "PV光柱下限", 1102);
    c.Float(94, m_gzhigh, "gzhigh", "PV光柱上限", 1103);
    c.Float(96, m_low, "low", "外给定测量量程下限", 1081);
    c.Float(98, m_range, "range", "外给定测量量程上限", 1082);
    c.Float(100, m_cutoff, "cutoff", "小信号切除", 1108);

    CRegBlock& d = plan.Block(102, 21);
    d.List(102, m_signal2, "signal2", "阀位反馈信号类型", 1110, &kLedSignalTypeList);
    d.List(103, m_point2, "point2", "阀位反馈小数点", 1111, &kDecimalPointList);
    d.List(104, m_unit2, "unit2", "阀位反馈单位", 1116, &kLedUnitList);
    d.List(105, m_alg2, "alg2", "阀位反馈闪烁报警", 1112, &kYesNoList);
    d.Byte(106, m_filter2, "filter2", "阀位反馈滤波系数", 1113);
    d.Float(107, m_pb2, "pb2", "阀位反馈输入迁移零点", 1117);
    d.Float(109, m_pk2, "pk2", "阀位反馈输入迁移比例", 1118);
    d.Float(111, m_galow2, "galow2", "阀位反馈闪烁报警下限", 1124);
    d.Float(113, m_gahigh2, "gahigh2", "阀位反馈闪烁报警上限", 1125);
    d.Float(115, m_gzlow2, "gzlow2", "SV光柱下限", 1126);
    d.Float(117, m_gzhigh2, "gzhigh2", "SV光柱上限", 1127);
    d.Float(119, m_low2, "low2", "阀位反馈测量量程下限", 1128);
    d.Float(121, m_range2, "range2", "阀位反馈测量量程上限", 1129);

    CRegBlock& e = plan.Block(123, 13);
    e.List(123, m_ctrltype, "ctrltype", "控制输出类型", 1135)
        .Entries({"模拟量控制", "正反转无反馈触点", "正反转带反馈点动", "正反转带反馈触点"});
    e.Float(124, m_ctrllow, "ctrllow", "控制量程下限", 1097);
    e.Float(126, m_ctrlhigh, "ctrlhigh", "控制量程上限", 1105);
    e.List(128, m_mtoatype, "mtoatype", "手转自动类型", 1136).Entries({"无限幅", "有限幅"});
    e.Float(129, m_mtoahold, "mtoahold", "手转自动限幅", 1114);
    e.Byte(131, m_mtoatime, "mtoatime", "手转自动积分时间", 1115);
    e.Float(132, m_ctrlh, "ctrlh", "自动控制输出回差", 1119);
    e.List(134, m_potype, "potype", "上电手自动状态", 1137).Entries({"手动", "自动", "记忆"});
    e.List(135, m_vtype, "vtype", "阀门类型", 1138).Entries({"无限位", "有限位"});
}
