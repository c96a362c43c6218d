/*
 * Builds one dialog, id 400, that holds the first and second menu together in three columns:
 * alarms and communication, the input, then control and analogue output. Rows are written out
 * group by group, and one group is closed before the next begins. Fit then sizes the template so
 * that the buttons can go below.
 */
#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "pages/led/ledspidlists.h"
#include "resources/ledmenurows.h"

DlgTemplate LedsPidCfgDlgTemplate() {
    // Used by both alarm type rows; the position in the list is the index of the selection.
    const std::vector<CString> alarmTypes = {"无报警", "下限报警", "上限报警", "下偏差报警", "上偏差报警", "偏差内报警"};
    DlgTemplate t;
    t.id = 400;
    t.caption = "一、二级菜单";
    DlgLayout l(t);
    l.rowHeight = 15;
    // The percent line in the input group repeats 60 and 66 as literals, so a change to either
    // width has to be made there as well.
    l.labelWidth = 60;
    l.controlWidth = 66;
    // Type, value and hysteresis of an alarm stand together here, while LedAlarmRows lists the
    // values before the hystereses.
    l.BeginGroup("报警与显示")
        .Row("LoC", EditBox(1098))
        .Row("第一报警类型", DropList(1090, alarmTypes))
        .Row("第一报警值", EditBox(1092))
        .Row("第一报警回差", EditBox(1099))
        .Row("第二报警类型", DropList(1091, alarmTypes))
        .Row("第二报警值", EditBox(1093))
        .Row("第二报警回差", EditBox(1100))
        .Row("SV显示内容", DropList(1103, {"分度号", "第1报警值", "第2报警值", "控制目标值", "输出值", "PH",
                                          "摄氏度", "不显示"}))
        .EndGroup()
        .BeginGroup("通讯")
        .Row("设备号", EditBox(1109))
        .Row("波特率", DropList(1101, kLedBaudList.Items()))
        .Row("电源频率", DropList(1102, {"50Hz", "60Hz"}))
        .EndGroup();
    l.NextColumn(8);
    l.BeginGroup("输入")
        .Row("信号类型", DropList(1079, kLedSignalTypeList.Items()))
        .Row("小数点", DropList(1080, kDecimalPointList.Items()))
        .Row("测量量程下限", EditBox(1081))
        .Row("测量量程上限", EditBox(1082))
        .Row("输入迁移零点", EditBox(1083))
        .Row("输入迁移比例", EditBox(1084))
        .Row("冷端迁移零点", EditBox(1085))
        .Row("冷端迁移比例", EditBox(1086))
        .Row("滤波系数", EditBox(1107))
        .Row("采样滤波", DropList(1110, kSPidSampleFilterList.Items()))
        .Line(LedPercentLine("小信号切除", 60, 66, 1108))
        .EndGroup();
    l.NextColumn(8);
    // The rows for continuous PID and for on-off control are both present, whichever control mode
    // is selected; the template itself hides nothing.
    l.BeginGroup("控制")
        .Row("控制方式", DropList(1135, {"连续PID", "位式控制"}))
        .Row("作用方式", DropList(1139, {"正作用", "反作用"}))
        .Row("算式类型", DropList(1893, {"温控算式", "经典算式"}))
        .Row("控制目标值", EditBox(1891))
        .Row("目标上限值", EditBox(1892))
        .Row("位式控制回差值", EditBox(1728))
        .Row("比例带 P", EditBox(1104))
        .Row("积分时间 I", EditBox(1105))
        .Row("微分时间 D", EditBox(1106))
        .Row("输出周期", EditBox(1134))
        .Row("抑制系数", EditBox(1309))
        .EndGroup()
        .BeginGroup("模拟输出")
        .Row("模拟输出类型", DropList(1097, {"0~20mA", "0~10mA", "4~20mA", "0~5V", "1~5V", "无输出"}))
        .Row("输出下限", EditBox(1094))
        .Row("输出上限", EditBox(1095))
        .Row("输出迁移零点", EditBox(1088))
        .Row("输出迁移比例", EditBox(1089))
        .EndGroup()
        .Fit();
    // Comes last because it reads the fitted size and then extends the height by 21.
    LedReadWriteButtons(t);
    return t;
}
