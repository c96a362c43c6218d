/*
 * Builds template 398 with three control types and two output types, and with manualShown switched
 * off.
 */
#include "pages/lcd/lcdctrlpage.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdsPidCtrlDlgTemplate() {
    CLcdCtrlPage::TemplateSpec s;
    s.id = 398;
    s.ctrlTypes = {"温度算式", "经典算式", "位式控制"};
    s.outTypes = {"继电器输出", "模拟量输出"};
    s.manualShown = false;
    return CLcdCtrlPage::Template(s);
}
