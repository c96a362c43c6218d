/*
 * Builds the heat system template from the page's id and screen list, with the flag on.
 */
#include "resources/pagetemplates.h"

#include "pages/lcd/lcdrlsysdlg.h"
#include "resources/flowsystemplate.h"

DlgTemplate LcdRLSysDlgTemplate() { return LcdFlowSysTemplate(CLcdRLSysDlg::IDD, true, CLcdRLSysDlg::Screens()); }
