#include "pages/lcd/lcdspidctrldlg.h"

#include "pages/lcd/lcdctrlpage.h"

DlgTemplate CLcdsPidCtrlDlg::Template(const CPageFields& /*fields*/) {
    CLcdCtrlPage::TemplateSpec s;
    s.ctrlTypes = {"温度算式", "经典算式", "位式控制"};
    s.outTypes = {"继电器输出", "模拟量输出"};
    s.manualShown = false;
    return CLcdCtrlPage::Template(s);
}
