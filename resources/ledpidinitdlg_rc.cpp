#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedPidInitDlgTemplate() {
    static const int kCells[3][2] = {{1081, 1085}, {1082, 1086}, {1080, 1084}};
    const std::vector<CString> modules = {"0～20mA模块", "0～10V模块"};
    OrderInitLayout l;
    l.id = 173;
    l.orderCodeEdit = 1704;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"打印功能：", DropList(1102, kYesNoList.Items())},
                   {"功能型号：", DropList(1100, {"单回路调节器", "阀位控制调节器", "外给定调节器"})},
                   {"输出模块1：", DropList(1103, modules)},
                   {"输出模块2：", DropList(1104, modules)}};
    l.channels = 2;
    l.channelTitles = {"通道一", "通道二"};
    l.rangeRows = {"量程：", "", "小数点："};
    l.rangeCell = [](int row, int ch) {
        const int id = kCells[row][ch];
        return row == 2 ? DropList(id, kDecimalPointList.Items()) : EditBox(id);
    };
    return OrderInitTemplate(l);
}
