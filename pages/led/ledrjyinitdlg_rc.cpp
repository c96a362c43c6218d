#include "pages/led/ledrjyinitdlg.h"

#include "pages/common/pagefields.h"
#include "pages/led/ledinitfields.h"

DlgTemplate CLedRjyInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = {{"通讯功能：", f.Control(1098)}, {"打印功能：", f.Control(1102)}};
    LedOneChannelRanges(l, f);
    return OrderInitTemplate(l);
}
