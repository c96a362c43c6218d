#include "pages/led/ledmaninitdlg.h"

#include "pages/common/pagefields.h"
#include "pages/led/ledinitfields.h"

DlgTemplate CLedManInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = {{"通讯功能：", f.Control(1098)},
                   {"打印功能：", f.Control(1102)},
                   {"外部手自动输入：", f.Control(1099)}};
    LedTwoChannelRanges(l, f);
    return OrderInitTemplate(l);
}
