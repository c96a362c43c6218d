/*
 * Builds template 188 from three function lists, the meter ranges and two communication buttons.
 * LedMeterRanges adds to the layout, so it must run before OrderInitTemplate uses it.
 */
#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedLLInitDlgTemplate() {
    OrderInitLayout l;
    l.id = 188;
    l.orderCodeEdit = 1704;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"补偿功能：", DropList(1094, {"禁止", "开放"})},
                   {"打印功能：", DropList(1102, kYesNoList.Items())}};
    LedMeterRanges(l);
    l.buttons = {PushButton(1090, "开放通讯"), PushButton(1092, "关闭通讯")};
    return OrderInitTemplate(l);
}
