/*
 * Builds the flow system template with the same screen entries the page object reports through
 * ScreenLines.
 */
#include "pages/lcd/lcdrlsysdlg.h"

#include "resources/flowsystemplate.h"

DlgTemplate CLcdRLSysDlg::Template(const CPageFields&) { return LcdFlowSysTemplate(IDD, true, Screens()); }
