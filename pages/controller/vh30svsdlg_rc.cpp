/*
 * Builds the shared curve layout for two loops with the segment hysteresis.
 */
#include "pages/controller/vh30svsdlg.h"

#include "platform/dlgtemplate.h"

DlgTemplate VH30SVsDlg::Template(const CPageFields& f) { return CLoopCurvePage::Template(f, kLoops, true); }
