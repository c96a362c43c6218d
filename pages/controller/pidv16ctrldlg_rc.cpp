#include "pages/controller/pidv16ctrldlg.h"

#include "platform/dlgtemplate.h"

// The PID rows of the loop shown, as every PID loop page has them, with eight loop buttons.
DlgTemplate CPidV16CtrlDlg::Template(const CPageFields& f) { return CPidLoopPage::Template(f, kMaxLoops, false); }
