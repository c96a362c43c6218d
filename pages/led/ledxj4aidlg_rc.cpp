/*
 * Takes the layout from the inherited GridTemplate and adds the caption.
 */
#include "pages/led/ledxj4aidlg.h"

#include "platform/dlgtemplate.h"

DlgTemplate CLedXJ4AiDlg::Template(const CPageFields& f) { return GridTemplate(f, "输入参数"); }
