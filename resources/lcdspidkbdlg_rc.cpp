/*
 * Builds template 397, taking the numbers of input and output rows from the page class.
 */
#include "pages/lcd/lcdspidkbdlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdsPidKbDlgTemplate() {
    return CLcdKbPage::TrimTemplate(397, CLcdsPidKbDlg::kInputRows, CLcdsPidKbDlg::kOutputRows);
}
