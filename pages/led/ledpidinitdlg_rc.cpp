#include "pages/led/ledpidinitdlg.h"

#include "pages/common/pagefields.h"
#include "pages/led/ledinitfields.h"

DlgTemplate CLedPidInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = {{"通讯功能：", f.Control(1098)},
                   {"打印功能：", f.Control(1102)},
                   {"功能型号：", f.Control(1100)},
                   {"输出模块1：", f.Control(1103)},
                   {"输出模块2：", f.Control(1104)}};
    LedTwoChannelRanges(l, f);
    return OrderInitTemplate(l);
}
