/*
 * Maps the menu's members to registers 54 to 135 for the exchange with the instrument.
 * DescribeExchange lays out registers 54 to 57 itself and leaves the loops to DescribeLoop, which
 * runs once per loop with a first register, a loop number, the control ids from kLoops and
 * references to that loop's members. The template builds its groups from the same kLoops, so an id
 * changed there changes in both places.
 */
#include "pages/led/ledx2cfg2dlg.h"

#include "pages/common/listtable.h"

namespace {

// An alarm type is the value it watches and the kind of alarm.
const CListTable kAlarmSources({"通道1", "通道2", "运算"});
const CListTable kAlarmTypes({"无报警", "下限报警", "上限报警"});

// One loop's values.
struct LoopValues {
    // The references bind by position to the member lists in DescribeExchange. Two ints swapped
    // there still compile but end up in each other's registers, so keep the two orders in step.
    int &signal, &point, &unit, &src1, &type1, &src2, &type2, &alg, &filter, &almfun, &brkdis;
    float &pb, &pk, &cb, &ck, &outb, &outk, &outlow, &outrange, &galow, &gahigh, &gzlow, &gzhigh, &low, &range, &cutoff;
};

// Loop n (1 or 2) from register first on: its input and alarms, then from first + 21 on its
// ranges. The file keys number a field by its loop, an alarm type by its alarm on the page (1 to 4).
void DescribeLoop(CPagePlan& plan, int first, int n, const CLedx2Cfg2Dlg::LoopIds& id, const LoopValues& v) {
    // The label is given the address of the loop's name, which stays valid after this function
    // returns because kLoops is static.
    auto label = [&id](const char* name) { return CItemLabel(&id.name, name); };
    auto key = [n](const char* format) { return ItemLabel(format, n, ""); };
    // Alarms are numbered through both loops: loop 2's first alarm gives 2 * (2 - 1) + 1 = 3,
    // hence the key "almtype3".
    auto typeKey = [n](int alarm) { return ItemLabel("almtype%d", 2 * (n - 1) + alarm, "").Text(); };
    const int r = first;
    // A float takes two registers, so the one at r + 19 ends at r + 20 and completes the 21; for
    // loop 1 the block is 58 to 78.
    CRegBlock& a = plan.Block(r, 21);
    a.List(r, v.signal, key("signal%d"), label("信号类型"), id.signal, &kLedSignalTypeList);
    a.List(r + 1, v.point, key("point%d"), label("小数点"), id.point, &kDecimalPointList);
    a.List(r + 2, v.unit, key("prtunit%d"), label("单位"), id.unit, &kLedUnitList);
    // Source and type share the register with weights 10 and 1: source entry 1 with type entry 2
    // makes 12. The source part is given no file key.
    a.Packed(r + 3, RegEnc::kByte, label("第一报警类型"))
        .Part(v.src1, 10, 0, id.src1, RegBind::kList)
        .PartEntries(kAlarmSources)
        .Part(v.type1, 1, 10, id.type1, RegBind::kList, typeKey(1))
        .PartEntries(kAlarmTypes);
    a.Packed(r + 4, RegEnc::kByte, label("第二报警类型"))
        .Part(v.src2, 10, 0, id.src2, RegBind::kList)
        .PartEntries(kAlarmSources)
        .Part(v.type2, 1, 10, id.type2, RegBind::kList, typeKey(2))
        .PartEntries(kAlarmTypes);
    a.List(r + 5, v.alg, key("alg%d"), label("闪烁报警"), id.alg, &kYesNoList);
    a.Byte(r + 6, v.filter, key("filter%d"), label("滤波系数"), id.filter);
    a.Byte(r + 7, v.almfun, key("almfun%d"), label("报警功能"), id.almfun);
    a.List(r + 8, v.brkdis, key("brkdis%d"), label("断线显示值"), id.brkdis, &kBreakDisplayList);
    a.Float(r + 9, v.pb, key("pb%d"), label("输入迁移零点"), id.pb);
    a.Float(r + 11, v.pk, key("pk%d"), label("输入迁移比例"), id.pk);
    a.Float(r + 13, v.cb, key("cb%d"), label("冷端迁移零点"), id.cb);
    a.Float(r + 15, v.ck, key("ck%d"), label("冷端迁移比例"), id.ck);
    // The loop number stands inside this key, so the suffix is passed separately: loop 1 gives
    // "out1b".
    a.Float(r + 17, v.outb, ItemLabel("out%d", n, "b"), label("输出迁移零点"), id.outb);
    a.Float(r + 19, v.outk, ItemLabel("out%d", n, "k"), label("输出迁移比例"), id.outk);

    // The last float starts at r + 37, so the loop ends at r + 38: 96 for loop 1, right before
    // loop 2's first register, 97.
    CRegBlock& b = plan.Block(r + 21, 18);
    b.Float(r + 21, v.outlow, key("outlow%d"), label("变送量程下限"), id.outlow);
    b.Float(r + 23, v.outrange, key("outrange%d"), label("变送量程上限"), id.outrange);
    b.Float(r + 25, v.galow, key("galow%d"), label("闪烁报警下限"), id.galow);
    b.Float(r + 27, v.gahigh, key("gahigh%d"), label("闪烁报警上限"), id.gahigh);
    b.Float(r + 29, v.gzlow, key("gzlow%d"), id.barLow, id.gzlow);
    b.Float(r + 31, v.gzhigh, key("gzhigh%d"), id.barHigh, id.gzhigh);
    b.Float(r + 33, v.low, key("low%d"), label("测量量程下限"), id.low);
    b.Float(r + 35, v.range, key("range%d"), label("测量量程上限"), id.range);
    b.Float(r + 37, v.cutoff, key("cutoff%d"), label("小信号切除"), id.cutoff);
}

}  // namespace

