/*
 * Combines the shared order-code layout with this page's control ids: the order-code edit and four
 * function lists go into one layout record, which OrderInitTemplate turns into the template.
 */
#include "pages/led/ledxjinitdlg.h"

#include "pages/common/pagefields.h"
#include "resources/orderinitlayout.h"

DlgTemplate CLedXjInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = FunctionLists(f, {kCommList, kPrintList, kBoardList, kOutputFunctionList});
    return OrderInitTemplate(l);
}
