#include "pages/flow/mf3aodlg.h"

#include "resources/pagetemplates.h"

CMF3AoDlg::CMF3AoDlg() : CFlowAoPage(IDD) { EnsurePageTemplate(IDD, &MF3AoDlgTemplate); }

CMF3AoDlg::~CMF3AoDlg() = default;
