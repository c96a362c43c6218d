#include "pages/led/ledmetermenupage.h"

#include "pages/common/listtable.h"

namespace {

const CListTable kTimeUnits({"秒", "分", "时", "10小时", "100小时", "1000小时"});
const CListTable kInputModes({"常数", "外部输入"});

}  // namespace

CLedMeterFirstMenuPage::CLedMeterFirstMenuPage(UINT idTemplate) : CRegPage(idTemplate) {
    m_bTakeBeforeCheck = true;
}

CLedMeterFirstMenuPage::~CLedMeterFirstMenuPage() = default;

void CLedMeterFirstMenuPage::DescribeHead(CRegBlock& b) {
    b.Word(30, m_loc, "loc", "LoC", 1098);
    b.Float(31, m_almvalue1, "almvalue1", "第一报警值", 1092);
    b.Float(33, m_almvalue2, "almvalue2", "第二报警值", 1093);
    b.Float(35, m_almband1, "almband1", "第一报警回差", 1099);
    b.Float(37, m_almband2, "almband2", "第二报警回差", 1100);
    b.Float(39, m_K1, "K1", "流量系数K1", 1146);
    b.Float(41, m_K2, "K2", "流量系数K2", 1147);
    b.Float(43, m_K3, "K3", "流量系数K3", 1148);
    b.Float(45, m_K4, "K4", "流量系数K4", 1149);
}

void CLedMeterFirstMenuPage::DescribeDisplay(CRegBlock& b, int reg) {
    b.List(reg, m_pvdisp, "pvdisp", "PV显示内容", 1156).Entries({"顺序显示", "当前时间", "瞬时流量", "温度", "压力", "流量", "本次累积", "总累积"});
    b.List(reg + 1, m_fqsel, "fqsel", "流量选择", 1179).Entries({"流量", "热能"});
}

CLedMeterSecondMenuPage::CLedMeterSecondMenuPage(UINT idTemplate) : CRegPage(idTemplate) {
    m_bTakeBeforeCheck = true;
}

CLedMeterSecondMenuPage::~CLedMeterSecondMenuPage() = default;

