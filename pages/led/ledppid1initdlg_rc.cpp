#include "pages/led/ledppid1initdlg.h"

#include "pages/common/pagefields.h"
#include "resources/orderinitlayout.h"

DlgTemplate CLedPPid1InitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = {{"通讯功能：", f.Control(1098)}, {"打印功能：", f.Control(1102)}};
    return OrderInitTemplate(l);
}
