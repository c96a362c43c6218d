/*
 * Supplies the heat page's signals, two fluids and single coefficient row to the common
 * compensation template.
 */
#include "resources/pagetemplates.h"

#include "pages/lcd/lcdrlcompdlg.h"
#include "resources/lcdflowcomptemplate.h"

DlgTemplate LcdRLCompDlgTemplate() {
    return LcdFlowCompTemplate(CLcdRLCompDlg::IDD, {"线性", "差压", "√差压", "频率"}, {"非流量信号", "热水"},
                               {{"瞬热系数KK", EditBox(1359)}});
}
