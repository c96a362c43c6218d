#include "pages/flow/mfaodlg.h"

#include "resources/pagetemplates.h"

CMfAoDlg::CMfAoDlg() : CFlowAoPage(IDD) { EnsurePageTemplate(IDD, &MfAoDlgTemplate); }

CMfAoDlg::~CMfAoDlg() = default;
