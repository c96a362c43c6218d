#include "pages/led/ledllcfg2dlg.h"

#include "resources/pagetemplates.h"

CLedLLCfg2Dlg::CLedLLCfg2Dlg() : CRegPage(IDD) {
    EnsurePageTemplate(IDD, &LedLLCfg2DlgTemplate);
    m_bTakeBeforeCheck = true;  // the flow meter takes the controls before the model check
}

CLedLLCfg2Dlg::~CLedLLCfg2Dlg() = default;

void CLedLLCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(61, 31);
    b.List(61, m_comptype, "comptype", "公式模型", 1103);
    b.List(62, m_almtype1, "almtype1", "第一报警类型", 1090);
    b.List(63, m_almtype2, "almtype2", "第二报警类型", 1091);
    b.List(64, m_compctype, "compctype", "质量体积", 1109);
    b.Byte(65, m_addr, "addr", "设备号", 1106);
    b.List(66, m_baud, "baud", "波特率", 1099);
    b.List(67, m_flowtimeunit, "flowtimeunit", "瞬时流量时间单位", 1157);
    b.List(68, m_fsumpoint, "fsumpoint", "累积流量小数点", 1158);
    b.List(69, m_flowpoint, "flowpoint", "瞬时流量小数点", 1159);
    b.List(70, m_heattimeunit, "heattimeunit", "瞬时热能时间单位", 1160);
    b.List(71, m_hsumpoint, "hsumpoint", "累积热能小数点", 1161);
    b.List(72, m_heatpoint, "heatpoint", "瞬时热能小数点", 1162);
    b.List(73, m_point1, "point1", "温度通道小数点", 1163);
    b.List(74, m_point2, "point2", "压力通道小数点", 1164);
    b.List(75, m_point3, "point3", "流量通道小数点", 1165);
    b.Byte(76, m_filter, "filter", "滤波系数", 1104);
    b.List(77, m_signal1, "signal1", "温度通道信号类型", 1166);
    b.List(78, m_signal2, "signal2", "压力通道信号类型", 1080);
    b.List(79, m_signal3, "signal3", "流量通道信号类型", 1092);
    b.Float(80, m_pb1, "pb1", "温度通道迁移零点", 1167);
    b.Float(82, m_pk1, "pk1", "温度通道迁移比例", 1168);
    b.Float(84, m_pb2, "pb2", "压力通道迁移零点", 1117);
    b.Float(86, m_pk2, "pk2", "压力通道迁移比例", 1118);
    b.Float(88, m_pb3, "pb3", "流量通道迁移零点", 1119);
    b.Float(90, m_pk3, "pk3", "流量通道迁移比例", 1124);

    CRegBlock& c = plan.Block(92, 28);
    c.Float(92, m_out1b, "out1b", "输出1迁移零点", 1088);
    c.Float(94, m_out1k, "out1k", "输出1迁移比例", 1089);
    c.Float(96, m_out2b, "out2b", "输出2迁移零点", 1176);
    c.Float(98, m_out2k, "out2k", "输出2迁移比例", 1178);
    c.Float(100, m_outlow, "outlow", "变送下限", 1122);
    c.Float(102, m_outrange, "outrange", "变送上限", 1123);
    c.Float(104, m_comppa, "comppa", "工况大气压", 1114);
    c.Float(106, m_low1, "low1", "温度通道量程下限", 1081);
    c.Float(108, m_range1, "range1", "温度通道量程上限", 1082);
    c.Float(110, m_low2, "low2", "压力通道量程下限", 1085);
    c.Float(112, m_range2, "range2", "压力通道量程上限", 1086);
    c.Float(114, m_low3, "low3", "流量通道量程下限", 1093);
    c.Float(116, m_range3, "range3", "流量通道量程上限", 1094);
    c.Float(118, m_cutoff, "cutoff", "小信号切除", 1108);

    CRegBlock& d = plan.Block(120, 10);
    d.List(120, m_unit1, "unit1", "温度通道单位", 1169);
    d.List(121, m_unit2, "unit2", "压力通道单位", 1170);
    d.List(122, m_unit3, "unit3", "流量通道单位", 1171);
    d.List(123, m_flowunit, "flowunit", "瞬时流量单位", 1173);
    d.List(124, m_heatunit, "heatunit", "瞬时热能单位", 1177);
    d.List(125, m_prtalm, "prtalm", "报警打印", 1100);
    d.Word(126, m_prttime, "prttime", "定时打印", 1107);
    d.List(127, m_compktype, "compktype", "补偿系数", 1172);
    d.List(128, m_chanin1, "chanin1", "温度通道输入方式", 1174);
    d.List(129, m_chanin2, "chanin2", "压力通道输入方式", 1175);
}
