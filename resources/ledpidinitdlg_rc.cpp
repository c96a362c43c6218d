/*
 * Describes the order and initialisation dialog with id 173 through an OrderInitLayout: five
 * function lists and the two-channel ranges, passed to OrderInitTemplate.
 */
#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedPidInitDlgTemplate() {
    // Both output modules offer this same choice, so one list serves the two rows.
    const std::vector<CString> modules = {"0～20mA模块", "0～10V模块"};
    OrderInitLayout l;
    l.id = 173;
    l.orderCodeEdit = 1704;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"打印功能：", DropList(1102, kYesNoList.Items())},
                   {"功能型号：", DropList(1100, {"单回路调节器", "阀位控制调节器", "外给定调节器"})},
                   {"输出模块1：", DropList(1103, modules)},
                   {"输出模块2：", DropList(1104, modules)}};
    LedTwoChannelRanges(l);
    return OrderInitTemplate(l);
}
