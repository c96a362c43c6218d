/*
 * Builds the shared flow system template with this page's screen lines.
 */
#include "pages/lcd/lcdllsysdlg.h"

#include "resources/flowsystemplate.h"

DlgTemplate CLcdLLSysDlg::Template(const CPageFields&) { return LcdFlowSysTemplate(IDD, false, Screens()); }
