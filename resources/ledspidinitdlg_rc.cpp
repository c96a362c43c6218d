/*
 * Fills an OrderInitLayout with the order code edit 1691 and two option lists, from which
 * OrderInitTemplate builds template 401.
 */
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedsPidInitDlgTemplate() {
    OrderInitLayout l;
    l.id = 401;
    l.orderCodeEdit = 1691;
    l.functions = {{"报警继电器数量：", DropList(1099, {"无报警", "一路报警", "二路报警"})},
                   {"输出功能：", DropList(1894, {"无功能", "通讯功能", "模拟输出", "继电器输出"})}};
    return OrderInitTemplate(l);
}
