/*
 * Ties the members of the two shared meter menus to device registers, member by member, with the
 * label and control id of each field. The first menu adds its fields to a block the caller has
 * already opened, in two runs that a derived page calls separately. The second menu opens three
 * blocks of its own on the plan, which follow one another without a gap and are counted from the
 * register passed in. An inserted field therefore shifts the offsets after it and the lengths of
 * the blocks.
 */
#include "pages/led/ledmetermenupage.h"

#include "pages/common/listtable.h"

namespace {

// Shared by the flow and the heat time unit, so a change to the entries reaches both fields.
const CListTable kTimeUnits({"秒", "分", "时", "10小时", "100小时", "1000小时"});
const CListTable kInputModes({"常数", "外部输入"});

}  // namespace

CLedMeterFirstMenuPage::CLedMeterFirstMenuPage(UINT idTemplate) : CRegPage(idTemplate) {
    m_bTakeBeforeCheck = true;
}

CLedMeterFirstMenuPage::~CLedMeterFirstMenuPage() = default;

// LoC takes one register and the eight floats two each, so the run covers 1 + 16 = 17 registers,
// 30 to 46. The numbers are absolute, so the run cannot be moved by opening the block elsewhere.
void CLedMeterFirstMenuPage::DescribeHead(CRegBlock& b) {
    b.Word(30, m_loc, "loc", "LoC", kLocId);
    b.Float(31, m_almvalue1, "almvalue1", "第一报警值", kAlarmValue1Id);
    b.Float(33, m_almvalue2, "almvalue2", "第二报警值", kAlarmValue2Id);
    b.Float(35, m_almband1, "almband1", "第一报警回差", kAlarmBand1Id);
    b.Float(37, m_almband2, "almband2", "第二报警回差", kAlarmBand2Id);
    b.Float(39, m_K1, "K1", "流量系数K1", kFlowK1Id);
    b.Float(41, m_K2, "K2", "流量系数K2", kFlowK2Id);
    b.Float(43, m_K3, "K3", "流量系数K3", kFlowK3Id);
    b.Float(45, m_K4, "K4", "流量系数K4", kFlowK4Id);
}

// The caller picks reg because the head ends at 46 and the derived page decides what stands in
// between. Its block must reach reg + 1.
void CLedMeterFirstMenuPage::DescribeDisplay(CRegBlock& b, int reg) {
    b.List(reg, m_pvdisp, "pvdisp", "PV显示内容", kDisplayId).Entries({"顺序显示", "当前时间", "瞬时流量", "温度", "压力", "流量", "本次累积", "总累积"});
    b.List(reg + 1, m_fqsel, "fqsel", "流量选择", kFlowOrHeatId).Entries({"流量", "热能"});
}

CLedMeterSecondMenuPage::CLedMeterSecondMenuPage(UINT idTemplate) : CRegPage(idTemplate) {
    m_bTakeBeforeCheck = true;
}

CLedMeterSecondMenuPage::~CLedMeterSecondMenuPage() = default;

