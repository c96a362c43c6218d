/*
 * Collects the order-code edit, the function lists and a range table for both channels, then lets
 * OrderInitTemplate build the dialog. The table's rows use the ids in kChannelControls.
 */
#include "pages/led/ledx2initdlg.h"

#include "pages/common/pagefields.h"
#include "pages/led/ledinitfields.h"

DlgTemplate CLedx2InitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The lists of communication, printing, alarms, computation, break display.
    l.functions = FunctionLists(f, {kCommList, kPrintList, kAlarmList, kComputeList, kBreakDisplayList});
    LedRangeTable(l, f, {"量程：", "", "小数点："}, {std::begin(kChannelControls), std::end(kChannelControls)});
    return OrderInitTemplate(l);
}
