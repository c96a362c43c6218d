/*
 * Describes an order and initialisation dialog, id 167, by filling an OrderInitLayout with three
 * function lists and two-channel ranges, which OrderInitTemplate then turns into the template.
 */
#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedManInitDlgTemplate() {
    OrderInitLayout l;
    l.id = 167;
    l.orderCodeEdit = 1704;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"打印功能：", DropList(1102, kYesNoList.Items())},
                   {"外部手自动输入：", DropList(1099, {"关闭", "开放"})}};
    LedTwoChannelRanges(l);
    return OrderInitTemplate(l);
}
