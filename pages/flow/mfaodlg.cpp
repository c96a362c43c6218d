/*
 * Sets up the output page with the template inherited from its base.
 */
#include "pages/flow/mfaodlg.h"

CMfAoDlg::CMfAoDlg() : CFlowAoPage(IDD) { UseTemplate(&Template); }

CMfAoDlg::~CMfAoDlg() = default;
