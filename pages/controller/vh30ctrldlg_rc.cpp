/*
 * Builds the shared PID layout with two loops and the second output.
 */
#include "pages/controller/vh30ctrldlg.h"

#include "platform/dlgtemplate.h"

DlgTemplate VH30CtrlDlg::Template(const CPageFields& f) { return CPidLoopPage::Template(f, kLoops, true); }
