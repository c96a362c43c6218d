#include "pages/led/ledxjinitdlg.h"

#include "pages/common/pagefields.h"
#include "resources/orderinitlayout.h"

DlgTemplate CLedXjInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = {{"通讯功能：", f.Control(kCommList)},
                   {"打印功能：", f.Control(kPrintList)},
                   {"采集板：", f.Control(kBoardList)},
                   {"输出功能：", f.Control(kOutputFunctionList)}};
    return OrderInitTemplate(l);
}
