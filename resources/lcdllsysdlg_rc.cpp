/*
 * Builds the flow system template from the page's id and screen list, with the flag off.
 */
#include "resources/pagetemplates.h"

#include "pages/lcd/lcdllsysdlg.h"
#include "resources/flowsystemplate.h"

DlgTemplate LcdLLSysDlgTemplate() { return LcdFlowSysTemplate(CLcdLLSysDlg::IDD, false, CLcdLLSysDlg::Screens()); }
