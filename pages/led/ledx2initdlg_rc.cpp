#include "pages/led/ledx2initdlg.h"

#include "pages/common/pagefields.h"
#include "pages/led/ledinitfields.h"

DlgTemplate CLedx2InitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = {{"通讯功能：", f.Control(1098)},
                   {"打印功能：", f.Control(1102)},
                   {"报警功能：", f.Control(1099)},
                   {"运算功能：", f.Control(1112)},
                   {"断线显示功能：", f.Control(1101)}};
    LedRangeTable(l, f, {"通道一", "通道二"}, {"量程：", "", "小数点："},
                  {std::begin(kChannelControls), std::end(kChannelControls)});
    return OrderInitTemplate(l);
}
