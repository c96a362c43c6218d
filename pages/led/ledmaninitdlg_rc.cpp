#include "pages/led/ledmaninitdlg.h"

#include "pages/common/pagefields.h"
#include "pages/led/ledinitfields.h"

DlgTemplate CLedManInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The lists of communication, printing, external manual/auto input.
    l.functions = FunctionLists(f, {kCommList, kPrintList, kExternalInputList});
    LedTwoChannelRanges(l, f);
    return OrderInitTemplate(l);
}
