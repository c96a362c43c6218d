/*
 * Describes order dialog 337 with the order code edit and two yes/no options, which
 * OrderInitTemplate lays out.
 */
#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedXJ4InitDlgTemplate() {
    OrderInitLayout l;
    l.id = 337;
    l.orderCodeEdit = 1691;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"打印功能：", DropList(1102, kYesNoList.Items())}};
    return OrderInitTemplate(l);
}
