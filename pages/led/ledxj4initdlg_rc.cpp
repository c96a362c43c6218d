/*
 * Puts the order-code edit and two function lists into the layout that OrderInitTemplate builds.
 */
#include "pages/led/ledxj4initdlg.h"

#include "pages/common/pagefields.h"
#include "resources/orderinitlayout.h"

DlgTemplate CLedXJ4InitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = FunctionLists(f, {kCommList, kPrintList});
    return OrderInitTemplate(l);
}
