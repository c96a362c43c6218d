#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedManInitDlgTemplate() {
    static const int kCells[3][2] = {{1081, 1085}, {1082, 1086}, {1080, 1084}};
    OrderInitLayout l;
    l.id = 167;
    l.orderCodeEdit = 1704;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"打印功能：", DropList(1102, kYesNoList.Items())},
                   {"外部手自动输入：", DropList(1099, {"关闭", "开放"})}};
    l.channels = 2;
    l.channelTitles = {"通道一", "通道二"};
    l.rangeRows = {"量程：", "", "小数点："};
    l.rangeCell = [](int row, int ch) {
        const int id = kCells[row][ch];
        return row == 2 ? DropList(id, kDecimalPointList.Items()) : EditBox(id);
    };
    return OrderInitTemplate(l);
}
