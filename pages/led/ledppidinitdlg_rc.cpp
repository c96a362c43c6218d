/*
 * Uses the shared template, passing true where the fifty-segment page passes false.
 */
#include "pages/led/ledppidinitdlg.h"

#include "pages/led/ledinitfields.h"

DlgTemplate CLedPPidInitDlg::Template(const CPageFields& f) { return LedCommPrintTemplate(f, kOrderCodeEdit, true); }
