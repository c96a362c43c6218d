/*
 * Sets up the shared alarm page for two contacts and supplies only their alarm types; no input
 * list is overridden here.
 */
#include "pages/lcd/lcdspidalmdlg.h"

#include "pages/lcd/lcdgridlists.h"

CLcdsPidAlmDlg::CLcdsPidAlmDlg() : CLcdAlmPage(IDD, "触点%d", false) {
    UseTemplate(&Template);
}

CLcdsPidAlmDlg::~CLcdsPidAlmDlg() = default;

const CListTable* CLcdsPidAlmDlg::TypeEntries(int) const { return &kLcdRegulatorAlarmList; }
