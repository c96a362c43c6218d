#include "pages/lcd/lcdjlyinitdlg.h"

#include "pages/common/pagefields.h"
#include "resources/orderinitlayout.h"

DlgTemplate CLcdJlyInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The recorders' function lists, each with the entries of its field, and the channel count.
    l.functions = RecorderFunctionLists(f);
    l.functions.push_back(FunctionList(f, kChannelsList));
    return OrderInitTemplate(l);
}
