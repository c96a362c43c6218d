/*
 * Builds template 311 with two algorithms, two output types and the loop heading switched on.
 */
#include "pages/lcd/lcdctrlpage.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdMPidCtrlDlgTemplate() {
    CLcdCtrlPage::TemplateSpec s;
    s.id = 311;
    s.ctrlTypes = {"温度算式", "经典算式"};
    s.outTypes = {"继电器输出", "模拟量输出"};
    s.loopHeading = true;
    return CLcdCtrlPage::Template(s);
}
