/*
 * Builds template 254, taking the numbers of input and output rows from the page class.
 */
#include "pages/lcd/lcdllkbdlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdLLKbDlgTemplate() {
    return CLcdKbPage::TrimTemplate(254, CLcdLLKbDlg::kInputRows, CLcdLLKbDlg::kOutputRows);
}