void CLedMeterSecondMenuPage::DescribeMeter(CPagePlan& plan, int first, const LedMeterChannelLabels (&channels)[2],
                                            int* compctype) {
    static const LedMeterChannelLabels kFlow = {"流量通道小数点", "流量通道信号类型", "流量通道迁移零点",
                                                "流量通道迁移比例", "流量通道量程下限", "流量通道量程上限",
                                                "流量通道单位", nullptr};
    const LedMeterChannelLabels& c1 = channels[0];
    const LedMeterChannelLabels& c2 = channels[1];
    const int k = first + (compctype ? 4 : 3);  // "设备号"

    CRegBlock& b = plan.Block(first, k + 27 - first);
    b.List(first, m_comptype, "comptype", "公式模型", 1103);
    b.List(first + 1, m_almtype1, "almtype1", "第一报警类型", 1090)
        .Entries({"无报警", "下限报警", "上限报警", "过控自动1输出", "到控自动0输出", "到控自动清零"});
    b.List(first + 2, m_almtype2, "almtype2", "第二报警类型", 1091)
        .Entries({"无报警", "下限报警", "上限报警", "过控手动1输出", "到控手动0输出"});
    if (compctype) b.List(first + 3, *compctype, "compctype", "质量体积", 1109).Entries({"质量流量", "体积流量"});
    b.Byte(k, m_addr, "addr", "设备号", 1106);
    b.List(k + 1, m_baud, "baud", "波特率", 1099, &kLedBaudList);
    b.List(k + 2, m_flowtimeunit, "flowtimeunit", "瞬时流量时间单位", 1157, &kTimeUnits);
    b.List(k + 3, m_fsumpoint, "fsumpoint", "累积流量小数点", 1158, &kFlowDecimalPointList);
    b.List(k + 4, m_flowpoint, "flowpoint", "瞬时流量小数点", 1159, &kFlowDecimalPointList);
    b.List(k + 5, m_heattimeunit, "heattimeunit", "瞬时热能时间单位", 1160, &kTimeUnits);
    b.List(k + 6, m_hsumpoint, "hsumpoint", "累积热能小数点", 1161, &kFlowDecimalPointList);
    b.List(k + 7, m_heatpoint, "heatpoint", "瞬时热能小数点", 1162, &kFlowDecimalPointList);
    b.List(k + 8, m_point1, "point1", c1.point, 1163, &kFlowDecimalPointList);
    b.List(k + 9, m_point2, "point2", c2.point, 1164, &kFlowDecimalPointList);
    b.List(k + 10, m_point3, "point3", kFlow.point, 1165, &kFlowDecimalPointList);
    b.Byte(k + 11, m_filter, "filter", "滤波系数", 1104);
    b.List(k + 12, m_signal1, "signal1", c1.signal, 1166, &kLedSignalTypeList);
    b.List(k + 13, m_signal2, "signal2", c2.signal, 1080, &kLedSignalTypeList);
    b.List(k + 14, m_signal3, "signal3", kFlow.signal, 1092, &kLedSignalTypeList);
    b.Float(k + 15, m_pb1, "pb1", c1.pb, 1167);
    b.Float(k + 17, m_pk1, "pk1", c1.pk, 1168);
    b.Float(k + 19, m_pb2, "pb2", c2.pb, 1117);
    b.Float(k + 21, m_pk2, "pk2", c2.pk, 1118);
    b.Float(k + 23, m_pb3, "pb3", kFlow.pb, 1119);
    b.Float(k + 25, m_pk3, "pk3", kFlow.pk, 1124);

    const int o = k + 27;
    CRegBlock& c = plan.Block(o, 28);
    c.Float(o, m_out1b, "out1b", "输出1迁移零点", 1088);
    c.Float(o + 2, m_out1k, "out1k", "输出1迁移比例", 1089);
    c.Float(o + 4, m_out2b, "out2b", "输出2迁移零点", 1176);
    c.Float(o + 6, m_out2k, "out2k", "输出2迁移比例", 1178);
    c.Float(o + 8, m_outlow, "outlow", "变送下限", 1122);
    c.Float(o + 10, m_outrange, "outrange", "变送上限", 1123);
    c.Float(o + 12, m_comppa, "comppa", "工况大气压", 1114);
    c.Float(o + 14, m_low1, "low1", c1.low, 1081);
    c.Float(o + 16, m_range1, "range1", c1.range, 1082);
    c.Float(o + 18, m_low2, "low2", c2.low, 1085);
    c.Float(o + 20, m_range2, "range2", c2.range, 1086);
    c.Float(o + 22, m_low3, "low3", kFlow.low, 1093);
    c.Float(o + 24, m_range3, "range3", kFlow.range, 1094);
    c.Float(o + 26, m_cutoff, "cutoff", "小信号切除", 1108);

    const int u = o + 28;
    CRegBlock& d = plan.Block(u, 10);
    d.List(u, m_unit1, "unit1", c1.unit, 1169, &kLedUnitList);
    d.List(u + 1, m_unit2, "unit2", c2.unit, 1170, &kLedUnitList);
    d.List(u + 2, m_unit3, "unit3", kFlow.unit, 1171, &kLedUnitList);
    d.List(u + 3, m_flowunit, "flowunit", "瞬时流量单位", 1173, &kLedUnitList);
    d.List(u + 4, m_heatunit, "heatunit", "瞬时热能单位", 1177, &kLedUnitList);
    d.List(u + 5, m_prtalm, "prtalm", "报警打印", 1100, &kYesNoList);
    d.Word(u + 6, m_prttime, "prttime", "定时打印", 1107);
    d.List(u + 7, m_compktype, "compktype", "补偿系数", 1172).Entries({"线性", "非线性"});
    d.List(u + 8, m_chanin1, "chanin1", c1.chanin, 1174).Entries(kInputModes);
    d.List(u + 9, m_chanin2, "chanin2", c2.chanin, 1175).Entries(kInputModes);
}
