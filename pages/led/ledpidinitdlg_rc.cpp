#include "pages/led/ledpidinitdlg.h"

#include "pages/common/pagefields.h"
#include "pages/led/ledinitfields.h"

DlgTemplate CLedPidInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The lists of communication, printing, function model, output modules 1 and 2.
    l.functions = FunctionLists(f, {kCommList, kPrintList, kFunctionModelList, kOutputModule1List, kOutputModule2List});
    LedTwoChannelRanges(l, f);
    return OrderInitTemplate(l);
}
