/*
 * Uses the shared template, passing false where the sixty-segment page passes true.
 */
#include "pages/led/ledppid1initdlg.h"

#include "pages/led/ledinitfields.h"

DlgTemplate CLedPPid1InitDlg::Template(const CPageFields& f) { return LedCommPrintTemplate(f, kOrderCodeEdit, false); }
