#include "pages/led/ledrlinitdlg.h"

#include "pages/common/pagefields.h"

DlgTemplate CLedRLInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The lists of communication, printing, compensation.
    l.functions = FunctionLists(f, {1098, 1102, 1094});
    LedMeterRanges(l, f);
    return OrderInitTemplate(l);
}
