#include "pages/led/ledrlinitdlg.h"

#include "pages/common/pagefields.h"

DlgTemplate CLedRLInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = {{"通讯功能：", f.Control(1098)},
                   {"打印功能：", f.Control(1102)},
                   {"补偿功能：", f.Control(1094)}};
    LedMeterRanges(l, f);
    return OrderInitTemplate(l);
}
