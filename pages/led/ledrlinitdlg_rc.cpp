/*
 * Builds the dialog from three function lists and the meters' shared range rows; both must be in
 * the layout before OrderInitTemplate turns it into a template.
 */
#include "pages/led/ledrlinitdlg.h"

#include "pages/common/pagefields.h"

DlgTemplate CLedRLInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The lists of communication, printing, compensation.
    l.functions = FunctionLists(f, {kCommList, kPrintList, kCompensationList});
    LedMeterRanges(l, f);
    return OrderInitTemplate(l);
}
