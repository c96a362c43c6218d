/*
 * Delegates the whole layout to the shared flow-meter system template, passing the page's own
 * screens.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/mf3sysdlg.h"
#include "resources/flowsystemplate.h"

DlgTemplate MF3SysDlgTemplate() { return FlowMeterSysTemplate(CMF3SysDlg::IDD, 3, CMF3SysDlg::Screens()); }
