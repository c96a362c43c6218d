/*
 * Takes the layout from the inherited GridTemplate and adds the caption.
 */
#include "pages/led/ledxjaidlg.h"

#include "platform/dlgtemplate.h"

DlgTemplate CLedXjAiDlg::Template(const CPageFields& f) { return GridTemplate(f, "1-8输入通道"); }
