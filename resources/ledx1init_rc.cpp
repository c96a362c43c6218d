/*
 * Describes order dialog 155 by its order code edit and four option lists. LedOneChannelRanges
 * adds to the same layout, so it has to run before OrderInitTemplate builds the dialog from it.
 */
#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate Ledx1InitTemplate() {
    OrderInitLayout l;
    l.id = 155;
    l.orderCodeEdit = 1691;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"打印功能：", DropList(1102, kYesNoList.Items())},
                   {"报警继电器数量：", DropList(1099, {"无", "两路", "四路"})},
                   {"断线显示功能：", DropList(1101, kYesNoList.Items())}};
    LedOneChannelRanges(l);
    return OrderInitTemplate(l);
}
