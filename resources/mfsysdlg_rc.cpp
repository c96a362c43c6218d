/*
 * Delegates the whole layout to the shared flow-meter system template, passing the page's own
 * screens.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/mfsysdlg.h"
#include "resources/flowsystemplate.h"

DlgTemplate MfSysDlgTemplate() { return FlowMeterSysTemplate(CMfSysDlg::IDD, 4, CMfSysDlg::Screens()); }
