#include "pages/led/ledllinitdlg.h"

#include "pages/common/pagefields.h"

DlgTemplate CLedLLInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The lists of communication, compensation, printing.
    l.functions = FunctionLists(f, {1098, 1094, 1102});
    LedMeterRanges(l, f);
    l.buttons = {PushButton(kOpenComm, "开放通讯"), PushButton(kCloseComm, "关闭通讯")};
    return OrderInitTemplate(l);
}
