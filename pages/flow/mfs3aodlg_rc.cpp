/*
 * Leaves the whole layout to the flow meters' shared output template.
 */
#include "pages/flow/mfs3aodlg.h"

DlgTemplate CMFs3AoDlg::Template(const CPageFields& f) { return FlowOutputTemplate(f, kOutputs); }
