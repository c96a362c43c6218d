#include "pages/led/ledmaninitdlg.h"

#include "pages/common/pagefields.h"
#include "pages/led/ledinitfields.h"

DlgTemplate CLedManInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The lists of communication, printing, external manual/auto input.
    l.functions = FunctionLists(f, {1098, 1102, 1099});
    LedTwoChannelRanges(l, f);
    return OrderInitTemplate(l);
}
