#include "pages/led/ledx2initdlg.h"

#include "pages/common/pagefields.h"
#include "pages/led/ledinitfields.h"

DlgTemplate CLedx2InitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The lists of communication, printing, alarms, computation, break display.
    l.functions = FunctionLists(f, {1098, 1102, 1099, 1112, 1101});
    LedRangeTable(l, f, {"通道一", "通道二"}, {"量程：", "", "小数点："},
                  {std::begin(kChannelControls), std::end(kChannelControls)});
    return OrderInitTemplate(l);
}
