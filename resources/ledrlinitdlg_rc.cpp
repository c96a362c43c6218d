/*
 * Describes the order and initialisation dialog with id 194: three function lists plus the meter
 * ranges, handed to OrderInitTemplate.
 */
#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedRLInitDlgTemplate() {
    OrderInitLayout l;
    l.id = 194;
    l.orderCodeEdit = 1704;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"打印功能：", DropList(1102, kYesNoList.Items())},
                   {"补偿功能：", DropList(1094, {"禁止", "开放"})}};
    LedMeterRanges(l);
    return OrderInitTemplate(l);
}
