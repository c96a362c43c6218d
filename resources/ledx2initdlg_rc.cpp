/*
 * Describes order dialog 161 with five yes/no options and a range table. Each id pair is one table
 * row, channel one first, so channel one has 1700 to 1702 and channel two 1697 to 1699.
 */
#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate Ledx2InitDlgTemplate() {
    OrderInitLayout l;
    l.id = 161;
    l.orderCodeEdit = 1703;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"打印功能：", DropList(1102, kYesNoList.Items())},
                   {"报警功能：", DropList(1099, kYesNoList.Items())},
                   {"运算功能：", DropList(1112, kYesNoList.Items())},
                   {"断线显示功能：", DropList(1101, kYesNoList.Items())}};
    LedRangeTable(l, {"通道一", "通道二"}, {"量程：", "", "小数点："}, {{1700, 1697}, {1701, 1698}, {1702, 1699}});
    return OrderInitTemplate(l);
}
