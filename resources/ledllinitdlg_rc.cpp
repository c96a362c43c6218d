#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedLLInitDlgTemplate() {
    static const int kCells[3][3] = {{1081, 1085, 1087}, {1082, 1086, 1088}, {1080, 1084, 1111}};
    OrderInitLayout l;
    l.id = 188;
    l.orderCodeEdit = 1704;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"补偿功能：", DropList(1094, {"禁止", "开放"})},
                   {"打印功能：", DropList(1102, kYesNoList.Items())}};
    l.channels = 3;
    l.channelTitles = {"温度通道", "压力通道", "流量通道"};
    l.rangeRows = {"量程下限：", "量程上限：", "小数点："};
    l.rangeCell = [](int row, int ch) {
        const int id = kCells[row][ch];
        return row == 2 ? DropList(id, kDecimalPointList.Items()) : EditBox(id);
    };
    l.buttons = {PushButton(1090, "开放通讯"), PushButton(1092, "关闭通讯")};
    return OrderInitTemplate(l);
}
