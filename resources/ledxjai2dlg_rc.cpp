#include "pages/led/xjlists.h"
#include "resources/pagetemplates.h"
#include "resources/xjinputgrid.h"

DlgTemplate LedXjAi2DlgTemplate() {
    XjInputGridLayout s;
    s.id = 205;
    s.caption = "9-16输入通道";
    s.columns = 8;
    s.firstChannel = 9;
    // The LJ00's names; the page puts the LJ02's in when it opens for one.
    for (const auto& names : kXjSignalNames) s.signals.push_back(names[0]);
    return XjInputGridTemplate(s);
}
