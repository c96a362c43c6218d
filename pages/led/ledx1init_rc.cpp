#include "pages/led/ledx1init.h"

#include "pages/common/pagefields.h"
#include "pages/led/ledinitfields.h"

DlgTemplate CLedx1Init::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = {{"通讯功能：", f.Control(1098)},
                   {"打印功能：", f.Control(1102)},
                   {"报警继电器数量：", f.Control(1099)},
                   {"断线显示功能：", f.Control(1101)}};
    LedOneChannelRanges(l, f);
    return OrderInitTemplate(l);
}
