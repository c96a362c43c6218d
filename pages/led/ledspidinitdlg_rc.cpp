/*
 * Builds the dialog from the shared order-code layout, adding the two lists whose entries
 * DescribeValues declares.
 */
#include "pages/led/ledspidinitdlg.h"

#include "pages/common/pagefields.h"
#include "resources/orderinitlayout.h"

DlgTemplate LedsPidInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The lists of alarm relays, output function.
    l.functions = FunctionLists(f, {kAlarmRelaysList, kOutputFunctionList});
    return OrderInitTemplate(l);
}
