#include "pages/led/ledspidinitdlg.h"

#include "pages/common/pagefields.h"
#include "resources/orderinitlayout.h"

DlgTemplate LedsPidInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = {{"报警继电器数量：", f.Control(1099)}, {"输出功能：", f.Control(1894)}};
    return OrderInitTemplate(l);
}
