#include "pages/lcd/lcdjlyinitdlg.h"

#include "pages/common/pagefields.h"
#include "resources/orderinitlayout.h"

DlgTemplate CLcdJlyInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    // The recorders' function lists, each with the entries of its field, and the channel count.
    l.functions = RecorderFunctionLists();
    for (auto& function : l.functions) function.second = f.Control(function.second.id);
    l.functions.push_back({"通道数：", f.Control(kChannelsList)});
    return OrderInitTemplate(l);
}