// Loop 2 lies 39 registers after loop 1; its controls were numbered apart from loop 1's.
const CLedx2Cfg2Dlg::LoopIds CLedx2Cfg2Dlg::kLoops[2] = {
    {"第一路", "PV光柱下限", "PV光柱上限", 1079, 1080, 1109, 1133, 1090, 1134, 1091, 1098, 1104, 1105, 1097, 1083,
     1084, 1085, 1086, 1088, 1089, 1092, 1093, 1095, 1101, 1102, 1103, 1081, 1082, 1108},
    {"第二路", "SV光柱下限", "SV光柱上限", 1110, 1111, 1116, 1132, 1094, 1135, 1096, 1112, 1113, 1114, 1115, 1117,
     1118, 1131, 1119, 1120, 1121, 1122, 1123, 1124, 1125, 1126, 1127, 1128, 1129, 1130},
};

CLedx2Cfg2Dlg::CLedx2Cfg2Dlg() : CRegPage(IDD) { UseTemplate(&Template); }

CLedx2Cfg2Dlg::~CLedx2Cfg2Dlg() = default;

void CLedx2Cfg2Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(54, 4);
    b.Byte(54, m_addr, "addr", "设备号", 1106);
    b.List(55, m_baud, "baud", "波特率", 1099, &kLedBaudList);
    b.List(56, m_prtalm, "prtalm", "报警打印", 1100, &kYesNoList);
    b.Word(57, m_prttime, "prttime", "定时打印", 1107);

    DescribeLoop(plan, 58, 1, kLoops[0],
                 {m_signal1, m_point1, m_prtunit1, m_almsrc1, m_almtype1, m_almsrc2, m_almtype2, m_alg1, m_filter1,
                  m_almfun1, m_brkdis1, m_pb1, m_pk1, m_cb1, m_ck1, m_out1b, m_out1k, m_outlow1, m_outrange1,
                  m_galow1, m_gahigh1, m_gzlow1, m_gzhigh1, m_low1, m_range1, m_cutoff1});
    // Loop 2's two alarms are numbers 3 and 4 among the members, which agrees with the keys
    // typeKey forms.
    DescribeLoop(plan, 97, 2, kLoops[1],
                 {m_signal2, m_point2, m_prtunit2, m_almsrc3, m_almtype3, m_almsrc4, m_almtype4, m_alg2, m_filter2,
                  m_almfun2, m_brkdis2, m_pb2, m_pk2, m_cb2, m_ck2, m_out2b, m_out2k, m_outlow2, m_outrange2,
                  m_galow2, m_gahigh2, m_gzlow2, m_gzhigh2, m_low2, m_range2, m_cutoff2});
}
