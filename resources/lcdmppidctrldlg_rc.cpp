/*
 * Builds template 382 with four control types and four output types, with loop heading and cooling
 * both switched on.
 */
#include "pages/lcd/lcdctrlpage.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdMPPidCtrlDlgTemplate() {
    CLcdCtrlPage::TemplateSpec s;
    s.id = 382;
    s.ctrlTypes = {"关闭控制", "温度算式", "经典算式", "位式控制"};
    s.outTypes = {"继电器输出", "模拟量输出", "无反馈阀门", "带反馈阀门"};
    s.loopHeading = true;
    s.cooling = true;
    return CLcdCtrlPage::Template(s);
}
