/*
 * Takes the layout from the inherited GridTemplate, with its own caption.
 */
#include "pages/led/ledxj4almdlg.h"

#include "platform/dlgtemplate.h"

DlgTemplate CLedXJ4AlmDlg::Template(const CPageFields& f) { return GridTemplate(f, "报警参数", 4); }
