/*
 * Builds template 238 with two algorithms and four output types, leaving the other options at
 * their defaults.
 */
#include "pages/lcd/lcdctrlpage.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdPidCtrlDlgTemplate() {
    CLcdCtrlPage::TemplateSpec s;
    s.id = 238;
    s.ctrlTypes = {"温度算式", "经典算式"};
    s.outTypes = {"继电器输出", "模拟量输出", "无反馈正反转", "带反馈正反转"};
    return CLcdCtrlPage::Template(s);
}
