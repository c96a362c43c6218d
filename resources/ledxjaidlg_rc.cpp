#include "pages/led/xjlists.h"
#include "resources/pagetemplates.h"
#include "resources/xjinputgrid.h"

DlgTemplate LedXjAiDlgTemplate() {
    XjInputGridLayout s;
    s.id = 202;
    s.caption = "1-8输入通道";
    s.columns = 8;
    s.firstChannel = 1;
    // The LJ00's names; the page puts the LJ02's in when it opens for one.
    for (const auto& names : kXjSignalNames) s.signals.push_back(names[0]);
    return XjInputGridTemplate(s);
}
