#include "pages/led/ledllinitdlg.h"

#include "pages/common/pagefields.h"

DlgTemplate CLedLLInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = {{"通讯功能：", f.Control(1098)},
                   {"补偿功能：", f.Control(1094)},
                   {"打印功能：", f.Control(1102)}};
    LedMeterRanges(l, f);
    l.buttons = {PushButton(kOpenComm, "开放通讯"), PushButton(kCloseComm, "关闭通讯")};
    return OrderInitTemplate(l);
}
