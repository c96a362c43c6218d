/*
 * Describes an input grid of four columns starting at channel 1, with alarms off, and has
 * XjInputGridTemplate build template 339 from it.
 */
#include "pages/led/xjlists.h"
#include "resources/pagetemplates.h"
#include "resources/xjinputgrid.h"

DlgTemplate LedXJ4AiDlgTemplate() {
    XjInputGridLayout s;
    s.id = 339;
    s.caption = "输入参数";
    s.columns = 4;
    s.firstChannel = 1;
    s.alarms = false;
    s.signals = kXj4SignalList.Items();
    return XjInputGridTemplate(s);
}
