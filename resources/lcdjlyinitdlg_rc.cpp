/*
 * Builds template 227 from the common recorder function lists, with a channel count list of 1 to 4
 * added last.
 */
#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdJlyInitDlgTemplate() {
    OrderInitLayout l;
    l.id = 227;
    l.orderCodeEdit = 1691;
    l.functions = RecorderFunctionLists();
    l.functions.insert(l.functions.end(), {{"通道数：", DropList(1104, {"1", "2", "3", "4"})}});
    return OrderInitTemplate(l);
}
