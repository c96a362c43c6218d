/*
 * Builds template 235, taking the numbers of input and output rows from the page class.
 */
#include "pages/lcd/lcdpidkbdlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdPidKbDlgTemplate() {
    return CLcdKbPage::TrimTemplate(235, CLcdPidKbDlg::kInputRows, CLcdPidKbDlg::kOutputRows);
}
