/*
 * Hands the page's id, its output count and the kFlowInput3List entries to the shared output
 * template.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/flowlists.h"
#include "pages/flow/mf3aodlg.h"
#include "resources/flowgridrows.h"

DlgTemplate MF3AoDlgTemplate() { return FlowOutputTemplate(CMF3AoDlg::IDD, CMF3AoDlg::kOutputs, kFlowInput3List.Items()); }
