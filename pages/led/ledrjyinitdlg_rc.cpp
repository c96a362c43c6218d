/*
 * Builds the dialog from the shared communication and printing template, around this page's order
 * code edit.
 */
#include "pages/led/ledrjyinitdlg.h"

#include "pages/led/ledinitfields.h"

DlgTemplate CLedRjyInitDlg::Template(const CPageFields& f) { return LedCommPrintTemplate(f, kOrderCodeEdit, true); }