void CLedMeterSecondMenuPage::DescribeMeter(CPagePlan& plan, int first, const CString* const (&channels)[2],
                                            int* compctype) {
    // Static because the labels are given the address of the title, which has to outlive this
    // call.
    static const CString kFlow("流量通道");
    const CString* const titles[3] = {channels[0], channels[1], &kFlow};
    // Builds a label from the channel's title and the field's name. The index 0 to 2 also selects
    // the row of ids, so both must use the same number.
    auto in = [&titles](int channel, const char* name) { return CItemLabel(titles[channel], name); };
    const ChannelIds* const ids = kChannelIds;
    // k is the register of the device address, and the later offsets build on it. With first = 50
    // it is 53, or 54 when the extra register is present.
    const int k = first + (compctype ? 4 : 3);  // "设备号"

    // The last float starts at k + 25 and fills k + 26, so the block ends just before k + 27. That
    // makes 30 registers, or 31 with compctype.
    CRegBlock& b = plan.Block(first, k + 27 - first);
    b.List(first, m_comptype, "comptype", "公式模型", kComputeTypeId);
    // The two alarm lists differ in length and in their output entries, so they cannot share one
    // table.
    b.List(first + 1, m_almtype1, "almtype1", "第一报警类型", kAlarmType1Id)
        .Entries({"无报警", "下限报警", "上限报警", "过控自动1输出", "到控自动0输出", "到控自动清零"});
    b.List(first + 2, m_almtype2, "almtype2", "第二报警类型", kAlarmType2Id)
        .Entries({"无报警", "下限报警", "上限报警", "过控手动1输出", "到控手动0输出"});
    if (compctype)
        b.List(first + 3, *compctype, "compctype", "质量体积", kMassOrVolumeId).Entries({"质量流量", "体积流量"});
    b.Byte(k, m_addr, "addr", "设备号", kAddrId);
    b.List(k + 1, m_baud, "baud", "波特率", kBaudId, &kLedBaudList);
    b.List(k + 2, m_flowtimeunit, "flowtimeunit", "瞬时流量时间单位", kFlowTimeUnitId, &kTimeUnits);
    b.List(k + 3, m_fsumpoint, "fsumpoint", "累积流量小数点", kFlowSumPointId, &kFlowDecimalPointList);
    b.List(k + 4, m_flowpoint, "flowpoint", "瞬时流量小数点", kFlowPointId, &kFlowDecimalPointList);
    b.List(k + 5, m_heattimeunit, "heattimeunit", "瞬时热能时间单位", kHeatTimeUnitId, &kTimeUnits);
    b.List(k + 6, m_hsumpoint, "hsumpoint", "累积热能小数点", kHeatSumPointId, &kFlowDecimalPointList);
    b.List(k + 7, m_heatpoint, "heatpoint", "瞬时热能小数点", kHeatPointId, &kFlowDecimalPointList);
    b.List(k + 8, m_point1, "point1", in(0, "小数点"), ids[0].point, &kFlowDecimalPointList);
    b.List(k + 9, m_point2, "point2", in(1, "小数点"), ids[1].point, &kFlowDecimalPointList);
    b.List(k + 10, m_point3, "point3", in(2, "小数点"), ids[2].point, &kFlowDecimalPointList);
    b.Byte(k + 11, m_filter, "filter", "滤波系数", kFilterId);
    b.List(k + 12, m_signal1, "signal1", in(0, "信号类型"), ids[0].signal, &kLedSignalTypeList);
    b.List(k + 13, m_signal2, "signal2", in(1, "信号类型"), ids[1].signal, &kLedSignalTypeList);
    b.List(k + 14, m_signal3, "signal3", in(2, "信号类型"), ids[2].signal, &kLedSignalTypeList);
    // Zero and ratio alternate within a channel, two registers apiece, so a channel moves on by
    // four.
    b.Float(k + 15, m_pb1, "pb1", in(0, "迁移零点"), ids[0].zero);
    b.Float(k + 17, m_pk1, "pk1", in(0, "迁移比例"), ids[0].span);
    b.Float(k + 19, m_pb2, "pb2", in(1, "迁移零点"), ids[1].zero);
    b.Float(k + 21, m_pk2, "pk2", in(1, "迁移比例"), ids[1].span);
    b.Float(k + 23, m_pb3, "pb3", in(2, "迁移零点"), ids[2].zero);
    b.Float(k + 25, m_pk3, "pk3", in(2, "迁移比例"), ids[2].span);

    // Starts right behind the first block: with first = 50 and no extra register, o is 80 and the
    // block of 14 floats runs to 107.
    const int o = k + 27;
    CRegBlock& c = plan.Block(o, 28);
    c.Float(o, m_out1b, "out1b", "输出1迁移零点", kOutput1ZeroId);
    c.Float(o + 2, m_out1k, "out1k", "输出1迁移比例", kOutput1SpanId);
    c.Float(o + 4, m_out2b, "out2b", "输出2迁移零点", kOutput2ZeroId);
    c.Float(o + 6, m_out2k, "out2k", "输出2迁移比例", kOutput2SpanId);
    c.Float(o + 8, m_outlow, "outlow", "变送下限", kOutputLowId);
    c.Float(o + 10, m_outrange, "outrange", "变送上限", kOutputRangeId);
    c.Float(o + 12, m_comppa, "comppa", "工况大气压", kAtmosphereId);
    c.Float(o + 14, m_low1, "low1", in(0, "量程下限"), ids[0].low);
    c.Float(o + 16, m_range1, "range1", in(0, "量程上限"), ids[0].range);
    c.Float(o + 18, m_low2, "low2", in(1, "量程下限"), ids[1].low);
    c.Float(o + 20, m_range2, "range2", in(1, "量程上限"), ids[1].range);
    c.Float(o + 22, m_low3, "low3", in(2, "量程下限"), ids[2].low);
    c.Float(o + 24, m_range3, "range3", in(2, "量程上限"), ids[2].range);
    c.Float(o + 26, m_cutoff, "cutoff", "小信号切除", kCutoffId);

    // In the same example u is 108 and the last block ends at 117. These fields take one register
    // each, unlike the floats before them.
    const int u = o + 28;
    CRegBlock& d = plan.Block(u, 10);
    d.List(u, m_unit1, "unit1", in(0, "单位"), ids[0].unit, &kLedUnitList);
    d.List(u + 1, m_unit2, "unit2", in(1, "单位"), ids[1].unit, &kLedUnitList);
    d.List(u + 2, m_unit3, "unit3", in(2, "单位"), ids[2].unit, &kLedUnitList);
    d.List(u + 3, m_flowunit, "flowunit", "瞬时流量单位", kFlowUnitId, &kLedUnitList);
    d.List(u + 4, m_heatunit, "heatunit", "瞬时热能单位", kHeatUnitId, &kLedUnitList);
    d.List(u + 5, m_prtalm, "prtalm", "报警打印", kAlarmPrintId, &kYesNoList);
    d.Word(u + 6, m_prttime, "prttime", "定时打印", kTimedPrintId);
    d.List(u + 7, m_compktype, "compktype", "补偿系数", kCompensationId).Entries({"线性", "非线性"});
    // Only channels 1 and 2 are described here, as the flow channel has no input mode control.
    d.List(u + 8, m_chanin1, "chanin1", in(0, "输入方式"), ids[0].inputMode).Entries(kInputModes);
    d.List(u + 9, m_chanin2, "chanin2", in(1, "输入方式"), ids[1].inputMode).Entries(kInputModes);
}
