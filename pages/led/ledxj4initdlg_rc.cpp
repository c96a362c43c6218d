#include "pages/led/ledxj4initdlg.h"

#include "pages/common/pagefields.h"
#include "resources/orderinitlayout.h"

DlgTemplate CLedXJ4InitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = {{"通讯功能：", f.Control(kCommList)}, {"打印功能：", f.Control(kPrintList)}};
    return OrderInitTemplate(l);
}
