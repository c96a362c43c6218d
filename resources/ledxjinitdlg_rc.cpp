/*
 * Describes order dialog 213 with three yes/no options and an output choice, where index 0 is
 * sixteen alarm outputs and index 1 is eight analog outputs, which OrderInitTemplate lays out.
 */
#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedXjInitDlgTemplate() {
    OrderInitLayout l;
    l.id = 213;
    l.orderCodeEdit = 1691;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"打印功能：", DropList(1102, kYesNoList.Items())},
                   {"采集板：", DropList(1104, kYesNoList.Items())},
                   {"输出功能：", DropList(1103, {"16路报警输出", "8路AO输出"})}};
    return OrderInitTemplate(l);
}
