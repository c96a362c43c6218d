/*
 * Describes the order and initialisation dialog with id 181 for one channel, supplying its own
 * range rows.
 */
#include "pages/common/listtable.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedPPidInitDlgTemplate() {
    OrderInitLayout l;
    l.id = 181;
    l.orderCodeEdit = 1691;
    l.functions = {{"通讯功能：", DropList(1098, kYesNoList.Items())},
                   {"打印功能：", DropList(1102, kYesNoList.Items())}};
    l.channels = 1;
    l.rangeRows = {"量程：", "", "小数点："};
    // Rows 0 and 1 give edits 1692 and 1693, row 2 the decimal-point list 1696; with one channel
    // the second argument is not needed.
    l.rangeCell = [](int row, int) {
        static const int kCells[3] = {1692, 1693, 1696};
        return row == 2 ? DropList(kCells[row], kDecimalPointList.Items()) : EditBox(kCells[row]);
    };
    return OrderInitTemplate(l);
}
