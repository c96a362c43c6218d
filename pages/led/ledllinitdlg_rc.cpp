/*
 * Fills in the layout record for the shared order-page template: edit box, function lists, channel
 * ranges and two communication buttons.
 */
#include "pages/led/ledllinitdlg.h"

#include "pages/common/pagefields.h"

DlgTemplate CLedLLInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The lists of communication, compensation, printing.
    l.functions = FunctionLists(f, {kCommList, kCompensationList, kPrintList});
    LedMeterRanges(l, f);
    l.buttons = {PushButton(kOpenComm, "开放通讯"), PushButton(kCloseComm, "关闭通讯")};
    return OrderInitTemplate(l);
}
