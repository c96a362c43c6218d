/*
 * Takes the layout from the inherited GridTemplate and adds the caption.
 */
#include "pages/led/ledxjai2dlg.h"

#include "platform/dlgtemplate.h"

DlgTemplate CLedXjAi2Dlg::Template(const CPageFields& f) { return GridTemplate(f, "9-16输入通道"); }
