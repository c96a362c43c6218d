#include "pages/lcd/lcdpidctrldlg.h"

#include "pages/lcd/lcdctrlpage.h"

DlgTemplate CLcdPidCtrlDlg::Template(const CPageFields& /*fields*/) {
    CLcdCtrlPage::TemplateSpec s;
    s.ctrlTypes = {"温度算式", "经典算式"};
    s.outTypes = {"继电器输出", "模拟量输出", "无反馈正反转", "带反馈正反转"};
    return CLcdCtrlPage::Template(s);
}
