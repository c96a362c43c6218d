/*
 * Builds template 280, taking the numbers of input and output rows from the page class.
 */
#include "pages/lcd/lcdgaskbdlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdGasKbDlgTemplate() {
    return CLcdKbPage::TrimTemplate(280, CLcdGasKbDlg::kInputRows, CLcdGasKbDlg::kOutputRows);
}
