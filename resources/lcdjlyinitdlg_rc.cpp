#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdJlyInitDlgTemplate() {
    OrderInitLayout l;
    l.id = 227;
    l.orderCodeEdit = 1691;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"记录功能：", DropList(1099, kYesNoList.Items())},
                   {"SD内存扩展功能：", DropList(1100, kYesNoList.Items())},
                   {"USB转存功能：", DropList(1101, kYesNoList.Items())},
                   {"打印功能：", DropList(1102, kYesNoList.Items())},
                   {"通道数：", DropList(1104, {"1", "2", "3", "4"})}};
    return OrderInitTemplate(l);
}
