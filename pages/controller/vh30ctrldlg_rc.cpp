#include "pages/controller/vh30ctrldlg.h"

#include "platform/dlgtemplate.h"

DlgTemplate VH30CtrlDlg::Template(const CPageFields&) { return CPidLoopPage::Template(IDD, 2, true); }
