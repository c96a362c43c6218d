/*
 * Hands the page's id, its output count and the kFlowInput4List entries to the shared output
 * template.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/flowlists.h"
#include "pages/flow/mfaodlg.h"
#include "resources/flowgridrows.h"

DlgTemplate MfAoDlgTemplate() { return FlowOutputTemplate(CMfAoDlg::IDD, CMfAoDlg::kOutputs, kFlowInput4List.Items()); }
