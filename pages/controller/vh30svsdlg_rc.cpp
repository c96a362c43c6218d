#include "pages/controller/vh30svsdlg.h"

#include "platform/dlgtemplate.h"

DlgTemplate VH30SVsDlg::Template(const CPageFields&) { return CLoopCurvePage::Template(IDD, 2, true); }
